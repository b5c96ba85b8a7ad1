#pragma once
// The tip module: the state every instance shares, because the host has one
// tip window per thread and only one control can own its procedure.

#include <cstdint>

#include "skHintBalloon/skHintBalloon.h"

namespace skHintBalloonLib::module {

// The instance whose properties size and paint the tip: the one that called
// SetToolTips, else the last one loaded or made new.
void makeCurrent(skHintBalloon& control);
bool setToolTips(skHintBalloon& caller, std::int32_t threadId);
// Gives the window back and drops the hook and the font.
void unToolTips();
// `control` is going: an active one stops restyling; a current one is
// current no more.
void released(skHintBalloon& control);
// `control` is gone without Terminate, its desktop perhaps with it: the
// module lets go of it without calling the desktop (the procedure and hook
// left behind pass everything on).
void forget(skHintBalloon& control);
// The current control's font changed (or another's, which costs a rebuild).
void fontChanged();

}  // namespace skHintBalloonLib::module
