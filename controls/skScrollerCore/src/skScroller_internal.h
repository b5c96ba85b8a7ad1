#pragma once
// Helpers the bar's sources share.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "gfx/geometry.h"

namespace skScroller {

// The one rounding rule (halves to even) for pixel positions, kept inside a
// range no drawing operation can overflow with; a quotient that is not a
// number (a range of zero) counts as 0.
inline std::int32_t R(double v) { return gfx::roundClamped(v); }

// The same rule for a value of the range, kept inside 32 bits.
inline std::int32_t roundValue(double v) {
  constexpr double lo = std::numeric_limits<std::int32_t>::min();
  constexpr double hi = std::numeric_limits<std::int32_t>::max();
  if (std::isnan(v)) return 0;
  return static_cast<std::int32_t>(std::nearbyint(std::clamp(v, lo, hi)));
}

// a + b without leaving the 32-bit range (the value setter clamps after).
inline std::int32_t saturatingAdd(std::int32_t a, std::int64_t b) {
  const std::int64_t s = std::int64_t{a} + b;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      s, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// -v, where the most negative value has no opposite and gives the most positive.
inline std::int32_t negated(std::int32_t v) {
  return v == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max()
                                                       : -v;
}

}  // namespace skScroller
