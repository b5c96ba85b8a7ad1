/*
 * Tests the drawing primitives (fillRect, rectangle, roundRect, lineTo, drawFocusRect, drawIcon
 * and single pixels) on small canvases, comparing results either as text pictures or as single
 * pixel values. Styled selects a 1-pixel pen of kPen and a kFill brush on a kBack canvas and puts
 * the previous objects back when destroyed; tests then adjust pen, brush, clip, origin or raster
 * operation on its context. Coordinates follow half-open rectangles, so right and bottom edges are
 * exclusive.
 */
#include <string>

#include "test_util.h"

namespace gfx {
namespace {

using test::Canvas;
using test::CountsUnchanged;

// Three distinct 24-bit colours, so art() can tell background, pen and fill apart.
constexpr std::uint32_t kBack = 0xFFFFFF;
constexpr std::uint32_t kPen = 0x0000FF;
constexpr std::uint32_t kFill = 0x00FF00;

// A picture of a canvas as text: '.' background, 'P' pen, 'F' fill, '?' other.
std::string art(const Canvas& c) {
  std::string s;
  for (int y = 0; y < c.bitmap->height(); ++y) {
    for (int x = 0; x < c.bitmap->width(); ++x) {
      const std::uint32_t v = c.at(x, y);
      // Any other colour, such as a blend or an inverted pixel, shows as '?'.
      s += v == kBack ? '.' : v == kPen ? 'P' : v == kFill ? 'F' : '?';
    }
    s += '\n';
  }
  return s;
}

struct Styled : Canvas {
  // Keeps the objects that were selected before, for the destructor to put back.
  Styled(int w, int h, PenStyle style = PenStyle::Solid) : Canvas(w, h, PixelFormat::Rgb32, kBack) {
    oldPen = dc.selectPen(std::make_shared<Pen>(style, 1, kPen));
    oldBrush = dc.selectBrush(std::make_shared<Brush>(kFill));
  }
  ~Styled() {
    // The derived destructor runs before Canvas is destroyed, so the custom pen and brush are
    // released while the context still exists.
    dc.selectPen(oldPen);
    dc.selectBrush(oldBrush);
  }
  PenPtr oldPen;
  BrushPtr oldBrush;
};

TEST(FillRect, FillsTheHalfOpenRectangleClippedWithOrigin) {
  CountsUnchanged counts;
  Canvas c(5, 4, PixelFormat::Rgb32, kBack);
  c.dc.setOrigin({1, 0});
  c.dc.setClip(Rect{-1, 1, 3, 4});  // device x 0..3, y 1..3
  // Logical {0, 0, 10, 3} moves to device {1, 0, 11, 3}; intersected with the device clip {0, 1,
  // 4, 4} it becomes x 1 to 3, y 1 to 2.
  fillRect(c.dc, Rect{0, 0, 10, 3}, Brush(kFill));
  EXPECT_EQ(art(c),
            ".....\n"
            ".FFF.\n"
            ".FFF.\n"
            ".....\n");
  // A hollow brush paints nothing.
  fillRect(c.dc, Rect{0, 0, 10, 10}, *Brush::stockHollow());
  // Left equals right, so the rectangle is empty and nothing is drawn.
  fillRect(c.dc, Rect{2, 2, 2, 5}, Brush(kPen));  // empty
  EXPECT_EQ(art(c).find('P'), std::string::npos);
}

TEST(Rectangle, OutlineCoversLeftToRightMinusOneAndFillsInside) {
  CountsUnchanged counts;
  Styled c(6, 5);
  // The pen covers x and y from 1 to 4, the last pixel inside the half-open bounds, and the brush
  // fills the inside.
  rectangle(c.dc, 1, 1, 5, 5);
  EXPECT_EQ(art(c),
            "......\n"
            ".PPPP.\n"
            ".PFFP.\n"
            ".PFFP.\n"
            ".PPPP.\n");
  // Corners given the other way round mean the same rectangle.
  Styled d(6, 5);
  rectangle(d.dc, 5, 5, 1, 1);
  EXPECT_EQ(art(d), art(c));
}

TEST(Rectangle, NullPenFillsOnePixelLessAndHollowBrushKeepsTheInside) {
  Styled c(5, 4);
  c.dc.selectPen(Pen::stockNull());
  // With a null pen the fill stops one pixel short on the right and bottom: (0, 0, 4, 4) fills 0
  // to 2 in both directions.
  rectangle(c.dc, 0, 0, 4, 4);
  EXPECT_EQ(art(c),
            "FFF..\n"
            "FFF..\n"
            "FFF..\n"
            ".....\n");
  Styled d(5, 4);
  d.dc.selectBrush(Brush::stockHollow());
  rectangle(d.dc, 0, 0, 5, 4);
  EXPECT_EQ(art(d),
            "PPPPP\n"
            "P...P\n"
            "P...P\n"
            "PPPPP\n");
}

TEST(Rectangle, WidePenStaysInside) {
  Styled c(6, 6);
  // A 2-pixel pen draws a 2-pixel band inside the bounds instead of straddling the edge.
  c.dc.selectPen(std::make_shared<Pen>(PenStyle::Solid, 2, kPen));
  rectangle(c.dc, 0, 0, 6, 6);
  EXPECT_EQ(art(c),
            "PPPPPP\n"
            "PPPPPP\n"
            "PPFFPP\n"
            "PPFFPP\n"
            "PPPPPP\n"
            "PPPPPP\n");
}

// The calendar's day marker: pen | ~destination shows the colour on white
// and turns black digits white.
TEST(Rectangle, MergePenNotShowsTheColourOnWhiteAndWhitensBlack) {
  Styled c(4, 3);
  setPixel(c.dc, 1, 1, 0x000000);
  c.dc.selectBrush(std::make_shared<Brush>(0xFFC0C0));
  c.dc.setRop2(Rop2::MergePenNot);
  rectangle(c.dc, 0, 0, 4, 3);
  // The outline lies on white, and ~white is 0, so pen | 0 is the pen colour.
  EXPECT_EQ(c.at(0, 0), kPen);         // pen | ~white = pen
  EXPECT_EQ(c.at(2, 1), 0xFFC0C0u);    // fill on white
  // ~black is 0xFFFFFF, so any colour ORed with it is white.
  EXPECT_EQ(c.at(1, 1), 0xFFFFFFu);    // fill | ~black = white
}

TEST(RoundRect, CornersAreSymmetricInsideTheRectangleAndFilled) {
  CountsUnchanged counts;
  struct Case {
    int w, h, ew, eh;
  };
  // The last case asks for a corner larger than the rectangle's width; the shape must still be
  // symmetric and stay inside its bounds.
  for (const Case& k : {Case{20, 12, 10, 10}, Case{9, 9, 9, 9}, Case{16, 7, 6, 3}, Case{30, 20, 11, 7},
                        Case{5, 40, 40, 40}}) {
    // A one-pixel border around the rounded rectangle must stay background.
    Styled c(k.w + 2, k.h + 2);
    roundRect(c.dc, 1, 1, k.w + 1, k.h + 1, k.ew, k.eh);
    const std::string name = std::to_string(k.w) + "x" + std::to_string(k.h) + " corner " +
                             std::to_string(k.ew) + "x" + std::to_string(k.eh);
    for (int y = 0; y < k.h + 2; ++y)
      for (int x = 0; x < k.w + 2; ++x) {
        const std::uint32_t v = c.at(x, y);
        ASSERT_EQ(v, c.at(k.w + 1 - x, y)) << name << " mirrored left-right at " << x << "," << y;
        ASSERT_EQ(v, c.at(x, k.h + 1 - y)) << name << " mirrored top-bottom at " << x << "," << y;
        if (x == 0 || y == 0 || x == k.w + 1 || y == k.h + 1) {
          ASSERT_EQ(v, kBack) << name;
        }
      }
    // The corner pixel itself is cut off; the middles of the edges are pen;
    // the centre is fill.
    EXPECT_EQ(c.at(1, 1), kBack) << name;
    EXPECT_EQ(c.at(1 + k.w / 2, 1), kPen) << name;
    EXPECT_EQ(c.at(1, 1 + k.h / 2), kPen) << name;
    EXPECT_EQ(c.at(1 + k.w / 2, 1 + k.h / 2), kFill) << name;
  }
}

TEST(RoundRect, TheGroupFramesTenPixelCorner) {
  Styled c(14, 10);
  c.dc.selectBrush(Brush::stockHollow());
  roundRect(c.dc, 0, 0, 14, 10, 10, 10);
  EXPECT_EQ(art(c),
            "...PPPPPPPP...\n"
            ".PP........PP.\n"
            ".P..........P.\n"
            "P............P\n"
            "P............P\n"
            "P............P\n"
            "P............P\n"
            ".P..........P.\n"
            ".PP........PP.\n"
            "...PPPPPPPP...\n");
  // No corner size is a plain rectangle.
  Styled r(6, 5), q(6, 5);
  rectangle(r.dc, 0, 0, 6, 5);
  // Zero corner sizes must match rectangle() pixel for pixel.
  roundRect(q.dc, 0, 0, 6, 5, 0, 0);
  EXPECT_EQ(art(q), art(r));
}

TEST(LineTo, DrawsUpToButNotTheEndPointAndMovesThere) {
  CountsUnchanged counts;
  Styled c(6, 4);
  c.dc.moveTo({0, 0});
  // Each segment paints its start but not its end, so (5, 0) is painted by the second segment and
  // (5, 3) by the third.
  lineTo(c.dc, 5, 0);
  lineTo(c.dc, 5, 3);
  EXPECT_EQ(c.dc.currentPosition(), (Point{5, 3}));
  lineTo(c.dc, 0, 0);
  EXPECT_EQ(art(c),
            "PPPPPP\n"
            ".PP..P\n"
            "...PPP\n"
            ".....P\n");
  Styled d(4, 4);
  d.dc.moveTo({0, 0});
  // From (0, 0) to (3, 3) only three pixels are painted.
  lineTo(d.dc, 3, 3);
  EXPECT_EQ(art(d),
            "P...\n"
            ".P..\n"
            "..P.\n"
            "....\n");
}

TEST(LineTo, AppliesThePenRasterOperation) {
  struct Case {
    Rop2 op;
    std::uint32_t onWhite, onBlack;
  };
  // Xor gives pen ^ white on white and the pen itself on black; Not inverts the destination and
  // ignores the pen colour.
  for (const Case& k : {Case{Rop2::CopyPen, kPen, kPen}, Case{Rop2::MergePenNot, kPen, 0xFFFFFF},
                        Case{Rop2::Xor, kPen ^ 0xFFFFFF, kPen}, Case{Rop2::Not, 0x000000, 0xFFFFFF}}) {
    Styled c(2, 1);
    setPixel(c.dc, 1, 0, 0x000000);
    c.dc.setRop2(k.op);
    c.dc.moveTo({0, 0});
    // The end x = 2 is excluded, so exactly pixels 0 and 1 are drawn.
    lineTo(c.dc, 2, 0);
    EXPECT_EQ(c.at(0, 0), k.onWhite) << static_cast<int>(k.op);
    EXPECT_EQ(c.at(1, 0), k.onBlack) << static_cast<int>(k.op);
  }
}

TEST(LineTo, IsClippedAndVeryLongLinesStayCheap) {
  Styled c(4, 3);
  c.dc.setClip(Rect{1, 0, 3, 3});
  // The line spans about 4e9 pixels; it must be clipped to x 1 and 2 rather than stepped pixel by
  // pixel.
  c.dc.moveTo({-2000000000, 1});
  lineTo(c.dc, 2000000000, 1);
  EXPECT_EQ(art(c),
            "....\n"
            ".PP.\n"
            "....\n");
  // A null pen draws nothing but still moves the current position.
  c.dc.selectPen(Pen::stockNull());
  c.dc.moveTo({0, 0});
  lineTo(c.dc, 4, 0);
  EXPECT_EQ(c.dc.currentPosition(), (Point{4, 0}));
  EXPECT_EQ(c.at(1, 0), kBack);
}

TEST(DrawFocusRect, InvertsEveryOtherOutlinePixelAndTwiceRestores) {
  CountsUnchanged counts;
  Canvas c(7, 5);
  test::fillPattern(*c.bitmap);
  const auto before = test::pixels(*c.bitmap);
  // Rect {1, 1, 6, 5} covers x 1 to 5 and y 1 to 4; outline pixels whose offset from the top-left
  // corner has an even sum are inverted.
  drawFocusRect(c.dc, Rect{1, 1, 6, 5});
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) {
      const bool frame = x >= 1 && x <= 5 && y >= 1 && y <= 4 && (x == 1 || x == 5 || y == 1 || y == 4);
      const bool inverted = frame && (x - 1 + y - 1) % 2 == 0;
      ASSERT_EQ(c.at(x, y), inverted ? test::cellColour(x, y) ^ 0xFFFFFF : test::cellColour(x, y)) << x << "," << y;
    }
  // Inversion is its own undo, so a second call restores the bitmap exactly.
  drawFocusRect(c.dc, Rect{1, 1, 6, 5});
  EXPECT_EQ(test::pixels(*c.bitmap), before);
  // A one-pixel-high rectangle inverts its row once.
  drawFocusRect(c.dc, Rect{0, 0, 3, 1});
  EXPECT_EQ(c.at(0, 0), test::cellColour(0, 0) ^ 0xFFFFFF);
  EXPECT_EQ(c.at(1, 0), test::cellColour(1, 0));
  EXPECT_EQ(c.at(2, 0), test::cellColour(2, 0) ^ 0xFFFFFF);
}

TEST(DrawIcon, MaskOneIsTransparentAlphaBlendsAndSizesScale) {
  CountsUnchanged counts;
  auto colour = std::make_shared<Bitmap>(2, 2);
  colour->setPixel(0, 0, 0xFF0000);
  colour->setPixel(1, 0, 0x00FF00);
  colour->setPixel(0, 1, 0x0000FF);
  colour->setPixel(1, 1, 0x000000);
  auto mask = std::make_shared<Bitmap>(2, 2, PixelFormat::Mono1);
  // Mask 1 at (1, 1) makes that icon pixel transparent.
  mask->setPixel(1, 1, 1);
  Icon masked(colour, mask);
  Canvas c(4, 4, PixelFormat::Rgb32, kBack);
  EXPECT_TRUE(drawIcon(c.dc, 1, 1, masked));
  EXPECT_EQ(c.at(1, 1), 0xFF0000u);
  EXPECT_EQ(c.at(2, 1), 0x00FF00u);
  EXPECT_EQ(c.at(1, 2), 0x0000FFu);
  EXPECT_EQ(c.at(2, 2), kBack);
  EXPECT_EQ(c.at(0, 0), kBack);

  // Alpha values are row-major: (0, 0) 255, (1, 0) 0, (0, 1) 128, (1, 1) 255.
  Icon alpha(colour, std::vector<std::uint8_t>{255, 0, 128, 255});
  Canvas d(4, 4, PixelFormat::Rgb32, 0x000000);
  drawIcon(d.dc, 0, 0, alpha, 4, 4);  // twice the size, picked
  EXPECT_EQ(d.at(0, 0), 0xFF0000u);
  EXPECT_EQ(d.at(1, 1), 0xFF0000u);
  EXPECT_EQ(d.at(2, 0), 0x000000u);  // alpha 0
  // Source (0, 1) is blue at alpha 128 over black: (255 * 128 + 127) / 255 = 128 in the blue
  // channel.
  EXPECT_EQ(d.at(0, 3), static_cast<std::uint32_t>((255 * 128 + 127) / 255));
  EXPECT_EQ(d.at(3, 3), 0x000000u);
}

TEST(Pixels, OutsideTheDrawableAreaReadInvalidAndWritesAreIgnored) {
  Canvas c(3, 3, PixelFormat::Rgb32, kBack);
  c.dc.setOrigin({1, 1});
  // With origin (1, 1), logical (0, 0) is device (1, 1).
  setPixel(c.dc, 0, 0, 0x123456);
  EXPECT_EQ(c.at(1, 1), 0x123456u);
  EXPECT_EQ(getPixel(c.dc, 0, 0), 0x123456u);
  // Clip {-1, -1, 0, 0} is device {0, 0, 1, 1}, so logical (0, 0), device (1, 1), is outside and
  // reads 0xFFFFFFFF.
  c.dc.setClip(Rect{-1, -1, 0, 0});
  EXPECT_EQ(getPixel(c.dc, 0, 0), 0xFFFFFFFFu);
  // Logical (1, 1) is device (2, 2), outside the clip, so the write is ignored.
  setPixel(c.dc, 1, 1, 0);
  EXPECT_EQ(c.at(2, 2), kBack);
  EXPECT_EQ(getPixel(c.dc, 5, 5), 0xFFFFFFFFu);
  Canvas mono(1, 1, PixelFormat::Mono1);
  setPixel(mono.dc, 0, 0, 0xC0C0C0);  // nearer white
  EXPECT_EQ(mono.at(0, 0), 1u);
  // A 1-bit pixel of 1 reads back through the context as white.
  EXPECT_EQ(getPixel(mono.dc, 0, 0), 0xFFFFFFu);
}

}  // namespace
}  // namespace gfx
