// The built-in button skin, drawn pixel by pixel: six 15 x 16 cells. Faces
// normal, hover, pressed (light-blue gradients with a darker rim) and
// disabled (off-white); then the drop arrow, a dark slate chevron, and the
// disabled arrow, a light grey one, both on magenta.

#include <algorithm>
#include <cstdint>

#include "skDropField/skDropField.h"

namespace skDropFieldLib {

namespace {

constexpr gfx::Rgb kMagenta = gfx::rgb(255, 0, 255);

std::uint8_t mix(int a, int b, int i, int n) { return static_cast<std::uint8_t>(a + (b - a) * i / n); }

// A face: a vertical gradient from `top` to `bottom` inside a one-pixel rim.
void face(gfx::Bitmap& bmp, int cell, gfx::Rgb top, gfx::Rgb bottom, gfx::Rgb rim) {
  const int x0 = cell * kButtonCellWidth;
  auto ch = [](gfx::Rgb c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
  for (int y = 0; y < kButtonCellHeight; ++y) {
    const gfx::Rgb c = gfx::rgb(mix(ch(top, 16), ch(bottom, 16), y, kButtonCellHeight - 1),
                                mix(ch(top, 8), ch(bottom, 8), y, kButtonCellHeight - 1),
                                mix(ch(top, 0), ch(bottom, 0), y, kButtonCellHeight - 1));
    for (int x = 0; x < kButtonCellWidth; ++x) {
      const bool edge = x == 0 || y == 0 || x == kButtonCellWidth - 1 || y == kButtonCellHeight - 1;
      bmp.setPixel(x0 + x, y, edge ? rim : c);
    }
  }
}

// A chevron pointing down, two pixels thick, centred in the 14 pixels the
// button copies.
void chevron(gfx::Bitmap& bmp, int cell, gfx::Rgb c) {
  const int x0 = cell * kButtonCellWidth;
  for (int y = 0; y < kButtonCellHeight; ++y)
    for (int x = 0; x < kButtonCellWidth; ++x) bmp.setPixel(x0 + x, y, kMagenta);
  for (int i = 0; i < 4; ++i)
    for (int t = 0; t < 2; ++t) {
      const int y = 6 + i + t;
      bmp.setPixel(x0 + 3 + i, y, c);
      bmp.setPixel(x0 + 10 - i, y, c);
    }
}

}  // namespace

foundation::PicturePtr makeDefaultSkin() {
  auto bmp = std::make_shared<gfx::Bitmap>(kButtonCellWidth * kButtonCells, kButtonCellHeight);
  face(*bmp, 0, gfx::rgb(236, 244, 252), gfx::rgb(196, 218, 240), gfx::rgb(127, 157, 185));
  face(*bmp, 1, gfx::rgb(244, 250, 255), gfx::rgb(176, 212, 246), gfx::rgb(86, 132, 186));
  face(*bmp, 2, gfx::rgb(170, 200, 232), gfx::rgb(210, 228, 246), gfx::rgb(60, 100, 150));
  face(*bmp, 3, gfx::rgb(246, 246, 242), gfx::rgb(240, 240, 236), gfx::rgb(200, 200, 196));
  chevron(*bmp, 4, gfx::rgb(47, 62, 82));
  chevron(*bmp, 5, gfx::rgb(190, 190, 190));
  return gfx::Picture::fromBitmap(std::move(bmp));
}

}  // namespace skDropFieldLib
