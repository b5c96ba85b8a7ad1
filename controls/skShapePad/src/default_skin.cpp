// The built-in skin, drawn pixel by pixel: four 92 x 27 cells stacked from
// top to bottom, each a rounded bar on white (the mask colour of a new
// button): blue for normal, hover (lighter) and pressed (darker, lit from
// below), grey for disabled. No pixel of a bar is pure white, so the shape
// is exactly the bar.

#include <cstdint>

#include "skShapePad/skShapePad.h"

namespace skShapePadLib {

namespace {

constexpr int kWidth = 92;
constexpr int kCellHeight = 27;
constexpr int kRadius = 12;
constexpr gfx::Rgb kWhite = gfx::rgb(255, 255, 255);

struct Shade {
  gfx::Rgb top, bottom, rim;
};
constexpr Shade kShades[] = {
    {gfx::rgb(96, 156, 232), gfx::rgb(32, 92, 192), gfx::rgb(20, 60, 140)},    // normal
    {gfx::rgb(132, 188, 250), gfx::rgb(56, 124, 224), gfx::rgb(28, 76, 168)},  // hover
    {gfx::rgb(28, 76, 164), gfx::rgb(72, 132, 216), gfx::rgb(16, 48, 120)},    // pressed
    {gfx::rgb(214, 214, 214), gfx::rgb(164, 164, 164), gfx::rgb(128, 128, 128)},  // disabled
};

std::uint8_t mix(std::uint8_t a, std::uint8_t b, int num, int den) {
  return static_cast<std::uint8_t>((a * (den - num) + b * num) / den);
}

gfx::Rgb lerp(gfx::Rgb a, gfx::Rgb b, int num, int den) {
  return gfx::rgb(mix(gfx::red(a), gfx::red(b), num, den), mix(gfx::green(a), gfx::green(b), num, den),
                  mix(gfx::blue(a), gfx::blue(b), num, den));
}

// Inside the bar (1, 1) .. (90, 25) with rounded ends, and on its rim.
int barDepth(int x, int y) {
  const int left = 1, top = 1, right = kWidth - 2, bottom = kCellHeight - 2;
  if (x < left || x > right || y < top || y > bottom) return -1;
  int cx = x, cy = y;
  if (x < left + kRadius) cx = left + kRadius;
  if (x > right - kRadius) cx = right - kRadius;
  if (y < top + kRadius) cy = top + kRadius;
  if (y > bottom - kRadius) cy = bottom - kRadius;
  const int dx = x - cx, dy = y - cy;
  const int d2 = dx * dx + dy * dy;
  if (d2 > kRadius * kRadius) return -1;
  return d2 > (kRadius - 1) * (kRadius - 1) || y == top || y == bottom ? 0 : 1;
}

}  // namespace

foundation::PicturePtr makeDefaultSkin() {
  auto bmp = std::make_shared<gfx::Bitmap>(kWidth, kCellHeight * 4);
  bmp->fill(kWhite);
  for (int cell = 0; cell < 4; ++cell) {
    const Shade& s = kShades[cell];
    for (int y = 0; y < kCellHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const int depth = barDepth(x, y);
        if (depth < 0) continue;
        const gfx::Rgb c = depth == 0 ? s.rim : lerp(s.top, s.bottom, y, kCellHeight - 1);
        bmp->setPixel(x, cell * kCellHeight + y, c);
      }
  }
  return gfx::Picture::fromBitmap(std::move(bmp));
}

}  // namespace skShapePadLib
