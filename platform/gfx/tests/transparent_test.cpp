/*
 * Checks dcBlit and pictureBlit, which copy a source onto a destination except where a source
 * pixel equals the mask colour, against nineCopies, a reference that builds the same result from
 * nine plain block copies through monochrome mask bitmaps. Random rounds vary sizes, formats,
 * origins, clips and masks, and compare both the return values and every pixel. Fixed cases cover
 * overlap within one bitmap, exact mask matching, zero sizes, a negative 16-bit source x and
 * pictures that are not bitmaps. Each vector variant the processor has is tested in turn, and the
 * best one is selected again afterwards.
 */
#include "gfx/transparent.h"

#include "simd.h"
#include "test_util.h"

namespace gfx {
namespace {

using test::Canvas;
using test::CountsUnchanged;

// The mask used by the fixed cases, and one of the three masks the random rounds pick from.
constexpr Rgb kMagenta = 0xFF00FF;

// The reference: the nine block copies with real monochrome bitmaps and memory
// contexts, step by step.
int nineCopies(Dc& dst, int dx, int dy, int w, int h, Dc& src, int sx, int sy, Rgb mask) {
  // The helper contexts are made from dst, so their bitmaps suit it. Each displaced bitmap is kept
  // and selected back at the end.
  Dc maskDc(&dst), inverseDc(&dst);
  BitmapPtr oldMask = maskDc.selectBitmap(std::make_shared<Bitmap>(w, h, PixelFormat::Mono1));
  BitmapPtr oldInverse = inverseDc.selectBitmap(std::make_shared<Bitmap>(w, h, PixelFormat::Mono1));
  Dc resultDc(&dst), copyDc(&dst);
  BitmapPtr oldResult = resultDc.selectBitmap(createCompatibleBitmap(dst, w, h));
  BitmapPtr oldCopy = copyDc.selectBitmap(createCompatibleBitmap(dst, w, h));
  const Rgb oldBk = src.setBkColor(mask);
  bitBlt(maskDc, 0, 0, w, h, src, sx, sy, Rop::SrcCopy);
  src.setBkColor(oldBk);
  bitBlt(inverseDc, 0, 0, w, h, maskDc, 0, 0, Rop::NotSrcCopy);
  // Result starts as the destination and is ANDed with the mask, so only places where the source
  // matched the mask keep the destination. It then takes the source masked by the inverse through
  // XOR. The two parts never overlap, so XOR acts as OR.
  bitBlt(resultDc, 0, 0, w, h, dst, dx, dy, Rop::SrcCopy);
  bitBlt(resultDc, 0, 0, w, h, maskDc, 0, 0, Rop::SrcAnd);
  bitBlt(copyDc, 0, 0, w, h, src, sx, sy, Rop::SrcCopy);
  bitBlt(copyDc, 0, 0, w, h, inverseDc, 0, 0, Rop::SrcAnd);
  bitBlt(resultDc, 0, 0, w, h, copyDc, 0, 0, Rop::SrcInvert);
  // Only the final copy decides the return value, 1 or 0. The earlier blits' results are not
  // checked.
  const int ok = bitBlt(dst, dx, dy, w, h, resultDc, 0, 0, Rop::SrcCopy) ? 1 : 0;
  maskDc.selectBitmap(oldMask);
  inverseDc.selectBitmap(oldInverse);
  resultDc.selectBitmap(oldResult);
  copyDc.selectBitmap(oldCopy);
  return ok;
}

void compareOnRandomImages(unsigned seed) {
  CountsUnchanged counts;
  std::mt19937 rng(seed);
  auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  // The first three entries are the possible masks. The rest add other pixel and background
  // colours.
  const std::vector<std::uint32_t> palette{kMagenta, 0xFF00FE, 0x7F00FF, 0x000000, 0xFFFFFF, 0x123456};
  for (int round = 0; round < 400; ++round) {
    // Mostly colour; now and then a monochrome side.
    const PixelFormat sf = round % 10 == 7 ? PixelFormat::Mono1 : PixelFormat::Rgb32;
    // Rounds 7 and 9 of each ten are not multiples of 5, so monochrome rounds are never
    // whole-bitmap rounds.
    const PixelFormat df = round % 10 == 9 ? PixelFormat::Mono1 : PixelFormat::Rgb32;
    // Every fifth round copies whole bitmaps of one width (rows end to end).
    const bool whole = round % 5 == 0;
    const int width = any(1, 24);
    Canvas src(width, any(1, 24), sf);
    // In whole rounds the destination has the source's width, so a full-width copy at x 0 joins
    // the rows end to end.
    Canvas fast(whole ? width : any(1, 24), any(1, 24), df);
    Canvas ref(fast.bitmap->width(), fast.bitmap->height(), df);
    test::fillRandom(*src.bitmap, rng, palette);
    test::fillRandom(*fast.bitmap, rng, palette);
    // Copied pixel by pixel so both destinations start identical.
    for (int y = 0; y < fast.bitmap->height(); ++y)
      for (int x = 0; x < fast.bitmap->width(); ++x) ref.bitmap->setPixel(x, y, fast.at(x, y));

    const Point dstOrigin = whole ? Point{} : Point{any(-3, 3), any(-3, 3)};
    const Point srcOrigin = whole ? Point{} : Point{any(-3, 3), any(-3, 3)};
    std::optional<Rect> clip;
    // A third of the other rounds clip, with rectangles that may start off the bitmap or be empty.
    if (!whole && any(0, 2) == 0) clip = Rect::xywh(any(-4, 10), any(-4, 10), any(0, 20), any(0, 20));
    for (Dc* d : {&fast.dc, &ref.dc}) {
      d->setOrigin(dstOrigin);
      d->setClip(clip);
    }
    src.dc.setOrigin(srcOrigin);
    const Rgb bk = palette[static_cast<std::size_t>(any(0, 5))];
    src.dc.setBkColor(bk);
    // The ranges reach past the bitmaps on every side and include zero and negative sizes.
    int x = any(-8, 20), y = any(-8, 20), w = any(-1, 26), h = any(-1, 26);
    int sx = any(-8, 20), sy = any(-8, 20);
    if (whole) {
      x = sx = 0;
      w = width;
      y = any(-2, 2);
      sy = any(-2, 2);
    }
    const Rgb mask = palette[static_cast<std::size_t>(any(0, 2))];

    // Source x goes in as std::int16_t. Values from -8 to 20 fit, so both calls see the same
    // coordinate.
    const int got = dcBlit(fast.dc, x, y, w, h, src.dc, static_cast<std::int16_t>(sx), sy, mask);
    const int want = nineCopies(ref.dc, x, y, w, h, src.dc, sx, sy, mask);
    ASSERT_EQ(got, want) << "round " << round;
    ASSERT_EQ(test::pixels(*fast.bitmap), test::pixels(*ref.bitmap)) << "round " << round;
    // dcBlit must also leave the source's background colour as it found it.
    ASSERT_EQ(src.dc.bkColor(), bk);
  }
}

// Each vector variant the processor has (the best one is the default).
TEST(DcBlit, MatchesTheNineBlockCopiesOnRandomImages) {
  using detail::MaskBlitCode;
  for (MaskBlitCode code : {MaskBlitCode::Base, MaskBlitCode::Avx2, MaskBlitCode::Avx512}) {
    // useMaskBlitCode refuses variants the processor lacks, and those are skipped. Each remaining
    // variant runs with its own seed.
    if (!detail::useMaskBlitCode(code)) continue;
    SCOPED_TRACE(static_cast<int>(code));
    compareOnRandomImages(2024 + static_cast<unsigned>(code));
  }
  // Selects the best variant again, so later tests use the default.
  detail::useMaskBlitCode(detail::bestMaskBlitCode());
}

// Source (1,1) and destination (3,2), both 8 x 7, overlap in one bitmap. The reference reads
// destination and source into its own bitmaps before its single write, so dcBlit must give the
// result of reading all of the source first.
TEST(DcBlit, WithinOneBitmapMatchesTheNineCopies) {
  CountsUnchanged counts;
  std::mt19937 rng(7);
  const std::vector<std::uint32_t> palette{kMagenta, 0x000000, 0xFFFFFF, 0x123456};
  Canvas a(12, 10), b(12, 10);
  test::fillRandom(*a.bitmap, rng, palette);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 12; ++x) b.bitmap->setPixel(x, y, a.at(x, y));
  EXPECT_EQ(dcBlit(a.dc, 3, 2, 8, 7, a.dc, std::int16_t{1}, 1, kMagenta),
            nineCopies(b.dc, 3, 2, 8, 7, b.dc, 1, 1, kMagenta));
  EXPECT_EQ(test::pixels(*a.bitmap), test::pixels(*b.bitmap));
}

// A source with no mask pixels is copied unchanged, and a source made entirely of mask leaves the
// destination as it was.
TEST(DcBlit, SourceWithoutMaskPixelsIsCopiedAndAllMaskLeavesTheDestination) {
  CountsUnchanged counts;
  Canvas src(5, 4), dst(5, 4, PixelFormat::Rgb32, 0x0F0F0F);
  test::fillPattern(*src.bitmap);  // no magenta in it
  EXPECT_NE(dcBlit(dst.dc, 0, 0, 5, 4, src.dc, 0, 0, kMagenta), 0);
  EXPECT_EQ(test::pixels(*dst.bitmap), test::pixels(*src.bitmap));

  src.bitmap->fill(kMagenta);
  test::fillPattern(*dst.bitmap);
  const auto before = test::pixels(*dst.bitmap);
  dcBlit(dst.dc, 0, 0, 5, 4, src.dc, 0, 0, kMagenta);
  EXPECT_EQ(test::pixels(*dst.bitmap), before);
}

// Only exact mask pixels are skipped: the neighbours differ from kMagenta by one bit and are
// copied. Neither context's colours change, and the destination's background stays 0xFFFFFF.
TEST(DcBlit, ComparesTheMaskExactlyAndKeepsContextColours) {
  Canvas src(3, 1), dst(3, 1, PixelFormat::Rgb32, 0x0F0F0F);
  src.bitmap->setPixel(0, 0, kMagenta);
  src.bitmap->setPixel(1, 0, kMagenta ^ 0x000100);  // one bit off
  src.bitmap->setPixel(2, 0, kMagenta ^ 0x010000);
  src.dc.setBkColor(0x010203);
  src.dc.setTextColor(0x040506);
  dcBlit(dst.dc, 0, 0, 3, 1, src.dc, 0, 0, kMagenta);
  EXPECT_EQ(test::pixels(*dst.bitmap), (std::vector<std::uint32_t>{0x0F0F0F, kMagenta ^ 0x000100, kMagenta ^ 0x010000}));
  EXPECT_EQ(src.dc.bkColor(), 0x010203u);
  EXPECT_EQ(src.dc.textColor(), 0x040506u);
  EXPECT_EQ(dst.dc.bkColor(), 0xFFFFFFu);
}

// A zero width or height still reports success and leaves every destination pixel at its fill
// value 2.
TEST(DcBlit, ZeroSizeDrawsNothingAndSucceeds) {
  CountsUnchanged counts;
  Canvas src(2, 2, PixelFormat::Rgb32, 1), dst(2, 2, PixelFormat::Rgb32, 2);
  EXPECT_NE(dcBlit(dst.dc, 0, 0, 0, 2, src.dc, 0, 0, kMagenta), 0);
  EXPECT_NE(dcBlit(dst.dc, 0, 0, 2, 0, src.dc, 0, 0, kMagenta), 0);
  EXPECT_EQ(test::pixels(*dst.bitmap), std::vector<std::uint32_t>(4, 2));
}

// Source x is logical: -2 plus origin 3 gives device column 1, so the two destination pixels get
// source columns 1 and 2.
TEST(DcBlit, NegativeSixteenBitSourceXReadsFromTheOrigin) {
  Canvas src(4, 1), dst(2, 1, PixelFormat::Rgb32, 5);
  test::fillPattern(*src.bitmap);
  src.dc.setOrigin({3, 0});
  dcBlit(dst.dc, 0, 0, 2, 1, src.dc, std::int16_t{-2}, 0, kMagenta);
  EXPECT_EQ(dst.at(0, 0), test::cellColour(1, 0));
  EXPECT_EQ(dst.at(1, 0), test::cellColour(2, 0));
}

// Destination (2,2) reads source (2,1), the magenta pixel, so it keeps 0x333333. Destination (1,2)
// gets source cell (1,1).
TEST(PictureBlit, DrawsBitmapPicturesLikeTheDcBlitAndNothingElse) {
  CountsUnchanged counts;
  auto skin = std::make_shared<Bitmap>(6, 4);
  test::fillPattern(*skin);
  skin->setPixel(2, 1, kMagenta);
  auto picture = Picture::fromBitmap(skin);
  Canvas viaPicture(8, 8, PixelFormat::Rgb32, 0x333333), viaDc(8, 8, PixelFormat::Rgb32, 0x333333);
  pictureBlit(viaPicture.dc, 1, 2, 5, 3, *picture, 1, 1, kMagenta);
  Dc source;
  BitmapPtr old = source.selectBitmap(skin);
  dcBlit(viaDc.dc, 1, 2, 5, 3, source, 1, 1, kMagenta);
  source.selectBitmap(old);
  EXPECT_EQ(test::pixels(*viaPicture.bitmap), test::pixels(*viaDc.bitmap));
  EXPECT_EQ(viaPicture.at(2, 2), 0x333333u);  // the magenta pixel
  EXPECT_EQ(viaPicture.at(1, 2), test::cellColour(1, 1));

  // Icons, metafiles and empty pictures draw nothing.
  auto icon = Picture::fromIcon(std::make_shared<Icon>(skin, std::vector<std::uint8_t>{}));
  Canvas untouched(8, 8, PixelFormat::Rgb32, 0x333333);
  pictureBlit(untouched.dc, 0, 0, 8, 8, *icon, 0, 0, kMagenta);
  pictureBlit(untouched.dc, 0, 0, 8, 8, *Picture::opaqueOfType(PictureType::Metafile, 100, 100), 0, 0, kMagenta);
  pictureBlit(untouched.dc, 0, 0, 8, 8, Picture(), 0, 0, kMagenta);
  EXPECT_EQ(test::pixels(*untouched.bitmap), std::vector<std::uint32_t>(64, 0x333333));
}

// The picture starts one column left of the destination, partly off its edge. It must match the
// reference's handling of a monochrome source.
TEST(PictureBlit, MonochromePictureMatchesTheNineCopies) {
  CountsUnchanged counts;
  auto mono = std::make_shared<Bitmap>(5, 5, PixelFormat::Mono1);
  test::fillPattern(*mono);
  auto picture = Picture::fromBitmap(mono);
  Canvas a(6, 6), b(6, 6);
  test::fillPattern(*a.bitmap);
  test::fillPattern(*b.bitmap);
  pictureBlit(a.dc, -1, 1, 6, 6, *picture, 0, 0, kMagenta);
  Dc source;
  BitmapPtr old = source.selectBitmap(mono);
  nineCopies(b.dc, -1, 1, 6, 6, source, 0, 0, kMagenta);
  source.selectBitmap(old);
  EXPECT_EQ(test::pixels(*a.bitmap), test::pixels(*b.bitmap));
}

}  // namespace
}  // namespace gfx
