// skTickToggleDemo: check boxes in the default skin, in three alternative
// skins, and transparent over a panel whose background cycles colours while
// "选择我之后试试看" is ticked.
#include <array>
#include <memory>

#include "demo/program.h"
#include "gfx/picture.h"
#include "skTickToggle/skTickToggle.h"

namespace {

using demo::Demo;
using demo::Variant;

// Red, yellow, magenta, green, cyan, blue, white, as RGB(r, g, b) gives them.
constexpr std::array<foundation::OleColor, 7> kColours = {0x0000FF, 0x00FFFF, 0xFF00FF, 0x00FF00,
                                                          0xFFFF00, 0xFF0000, 0xFFFFFF};

struct Cycle {
  int counter = 0;
};

void tick(Demo& d, Cycle& c) {
  if (c.counter == 7) {
    d.set("picPanel3", "Picture", d.get("imgHolder", "Picture"));
    c.counter = 0;
    return;
  }
  if (c.counter == 0) d.set("picPanel3", "Picture", gfx::PicturePtr{});
  d.set("picPanel3", "BackColor", Variant::color(kColours[static_cast<std::size_t>(c.counter)]));
  ++c.counter;
}

void attach(Demo& d) {
  auto cycle = std::make_shared<Cycle>();
  d.onForm("Load", [&d] { d.set("picPanel3", "Picture", d.get("imgHolder", "Picture")); });
  d.on("Timer1", "Timer", [&d, cycle](std::span<Variant>) { tick(d, *cycle); });

  d.on("chkBold", "MouseInto", [&d](std::span<Variant>) { d.set("chkBold", "Font.Bold", true); });
  d.on("chkBold", "MouseLeave", [&d](std::span<Variant>) { d.set("chkBold", "Font.Bold", false); });

  d.on("chkCycle", "Click", [&d](std::span<Variant>) {
    d.set("Timer1", "Enabled", d.get("chkCycle", "Value").toInt32() != 0);
  });
}

}  // namespace

demo::Program skTickToggleDemo_program() {
  return {"skTickToggleDemo", "Check box",
          [](host::Registry& r) { r.add(skTickToggleLib::skTickToggleClassInfo()); }, attach, SK_DEMO_FOLDER};
}
