// The model: properties and their effects, and persistence.

#include <utility>

#include "foundation/helpers.h"
#include "skTickToggle/skTickToggle.h"

namespace skTickToggleLib {

using foundation::FontPtr;
using foundation::OleColor;
using foundation::PicturePtr;
using foundation::Variant;

namespace {
constexpr std::uint32_t kHoverIntervalMs = 10;
constexpr OleColor kButtonFace = 0x8000000F;
constexpr OleColor kGrey = 0x00808080;
constexpr OleColor kMagenta = 0x00FF00FF;
}  // namespace

skTickToggle::skTickToggle()
    : imgPic_(makeDefaultSkin()), Timer1(*this, kHoverIntervalMs, [this] { hoverTick(); }) {}

skTickToggle::~skTickToggle() = default;

skTickToggle::SurfaceDefaults skTickToggle::surfaceDefaults() const {
  SurfaceDefaults d;
  d.autoRedraw = false;  // everything is drawn in Paint
  d.backStyle = skTKBackTransparent;
  d.backColor = kButtonFace;
  return d;
}

// --- pass-through properties ------------------------------------------------------

OleColor skTickToggle::BackColor() const { return site().surface().backColor(); }
void skTickToggle::setBackColor(OleColor v) {
  site().surface().setBackColor(v);
  notify("BackColor");
  refresh();
}

bool skTickToggle::Enabled() const { return site().surface().enabled(); }

FontPtr skTickToggle::Font() const { return site().surface().font(); }
void skTickToggle::setFont(FontPtr font) {
  site().surface().setFont(std::move(font));
  notify("Font");
  refresh();
}

PicturePtr skTickToggle::MouseIcon() const { return site().surface().mouseIcon(); }
void skTickToggle::setMouseIcon(PicturePtr p) {
  site().surface().setMouseIcon(std::move(p));
  notify("MouseIcon");
}

std::int16_t skTickToggle::MousePointer() const { return site().surface().mousePointer(); }
void skTickToggle::setMousePointer(std::int16_t v) {
  site().surface().setMousePointer(v);
  notify("MousePointer");
}

std::int32_t skTickToggle::hwnd() const {
  return static_cast<std::int32_t>(site().surface().hWnd());
}

std::int16_t skTickToggle::BackStyle() const { return site().surface().backStyle(); }
void skTickToggle::setBackStyle(std::int16_t v) {
  site().surface().setBackStyle(v);
  notify("BackStyle");
}

// --- stored properties ---------------------------------------------------------------

void skTickToggle::setCaption(std::string v) {
  caption_ = std::move(v);
  notify("Caption");
  // A caption without an access key keeps the one it had.
  if (auto key = foundation::accessKeyFromCaption(caption_)) {
    site().surface().setAccessKeys(std::move(*key));
    notify("AccessKey");
  }
  refresh();
}

void skTickToggle::setSkin(PicturePtr p) {
  if (!p) return;  // none keeps the skin there is
  imgPic_ = std::move(p);
  notify("Skin");
  refresh();
}

void skTickToggle::setAlignment(std::int32_t v) {
  alignment_ = v;
  notify("Alignment");
  layout();
}

// Every let raises Click, whether or not the value changed; values outside
// 0..2 are kept as they are and select no sensible cell.
void skTickToggle::setValue(std::int32_t v) {
  value_ = v;
  notify("Value");
  notify("DateBind");
  refresh();
  raise(EvClick);
}

void skTickToggle::setDateBind(bool v) {
  setValue(v ? Checked : Unchecked);
  notify("DateBind");
}

void skTickToggle::setSingleLine(bool v) { storeAndRefresh(singleLine_, v, "SingleLine"); }
void skTickToggle::setDisableTextColor(OleColor v) {
  storeAndRefresh(disableTextColor_, v, "DisableTextColor");
}
void skTickToggle::setForeColor(OleColor v) { storeAndRefresh(foreColor_, v, "ForeColor"); }
void skTickToggle::setMaskColor(OleColor v) { storeAndRefresh(maskColor_, v, "MaskColor"); }
void skTickToggle::setUseMaskColor(bool v) { storeAndRefresh(useMaskColor_, v, "UseMaskColor"); }

// Shows at the next focus paint.
void skTickToggle::setFocusRectEffect(bool v) {
  focusRectEffect_ = v;
  notify("FocusRectEffect");
}

// --- persistence ------------------------------------------------------------------------

void skTickToggle::onInitProperties() {
  auto& surface = site().surface();
  auto& ambient = site().ambient();
  if (auto f = ambient.font()) surface.setFont(f->clone());
  caption_ = ambient.displayName();
  singleLine_ = false;
  focusRectEffect_ = true;
  alignment_ = AlignLeft;
  value_ = Unchecked;
  disableTextColor_ = kGrey;
  foreColor_ = 0;
  maskColor_ = kMagenta;
  surface.setMouseIcon(nullptr);
  surface.setMousePointer(0);
  useMaskColor_ = true;
}

void skTickToggle::onWriteProperties(foundation::PropertyBag& bag) {
  auto& surface = site().surface();
  const auto color = [](OleColor c) { return Variant::color(c); };
  bag.write("BackColor", color(surface.backColor()), color(kButtonFace));
  bag.write("Enabled", surface.enabled(), true);
  bag.write("AccessKey", surface.accessKeys(), std::string());
  bag.write("Font", surface.font(), site().ambient().font());
  bag.write("Caption", caption_, std::string());
  bag.write("SingleLine", singleLine_, false);
  bag.write("FocusRectEffect", focusRectEffect_, true);
  bag.write("Skin", imgPic_, PicturePtr{});
  bag.write("Alignment", alignment_, std::int32_t{AlignLeft});
  bag.write("Value", value_, std::int32_t{Unchecked});
  bag.write("DisableTextColor", color(disableTextColor_), color(kGrey));
  bag.write("ForeColor", color(foreColor_), color(0));
  bag.write("MaskColor", color(maskColor_), color(kMagenta));
  bag.write("MouseIcon", surface.mouseIcon(), PicturePtr{});
  bag.write("MousePointer", surface.mousePointer(), std::int16_t{0});
  bag.write("UseMaskColor", useMaskColor_, true);
  bag.write("BackStyle", surface.backStyle(), std::int16_t{skTKBackTransparent});
}

// Values go straight into storage (Alignment and Value too: no layout, no
// Click); MouseIcon and Enabled go through their setters.
void skTickToggle::onReadProperties(foundation::PropertyBag& bag) {
  auto& surface = site().surface();
  surface.setBackColor(bag.readColor("BackColor", kButtonFace));
  surface.setAccessKeys(bag.readString("AccessKey", ""));
  listenedFont_ = bag.readFont("Font", site().ambient().font());
  fontSubscription_.reset();
  if (listenedFont_)
    fontSubscription_ =
        listenedFont_->listen([this](const std::string&) { onListenedFontChanged(); });
  surface.setFont(listenedFont_);
  caption_ = bag.readString("Caption", "");
  singleLine_ = bag.readBool("SingleLine", false);
  imgPic_ = bag.readPicture("Skin");
  focusRectEffect_ = bag.readBool("FocusRectEffect", true);
  alignment_ = bag.readInt32("Alignment", AlignLeft);
  value_ = bag.readInt32("Value", Unchecked);
  disableTextColor_ = bag.readColor("DisableTextColor", kGrey);
  foreColor_ = bag.readColor("ForeColor", 0);
  maskColor_ = bag.readColor("MaskColor", kMagenta);
  setMouseIcon(bag.readPicture("MouseIcon"));
  surface.setMousePointer(bag.readInt16("MousePointer", 0));
  useMaskColor_ = bag.readBool("UseMaskColor", true);
  setEnabled(bag.readBool("Enabled", true));
  surface.setBackStyle(bag.readInt16("BackStyle", skTKBackTransparent));
}

// The listened font changed an attribute: give it to the surface again.
void skTickToggle::onListenedFontChanged() {
  if (attached()) setFont(listenedFont_);
}

}  // namespace skTickToggleLib
