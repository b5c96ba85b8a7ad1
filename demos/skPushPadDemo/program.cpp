// skPushPadDemo: push buttons in several settings, and a test button whose
// properties the controls beside it drive.
#include <charconv>
#include <string>

#include "demo/program.h"
#include "skPushPad/skPushPad.h"

namespace {

using demo::Demo;
using demo::Variant;

// A whole number, blanks around it allowed; anything else is no number (and
// leaves the property as it is instead of stopping the program).
std::optional<std::int32_t> number(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const auto last = text.find_last_not_of(' ');
  std::int32_t v = 0;
  const char* b = text.data() + first;
  const char* e = text.data() + last + 1;
  const auto [end, ec] = std::from_chars(b, e, v);
  if (ec != std::errc() || end != e) return std::nullopt;
  return v;
}

// The text box's number into the test button's property.
void numberInto(Demo& d, const char* textBox, const char* property) {
  d.on(textBox, "Change", [&d, textBox, property](std::span<Variant>) {
    if (const auto v = number(d.get(textBox, "Text").toString())) {
      try {
        d.set("cmdTest", property, *v);
      } catch (const foundation::DispatchError&) {
        // A value the button refuses: it has said so itself.
      }
    }
  });
}

void attach(Demo& d) {
  d.onForm("Load", [&d] {
    d.set("cmdTest", "Caption3DFlag", 26);
    d.set("txt3D", "Text", d.get("cmdTest", "Caption3DFlag").toString());
    for (const char* item : {"靠上", "靠下", "靠左", "靠右", "居中"}) d.call("lstPosition", "AddItem", {item});
    for (const char* item : {"左对齐", "居中", "右对齐"}) d.call("lstAlignment", "AddItem", {item});
    // Choosing the rows raises the lists' Click, which sets the button.
    d.set("lstPosition", "ListIndex", 2);
    d.set("lstAlignment", "ListIndex", 1);
  });
  numberInto(d, "txt3D", "Caption3DFlag");
  numberInto(d, "txtSpacing", "Spacing");
  numberInto(d, "txtBrim", "Brim");

  d.on("lstPosition", "Click",
       [&d](std::span<Variant>) { d.set("cmdTest", "PicPosition", d.get("lstPosition", "ListIndex")); });
  d.on("lstAlignment", "Click",
       [&d](std::span<Variant>) { d.set("cmdTest", "TextAlignment", d.get("lstAlignment", "ListIndex")); });

  const std::pair<const char*, const char*> ticks[] = {
      {"chkFocusRect", "FocusRectEffect"}, {"chkPressDown", "PressDownEffect"}, {"chkEnabled", "Enabled"}};
  for (const auto& [box, property] : ticks)
    d.on(box, "Click", [&d, box, property](std::span<Variant>) {
      d.set("cmdTest", property, d.get(box, "Value").toInt32() == 1);
    });

  const std::pair<const char*, const char*> said[] = {
      {"Click", "单击"}, {"DblClick", "双击"}, {"MouseInto", "进入"}, {"MouseLeave", "离开"}};
  for (const auto& [event, text] : said)
    d.on("cmdTest", event, [&d, text](std::span<Variant>) { d.set("labEvent", "Caption", text); });
  d.on("cmdTest", "MouseMove", [&d](std::span<Variant> a) {
    if (a.size() < 4) return;
    d.set("labMove", "Caption", "X: " + a[2].toString() + "  Y: " + a[3].toString());
  });

  d.on("chkOld", "Click", [&d](std::span<Variant>) {
    const bool on = d.get("chkOld", "Value").toInt32() == 1;
    d.set("cmdStock", "Enabled", on);
    d.set("cmdOld", "Enabled", on);
  });

  for (int i = 0; i < 3; ++i) {
    const std::string name = "cmdSkin" + std::to_string(i);
    d.on(name, "MouseInto", [&d, name](std::span<Variant>) {
      d.set(name, "Font.Bold", true);
      d.set(name, "Font.Italic", true);
    });
    d.on(name, "MouseLeave", [&d, name](std::span<Variant>) {
      d.set(name, "Font.Bold", false);
      d.set(name, "Font.Italic", false);
    });
  }
}

}  // namespace

demo::Program skPushPadDemo_program() {
  return {"skPushPadDemo", "Push button",
          [](host::Registry& r) { r.add(skPushPadLib::skPushPadClassInfo()); },
          attach, SK_DEMO_FOLDER};
}
