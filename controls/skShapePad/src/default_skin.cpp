// The built-in skin, drawn pixel by pixel: four 92 x 27 cells stacked from
// top to bottom, each a rounded bar on white (the mask colour of a new
// button): blue for normal, hover (lighter) and pressed (darker, lit from
// below), grey for disabled. No pixel of a bar is pure white, so the shape
// is exactly the bar.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "skShapePad/skShapePad.h"

namespace skShapePadLib {

namespace {

constexpr int kWidth = 92;
constexpr int kCellHeight = 27;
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

// The bar fills x 1 .. 90 and y 1 .. 25 with half-round ends: 1 on its rim,
// 2 inside, 0 outside. Pixel centres are measured against the ends' circles.
int barDepth(int x, int y) {
  constexpr double left = 1, right = kWidth - 1, top = 1, bottom = kCellHeight - 1;
  constexpr double r = (bottom - top) / 2;
  const double px = x + 0.5, py = y + 0.5;
  if (px < left || px > right || py < top || py > bottom) return 0;
  const double cx = std::clamp(px, left + r, right - r);
  const double d = std::hypot(px - cx, py - (top + r));
  if (d > r) return 0;
  return d > r - 1 ? 1 : 2;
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
        if (depth == 0) continue;
        const gfx::Rgb c = depth == 1 ? s.rim : lerp(s.top, s.bottom, y, kCellHeight - 1);
        bmp->setPixel(x, cell * kCellHeight + y, c);
      }
  }
  return gfx::Picture::fromBitmap(std::move(bmp));
}

}  // namespace skShapePadLib
