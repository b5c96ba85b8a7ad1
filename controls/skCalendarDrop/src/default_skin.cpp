// The built-in skin, drawn pixel by pixel: eight 15 x 16 cells. Faces
// (normal, hover, pressed, disabled) are vertical gradients inside a one-pixel
// frame: light blue, lighter for hover, darker for pressed, off-white when
// disabled. The arrows are two-pixel chevrons on magenta, the mask colour:
// down (dark slate), down (light grey), left and right (dark slate).

#include <algorithm>

#include "skCalendarDrop/skCalendarDrop.h"

namespace skCalendarDropLib {

namespace {

constexpr gfx::Rgb kMagenta = gfx::rgb(255, 0, 255);
constexpr gfx::Rgb kSlate = gfx::rgb(47, 63, 90);
constexpr gfx::Rgb kPaleArrow = gfx::rgb(190, 190, 190);

struct Face {
  gfx::Rgb top, bottom, frame;
};

std::uint8_t mix(std::uint8_t a, std::uint8_t b, int i, int n) {
  return static_cast<std::uint8_t>(a + (static_cast<int>(b) - a) * i / n);
}

void drawFace(gfx::Bitmap& bmp, int cell, const Face& f) {
  const int x0 = cell * kCellWidth;
  for (int y = 0; y < kCellHeight; ++y) {
    const gfx::Rgb c = gfx::rgb(mix(gfx::red(f.top), gfx::red(f.bottom), y, kCellHeight - 1),
                                mix(gfx::green(f.top), gfx::green(f.bottom), y, kCellHeight - 1),
                                mix(gfx::blue(f.top), gfx::blue(f.bottom), y, kCellHeight - 1));
    for (int x = 0; x < kCellWidth; ++x) {
      const bool edge = x == 0 || x == kCellWidth - 1 || y == 0 || y == kCellHeight - 1;
      bmp.setPixel(x0 + x, y, edge ? f.frame : c);
    }
  }
}

// A chevron of two-pixel strokes pointing down (dx = 0) or sideways.
void drawChevron(gfx::Bitmap& bmp, int cell, gfx::Rgb c, int direction /* 0 down, -1 left, 1 right */) {
  const int x0 = cell * kCellWidth;
  for (int i = 0; i < 4; ++i)
    for (int t = 0; t < 2; ++t) {
      if (direction == 0) {
        // apex at (7, 9)
        const int y = 6 + i + t;
        bmp.setPixel(x0 + 4 + i, y, c);
        bmp.setPixel(x0 + 10 - i, y, c);
      } else {
        // apex at (5, 8) for left, (9, 8) for right
        const int x = direction < 0 ? 8 - i + t : 6 + i + t;
        bmp.setPixel(x0 + x, 8 - 3 + i, c);
        bmp.setPixel(x0 + x, 8 + 3 - i, c);
      }
    }
}

}  // namespace

foundation::PicturePtr makeDefaultSkin() {
  auto bmp = std::make_shared<gfx::Bitmap>(kCellWidth * kSkinCells, kCellHeight);
  bmp->fill(kMagenta);
  drawFace(*bmp, 0, {gfx::rgb(236, 244, 252), gfx::rgb(190, 214, 240), gfx::rgb(127, 157, 185)});
  drawFace(*bmp, 1, {gfx::rgb(248, 252, 255), gfx::rgb(210, 230, 250), gfx::rgb(60, 127, 177)});
  drawFace(*bmp, 2, {gfx::rgb(170, 198, 230), gfx::rgb(214, 230, 248), gfx::rgb(60, 127, 177)});
  drawFace(*bmp, 3, {gfx::rgb(250, 250, 248), gfx::rgb(240, 240, 236), gfx::rgb(200, 200, 200)});
  drawChevron(*bmp, 4, kSlate, 0);
  drawChevron(*bmp, 5, kPaleArrow, 0);
  drawChevron(*bmp, 6, kSlate, -1);
  drawChevron(*bmp, 7, kSlate, 1);
  return gfx::Picture::fromBitmap(std::move(bmp));
}

}  // namespace skCalendarDropLib
