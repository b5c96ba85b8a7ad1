/*
 * Tests stretching between bitmaps: stretchBlt in plain mode (each destination pixel copies the
 * source cell under its centre) and in halftone mode (each pixel averages the source area it
 * covers), plus alphaBlend and transparentBlt, which pick cells the same way as plain mode. The
 * expected pixels come from two places: small worked examples, and a halftone rule written out in
 * this file. In that rule, referenceTaps gives per-axis weights that sum to 65536 and
 * referenceHalftone combines them and applies the rop. expectHalftoneAsReference fills the
 * bitmaps, sets origins, clip and colours, and snapshots both bitmaps before computing the
 * expected pixels. It then calls stretchBlt and compares every pixel. randomAxis and randomCase
 * build seeded random blocks for the comparison tests, and CountsUnchanged fails a test that
 * leaves drawing objects alive.
 */
#include "test_util.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace gfx {
namespace {

using test::Canvas;
using test::CountsUnchanged;

// Copies the width pixels of row y, so a whole row can be compared in one EXPECT_EQ.
std::vector<std::uint32_t> row(const Bitmap& b, int y) { return {b.row(y), b.row(y) + b.width()}; }

TEST(StretchBlt, PlainPicksTheSourcePixelUnderEachCentre) {
  // Fails the test if the live counts of drawing objects differ when the scope ends.
  CountsUnchanged counts;
  Canvas src(4, 1), dst(8, 1);
  test::fillPattern(*src.bitmap);
  const auto c = [](int x) { return test::cellColour(x, 0); };
  // Doubling 4 to 8: the centre of destination pixel i is at (i + 0.5) / 2, which falls in source
  // cell i / 2, so each cell appears twice.
  stretchBlt(dst.dc, 0, 0, 8, 1, src.dc, 0, 0, 4, 1, Rop::SrcCopy);
  EXPECT_EQ(row(*dst.bitmap, 0), (std::vector<std::uint32_t>{c(0), c(0), c(1), c(1), c(2), c(2), c(3), c(3)}));
  // Shrinking 4 -> 2 samples the cells under the centres 1 and 3.
  stretchBlt(dst.dc, 0, 0, 2, 1, src.dc, 0, 0, 4, 1, Rop::SrcCopy);
  EXPECT_EQ(dst.at(0, 0), c(1));
  EXPECT_EQ(dst.at(1, 0), c(3));
  // 3 -> 5: centres at 0.3, 0.9, 1.5, 2.1, 2.7 of the source.
  stretchBlt(dst.dc, 0, 0, 5, 1, src.dc, 0, 0, 3, 1, Rop::SrcCopy);
  // Only pixels 0..4 are rewritten (0, 0, 1, 2, 2). Pixels 5..7 keep c(2), c(3), c(3) from the
  // first 8-wide blit.
  EXPECT_EQ(row(*dst.bitmap, 0), (std::vector<std::uint32_t>{c(0), c(0), c(1), c(2), c(2), c(2), c(3), c(3)}));
}

TEST(StretchBlt, PlainIsClippedAndKeepsTheScaleOfTheWholeBlock) {
  // The destination is filled with 7, so any pixel left untouched shows as 7.
  Canvas src(4, 4), dst(4, 4, PixelFormat::Rgb32, 7);
  test::fillPattern(*src.bitmap);
  dst.dc.setClip(Rect{1, 1, 3, 3});
  // The 8x8 block at (-4, -4) doubles the 4x4 source, and the clip limits writes to device pixels
  // 1..2 on each axis.
  stretchBlt(dst.dc, -4, -4, 8, 8, src.dc, 0, 0, 4, 4, Rop::SrcCopy);
  // Device (1, 1) is block pixel (5, 5), whose centre lies on source (2, 2).
  EXPECT_EQ(dst.at(1, 1), test::cellColour(2, 2));
  // Device (2, 2) is block pixel (6, 6). Its centre, 6.5, halves to 3.25 and lands on source cell
  // 3.
  EXPECT_EQ(dst.at(2, 2), test::cellColour(3, 3));
  // Pixels outside the clip keep the fill value.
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
  // The ratios cover enlarging, shrinking, uneven ratios, a one-cell source and an extreme 3x3 to
  // 1000x1 strip.
  for (const Case& c : {Case{15, 16, 300, 40}, Case{12, 15, 94, 24}, Case{7, 3, 3, 7},
                        Case{1, 1, 13, 5}, Case{100, 90, 3, 2}, Case{3, 3, 1000, 1}}) {
    for (std::uint32_t colour : {0x000000u, 0xFFFFFFu, 0x7F3A01u, 0xFF00FFu}) {
      // A 2-pixel border of another colour surrounds the filled area. If any border cell were
      // weighted in, the output would no longer equal the fill colour.
      Canvas src(c.sw + 4, c.sh + 4, PixelFormat::Rgb32, 0x123456);
      // A 1-pixel margin of 0xEEEEEE around the block must stay untouched.
      Canvas dst(c.w + 2, c.h + 2, PixelFormat::Rgb32, 0xEEEEEE);
      Brush b(colour);
      fillRect(src.dc, Rect::xywh(2, 2, c.sw, c.sh), b);
      dst.dc.setStretchMode(StretchMode::Halftone);
      stretchBlt(dst.dc, 1, 1, c.w, c.h, src.dc, 2, 2, c.sw, c.sh, Rop::SrcCopy);
      for (int y = 0; y < c.h + 2; ++y)
        for (int x = 0; x < c.w + 2; ++x) {
          const bool inside = x >= 1 && x <= c.w && y >= 1 && y <= c.h;
          // ASSERT stops at the first wrong pixel, and the message names the case and the
          // position.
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
  // Stretching 2 cells to 3: the middle cell covers source 2/3 to 4/3, a third of each cell, so
  // both cells get equal weight.
  stretchBlt(three2.dc, 0, 0, 3, 1, pair.dc, 0, 0, 2, 1, Rop::SrcCopy);
  EXPECT_EQ(three2.at(1, 0), rgb(100, 50, 25));  // the middle cell straddles both
}

TEST(StretchBlt, HalftoneLeavesOutSourcePixelsOutsideTheBitmap) {
  // Every destination pixel starts at 1 so that pixels with nothing drawn can be told apart.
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
  // Bit 1 maps through the background colour and the other pixel, still 0, maps through the text
  // colour.
  mono.bitmap->setPixel(0, 0, 1);  // background colour
  dst.dc.setBkColor(rgb(200, 0, 0));
  dst.dc.setTextColor(rgb(0, 100, 0));
  dst.dc.setStretchMode(StretchMode::Halftone);
  stretchBlt(dst.dc, 0, 0, 1, 1, mono.dc, 0, 0, 2, 1, Rop::SrcPaint);
  // The average of (200, 0, 0) and (0, 100, 0) is (100, 50, 0), which SrcPaint then ORs onto the
  // blue already there.
  EXPECT_EQ(dst.at(0, 0), rgb(100, 50, 0) | 0x0000FFu);
}

// The halftone rule written out plainly, one destination pixel at a time:
// the source cells under the cell's interval, weighted by overlap, scaled to
// 65536 by floors plus the units left to the largest remainders.
struct Tap {
  // Absolute source row or column index.
  std::int64_t cell;
  // Share of the cell out of 65536; the taps of one pixel sum to exactly 65536.
  std::uint64_t weight;
};

// Example, 3 cells onto 2 at rel 0: the interval is [0, 3) in halves. Cell 0 overlaps 2 halves and
// cell 1 overlaps 1, giving raw weights 2 and 1. The floors are 43690 and 21845 with remainders 2
// and 1, so the one unit left goes to cell 0, giving 43691 and 21845.
std::vector<Tap> referenceTaps(std::int64_t rel, std::int64_t dn, std::int64_t s0, std::int64_t sn,
                               std::int64_t limit) {
  const std::int64_t from = rel * sn, to = from + sn;  // in 1/dn source cells
  std::vector<Tap> taps;
  std::vector<std::uint64_t> raw;
  // j counts cells from s0. It is clamped to [-s0, limit - s0) so only cells inside the bitmap get
  // a tap. The end index rounds up to include a partly covered last cell.
  const std::int64_t j0 = std::max<std::int64_t>(from / dn, -s0);
  const std::int64_t j1 = std::min<std::int64_t>((to + dn - 1) / dn, limit - s0);
  for (std::int64_t j = j0; j < j1; ++j) {
    const std::int64_t w = std::min((j + 1) * dn, to) - std::max(j * dn, from);
    // Skips a cell that only touches the interval at an edge.
    if (w <= 0) continue;
    taps.push_back({s0 + j, 0});
    raw.push_back(static_cast<std::uint64_t>(w));
  }
  // No bitmap cell under the interval, so the caller leaves the pixel as it was.
  if (taps.empty()) return taps;
  std::uint64_t total = 0;
  for (std::uint64_t w : raw) total += w;
  std::uint64_t given = 0;
  std::vector<std::uint64_t> rem(taps.size());
  for (std::size_t k = 0; k < taps.size(); ++k) {
    // Floor of the share scaled to 65536; the remainder decides who gets the leftover units.
    taps[k].weight = raw[k] * 65536 / total;
    rem[k] = raw[k] * 65536 % total;
    given += taps[k].weight;
  }
  std::vector<std::size_t> order(taps.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  // The stable sort gives tied remainders to the lower cell index first.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return rem[a] > rem[b]; });
  // Each floor loses less than one unit, so fewer units are left than there are taps.
  for (std::uint64_t k = 0; k < 65536 - given; ++k) ++taps[order[k]].weight;
  return taps;
}

struct Block {
  int x, y, w, h, sx, sy, sw, sh;
};

// What stretchBlt with halftone does to `before` (the destination's pixels),
// reading `source` (the source's pixels before the call).
std::vector<std::uint32_t> referenceHalftone(const std::vector<std::uint32_t>& before, int dstWidth,
                                             const Dc& dst, const std::vector<std::uint32_t>& source,
                                             int srcWidth, int srcHeight, bool monoSource,
                                             const Dc& src, const Block& b, Rop rop) {
  // Starts from the old pixels so that clipped or uncovered pixels keep their value.
  std::vector<std::uint32_t> after = before;
  const Rect area = dst.drawableArea();
  // Block coordinates are logical; adding each context's origin turns them into bitmap pixels.
  const std::int64_t dx0 = std::int64_t{b.x} + dst.origin().x, dy0 = std::int64_t{b.y} + dst.origin().y;
  const std::int64_t sx0 = std::int64_t{b.sx} + src.origin().x, sy0 = std::int64_t{b.sy} + src.origin().y;
  // Mono bit 0 takes the text colour and bit 1 the background colour, both reduced to 24 bits.
  const std::uint32_t lut[2] = {dst.textColor() & 0xFFFFFFu, dst.bkColor() & 0xFFFFFFu};
  for (std::int64_t y = std::max<std::int64_t>(dy0, area.top); y < std::min<std::int64_t>(dy0 + b.h, area.bottom); ++y) {
    const std::vector<Tap> ty = referenceTaps(y - dy0, b.h, sy0, b.sh, srcHeight);
    for (std::int64_t x = std::max<std::int64_t>(dx0, area.left); x < std::min<std::int64_t>(dx0 + b.w, area.right); ++x) {
      const std::vector<Tap> tx = referenceTaps(x - dx0, b.w, sx0, b.sw, srcWidth);
      if (tx.empty() || ty.empty()) continue;
      std::uint64_t sum[3] = {0, 0, 0};
      for (const Tap& v : ty)
        for (const Tap& u : tx) {
          std::uint32_t c = source[static_cast<std::size_t>(v.cell * srcWidth + u.cell)];
          if (monoSource) c = lut[c & 1u];
          // ch 0, 1, 2 read red, green and blue from bits 16, 8 and 0.
          for (int ch = 0; ch < 3; ++ch) sum[ch] += u.weight * v.weight * ((c >> (16 - 8 * ch)) & 0xFFu);
        }
      std::uint32_t value = 0;
      // The two axis weights multiply to a total of 2^32. Adding 2^31 before the shift rounds to
      // nearest with halves going up, as in 150.5 becoming 151 above.
      for (int ch = 0; ch < 3; ++ch) value |= static_cast<std::uint32_t>((sum[ch] + (std::uint64_t{1} << 31)) >> 32) << (16 - 8 * ch);
      std::uint32_t& d = after[static_cast<std::size_t>(y * dstWidth + x)];
      switch (rop) {
        case Rop::SrcCopy: d = value; break;
        case Rop::SrcPaint: d |= value; break;
        case Rop::SrcAnd: d &= value; break;
        case Rop::SrcInvert: d ^= value; break;
        // Inverting sets the top byte, so it is masked back to 24 bits.
        case Rop::NotSrcCopy: d = ~value & 0xFFFFFFu; break;
      }
    }
  }
  return after;
}

// One axis of a random case: its destination and source lengths.
std::pair<int, int> randomAxis(std::mt19937& rng) {
  auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const int sn = in(1, 24);
  // The seven branches are equally likely; the returned pair is {destination length, source
  // length}.
  switch (in(0, 6)) {
    case 0: return {in(sn + 1, 9 * sn), sn};                // enlarge
    case 1: return {in(1, sn), sn};                         // shrink (or equal)
    case 2: return {sn, sn};                                // one to one
    case 3: return {in(1, 40), 1};                          // one source cell
    case 4: return {sn * in(2, 5), sn};                     // whole multiple
    case 5: return {in(1, 6), in(40, 400)};                 // strong shrink
    default: return {in(100, 600), in(1, 5)};               // strong enlargement
  }
}

struct Sizes {
  int dstWidth, dstHeight, srcWidth, srcHeight;
};

struct Options {
  Rop rop = Rop::SrcCopy;
  bool mono = false, sameBitmap = false, moveOrigins = false;
  std::optional<Rect> clip;  // in pixels of the destination
};

// Runs one halftone stretchBlt on freshly coloured bitmaps and checks every destination pixel
// against referenceHalftone. The device block is given in bitmap pixels.
void expectHalftoneAsReference(const Sizes& z, const Block& device, const Options& o, std::mt19937& rng) {
  auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  Canvas dst(z.dstWidth, z.dstHeight);
  // A Mono1 source goes through the destination's text and background colours.
  Canvas src(z.srcWidth, z.srcHeight, o.mono ? PixelFormat::Mono1 : PixelFormat::Rgb32);
  std::uniform_int_distribution<std::uint32_t> colour(0, 0xFFFFFF);
  for (int y = 0; y < dst.bitmap->height(); ++y)
    for (int x = 0; x < dst.bitmap->width(); ++x) dst.bitmap->setPixel(x, y, colour(rng));
  for (int y = 0; y < src.bitmap->height(); ++y)
    for (int x = 0; x < src.bitmap->width(); ++x) src.bitmap->setPixel(x, y, colour(rng));
  // The block and the clip are given in pixels of the bitmaps; the call
  // takes them through the contexts' origins.
  if (o.moveOrigins) {
    dst.dc.setOrigin({in(-6, 6), in(-6, 6)});
    src.dc.setOrigin({in(-3, 3), in(-3, 3)});
  }
  // The clip is stored in logical units, so the origin is subtracted first.
  if (o.clip) dst.dc.setClip(o.clip->offset(-dst.dc.origin().x, -dst.dc.origin().y));
  dst.dc.setTextColor(colour(rng));
  dst.dc.setBkColor(colour(rng));
  dst.dc.setStretchMode(StretchMode::Halftone);
  // With sameBitmap the call reads from and writes to the destination's own bitmap, which makes
  // the source snapshot essential.
  Dc& from = o.sameBitmap ? dst.dc : src.dc;
  Block logical = device;
  logical.x -= dst.dc.origin().x;
  logical.y -= dst.dc.origin().y;
  logical.sx -= from.origin().x;
  logical.sy -= from.origin().y;
  const Block& b = logical;
  const Bitmap& fromBitmap = *from.bitmap();
  // Both snapshots are taken before the call: with a shared bitmap, the call overwrites the source
  // pixels the expected result is built from.
  const std::vector<std::uint32_t> before = test::pixels(*dst.bitmap);
  const std::vector<std::uint32_t> source = test::pixels(fromBitmap);
  const std::vector<std::uint32_t> want =
      referenceHalftone(before, dst.bitmap->width(), dst.dc, source, fromBitmap.width(), fromBitmap.height(),
                        fromBitmap.monochrome(), from, b, o.rop);
  // The call must report success even when clipping leaves nothing to draw.
  ASSERT_TRUE(stretchBlt(dst.dc, b.x, b.y, b.w, b.h, from, b.sx, b.sy, b.sw, b.sh, o.rop));
  const std::vector<std::uint32_t> got = test::pixels(*dst.bitmap);
  for (std::size_t k = 0; k < got.size(); ++k)
    ASSERT_EQ(got[k], want[k]) << b.sw << "x" << b.sh << " -> " << b.w << "x" << b.h << " at " << b.x << "," << b.y
                               << " from " << b.sx << "," << b.sy << " rop " << static_cast<std::uint32_t>(o.rop)
                               << (o.mono ? " mono" : "") << (o.sameBitmap ? " same bitmap" : "") << ": pixel "
                               << k % static_cast<std::size_t>(dst.bitmap->width()) << ","
                               << k / static_cast<std::size_t>(dst.bitmap->width());
}

// A random case: bitmaps, a block that mostly overlaps the source bitmap,
// placed so that the cells reading it overlap the destination (from hanging
// over an edge to inside), and a clip that cuts into the part that is drawn.
struct RandomCase {
  Sizes z;
  Block b;
  Rect clip;
};

RandomCase randomCase(std::mt19937& rng) {
  auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  // Each pair is {destination length, source length} for one axis.
  const auto [w, sw] = randomAxis(rng);
  const auto [h, sh] = randomAxis(rng);
  // Bitmaps are at least 1 pixel wide. The source can be larger than the block plus 4, so the
  // block can sit inside it.
  RandomCase c{{in(1, 70), in(1, 50), in(1, std::max(30, sw + 4)), in(1, std::max(30, sh + 4))},
               {0, 0, w, h, 0, 0, sw, sh},
               {}};
  // Chooses one axis: the source start, the destination start and a clip interval [clipLo,
  // clipHi).
  auto place = [&](int dn, int sn, int srcSide, int dstSide, int& d, int& sPos, int& clipLo, int& clipHi) {
    // At least one block cell lies in [0, srcSide).
    sPos = in(1 - sn, srcSide - 1);
    // from and to bound the destination cells, counted from the block start, whose source still
    // lies roughly inside the bitmap.
    const int from = static_cast<int>(std::int64_t{std::max(0, -sPos)} * dn / sn);
    const int to = static_cast<int>(std::min<std::int64_t>(dn, (std::int64_t{srcSide} - sPos) * dn / sn + 1));
    // Places the block so that [d + from, d + to) reaches into [0, dstSide).
    d = in(1 - to, dstSide - 1 - from);
    // inside is a destination pixel that is both drawn and kept by the clip, so the clip never
    // cuts the whole block away.
    const int inside = in(std::max(0, d + from), std::min(dstSide, d + to) - 1);
    clipLo = in(0, inside);
    clipHi = in(inside + 1, dstSide);
    if (in(0, 7) == 0) {  // now and then anywhere, often drawing nothing
      d = in(-dn - 5, dstSide + 5);
      sPos = in(-sn - 5, srcSide + 5);
    }
  };
  place(w, sw, c.z.srcWidth, c.z.dstWidth, c.b.x, c.b.sx, c.clip.left, c.clip.right);
  place(h, sh, c.z.srcHeight, c.z.dstHeight, c.b.y, c.b.sy, c.clip.top, c.clip.bottom);
  return c;
}

TEST(StretchBlt, HalftoneMatchesThePlainRuleOnRandomBlocks) {
  CountsUnchanged counts;
  // A fixed seed makes every failure reproducible.
  std::mt19937 rng(20240611);
  auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const Rop rops[] = {Rop::SrcCopy, Rop::SrcPaint, Rop::SrcAnd, Rop::SrcInvert, Rop::NotSrcCopy};
  for (int iteration = 0; iteration < 2000; ++iteration) {
    const RandomCase c = randomCase(rng);
    // SrcCopy in about 3 of 4 cases, otherwise any of the five rops. About 1 in 6 sources is mono
    // and 1 in 20 uses the destination's own bitmap. Origins always move.
    Options o{in(0, 3) ? Rop::SrcCopy : rops[in(0, 4)], in(0, 5) == 0, in(0, 19) == 0, true, std::nullopt};
    if (in(0, 1)) o.clip = c.clip;
    // Some blocks twice, on new pixels: what is kept of the first must serve
    // the second exactly.
    for (int again = in(0, 3) ? 1 : 2; again > 0; --again) {
      expectHalftoneAsReference(c.z, c.b, o, rng);
      // ASSERT failures inside the helper only leave the helper, so the test stops here after the
      // first one.
      if (HasFatalFailure()) return;
    }
  }
}

// Plain stretching, alphaBlend and transparentBlt pick the source cell under
// each centre: s0 + floor((2i + 1) * sn / (2 dn)); alphaBlend then mixes it
// in, transparentBlt leaves out the cells of the mask colour.
TEST(StretchBlt, PickingMatchesTheCentreRuleOnRandomBlocks) {
  CountsUnchanged counts;
  std::mt19937 rng(99);
  auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  std::uniform_int_distribution<std::uint32_t> colour(0, 0xFFFFFF);
  constexpr std::uint32_t kMask = 0xFF00FF;
  enum class Mode { Stretch, Blend, Transparent };
  for (int iteration = 0; iteration < 2000; ++iteration) {
    const RandomCase c = randomCase(rng);
    // Each of the three calls is equally likely.
    const Mode mode = static_cast<Mode>(in(0, 2));
    const auto alpha = static_cast<std::uint32_t>(in(0, 255));
    Canvas dst(c.z.dstWidth, c.z.dstHeight), src(c.z.srcWidth, c.z.srcHeight);
    for (Canvas* canvas : {&dst, &src})
      for (int y = 0; y < canvas->bitmap->height(); ++y)
        for (int x = 0; x < canvas->bitmap->width(); ++x) canvas->bitmap->setPixel(x, y, colour(rng));
    // Each source pixel becomes the mask colour with chance 1/3.
    if (mode == Mode::Transparent)  // a third of the source in the mask colour
      for (int y = 0; y < src.bitmap->height(); ++y)
        for (int x = 0; x < src.bitmap->width(); ++x)
          if (in(0, 2) == 0) src.bitmap->setPixel(x, y, kMask);
    dst.dc.setOrigin({in(-6, 6), in(-6, 6)});
    src.dc.setOrigin({in(-3, 3), in(-3, 3)});
    const Point at = dst.dc.origin(), from = src.dc.origin();
    if (in(0, 1)) dst.dc.setClip(c.clip.offset(-at.x, -at.y));
    const Rect area = dst.dc.drawableArea();
    std::vector<std::uint32_t> want = test::pixels(*dst.bitmap);
    const Block& b = c.b;
    // Example, 3 to 5 at i = 2: 5 * 3 / 10 = 1, the cell under centre 1.5.
    auto pick = [](std::int64_t i, std::int64_t s0, std::int64_t dn, std::int64_t sn) {
      return s0 + (2 * i + 1) * sn / (2 * dn);
    };
    // Walks, in device pixels, the part of the block inside the drawable area.
    for (int y = std::max(b.y, area.top); y < std::min(b.y + b.h, area.bottom); ++y)
      for (int x = std::max(b.x, area.left); x < std::min(b.x + b.w, area.right); ++x) {
        const std::int64_t sx = pick(x - b.x, b.sx, b.w, b.sw), sy = pick(y - b.y, b.sy, b.h, b.sh);
        // A centre falling outside the source bitmap leaves the destination pixel as it was.
        if (sx < 0 || sy < 0 || sx >= c.z.srcWidth || sy >= c.z.srcHeight) continue;
        const std::uint32_t s = src.at(static_cast<int>(sx), static_cast<int>(sy));
        std::uint32_t& d = want[static_cast<std::size_t>(y * c.z.dstWidth + x)];
        if (mode == Mode::Transparent && s == kMask) continue;
        if (mode != Mode::Blend) {
          d = s;
          continue;
        }
        std::uint32_t mixed = 0;
        for (int shift : {0, 8, 16})
          mixed |= ((((s >> shift) & 0xFFu) * alpha + ((d >> shift) & 0xFFu) * (255 - alpha) + 127) / 255) << shift;
        d = mixed;
      }
    // The random block is in bitmap pixels; subtracting the origins gives the logical arguments.
    const int dx = b.x - at.x, dy = b.y - at.y, sx = b.sx - from.x, sy = b.sy - from.y;
    const char* name = "stretchBlt ";
    switch (mode) {
      case Mode::Stretch:
        ASSERT_TRUE(stretchBlt(dst.dc, dx, dy, b.w, b.h, src.dc, sx, sy, b.sw, b.sh, Rop::SrcCopy));
        break;
      case Mode::Blend:
        name = "alphaBlend ";
        ASSERT_TRUE(alphaBlend(dst.dc, dx, dy, b.w, b.h, src.dc, sx, sy, b.sw, b.sh, static_cast<std::uint8_t>(alpha)));
        break;
      case Mode::Transparent:
        name = "transparentBlt ";
        ASSERT_TRUE(transparentBlt(dst.dc, dx, dy, b.w, b.h, src.dc, sx, sy, b.sw, b.sh, kMask));
        break;
    }
    ASSERT_EQ(test::pixels(*dst.bitmap), want)
        << name << b.sw << "x" << b.sh << " -> " << b.w << "x" << b.h << " at " << b.x << "," << b.y << " from "
        << b.sx << "," << b.sy;
  }
}

// The shapes the controls draw, and the paths each axis can take: enlarging
// (most cells read one source cell), one to one, shrinking by a whole and an
// uneven factor, sources that hang over the bitmap's edges.
TEST(StretchBlt, HalftoneMatchesThePlainRuleOnTheControlsShapes) {
  CountsUnchanged counts;
  std::mt19937 rng(7);
  // These blocks are button-piece shapes plus cases that test each axis path. Some sources hang
  // over edges, and the last two are about 2e9 long.
  for (const Block& b : {Block{3, 3, 94, 24, 39, 3, 12, 15}, Block{3, 0, 94, 3, 39, 0, 12, 3},
                         Block{0, 3, 3, 24, 36, 3, 3, 15}, Block{0, 0, 300, 40, 0, 0, 15, 16},
                         Block{0, 0, 48, 36, 0, 0, 200, 150}, Block{0, 0, 20, 30, 0, 0, 40, 90},
                         Block{0, 0, 7, 3, 0, 0, 21, 12}, Block{0, 0, 1, 1, 0, 0, 30, 30},
                         Block{-5, -5, 90, 60, -2, -3, 6, 5}, Block{0, 0, 64, 1, 5, 5, 1, 1},
                         Block{2, 2, 50, 40, -20, 10, 50, 5}, Block{0, 0, 33, 17, 0, 0, 33, 40},
                         // Long enough for the two cells of a split to tie.
                         Block{0, 0, 131073, 1, 0, 0, 131072, 1},
                         // Blocks far larger than any bitmap, either way.
                         Block{-1000000000, 0, 2000000000, 5, 0, 0, 7, 3},
                         Block{0, 0, 5, 3, -1000000000, 0, 2000000000, 3}})
    for (bool clip : {false, true}) {
      auto at = [](int from, int length, int quarters) {
        // Capped at 32767 so the clip stays in range for the huge blocks.
        return static_cast<int>(std::min<std::int64_t>(from + std::int64_t{length} * quarters / 4, 32767));
      };
      // The clip covers the middle half of the block on each axis.
      const Rect middle{at(b.x, b.w, 1), at(b.y, b.h, 1), at(b.x, b.w, 3) + 1, at(b.y, b.h, 3) + 1};
      // Bitmaps that hold the block and a margin, up to the largest side.
      auto side = [](int end) { return std::min(std::max(end, 1) + 2, 32767); };
      const Sizes z{side(b.x + b.w), side(b.y + b.h), side(b.sx + b.sw), side(b.sy + b.sh)};
      // Origins stay at zero, so device and logical coordinates coincide; rng only colours the
      // pixels.
      expectHalftoneAsReference(z, b, Options{Rop::SrcCopy, false, false, false, clip ? std::optional(middle) : std::nullopt}, rng);
      if (HasFatalFailure()) return;
    }
}

TEST(AlphaBlend, ConstantAlphaRoundsToNearestForEveryValue) {
  CountsUnchanged counts;
  Canvas src(256, 256), dst(256, 256);
  // The alphas cover both ends and the values around one half.
  for (std::uint32_t alpha : {0u, 1u, 2u, 80u, 127u, 128u, 129u, 254u, 255u}) {
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x) {
        const auto ux = static_cast<std::uint8_t>(x), uy = static_cast<std::uint8_t>(y);
        // Red mixes x over y, green y over x and blue 255 - x over y, so every pair of byte values
        // is blended.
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
  // (20400 + 127) / 255 = 80.
  const std::uint32_t r = (255 * 80 + 127) / 255;  // 80
  // Stretching 2 cells to 4 doubles each cell. The destination starts at 0, so only the picked
  // colour's channel shows, and the fifth pixel lies outside the clip.
  EXPECT_EQ(row(*dst.bitmap, 0), (std::vector<std::uint32_t>{r << 16, r << 16, r, r, 0}));
  Canvas mono(1, 1, PixelFormat::Mono1);
  // alphaBlend returns false for a mono destination.
  EXPECT_FALSE(alphaBlend(mono.dc, 0, 0, 1, 1, src.dc, 0, 0, 1, 1, 80));
}

TEST(TransparentBlt, SkipsExactlyTheMaskColourAndMayStretch) {
  CountsUnchanged counts;
  Canvas src(3, 1), dst(6, 2, PixelFormat::Rgb32, 0x111111);
  src.bitmap->setPixel(0, 0, 0xFF00FF);
  src.bitmap->setPixel(1, 0, 0xFF00FE);  // one bit off: drawn
  src.bitmap->setPixel(2, 0, 0x00FF00);
  EXPECT_TRUE(transparentBlt(dst.dc, 0, 0, 3, 1, src.dc, 0, 0, 3, 1, 0xFF00FF));
  // Only the cell that exactly equals the mask colour is skipped.
  EXPECT_EQ(row(*dst.bitmap, 0), (std::vector<std::uint32_t>{0x111111, 0xFF00FE, 0x00FF00, 0x111111, 0x111111, 0x111111}));
  dst.bitmap->fill(0x111111);
  // Stretching 3x1 to 6x2: each source cell covers two columns on both rows.
  transparentBlt(dst.dc, 0, 0, 6, 2, src.dc, 0, 0, 3, 1, 0xFF00FF);
  for (int y = 0; y < 2; ++y)
    EXPECT_EQ(row(*dst.bitmap, y), (std::vector<std::uint32_t>{0x111111, 0x111111, 0xFF00FE, 0xFF00FE, 0x00FF00, 0x00FF00}));
}

}  // namespace
}  // namespace gfx
