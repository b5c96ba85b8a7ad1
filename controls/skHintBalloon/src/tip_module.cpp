#include "tip_module.h"
namespace skHintBalloonLib::module {
void makeCurrent(skHintBalloon&) {}
bool setToolTips(skHintBalloon&, std::int32_t) { return false; }
void unToolTips() {}
void released(skHintBalloon&) {}
void fontChanged() {}
}
