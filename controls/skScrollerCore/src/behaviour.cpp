// The behaviour of a bar, in the order of its state machine: size, the press
// modes and their repeat, hovering by capture, dragging, the keyboard.
//
// Positions are measured along the bar (x for the horizontal bar, y for the
// vertical one); "outside" always tests both axes.

#include "skScroller/scroll_bar.h"
#include "skScroller_internal.h"

namespace skScroller {

namespace {

constexpr float kThicknessTwips = kThickness * gfx::kTwipsPerPixel;  // 255
constexpr float kShortestTwips = 2 * kThickness * gfx::kTwipsPerPixel;  // 510
constexpr std::uint32_t kRepeatMs = 10;
constexpr std::uint32_t kRepeatDelayMs = 500;
constexpr std::int16_t kLeftButton = 1;
constexpr std::int16_t kShiftAlone = 1;

}  // namespace

// --- size ------------------------------------------------------------------------------------

void ScrollBar::onResize() {
  auto& e = site().extender();
  const bool vertical = orientation_ == Orientation::Vertical;
  float width = e.width();
  float height = e.height();
  if (vertical) {
    width = kThicknessTwips;
    if (height < kShortestTwips) height = kShortestTwips;
  } else {
    height = kThicknessTwips;
    if (width < kShortestTwips) width = kShortestTwips;
  }
  if (width != e.width() || height != e.height()) e.move(e.left(), e.top(), width, height);
  trackEnd = R(clientLength() - kThickness);
  trackStart = kThickness;
  ComputeThumbLength();
  PaintAll(Enabled());
}

// --- regions ---------------------------------------------------------------------------------

// The thumb itself counts as the track after it.
std::int32_t ScrollBar::HitRegion(std::int32_t p) const {
  if (p < trackStart) return DecArrow;
  if (p > trackEnd) return IncArrow;
  if (p < thumbStart) return DecPage;
  return IncPage;
}

std::int32_t ScrollBar::hoverElement(double p) const {
  if (thumbStart <= p && p <= thumbEnd) return HoverThumb;
  if (p < trackStart) return HoverDecArrow;
  if (p > trackEnd) return HoverIncArrow;
  return HoverNone;
}

bool ScrollBar::outsideClient(float x, float y) const {
  const auto& s = site().surface();
  return x < 0 || y < 0 || x > s.scaleWidth() || y > s.scaleHeight();
}

// --- pressing and the repeat ---------------------------------------------------------------

void ScrollBar::StartPress() {
  if (pressMode == DecArrow || pressMode == IncArrow) {
    paintArrow(pressMode == IncArrow, RowPressed);
    show();
  }
  StartRepeat();
}

void ScrollBar::StartRepeat() {
  switch (pressMode) {
    case IncPage:
      if (value_ == max_) return;
      repeatStep = largeChange_;
      break;
    case DecPage:
      if (value_ == min_) return;
      repeatStep = negated(largeChange_);
      break;
    case IncArrow:
      if (value_ == max_) return;
      repeatStep = smallChange_;
      break;
    case DecArrow:
      if (value_ == min_) return;
      repeatStep = negated(smallChange_);
      break;
    default:
      return;
  }
  isScrolling = false;
  repeatStarted = false;
  Timer1.setInterval(kRepeatMs);
  Timer1.setEnabled(true);
}

// One step 10 ms after the press, the next 500 ms later, then every 10 ms.
void ScrollBar::repeatTick() {
  setValue(saturatingAdd(value_, repeatStep));
  if (thumbStart <= lastPointer && lastPointer <= thumbEnd) {
    // The thumb has come under the pointer: from here on the pointer drags it.
    Timer1.setEnabled(false);
    pressMode = Dragging;
    dragOffset = lastPointer - thumbStart;
    hoverPart = HoverThumb;
    BuildThumb(RowPressed);
    PlaceThumb();
    show();
  } else if (value_ >= max_ || value_ <= min_) {
    Timer1.setEnabled(false);
  } else if (repeatStarted) {
    Timer1.setInterval(kRepeatMs);
  } else {
    Timer1.setInterval(kRepeatDelayMs);
    repeatStarted = true;
  }
}

void ScrollBar::ResetPress() {
  Timer1.setEnabled(false);
  BuildThumb(RowNormal);
  PaintAll(true);
  hoverPart = HoverNone;
  pressMode = Idle;
}

// --- the mouse ----------------------------------------------------------------------------------

void ScrollBar::onMouseDown(std::int16_t button, std::int16_t, float x, float y) {
  if (button != kLeftButton) return;
  const double p = along(x, y);
  if (thumbStart <= p && p <= thumbEnd) {
    dragOffset = R(p - thumbStart);
    pressMode = Dragging;
    BuildThumb(RowPressed);
    PlaceThumb();
    show();
  } else {
    pressMode = HitRegion(R(p));
    StartPress();
  }
}

// The second press of a double click: a press where the pointer last was,
// so a double click on the thumb pages forward.
void ScrollBar::onDblClick() {
  pressMode = HitRegion(lastPointer);
  StartPress();
}

void ScrollBar::onMouseMove(std::int16_t button, std::int16_t, float x, float y) {
  const double p = along(x, y);
  lastPointer = R(p);
  auto& desktop = site().desktop();
  const foundation::Hwnd self = site().surface().hWnd();

  // Leaving: the capture delivered this move; let go and show the plain bar.
  if (outsideClient(x, y) && pressMode != Dragging) {
    if (desktop.capture() == self) desktop.releaseCapture();
    ResetPress();
    return;
  }
  desktop.setCapture(self);

  if (button == 0) {
    const std::int32_t element = hoverElement(p);
    if (element == HoverNone) {
      PaintPart(hoverPart, RowNormal);
      hoverPart = HoverNone;
    } else if (element != hoverPart) {
      PaintPart(hoverPart, RowNormal);
      hoverPart = element;
      PaintPart(element, RowHover);
    }
    return;
  }
  if (button != kLeftButton) return;

  switch (pressMode) {
    case Dragging: {
      isScrolling = true;
      const double d = p - dragOffset;
      std::int32_t v;
      if (d < trackStart) {
        v = min_;
      } else if (d + thumbLength > trackEnd) {
        v = max_;
      } else {
        // A track no longer than the thumb leaves nothing to drag along.
        const double span = static_cast<double>(trackEnd - trackStart - thumbLength);
        const double range = static_cast<double>(max_) - static_cast<double>(min_);
        v = span == 0 ? min_ : roundValue((p - dragOffset - trackStart) / span * range + min_);
      }
      setValue(v);
      break;
    }
    case Idle:
      pressMode = HitRegion(lastPointer);
      StartPress();
      break;
    default:
      // Sliding onto another region ends this repeat; the next move starts that one's.
      if (HitRegion(lastPointer) != pressMode) ResetPress();
      break;
  }
}

void ScrollBar::onMouseUp(std::int16_t, std::int16_t, float x, float y) {
  if (outsideClient(x, y)) {
    PaintPart(hoverPart, RowNormal);
    hoverPart = HoverNone;
  } else {
    PaintPart(hoverPart, RowHover);
  }
  pressMode = Idle;
  Timer1.setEnabled(false);
  raise(EvMouseUp);
}

// --- the keyboard ---------------------------------------------------------------------------------

void ScrollBar::onKeyDown(std::int16_t& keyCode, std::int16_t shift) {
  const std::int32_t step = shift == kShiftAlone ? largeChange_ : smallChange_;
  isScrolling = false;
  switch (keyCode) {
    case foundation::VK_PRIOR:
      if (value_ > min_) setValue(saturatingAdd(value_, -std::int64_t{largeChange_}));
      break;
    case foundation::VK_NEXT:
      if (value_ < max_) setValue(saturatingAdd(value_, largeChange_));
      break;
    case foundation::VK_END:
      if (value_ < max_) setValue(max_);
      break;
    case foundation::VK_HOME:
      if (value_ > min_) setValue(min_);
      break;
    case foundation::VK_LEFT:
    case foundation::VK_UP:
      if (value_ > min_) setValue(saturatingAdd(value_, -std::int64_t{step}));
      break;
    case foundation::VK_RIGHT:
    case foundation::VK_DOWN:
      if (value_ < max_) setValue(saturatingAdd(value_, step));
      break;
    default:
      break;
  }
  raise(EvKeyDown, keyCode, shift);
}

void ScrollBar::onKeyPress(std::int16_t& keyAscii) { raise(EvKeyPress, keyAscii); }

void ScrollBar::onKeyUp(std::int16_t& keyCode, std::int16_t shift) {
  raise(EvKeyUp, keyCode, shift);
}

}  // namespace skScroller
