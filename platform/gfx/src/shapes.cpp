// Fills, rectangles, rounded rectangles, lines, the focus rectangle, icons and
// single pixels. Everything is clipped to the context's drawable area; pens
// and brushes go through the context's pen raster operation (fills with
// fillRect do not, as on the platform).

#include <vector>

#include "gfx/draw.h"
#include "raster.h"

namespace gfx {
using namespace detail;

namespace {

__extension__ typedef __int128 i128;

struct ShapeStyle {
  bool outline = false;
  std::uint32_t pen = 0;
  bool fill = false;
  std::uint32_t brush = 0;
};

ShapeStyle styleOf(const Dc& dc) {
  const Bitmap& bm = *dc.bitmap();
  ShapeStyle st;
  st.outline = dc.pen()->style() != PenStyle::Null;
  st.pen = solidValue(bm, dc.pen()->color());
  st.fill = !dc.brush()->hollow();
  st.brush = solidValue(bm, dc.brush()->color());
  return st;
}

// Left inset of each row of a rounded rectangle W x H whose corners are the
// quarters of an ew x eh ellipse. A pixel belongs to the shape when its centre
// lies inside the ellipse fitted to the corner box; in doubled coordinates
// with X = 2 dx + 1 - ew and Y = 2 dy + 1 - eh that is
//   X^2 eh^2 + Y^2 ew^2 <= ew^2 eh^2.
// The table covers the top rows; the bottom rows mirror them, and the right
// side mirrors the left, so the shape is symmetric both ways.
std::vector<i64> cornerInsets(i64 ew, i64 eh) {
  std::vector<i64> inset(static_cast<std::size_t>((eh + 1) / 2));
  const i128 a2 = i128{ew} * ew;
  const i128 b2 = i128{eh} * eh;
  auto inside = [&](i64 dx, i64 dy) {
    const i128 X = 2 * dx + 1 - ew;
    const i128 Y = 2 * dy + 1 - eh;
    return X * X * b2 + Y * Y * a2 <= a2 * b2;
  };
  // Insets shrink going down towards the middle row.
  i64 dx = (ew + 1) / 2;
  for (std::size_t dy = 0; dy < inset.size(); ++dy) {
    while (dx > 0 && inside(dx - 1, static_cast<i64>(dy))) --dx;
    inset[dy] = dx;
  }
  return inset;
}

// Draws a convex shape given by the left inset of each of its rows (the right
// side mirrored): pixels with a 4-neighbour outside the shape take the pen,
// the others the brush.
template <class Inset>
void drawShape(Dc& dc, i64 l, i64 t, i64 r, i64 b, const ShapeStyle& st, Inset inset) {
  Bitmap& bm = *dc.bitmap();
  const Box area = drawable(dc);
  const Rop2 op = dc.rop2();
  const i64 W = r - l;
  const i64 H = b - t;
  const i64 y0 = std::max(t, area.top);
  const i64 y1 = std::min(b, area.bottom);
  // An empty row is marked by an inset past the middle.
  auto rowInset = [&](i64 k) -> i64 {
    if (k < 0 || k >= H) return W;  // outside: no pixels
    return inset(k);
  };
  for (i64 y = y0; y < y1; ++y) {
    const i64 k = y - t;
    const i64 in = rowInset(k);
    const i64 xl = l + in;
    const i64 xr = r - in;  // exclusive
    if (xl >= xr) continue;
    if (!st.outline) {
      if (st.fill) span(bm, area, op, y, xl, xr, st.brush);
      continue;
    }
    // Inner run: pixels whose upper and lower neighbours are in the shape too.
    const i64 inner = std::max({in + 1, rowInset(k - 1), rowInset(k + 1)});
    const i64 il = l + inner;
    const i64 ir = r - inner;
    if (il >= ir) {
      span(bm, area, op, y, xl, xr, st.pen);
      continue;
    }
    span(bm, area, op, y, xl, il, st.pen);
    span(bm, area, op, y, ir, xr, st.pen);
    if (st.fill) span(bm, area, op, y, il, ir, st.brush);
  }
}

void normalize(i64& l, i64& t, i64& r, i64& b) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
}

}  // namespace

void fillRect(Dc& dc, const Rect& r, const Brush& brush) {
  if (brush.hollow()) return;
  Bitmap& bm = *dc.bitmap();
  const Point o = dc.origin();
  const Box box = Box{i64{r.left} + o.x, i64{r.top} + o.y, i64{r.right} + o.x, i64{r.bottom} + o.y}
                      .intersect(drawable(dc));
  if (box.empty()) return;
  const std::uint32_t v = solidValue(bm, brush.color());
  for (i64 y = box.top; y < box.bottom; ++y) {
    std::uint32_t* row = bm.row(static_cast<int>(y));
    std::fill(row + box.left, row + box.right, v);
  }
}

bool rectangle(Dc& dc, int left, int top, int right, int bottom) {
  const Point o = dc.origin();
  i64 l = i64{left} + o.x, t = i64{top} + o.y, r = i64{right} + o.x, b = i64{bottom} + o.y;
  normalize(l, t, r, b);
  const ShapeStyle st = styleOf(dc);
  // Without an outline the platform fills one pixel less to the right and
  // bottom.
  if (!st.outline) {
    --r;
    --b;
  }
  if (r <= l || b <= t) return true;
  const i64 pw = std::max(1, dc.pen()->width());
  if (!st.outline || pw == 1) {
    drawShape(dc, l, t, r, b, st, [](i64) { return i64{0}; });
    return true;
  }
  // A wide pen stays inside the rectangle.
  Bitmap& bm = *dc.bitmap();
  const Box area = drawable(dc);
  const Rop2 op = dc.rop2();
  for (i64 y = std::max(t, area.top); y < std::min(b, area.bottom); ++y) {
    if (y < t + pw || y >= b - pw) {
      span(bm, area, op, y, l, r, st.pen);
      continue;
    }
    span(bm, area, op, y, l, std::min(r, l + pw), st.pen);
    span(bm, area, op, y, std::max(l + pw, r - pw), r, st.pen);
    if (st.fill) span(bm, area, op, y, l + pw, r - pw, st.brush);
  }
  return true;
}

bool roundRect(Dc& dc, int left, int top, int right, int bottom, int ew, int eh) {
  const Point o = dc.origin();
  i64 l = i64{left} + o.x, t = i64{top} + o.y, r = i64{right} + o.x, b = i64{bottom} + o.y;
  normalize(l, t, r, b);
  const ShapeStyle st = styleOf(dc);
  if (!st.outline) {
    --r;
    --b;
  }
  if (r <= l || b <= t) return true;
  constexpr i64 kMaxCorner = i64{1} << 20;
  const i64 W = r - l;
  const i64 H = b - t;
  const i64 cw = std::min({std::abs(i64{ew}), W, kMaxCorner});
  const i64 ch = std::min({std::abs(i64{eh}), H, kMaxCorner});
  if (cw < 2 || ch < 2) {
    drawShape(dc, l, t, r, b, st, [](i64) { return i64{0}; });
    return true;
  }
  const std::vector<i64> corner = cornerInsets(cw, ch);
  const auto rows = static_cast<i64>(corner.size());
  drawShape(dc, l, t, r, b, st, [&](i64 k) {
    const i64 m = std::min(k, H - 1 - k);
    return m < rows ? corner[static_cast<std::size_t>(m)] : i64{0};
  });
  return true;
}

bool lineTo(Dc& dc, int x, int y) {
  const Point from = dc.moveTo({x, y});
  const Pen& pen = *dc.pen();
  if (pen.style() == PenStyle::Null) return true;
  Bitmap& bm = *dc.bitmap();
  const Box area = drawable(dc);
  const Rop2 op = dc.rop2();
  const std::uint32_t value = solidValue(bm, pen.color());
  const bool dotted = pen.style() == PenStyle::Dot;
  const bool opaqueGaps = dotted && dc.bkMode() == BkMode::Opaque;
  const std::uint32_t gap = solidValue(bm, dc.bkColor());
  const Point o = dc.origin();
  const i64 x0 = i64{from.x} + o.x, y0 = i64{from.y} + o.y;
  const i64 dx = i64{x} - from.x, dy = i64{y} - from.y;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const i64 steps = xMajor ? std::abs(dx) : std::abs(dy);
  if (steps == 0) return true;  // the end point is never drawn
  const i64 major = xMajor ? (dx > 0 ? 1 : -1) : (dy > 0 ? 1 : -1);
  const i64 minorDelta = xMajor ? dy : dx;
  // Pixel i (0 <= i < steps) lies at major offset i and minor offset
  // round(i * minorDelta / steps), halves rounded up. Only the steps whose
  // major coordinate falls inside the drawable area are visited.
  const i64 start = xMajor ? x0 : y0;
  const i64 lo = xMajor ? area.left : area.top;
  const i64 hi = xMajor ? area.right : area.bottom;
  i64 iFrom, iTo;  // [iFrom, iTo)
  if (major > 0) {
    iFrom = std::max<i64>(0, lo - start);
    iTo = std::min(steps, hi - start);
  } else {
    iFrom = std::max<i64>(0, start - (hi - 1));
    iTo = std::min(steps, start - lo + 1);
  }
  for (i64 i = iFrom; i < iTo; ++i) {
    const i128 num = i128{2} * i * minorDelta + steps;  // beyond 64 bits for huge lines
    const i128 den = i128{2} * steps;
    const i64 minor = static_cast<i64>(num >= 0 ? num / den : -((-num + den - 1) / den));
    const i64 px = xMajor ? x0 + major * i : x0 + minor;
    const i64 py = xMajor ? y0 + minor : y0 + major * i;
    // Dots: one pixel on, one off, counted from the start of the line.
    if (dotted && (i & 1) != 0) {
      if (opaqueGaps) plot(bm, area, op, px, py, gap);
      continue;
    }
    plot(bm, area, op, px, py, value);
  }
  return true;
}

void drawFocusRect(Dc& dc, const Rect& r) {
  const Point o = dc.origin();
  i64 l = i64{r.left} + o.x, t = i64{r.top} + o.y, rr = i64{r.right} + o.x,
      b = i64{r.bottom} + o.y;
  if (rr <= l || b <= t) return;
  Bitmap& bm = *dc.bitmap();
  const Box area = drawable(dc);
  const std::uint32_t mask = valueMask(bm);
  // Pixels of the one-pixel frame whose distance from the top-left corner
  // (dx + dy) is even are inverted: every other pixel, the corner first.
  auto flip = [&](i64 x, i64 y) {
    if (x < area.left || x >= area.right || y < area.top || y >= area.bottom) return;
    if (((x - l) + (y - t)) % 2 != 0) return;
    std::uint32_t& p = bm.row(static_cast<int>(y))[x];
    p = (p ^ mask) & mask;
  };
  auto row = [&](i64 y) {
    if (y < area.top || y >= area.bottom) return;
    const i64 first = std::max(l, area.left);
    const i64 last = std::min(rr, area.right);
    for (i64 x = first; x < last; ++x) flip(x, y);
  };
  row(t);
  if (b - 1 != t) row(b - 1);
  const i64 y0 = std::max(t + 1, area.top);
  const i64 y1 = std::min(b - 1, area.bottom);
  for (i64 y = y0; y < y1; ++y) {
    flip(l, y);
    if (rr - 1 != l) flip(rr - 1, y);
  }
}

bool drawIcon(Dc& dc, int x, int y, const Icon& icon, int w, int h) {
  if (!icon.color() || icon.width() == 0 || icon.height() == 0) return false;
  if (w == 0) w = icon.width();
  if (h == 0) h = icon.height();
  if (w < 0 || h < 0) return true;
  Bitmap& bm = *dc.bitmap();
  const Bitmap& colour = *icon.color();
  const Box area = drawable(dc);
  const Point o = dc.origin();
  const i64 dx0 = i64{x} + o.x, dy0 = i64{y} + o.y;
  const Box box = Box::xywh(dx0, dy0, w, h).intersect(area);
  if (box.empty()) return true;
  const i64 iw = icon.width(), ih = icon.height();
  const Bitmap* mask = icon.mask().get();
  const auto& alpha = icon.alpha();
  const bool hasAlpha = alpha.size() == static_cast<std::size_t>(iw * ih);
  const bool monoDst = bm.monochrome();
  const bool monoColour = colour.monochrome();
  // Scaled by picking the icon pixel under each destination pixel's centre.
  std::vector<i64> xs;
  xs.reserve(static_cast<std::size_t>(box.right - box.left));
  for (i64 px = box.left; px < box.right; ++px) xs.push_back(((2 * (px - dx0) + 1) * iw) / (2 * w));
  for (i64 py = box.top; py < box.bottom; ++py) {
    const i64 sy = ((2 * (py - dy0) + 1) * ih) / (2 * h);
    const std::uint32_t* crow = colour.row(static_cast<int>(sy));
    std::uint32_t* d = bm.row(static_cast<int>(py));
    for (std::size_t k = 0; k < xs.size(); ++k) {
      const i64 sx = xs[k];
      const i64 px = box.left + static_cast<i64>(k);
      if (mask && mask->pixel(static_cast<int>(sx), static_cast<int>(sy)) != 0) continue;
      std::uint32_t c = monoColour ? (crow[sx] ? kColorMask : 0u) : (crow[sx] & kColorMask);
      if (hasAlpha && !monoDst) {
        const std::uint32_t a = alpha[static_cast<std::size_t>(sy * iw + sx)];
        if (a == 0) continue;
        if (a != 255) {
          const std::uint32_t dv = d[px];
          auto mix = [&](int shift) {
            const std::uint32_t s = (c >> shift) & 0xFFu;
            const std::uint32_t t = (dv >> shift) & 0xFFu;
            return ((s * a + t * (255u - a) + 127u) / 255u) << shift;
          };
          c = mix(16) | mix(8) | mix(0);
        }
      } else if (hasAlpha && alpha[static_cast<std::size_t>(sy * iw + sx)] < 128) {
        continue;  // a monochrome target keeps the mostly transparent pixels
      }
      d[px] = monoDst ? monoFromColor(c) : c;
    }
  }
  return true;
}

std::uint32_t getPixel(const Dc& dc, int x, int y) {
  const Point o = dc.origin();
  const i64 px = i64{x} + o.x, py = i64{y} + o.y;
  const Box area = drawable(dc);
  if (px < area.left || px >= area.right || py < area.top || py >= area.bottom) return 0xFFFFFFFFu;
  const Bitmap& bm = *dc.bitmap();
  const std::uint32_t v = bm.row(static_cast<int>(py))[px];
  return bm.monochrome() ? (v ? kColorMask : 0u) : v;
}

void setPixel(Dc& dc, int x, int y, Rgb c) {
  const Point o = dc.origin();
  const i64 px = i64{x} + o.x, py = i64{y} + o.y;
  const Box area = drawable(dc);
  if (px < area.left || px >= area.right || py < area.top || py >= area.bottom) return;
  Bitmap& bm = *dc.bitmap();
  bm.row(static_cast<int>(py))[px] = solidValue(bm, c);
}

}  // namespace gfx
