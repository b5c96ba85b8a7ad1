/*
 * Previews a skin picture on one control class by photographing that control in each of its states
 * at each of its sizes, then laying the photographs out as one labelled sheet. specs() is a fixed
 * table giving each class its sizes and states, where a state is a list of properties plus one
 * simulated input. makeSheet finds the class's entry and calls shoot once for every size and state
 * pair. Each shot builds its own headless window system and form, sets Skin and then the state's
 * properties, drives the pointer or focus, and snapshots the control. A second form then holds the
 * state and size labels and an Image per shot, and is composed into the sheet's picture.
 */
#include "preview.h"

#include <algorithm>
#include <memory>

#include "catalogue.h"
#include "foundation/type_info.h"
#include "gfx/image_io.h"
#include "headless/headless.h"
#include "host/control_site.h"
#include "host/form.h"
#include "host/input.h"

namespace skinpreview {

namespace {

using foundation::Variant;

// The one simulated input shoot applies once the state's properties are set.
enum class Input { None, Hover, Press, Focus };

// name labels the sheet's column; set is applied in order, after Skin.
struct StateSpec {
  std::string name;
  std::vector<std::pair<std::string, Variant>> set;
  Input input = Input::None;
  gfx::Point at{-1, -1};  // where the pointer goes (-1: the middle)
};

// classId is both what the command line names and the class shoot creates.
struct ControlSpec {
  std::string classId;
  std::vector<gfx::Size> sizes;  // {0, 0}: the size the control takes from its skin
  std::vector<StateSpec> states;
};

// The four looks every pressable control has, with settings of its own.
std::vector<StateSpec> looks(const std::string& prefix, const std::vector<std::pair<std::string, Variant>>& set,
                             gfx::Point at = {-1, -1}) {
  // Copies the shared settings and appends the extra ones, so the disabled state keeps Caption and
  // the others and sets Enabled false after them.
  auto with = [&](std::vector<std::pair<std::string, Variant>> more) {
    std::vector<std::pair<std::string, Variant>> all = set;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  // Gives the order normal, hover, pressed, disabled, with the prefix in front; for example
  // "checked " gives "checked hover".
  return {{prefix + "normal", set, Input::None, at},
          {prefix + "hover", set, Input::Hover, at},
          {prefix + "pressed", set, Input::Press, at},
          {prefix + "disabled", with({{"Enabled", false}}), Input::None, at}};
}

// The fold expression appends each part in argument order, so the check box's plain looks come
// before its checked and grayed ones.
template <class... V>
std::vector<StateSpec> join(V... parts) {
  std::vector<StateSpec> all;
  (all.insert(all.end(), parts.begin(), parts.end()), ...);
  return all;
}

// One entry per control: how to bring it into each state of its skin.
const std::vector<ControlSpec>& specs() {
  // Built once on first use; its order is the order knownControls reports. Scroller states aim the
  // pointer 8 pixels in from the control's corner instead of its middle. Gauge states give only
  // name and set, so they take Input::None.
  static const std::vector<ControlSpec> list = {
      {"skPushPad",
       {{64, 24}, {100, 32}, {160, 48}},
       {{"normal", {{"Caption", "OK"}}, Input::None},
        {"pressed", {{"Caption", "OK"}}, Input::Press},
        {"disabled", {{"Caption", "OK"}, {"Enabled", false}}, Input::None},
        {"hover", {{"Caption", "OK"}}, Input::Hover},
        {"focus", {{"Caption", "OK"}}, Input::Focus}}},
      {"skShapePad", {{0, 0}}, looks("", {{"Caption", ""}})},
      {"skTickToggle",
       {{90, 18}, {140, 32}},
       join(looks("", {{"Caption", "Tick"}}), looks("checked ", {{"Caption", "Tick"}, {"Value", 1}}),
            looks("grayed ", {{"Caption", "Tick"}, {"Value", 2}}))},
      {"skRadioToggle",
       {{90, 18}, {140, 32}},
       join(looks("", {{"Caption", "Option"}}), looks("selected ", {{"Caption", "Option"}, {"Value", true}}))},
      {"skHorzScroller",
       {{80, 17}, {160, 17}, {260, 17}},
       looks("", {{"max", 100}, {"LargeChange", 30}, {"Value", 30}}, {8, 8})},
      {"skVertScroller",
       {{17, 80}, {17, 160}},
       looks("", {{"max", 100}, {"LargeChange", 30}, {"Value", 30}}, {8, 8})},
      {"skFillGauge",
       {{100, 20}, {200, 28}},
       {{"empty", {{"Value", 0}}}, {"half", {{"Value", 50}}}, {"full", {{"Value", 100}}}}},
  };
  return list;
}

// Linear search for an exact, case-sensitive match; null for an unknown name, which makeSheet
// turns into an error.
const ControlSpec* specOf(const std::string& control) {
  for (const ControlSpec& s : specs())
    if (s.classId == control) return &s;
  return nullptr;
}

// The control alone on a form, in one state, cut out of the composition.
gfx::BitmapPtr shoot(const ControlSpec& spec, const StateSpec& state, gfx::Size size, const gfx::PicturePtr& skin,
                     std::vector<std::string>& warnings) {
  // A fresh window system and form for every shot, so a hover or press in one shot cannot carry
  // into the next.
  win::WindowSystem ws;
  host::Registry registry;
  gallery::registerSuiteClasses(registry);
  host::FormOptions fo;
  // The form is at least 400 x 200 plus 16 pixels; for example a 160 x 48 control gets a 416 x 216
  // form, and a larger size widens it.
  fo.clientSize = {std::max(size.width, 400) + 16, std::max(size.height, 200) + 16};
  host::Form form(ws, registry, fo);
  host::FormListener l;
  // The same message raised by several shots is kept once.
  l.warning = [&warnings](const std::string& m) {
    if (std::find(warnings.begin(), warnings.end(), m) == warnings.end()) warnings.push_back(m);
  };
  form.setListener(l);
  // A {0, 0} size creates the control at 40 x 20, leaving it to take its own size from the skin.
  const gfx::Size at = size.width > 0 ? size : gfx::Size{40, 20};
  host::ControlSite& site = form.create("c", spec.classId, gfx::Rect::xywh(8, 8, at.width, at.height));
  const foundation::ObjectPtr object = site.extenderObject();
  // Skin goes first, so the state's properties apply to the skinned control.
  foundation::letProperty(*object, "Skin", Variant(skin));
  for (const auto& [property, value] : state.set) foundation::letProperty(*object, property, value);
  // Pending messages are handled before the control's rectangle is measured.
  ws.processPending();
  const gfx::Rect r = headless::controlRectInForm(site);
  // For example, a 100 x 32 control at (8, 8) with at = -1 puts the pointer at (58, 24); the
  // scrollers' {8, 8} gives (16, 16).
  const gfx::Point p = state.at.x < 0 ? gfx::Point{r.left + r.width() / 2, r.top + r.height() / 2}
                                      : gfx::Point{r.left + state.at.x, r.top + state.at.y};
  switch (state.input) {
    case Input::None:
      break;
    case Input::Hover:
      host::input::moveTo(form, p);
      // The clock moves 120 ms after the pointer moves, so anything waiting on time has run before
      // the shot.
      ws.advance(120);
      break;
    case Input::Press:
      host::input::moveTo(form, p);
      ws.advance(120);
      // The button is pressed and never released, so the snapshot catches the pressed look.
      ws.inputMouseButton(win::VK_LBUTTON, true);
      break;
    case Input::Focus:
      site.setFocus();
      break;
  }
  ws.processPending();
  return headless::snapshot(form, site);
}

}  // namespace

// Names come out in the order of the specs table.
std::vector<std::string> knownControls() {
  std::vector<std::string> names;
  for (const ControlSpec& s : specs()) names.push_back(s.classId);
  return names;
}

gfx::PicturePtr readSkin(const std::filesystem::path& file) {
  try {
    const gfx::Image image = gfx::readImageFile(file);
    // A zero-sized image is refused, and every failure is rethrown with the file name and the
    // reason.
    if (image.width <= 0 || image.height <= 0) throw gfx::ImageError("the picture is empty");
    return gfx::Picture::fromBitmap(gfx::toBitmap(image));
  } catch (const std::exception& e) {
    throw PreviewError(file.string() + ": not a skin picture this tool can read (PNG or BMP): " + e.what());
  }
}

Sheet makeSheet(const std::string& control, const gfx::PicturePtr& skin) {
  const ControlSpec* spec = specOf(control);
  if (!spec) {
    std::string known;
    for (const std::string& n : knownControls()) known += (known.empty() ? "" : ", ") + n;
    throw PreviewError("no control named \"" + control + "\"; the previewer knows " + known);
  }
  Sheet sheet;
  std::vector<std::vector<gfx::BitmapPtr>>& shots = sheet.shots;
  // shots[r][c] holds one row per size and one column per state.
  for (gfx::Size size : spec->sizes) {
    shots.emplace_back();
    for (const StateSpec& st : spec->states) shots.back().push_back(shoot(*spec, st, size, skin, sheet.warnings));
  }
  for (const StateSpec& st : spec->states) sheet.states.push_back(st.name);

  // The sheet is a form too: the state names and sizes as labels, the shots
  // as images, composed.
  constexpr int kMargin = 8, kRowTitle = 70, kHeader = 20, kGap = 8;
  // Each column is at least 60 pixels wide and as wide as its widest shot; each row is as tall as
  // its tallest shot.
  std::vector<int> colWidth(spec->states.size(), 60);
  std::vector<int> rowHeight(spec->sizes.size(), 0);
  for (std::size_t r = 0; r < shots.size(); ++r)
    for (std::size_t c = 0; c < shots[r].size(); ++c) {
      colWidth[c] = std::max(colWidth[c], shots[r][c]->width());
      rowHeight[r] = std::max(rowHeight[r], shots[r][c]->height());
    }
  // For example, five columns of 60 give 8 + 70 + 5 * 68 = 418; the form then adds kMargin, making
  // 426.
  int width = kMargin + kRowTitle, height = kMargin + kHeader;
  for (int w : colWidth) width += w + kGap;
  for (int h : rowHeight) height += h + kGap;

  win::WindowSystem ws;
  host::Registry registry;
  gallery::registerSuiteClasses(registry);
  host::FormOptions fo;
  fo.clientSize = {width + kMargin, height + kMargin};
  // White background, which the labels show through because their BackStyle is 0.
  fo.backColor = 0x00FFFFFF;
  host::Form form(ws, registry, fo);
  auto label = [&](const std::string& name, const std::string& text, gfx::Rect r) {
    host::ControlSite& s = form.create(name, "VB.Label", r);
    foundation::letProperty(*s.extenderObject(), "Caption", Variant(text));
    foundation::letProperty(*s.extenderObject(), "BackStyle", Variant(std::int32_t{0}));
  };
  int x = kMargin + kRowTitle;
  for (std::size_t c = 0; c < colWidth.size(); ++c) {
    // Each state label spans its column plus the gap after it.
    label("state" + std::to_string(c), spec->states[c].name, gfx::Rect::xywh(x, kMargin, colWidth[c] + kGap, 16));
    x += colWidth[c] + kGap;
  }
  int y = kMargin + kHeader;
  for (std::size_t r = 0; r < shots.size(); ++r) {
    // The row title uses the size the first shot actually has, so a {0, 0} row shows the size the
    // control took from its skin.
    const gfx::Size s = shots[r].front()->size();
    sheet.sizes.push_back(s);
    label("size" + std::to_string(r), std::to_string(s.width) + " × " + std::to_string(s.height),
          gfx::Rect::xywh(kMargin, y, kRowTitle, 16));
    x = kMargin + kRowTitle;
    for (std::size_t c = 0; c < shots[r].size(); ++c) {
      const gfx::BitmapPtr& b = shots[r][c];
      // The row and column in the name keep every image's name unique on the form.
      host::ControlSite& img = form.create("shot" + std::to_string(r) + "_" + std::to_string(c), "VB.Image",
                                           gfx::Rect::xywh(x, y, b->width(), b->height()));
      foundation::letProperty(*img.extenderObject(), "Picture", Variant(gfx::Picture::fromBitmap(b)));
      x += colWidth[c] + kGap;
    }
    y += rowHeight[r] + kGap;
  }
  ws.processPending();
  // The sheet's picture is the composed form, with every pending message handled first.
  sheet.picture = form.compose();
  return sheet;
}

}  // namespace skinpreview
