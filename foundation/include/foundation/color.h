#pragma once
// Interface colours and their translation to pixels.

#pragma GCC visibility push(default)

#include <cstdint>

#include "foundation/variant.h"
#include "gfx/geometry.h"
#include "gfx/system_colors.h"

namespace foundation {

// The platform's system colour indices and their pixels live in the drawing
// layer, where the window system's own windows take them too.
using gfx::SystemColor;
using enum gfx::SystemColor;
using gfx::systemColor;

constexpr OleColor systemColorRef(int index) { return 0x80000000u | static_cast<OleColor>(index); }

// An RGB interface colour (0x00BBGGRR) as a pixel (0x00RRGGBB) and back.
constexpr gfx::Rgb rgbFromOle(OleColor c) {
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr OleColor oleFromRgb(gfx::Rgb p) { return rgbFromOle(p); }


// OleTranslateColor with no palette: a system colour becomes its current
// value, an RGB colour passes; anything else fails. On failure returns false
// and sets `out` to 0 (black).
bool oleTranslateColor(OleColor c, gfx::Rgb& out);
// The same, giving black for a failed translation.
gfx::Rgb translateColor(OleColor c);

}  // namespace foundation

#pragma GCC visibility pop
