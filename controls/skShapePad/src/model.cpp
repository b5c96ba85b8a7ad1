// The model: properties and their effects, and persistence.

#include <utility>

#include "foundation/helpers.h"
#include "skShapePad/skShapePad.h"

namespace skShapePadLib {

using foundation::FontPtr;
using foundation::OleColor;
using foundation::PicturePtr;
using foundation::Variant;

namespace {
// The window test every 10 ms. The move that enters raises MouseInto and no
// MouseMove, even with a button held; the face follows the pointer at each
// tick and turns normal as soon as it is outside, while MouseLeave waits for
// the button's release.
constexpr foundation::HoverPolicy kHover{.intervalMs = 10,
                                         .test = foundation::HoverTest::Window,
                                         .entry = foundation::HoverEntry::TimerOff,
                                         .order = foundation::HoverTickOrder::TestFirst,
                                         .enteringRaisesMove = false,
                                         .enterWhileHeld = true,
                                         .normalLookBeforeHeld = true};
constexpr std::int32_t kDefaultSpeed = 50;
constexpr OleColor kButtonFace = 0x8000000F;
constexpr OleColor kMagenta = 0x00FF00FF;
constexpr OleColor kWhite = 0x00FFFFFF;  // the built-in skin's background
}  // namespace

skShapePad::skShapePad()
    : Image1_(makeDefaultSkin()),
      hover_(*this, kHover,
             {.showHover = [this] { showHoverFace(); },
              .showNormal = [this] { showNormalFace(); },
              .tickOver = [this] { showTickFace(); },
              .raiseInto = [this] { raise(EvMouseInto); },
              .raiseLeave = [this] { raise(EvMouseLeave); }}),
      timAni(*this, kDefaultSpeed, [this] { animationTick(); }) {}

skShapePad::~skShapePad() = default;

// A new button is cut to the shape of the built-in skin's white background
// once BackStyle is made transparent.
skShapePad::SurfaceDefaults skShapePad::surfaceDefaults() const {
  SurfaceDefaults d;
  d.autoRedraw = false;  // the face is the surface's picture; Paint draws the caption
  d.backStyle = BackOpaque;
  d.backColor = kButtonFace;
  d.maskColor = kWhite;
  return d;
}

// --- pass-through properties ------------------------------------------------------

OleColor skShapePad::BackColor() const { return site().surface().backColor(); }
void skShapePad::setBackColor(OleColor v) {
  site().surface().setBackColor(v);
  notify("BackColor");
}

bool skShapePad::Enabled() const { return site().surface().enabled(); }

void skShapePad::Refresh() { site().surface().refresh(); }

OleColor skShapePad::MaskColor() const { return site().surface().maskColor(); }
void skShapePad::setMaskColor(OleColor v) {
  site().surface().setMaskColor(v);
  notify("MaskColor");
}

PicturePtr skShapePad::MouseIcon() const { return site().surface().mouseIcon(); }
void skShapePad::setMouseIcon(PicturePtr p) {
  site().surface().setMouseIcon(std::move(p));
  notify("MouseIcon");
}

std::int16_t skShapePad::MousePointer() const { return site().surface().mousePointer(); }
void skShapePad::setMousePointer(std::int16_t v) {
  site().surface().setMousePointer(v);
  notify("MousePointer");
}

std::int16_t skShapePad::BackStyle() const { return site().surface().backStyle(); }
void skShapePad::setBackStyle(std::int16_t v) {
  site().surface().setBackStyle(v);
  notify("BackStyle");
}

FontPtr skShapePad::Font() const { return site().surface().font(); }
void skShapePad::setFont(FontPtr font) {
  site().surface().setFont(std::move(font));
  notify("Font");
  Refresh();
}

std::string skShapePad::AccessKey() const { return site().surface().accessKeys(); }
void skShapePad::setAccessKey(std::string v) {
  site().surface().setAccessKeys(std::move(v));
  notify("AccessKey");
}

// --- stored properties ---------------------------------------------------------------

// A speed of zero or below is ignored without a word.
void skShapePad::setSpeed(std::int32_t v) {
  if (v <= 0) return;
  speed_ = v;
  notify("Speed");
  timAni.setInterval(static_cast<std::uint32_t>(v));
}

// In style 2 the cell height follows the frame count: the mask and the face
// are cut again at the new size.
void skShapePad::setFrameCount(std::int32_t v) {
  frameCount_ = v;
  notify("FrameCount");
  if (style_ != StyleAnimation) return;
  autoSize();
  site().surface().setMaskPicture(cellPicture(CellNormal));
  showCurrentFace();
}

// Takes effect at the next face change: no resize, no repaint.
void skShapePad::setStyle(std::int32_t v) {
  style_ = v;
  notify("Style");
}

// The access key follows the caption every time, cleared by a caption
// without one, and is not notified.
void skShapePad::setCaption(std::string v) {
  caption_ = std::move(v);
  notify("Caption");
  site().surface().setAccessKeys(foundation::accessKeyFromCaption(caption_).value_or(""));
  Refresh();
}

void skShapePad::setDisableCaptionColor(OleColor v) {
  disableCaptionColor_ = v;
  notify("DisableCaptionColor");
  Refresh();
}

// Shows at the next paint.
void skShapePad::setForeColor(OleColor v) {
  foreColor_ = v;
  notify("ForeColor");
}

void skShapePad::setSkin(PicturePtr p) {
  if (!p) return;  // none keeps the skin there is
  Image1_ = std::move(p);
  notify("Skin");
  autoSize();
  site().surface().setMaskPicture(cellPicture(CellNormal));
  // Disabled, the disabled face: in style 2 the cell after the frames, not a frame.
  if (Enabled()) showCell(CellNormal);
  else showCell(style_ == StyleAnimation ? frameCount_ : CellDisabled);
}

// --- persistence ------------------------------------------------------------------------

void skShapePad::onInitProperties() {
  auto& surface = site().surface();
  auto& ambient = site().ambient();
  speed_ = kDefaultSpeed;
  timAni.setInterval(kDefaultSpeed);
  frameCount_ = 1;
  if (auto f = ambient.font()) surface.setFont(f->clone());
  style_ = StyleNormal;
  caption_ = ambient.displayName();
  // The container made the window at the rectangle it was given; take the
  // cell's size before the first pictures are cut to the surface's size.
  autoSize();
  surface.setMaskPicture(cellPicture(CellNormal));
  showCell(CellNormal);
  disableCaptionColor_ = 0;
  foreColor_ = 0;
}

void skShapePad::onWriteProperties(foundation::PropertyBag& bag) {
  auto& surface = site().surface();
  const auto color = [](OleColor c) { return Variant::color(c); };
  bag.write("Font", surface.font(), site().ambient().font());
  bag.write("BackColor", color(surface.backColor()), color(kButtonFace));
  bag.write("Enabled", surface.enabled(), true);
  bag.write("MaskColor", color(surface.maskColor()), color(kMagenta));
  bag.write("MouseIcon", surface.mouseIcon(), PicturePtr{});
  bag.write("MousePointer", surface.mousePointer(), std::int16_t{0});
  bag.write("BackStyle", surface.backStyle(), std::int16_t{BackOpaque});
  bag.write("Speed", speed_, kDefaultSpeed);
  bag.write("FrameCount", frameCount_, std::int32_t{1});
  bag.write("AccessKey", surface.accessKeys(), std::string());
  bag.write("Skin", Image1_, PicturePtr{});
  bag.write("Style", style_, std::int32_t{StyleNormal});
  bag.write("Caption", caption_, std::string());
  bag.write("DisableCaptionColor", color(disableCaptionColor_), color(0));
  bag.write("ForeColor", color(foreColor_), color(0));
}

// Values go straight into storage except MouseIcon, Speed (so a stored speed
// of zero or below keeps the current one) and Enabled, whose setter shows the
// first face once the size and the mask are known.
void skShapePad::onReadProperties(foundation::PropertyBag& bag) {
  auto& surface = site().surface();
  surface.setBackColor(bag.readColor("BackColor", kButtonFace));
  surface.setMaskColor(bag.readColor("MaskColor", kMagenta));
  setMouseIcon(bag.readPicture("MouseIcon"));
  surface.setMousePointer(bag.readInt16("MousePointer", 0));
  surface.setBackStyle(bag.readInt16("BackStyle", BackOpaque));
  setSpeed(bag.readInt32("Speed", kDefaultSpeed));
  frameCount_ = bag.readInt32("FrameCount", 1);
  surface.setAccessKeys(bag.readString("AccessKey", ""));
  Image1_ = bag.readPicture("Skin");
  style_ = bag.readInt32("Style", StyleNormal);
  caption_ = bag.readString("Caption", "");
  listenedFont_ = bag.readFont("Font", site().ambient().font());
  fontSubscription_.reset();
  if (listenedFont_)
    fontSubscription_ =
        listenedFont_->listen([this](const std::string&) { onListenedFontChanged(); });
  surface.setFont(listenedFont_);
  autoSize();
  surface.setMaskPicture(cellPicture(CellNormal));
  setEnabled(bag.readBool("Enabled", true));
  disableCaptionColor_ = bag.readColor("DisableCaptionColor", 0);
  foreColor_ = bag.readColor("ForeColor", 0);
}

// The listened font changed an attribute: give it to the surface again.
void skShapePad::onListenedFontChanged() {
  if (attached()) setFont(listenedFont_);
}

}  // namespace skShapePadLib
