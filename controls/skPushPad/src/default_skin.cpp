// The built-in skin: five 18 x 21 cells side by side (normal, pressed,
// disabled, hover, focus). Each cell has a 3-pixel border (the nine-slice
// margin of BorderWidth 3) made of an outline in the state's colour, a softer
// ring and a light inner ring, corners blended into the form's colour so they
// look rounded, and a face that shades gently from top to bottom. Rows of the
// centre are uniform, so stretching keeps the look at any size.

#include <algorithm>

#include "gfx/dc.h"
#include "gfx/draw.h"
#include "skPushPad/skPushPad.h"

namespace skPushPadLib {

namespace {

constexpr int kCellWidth = 18;
constexpr int kCellHeight = 21;
constexpr gfx::Rgb kFormColor = gfx::rgb(0xD4, 0xD0, 0xC8);  // what the corners blend into

struct CellLook {
  gfx::Rgb outline;
  gfx::Rgb faceTop;
  gfx::Rgb faceBottom;
};

// Cells in state order.
constexpr CellLook kLooks[kSkinCells] = {
    {gfx::rgb(0x00, 0x3C, 0x74), gfx::rgb(0xFF, 0xFF, 0xFF), gfx::rgb(0xE3, 0xE3, 0xDB)},  // normal
    {gfx::rgb(0x00, 0x3C, 0x74), gfx::rgb(0xC8, 0xC8, 0xC2), gfx::rgb(0xDE, 0xDE, 0xD8)},  // pressed
    {gfx::rgb(0xAC, 0xA8, 0xA0), gfx::rgb(0xF7, 0xF6, 0xF0), gfx::rgb(0xEE, 0xED, 0xE6)},  // disabled
    {gfx::rgb(0xE8, 0x8C, 0x10), gfx::rgb(0xFF, 0xFF, 0xFF), gfx::rgb(0xE3, 0xE3, 0xDB)},  // hover
    {gfx::rgb(0x5C, 0x9C, 0xE6), gfx::rgb(0xFF, 0xFF, 0xFF), gfx::rgb(0xE3, 0xE3, 0xDB)},  // focus
};

// a + (b - a) * t per channel, t in [0, 1].
gfx::Rgb mix(gfx::Rgb a, gfx::Rgb b, double t) {
  const auto ch = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(gfx::roundHalfEven(x + (y - x) * t));
  };
  return gfx::rgb(ch(gfx::red(a), gfx::red(b)), ch(gfx::green(a), gfx::green(b)),
                  ch(gfx::blue(a), gfx::blue(b)));
}

gfx::Rgb cellPixel(const CellLook& look, int x, int y) {
  const int w = kCellWidth;
  const int h = kCellHeight;
  const gfx::Rgb face = mix(look.faceTop, look.faceBottom, static_cast<double>(y) / (h - 1));
  const int dx = std::min(x, w - 1 - x);  // distance from the nearer side
  const int dy = std::min(y, h - 1 - y);
  // The rounded corner: the outermost pixel fades into the form, its two
  // neighbours half way, and the outline steps inward.
  if (dx + dy == 0) return mix(kFormColor, look.outline, 0.2);
  if (dx + dy == 1) return mix(kFormColor, look.outline, 0.75);
  if (dx == 1 && dy == 1) return look.outline;
  switch (std::min(dx, dy)) {
    case 0: return look.outline;
    case 1: return mix(look.outline, face, 0.55);
    case 2: return mix(face, gfx::rgb(0xFF, 0xFF, 0xFF), 0.5);
    default: return face;
  }
}

}  // namespace

foundation::PicturePtr makeDefaultSkin() {
  auto bitmap = std::make_shared<gfx::Bitmap>(kCellWidth * kSkinCells, kCellHeight);
  gfx::Dc dc;
  dc.selectBitmap(bitmap);
  for (int cell = 0; cell < kSkinCells; ++cell)
    for (int y = 0; y < kCellHeight; ++y)
      for (int x = 0; x < kCellWidth; ++x)
        gfx::setPixel(dc, cell * kCellWidth + x, y, cellPixel(kLooks[cell], x, y));
  return gfx::Picture::fromBitmap(std::move(bitmap));
}

}  // namespace skPushPadLib
