// The built-in skins: a 68 x 68 grid of 17 x 17 cells. Columns: decrement
// arrow, increment arrow, thumb body (track background in the last row),
// grip on magenta. Rows: normal, hover, pressed, disabled.
//
// Each cell is drawn in bar coordinates, a along the bar and c across it, so
// the vertical skin is the horizontal one turned: its arrows point up and
// down, its thumb caps sit at the top and bottom and its grip ridges run
// horizontally. Along the bar the stretched parts (thumb middle, track) are
// uniform, so stretching keeps the look at any length.

#include <algorithm>
#include <cstdlib>

#include "gfx/draw.h"
#include "skScroller/scroll_bar.h"

namespace skScroller {

namespace {

constexpr gfx::Rgb kMagenta = 0xFF00FF;
constexpr int kLast = kCell - 1;  // 16

struct Look {
  gfx::Rgb border;
  gfx::Rgb faceLight;  // across the bar, at its first edge
  gfx::Rgb faceDark;   // at its far edge
  gfx::Rgb mark;       // arrow
  gfx::Rgb ridgeLight;
  gfx::Rgb ridgeDark;
};

// Rows in order: normal, hover, pressed, disabled.
constexpr Look kLooks[4] = {
    {gfx::rgb(0x98, 0xAE, 0xDC), gfx::rgb(0xE6, 0xEE, 0xFC), gfx::rgb(0xC2, 0xD3, 0xF5),
     gfx::rgb(0x4D, 0x61, 0x85), gfx::rgb(0xF2, 0xF6, 0xFE), gfx::rgb(0x8C, 0xA0, 0xCF)},
    {gfx::rgb(0x7E, 0x9E, 0xD9), gfx::rgb(0xFA, 0xFC, 0xFF), gfx::rgb(0xD0, 0xDF, 0xFC),
     gfx::rgb(0x2F, 0x4A, 0x7A), gfx::rgb(0xFF, 0xFF, 0xFE), gfx::rgb(0x70, 0x88, 0xC0)},
    {gfx::rgb(0x6A, 0x86, 0xC4), gfx::rgb(0xA6, 0xBC, 0xEA), gfx::rgb(0xC6, 0xD5, 0xF4),
     gfx::rgb(0x1F, 0x35, 0x60), gfx::rgb(0xD0, 0xDC, 0xF5), gfx::rgb(0x5A, 0x72, 0xA8)},
    {gfx::rgb(0xD2, 0xD2, 0xCC), gfx::rgb(0xF4, 0xF4, 0xF0), gfx::rgb(0xE8, 0xE8, 0xE2),
     gfx::rgb(0xB4, 0xB4, 0xAC), gfx::rgb(0xF4, 0xF4, 0xF0), gfx::rgb(0xC8, 0xC8, 0xC2)},
};
constexpr gfx::Rgb kTrackEdge = gfx::rgb(0xE2, 0xE6, 0xEE);
constexpr gfx::Rgb kTrack = gfx::rgb(0xF4, 0xF5, 0xFA);

gfx::Rgb mix(gfx::Rgb a, gfx::Rgb b, double t) {
  const auto ch = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(gfx::roundHalfEven(x + (y - x) * t));
  };
  return gfx::rgb(ch(gfx::red(a), gfx::red(b)), ch(gfx::green(a), gfx::green(b)),
                  ch(gfx::blue(a), gfx::blue(b)));
}

gfx::Rgb face(const Look& look, int c) {
  return mix(look.faceLight, look.faceDark, static_cast<double>(c) / kLast);
}

// A rounded box: the border on every side with its corner pixels blended into
// the track, a light inner ring at the first edges, the face inside.
gfx::Rgb boxPixel(const Look& look, int a, int c) {
  const bool edgeA = a == 0 || a == kLast;
  const bool edgeC = c == 0 || c == kLast;
  if (edgeA && edgeC) return mix(kTrack, look.border, 0.45);
  if (edgeA || edgeC) return look.border;
  if (a == 1 || c == 1) return mix(face(look, c), gfx::rgb(0xFF, 0xFF, 0xFF), 0.5);
  return face(look, c);
}

// The arrow: a small triangle pointing toward the start of the bar (the
// decrement arrow) or toward its end.
bool onArrow(int a, int c, bool increment) {
  const int t = (increment ? kLast - a : a) - 6;  // 0 at the tip
  return t >= 0 && t <= 3 && std::abs(c - 8) <= t;
}

gfx::Rgb arrowPixel(const Look& look, int a, int c, bool increment) {
  return onArrow(a, c, increment) ? look.mark : boxPixel(look, a, c);
}

// The thumb body: caps of 3 at both ends along the bar, a middle that does
// not change along it.
gfx::Rgb thumbPixel(const Look& look, int a, int c) {
  const int capA = a < 3 ? a : a > kLast - 3 ? kLast - a : 3;
  return boxPixel(look, capA == 3 ? 5 : capA, c);
}

gfx::Rgb trackPixel(int, int c) { return c == 0 || c == kLast ? kTrackEdge : kTrack; }

// Four ridges across the bar, a light and a dark line each, in the middle of
// a magenta cell.
gfx::Rgb gripPixel(const Look& look, int a, int c) {
  if (c < 5 || c > 11 || a < 4 || a > 11) return kMagenta;
  return (a - 4) % 2 == 0 ? look.ridgeLight : look.ridgeDark;
}

}  // namespace

foundation::PicturePtr drawScrollerSkin(Orientation orientation) {
  auto bitmap = std::make_shared<gfx::Bitmap>(4 * kCell, 4 * kCell);
  const bool vertical = orientation == Orientation::Vertical;
  const auto put = [&](int column, int row, int a, int c, gfx::Rgb v) {
    const int x = column * kCell + (vertical ? c : a);
    const int y = row * kCell + (vertical ? a : c);
    bitmap->setPixel(x, y, v);
  };
  for (int row = 0; row < 4; ++row) {
    const Look& look = kLooks[row];
    for (int a = 0; a < kCell; ++a)
      for (int c = 0; c < kCell; ++c) {
        put(0, row, a, c, arrowPixel(look, a, c, false));
        put(1, row, a, c, arrowPixel(look, a, c, true));
        put(2, row, a, c, row == RowDisabled ? trackPixel(a, c) : thumbPixel(look, a, c));
        put(3, row, a, c, row == RowDisabled ? kMagenta : gripPixel(look, a, c));
      }
  }
  return gfx::Picture::fromBitmap(std::move(bitmap));
}

}  // namespace skScroller
