// The classic scroll bar: geometry, hit testing, the thumb's mapping, drawing
// and the press tracker (see win/scroll_bar.h).

#include "win/scroll_bar.h"

#include <algorithm>

#include "gfx/draw.h"
#include "gfx/objects.h"
#include "gfx/system_colors.h"

namespace win {
namespace {

// The classic scheme's colours (0x00RRGGBB).
constexpr gfx::Rgb kFace = gfx::systemColor(gfx::COLOR_SCROLLBAR);
constexpr gfx::Rgb kShadow = gfx::systemColor(gfx::COLOR_BTNSHADOW);
constexpr gfx::Rgb kLight = gfx::systemColor(gfx::COLOR_BTNHIGHLIGHT);
constexpr gfx::Rgb kGlyph = gfx::systemColor(gfx::COLOR_BTNTEXT);
// The fill for a held page region of the track.
constexpr gfx::Rgb kHeldTrack = 0x000000;

// These helpers read the coordinate along the bar's axis, so the rest of the code serves both
// orientations.
int along(const ScrollGeometry& g, gfx::Point p) { return g.vertical ? p.y : p.x; }
int startOf(const ScrollGeometry& g, const gfx::Rect& r) { return g.vertical ? r.top : r.left; }
int lengthOf(const ScrollGeometry& g, const gfx::Rect& r) { return g.vertical ? r.height() : r.width(); }

// A piece of the bar from `a` to `b` along it, the bar's full thickness across.
gfx::Rect span(const ScrollGeometry& g, int a, int b) {
  return g.vertical ? gfx::Rect{g.bar.left, a, g.bar.right, b} : gfx::Rect{a, g.bar.top, b, g.bar.bottom};
}

}  // namespace

ScrollGeometry scrollGeometry(const gfx::Rect& bar, bool vertical, const ScrollValues& v) {
  ScrollGeometry g;
  g.vertical = vertical;
  g.values = v;
  g.bar = bar;
  if (bar.empty()) return g;
  const int from = startOf(g, bar), length = lengthOf(g, bar);
  // Each arrow is kScrollBarSize long, or half the bar when shorter. A 10-pixel bar gets two
  // 5-pixel arrows and an empty track, and so no thumb.
  const int arrow = std::min(kScrollBarSize, length / 2);
  g.dec = span(g, from, from + arrow);
  g.inc = span(g, from + length - arrow, from + length);
  g.track = span(g, from + arrow, from + length - arrow);
  const long long range = v.max - v.min;
  const int trackLen = length - 2 * arrow;
  if (range <= 0 || trackLen <= 0) return g;  // nothing to scroll: no thumb
  int thumbLen = kScrollBarSize;
  // The thumb takes the page's share of the track. With a 100-pixel track, min 0, max 90 and page
  // 10, it is 10/100 of the track, so 10 pixels unless kScrollMinThumb is larger. Without a page,
  // it is kScrollBarSize.
  if (v.page > 0) {
    const long double share = static_cast<long double>(v.page) / (static_cast<long double>(range) + v.page);
    thumbLen = std::max(kScrollMinThumb, static_cast<int>(trackLen * share));
  }
  if (thumbLen > trackLen) return g;  // no room for a thumb
  // The clamped position maps linearly onto the track's free room. With 90 pixels of room and a
  // range of 90, position 45 puts the thumb 45 pixels in.
  const long long pos = std::clamp(v.pos, v.min, v.max) - v.min;
  const int at = from + arrow +
                 static_cast<int>(static_cast<long double>(trackLen - thumbLen) * pos / range);
  g.thumb = span(g, at, at + thumbLen);
  return g;
}

// The arrows are tested first. The rest of the bar is split at the thumb's edges.
ScrollPart scrollHitTest(const ScrollGeometry& g, gfx::Point p) {
  if (!g.bar.contains(p)) return ScrollPart::None;
  if (g.dec.contains(p)) return ScrollPart::LineDec;
  if (g.inc.contains(p)) return ScrollPart::LineInc;
  if (g.thumb.empty()) return ScrollPart::None;  // a bar with nothing to scroll has no track to page
  const int a = along(g, p);
  if (a < startOf(g, g.thumb)) return ScrollPart::PageDec;
  if (a >= startOf(g, g.thumb) + lengthOf(g, g.thumb)) return ScrollPart::PageInc;
  return ScrollPart::Thumb;
}

// The inverse of the thumb mapping, rounded to the nearest value. With room 90, range 90 and an
// offset of 45, it gives min + 45. Without a usable thumb, it returns the clamped current
// position.
long long scrollPosFromThumb(const ScrollGeometry& g, int thumbStart) {
  const ScrollValues& v = g.values;
  const int room = lengthOf(g, g.track) - lengthOf(g, g.thumb);
  // std::max guards clamp against max below min.
  if (g.thumb.empty() || room <= 0) return std::clamp(v.pos, v.min, std::max(v.min, v.max));
  const int off = std::clamp(thumbStart - startOf(g, g.track), 0, room);
  const long double exact = static_cast<long double>(off) * (v.max - v.min) / room;
  return v.min + static_cast<long long>(exact + 0.5L);
}

void drawScrollBar(gfx::Dc& dc, const ScrollGeometry& g, ScrollPart pressed) {
  if (g.bar.empty()) return;
  const gfx::Brush face(kFace), shadow(kShadow), light(kLight), glyph(kGlyph), held(kHeldTrack);
  auto frame = [&](const gfx::Rect& x, const gfx::Brush& topLeft, const gfx::Brush& bottomRight) {
    gfx::fillRect(dc, x, face);
    gfx::fillRect(dc, {x.left, x.top, x.right, x.top + 1}, topLeft);
    gfx::fillRect(dc, {x.left, x.top, x.left + 1, x.bottom}, topLeft);
    gfx::fillRect(dc, {x.left, x.bottom - 1, x.right, x.bottom}, bottomRight);
    gfx::fillRect(dc, {x.right - 1, x.top, x.right, x.bottom}, bottomRight);
  };
  // An arrow box: raised, or flat in the shadow colour with the glyph one
  // pixel right and down while held. The glyph is a small triangle, its apex
  // towards the end the arrow scrolls to.
  auto arrow = [&](const gfx::Rect& x, int dir, bool down) {
    if (x.empty()) return;
    if (down) frame(x, shadow, shadow);
    else frame(x, light, shadow);
    const int shift = down ? 1 : 0;
    const int cx = (x.left + x.right) / 2 + shift, cy = (x.top + x.bottom) / 2 + shift;
    for (int i = 0; i < 4; ++i) {  // from the apex, one pixel wider to each side a row
      if (g.vertical) {
        const int y = cy + dir * (2 - i);
        gfx::fillRect(dc, {cx - i, y, cx + i + 1, y + 1}, glyph);
      } else {
        const int xx = cx + dir * (2 - i);
        gfx::fillRect(dc, {xx, cy - i, xx + 1, cy + i + 1}, glyph);
      }
    }
  };
  gfx::fillRect(dc, g.bar, face);
  if (!g.thumb.empty()) {
    const int t0 = startOf(g, g.thumb), t1 = t0 + lengthOf(g, g.thumb);
    // A held page region is filled from the track's start to the thumb; PageInc fills from the
    // thumb's end to the track's end.
    if (pressed == ScrollPart::PageDec) gfx::fillRect(dc, span(g, startOf(g, g.track), t0), held);
    if (pressed == ScrollPart::PageInc)
      gfx::fillRect(dc, span(g, t1, startOf(g, g.track) + lengthOf(g, g.track)), held);
    frame(g.thumb, light, shadow);
  }
  arrow(g.dec, -1, pressed == ScrollPart::LineDec);
  arrow(g.inc, 1, pressed == ScrollPart::LineInc);
}

// --- the tracker ---------------------------------------------------------------------

ScrollBarTracker::ScrollBarTracker(WindowSystem& ws, Hwnd hwnd, std::uint32_t timerId, Hooks hooks,
                                   TimerProc onTimer)
    : ws_(ws), hwnd_(hwnd), timerId_(timerId), hooks_(std::move(hooks)), onTimer_(std::move(onTimer)) {}

// Returns false only for points outside the bar. A press on an empty area returns true but takes
// no capture and starts nothing.
bool ScrollBarTracker::press(gfx::Point p) {
  const ScrollGeometry g = hooks_.geometry();
  if (!g.bar.contains(p)) return false;
  // Ends any tracking in progress and its timer before the new part is recorded.
  stop();
  part_ = scrollHitTest(g, p);
  pointer_ = p;
  if (part_ == ScrollPart::None) return true;
  if (ws_.capture() != hwnd_) ws_.setCapture(hwnd_);
  if (part_ == ScrollPart::Thumb) {
    // grab_ keeps the pointer's offset within the thumb, so dragging moves the thumb without a
    // jump.
    grab_ = along(g, p) - startOf(g, g.thumb);
    trackPos_ = std::clamp(g.values.pos, g.values.min, g.values.max);
  } else {
    // One step happens at once. The first repeat waits kScrollFirstRepeatMs, and tick then
    // switches to kScrollRepeatMs.
    step();
    repeating_ = false;
    ws_.setTimer(hwnd_, timerId_, kScrollFirstRepeatMs, onTimer_);
  }
  if (hooks_.redraw) hooks_.redraw();
  return true;
}

void ScrollBarTracker::move(gfx::Point p) {
  if (!active()) return;
  // Taken before the pointer moves, so a redraw happens only when the held part's look changes.
  const ScrollPart was = shownPressed();
  pointer_ = p;
  if (part_ == ScrollPart::Thumb) {
    const ScrollGeometry g = hooks_.geometry();
    const long long pos = scrollPosFromThumb(g, along(g, p) - grab_);
    // SB_THUMBTRACK is sent only when the mapped position changes, not for every pixel.
    if (pos != trackPos_) {
      trackPos_ = pos;
      hooks_.request(SB_THUMBTRACK, pos);
      if (hooks_.redraw) hooks_.redraw();
    }
    return;
  }
  if (shownPressed() != was && hooks_.redraw) hooks_.redraw();
}

void ScrollBarTracker::release(gfx::Point p) {
  if (!active()) return;
  // The final move goes first, so the last pointer position sets the position sent with
  // SB_THUMBPOSITION.
  move(p);
  if (part_ == ScrollPart::Thumb) hooks_.request(SB_THUMBPOSITION, trackPos_);
  hooks_.request(SB_ENDSCROLL, 0);
  stop();
  if (ws_.capture() == hwnd_) ws_.releaseCapture();
  if (hooks_.redraw) hooks_.redraw();
}

// Ends tracking without sending any request and leaves the capture as it is.
void ScrollBarTracker::cancel() {
  if (!active()) return;
  stop();
  if (hooks_.redraw) hooks_.redraw();
}

void ScrollBarTracker::tick() {
  // A tick after the capture was lost, or while dragging the thumb, ends the tracking and its
  // timer.
  if (!active() || part_ == ScrollPart::Thumb || ws_.capture() != hwnd_) {
    cancel();
    ws_.killTimer(hwnd_, timerId_);
    return;
  }
  step();
  if (!repeating_) {
    repeating_ = true;
    ws_.setTimer(hwnd_, timerId_, kScrollRepeatMs, onTimer_);
  }
  if (hooks_.redraw) hooks_.redraw();
}

// One request for the held part, while the pointer is over it (a held track
// stops once the thumb has come under the pointer).
void ScrollBarTracker::step() {
  if (scrollHitTest(hooks_.geometry(), pointer_) != part_) return;
  switch (part_) {
    case ScrollPart::LineDec: hooks_.request(SB_LINEUP, 0); break;
    case ScrollPart::LineInc: hooks_.request(SB_LINEDOWN, 0); break;
    case ScrollPart::PageDec: hooks_.request(SB_PAGEUP, 0); break;
    case ScrollPart::PageInc: hooks_.request(SB_PAGEDOWN, 0); break;
    default: break;
  }
}

void ScrollBarTracker::stop() {
  part_ = ScrollPart::None;
  repeating_ = false;
  ws_.killTimer(hwnd_, timerId_);
}

// A held arrow or track looks pressed only while the pointer is over that same part.
ScrollPart ScrollBarTracker::shownPressed() const {
  if (part_ == ScrollPart::None || part_ == ScrollPart::Thumb) return ScrollPart::None;
  return scrollHitTest(hooks_.geometry(), pointer_) == part_ ? part_ : ScrollPart::None;
}

}  // namespace win
