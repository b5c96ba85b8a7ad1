/*
 * Draws the showcase's pictures pixel by pixel into 16 x 16 bitmaps, an alpha-masked icon and a
 * five-cell skin strip, each wrapped as a shared picture. Only makeSkin takes an argument, a
 * scheme such as the static one flatScheme returns.
 */
#include "pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace showcase {

// The magenta background is the mask colour, so only the diamond shows: (8, 8) has d = 0 and is
// filled, (2, 8) has d = 6 and gets the dark outline, and (0, 0) has d = 16 and stays magenta.
gfx::PicturePtr makeBitmapPicture() {
  auto bmp = std::make_shared<gfx::Bitmap>(16, 16);
  bmp->fill(kMagenta);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const int d = std::abs(x - 8) + std::abs(y - 8);  // a diamond around (8, 8)
      if (d < 6)
        bmp->setPixel(x, y, 0x3CB043);
      else if (d == 6)
        bmp->setPixel(x, y, 0x1E5A23);
    }
  return gfx::Picture::fromBitmap(bmp);
}

gfx::PicturePtr makeIconPicture() {
  auto colour = std::make_shared<gfx::Bitmap>(16, 16);
  std::vector<std::uint8_t> alpha(16 * 16, 0);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // Measured from pixel centres, so pixel (8, 8) sits at (8.5, 8.5), about 0.71 from the
      // middle.
      const double r = std::hypot(x + 0.5 - 8.0, y + 0.5 - 8.0);
      // Opaque inside radius 5, fading out to nothing at 7.5.
      const double a = std::clamp((7.5 - r) / 2.5, 0.0, 1.0);
      // For example, r = 6.25 gives (7.5 - 6.25) / 2.5 = 0.5, which is 127.5 and rounds half-even
      // to 128.
      colour->setPixel(x, y, r < 3.0 ? 0x9FD4FF : 0x1565C0);
      alpha[static_cast<std::size_t>(y * 16 + x)] =
          static_cast<std::uint8_t>(gfx::roundHalfEven(a * 255));
    }
  return gfx::Picture::fromIcon(std::make_shared<gfx::Icon>(colour, std::move(alpha)));
}

const SkinScheme& flatScheme() {
  static const SkinScheme scheme{
      {0x2E7D32, 0xE8F5E9},  // normal
      {0x1B5E20, 0xA5D6A7},  // pressed
      {0xA0A0A0, 0xF2F2F2},  // disabled
      {0xD81B60, 0xF1F8E9},  // hover
      {0x0288D1, 0xE8F5E9},  // focus
  };
  return scheme;
}

gfx::PicturePtr makeSkin(const SkinScheme& scheme) {
  constexpr int kCellW = 18, kCellH = 21;
  auto bmp = std::make_shared<gfx::Bitmap>(kCellW * 5, kCellH);
  const CellLook cells[5] = {scheme.normal, scheme.pressed, scheme.disabled, scheme.hover,
                             scheme.focus};
  for (int c = 0; c < 5; ++c)
    for (int y = 0; y < kCellH; ++y)
      for (int x = 0; x < kCellW; ++x) {
        // The ring is two pixels wide on each side of every cell, and each cell starts at c * 18
        // pixels; the disabled cell (c = 2), for instance, covers x 36 to 53.
        const bool ring = x < 2 || y < 2 || x >= kCellW - 2 || y >= kCellH - 2;
        bmp->setPixel(c * kCellW + x, y, ring ? cells[c].border : cells[c].face);
      }
  return gfx::Picture::fromBitmap(bmp);
}

}  // namespace showcase
