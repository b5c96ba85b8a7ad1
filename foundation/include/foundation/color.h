#pragma once
// Interface colours and their translation to pixels.

#include <cstdint>

#include "foundation/variant.h"
#include "gfx/geometry.h"

namespace foundation {

// The platform's system colour indices that the controls use.
enum SystemColor : int {
  COLOR_SCROLLBAR = 0, COLOR_BACKGROUND = 1, COLOR_ACTIVECAPTION = 2,
  COLOR_INACTIVECAPTION = 3, COLOR_MENU = 4, COLOR_WINDOW = 5, COLOR_WINDOWFRAME = 6,
  COLOR_MENUTEXT = 7, COLOR_WINDOWTEXT = 8, COLOR_CAPTIONTEXT = 9, COLOR_ACTIVEBORDER = 10,
  COLOR_INACTIVEBORDER = 11, COLOR_APPWORKSPACE = 12, COLOR_HIGHLIGHT = 13,
  COLOR_HIGHLIGHTTEXT = 14, COLOR_BTNFACE = 15, COLOR_BTNSHADOW = 16, COLOR_GRAYTEXT = 17,
  COLOR_BTNTEXT = 18, COLOR_INACTIVECAPTIONTEXT = 19, COLOR_BTNHIGHLIGHT = 20,
  COLOR_3DDKSHADOW = 21, COLOR_3DLIGHT = 22, COLOR_INFOTEXT = 23, COLOR_INFOBK = 24,
  COLOR_HOTLIGHT = 26, COLOR_GRADIENTACTIVECAPTION = 27, COLOR_GRADIENTINACTIVECAPTION = 28,
  COLOR_MENUHILIGHT = 29, COLOR_MENUBAR = 30,
};

constexpr OleColor systemColorRef(int index) { return 0x80000000u | static_cast<OleColor>(index); }

// An RGB interface colour (0x00BBGGRR) as a pixel (0x00RRGGBB) and back.
constexpr gfx::Rgb rgbFromOle(OleColor c) {
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr OleColor oleFromRgb(gfx::Rgb p) { return rgbFromOle(p); }

// The current pixel of a system colour (the classic theme's table); 0 for an
// unknown index.
gfx::Rgb systemColor(int index);

// OleTranslateColor with no palette: a system colour becomes its current
// value, an RGB colour passes; anything else fails. On failure returns false
// and sets `out` to 0 (black).
bool oleTranslateColor(OleColor c, gfx::Rgb& out);
// The same, giving black for a failed translation.
gfx::Rgb translateColor(OleColor c);

}  // namespace foundation
