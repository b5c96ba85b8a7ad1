// The model of a bar: its properties, their order of effects, and persistence.

#include <utility>

#include "skScroller/scroll_bar.h"
#include "skScroller_internal.h"

namespace skScroller {

using foundation::PicturePtr;

namespace {
constexpr std::uint32_t kRepeatFirstMs = 10;
}  // namespace

ScrollBar::ScrollBar(Orientation orientation, PicturePtr defaultSkin)
    : orientation_(orientation),
      pbxPic(std::move(defaultSkin)),
      Timer1(*this, kRepeatFirstMs, [this] { repeatTick(); }) {
  loadSkinImage();
}

ScrollBar::~ScrollBar() = default;

ScrollBar::SurfaceDefaults ScrollBar::surfaceDefaults() const {
  SurfaceDefaults d;
  d.autoRedraw = true;  // drawn into the persistent back buffer, shown by refresh
  return d;
}

// --- pass-through properties ---------------------------------------------------------

bool ScrollBar::Enabled() const { return !attached() || site().surface().enabled(); }

void ScrollBar::setEnabled(bool v) {
  site().surface().setEnabled(v);
  notify("Enabled");
  if (!v) {
    // A disabled window loses the capture and gets no mouse input, so a press
    // held now is never released: end it here, or its repeat would go on
    // stepping Value and a drag would outlive the disabling.
    Timer1.setEnabled(false);
    pressMode = Idle;
    hoverPart = HoverNone;
    BuildThumb(RowNormal);
  }
  PaintAll(v);
}

std::int16_t ScrollBar::MousePointer() const { return site().surface().mousePointer(); }
void ScrollBar::setMousePointer(std::int16_t v) {
  site().surface().setMousePointer(v);
  notify("MousePointer");
}

PicturePtr ScrollBar::MouseIcon() const { return site().surface().mouseIcon(); }
void ScrollBar::setMouseIcon(PicturePtr p) {
  site().surface().setMouseIcon(std::move(p));
  notify("MouseIcon");
}

std::int32_t ScrollBar::hwnd() const { return static_cast<std::int32_t>(site().surface().hWnd()); }

// --- the range ---------------------------------------------------------------------------

void ScrollBar::setValue(std::int32_t n) {
  std::int32_t v = n;
  if (n < min_) v = min_;
  else if (n > max_) v = max_;
  else if (n == value_) return;  // a clamped value is announced even when unchanged
  value_ = v;
  notify("Value");
  if (!Enabled()) return;
  paintTrack();
  PlaceThumb();
  show();
  raise(isScrolling ? EvScroll : EvChange);
}

void ScrollBar::setMin(std::int32_t n) {
  if (n >= max_) return;
  if (value_ < n) setValue(n);
  min_ = n;
  notify("Min");
  ComputeThumbLength();
  if (Enabled()) {
    paintTrack();
    PlaceThumb();
    show();
  }
}

void ScrollBar::setMax(std::int32_t n) {
  if (min_ >= n) return;
  // A value beyond the new end goes back to the start, not to the end.
  if (n < value_) setValue(min_);
  max_ = n;
  notify("Max");
  ComputeThumbLength();
  if (Enabled()) {
    paintTrack();
    PlaceThumb();
    show();
  }
}

void ScrollBar::setLargeChange(std::int32_t v) {
  largeChange_ = v;
  notify("LargeChange");
  ComputeThumbLength();
  if (Enabled()) {
    paintTrack();
    PlaceThumb();
    show();
  }
}

void ScrollBar::setSmallChange(std::int32_t v) {
  smallChange_ = v;
  notify("SmallChange");
}

void ScrollBar::setSkin(PicturePtr p) {
  if (!p) return;  // none keeps the skin there is
  pbxPic = std::move(p);
  loadSkinImage();
  notify("Skin");
  ComputeThumbLength();
  PaintAll(Enabled());
}

// --- persistence ----------------------------------------------------------------------------

void ScrollBar::onWriteProperties(foundation::PropertyBag& bag) {
  using foundation::Variant;
  bag.write("Enabled", Variant(Enabled()), Variant(true));
  bag.write("Min", Variant(min_), Variant(std::int32_t{0}));
  bag.write("Max", Variant(max_), Variant(std::int32_t{100}));
  bag.write("Value", Variant(value_), Variant(std::int32_t{0}));
  bag.write("SmallChange", Variant(smallChange_), Variant(std::int32_t{1}));
  bag.write("LargeChange", Variant(largeChange_), Variant(std::int32_t{10}));
  bag.write("Skin", Variant(pbxPic), Variant(PicturePtr{}));
  bag.write("MousePointer", Variant(MousePointer()), Variant(std::int16_t{0}));
  bag.write("MouseIcon", Variant(MouseIcon()), Variant(PicturePtr{}));
}

// The fields are taken as the bag gives them, without the setters' checks.
void ScrollBar::onReadProperties(foundation::PropertyBag& bag) {
  auto& surface = site().surface();
  min_ = bag.readInt32("Min", 0);
  max_ = bag.readInt32("Max", 100);
  value_ = bag.readInt32("Value", 0);
  smallChange_ = bag.readInt32("SmallChange", 1);
  largeChange_ = bag.readInt32("LargeChange", 10);
  pbxPic = bag.readPicture("Skin");  // a bag without a skin leaves the holder empty
  loadSkinImage();
  surface.setMousePointer(bag.readInt16("MousePointer", 0));
  surface.setMouseIcon(bag.readPicture("MouseIcon"));
  ComputeThumbLength();
  setEnabled(bag.readBool("Enabled", true));  // paints
}

void ScrollBar::onTerminate() {
  Timer1.setEnabled(false);
  thumbBuffer.reset();
}

}  // namespace skScroller
