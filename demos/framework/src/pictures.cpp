/*
 * Draws pictures pixel by pixel into bitmaps and writes or checks them as PNGs. The art helpers
 * each paint through setPixel over half-open rectangles (left and top inclusive, right and bottom
 * exclusive), and scrollerSkin puts the colour and shape helpers together into one sheet of
 * scroller parts. picturesWriterMain walks the PictureSpec list. For each picture it either saves
 * the fresh drawing under the given folder or, with --check, compares the drawing with the PNG
 * already there and counts every mismatch or failure.
 */
#include "demo/pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>

#include "gfx/image_io.h"

namespace demo {

namespace art {

gfx::BitmapPtr canvas(int w, int h, gfx::Rgb c) {
  auto b = std::make_shared<gfx::Bitmap>(w, h);
  b->fill(c);
  return b;
}

// Rows run from top to bottom-1 and columns from left to right-1, so an empty or inverted
// rectangle paints nothing.
void fill(gfx::Bitmap& b, const gfx::Rect& r, gfx::Rgb c) {
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) b.setPixel(x, y, c);
}

// A pixel is painted when it lies within t of any side. With t=2 on a 10x10 rectangle, the outer
// two rings (64 pixels) are painted and a 6x6 centre is left; a t of half the size or more fills
// the rectangle.
void frame(gfx::Bitmap& b, const gfx::Rect& r, gfx::Rgb c, int t) {
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (x < r.left + t || x >= r.right - t || y < r.top + t || y >= r.bottom - t) b.setPixel(x, y, c);
}

// Blends the three 8-bit channels one at a time; the top byte of the inputs is dropped. t=0 gives
// a and t=1 gives b. For example, a channel going from 0x00 to 0xFF at t=0.5 is 127.5, which
// gfx::roundHalfEven takes to 128. The clamp keeps a t outside 0..1 inside a byte.
gfx::Rgb mix(gfx::Rgb a, gfx::Rgb b, double t) {
  auto ch = [&](int shift) {
    const double va = (a >> shift) & 0xFF, vb = (b >> shift) & 0xFF;
    return static_cast<gfx::Rgb>(std::clamp(gfx::roundHalfEven(va + (vb - va) * t), 0, 255)) << shift;
  };
  return ch(16) | ch(8) | ch(0);
}

void gradient(gfx::Bitmap& b, const gfx::Rect& r, gfx::Rgb from, gfx::Rgb to, bool vertical) {
  // The divisor is the span minus one, so the last column or row gets t=1 exactly. A width of 5
  // gives n=4 and t = 0, .25, .5, .75, 1. The max keeps a one-pixel span from dividing by zero.
  const int n = std::max(1, (vertical ? r.height() : r.width()) - 1);
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      b.setPixel(x, y, mix(from, to, static_cast<double>(vertical ? y - r.top : x - r.left) / n));
}

void disc(gfx::Bitmap& b, double cx, double cy, double radius, gfx::Rgb c) {
  // Scans the bounding box widened by one pixel on each side and paints every pixel whose centre
  // (x+0.5, y+0.5) lies within the radius.
  for (int y = static_cast<int>(cy - radius) - 1; y <= static_cast<int>(cy + radius) + 1; ++y)
    for (int x = static_cast<int>(cx - radius) - 1; x <= static_cast<int>(cx + radius) + 1; ++x)
      if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius) b.setPixel(x, y, c);
}

void ellipse(gfx::Bitmap& b, const gfx::Rect& r, gfx::Rgb c) {
  const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
  const double rx = r.width() / 2.0, ry = r.height() / 2.0;
  // A zero-width or zero-height rectangle returns here, before the normalised distances below
  // would divide by zero.
  if (rx <= 0 || ry <= 0) return;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      // The pixel centre is scaled into unit-circle coordinates; the pixel is inside the ellipse
      // when the sum of squares is at most 1.
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) b.setPixel(x, y, c);
    }
}

void cutCorners(gfx::Bitmap& b, const gfx::Rect& r, gfx::Rgb mask, int size) {
  // At each corner this paints a right triangle of size*(size+1)/2 pixels in the mask colour; size
  // 3 gives 6 pixels per corner.
  for (int i = 0; i < size; ++i)
    for (int j = 0; i + j < size; ++j) {
      b.setPixel(r.left + i, r.top + j, mask);
      b.setPixel(r.right - 1 - i, r.top + j, mask);
      b.setPixel(r.left + i, r.bottom - 1 - j, mask);
      b.setPixel(r.right - 1 - i, r.bottom - 1 - j, mask);
    }
}

void tick(gfx::Bitmap& b, int x, int y, int w, int h, gfx::Rgb c) {
  // Down-right from a third of the way, then up-right to the corner; two
  // pixels thick.
  const int midX = x + w / 3, baseY = y + h - 2;
  // The first stroke steps one pixel right and one down each time, ending at (midX, baseY). For
  // example, w=12 puts midX at x+4, so the stroke starts 4 pixels above the base.
  for (int i = 0; i <= midX - x; ++i) {
    const int py = baseY - (midX - x - i);
    b.setPixel(x + i, py, c);
    b.setPixel(x + i, py - 1, c);
  }
  for (int i = 0; i < x + w - midX; ++i) {
    // The second stroke rises h-2 pixels over its x+w-midX steps, using integer division. With
    // w=12 and h=10 that is 8 steps, one pixel up per step.
    const int py = baseY - (i * (h - 2)) / std::max(1, x + w - midX);
    b.setPixel(midX + i, py, c);
    b.setPixel(midX + i, py - 1, c);
  }
}

// Builds a 68x68 sheet of 4x4 cells, each 17 px. Rows 0 to 2 take s.rows[row] and row 3 is the
// disabled look. Column 0 holds the decrement arrow, column 1 the increment arrow, column 2 the
// thumb body and column 3 the thumb ridges. put swaps a and c for a vertical bar, so a always runs
// along the bar.
gfx::BitmapPtr scrollerSkin(const ScrollerScheme& s, bool vertical) {
  constexpr int kCell = 17;
  auto b = canvas(4 * kCell, 4 * kCell, 0xFF00FF);
  const auto put = [&](int column, int row, int a, int c, gfx::Rgb v) {
    b->setPixel(column * kCell + (vertical ? c : a), row * kCell + (vertical ? a : c), v);
  };
  for (int row = 0; row < 4; ++row) {
    const bool disabled = row == 3;
    const ScrollerLook look = disabled ? ScrollerLook{s.disabledEdge, s.disabledFace, s.disabledEdge} : s.rows[row];
    for (int a = 0; a < kCell; ++a)
      for (int c = 0; c < kCell; ++c) {
        const bool edge = a == 0 || c == 0 || a == kCell - 1 || c == kCell - 1;
        // Only when rounded do the four corner pixels of a cell take the track colour instead of
        // the edge.
        const bool corner = s.rounded && (a == 0 || a == kCell - 1) && (c == 0 || c == kCell - 1);
        const gfx::Rgb box = corner ? s.track : edge ? look.edge : look.face;
        // Arrows: a triangle pointing back (decrement) or on (increment).
        for (int column = 0; column < 2; ++column) {
          // The tip sits at a=5 (column 0) or a=11 (column 1), and depth grows away from the tip
          // up to 3. At depth d, pixels with |c-8| <= d are painted, giving widths 1, 3, 5 and 7.
          const int tip = column == 0 ? 5 : 11;
          const int depth = column == 0 ? a - tip : tip - a;
          const bool arrow = depth >= 0 && depth <= 3 && std::abs(c - 8) <= depth;
          put(column, row, a, c, arrow ? look.arrow : box);
        }
        // The thumb body: edges across the bar, caps at its ends, uniform in
        // the middle so it stretches cleanly.
        if (disabled) put(2, row, a, c, c == 0 || c == kCell - 1 ? s.trackEdge : s.track);
        else put(2, row, a, c, corner ? s.track : edge ? look.edge : look.face);
        // Marks a=5, 8 and 11 for c from 5 to 11: three lines, each 7 pixels long. Everything else
        // in column 3 keeps 0xFF00FF.
        const bool ridge = !disabled && a >= 5 && a <= 11 && c >= 5 && c <= 11 && (a - 5) % 3 == 0;
        put(3, row, a, c, ridge ? look.edge : 0xFF00FF);
      }
  }
  return b;
}

}  // namespace art

// --check may come anywhere, and the first other argument is the folder. A second non-flag
// argument clears the folder and ends the loop, so usage is printed. The result is 2 for usage, 1
// when any picture differs or fails, and 0 otherwise.
int picturesWriterMain(int argc, char** argv, const std::vector<PictureSpec>& pictures) {
  bool check = false;
  const char* folder = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--check") == 0) check = true;
    else if (!folder) folder = argv[i];
    else folder = nullptr, i = argc;
  }
  if (!folder) {
    std::fprintf(stderr, "usage: %s [--check] FOLDER\n", argc > 0 ? argv[0] : "write_pictures");
    return 2;
  }
  int differing = 0;
  for (const PictureSpec& p : pictures) {
    const std::filesystem::path file = std::filesystem::path(folder) / p.file;
    // An exception from drawing, writing or reading is printed with the file and counted, and the
    // loop moves on to the next picture.
    try {
      const gfx::BitmapPtr drawn = p.draw();
      if (!check) {
        std::filesystem::create_directories(file.parent_path());
        gfx::writePngFile(*drawn, file);
        continue;
      }
      const gfx::Image kept = gfx::readImageFile(file);
      // The check compares sizes, then only the low 24 bits of each pixel (alpha is ignored), and
      // stops at the first pixel that differs.
      bool same = kept.width == drawn->width() && kept.height == drawn->height();
      for (int y = 0; same && y < kept.height; ++y)
        for (int x = 0; same && x < kept.width; ++x)
          same = (kept.argb[static_cast<std::size_t>(y * kept.width + x)] & 0xFFFFFF) == (drawn->pixel(x, y) & 0xFFFFFF);
      if (!same) {
        std::fprintf(stderr, "%s differs from what the writer draws; run the writer again\n",
                     file.string().c_str());
        ++differing;
      }
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", file.string().c_str(), e.what());
      ++differing;
    }
  }
  return differing ? 1 : 0;
}

}  // namespace demo
