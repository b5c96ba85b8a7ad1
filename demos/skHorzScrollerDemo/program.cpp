// skHorzScrollerDemo: three skinned scroll bars (the built-in look and two
// alternative skins) beside the stock one; each reports its Change and
// Scroll in its labels and moves the stock bar along.
#include <string>

#include "demo/program.h"
#include "skHorzScroller/skHorzScroller.h"

namespace {

using demo::Demo;
using demo::Variant;

constexpr const char* kStock = "hsbStock";

void attach(Demo& d) {
  for (int i = 0; i < 3; ++i) {
    const std::string bar = "hsb" + std::to_string(i), n = std::to_string(i);
    for (const char* event : {"Change", "Scroll"}) {
      const std::string label = std::string("lab") + event + n;
      d.on(bar, event, [&d, bar, label](std::span<Variant>) {
        const Variant value = d.get(bar, "Value");
        d.set(label, "Caption", value.toString());
        if (d.exists(kStock)) d.set(kStock, "Value", value);
      });
    }
  }
  for (const char* event : {"Change", "Scroll"})
    d.on(kStock, event, [&d, label = std::string("lab") + event + "3"](std::span<Variant>) {
      d.set(label, "Caption", d.get(kStock, "Value").toString());
    });
}

}  // namespace

demo::Program skHorzScrollerDemo_program() {
  return {"skHorzScrollerDemo", "Horizontal scroll bar",
          [](host::Registry& r) { r.add(skHorzScrollerLib::skHorzScrollerClassInfo()); }, attach, SK_DEMO_FOLDER};
}
