// The fixed-metric test font: its numbers, extents and glyph shapes.

#include <gtest/gtest.h>

#include "text_fixture.h"

namespace text {
namespace {

using namespace text::testing;

// The columns follow the pixel size: 9 pt is 12 px, so ascent 12 - 12/4 = 9, descent 3, average 6,
// maximum 12; 14.25 pt is 19 px, so ascent 19 - 4 = 15 and descent 4.
TEST(TestFont, MetricsFollowThePixelSize) {
  struct Case {
    double points;
    FontMetrics expected;
  } cases[] = {
      // height, ascent, descent, internal, external, ave, max
      {9.0, {12, 9, 3, 0, 2, 6, 12}},
      {15.0, {20, 15, 5, 0, 3, 10, 20}},
      {14.25, {19, 15, 4, 0, 3, 9, 19}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    FontPtr f = testFont(c.points);
    const FontMetrics& m = f->metrics();
    EXPECT_EQ(m.height, c.expected.height);
    EXPECT_EQ(m.ascent, c.expected.ascent);
    EXPECT_EQ(m.descent, c.expected.descent);
    EXPECT_EQ(m.internalLeading, c.expected.internalLeading);
    EXPECT_EQ(m.externalLeading, c.expected.externalLeading);
    EXPECT_EQ(m.aveCharWidth, c.expected.aveCharWidth);
    EXPECT_EQ(m.maxCharWidth, c.expected.maxCharWidth);
    // The test font comes from no file, so its resolved file is empty.
    EXPECT_EQ(f->resolvedFile(), "");
  }
}

TEST(TestFont, SelectedByNameWhateverTheCase) {
  FontSpec s;
  s.face = "sktest";
  // The lowercase name still selects the test font, recognised by its external leading of 2 at 9
  // pt.
  EXPECT_EQ(Font::create(s)->metrics().externalLeading, 2);
}

TEST(TestFont, PointsToPixelsRoundsHalvesToEven) {
  EXPECT_EQ(pointsToPixels(9), 12);
  EXPECT_EQ(pointsToPixels(14.25), 19);
  EXPECT_EQ(pointsToPixels(7.5), 10);
  EXPECT_EQ(pointsToPixels(1.125), 2);  // 1.5 -> 2
  EXPECT_EQ(pointsToPixels(0.375), 0);  // 0.5 -> 0
}

// Narrow characters advance 6 and Chinese ones 12: "OK确定" is 6 + 6 + 12 + 12 = 36.
TEST(TestFont, Extents) {
  FontPtr f = testFont();
  struct Case {
    const char* text;
    gfx::Size extent;
  } cases[] = {
      {"", {0, 12}},
      {"abc", {18, 12}},
      {"a b", {18, 12}},
      {"确定", {24, 12}},
      {"OK确定", {36, 12}},
      {"a\tb", {18, 12}},      // a tab is a blank here
      {"a\x01\x7f" "b", {12, 12}},  // control characters take no room
      {"&ab", {18, 12}},       // no prefix processing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(textExtent(*f, c.text), c.extent);
  }
}

TEST(TestFont, MeasureLinesCountsEveryLine) {
  FontPtr f = testFont();
  // "\r\n", "\n" and a lone "\r" each break a line, the width is the widest line (3 × 6 = 18), and
  // a trailing break adds an empty line.
  EXPECT_EQ(measureLines(*f, ""), (gfx::Size{0, 12}));
  EXPECT_EQ(measureLines(*f, "ab\r\ncde\nf"), (gfx::Size{18, 36}));
  EXPECT_EQ(measureLines(*f, "ab\rcd"), (gfx::Size{12, 24}));
  EXPECT_EQ(measureLines(*f, "确定\r\n"), (gfx::Size{24, 24}));
  // No wrapping, however long.
  EXPECT_EQ(measureLines(*f, "aaaaaaaaaa aaaaaaaaaa"), (gfx::Size{126, 12}));
}

// Advances are a 0–5, "." 6–11, 确 12–23, the blank 24–29 and b from 30; glyph ink leaves one free
// column in each cell.
TEST(TestFont, GlyphShapes) {
  Canvas c;
  gfx::Rect r{0, 0, 200, 40};
  drawText(*c.dc, "a.确 b", r, DT_NOPREFIX);
  // "a": 5 x 9 block at x 0..4, rows 0..8.
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(c.ink(x, y), x < 5 && y < 9) << x << "," << y;
  // ".": the two rows above the baseline only.
  EXPECT_FALSE(c.ink(6, 6));
  EXPECT_TRUE(c.ink(6, 7));
  EXPECT_TRUE(c.ink(10, 8));
  EXPECT_FALSE(c.ink(11, 8));
  // "确": 11 wide from x 12; then a blank; "b" at 30.
  EXPECT_TRUE(c.ink(12, 0));
  EXPECT_TRUE(c.ink(22, 8));
  EXPECT_FALSE(c.ink(23, 8));
  EXPECT_FALSE(c.ink(27, 4));
  EXPECT_TRUE(c.ink(30, 4));
  // Ink counts are 5 × 9 for each narrow letter, 5 × 2 for the full stop and 11 × 9 for the wide
  // glyph.
  EXPECT_EQ(c.inkCount(), 45 + 10 + 99 + 45);
  EXPECT_EQ(c.readLine(0).text, "n.W n");
}

TEST(TestFont, UnderlineAndStrikeThroughSpanTheRun) {
  Canvas c(200, 40, testFont(9, true, true));
  gfx::Rect r{0, 0, 200, 40};
  drawText(*c.dc, "a b", r, 0);
  for (int x = 0; x < 18; ++x) {
    // Both lines cover all 18 pixels of the run, blank included.
    EXPECT_TRUE(c.ink(x, testfont::underlineRow(kPx))) << x;
    EXPECT_TRUE(c.ink(x, testfont::strikeRow(kPx))) << x;  // seen in the gaps and the blank
  }
  EXPECT_FALSE(c.ink(18, testfont::underlineRow(kPx)));
  // At x 8 the strike is a single row thick.
  EXPECT_FALSE(c.ink(8, testfont::strikeRow(kPx) + 1));
}

TEST(TestFont, FontsAreCountedAndTheDefaultFontIsNot) {
  const gfx::LiveCounts before = gfx::liveCounts();
  {
    FontPtr f = testFont();
    EXPECT_EQ(gfx::liveCounts()[gfx::ObjectKind::Font], before[gfx::ObjectKind::Font] + 1);
    EXPECT_NE(f->handle(), 0u);
  }
  EXPECT_EQ(gfx::liveCounts(), before);
  {
    gfx::Dc dc;
    const gfx::LiveCounts withDc = gfx::liveCounts();
    // With no font selected the context falls back to the default face, which must not add to the
    // live counts.
    const Font& def = fontOf(dc);  // no font selected: the default face, 9 pt
    EXPECT_EQ(def.spec().face, kDefaultFace);
    EXPECT_EQ(def.pixelSize(), 12);
    gfx::Rect r{0, 0, 50, 20};
    drawText(dc, "确定", r, 0);
    EXPECT_EQ(gfx::liveCounts(), withDc);
  }
  EXPECT_EQ(gfx::liveCounts(), before);
}

}  // namespace
}  // namespace text
