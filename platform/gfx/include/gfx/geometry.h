#pragma once
// Integer geometry, pixel colours and the one rounding rule of the system.

#pragma GCC visibility push(default)

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gfx {

// A pixel as it sits in memory: 0x00RRGGBB. (Interface colours, 0x00BBGGRR,
// are translated before they reach this layer.)
using Rgb = std::uint32_t;

constexpr Rgb rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return (Rgb{r} << 16) | (Rgb{g} << 8) | Rgb{b};
}
constexpr std::uint8_t red(Rgb c) { return static_cast<std::uint8_t>(c >> 16); }
constexpr std::uint8_t green(Rgb c) { return static_cast<std::uint8_t>(c >> 8); }
constexpr std::uint8_t blue(Rgb c) { return static_cast<std::uint8_t>(c); }

// A colour drawn into a monochrome bitmap becomes the nearer of black and
// white (white, 1, when r + g + b is at least 383): brushes, pens and text alike.
constexpr std::uint32_t monoFromColor(Rgb c) {
  return (unsigned{red(c)} + green(c) + blue(c)) >= 383u ? 1u : 0u;
}

// Round to the nearest integer, halves to the even neighbour. Used for every
// real-to-integer conversion in the system. Values beyond int saturate; NaN is 0.
inline int roundHalfEven(double v) {
  if (!(v == v)) return 0;
  const double r = std::nearbyint(v);  // default FP mode rounds half to even
  if (r >= 2147483647.0) return 2147483647;
  if (r <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(r);
}

// Beyond this a coordinate is far outside any bitmap; values kept inside it
// cannot overflow any drawing operation, added or multiplied as they are.
inline constexpr double kFarCoordinate = 1 << 24;

// roundHalfEven kept inside ±kFarCoordinate: positions computed from stored
// property values, whatever those values are.
inline int roundClamped(double v) { return roundHalfEven(std::clamp(v, -kFarCoordinate, kFarCoordinate)); }

// A 64-bit sum or difference brought back into int, saturating: coordinates
// from callers may be anywhere, and sums of them must never overflow.
constexpr int saturate(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}
constexpr int addSat(int a, int b) { return saturate(std::int64_t{a} + b); }

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(Point, Point) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(Size, Size) = default;
};

// Half-open: right and bottom are outside, as on the platform.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  static constexpr Rect xywh(int x, int y, int w, int h) { return {x, y, addSat(x, w), addSat(y, h)}; }
  constexpr int width() const { return saturate(std::int64_t{right} - left); }
  constexpr int height() const { return saturate(std::int64_t{bottom} - top); }
  constexpr bool empty() const { return right <= left || bottom <= top; }
  constexpr bool contains(Point p) const {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }
  constexpr Rect offset(int dx, int dy) const {
    return {addSat(left, dx), addSat(top, dy), addSat(right, dx), addSat(bottom, dy)};
  }
  constexpr Rect intersect(const Rect& o) const {
    Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
           std::min(bottom, o.bottom)};
    return r.empty() ? Rect{} : r;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace gfx

#pragma GCC visibility pop
