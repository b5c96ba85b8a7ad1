// The model: properties and their effects, the hover policy, and reading
// the bag (writing and the initial values come from the class table).

#include <utility>

#include "foundation/helpers.h"
#include "foundation/persistence.h"
#include "skPushPad/skPushPad.h"
#include "text/draw_text.h"

namespace skPushPadLib {

using foundation::FontPtr;
using foundation::OleColor;
using foundation::PicturePtr;
using foundation::Variant;

namespace {
constexpr const char* kBadBorderWidth = "非法的边框值!";
constexpr std::int32_t kFallbackBorderWidth = 3;
// The window test every 30 ms. Every move without a button starts the count
// again; the pressed flag is dropped only once the pointer is outside.
constexpr foundation::HoverPolicy kHover{.intervalMs = 30,
                                         .test = foundation::HoverTest::Window,
                                         .entry = foundation::HoverEntry::OutsideFlag,
                                         .order = foundation::HoverTickOrder::TestFirst,
                                         .restartOnMove = true};
}  // namespace

skPushPad::skPushPad()
    : imgGroundBack_(makeDefaultSkin()),
      hover_(*this, kHover,
             {.showHover = [this] { paint(StateHover); },
              // Dragged outside with the button held, the pressed look stays.
              .showHeld = [this] { if (state_ != StatePressed) paint(StatePressed); },
              .showNormal = [this] { paint(focused_ && hasFocusBackground_ ? StateFocus : StateNormal); },
              .raiseInto = [this] { raise(EvMouseInto); },
              .raiseLeave = [this] { raise(EvMouseLeave); },
              .mayEnter = [this] { return state_ != StateHover; }}) {}

skPushPad::~skPushPad() = default;

skPushPad::SurfaceDefaults skPushPad::surfaceDefaults() const {
  SurfaceDefaults d;
  d.autoRedraw = true;  // everything is drawn into the persistent back buffer
  return d;
}

// A new font is measured and shown.
void skPushPad::surfaceChanged(foundation::SurfaceProperty what) {
  if (what != foundation::SurfaceProperty::Font) return;
  measureExternalLeading();
  paint(state_);
}

// --- stored properties ---------------------------------------------------------------

void skPushPad::setCaption(std::string v) {
  caption_ = std::move(v);
  notify("Caption");
  paint(state_);
  // A caption without an access key keeps the one it had.
  if (auto key = foundation::accessKeyFromCaption(caption_)) {
    site().surface().setAccessKeys(std::move(*key));
    notify("AccessKey");
  }
}

void skPushPad::setPicture(PicturePtr p) {
  picture_ = std::move(p);
  notify("Picture");
  measurePicture();
  paint(state_);
}

void skPushPad::setSkin(PicturePtr p) {
  if (!p) return;  // none keeps the skin there is
  imgGroundBack_ = std::move(p);
  notify("Skin");
  paint(state_);  // the cells are measured by every paint
}

void skPushPad::setBorderWidth(std::int32_t v) {
  const auto& s = site().surface();
  const double twice = 2.0 * v;
  if (twice >= static_cast<double>(s.scaleWidth()) ||
      twice >= static_cast<double>(s.scaleHeight()) || v <= 0) {
    site().messageBox(kBadBorderWidth, foundation::MB_ICONERROR);
    v = kFallbackBorderWidth;
  }
  borderWidth_ = v;
  notify("BorderWidth");
  paint(state_);
}

// Setters that store, notify and repaint.
void skPushPad::setTextAlignment(std::int32_t v) { storeAndRepaint(textAlignment_, v, "TextAlignment"); }
void skPushPad::setPicPosition(std::int32_t v) { storeAndRepaint(picPosition_, v, "PicPosition"); }
void skPushPad::setDisableTextColor(OleColor v) { storeAndRepaint(disableTextColor_, v, "DisableTextColor"); }
void skPushPad::setEnableTextColor(OleColor v) { storeAndRepaint(enableTextColor_, v, "EnableTextColor"); }
void skPushPad::setBrim(std::int32_t v) { storeAndRepaint(brim_, v, "Brim"); }
void skPushPad::setSpacing(std::int32_t v) { storeAndRepaint(spacing_, v, "Spacing"); }
void skPushPad::setMaskColor(OleColor v) { storeAndRepaint(maskColor_, v, "MaskColor"); }
void skPushPad::setCaption3DFlag(std::int32_t v) { storeAndRepaint(caption3DFlag_, v, "Caption3DFlag"); }
void skPushPad::setCaptionShadowColor(OleColor v) {
  storeAndRepaint(captionShadowColor_, v, "CaptionShadowColor");
}

// Setters whose effect shows at the next paint.
void skPushPad::setPressDownEffect(bool v) { store(pressDownEffect_, v, "PressDownEffect"); }
void skPushPad::setFocusRectEffect(bool v) { store(focusRectEffect_, v, "FocusRectEffect"); }
void skPushPad::setHasFocusBackground(bool v) { store(hasFocusBackground_, v, "HasFocusBackground"); }

// --- measures ----------------------------------------------------------------------------

void skPushPad::measurePicture() {
  const gfx::Size size = foundation::picturePixelSize(picture_);
  picWidth_ = size.width;
  picHeight_ = size.height;
}

// The font's external leading in pixels, as the text layer adds it with
// DT_EXTERNALLEADING.
void skPushPad::measureExternalLeading() {
  auto& surface = site().surface();
  gfx::Dc& dc = surface.dc();
  if (auto f = surface.font()) dc.selectFont(f->textFont());
  const gfx::Rect area{0, 0, gfx::roundHalfEven(surface.scaleWidth()),
                       gfx::roundHalfEven(surface.scaleHeight())};
  gfx::Rect withLeading = area;
  gfx::Rect without = area;
  const int a = text::drawText(
      dc, "00", withLeading, text::DT_CALCRECT | text::DT_EXTERNALLEADING | text::DT_WORDBREAK);
  const int b = text::drawText(dc, "00", without, text::DT_CALCRECT | text::DT_WORDBREAK);
  externalLeading_ = a - b;
}

// --- persistence ------------------------------------------------------------------------

void skPushPad::onInitProperties() { foundation::initProperties(*this); }

void skPushPad::onWriteProperties(foundation::PropertyBag& bag) {
  foundation::writeProperties(*this, bag);
}

// Values go straight into storage: no setters (except MouseIcon), no checks.
void skPushPad::onReadProperties(foundation::PropertyBag& bag) {
  auto& surface = site().surface();
  surface.setEnabled(bag.readBool("Enabled", true));
  surface.setFont(readListenedFont(bag));
  caption_ = bag.readString("Caption", "");
  picture_ = bag.readPicture("Picture");
  textAlignment_ = bag.readInt32("TextAlignment", 1);
  picPosition_ = bag.readInt32("PicPosition", 2);
  disableTextColor_ = bag.readColor("DisableTextColor", 0x00808080);
  enableTextColor_ = bag.readColor("EnableTextColor", 0);
  imgGroundBack_ = bag.readPicture("Skin");
  spacing_ = bag.readInt32("Spacing", 3);
  surface.setAccessKeys(bag.readString("AccessKey", ""));
  maskColor_ = bag.readColor("MaskColor", 0x00FF00FF);
  pressDownEffect_ = bag.readBool("PressDownEffect", true);
  brim_ = bag.readInt32("Brim", 3);
  borderWidth_ = bag.readInt32("BorderWidth", 3);
  focusRectEffect_ = bag.readBool("FocusRectEffect", true);
  setMouseIcon(bag.readPicture("MouseIcon"));
  surface.setMousePointer(bag.readInt16("MousePointer", 0));
  hasFocusBackground_ = bag.readBool("HasFocusBackground", true);
  caption3DFlag_ = bag.readInt32("Caption3DFlag", 0);
  captionShadowColor_ = bag.readColor("CaptionShadowColor", 0x00E0E0E0);

  if (!surface.enabled()) state_ = StateDisabled;
  measurePicture();
  measureExternalLeading();
  // At design time the first paint comes from Resize/Show.
  if (site().ambient().userMode()) paint(state_);
}

}  // namespace skPushPadLib
