// skShapePadDemo: shaped buttons (plain, fading, re-skinned, animated and two
// overlapping odd shapes) and a scroll bar setting the animation's speed.
#include "demo/program.h"
#include "skShapePad/skShapePad.h"

namespace {

using demo::Demo;
using demo::Variant;

void attach(Demo& d) {
  d.on("vsbSpeed", "Change", [&d](std::span<Variant>) {
    const Variant v = d.get("vsbSpeed", "Value");
    d.set("labSpeed", "Caption", "动画速度: " + v.toString());
    d.set("spdAnimated", "Speed", v);
  });
}

}  // namespace

demo::Program skShapePadDemo_program() {
  return {"skShapePadDemo", "Shaped button",
          [](host::Registry& r) { r.add(skShapePadLib::skShapePadClassInfo()); }, attach, SK_DEMO_FOLDER};
}
