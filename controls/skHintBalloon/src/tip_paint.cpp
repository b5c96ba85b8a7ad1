// Painting the restyled tip: background, skin, mark, border, text.

#include <algorithm>
#include <cmath>
#include <memory>

#include "foundation/color.h"
#include "gfx/draw.h"
#include "skHintBalloon/tip_look.h"
#include "text/draw_text.h"

namespace skHintBalloonLib::tip {
namespace {

// (n / 2) rounded, halves to the even neighbour.
int halfRounded(long long n) { return static_cast<int>(std::nearbyint(static_cast<double>(n) / 2.0)); }

// A memory context holding a picture's image, or null when there is none.
std::unique_ptr<gfx::Dc> sourceOf(const gfx::Dc& window, const gfx::BitmapPtr& image) {
  // No image, or one the memory context cannot select, gives null, and callers then draw nothing.
  if (!image) return nullptr;
  auto src = std::make_unique<gfx::Dc>(&window);
  if (!src->selectBitmap(image)) return nullptr;
  return src;
}

// How far a loop of copies needs to go: the window's extent, cut where the
// context can show nothing more (the window system caps surfaces well below
// the sizes a property allows).
int reach(const gfx::Dc& dc, int extent, bool across) {
  // The limit is measured from the context's origin to the far edge of its drawable area.
  const gfx::Rect area = dc.drawableArea();
  const gfx::Point o = dc.origin();
  return std::min(extent, across ? area.right - o.x : area.bottom - o.y);
}

// Copies of a `step`-wide tile across [0, W): whole tiles, then the rest. A
// step of 0 copies nothing (the loop would never move).
template <class Copy>
void tileAlong(int extent, int step, int limit, Copy copy) {
  if (step <= 0 || extent <= 0) return;
  // Example: extent 100 and step 30 copy whole tiles at 0, 30 and 60, then a 10-wide rest at 90.
  const int whole = extent / step;
  for (int i = 0; i < whole; ++i) {
    const long long at = static_cast<long long>(i) * step;
    // Stops once a copy would start beyond what the context can show.
    if (at >= limit) return;
    copy(static_cast<int>(at), step);
  }
  const int rest = extent % step;
  const long long at = static_cast<long long>(whole) * step;
  if (rest != 0 && at < limit) copy(static_cast<int>(at), rest);
}

void line(gfx::Dc& dc, int x, int y) { gfx::lineTo(dc, x, y); }

}  // namespace

// Draws only the skin's own region; the background fill in paintTip covers the rest.
void drawSkin(gfx::Dc& dc, int W, int H, const Look& look) {
  const int sw = look.skinSize.width, sh = look.skinSize.height;
  auto src = sourceOf(dc, look.skin);
  if (!src) return;
  auto stretch = [&](int x, int y, int w, int h) {
    gfx::stretchBlt(dc, x, y, w, h, *src, 0, 0, sw, sh, gfx::Rop::SrcCopy);
  };
  auto copy = [&](int x, int y, int w, int h, int sx, int sy) {
    gfx::bitBlt(dc, x, y, w, h, *src, sx, sy, gfx::Rop::SrcCopy);
  };
  // These limits only bound the tiled plans; stretched plans draw one copy.
  const int right = reach(dc, W, true), bottom = reach(dc, H, false);
  switch (look.skinPlan) {
    case 0: {  // bottom, stretched
      // The strip is capped at the window height, so a tall skin fills the window instead of
      // starting above it.
      const int h = std::min(sh, H);
      stretch(0, H - h, W, h);
      break;
    }
    case 1: {  // bottom, tiled across
      const int h = std::min(sh, H), y = H - h;
      tileAlong(W, sw, right, [&](int x, int w) { copy(x, y, w, h, 0, 0); });
      break;
    }
    case 2:  // left, stretched
      stretch(0, 0, std::min(sw, W), H);
      break;
    case 3:  // left, tiled downwards
    case 5: {  // right, tiled downwards
      // Plans 3 and 5 differ only in the strip's x: 0 for the left, W-w for the right.
      const int w = std::min(sw, W), x = look.skinPlan == 3 ? 0 : W - w;
      tileAlong(H, sh, bottom, [&](int y, int h) { copy(x, y, w, h, 0, 0); });
      break;
    }
    case 4: {  // right, stretched
      const int w = std::min(sw, W);
      stretch(W - w, 0, w, H);
      break;
    }
    case 6:  // top, stretched
      stretch(0, 0, W, std::min(sh, H));
      break;
    case 7: {  // top, tiled across
      const int h = std::min(sh, H);
      tileAlong(W, sw, right, [&](int x, int w) { copy(x, 0, w, h, 0, 0); });
      break;
    }
    case 8:
      stretch(0, 0, W, H);
      break;
    // The four 3x3 corners are copied unscaled, and the edges and centre are stretched. With sw 20
    // and W 100, the top edge's 14 source columns stretch to 94. The centre is drawn first, so
    // later pieces overwrite any overlap.
    case 9: {  // nine slices around a fixed 3-pixel frame
      auto piece = [&](int sx, int sy, int sW, int sH, int x, int y, int w, int h) {
        gfx::stretchBlt(dc, x, y, w, h, *src, sx, sy, sW, sH, gfx::Rop::SrcCopy);
      };
      piece(3, 3, sw - 6, sh - 6, 3, 3, W - 6, H - 6);
      piece(3, 0, sw - 6, 3, 3, 0, W - 6, 3);
      piece(sw - 3, 3, 3, sh - 6, W - 3, 3, 3, H - 6);
      piece(0, 3, 3, sh - 6, 0, 3, 3, H - 6);
      piece(3, sh - 3, sw - 6, 3, 3, H - 3, W - 6, 3);
      copy(0, 0, 3, 3, 0, 0);
      copy(W - 3, 0, 3, 3, sw - 3, 0);
      copy(0, H - 3, 3, 3, 0, sh - 3);
      copy(W - 3, H - 3, 3, 3, sw - 3, sh - 3);
      break;
    }
    // The loops run while x<=W and y<=H, so a row or column of tiles may start exactly at W or H.
    // They are also cut at the drawable area.
    case 10: {  // one tile repeated over the whole window, up to and including W and H
      const int tw = std::min(sw, W), th = std::min(sh, H);
      if (tw <= 0 || th <= 0) break;  // a zero step would never end
      for (long long y = 0; y <= H && y < bottom; y += th)
        for (long long x = 0; x <= W && x < right; x += tw)
          copy(static_cast<int>(x), static_cast<int>(y), tw, th, 0, 0);
      break;
    }
    default:
      break;
  }
}

// Places the mark by position and shrinks it to the window when it is larger. For case 0 with W
// 100 and mw 30, x is 35. With W 101 it is 35.5, which rounds to 36. With W 20, x goes negative,
// so x becomes 0 and the width becomes 20.
void drawMark(gfx::Dc& dc, int W, int H, const Look& look) {
  const int mw = look.markSize.width, mh = look.markSize.height;
  auto src = sourceOf(dc, look.mark);
  if (!src) return;
  long long x = 0, y = 0;
  int w = mw, h = mh;
  switch (look.markPosition) {
    case 0:
      x = halfRounded(static_cast<long long>(W) - mw);
      if (x < 0) x = 0, w = W;
      h = std::min(mh, H);
      break;
    // Bottom centre: a mark taller than the window starts at 0 and is cut to H.
    case 1:
      if (mw < W) x = halfRounded(static_cast<long long>(W) - mw);
      else x = 0, w = W;
      if (mh < H) y = H - mh;
      else y = 0, h = H;
      break;
    case 2:
      y = halfRounded(static_cast<long long>(H) - mh);
      if (y < 0) y = 0, h = H;
      w = std::min(mw, W);
      break;
    case 3:
      x = static_cast<long long>(W) - mw;
      y = halfRounded(static_cast<long long>(H) - mh);
      if (y < 0) y = 0, h = H;
      if (x < 0) x = 0, w = W;
      break;
    case 4:
      // Top-left corner: it stays at 0,0 and is only cut to the window.
      w = std::min(mw, W), h = std::min(mh, H);
      break;
    case 5:
      y = static_cast<long long>(H) - mh;
      if (y < 0) y = 0, h = H;
      w = std::min(mw, W);
      break;
    case 6:
      x = static_cast<long long>(W) - mw;
      if (x < 0) x = 0, w = W;
      h = std::min(mh, H);
      break;
    case 7:
      x = static_cast<long long>(W) - mw;
      y = static_cast<long long>(H) - mh;
      if (y < 0) y = 0, h = H;
      if (x < 0) x = 0, w = W;
      break;
    default:
      break;
  }
  // Source size is not passed: this is a plain copy of w by h pixels from the image's top-left.
  gfx::bitBlt(dc, static_cast<int>(x), static_cast<int>(y), w, h, *src, 0, 0, gfx::Rop::SrcCopy);
}

// A negative f darkens each channel toward 0, and a positive f lightens it toward 255. For a
// channel of 200, f -0.3 gives 140 and f 0.6 gives 233. The channel order follows the shifts: the
// low byte first.
foundation::OleColor shadeColor(foundation::OleColor c, float f) {
  const double a = std::fabs(static_cast<double>(f));
  auto shade = [&](std::uint32_t v) -> std::uint32_t {
    const double out = f < 0 ? v * a : v + (255.0 - v) * a;
    return static_cast<std::uint32_t>(std::clamp(std::nearbyint(out), 0.0, 255.0));
  };
  const std::uint32_t r = shade(c & 0xFF), g = shade((c >> 8) & 0xFF), b = shade((c >> 16) & 0xFF);
  return r | (g << 8) | (b << 16);
}

void drawBorder(gfx::Dc& dc, int W, int H, const Look& look) {
  const foundation::OleColor base = foundation::oleFromRgb(look.back);
  gfx::PenPtr previous;
  // Only the pen that was selected before the first call is kept, so the original pen is what gets
  // restored at the end.
  auto pen = [&](gfx::Rgb c) {
    gfx::PenPtr old = dc.selectPen(std::make_shared<gfx::Pen>(gfx::PenStyle::Solid, 1, c));
    if (!previous) previous = std::move(old);
  };
  auto shade = [&](float f) { pen(foundation::rgbFromOle(shadeColor(base, f))); };
  // r and b are the last pixel column and row, so the frame lies inside the window.
  const int r = W - 1, b = H - 1;
  switch (look.borderStyle) {
    case 1:
      pen(look.border);
      dc.moveTo({0, 0});
      line(dc, 0, b), line(dc, r, b), line(dc, r, 0), line(dc, 0, 0);
      break;
    // The bottom and right are drawn darker, and the top and left lighter. Style 4 adds a stronger
    // inner ring one pixel in.
    case 2:
    case 4:
      dc.moveTo({0, b});
      shade(-0.3f);
      line(dc, r, b), line(dc, r, 0);
      shade(0.6f);
      line(dc, 0, 0), line(dc, 0, b);
      if (look.borderStyle == 4) {
        dc.moveTo({1, H - 2});
        shade(-0.6f);
        line(dc, W - 2, H - 2), line(dc, W - 2, 1);
        shade(0.3f);
        line(dc, 1, 1), line(dc, 1, H - 2);
      }
      break;
    // The reverse of style 2: top and left dark, bottom and right light, with an inner ring.
    case 3:
      dc.moveTo({r, 0});
      shade(-0.3f);
      line(dc, 0, 0), line(dc, 0, b);
      shade(0.7f);
      line(dc, r, b), line(dc, r, 0);
      dc.moveTo({W - 2, 1});
      shade(-0.7f);
      line(dc, 1, 1), line(dc, 1, H - 2);
      shade(0.3f);
      line(dc, W - 2, H - 2), line(dc, W - 2, 1);
      break;
    default:
      break;
  }
  if (previous) dc.selectPen(previous);
}

// Each layer covers the one before: background, then skin, mark, border, and last the text.
void paintTip(gfx::Dc& dc, int W, int H, const Look& look, const text::FontPtr& font,
              std::string_view text, const gfx::Rect& textRect) {
  {
    gfx::Brush back(look.back);
    gfx::fillRect(dc, {0, 0, W, H}, back);
  }
  if (look.skinSize.height > 0) drawSkin(dc, W, H, look);
  if (look.markSize.height > 0) drawMark(dc, W, H, look);
  if (look.borderStyle != 0) drawBorder(dc, W, H, look);

  // A transparent background lets the skin show behind the text.
  const gfx::BkMode oldMode = dc.setBkMode(gfx::BkMode::Transparent);
  gfx::FontObjectPtr oldFont = font ? dc.selectFont(font) : nullptr;
  const gfx::Rgb oldColor = dc.setTextColor(look.fore);
  const std::optional<gfx::Rect> oldClip = dc.clip();
  // The text is clipped to its rectangle, within any clip already set. The earlier clip is
  // restored afterwards.
  dc.setClip(oldClip ? oldClip->intersect(textRect) : textRect);
  // Alignments other than 1 and 2 are drawn left-aligned.
  unsigned align = text::DT_LEFT;
  if (look.textAlignment == 1) align = text::DT_RIGHT;
  else if (look.textAlignment == 2) align = text::DT_CENTER;
  // A copy, so the stored text rectangle is not changed by drawText.
  gfx::Rect r = textRect;
  text::drawText(dc, text, r, align | text::DT_WORDBREAK);
  dc.setClip(oldClip);
  dc.setTextColor(oldColor);
  if (oldFont) dc.selectFont(oldFont);
  dc.setBkMode(oldMode);
}

}  // namespace skHintBalloonLib::tip
