// skHintBalloonDemo: one hint balloon restyles the tips of the stock
// controls around it; the list picks the skin plan, the check boxes pin the
// tip to the screen's corner and widen its brim.
#include <cstdint>
#include <string>

#include "demo/program.h"
#include "skHintBalloon/skHintBalloon.h"

namespace {

using demo::Demo;
using demo::Variant;

void attach(Demo& d) {
  d.onForm("Load", [&d] {
    d.set("labTip", "ToolTipText", "想要漂亮一点的 Tooltip 吗？\r\n最少的代码，最强大的功能。快试试吧！");
    d.set("lstPlan", "ToolTipText",
          "选择不同的效果\r\n要想表现出不同的背景，不仅要选择漂亮的图片，而且要合适的属性值相互配合才行");
    for (int i = 0; i <= 10; ++i) d.call("lstPlan", "AddItem", {std::to_string(i)});
    d.call("hint", "SetToolTips", {Variant(static_cast<std::int32_t>(d.windows().threadId()))});
  });
  d.onForm("Unload", [&d] { d.call("hint", "UnToolTips"); });

  d.on("lstPlan", "Click", [&d](std::span<Variant>) {
    const std::int32_t plan = d.get("lstPlan", "ListIndex").toInt32();
    if (plan >= 0) d.set("hint", "SkinPlan", plan);
  });
  // Ticked (1): the screen's top-left corner; not (0): beside the pointer.
  d.on("chkFixed", "Click", [&d](std::span<Variant>) {
    const std::int32_t at = d.get("chkFixed", "Value").toInt32() - 1;
    d.set("hint", "PositionX", at);
    d.set("hint", "PositionY", at);
  });
  d.on("chkBrim", "Click", [&d](std::span<Variant>) {
    d.set("hint", "Brim", d.get("chkBrim", "Value").toInt32() == 1 ? 10 : 3);
  });
}

}  // namespace

demo::Program skHintBalloonDemo_program() {
  return {"skHintBalloonDemo", "Tooltip",
          [](host::Registry& r) { r.add(skHintBalloonLib::skHintBalloonClassInfo()); }, attach, SK_DEMO_FOLDER};
}
