#include "test_util.h"

namespace gfx {
namespace {

using test::Canvas;
using test::CountsUnchanged;

std::vector<std::uint32_t> row(const Bitmap& b, int y) { return {b.row(y), b.row(y) + b.width()}; }

TEST(StretchBlt, PlainPicksTheSourcePixelUnderEachCentre) {
  CountsUnchanged counts;
  Canvas src(4, 1), dst(8, 1);
  test::fillPattern(*src.bitmap);
  const auto c = [](int x) { return test::cellColour(x, 0); };
  stretchBlt(dst.dc, 0, 0, 8, 1, src.dc, 0, 0, 4, 1, Rop::SrcCopy);
  EXPECT_EQ(row(*dst.bitmap, 0), (std::vector<std::uint32_t>{c(0), c(0), c(1), c(1), c(2), c(2), c(3), c(3)}));
  // Shrinking 4 -> 2 samples the cells under the centres 1 and 3.
  stretchBlt(dst.dc, 0, 0, 2, 1, src.dc, 0, 0, 4, 1, Rop::SrcCopy);
  EXPECT_EQ(dst.at(0, 0), c(1));
  EXPECT_EQ(dst.at(1, 0), c(3));
  // 3 -> 5: centres at 0.3, 0.9, 1.5, 2.1, 2.7 of the source.
  stretchBlt(dst.dc, 0, 0, 5, 1, src.dc, 0, 0, 3, 1, Rop::SrcCopy);
  EXPECT_EQ(row(*dst.bitmap, 0), (std::vector<std::uint32_t>{c(0), c(0), c(1), c(2), c(2), c(2), c(3), c(3)}));
}

TEST(StretchBlt, PlainIsClippedAndKeepsTheScaleOfTheWholeBlock) {
  Canvas src(4, 4), dst(4, 4, PixelFormat::Rgb32, 7);
  test::fillPattern(*src.bitmap);
  dst.dc.setClip(Rect{1, 1, 3, 3});
  stretchBlt(dst.dc, -4, -4, 8, 8, src.dc, 0, 0, 4, 4, Rop::SrcCopy);
  // Device (1, 1) is block pixel (5, 5), whose centre lies on source (2, 2).
  EXPECT_EQ(dst.at(1, 1), test::cellColour(2, 2));
  EXPECT_EQ(dst.at(2, 2), test::cellColour(3, 3));
  EXPECT_EQ(dst.at(0, 0), 7u);
  EXPECT_EQ(dst.at(3, 3), 7u);
}

// The push button's nine-slice: pieces of one colour stretched by halftone
// keep exactly their colour, whatever the ratio and clipping.
TEST(StretchBlt, HalftoneKeepsAUniformSourceExactlyUniform) {
  CountsUnchanged counts;
  struct Case {
    int sw, sh, w, h;
  };
  for (const Case& c : {Case{15, 16, 300, 40}, Case{12, 15, 94, 24}, Case{7, 3, 3, 7},
                        Case{1, 1, 13, 5}, Case{100, 90, 3, 2}, Case{3, 3, 1000, 1}}) {
    for (std::uint32_t colour : {0x000000u, 0xFFFFFFu, 0x7F3A01u, 0xFF00FFu}) {
      Canvas src(c.sw + 4, c.sh + 4, PixelFormat::Rgb32, 0x123456);
      Canvas dst(c.w + 2, c.h + 2, PixelFormat::Rgb32, 0xEEEEEE);
      Brush b(colour);
      fillRect(src.dc, Rect::xywh(2, 2, c.sw, c.sh), b);
      dst.dc.setStretchMode(StretchMode::Halftone);
      stretchBlt(dst.dc, 1, 1, c.w, c.h, src.dc, 2, 2, c.sw, c.sh, Rop::SrcCopy);
      for (int y = 0; y < c.h + 2; ++y)
        for (int x = 0; x < c.w + 2; ++x) {
          const bool inside = x >= 1 && x <= c.w && y >= 1 && y <= c.h;
          ASSERT_EQ(dst.at(x, y), inside ? colour : 0xEEEEEEu) << c.sw << "x" << c.sh << " -> " << c.w << "x" << c.h << " at " << x << "," << y;
        }
    }
  }
}

TEST(StretchBlt, HalftoneAveragesTheCoveredArea) {
  // A 2:1 shrink of a checkerboard of a and b gives the mean in every cell.
  Canvas checker(8, 8), dst(4, 4);
  const std::uint32_t a = rgb(10, 200, 0), b = rgb(30, 101, 255);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) checker.bitmap->setPixel(x, y, (x + y) % 2 ? a : b);
  dst.dc.setStretchMode(StretchMode::Halftone);
  stretchBlt(dst.dc, 0, 0, 4, 4, checker.dc, 0, 0, 8, 8, Rop::SrcCopy);
  // (10+30)/2 = 20, (200+101)/2 = 150.5 -> 151, (0+255)/2 = 127.5 -> 128.
  EXPECT_EQ(test::pixels(*dst.bitmap), std::vector<std::uint32_t>(16, rgb(20, 151, 128)));

  // Three cells onto two: each destination cell covers 1.5 source cells.
  Canvas three(3, 1), two(2, 1);
  three.bitmap->setPixel(0, 0, rgb(0, 0, 0));
  three.bitmap->setPixel(1, 0, rgb(90, 30, 3));
  three.bitmap->setPixel(2, 0, rgb(180, 60, 6));
  two.dc.setStretchMode(StretchMode::Halftone);
  stretchBlt(two.dc, 0, 0, 2, 1, three.dc, 0, 0, 3, 1, Rop::SrcCopy);
  EXPECT_EQ(two.at(0, 0), rgb(30, 10, 1));    // (2*0 + 1*90) / 3
  EXPECT_EQ(two.at(1, 0), rgb(150, 50, 5));   // (1*90 + 2*180) / 3

  // Enlarging 1 -> 2 cells blends at the half-way cells; 2 cells -> 4.
  Canvas pair(2, 1), four(4, 1);
  pair.bitmap->setPixel(0, 0, rgb(0, 0, 0));
  pair.bitmap->setPixel(1, 0, rgb(200, 100, 50));
  four.dc.setStretchMode(StretchMode::Halftone);
  stretchBlt(four.dc, 0, 0, 4, 1, pair.dc, 0, 0, 2, 1, Rop::SrcCopy);
  // Each destination cell covers half a source cell: no mixing at 2x.
  EXPECT_EQ(row(*four.bitmap, 0), (std::vector<std::uint32_t>{0, 0, rgb(200, 100, 50), rgb(200, 100, 50)}));
  Canvas three2(3, 1);
  three2.dc.setStretchMode(StretchMode::Halftone);
  stretchBlt(three2.dc, 0, 0, 3, 1, pair.dc, 0, 0, 2, 1, Rop::SrcCopy);
  EXPECT_EQ(three2.at(1, 0), rgb(100, 50, 25));  // the middle cell straddles both
}

TEST(StretchBlt, HalftoneLeavesOutSourcePixelsOutsideTheBitmap) {
  Canvas src(2, 2, PixelFormat::Rgb32, 0x406080), dst(8, 8, PixelFormat::Rgb32, 1);
  dst.dc.setStretchMode(StretchMode::Halftone);
  // The block asks for 4 x 4 source cells of which 2 x 2 exist.
  stretchBlt(dst.dc, 0, 0, 8, 8, src.dc, -1, -1, 4, 4, Rop::SrcCopy);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const bool covered = x >= 2 && x < 6 && y >= 2 && y < 6;
      ASSERT_EQ(dst.at(x, y), covered ? 0x406080u : 1u) << x << "," << y;
    }
}

TEST(StretchBlt, HalftoneOfAMonoSourceAveragesItsColoursAndAppliesTheRop) {
  Canvas mono(2, 1, PixelFormat::Mono1), dst(1, 1, PixelFormat::Rgb32, 0x0000FF);
  mono.bitmap->setPixel(0, 0, 1);  // background colour
  dst.dc.setBkColor(rgb(200, 0, 0));
  dst.dc.setTextColor(rgb(0, 100, 0));
  dst.dc.setStretchMode(StretchMode::Halftone);
  stretchBlt(dst.dc, 0, 0, 1, 1, mono.dc, 0, 0, 2, 1, Rop::SrcPaint);
  EXPECT_EQ(dst.at(0, 0), rgb(100, 50, 0) | 0x0000FFu);
}

TEST(AlphaBlend, ConstantAlphaRoundsToNearestForEveryValue) {
  CountsUnchanged counts;
  Canvas src(256, 256), dst(256, 256);
  for (std::uint32_t alpha : {0u, 1u, 2u, 80u, 127u, 128u, 129u, 254u, 255u}) {
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x) {
        const auto ux = static_cast<std::uint8_t>(x), uy = static_cast<std::uint8_t>(y);
        src.bitmap->setPixel(x, y, rgb(ux, uy, static_cast<std::uint8_t>(255 - x)));
        dst.bitmap->setPixel(x, y, rgb(uy, ux, uy));
      }
    ASSERT_TRUE(alphaBlend(dst.dc, 0, 0, 256, 256, src.dc, 0, 0, 256, 256, static_cast<std::uint8_t>(alpha)));
    auto mix = [&](std::uint32_t s, std::uint32_t d) { return (s * alpha + d * (255 - alpha) + 127) / 255; };
    for (std::uint32_t y = 0; y < 256; ++y)
      for (std::uint32_t x = 0; x < 256; ++x) {
        const std::uint32_t want = (mix(x, y) << 16) | (mix(y, x) << 8) | mix(255 - x, y);
        ASSERT_EQ(dst.at(static_cast<int>(x), static_cast<int>(y)), want) << alpha << " " << x << "," << y;
      }
  }
}

TEST(AlphaBlend, StretchesByPickingAndIsClipped) {
  Canvas src(2, 1), dst(5, 1, PixelFormat::Rgb32, 0);
  src.bitmap->setPixel(0, 0, 0xFF0000);
  src.bitmap->setPixel(1, 0, 0x0000FF);
  dst.dc.setClip(Rect{0, 0, 4, 1});
  alphaBlend(dst.dc, 0, 0, 4, 1, src.dc, 0, 0, 2, 1, 80);
  const std::uint32_t r = (255 * 80 + 127) / 255;  // 80
  EXPECT_EQ(row(*dst.bitmap, 0), (std::vector<std::uint32_t>{r << 16, r << 16, r, r, 0}));
  Canvas mono(1, 1, PixelFormat::Mono1);
  EXPECT_FALSE(alphaBlend(mono.dc, 0, 0, 1, 1, src.dc, 0, 0, 1, 1, 80));
}

TEST(TransparentBlt, SkipsExactlyTheMaskColourAndMayStretch) {
  CountsUnchanged counts;
  Canvas src(3, 1), dst(6, 2, PixelFormat::Rgb32, 0x111111);
  src.bitmap->setPixel(0, 0, 0xFF00FF);
  src.bitmap->setPixel(1, 0, 0xFF00FE);  // one bit off: drawn
  src.bitmap->setPixel(2, 0, 0x00FF00);
  EXPECT_TRUE(transparentBlt(dst.dc, 0, 0, 3, 1, src.dc, 0, 0, 3, 1, 0xFF00FF));
  EXPECT_EQ(row(*dst.bitmap, 0), (std::vector<std::uint32_t>{0x111111, 0xFF00FE, 0x00FF00, 0x111111, 0x111111, 0x111111}));
  dst.bitmap->fill(0x111111);
  transparentBlt(dst.dc, 0, 0, 6, 2, src.dc, 0, 0, 3, 1, 0xFF00FF);
  for (int y = 0; y < 2; ++y)
    EXPECT_EQ(row(*dst.bitmap, y), (std::vector<std::uint32_t>{0x111111, 0x111111, 0xFF00FE, 0xFF00FE, 0x00FF00, 0x00FF00}));
}

}  // namespace
}  // namespace gfx
