// The built-in skin: 15 x 70, seven stacked cells of 15 x 10. Cells 0 to 5
// are the colour schemes, each of three 5-pixel columns from pale through
// medium to the full colour, with a glossy top, a darker foot and a light
// left edge on every column (the full colour itself sits at mid-height of
// the rightmost column). Cell 6 is the frame: a rounded blue-grey outline,
// two softer rings and a white interior. Rows of the frame's centre and
// columns of its edges are uniform, so stretching keeps the look.

#include <algorithm>

#include "skFillGauge/skFillGauge.h"

namespace skFillGaugeLib {

namespace {

constexpr gfx::Rgb kSchemes[6] = {
    gfx::rgb(47, 216, 47),   // 默认: green
    gfx::rgb(0, 121, 247),   // 水蓝: bright blue
    gfx::rgb(8, 65, 74),     // 幽蓝: deep steel blue
    gfx::rgb(255, 211, 49),  // 淡黄: yellow
    gfx::rgb(115, 117, 115), // 银灰: grey
    gfx::rgb(231, 130, 57),  // 桔红: orange
};
constexpr gfx::Rgb kWhite = gfx::rgb(255, 255, 255);
constexpr gfx::Rgb kBlack = gfx::rgb(0, 0, 0);
constexpr gfx::Rgb kRings[3] = {gfx::rgb(0x7A, 0x8A, 0x99), gfx::rgb(0xC6, 0xCE, 0xD6),
                                gfx::rgb(0xEE, 0xF1, 0xF4)};
constexpr gfx::Rgb kFrameCorner = gfx::rgb(0xD8, 0xDC, 0xE0);

gfx::Rgb mix(gfx::Rgb a, gfx::Rgb b, double t) {
  const auto ch = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(gfx::roundHalfEven(x + (y - x) * t));
  };
  return gfx::rgb(ch(gfx::red(a), gfx::red(b)), ch(gfx::green(a), gfx::green(b)),
                  ch(gfx::blue(a), gfx::blue(b)));
}

gfx::Rgb colourPixel(gfx::Rgb full, int x, int y) {
  const int column = x / kBlockWidth;  // 0 pale, 1 medium, 2 full
  gfx::Rgb c = column == 0 ? mix(full, kWhite, 0.65) : column == 1 ? mix(full, kWhite, 0.35) : full;
  if (y == 0) c = mix(c, kWhite, 0.45);
  else if (y == 1) c = mix(c, kWhite, 0.25);
  else if (y == 8) c = mix(c, kBlack, 0.12);
  else if (y == 9) c = mix(c, kBlack, 0.22);
  if (x % kBlockWidth == 0 && y > 0 && y < 9) c = mix(c, kWhite, 0.2);
  return c;
}

gfx::Rgb framePixel(int x, int y) {
  const int dx = std::min(x, kSkinWidth - 1 - x);
  const int dy = std::min(y, kCellHeight - 1 - y);
  if (dx == 0 && dy == 0) return kFrameCorner;  // the rounded corner
  const int ring = std::min(dx, dy);
  return ring < 3 ? kRings[ring] : kWhite;
}

}  // namespace

foundation::PicturePtr makeDefaultSkin() {
  auto bitmap = std::make_shared<gfx::Bitmap>(kSkinWidth, kFrameTop + kCellHeight);
  for (int s = 0; s < 6; ++s)
    for (int y = 0; y < kCellHeight; ++y)
      for (int x = 0; x < kSkinWidth; ++x)
        bitmap->setPixel(x, s * kCellHeight + y, colourPixel(kSchemes[s], x, y));
  for (int y = 0; y < kCellHeight; ++y)
    for (int x = 0; x < kSkinWidth; ++x) bitmap->setPixel(x, kFrameTop + y, framePixel(x, y));
  return gfx::Picture::fromBitmap(std::move(bitmap));
}

}  // namespace skFillGaugeLib
