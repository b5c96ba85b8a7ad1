#pragma once
// The pictures a program carries (alternative skins, backgrounds): drawn in
// code by the program's pictures.cpp, written as PNGs into its pictures/
// folder by NAME_write_pictures, and read from there by its form file. A
// test redraws them and checks the files still match.

#pragma GCC visibility push(default)

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gfx/geometry.h"
#include "gfx/objects.h"

namespace demo {

struct PictureSpec {
  std::string file;  // "pictures/xp.png" (relative to the program's folder)
  std::function<gfx::BitmapPtr()> draw;
};

// Defined by each program's pictures.cpp.
std::vector<PictureSpec> programPictures();

// NAME_write_pictures [--check] FOLDER: writes every picture under FOLDER, or
// with --check compares them with the files there (exit 1 on a difference).
int picturesWriterMain(int argc, char** argv, const std::vector<PictureSpec>& pictures);

// Small drawing helpers for the writers (colours 0x00RRGGBB).
namespace art {

gfx::BitmapPtr canvas(int w, int h, gfx::Rgb fill);
void fill(gfx::Bitmap& b, const gfx::Rect& r, gfx::Rgb c);
// A frame `thickness` pixels wide inside r.
void frame(gfx::Bitmap& b, const gfx::Rect& r, gfx::Rgb c, int thickness = 1);
// Top-to-bottom (vertical) or left-to-right gradient over r.
void gradient(gfx::Bitmap& b, const gfx::Rect& r, gfx::Rgb from, gfx::Rgb to, bool vertical = true);
// A filled disc (centre and radius in pixels; edge pixels by coverage of the centre).
void disc(gfx::Bitmap& b, double cx, double cy, double radius, gfx::Rgb c);
// A filled ellipse inside r.
void ellipse(gfx::Bitmap& b, const gfx::Rect& r, gfx::Rgb c);
// Cuts the corners of r to `mask` (a rounded look for nine-slice cells).
void cutCorners(gfx::Bitmap& b, const gfx::Rect& r, gfx::Rgb mask, int size = 2);
// A tick (check mark) in a w x h box at (x, y).
void tick(gfx::Bitmap& b, int x, int y, int w, int h, gfx::Rgb c);
gfx::Rgb mix(gfx::Rgb a, gfx::Rgb b, double t);

// A scroll-bar skin: 68 x 68, 4 x 4 cells of 17; columns decrement arrow,
// increment arrow, thumb body (the track in the last row), grip on magenta;
// rows normal, hover, pressed, disabled. Drawn along the bar, so the vertical
// skin is the horizontal one turned.
struct ScrollerLook {
  gfx::Rgb edge, face, arrow;
};
struct ScrollerScheme {
  ScrollerLook rows[3];  // normal, hover, pressed
  gfx::Rgb disabledEdge, disabledFace, track, trackEdge;
  bool rounded;
};
gfx::BitmapPtr scrollerSkin(const ScrollerScheme& scheme, bool vertical);

}  // namespace art

}  // namespace demo

#pragma GCC visibility pop
