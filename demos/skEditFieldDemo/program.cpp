// skEditFieldDemo: single-line text boxes that light up under the pointer,
// and multi-line ones showing the suite's own scroll bars.
#include <string>

#include "demo/program.h"
#include "skEditField/skEditField.h"
#include "skHorzScroller/skHorzScroller.h"
#include "skVertScroller/skVertScroller.h"

namespace {

using demo::Demo;
using demo::Variant;

constexpr foundation::OleColor kUnder = 0xFFFFFF;  // white while the pointer is over it
constexpr foundation::OleColor kLeft = 15790320;   // &H00F0F0F0& once it has left

void attach(Demo& d) {
  for (int i = 0; i < 5; ++i) {
    const std::string box = "txtHover" + std::to_string(i);
    d.on(box, "MouseInto", [&d, box](std::span<Variant>) { d.set(box, "BackColor", Variant::color(kUnder)); });
    d.on(box, "MouseLeave", [&d, box](std::span<Variant>) { d.set(box, "BackColor", Variant::color(kLeft)); });
  }
}

}  // namespace

demo::Program skEditFieldDemo_program() {
  return {"skEditFieldDemo", "Text box",
          [](host::Registry& r) {
            r.add(skEditFieldLib::skEditFieldClassInfo());
            // The multi-line boxes' own scroll bars.
            r.add(skHorzScrollerLib::skHorzScrollerClassInfo());
            r.add(skVertScrollerLib::skVertScrollerClassInfo());
          },
          attach, SK_DEMO_FOLDER};
}
