#pragma once
// Helpers shared by the drawing operations: 64-bit clipping, colour/mono
// conversion and the binary raster operations of pens.

#include <algorithm>
#include <cstdint>

#include "gfx/dc.h"

namespace gfx::detail {

using i64 = std::int64_t;

constexpr std::uint32_t kColorMask = 0x00FFFFFFu;

// Value mask of a bitmap's pixels: 24 bits of colour or one bit.
inline std::uint32_t valueMask(const Bitmap& b) { return b.monochrome() ? 1u : kColorMask; }

using gfx::monoFromColor;
inline std::uint32_t solidValue(const Bitmap& b, Rgb c) {
  return b.monochrome() ? monoFromColor(c) : (c & kColorMask);
}

// Half-open 64-bit rectangle: coordinates may exceed int before clipping.
struct Box {
  i64 left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
  Box intersect(const Box& o) const {
    Box r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
          std::min(bottom, o.bottom)};
    return r;
  }
  static Box of(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }
  static Box xywh(i64 x, i64 y, i64 w, i64 h) { return {x, y, x + w, y + h}; }
};

inline Box bitmapBox(const Bitmap& b) { return {0, 0, b.width(), b.height()}; }
inline Box drawable(const Dc& dc) { return Box::of(dc.drawableArea()); }

inline std::uint32_t rop2(Rop2 op, std::uint32_t pen, std::uint32_t d, std::uint32_t mask) {
  switch (op) {
    case Rop2::CopyPen:
      return pen;
    case Rop2::MergePenNot:
      return (pen | ~d) & mask;
    case Rop2::Xor:
      return (pen ^ d) & mask;
    case Rop2::Not:
      return ~d & mask;
  }
  return pen;
}

// Writes `value` over [x0, x1) of device row y, clipped to `area`, through the
// pen raster operation.
inline void span(Bitmap& bm, const Box& area, Rop2 op, i64 y, i64 x0, i64 x1,
                 std::uint32_t value) {
  if (y < area.top || y >= area.bottom) return;
  x0 = std::max(x0, area.left);
  x1 = std::min(x1, area.right);
  if (x0 >= x1) return;
  std::uint32_t* row = bm.row(static_cast<int>(y));
  const std::uint32_t mask = valueMask(bm);
  if (op == Rop2::CopyPen) {
    std::fill(row + x0, row + x1, value);
    return;
  }
  for (i64 x = x0; x < x1; ++x) row[x] = rop2(op, value, row[x], mask);
}

inline void plot(Bitmap& bm, const Box& area, Rop2 op, i64 x, i64 y, std::uint32_t value) {
  if (x < area.left || x >= area.right || y < area.top || y >= area.bottom) return;
  std::uint32_t& p = bm.row(static_cast<int>(y))[x];
  p = rop2(op, value, p, valueMask(bm));
}

}  // namespace gfx::detail
