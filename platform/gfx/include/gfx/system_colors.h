#pragma once
// The platform's system colours, as its classic (Windows Standard) theme has
// them: what the window system's own windows draw with and what a control's
// system colour (0x800000nn) translates to.

#pragma GCC visibility push(default)

#include <array>

#include "gfx/geometry.h"

namespace gfx {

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

// Pixels 0x00RRGGBB by index 0..30.
inline constexpr std::array<Rgb, 31> kClassicSystemColors = {
    0xD4D0C8,  //  0 COLOR_SCROLLBAR
    0x3A6EA5,  //  1 COLOR_BACKGROUND (desktop)
    0x0A246A,  //  2 COLOR_ACTIVECAPTION
    0x808080,  //  3 COLOR_INACTIVECAPTION
    0xD4D0C8,  //  4 COLOR_MENU
    0xFFFFFF,  //  5 COLOR_WINDOW
    0x000000,  //  6 COLOR_WINDOWFRAME
    0x000000,  //  7 COLOR_MENUTEXT
    0x000000,  //  8 COLOR_WINDOWTEXT
    0xFFFFFF,  //  9 COLOR_CAPTIONTEXT
    0xD4D0C8,  // 10 COLOR_ACTIVEBORDER
    0xD4D0C8,  // 11 COLOR_INACTIVEBORDER
    0x808080,  // 12 COLOR_APPWORKSPACE
    0x0A246A,  // 13 COLOR_HIGHLIGHT
    0xFFFFFF,  // 14 COLOR_HIGHLIGHTTEXT
    0xD4D0C8,  // 15 COLOR_BTNFACE
    0x808080,  // 16 COLOR_BTNSHADOW
    0x808080,  // 17 COLOR_GRAYTEXT
    0x000000,  // 18 COLOR_BTNTEXT
    0xD4D0C8,  // 19 COLOR_INACTIVECAPTIONTEXT
    0xFFFFFF,  // 20 COLOR_BTNHIGHLIGHT
    0x404040,  // 21 COLOR_3DDKSHADOW
    0xD4D0C8,  // 22 COLOR_3DLIGHT
    0x000000,  // 23 COLOR_INFOTEXT
    0xFFFFE1,  // 24 COLOR_INFOBK
    0xB5B5B5,  // 25 (unnamed)
    0x000080,  // 26 COLOR_HOTLIGHT
    0xA6CAF0,  // 27 COLOR_GRADIENTACTIVECAPTION
    0xC0C0C0,  // 28 COLOR_GRADIENTINACTIVECAPTION
    0x0A246A,  // 29 COLOR_MENUHILIGHT
    0xD4D0C8,  // 30 COLOR_MENUBAR
};

// The pixel of a system colour; 0 for an unknown index.
constexpr Rgb systemColor(int index) {
  if (index < 0 || index >= static_cast<int>(kClassicSystemColors.size())) return 0;
  return kClassicSystemColors[static_cast<std::size_t>(index)];
}

}  // namespace gfx

#pragma GCC visibility pop
