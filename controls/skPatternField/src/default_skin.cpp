// The built-in spin-button skin, 108 x 36, drawn pixel by pixel. The upper
// half serves vertical buttons (18 x 9 faces, up above down), the lower half
// horizontal ones (9 x 18 faces, left then right within each state's 18
// columns); columns 0..71 hold the faces of the states normal, hot, pressed
// and disabled, 72..89 the arrows of states 0..2 and 90..107 the disabled
// arrows, on magenta (transparent).

#include "skPatternField/skPatternField.h"

namespace skPatternFieldLib {
namespace {

constexpr gfx::Rgb kMagenta = gfx::rgb(255, 0, 255);

struct Look {
  gfx::Rgb edge, top, bottom;
};
constexpr Look kLooks[4] = {
    {gfx::rgb(95, 158, 209), gfx::rgb(246, 250, 254), gfx::rgb(208, 226, 244)},  // normal
    {gfx::rgb(60, 127, 177), gfx::rgb(255, 255, 255), gfx::rgb(190, 226, 252)},  // hot
    {gfx::rgb(44, 98, 139), gfx::rgb(164, 200, 232), gfx::rgb(214, 232, 248)},   // pressed
    {gfx::rgb(192, 192, 192), gfx::rgb(244, 244, 244), gfx::rgb(232, 232, 232)}, // disabled
};
constexpr gfx::Rgb kArrow = gfx::rgb(30, 57, 91);
constexpr gfx::Rgb kPaleArrow = gfx::rgb(160, 160, 160);

std::uint8_t mix(int a, int b, int i, int n) { return static_cast<std::uint8_t>(a + (b - a) * i / (n > 1 ? n - 1 : 1)); }

void face(gfx::Bitmap& bmp, int x0, int y0, int w, int h, const Look& l) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      const gfx::Rgb c = edge ? l.edge
                              : gfx::rgb(mix(gfx::red(l.top), gfx::red(l.bottom), y, h),
                                         mix(gfx::green(l.top), gfx::green(l.bottom), y, h),
                                         mix(gfx::blue(l.top), gfx::blue(l.bottom), y, h));
      bmp.setPixel(x0 + x, y0 + y, c);
    }
}

// A small filled triangle centred in the w x h cell, pointing dir
// (0 up, 1 down, 2 left, 3 right).
void arrow(gfx::Bitmap& bmp, int x0, int y0, int w, int h, int dir, gfx::Rgb c) {
  const int cx = x0 + w / 2, cy = y0 + h / 2;
  for (int k = 0; k < 3; ++k)
    for (int j = -k; j <= k; ++j) {
      switch (dir) {
        case 0: bmp.setPixel(cx + j, cy - 1 + k, c); break;
        case 1: bmp.setPixel(cx + j, cy + 1 - k, c); break;
        case 2: bmp.setPixel(cx - 1 + k, cy + j, c); break;
        default: bmp.setPixel(cx + 1 - k, cy + j, c); break;
      }
    }
}

}  // namespace

gfx::BitmapPtr makeDefaultSkin() {
  auto bmp = std::make_shared<gfx::Bitmap>(kSkinWidth, kSkinHeight);
  bmp->fill(kMagenta);
  for (int s = 0; s < 4; ++s) {
    face(*bmp, 18 * s, 0, 18, 9, kLooks[s]);   // vertical up
    face(*bmp, 18 * s, 9, 18, 9, kLooks[s]);   // vertical down
    face(*bmp, 18 * s, 18, 9, 18, kLooks[s]);  // horizontal left
    face(*bmp, 18 * s + 9, 18, 9, 18, kLooks[s]);  // horizontal right
  }
  for (int g = 0; g < 2; ++g) {
    const int x = 72 + 18 * g;
    const gfx::Rgb c = g == 0 ? kArrow : kPaleArrow;
    arrow(*bmp, x, 0, 18, 9, 0, c);
    arrow(*bmp, x, 9, 18, 9, 1, c);
    arrow(*bmp, x, 18, 9, 18, 2, c);
    arrow(*bmp, x + 9, 18, 9, 18, 3, c);
  }
  return bmp;
}

}  // namespace skPatternFieldLib
