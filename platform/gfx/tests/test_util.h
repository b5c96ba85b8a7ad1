#pragma once
// Small fixtures for the drawing-layer tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <vector>

#include "gfx/dc.h"
#include "gfx/draw.h"
#include "gfx/objects.h"

namespace gfx {

void PrintTo(const LiveCounts& c, std::ostream* os);

namespace test {

// A memory context holding its own bitmap; gives the bitmap back on exit.
struct Canvas {
  Canvas(int w, int h, PixelFormat f = PixelFormat::Rgb32, std::uint32_t fillValue = 0);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  std::uint32_t at(int x, int y) const { return bitmap->pixel(x, y); }
  BitmapPtr bitmap;
  Dc dc;
  BitmapPtr previous;
};

// Every pixel its own colour: x in the upper 12 bits, y in the lower 12.
std::uint32_t cellColour(int x, int y);
void fillPattern(Bitmap& b);
void fillRandom(Bitmap& b, std::mt19937& rng, const std::vector<std::uint32_t>& palette);
std::vector<std::uint32_t> pixels(const Bitmap& b);

// Fails the test if the live object counts differ at the end of the scope.
class CountsUnchanged {
 public:
  CountsUnchanged() : before_(liveCounts()) {}
  ~CountsUnchanged() { EXPECT_EQ(liveCounts(), before_); }

 private:
  LiveCounts before_;
};

}  // namespace test
}  // namespace gfx
