#include "foundation/color.h"

#include <array>

namespace foundation {
namespace {

// The system colours of the platform's classic (Windows Standard) theme, as
// pixels 0x00RRGGBB, by index 0..30.
constexpr std::array<gfx::Rgb, 31> kClassic = {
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

}  // namespace

gfx::Rgb systemColor(int index) {
  if (index < 0 || index >= static_cast<int>(kClassic.size())) return 0;
  return kClassic[static_cast<std::size_t>(index)];
}

bool oleTranslateColor(OleColor c, gfx::Rgb& out) {
  out = 0;
  switch (c >> 24) {
    case 0x80: {
      // 0x800000nn only: the middle bytes must be zero.
      if ((c & 0x00FFFF00u) != 0) return false;
      int index = static_cast<int>(c & 0xFF);
      if (index >= static_cast<int>(kClassic.size())) return false;
      out = kClassic[static_cast<std::size_t>(index)];
      return true;
    }
    case 0x00:
    case 0x01:  // palette index and palette-relative RGB: no palette here, so
    case 0x02:  // the low three bytes are read as RGB
      out = rgbFromOle(c & 0x00FFFFFFu);
      return true;
    default:
      return false;
  }
}

gfx::Rgb translateColor(OleColor c) {
  gfx::Rgb out = 0;
  oleTranslateColor(c, out);
  return out;
}

}  // namespace foundation
