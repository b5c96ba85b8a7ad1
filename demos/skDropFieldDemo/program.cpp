// skDropFieldDemo: the three combo-box styles with their events told in
// labels, five boxes in colour schemes, and a click on the window that saves
// a button skin as a bitmap file.
#include <exception>
#include <string>

#include "demo/program.h"
#include "gfx/image_io.h"
#include "gfx/picture.h"
#include "skDropField/skDropField.h"
#include "skVertScroller/skVertScroller.h"

namespace {

using demo::Demo;
using demo::Variant;

constexpr foundation::OleColor kXpBorder = 10526880;
constexpr foundation::OleColor kXpHoverBorder = 0x540000;  // RGB(0, 0, 84)
constexpr const char* kSkinFile = "tt.bmp";                 // in the working directory

void clicked(Demo& d, const std::string& box, const char* said) {
  d.set("labClick", "Caption", said);
  d.set("labIndex", "Caption", "ListIndex= " + d.get(box, "ListIndex").toString());
  d.set("labText", "Caption", "Text= " + d.get(box, "Text").toString());
}

// The dynamic-border box's button skin into the working directory; a
// picture that cannot be written is told, and the program goes on.
void saveSkin(Demo& d) {
  try {
    const gfx::PicturePtr skin = d.get("skDropField4", "ButtonSkin").toPicture();
    if (!skin || !skin->bitmap()) {
      d.messageBox("按钮皮肤不是位图，不能保存。", 16);
      return;
    }
    gfx::writeBmpFile(*skin->bitmap(), kSkinFile);
  } catch (const std::exception& e) {
    d.messageBox(std::string("不能保存 ") + kSkinFile + ": " + e.what(), 16);
  }
}

void attach(Demo& d) {
  d.onForm("Load", [&d] {
    for (int i = 0; i <= 30; ++i) {
      const std::string n = std::to_string(i);
      d.call("skDropField1", "AddItem", {"单击 _ " + n + "。"});
      for (const char* box : {"skDropField2", "skDropField3", "skDropField5", "skDropField6", "skDropField8"})
        d.call(box, "AddItem", {n + "。"});
      d.call("skDropField4", "AddItem", {"Flat" + n + "。"});
      d.call("skDropField7", "AddItem", {n});
    }
  });
  d.onForm("Click", [&d] { saveSkin(d); });

  d.on("skDropField1", "Change", [&d](std::span<Variant>) {
    d.set("labChange1", "Caption", "Change事件: " + d.get("skDropField1", "Text").toString());
  });
  d.on("skDropField2", "Change", [&d](std::span<Variant>) {
    d.set("labChange2", "Caption", "Change事件 " + d.get("skDropField2", "Text").toString());
  });
  d.on("skDropField1", "Click", [&d](std::span<Variant>) { clicked(d, "skDropField1", "skDropField1单击"); });
  d.on("skDropField3", "Click", [&d](std::span<Variant>) { clicked(d, "skDropField3", "skDropField3单击"); });

  d.on("skDropField8", "MouseInto",
       [&d](std::span<Variant>) { d.set("skDropField8", "BorderColor", Variant::color(kXpHoverBorder)); });
  d.on("skDropField8", "MouseLeave",
       [&d](std::span<Variant>) { d.set("skDropField8", "BorderColor", Variant::color(kXpBorder)); });
}

}  // namespace

demo::Program skDropFieldDemo_program() {
  return {"skDropFieldDemo", "Combo box",
          [](host::Registry& r) {
            r.add(skDropFieldLib::skDropFieldClassInfo());
            // The floating list's scroll bar.
            r.add(skVertScrollerLib::skVertScrollerClassInfo());
          },
          attach, SK_DEMO_FOLDER};
}
