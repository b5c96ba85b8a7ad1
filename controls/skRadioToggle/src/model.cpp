// The model: properties and their effects, and persistence.

#include <utility>

#include "foundation/helpers.h"
#include "skRadioToggle/skRadioToggle.h"

namespace skRadioToggleLib {

using foundation::FontPtr;
using foundation::OleColor;
using foundation::PicturePtr;
using foundation::Variant;

namespace {
constexpr std::uint32_t kHoverIntervalMs = 50;
constexpr OleColor kButtonFace = 0x8000000F;
constexpr OleColor kGrey = 0x00808080;
constexpr OleColor kMagenta = 0x00FF00FF;
}  // namespace

skRadioToggle::skRadioToggle()
    : imgPic_(makeDefaultSkin()), Timer1(*this, kHoverIntervalMs, [this] { hoverTick(); }) {}

skRadioToggle::~skRadioToggle() = default;

skRadioToggle::SurfaceDefaults skRadioToggle::surfaceDefaults() const {
  SurfaceDefaults d;
  d.autoRedraw = false;  // full repaints in Paint; hover and press draw the glyph directly
  d.backStyle = skRDBackTransparent;
  d.backColor = kButtonFace;
  return d;
}

// --- pass-through properties ------------------------------------------------------

OleColor skRadioToggle::BackColor() const { return site().surface().backColor(); }
void skRadioToggle::setBackColor(OleColor v) {
  site().surface().setBackColor(v);
  notify("BackColor");
  refresh();
}

bool skRadioToggle::Enabled() const { return site().surface().enabled(); }

FontPtr skRadioToggle::Font() const { return site().surface().font(); }
void skRadioToggle::setFont(FontPtr font) {
  site().surface().setFont(std::move(font));
  notify("Font");
  refresh();
}

std::int16_t skRadioToggle::MousePointer() const { return site().surface().mousePointer(); }
void skRadioToggle::setMousePointer(std::int16_t v) {
  site().surface().setMousePointer(v);
  notify("MousePointer");
}

PicturePtr skRadioToggle::MouseIcon() const { return site().surface().mouseIcon(); }
void skRadioToggle::setMouseIcon(PicturePtr p) {
  site().surface().setMouseIcon(std::move(p));
  notify("MouseIcon");
}

std::int32_t skRadioToggle::hwnd() const {
  return static_cast<std::int32_t>(site().surface().hWnd());
}

std::int16_t skRadioToggle::BackStyle() const { return site().surface().backStyle(); }
void skRadioToggle::setBackStyle(std::int16_t v) {
  site().surface().setBackStyle(v);
  notify("BackStyle");
}

// --- stored properties ---------------------------------------------------------------

void skRadioToggle::setAlignment(std::int32_t v) {
  alignment_ = v;
  notify("Alignment");
  layout();
}

void skRadioToggle::setCaption(std::string v) {
  caption_ = std::move(v);
  notify("Caption");
  // A caption without an access key keeps the one it had.
  if (auto key = foundation::accessKeyFromCaption(caption_)) {
    site().surface().setAccessKeys(std::move(*key));
    notify("AccessKey");
  }
  refresh();
}

void skRadioToggle::setID(bool v) {
  id_ = v;
  notify("ID");
}

void skRadioToggle::setSkin(PicturePtr p) {
  if (!p) return;  // none keeps the skin there is
  imgPic_ = std::move(p);
  notify("Skin");
  refresh();
}

void skRadioToggle::setFocusRectEffect(bool v) {
  focusRectEffect_ = v;
  notify("FocusRectEffect");
}

void skRadioToggle::setSingleLine(bool v) { storeAndRefresh(singleLine_, v, "SingleLine"); }
void skRadioToggle::setMaskColor(OleColor v) { storeAndRefresh(maskColor_, v, "MaskColor"); }
void skRadioToggle::setForeColor(OleColor v) { storeAndRefresh(foreColor_, v, "ForeColor"); }
void skRadioToggle::setDisableTextColor(OleColor v) {
  storeAndRefresh(disableTextColor_, v, "DisableTextColor");
}
void skRadioToggle::setUseMaskColor(bool v) { storeAndRefresh(useMaskColor_, v, "UseMaskColor"); }

// --- persistence ------------------------------------------------------------------------

void skRadioToggle::onInitProperties() {
  auto& surface = site().surface();
  auto& ambient = site().ambient();
  if (auto f = ambient.font()) surface.setFont(f->clone());
  value_ = false;
  alignment_ = AlignLeft;
  singleLine_ = false;
  caption_ = ambient.displayName();
  id_ = false;
  focusRectEffect_ = true;
  maskColor_ = kMagenta;
  foreColor_ = 0;
  disableTextColor_ = kGrey;
  useMaskColor_ = true;
}

void skRadioToggle::onWriteProperties(foundation::PropertyBag& bag) {
  auto& surface = site().surface();
  const auto color = [](OleColor c) { return Variant::color(c); };
  bag.write("BackColor", color(surface.backColor()), color(kButtonFace));
  bag.write("Enabled", surface.enabled(), true);
  bag.write("Font", surface.font(), site().ambient().font());
  bag.write("Value", value_, false);
  bag.write("Alignment", alignment_, std::int32_t{AlignLeft});
  bag.write("SingleLine", singleLine_, false);
  bag.write("Caption", caption_, std::string());
  bag.write("AccessKey", surface.accessKeys(), std::string());
  bag.write("ID", id_, false);
  bag.write("Skin", imgPic_, PicturePtr{});
  bag.write("FocusRectEffect", focusRectEffect_, true);
  bag.write("MaskColor", color(maskColor_), color(kMagenta));
  bag.write("MousePointer", surface.mousePointer(), std::int16_t{0});
  bag.write("MouseIcon", surface.mouseIcon(), PicturePtr{});
  bag.write("ForeColor", color(foreColor_), color(0));
  bag.write("DisableTextColor", color(disableTextColor_), color(kGrey));
  bag.write("UseMaskColor", useMaskColor_, true);
  bag.write("BackStyle", surface.backStyle(), std::int16_t{skRDBackTransparent});
}

// Value is stored directly: loading never runs the group exclusion, so a form
// saved with two selected buttons keeps both.
void skRadioToggle::onReadProperties(foundation::PropertyBag& bag) {
  auto& surface = site().surface();
  surface.setBackColor(bag.readColor("BackColor", kButtonFace));
  listenedFont_ = bag.readFont("Font", site().ambient().font());
  fontSubscription_.reset();
  if (listenedFont_)
    fontSubscription_ =
        listenedFont_->listen([this](const std::string&) { onListenedFontChanged(); });
  surface.setFont(listenedFont_);
  value_ = bag.readBool("Value", false);
  setAlignment(bag.readInt32("Alignment", AlignLeft));
  singleLine_ = bag.readBool("SingleLine", false);
  caption_ = bag.readString("Caption", "");
  surface.setAccessKeys(bag.readString("AccessKey", ""));
  id_ = bag.readBool("ID", false);
  imgPic_ = bag.readPicture("Skin");
  focusRectEffect_ = bag.readBool("FocusRectEffect", true);
  maskColor_ = bag.readColor("MaskColor", kMagenta);
  surface.setMousePointer(bag.readInt16("MousePointer", 0));
  setMouseIcon(bag.readPicture("MouseIcon"));
  foreColor_ = bag.readColor("ForeColor", 0);
  disableTextColor_ = bag.readColor("DisableTextColor", kGrey);
  useMaskColor_ = bag.readBool("UseMaskColor", true);
  setEnabled(bag.readBool("Enabled", true));
  surface.setBackStyle(bag.readInt16("BackStyle", skRDBackTransparent));
}

// The listened font changed an attribute: give it to the surface again.
void skRadioToggle::onListenedFontChanged() {
  if (attached()) setFont(listenedFont_);
}

}  // namespace skRadioToggleLib
