// The model: properties and their effects, and reading the bag (writing and
// the initial values come from the class table).

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "foundation/persistence.h"
#include "gfx/draw.h"
#include "skFillGauge/skFillGauge.h"

namespace skFillGaugeLib {

using foundation::FontPtr;
using foundation::PicturePtr;
using foundation::Variant;

namespace {
constexpr const char* kBadBorderWidth = "非法的边框值!";
constexpr std::int32_t kFallbackBorderWidth = 3;

std::int32_t clamped(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

skFillGauge::skFillGauge() : imgBar(makeDefaultSkin()) { loadSkinImage(); }

skFillGauge::~skFillGauge() = default;

skFillGauge::SurfaceDefaults skFillGauge::surfaceDefaults() const {
  SurfaceDefaults d;
  d.autoRedraw = true;    // the picture stays in the persistent back buffer
  d.canGetFocus = false;  // it takes no input
  return d;
}

// The holder's persistent image: the picture's bitmap, or an icon drawn on
// the holder's button-face background.
void skFillGauge::loadSkinImage() {
  imgBarDc = std::make_unique<gfx::Dc>();
  imgBarImage.reset();
  if (!imgBar) return;
  if (imgBar->type() == gfx::PictureType::Bitmap && imgBar->bitmap()) {
    imgBarImage = imgBar->bitmap();
  } else if (imgBar->type() == gfx::PictureType::Icon && imgBar->icon()) {
    const auto& icon = *imgBar->icon();
    imgBarImage = std::make_shared<gfx::Bitmap>(icon.width(), icon.height());
    imgBarImage->fill(gfx::rgb(0xD4, 0xD0, 0xC8));
    gfx::Dc dc;
    dc.selectBitmap(imgBarImage);
    gfx::drawIcon(dc, 0, 0, icon);
  }
  if (imgBarImage) imgBarDc->selectBitmap(imgBarImage);
}

// --- the value ----------------------------------------------------------------------------

// ChangValue's argument is Value itself: whatever the handler leaves in it
// becomes Value, without a repaint.
void skFillGauge::setValue(std::int32_t n) {
  if (n < min_) n = min_;
  else if (n > max_) n = max_;
  value_ = n;
  PaintValue(value_);
  notify("Value");
  std::array<Variant, 1> args{Variant(value_)};
  site().raiseEvent(EvChangValue, args);
  try {
    const std::int32_t back = args[0].toInt32();
    // Untouched, the argument leaves a Value the handler set through the property.
    if (back != n) value_ = back;
  } catch (const foundation::DispatchError&) {
  }
}

// Min and max are not compared with each other or with Value.
void skFillGauge::setMin(std::int32_t v) {
  min_ = v;
  notify("Min");
  PaintValue(value_);
}

void skFillGauge::setMax(std::int32_t v) {
  max_ = v;
  notify("Max");
  PaintValue(value_);
}

// --- the look ---------------------------------------------------------------------------------

void skFillGauge::setStyle(std::int32_t v) {
  style_ = v;
  notify("Style");
  rebuild();
}

void skFillGauge::setMode(std::int32_t v) {
  mode_ = v;
  notify("Mode");
  rebuild();
}

void skFillGauge::setSkin(PicturePtr p) {
  if (!p) return;
  imgBar = std::move(p);
  loadSkinImage();
  notify("Skin");
  rebuild();
}

void skFillGauge::setBorderWidth(std::int32_t n) {
  const auto& s = site().surface();
  const double twice = 2.0 * n;
  if (twice >= static_cast<double>(s.scaleWidth()) ||
      twice >= static_cast<double>(s.scaleHeight()) || n <= 0) {
    site().messageBox(kBadBorderWidth, foundation::MB_ICONERROR);
    n = kFallbackBorderWidth;
  }
  borderWidth_ = n;
  notify("BorderWidth");
  rebuild();
}

// The new spacing shows from the next rebuild; until then the blocks already
// composed are copied as they are.
void skFillGauge::setBarSpace(std::int32_t n) {
  if (n < 0) return;
  barSpace_ = n;
  notify("BarSpace");
  spacingChanged();
  PaintValue(value_);
}

void skFillGauge::spacingChanged() {
  blockPitch = clamped(std::int64_t{barSpace_} + kBlockWidth);
  indicatorWidth = clamped(2 * std::int64_t{barSpace_} + 3 * kBlockWidth);
}

// --- the container's notifications ------------------------------------------------------------

// The values from the class table, then the spacing they give.
void skFillGauge::onInitProperties() {
  foundation::initProperties(*this);
  spacingChanged();
}

void skFillGauge::onReadProperties(foundation::PropertyBag& bag) {
  auto& surface = site().surface();
  surface.setEnabled(bag.readBool("Enabled", true));
  surface.setFont(bag.readFont("Font", site().ambient().font()));
  max_ = bag.readInt32("Max", 100);
  min_ = bag.readInt32("Min", 0);
  value_ = bag.readInt32("Value", 0);
  style_ = bag.readInt32("Style", StyleDefault);
  mode_ = bag.readInt32("Mode", ModeProgress);
  borderWidth_ = bag.readInt32("BorderWidth", 3);
  imgBar = bag.readPicture("Skin");  // a bag without a skin leaves the holder empty
  loadSkinImage();
  setBarSpace(bag.readInt32("BarSpace", 1));
  surface.setMouseIcon(bag.readPicture("MouseIcon"));
  surface.setMousePointer(bag.readInt16("MousePointer", 0));
}

void skFillGauge::onWriteProperties(foundation::PropertyBag& bag) {
  foundation::writeProperties(*this, bag);
}

void skFillGauge::onResize() { rebuild(); }

// The first showing builds without deleting first.
void skFillGauge::onShow() {
  PaintFrame();
  BuildBlocks();
  PaintValue(value_);
}

void skFillGauge::onTerminate() {
  blockBuffer.reset();
  centreCache.reset();
}

}  // namespace skFillGaugeLib
