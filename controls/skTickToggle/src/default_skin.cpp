// The built-in skin, drawn pixel by pixel: twelve 13 x 13 cells, in rows of
// value (unchecked, checked, grayed) and columns of look (normal, hover,
// pressed, disabled). The four corner pixels of every cell are magenta, the
// mask colour, so the box shows slightly rounded.

#include <cstdint>

#include "skTickToggle/skTickToggle.h"

namespace skTickToggleLib {

namespace {

constexpr gfx::Rgb kMagenta = gfx::rgb(255, 0, 255);
constexpr gfx::Rgb kFrame = gfx::rgb(28, 81, 128);
constexpr gfx::Rgb kPaleFrame = gfx::rgb(176, 190, 206);
constexpr gfx::Rgb kFace = gfx::rgb(255, 255, 255);
constexpr gfx::Rgb kPaleFace = gfx::rgb(244, 244, 244);
constexpr gfx::Rgb kHoverRing = gfx::rgb(255, 176, 64);
constexpr gfx::Rgb kMark = gfx::rgb(33, 161, 33);
constexpr gfx::Rgb kPaleMark = gfx::rgb(160, 208, 160);

struct Cell {
  gfx::Bitmap& bmp;
  int x0;
  void set(int x, int y, gfx::Rgb c) { bmp.setPixel(x0 + x, y, c); }
};

void drawBox(Cell cell, int look) {
  const int n = kGlyphSize;
  const bool disabled = look == LookDisabled;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const bool edge = x == 0 || y == 0 || x == n - 1 || y == n - 1;
      const bool corner = (x == 0 || x == n - 1) && (y == 0 || y == n - 1);
      gfx::Rgb c = disabled ? kPaleFace : kFace;
      if (look == LookPressed) {
        // grey shading, darker at the top
        const auto v = static_cast<std::uint8_t>(192 + 5 * y);
        c = gfx::rgb(v, v, v);
      }
      if (edge) c = disabled ? kPaleFrame : kFrame;
      if (corner) c = kMagenta;
      cell.set(x, y, c);
    }
  if (look == LookHover)
    for (int i = 1; i < n - 1; ++i) {
      cell.set(i, 1, kHoverRing);
      cell.set(i, n - 2, kHoverRing);
      cell.set(1, i, kHoverRing);
      cell.set(n - 2, i, kHoverRing);
    }
}

void drawTick(Cell cell, gfx::Rgb c) {
  // down from (3, 6) to (5, 8), then up to (9, 4); two pixels thick
  const int ys[] = {6, 7, 8, 7, 6, 5, 4};
  for (int i = 0; i < 7; ++i) {
    cell.set(3 + i, ys[i], c);
    cell.set(3 + i, ys[i] + 1, c);
  }
}

void drawSquare(Cell cell, gfx::Rgb c) {
  for (int y = 4; y <= 8; ++y)
    for (int x = 4; x <= 8; ++x) cell.set(x, y, c);
}

}  // namespace

foundation::PicturePtr makeDefaultSkin() {
  auto bmp = std::make_shared<gfx::Bitmap>(kGlyphSize * kSkinCells, kGlyphSize);
  bmp->fill(kMagenta);
  for (int value = Unchecked; value <= Grayed; ++value)
    for (int look = LookNormal; look <= LookDisabled; ++look) {
      Cell cell{*bmp, kGlyphSize * (value * 4 + look)};
      drawBox(cell, look);
      const gfx::Rgb mark = look == LookDisabled ? kPaleMark : kMark;
      if (value == Checked) drawTick(cell, mark);
      if (value == Grayed) drawSquare(cell, mark);
    }
  return gfx::Picture::fromBitmap(std::move(bmp));
}

}  // namespace skTickToggleLib
