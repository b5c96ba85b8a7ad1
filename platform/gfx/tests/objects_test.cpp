/*
 * Tests the object layer underneath drawing: handles and their lookup, live object counts per
 * kind, a device context's defaults, object selection and state guard, clip handling, compatible
 * bitmaps, bitmap size limits, and Picture sizes in HIMETRIC units. Tests that select objects into
 * a context put the stock objects back before their locals go out of scope.
 */
#include <limits>
#include <set>

#include "gfx/dc_state.h"
#include "gfx/picture.h"
#include "test_util.h"

namespace gfx {
namespace {

using test::Canvas;
using test::CountsUnchanged;

TEST(Objects, HandlesAreNonZeroUniqueAndFoundWhileAlive) {
  CountsUnchanged counts;
  // Kept outside the block so the lookup can be checked after the bitmap is destroyed.
  Handle bitmapHandle = 0;
  {
    auto b = std::make_shared<Bitmap>(2, 2);
    auto p = std::make_shared<Pen>(PenStyle::Solid, 1, 0x123456);
    auto br = std::make_shared<Brush>(0x654321);
    Dc dc;
    std::set<Handle> handles{b->handle(), p->handle(), br->handle(), dc.handle()};
    EXPECT_EQ(handles.size(), 4u);
    EXPECT_FALSE(handles.contains(0));
    EXPECT_EQ(fromHandle<Bitmap>(b->handle()), b.get());
    EXPECT_EQ(fromHandle<Dc>(dc.handle()), &dc);
    // A handle looked up as the wrong kind gives null, not a cast pointer.
    EXPECT_EQ(fromHandle<Pen>(b->handle()), nullptr);  // wrong kind
    bitmapHandle = b->handle();
  }
  // Once the last owner is gone, the handle no longer resolves.
  EXPECT_EQ(objectFromHandle(bitmapHandle), nullptr);
  EXPECT_EQ(objectFromHandle(0), nullptr);
}

TEST(Objects, CountsFollowEachKindAndIgnoreStockObjects) {
  const LiveCounts before = liveCounts();
  {
    auto b1 = std::make_shared<Bitmap>(1, 1);
    auto b2 = std::make_shared<Bitmap>(3, 1, PixelFormat::Mono1);
    Dc dc;
    // A 1x1 colour bitmap with one alpha value.
    auto icon = std::make_shared<Icon>(b1, std::vector<std::uint8_t>{255});
    LiveCounts now = liveCounts();
    EXPECT_EQ(now[ObjectKind::Bitmap], before[ObjectKind::Bitmap] + 2);
    EXPECT_EQ(now[ObjectKind::Dc], before[ObjectKind::Dc] + 1);
    EXPECT_EQ(now[ObjectKind::Icon], before[ObjectKind::Icon] + 1);
    // A fresh context holds the stock pen, which is not counted as live.
    EXPECT_EQ(now[ObjectKind::Pen], before[ObjectKind::Pen]);  // the stock pen of dc
    // Fetching stock objects creates nothing that counts.
    Bitmap::stockMono();
    Pen::stockNull();
    Brush::stockHollow();
    EXPECT_EQ(liveCounts(), now);
  }
  EXPECT_EQ(liveCounts(), before);
}

TEST(Dc, StartsWithThePlatformDefaults) {
  Dc dc;
  EXPECT_EQ(dc.bitmap(), Bitmap::stockMono());
  EXPECT_EQ(dc.pen(), Pen::stockBlack());
  EXPECT_EQ(dc.brush(), Brush::stockWhite());
  EXPECT_EQ(dc.font(), nullptr);
  EXPECT_EQ(dc.textColor(), 0x000000u);
  EXPECT_EQ(dc.bkColor(), 0xFFFFFFu);
  EXPECT_EQ(dc.bkMode(), BkMode::Opaque);
  EXPECT_EQ(dc.stretchMode(), StretchMode::Plain);
  EXPECT_EQ(dc.rop2(), Rop2::CopyPen);
  EXPECT_EQ(dc.origin(), (Point{0, 0}));
  EXPECT_FALSE(dc.clip().has_value());
}

TEST(Dc, SelectingReturnsThePreviousObjectAndRefusesNullButAFont) {
  CountsUnchanged counts;
  Dc dc;
  auto b = std::make_shared<Bitmap>(4, 4);
  auto pen = std::make_shared<Pen>(PenStyle::Solid, 1, 0xFF0000);
  auto brush = std::make_shared<Brush>(0x00FF00);
  EXPECT_EQ(dc.selectBitmap(b), Bitmap::stockMono());
  // A null bitmap is refused: null is returned and b stays selected, as the next line checks.
  EXPECT_EQ(dc.selectBitmap(nullptr), nullptr);
  EXPECT_EQ(dc.bitmap(), b);
  EXPECT_EQ(dc.selectPen(pen), Pen::stockBlack());
  // Selecting the stock pen back returns the custom pen, leaving nothing custom held.
  EXPECT_EQ(dc.selectPen(Pen::stockBlack()), pen);
  EXPECT_EQ(dc.selectBrush(brush), Brush::stockWhite());
  EXPECT_EQ(dc.selectBrush(nullptr), nullptr);
  {
    // Null is a fresh context's default font, so the usual select-back
    // releases a temporary font.
    struct AnyFont : FontObject {};
    FontObjectPtr font = std::make_shared<AnyFont>();
    EXPECT_EQ(dc.selectFont(font), nullptr);
    EXPECT_EQ(dc.selectFont(nullptr), font);
  }
  EXPECT_EQ(dc.font(), nullptr);
  EXPECT_EQ(dc.setTextColor(0x11223344), 0u);
  // The top byte is dropped: 0x11223344 is stored as 0x223344, and the previous value 0 is
  // returned.
  EXPECT_EQ(dc.textColor(), 0x223344u);  // colours are 24-bit
  EXPECT_EQ(dc.setBkMode(BkMode::Transparent), BkMode::Opaque);
  EXPECT_EQ(dc.setRop2(Rop2::MergePenNot), Rop2::CopyPen);
  EXPECT_EQ(dc.setStretchMode(StretchMode::Halftone), StretchMode::Plain);
  // moveTo returns the previous position.
  EXPECT_EQ(dc.moveTo({3, 4}), (Point{0, 0}));
  EXPECT_EQ(dc.currentPosition(), (Point{3, 4}));
  // Puts the stock bitmap back in place of b.
  dc.selectBitmap(Bitmap::stockMono());
}

TEST(Dc, StateGuardPutsBackWhatAPaintChangedEvenAfterSeveralSelects) {
  struct AnyFont : FontObject {};
  CountsUnchanged counts;
  Dc dc;
  auto pen = std::make_shared<Pen>(PenStyle::Solid, 1, 0xFF0000);
  FontObjectPtr font = std::make_shared<AnyFont>();
  dc.selectPen(pen);
  dc.selectFont(font);
  dc.setTextColor(0x123456);
  {
    DcStateGuard guard(dc);
    // Several selects through the guard still end in the state from before the guard was made.
    guard.pen(std::make_shared<Pen>(PenStyle::Solid, 2, 0x00FF00));
    guard.pen(std::make_shared<Pen>(PenStyle::Dot, 1, 0x0000FF));
    guard.brush(std::make_shared<Brush>(0x00FF00));
    guard.font(std::make_shared<AnyFont>());
    guard.font(nullptr);
    // Text colour and background mode set directly on the context are restored too.
    dc.setTextColor(0xFFFFFF);
    dc.setBkMode(BkMode::Transparent);
  }
  EXPECT_EQ(dc.pen(), pen);
  // The brush was the stock white one when the guard was made.
  EXPECT_EQ(dc.brush(), Brush::stockWhite());
  EXPECT_EQ(dc.font(), font);
  EXPECT_EQ(dc.textColor(), 0x123456u);
  EXPECT_EQ(dc.bkMode(), BkMode::Opaque);
  {
    // A font selected through the guard into a context that had none goes
    // back to none, releasing it.
    Dc fresh;
    {
      DcStateGuard guard(fresh);
      guard.font(std::make_shared<AnyFont>());
    }
    EXPECT_EQ(fresh.font(), nullptr);
  }
  // Puts the stock pen and the null font back before pen and font are released.
  dc.selectPen(Pen::stockBlack());
  dc.selectFont(nullptr);
}

TEST(Geometry, ClampedRoundingStaysFarButNotBeyond) {
  const struct {
    double in;
    int out;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {1e300, 1 << 24}, {-1e300, -(1 << 24)},
               {16777216.6, 1 << 24}, {std::numeric_limits<double>::quiet_NaN(), 0},
               {std::numeric_limits<double>::infinity(), 1 << 24}};
  for (const auto& c : cases) EXPECT_EQ(roundClamped(c.in), c.out) << c.in;
}

TEST(Dc, ClipIsKeptInDeviceSpaceAcrossOriginChanges) {
  Canvas c(10, 10);
  c.dc.setOrigin({2, 3});
  // The clip is given in logical coordinates and stored in device ones: origin (2, 3) plus {0, 0,
  // 4, 4} is {2, 3, 6, 7}.
  c.dc.setClip(Rect{0, 0, 4, 4});  // device (2, 3) .. (6, 7)
  EXPECT_EQ(c.dc.drawableArea(), (Rect{2, 3, 6, 7}));
  c.dc.setOrigin({0, 0});
  // Moving the origin afterwards does not move the clip.
  EXPECT_EQ(c.dc.clip(), (Rect{2, 3, 6, 7}));
  c.dc.setClip(Rect{-5, -5, 50, 50});
  // The drawable area is the clip intersected with the bitmap, so {-5, -5, 50, 50} becomes {0, 0,
  // 10, 10}.
  EXPECT_EQ(c.dc.drawableArea(), (Rect{0, 0, 10, 10}));  // never beyond the bitmap
}

TEST(Dc, CompatibleBitmapTakesTheFormatOfTheSelectedBitmap) {
  CountsUnchanged counts;
  Dc fresh;
  // A fresh context holds the stock 1-bit bitmap, so its compatible bitmap is monochrome.
  EXPECT_TRUE(createCompatibleBitmap(fresh, 2, 2)->monochrome());
  Canvas c(1, 1);
  EXPECT_EQ(createCompatibleBitmap(c.dc, 2, 3)->format(), PixelFormat::Rgb32);
  EXPECT_EQ(createCompatibleBitmap(c.dc, 2, 3)->size(), (Size{2, 3}));
}

TEST(Bitmap, NonPositiveSizesGiveAnEmptyBitmapAndMonoValuesAreOneBit) {
  Bitmap empty(-3, 5);
  EXPECT_EQ(empty.size(), (Size{0, 0}));
  // An oversized request gives an empty bitmap instead of throwing.
  Bitmap huge(30000, 30000);  // too large to have: empty, nothing thrown
  EXPECT_EQ(huge.size(), (Size{0, 0}));
  Bitmap mono(2, 1, PixelFormat::Mono1);
  mono.setPixel(0, 0, 0xFFFFFF);
  // Any non-zero colour written to a 1-bit bitmap stores 1.
  EXPECT_EQ(mono.pixel(0, 0), 1u);
  EXPECT_EQ(mono.pixel(5, 5), 0u);  // outside reads 0
}

TEST(Picture, HimetricConvertsWithHalvesToEven) {
  struct Case {
    int pixels;
    int himetric;
  };
  // pixels * 2540 / 96: 12 px = 317.5 -> 318 (even), 36 px = 952.5 -> 952 (even).
  for (const Case& c : {Case{0, 0}, Case{1, 26}, Case{12, 318}, Case{36, 952}, Case{96, 2540},
                        Case{-12, -318}}) {
    EXPECT_EQ(pixelsToHimetric(c.pixels), c.himetric) << c.pixels;
  }
  // himetric * 96 / 2540: 13 -> 0.49 -> 0, 14 -> 0.53 -> 1, 2434 -> 91.99 -> 92.
  for (const Case& c : {Case{0, 13}, Case{1, 14}, Case{92, 2434}, Case{96, 2540}, Case{-1, -14}}) {
    EXPECT_EQ(himetricToPixels(c.himetric), c.pixels) << c.himetric;
  }
  // Converting 0 to 1999 pixels to HIMETRIC and back returns each original value.
  for (int px = 0; px < 2000; ++px) EXPECT_EQ(himetricToPixels(pixelsToHimetric(px)), px);
}

TEST(Picture, CarriesTypeHandleAndSize) {
  CountsUnchanged counts;
  auto b = std::make_shared<Bitmap>(92, 27);
  auto p = Picture::fromBitmap(b);
  EXPECT_EQ(p->type(), PictureType::Bitmap);
  // A bitmap picture reports the bitmap's own handle.
  EXPECT_EQ(p->handle(), b->handle());
  EXPECT_EQ(p->pixelWidth(), 92);
  EXPECT_EQ(p->pixelHeight(), 27);
  auto icon = std::make_shared<Icon>(std::make_shared<Bitmap>(16, 16), std::vector<std::uint8_t>{});
  EXPECT_EQ(Picture::fromIcon(icon)->type(), PictureType::Icon);
  EXPECT_EQ(Picture::fromIcon(icon)->handle(), icon->handle());
  // A null bitmap gives a picture of type None.
  EXPECT_EQ(Picture::fromBitmap(nullptr)->type(), PictureType::None);
  Picture none;
  EXPECT_EQ(none.handle(), 0u);
  auto meta = Picture::opaqueOfType(PictureType::Metafile, 2540, 1270);
  // 2540 x 1270 HIMETRIC is 96 x 48 pixels; such a picture has no object and so handle 0.
  EXPECT_EQ(meta->pixelWidth(), 96);
  EXPECT_EQ(meta->pixelHeight(), 48);
  EXPECT_EQ(meta->handle(), 0u);
}

}  // namespace
}  // namespace gfx
