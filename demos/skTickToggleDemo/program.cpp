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

constexpr std::uint32_t kCycleTimer = 1;  // Timer1 on the form's window
constexpr std::uint32_t kCycleMs = 500;

// Red, yellow, magenta, green, cyan, blue, white, as RGB(r, g, b) gives them.
constexpr std::array<foundation::OleColor, 7> kColours = {0x0000FF, 0x00FFFF, 0xFF00FF, 0x00FF00,
                                                          0xFFFF00, 0xFF0000, 0xFFFFFF};

struct Cycle {
  int counter = 0;
};

void tick(Demo& d, Cycle& c) {
  if (c.counter == 7) {
    d.set("picPanel3", "Picture", d.get("picHolder", "Picture"));
    c.counter = 0;
    return;
  }
  if (c.counter == 0) d.set("picPanel3", "Picture", gfx::PicturePtr{});
  d.set("picPanel3", "BackColor", Variant::color(kColours[static_cast<std::size_t>(c.counter)]));
  ++c.counter;
}

void attach(Demo& d) {
  auto cycle = std::make_shared<Cycle>();
  d.onForm("Load", [&d] { d.set("picPanel3", "Picture", d.get("picHolder", "Picture")); });
  d.onForm("Unload", [&d] { d.windows().killTimer(d.form().hwnd(), kCycleTimer); });

  d.on("chkBold", "MouseInto", [&d](std::span<Variant>) { d.set("chkBold", "Font.Bold", true); });
  d.on("chkBold", "MouseLeave", [&d](std::span<Variant>) { d.set("chkBold", "Font.Bold", false); });

  d.on("chkCycle", "Click", [&d, cycle](std::span<Variant>) {
    win::WindowSystem& ws = d.windows();
    if (d.get("chkCycle", "Value").toInt32() != 0)
      ws.setTimer(d.form().hwnd(), kCycleTimer, kCycleMs, [&d, cycle](win::Hwnd, std::uint32_t) { tick(d, *cycle); });
    else
      ws.killTimer(d.form().hwnd(), kCycleTimer);
  });
}

}  // namespace

demo::Program skTickToggleDemo_program() {
  return {"skTickToggleDemo", "Check box",
          [](host::Registry& r) { r.add(skTickToggleLib::skTickToggleClassInfo()); }, attach, SK_DEMO_FOLDER};
}
