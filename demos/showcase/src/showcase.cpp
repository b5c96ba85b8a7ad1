/*
 * Builds the sample form from a fixed table of push buttons, each a name, a rectangle and property
 * settings applied as form code would. buttons produces the table, build creates each control
 * through the form, applies its settings and records where it went, then marks the default and
 * cancel buttons. showEventsInCaption is meant to run after build: it wraps the form's current
 * event handler so that mouse and click events are echoed in the caption before being passed on.
 */
#include "showcase.h"

#include "foundation/type_info.h"
#include "host/control_site.h"
#include "pictures.h"
#include "skPushPad/skPushPad.h"

namespace showcase {

namespace {

using foundation::Variant;
using namespace skPushPadLib;

// Every button is created under this one class name, so build only works on a form whose registry
// holds the push button class.
constexpr const char* kClass = "skPushPadLib.skPushPad";

// One property assignment, applied by name through the extender object in the order listed.
struct Setting {
  const char* property;
  Variant value;
};

struct Button {
  const char* name;
  gfx::Rect rect;
  std::vector<Setting> settings;
};

// Wraps a plain integer as a 32-bit Variant for the numeric properties such as PicPosition,
// Caption3DFlag, BorderWidth and Brim.
Variant i32(std::int32_t v) { return Variant(v); }

// Each picture is made once and shared by every button that uses it, so the five bitmap buttons
// and cmdDisabled hold the same picture.
std::vector<Button> buttons() {
  const gfx::PicturePtr bitmap = makeBitmapPicture();
  const gfx::PicturePtr icon = makeIconPicture();
  const gfx::PicturePtr flat = makeSkin(flatScheme());
  // Indexed by the PicPosition value i, so 0 is captioned above and 4 centred, with the matching
  // control names in the next two arrays.
  const char* positions[] = {"上端", "底端", "左侧", "右侧", "居中"};
  const char* bitmapNames[] = {"bmpAbove", "bmpBelow", "bmpLeft", "bmpRight", "bmpCentre"};
  const char* iconNames[] = {"icoAbove", "icoBelow", "icoLeft", "icoRight", "icoCentre"};

  std::vector<Button> list;
  // Captions with access keys; Enter and Esc reach the first two.
  list.push_back({"cmdOK",
                  gfx::Rect::xywh(16, 16, 96, 26),
                  {{"Caption", "确定(&O)"}, {"ToolTipText", "Enter presses me too"}}});
  list.push_back({"cmdCancel",
                  gfx::Rect::xywh(124, 16, 96, 26),
                  {{"Caption", "&Cancel"}, {"ToolTipText", "Esc presses me too"}}});
  list.push_back(
      {"cmdDefault",
       gfx::Rect::xywh(232, 16, 180, 26),
       {{"Caption", "我生来就是这样的(&D)"}, {"EnableTextColor", Variant::color(0x800000)}}});

  // A bitmap picture (magenta is the mask colour) and an icon with alpha, in
  // every position.
  for (int i = 0; i < 5; ++i) {
    // Above and below stack the picture with the caption and need 52 pixels; the side and centre
    // layouts fit in 30. The x position is 16 + i * 108, so the last button (i = 4) spans 448 to
    // 548, inside the form's 564-pixel client width.
    const bool tall = i < 2;
    const int w = 100, h = tall ? 52 : 30;
    list.push_back({bitmapNames[i],
                    gfx::Rect::xywh(16 + i * 108, 58, w, h),
                    {{"Caption", positions[i]}, {"PicPosition", i32(i)}, {"Picture", bitmap}}});
    list.push_back({iconNames[i],
                    gfx::Rect::xywh(16 + i * 108, 120, w, h),
                    {{"Caption", positions[i]}, {"PicPosition", i32(i)}, {"Picture", icon}}});
  }

  // 3-D captions: a shadow in every state, a relief in every state, and a
  // shadow that turns into a relief under the pointer.
  const std::int32_t allShadow =
      Caption3DNormal | Caption3DDown | Caption3DDisable | Caption3DActive | Caption3DFocus;
  const std::int32_t allRelief = Caption3DNormalRilievi | Caption3DDownRilievi |
                                 Caption3DDisableRilievi | Caption3DActiveRilievi |
                                 Caption3DFocusRilievi;
  list.push_back({"cmdShadow",
                  gfx::Rect::xywh(16, 184, 124, 30),
                  {{"Caption", "阴影 Shadow"},
                   {"Caption3DFlag", i32(allShadow)},
                   {"CaptionShadowColor", Variant::color(0xA0A0A0)}}});
  list.push_back({"cmdRelief",
                  gfx::Rect::xywh(148, 184, 124, 30),
                  {{"Caption", "浮雕 Relief"},
                   {"Caption3DFlag", i32(allRelief)},
                   {"CaptionShadowColor", Variant::color(0xFFFFFF)},
                   {"EnableTextColor", Variant::color(0x404040)}}});
  list.push_back(
      {"cmdMixed",
       gfx::Rect::xywh(280, 184, 124, 30),
       {{"Caption", "Hover to see"},
        {"Caption3DFlag", i32(Caption3DNormal | Caption3DFocus | Caption3DActiveRilievi)},
        {"CaptionShadowColor", Variant::color(0x80FFFF)}}});

  // Disabled, with its faded picture.
  list.push_back({"cmdDisabled",
                  gfx::Rect::xywh(412, 184, 112, 30),
                  {{"Caption", "Disabled"}, {"Picture", bitmap}, {"Enabled", false}}});

  // Re-skinned, one with a wider fixed border.
  list.push_back({"Flat",
                  gfx::Rect::xywh(16, 232, 124, 30),
                  {{"Caption", "&Flat"},
                   {"Skin", flat},
                   {"FocusRectEffect", false},
                   {"ToolTipText", "A skin drawn in code: five 18 x 21 cells"}}});
  list.push_back(
      {"FlatWide",
       gfx::Rect::xywh(148, 232, 124, 30),
       {{"Caption", "&Wide border"}, {"Skin", flat}, {"BorderWidth", i32(6)}, {"Picture", icon}}});
  list.push_back(
      {"FlatText",
       gfx::Rect::xywh(280, 232, 124, 30),
       {{"Caption", "Left aligned"}, {"Skin", flat}, {"TextAlignment", i32(0)}, {"Brim", i32(8)}}});
  return list;
}

}  // namespace

std::vector<Placed> build(host::Form& form) {
  std::vector<Placed> placed;
  // buttons() returns a temporary vector, which the range-for keeps alive for the whole loop.
  for (Button& b : buttons()) {
    const std::string name = b.name;
    host::ControlSite& site = form.create(name, kClass, b.rect);
    // As code on the form sets them: extender properties (ToolTipText) and
    // the button's own alike.
    const foundation::ObjectPtr object = site.extenderObject();
    // Extender properties such as ToolTipText and the button's own properties go through the same
    // object, so a single loop covers both.
    for (const Setting& s : b.settings) foundation::letProperty(*object, s.property, s.value);
    placed.push_back({name, b.rect});
  }
  // Both names must match entries in buttons(), and are set only after every control exists.
  form.setDefaultControl("cmdOK");
  form.setCancelControl("cmdCancel");
  return placed;
}

void showEventsInCaption(host::Form& form) {
  host::FormListener listener = form.listener();
  // The previous handler is captured as next and chained, so any earlier listener still receives
  // every event; the form is captured by reference and must outlive the listener.
  listener.event = [&form, next = listener.event](host::ControlSite& site,
                                                  const foundation::EventInfo& ev,
                                                  std::span<foundation::Variant> args) {
    // Only these four events change the caption; clicking cmdOK gives "skPushPad showcase - cmdOK:
    // Click".
    if (ev.name == "Click" || ev.name == "DblClick" || ev.name == "MouseInto" ||
        ev.name == "MouseLeave")
      form.setCaption(std::string(kCaption) + " - " + site.name() + ": " + ev.name);
    // The caption is updated first, and an empty previous handler is skipped.
    if (next) next(site, ev, args);
  };
  form.setListener(listener);
}

}  // namespace showcase
