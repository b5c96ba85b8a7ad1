// The painting: the frame in nine slices of the skin's frame cell, the blocks
// composed once into blockBuffer over the freshly painted background, and
// PaintValue, which restores the inner area and copies the first columns of
// the strip (or the indicator, at the value's position).

#include <algorithm>
#include <cmath>

#include "gfx/draw.h"
#include "skFillGauge/skFillGauge.h"

namespace skFillGaugeLib {

namespace {

// The one rounding rule, kept inside a range no drawing operation can
// overflow with; a quotient that is not a number counts as 0.
int R(double v) { return gfx::roundClamped(v); }

// Columns of a colour cell: pale, medium, full.
constexpr int kPaleX = 0;
constexpr int kMediumX = 5;
constexpr int kFullX = 10;

// Stored values reach the drawing unchecked (from a bag); far beyond any
// skin or surface they all draw nothing, so they are kept where arithmetic on
// them cannot overflow.
int sane(std::int64_t v) {
  constexpr std::int64_t kFar = 1 << 24;
  return static_cast<int>(std::clamp(v, -kFar, kFar));
}

void blit(gfx::Dc& dst, int x, int y, int w, int h, gfx::Dc& src, int sx, int sy) {
  gfx::bitBlt(dst, x, y, w, h, src, sx, sy, gfx::Rop::SrcCopy);
}

void stretch(gfx::Dc& dst, int x, int y, int w, int h, gfx::Dc& src, int sx, int sy, int sw,
             int sh) {
  gfx::stretchBlt(dst, x, y, w, h, src, sx, sy, sw, sh, gfx::Rop::SrcCopy);
}

}  // namespace

void skFillGauge::measure() {
  if (!attached()) return;
  const auto& s = site().surface();
  const double w = s.scaleWidth();
  const double h = s.scaleHeight();
  const double b = borderWidth_;
  rightEdge = R(w - b);
  bottomEdge = R(h - b);
  innerWidth = R(w - 2 * b);
  innerHeight = R(h - 2 * b);
}

void skFillGauge::PaintFrame() {
  if (!attached()) return;
  measure();
  gfx::Dc& dc = site().surface().dc();
  dc.setStretchMode(gfx::StretchMode::Halftone);
  centreCache.reset();
  // Six colour cells and the frame cell, stacked.
  skinCheck_(site(), imgBar, {7, kSkinWidth, kCellHeight, 0, true});
  if (!imgBarImage) return;
  gfx::Dc& src = *imgBarDc;
  const int b = sane(borderWidth_);
  const int top = kFrameTop;
  const int bottom = kFrameTop + kCellHeight;  // 70
  const int edgeW = kSkinWidth - 2 * b;
  const int edgeH = kCellHeight - 2 * b;
  // corners, unscaled
  blit(dc, 0, 0, b, b, src, 0, top);
  blit(dc, 0, bottomEdge, b, b, src, 0, bottom - b);
  blit(dc, rightEdge, 0, b, b, src, kSkinWidth - b, top);
  blit(dc, rightEdge, bottomEdge, b, b, src, kSkinWidth - b, bottom - b);
  // edges and centre, stretched
  stretch(dc, b, 0, innerWidth, b, src, b, top, edgeW, b);
  stretch(dc, rightEdge, b, b, innerHeight, src, kSkinWidth - b, top + b, b, edgeH);
  stretch(dc, 0, b, b, innerHeight, src, 0, top + b, b, edgeH);
  stretch(dc, b, bottomEdge, innerWidth, b, src, b, bottom - b, edgeW, b);
  stretch(dc, b, b, innerWidth, innerHeight, src, b, top + b, edgeW, edgeH);
  centreCache = std::make_unique<gfx::Dc>(&dc);
  centreCache->selectBitmap(gfx::createCompatibleBitmap(dc, innerWidth, innerHeight));
  blit(*centreCache, 0, 0, innerWidth, innerHeight, dc, b, b);
}

void skFillGauge::BuildBlocks() {
  if (!attached()) return;
  gfx::Dc& dc = site().surface().dc();
  const bool search = mode_ != ModeProgress;
  // Indicator columns past the inner width never show; the buffer stops there.
  const int width = search ? std::min(indicatorWidth, std::max(innerWidth, 0)) : innerWidth;
  const int height = innerHeight;
  blockBuffer = std::make_unique<gfx::Dc>(&dc);
  blockBuffer->selectBitmap(gfx::createCompatibleBitmap(dc, width, height));
  gfx::Dc& buf = *blockBuffer;
  // The background first, so the gaps between blocks show it.
  const int b = sane(borderWidth_);
  blit(buf, 0, 0, width, height, dc, b, b);
  if (!imgBarImage) return;
  gfx::Dc& src = *imgBarDc;
  const int cellY = sane(std::int64_t{kCellHeight} * style_);
  // Blocks starting at or past the buffer's right edge would be cut off entirely.
  const auto block = [&](std::int64_t x, int sx, int w) {
    if (x >= width || w <= 0) return;
    stretch(buf, static_cast<int>(x), 0, w, height, src, sx, cellY, w, kCellHeight);
  };
  if (search) {
    block(0, kPaleX, kBlockWidth);
    block(std::int64_t{blockPitch}, kMediumX, kBlockWidth);
    block(2 * std::int64_t{blockPitch}, kFullX, kBlockWidth);
    return;
  }
  const int n = R(static_cast<double>(innerWidth) / blockPitch - 1);
  for (int k = 0; k <= n; ++k) block(std::int64_t{k} * blockPitch, kFullX, kBlockWidth);
  const int r = innerWidth % blockPitch;
  if (r != 0) block((std::int64_t{n} + 1) * blockPitch, kFullX, r);
}

void skFillGauge::PaintValue(std::int32_t v) {
  if (!attached()) return;
  const double range = static_cast<double>(max_) - static_cast<double>(min_);
  if (range == 0) return;  // the quotient fails: nothing is painted
  const int len = R((static_cast<double>(v) - min_) / range * innerWidth);
  gfx::Dc& dc = site().surface().dc();
  const int b = sane(borderWidth_);
  // The inner area restored: the frame cell's centre stretched over it.
  if (centreCache)
    blit(dc, b, b, innerWidth, innerHeight, *centreCache, 0, 0);
  else if (imgBarImage)
    stretch(dc, b, b, innerWidth, innerHeight, *imgBarDc, b, kFrameTop + b, kSkinWidth - 2 * b,
            kCellHeight - 2 * b);
  if (blockBuffer) {
    if (mode_ == ModeProgress) {
      blit(dc, b, b, len, innerHeight, *blockBuffer, 0, 0);
    } else if (len != 0) {
      const int w = std::int64_t{len} < std::int64_t{innerWidth} - indicatorWidth ? indicatorWidth
                                                                                  : innerWidth - len;
      blit(dc, b + len, b, w, innerHeight, *blockBuffer, 0, 0);
    }
  }
  site().surface().refresh();
}

void skFillGauge::rebuild() {
  PaintFrame();
  blockBuffer.reset();
  BuildBlocks();
  PaintValue(value_);
}

}  // namespace skFillGaugeLib
