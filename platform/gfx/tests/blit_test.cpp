/*
 * Tests bitBlt and its sibling blits against small hand-worked results: raster operations between
 * equal formats, colour-to-mono and mono-to-colour conversion, clipping with origins and clip
 * rectangles, empty sizes, failure without a usable bitmap, and overlapping copies within one
 * bitmap. Each test builds Canvas objects, each with a bitmap and a context, runs a blit and reads
 * pixels back through at() or test::pixels.
 */
#include "test_util.h"

namespace gfx {
namespace {

using test::Canvas;
using test::CountsUnchanged;

// Source and destination colours for the colour half of each RopCase, whose colour entry is the
// expected result of combining them.
constexpr std::uint32_t S = 0x00F0A50F;
constexpr std::uint32_t D = 0x003C5AC3;

struct RopCase {
  Rop rop;
  std::uint32_t colour;  // S, D combined in colour
  // Entry i is the result for s = i >> 1 and d = i & 1, matching how the test fills the four
  // pixels; for example i = 2 gives s = 1, d = 0, so SrcAnd expects 0.
  std::uint32_t mono[4];  // (s, d) = (0,0), (0,1), (1,0), (1,1)
};

// NotSrcCopy's expectation is masked to 24 bits because complementing S alone would also set the
// top byte.
const RopCase kRops[] = {
    {Rop::SrcCopy, S, {0, 0, 1, 1}},
    {Rop::SrcPaint, S | D, {0, 1, 1, 1}},
    {Rop::SrcAnd, S & D, {0, 0, 0, 1}},
    {Rop::SrcInvert, S ^ D, {0, 1, 1, 0}},
    {Rop::NotSrcCopy, ~S & 0xFFFFFF, {1, 1, 0, 0}},
};

TEST(BitBlt, RasterOperationsBetweenEqualFormats) {
  CountsUnchanged counts;
  for (const RopCase& c : kRops) {
    Canvas src(1, 1, PixelFormat::Rgb32, S), dst(1, 1, PixelFormat::Rgb32, D);
    EXPECT_TRUE(bitBlt(dst.dc, 0, 0, 1, 1, src.dc, 0, 0, c.rop));
    EXPECT_EQ(dst.at(0, 0), c.colour) << std::hex << static_cast<std::uint32_t>(c.rop);

    Canvas ms(4, 1, PixelFormat::Mono1), md(4, 1, PixelFormat::Mono1);
    // Four one-bit pixels cover every (s, d) pair, so a single blit checks the whole truth table.
    for (int i = 0; i < 4; ++i) {
      ms.bitmap->setPixel(i, 0, static_cast<std::uint32_t>(i >> 1));
      md.bitmap->setPixel(i, 0, static_cast<std::uint32_t>(i & 1));
    }
    bitBlt(md.dc, 0, 0, 4, 1, ms.dc, 0, 0, c.rop);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(md.at(i, 0), c.mono[i]) << i;
  }
}

// Only a source pixel exactly equal to the source context's background colour becomes 1; 0xFF00FE
// differs in one bit and becomes 0, so SrcCopy gives {1, 0, 0} and NotSrcCopy then inverts each
// bit to {0, 1, 1}.
TEST(BitBlt, ColourToMonoIsOneWhereTheSourceEqualsItsBackgroundColour) {
  Canvas src(3, 1), dst(3, 1, PixelFormat::Mono1);
  src.bitmap->setPixel(0, 0, 0xFF00FF);
  src.bitmap->setPixel(1, 0, 0xFF00FE);  // one bit off: not the key
  src.bitmap->setPixel(2, 0, 0x000000);
  src.dc.setBkColor(0xFF00FF);
  bitBlt(dst.dc, 0, 0, 3, 1, src.dc, 0, 0, Rop::SrcCopy);
  EXPECT_EQ(test::pixels(*dst.bitmap), (std::vector<std::uint32_t>{1, 0, 0}));
  // The raster operation applies after the conversion, to one bit.
  bitBlt(dst.dc, 0, 0, 3, 1, src.dc, 0, 0, Rop::NotSrcCopy);
  EXPECT_EQ(test::pixels(*dst.bitmap), (std::vector<std::uint32_t>{0, 1, 1}));
}

// Source bit 0 takes the destination's background colour and bit 1 its text colour; with SrcAnd
// these converted colours are then ANDed with D.
TEST(BitBlt, MonoToColourUsesTheDestinationsBackgroundAndTextColours) {
  Canvas src(2, 1, PixelFormat::Mono1), dst(2, 1, PixelFormat::Rgb32, D);
  src.bitmap->setPixel(0, 0, 1);
  dst.dc.setBkColor(0x112233);
  dst.dc.setTextColor(0x445566);
  bitBlt(dst.dc, 0, 0, 2, 1, src.dc, 0, 0, Rop::SrcCopy);
  EXPECT_EQ(test::pixels(*dst.bitmap), (std::vector<std::uint32_t>{0x112233, 0x445566}));
  dst.bitmap->fill(D);
  bitBlt(dst.dc, 0, 0, 2, 1, src.dc, 0, 0, Rop::SrcAnd);
  EXPECT_EQ(test::pixels(*dst.bitmap), (std::vector<std::uint32_t>{0x112233 & D, 0x445566 & D}));
}

// Copies a patterned 6 x 5 source onto an 8 x 8 destination of one colour and
// compares with a pixel-by-pixel model of clipping.
struct ClipCase {
  const char* name;
  int x, y, w, h, sx, sy;
  Point dstOrigin, srcOrigin;
  std::optional<Rect> clip;  // logical, in the destination
};

TEST(BitBlt, ClipsToBothBitmapsTheClipAndHonoursOrigins) {
  CountsUnchanged counts;
  const ClipCase cases[] = {
      {"inside", 1, 1, 4, 3, 1, 1, {}, {}, {}},
      {"left and top outside", -2, -3, 6, 6, 0, 0, {}, {}, {}},
      {"right and bottom outside", 5, 6, 10, 10, 0, 0, {}, {}, {}},
      {"source partly outside", 0, 0, 8, 8, -2, 3, {}, {}, {}},
      {"clip", 0, 0, 6, 5, 0, 0, {}, {}, Rect{2, 1, 4, 9}},
      {"origins", 0, 0, 6, 5, 0, 0, {3, 1}, {-1, 2}, {}},
      {"origin and clip", 1, 1, 6, 5, 0, 0, {-1, 2}, {}, Rect{0, 0, 3, 3}},
      {"wholly outside", 20, 20, 4, 4, 0, 0, {}, {}, {}},
  };
  for (const ClipCase& c : cases) {
    Canvas src(6, 5), dst(8, 8, PixelFormat::Rgb32, 0xABCDEF);
    test::fillPattern(*src.bitmap);
    dst.dc.setOrigin(c.dstOrigin);
    src.dc.setOrigin(c.srcOrigin);
    dst.dc.setClip(c.clip);
    EXPECT_TRUE(bitBlt(dst.dc, c.x, c.y, c.w, c.h, src.dc, c.sx, c.sy, Rop::SrcCopy)) << c.name;
    const Rect area = dst.dc.drawableArea();
    // Models each device pixel: subtract the destination origin to get logical coordinates, move
    // by the block offset and add the source origin. For example, in "origins" device (3, 1) is
    // logical (0, 0) and maps to source (-1, 2), which lies outside the 6 x 5 source, so that
    // pixel must keep 0xABCDEF.
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        const int lx = x - c.dstOrigin.x, ly = y - c.dstOrigin.y;  // logical
        const int sx = lx - c.x + c.sx + c.srcOrigin.x, sy = ly - c.y + c.sy + c.srcOrigin.y;
        const bool inBlock = lx >= c.x && lx < c.x + c.w && ly >= c.y && ly < c.y + c.h;
        const bool inSource = sx >= 0 && sx < 6 && sy >= 0 && sy < 5;
        const std::uint32_t want =
            inBlock && inSource && area.contains({x, y}) ? test::cellColour(sx, sy) : 0xABCDEF;
        ASSERT_EQ(dst.at(x, y), want) << c.name << " at " << x << "," << y;
      }
    }
  }
}

// Zero and negative widths or heights must return true for all four blits and leave every
// destination pixel at 2.
TEST(BitBlt, EmptySizesDrawNothingAndSucceed) {
  Canvas src(4, 4, PixelFormat::Rgb32, 1), dst(4, 4, PixelFormat::Rgb32, 2);
  const std::pair<int, int> sizes[] = {{0, 3}, {3, 0}, {-1, 3}, {3, -5}};
  for (auto [w, h] : sizes) {
    EXPECT_TRUE(bitBlt(dst.dc, 0, 0, w, h, src.dc, 0, 0, Rop::SrcCopy));
    EXPECT_TRUE(stretchBlt(dst.dc, 0, 0, w, h, src.dc, 0, 0, 2, 2, Rop::SrcCopy));
    EXPECT_TRUE(alphaBlend(dst.dc, 0, 0, w, h, src.dc, 0, 0, 2, 2, 128));
    EXPECT_TRUE(transparentBlt(dst.dc, 0, 0, w, h, src.dc, 0, 0, 2, 2, 0));
  }
  EXPECT_EQ(test::pixels(*dst.bitmap), std::vector<std::uint32_t>(16, 2));
}

// A 0 x 0 bitmap on either side is the failing case.
TEST(BitBlt, FailsOnlyWithoutAUsableBitmap) {
  CountsUnchanged counts;
  Canvas src(2, 2), empty(0, 0);
  EXPECT_FALSE(bitBlt(empty.dc, 0, 0, 2, 2, src.dc, 0, 0, Rop::SrcCopy));
  EXPECT_FALSE(bitBlt(src.dc, 0, 0, 2, 2, empty.dc, 0, 0, Rop::SrcCopy));
  // A fresh context holds the 1 x 1 stock bitmap: it works, clipped to it.
  Dc fresh;
  Canvas white(3, 3, PixelFormat::Rgb32, 0xFFFFFF);
  EXPECT_TRUE(bitBlt(fresh, 0, 0, 3, 3, white.dc, 0, 0, Rop::SrcCopy));
  EXPECT_EQ(getPixel(fresh, 0, 0), 0xFFFFFFu);
  // getPixel returns 0xFFFFFFFF for any point outside the drawable area, here the stock bitmap's
  // single pixel.
  EXPECT_EQ(getPixel(fresh, 1, 0), 0xFFFFFFFFu);  // outside: invalid
}

// Expected values come from the untouched pattern, so each shift direction checks that the copy
// reads source pixels before overlapping writes replace them; with SrcInvert the destination
// operand must also be the original pixel.
TEST(BitBlt, OverlappingCopyWithinOneBitmapReadsTheOriginalPixels) {
  const std::pair<int, int> shifts[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {2, 2}, {-1, -1}};
  for (auto [dx, dy] : shifts) {
    Canvas c(6, 6);
    test::fillPattern(*c.bitmap);
    for (Rop rop : {Rop::SrcCopy, Rop::SrcInvert}) {
      // Refilled before each raster operation because the previous blit changed the bitmap.
      test::fillPattern(*c.bitmap);
      bitBlt(c.dc, 1 + dx, 1 + dy, 3, 3, c.dc, 1, 1, rop);
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
          const std::uint32_t s = test::cellColour(1 + x, 1 + y);
          const std::uint32_t d = test::cellColour(1 + dx + x, 1 + dy + y);
          ASSERT_EQ(c.at(1 + dx + x, 1 + dy + y), rop == Rop::SrcCopy ? s : (s ^ d))
              << "shift " << dx << "," << dy << " rop " << static_cast<std::uint32_t>(rop) << " at " << x << "," << y;
        }
    }
  }
}

}  // namespace
}  // namespace gfx
