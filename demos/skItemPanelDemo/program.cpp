// skItemPanelDemo: two skinned list boxes beside the stock one, all three
// filled with the same 51 items; the first tells what was clicked.
#include <string>

#include "demo/program.h"
#include "skItemPanel/skItemPanel.h"
#include "skVertScroller/skVertScroller.h"

namespace {

using demo::Demo;
using demo::Variant;

void attach(Demo& d) {
  d.onForm("Load", [&d] {
    for (int i = 0; i <= 50; ++i) {
      const std::string item = std::to_string(i) + "测试。";
      for (const char* list : {"skItemPanel1", "skItemPanel2", "List1"}) d.call(list, "AddItem", {item});
    }
  });
  d.on("skItemPanel1", "Click", [&d](std::span<Variant>) {
    d.set("labText", "Caption", "Text: " + d.get("skItemPanel1", "Text").toString());
    d.set("labIndex", "Caption", "ListIndex: " + d.get("skItemPanel1", "ListIndex").toString());
  });
}

}  // namespace

demo::Program skItemPanelDemo_program() {
  return {"skItemPanelDemo", "List box",
          [](host::Registry& r) {
            r.add(skItemPanelLib::skItemPanelClassInfo());
            // The list's own scroll bar.
            r.add(skVertScrollerLib::skVertScrollerClassInfo());
          },
          attach, SK_DEMO_FOLDER};
}
