#pragma once
// A white bitmap in a memory context, and a reader that turns what the test
// font drew back into a pattern: "n" a narrow block, "W" a wide block, "." a
// full stop, " " a blank advance.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gfx/dc.h"
#include "gfx/objects.h"
#include "text/draw_text.h"
#include "text/font.h"
#include "text/test_font.h"

namespace text::testing {

inline constexpr gfx::Rgb kPaper = 0xFFFFFF;
inline constexpr gfx::Rgb kInk = 0x102030;
inline constexpr int kPx = 12;  // SkTest at 9 pt
inline constexpr int kNarrow = kPx / 2;
inline constexpr int kWide = kPx;
inline constexpr int kAscent = kPx - kPx / 4;

inline FontPtr testFont(double points = 9.0, bool underline = false, bool strike = false) {
  FontSpec s;
  s.face = kTestFace;
  s.sizePoints = points;
  s.underline = underline;
  s.strikethrough = strike;
  return Font::create(s);
}

struct Canvas {
  explicit Canvas(int w = 200, int h = 80, FontPtr font = testFont())
      : bitmap(std::make_shared<gfx::Bitmap>(w, h)), dc(std::make_unique<gfx::Dc>()) {
    bitmap->fill(kPaper);
    dc->selectBitmap(bitmap);
    if (font) dc->selectFont(font);
    dc->setTextColor(kInk);
    dc->setBkMode(gfx::BkMode::Transparent);
  }
  ~Canvas() {
    dc->selectBitmap(gfx::Bitmap::stockMono());
  }

  gfx::Rgb at(int x, int y) const { return bitmap->pixel(x, y); }
  bool ink(int x, int y) const { return at(x, y) == kInk; }
  int inkCount() const {
    int n = 0;
    for (int y = 0; y < bitmap->height(); ++y)
      for (int x = 0; x < bitmap->width(); ++x) n += ink(x, y);
    return n;
  }
  int changedCount() const {
    int n = 0;
    for (int y = 0; y < bitmap->height(); ++y)
      for (int x = 0; x < bitmap->width(); ++x) n += at(x, y) != kPaper;
    return n;
  }
  // Bounding box of the ink; empty when there is none.
  gfx::Rect inkBounds() const {
    gfx::Rect r{bitmap->width(), bitmap->height(), 0, 0};
    for (int y = 0; y < bitmap->height(); ++y)
      for (int x = 0; x < bitmap->width(); ++x)
        if (ink(x, y)) {
          r.left = std::min(r.left, x);
          r.top = std::min(r.top, y);
          r.right = std::max(r.right, x + 1);
          r.bottom = std::max(r.bottom, y + 1);
        }
    return r.empty() ? gfx::Rect{} : r;
  }

  struct Read {
    int x = -1;  // left of the first glyph
    std::string text;
  };
  // Reads the line whose box starts at row `top` (glyphs of the 12-pixel font).
  Read readLine(int top, int px = kPx) const {
    const int asc = px - px / 4;
    const int bottomRow = top + asc - 1, topRow = top;
    const int narrow = px / 2 - 1, wide = px - 1, blank = px / 2;
    Read r;
    int x = 0, lastEnd = -1;
    const int w = bitmap->width();
    while (x < w) {
      if (!ink(x, bottomRow)) {
        ++x;
        continue;
      }
      int end = x;
      while (end < w && ink(end, bottomRow)) ++end;
      if (r.x < 0) {
        r.x = x;
      } else {
        const int gap = x - lastEnd;
        for (int k = 0; k < (gap - 1) / blank; ++k) r.text += ' ';
      }
      const int len = end - x;
      const bool tall = ink(x, topRow);
      if (!tall && len == narrow)
        r.text += '.';
      else if (len == narrow)
        r.text += 'n';
      else if (len == wide)
        r.text += 'W';
      else
        r.text += '?';
      lastEnd = end;
      x = end;
    }
    return r;
  }

  std::shared_ptr<gfx::Bitmap> bitmap;
  std::unique_ptr<gfx::Dc> dc;
};

}  // namespace text::testing
