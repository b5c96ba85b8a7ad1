// skCalendarDropDemo: date fields in the three date formats, and a default
// and an Office XP styled one whose border darkens under the pointer.
#include "demo/program.h"
#include "skCalendarDrop/skCalendarDrop.h"

namespace {

using demo::Demo;
using demo::Variant;

constexpr foundation::OleColor kXpBorder = 10526880;
constexpr foundation::OleColor kXpHoverBorder = 0x840000;

void attach(Demo& d) {
  d.on("dtpXP", "MouseInto",
       [&d](std::span<Variant>) { d.set("dtpXP", "BorderColor", Variant::color(kXpHoverBorder)); });
  d.on("dtpXP", "MouseLeave",
       [&d](std::span<Variant>) { d.set("dtpXP", "BorderColor", Variant::color(kXpBorder)); });
}

}  // namespace

demo::Program skCalendarDropDemo_program() {
  return {"skCalendarDropDemo", "Date field",
          [](host::Registry& r) { r.add(skCalendarDropLib::skCalendarDropClassInfo()); }, attach, SK_DEMO_FOLDER};
}
