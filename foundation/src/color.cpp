#include "foundation/color.h"


namespace foundation {
bool oleTranslateColor(OleColor c, gfx::Rgb& out) {
  out = 0;
  switch (c >> 24) {
    case 0x80: {
      // 0x800000nn only: the middle bytes must be zero.
      if ((c & 0x00FFFF00u) != 0) return false;
      int index = static_cast<int>(c & 0xFF);
      if (index >= static_cast<int>(gfx::kClassicSystemColors.size())) return false;
      out = gfx::kClassicSystemColors[static_cast<std::size_t>(index)];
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
