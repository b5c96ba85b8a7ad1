/*
 * Builds the gallery program, a window made in code rather than from a form file. Its left column
 * holds a label and one skPushPad launcher per demonstration program. To the right, each class in
 * controlRows that the registry knows gets a row: a title label, then one instance per listed
 * state, each with its own label beneath. galleryProgram sizes the window by probing a registry of
 * the suite classes, so absent classes take no room. It attaches Click handlers that call launch
 * and show a message box when launch returns false.
 */
#include "gallery.h"

#include <algorithm>
#include <cstdio>

#include "catalogue.h"
#include "foundation/type_info.h"
#include "host/control_site.h"

namespace gallery {

namespace {

using demo::Variant;

// Each launcher row is 28 px: a button 24 px tall plus a 4 px gap. The control rows start at x
// 196, right of the launcher column.
constexpr int kLauncherLeft = 12, kLauncherWidth = 168, kLauncherRow = 28;
constexpr int kRowsLeft = 196, kTitleWidth = 104, kGap = 12, kLabelHeight = 16;

Variant colour(foundation::OleColor c) { return Variant::color(c); }

}  // namespace

// Each row gives a class id, the size of every instance, and its states. A state pairs a label
// with property values set through letProperty after creation, with names used exactly as written.
// The vector is built on the first call and shared afterwards.
const std::vector<ControlRow>& controlRows() {
  static const std::vector<ControlRow> rows = {
      {"skPushPad", 96, 28,
       {{"normal", {{"Caption", "&Normal"}}},
        {"default", {{"Caption", "Default"}, {"Default", true}}},
        {"3-D caption", {{"Caption", "Shadow"}, {"Caption3DFlag", 31}, {"CaptionShadowColor", colour(0xA0A0A0)}}},
        {"disabled", {{"Caption", "Disabled"}, {"Enabled", false}}}}},
      {"skShapePad", 92, 27,
       {{"normal", {{"Caption", "Normal"}, {"BackStyle", 0}}},
        {"fade style", {{"Caption", "Fade"}, {"Style", 1}, {"BackStyle", 0}}},
        {"disabled", {{"Caption", "Disabled"}, {"Enabled", false}, {"BackStyle", 0}}}}},
      {"skTickToggle", 104, 18,
       {{"unchecked", {{"Caption", "Unchecked"}}},
        {"checked", {{"Caption", "Checked"}, {"Value", 1}}},
        {"grayed", {{"Caption", "Grayed"}, {"Value", 2}}},
        {"disabled", {{"Caption", "Disabled"}, {"Value", 1}, {"Enabled", false}}}}},
      {"skRadioToggle", 104, 18,
       {{"not selected", {{"Caption", "Option"}}},
        {"selected", {{"Caption", "Selected"}, {"Value", true}}},
        {"disabled", {{"Caption", "Disabled"}, {"Enabled", false}}}}},
      {"skHorzScroller", 120, 17,
       {{"at the start", {}},
        {"in the middle", {{"max", 100}, {"Value", 50}, {"LargeChange", 20}}},
        {"disabled", {{"Enabled", false}}}}},
      {"skVertScroller", 17, 64,
       {{"at the start", {}},
        {"in the middle", {{"max", 100}, {"Value", 50}, {"LargeChange", 20}}},
        {"disabled", {{"Enabled", false}}}}},
      {"skFillGauge", 120, 20,
       {{"empty", {{"Value", 0}}}, {"40 %", {{"Value", 40}}}, {"full", {{"Value", 100}}}}},
      {"skGroupPanel", 110, 56,
       {{"rounded", {{"Caption", "Rounded"}}},
        {"square", {{"Caption", "Square"}, {"BorderStyle", 1}}},
        {"disabled", {{"Caption", "Disabled"}, {"Enabled", false}}}}},
      {"skEditField", 120, 22,
       {{"normal", {{"Text", "文本框"}}}, {"disabled", {{"Text", "Disabled"}, {"Enabled", false}}}}},
      {"skPatternField", 120, 22, {{"normal", {}}, {"disabled", {{"Enabled", false}}}}},
      {"skDropField", 120, 22, {{"normal", {}}, {"disabled", {{"Enabled", false}}}}},
      {"skItemPanel", 120, 56, {{"normal", {}}, {"disabled", {{"Enabled", false}}}}},
      {"skCalendarDrop", 120, 22, {{"normal", {}}, {"disabled", {{"Enabled", false}}}}},
      {"skHintBalloon", 32, 32, {{"runs unseen", {}}}},
  };
  return rows;
}

namespace {

void place(host::Form& form, const std::vector<demo::Program>& programs) {
  // The launcher: one button per program.
  form.create("labPrograms", "VB.Label", gfx::Rect::xywh(kLauncherLeft, 12, kLauncherWidth, kLabelHeight));
  foundation::letProperty(*form.find("labPrograms")->extenderObject(), "Caption", Variant("演示程序 (单击启动)"));
  // Buttons start at y 32, below the label at 12. Each is named "run" plus the program name, the
  // name the attach handlers subscribe to.
  int y = 32;
  for (const demo::Program& p : programs) {
    host::ControlSite& s =
        form.create("run" + p.name, "skPushPad", gfx::Rect::xywh(kLauncherLeft, y, kLauncherWidth, kLauncherRow - 4));
    foundation::letProperty(*s.extenderObject(), "Caption", Variant(p.name));
    foundation::letProperty(*s.extenderObject(), "ToolTipText", Variant(p.title));
    y += kLauncherRow;
  }

  // The controls, a row each, in every state the row names.
  y = 12;
  for (const ControlRow& row : controlRows()) {
    // Classes the registry lacks get no row and take no vertical space.
    if (!form.registry().find(row.classId)) continue;
    host::ControlSite& title = form.create("lab" + row.classId, "VB.Label",
                                          gfx::Rect::xywh(kRowsLeft, y + 2, kTitleWidth, kLabelHeight));
    foundation::letProperty(*title.extenderObject(), "Caption", Variant(row.classId));
    int x = kRowsLeft + kTitleWidth;
    // Columns advance by max(width, 96) + 12, so the 17-wide skVertScroller still takes 108 px.
    const int cellWidth = std::max(row.width, 96);
    for (std::size_t i = 0; i < row.states.size(); ++i) {
      const State& st = row.states[i];
      const std::string name = row.classId + "_" + std::to_string(i);
      host::ControlSite& s = form.create(name, row.classId, gfx::Rect::xywh(x, y, row.width, row.height));
      // A property a control refuses is printed, and the remaining properties are still set.
      for (const auto& [property, value] : st.set) {
        try {
          foundation::letProperty(*s.extenderObject(), property, value);
        } catch (const foundation::DispatchError& e) {
          std::fprintf(stderr, "gallery: %s.%s: %s\n", name.c_str(), property.c_str(), e.what());
        }
      }
      host::ControlSite& label = form.create("lab" + name, "VB.Label",
                                             gfx::Rect::xywh(x, y + row.height + 2, cellWidth, kLabelHeight));
      foundation::letProperty(*label.extenderObject(), "Caption", Variant(st.label));
      x += cellWidth + kGap;
    }
    // Row height is the control height plus the label and 12 px of space; skPushPad's row takes 28
    // + 16 + 12 = 56.
    y += row.height + kLabelHeight + 12;
  }
}

}  // namespace

demo::Program galleryProgram(const std::vector<demo::Program>& programs) {
  demo::Program g;
  g.name = "sk_gallery";
  g.title = "Gallery";
  g.registerClasses = registerSuiteClasses;
  g.options.name = "frmGallery";
  g.options.caption = "Quarvel系列控件 V1.5 - 控件一览";
  g.options.position = {40, 30};
  // Rows of controls that are not built take no room; the window fits what is.
  host::Registry probe;
  registerSuiteClasses(probe);
  int rowsHeight = 12;
  for (const ControlRow& row : controlRows())
    if (probe.find(row.classId)) rowsHeight += row.height + kLabelHeight + 12;
  // The launcher needs 32 + n*28 + 8 px; five programs need 180.
  const int launcherHeight = 32 + static_cast<int>(programs.size()) * kLauncherRow + 8;
  // The width fits the title column plus four cells of 120 with gaps: 196 + 104 + 4*132 + 8 = 836.
  // The height is the larger of the two columns.
  g.options.clientSize = {kRowsLeft + kTitleWidth + 4 * (120 + kGap) + 8, std::max(rowsHeight, launcherHeight)};
  // The program list is captured by value, so build and attach keep their own copy.
  g.build = [programs](host::Form& form) { place(form, programs); };
  g.attach = [programs](demo::Demo& d) {
    for (const demo::Program& p : programs)
      d.on("run" + p.name, "Click", [&d, name = p.name](std::span<Variant>) {
        if (!launch(name)) d.messageBox("不能启动 " + name, 16);
      });
  };
  return g;
}

}  // namespace gallery
