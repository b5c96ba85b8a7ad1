// The model: properties and their effects, and persistence.

#include <utility>

#include "foundation/helpers.h"
#include "foundation/persistence.h"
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

void skShapePad::Refresh() { site().surface().refresh(); }

// A new font shows at once.
void skShapePad::surfaceChanged(foundation::SurfaceProperty what) {
  if (what == foundation::SurfaceProperty::Font) Refresh();
}

OleColor skShapePad::MaskColor() const { return site().surface().maskColor(); }
void skShapePad::setMaskColor(OleColor v) {
  site().surface().setMaskColor(v);
  notify("MaskColor");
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

// The stored values from the class table, then the face of the new button.
void skShapePad::onInitProperties() {
  foundation::initProperties(*this);
  timAni.setInterval(kDefaultSpeed);
  // The container made the window at the rectangle it was given; take the
  // cell's size before the first pictures are cut to the surface's size.
  autoSize();
  site().surface().setMaskPicture(cellPicture(CellNormal));
  showCell(CellNormal);
}

void skShapePad::onWriteProperties(foundation::PropertyBag& bag) {
  foundation::writeProperties(*this, bag);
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
  surface.setFont(readListenedFont(bag));
  autoSize();
  surface.setMaskPicture(cellPicture(CellNormal));
  setEnabled(bag.readBool("Enabled", true));
  disableCaptionColor_ = bag.readColor("DisableCaptionColor", 0);
  foreColor_ = bag.readColor("ForeColor", 0);
}

}  // namespace skShapePadLib
