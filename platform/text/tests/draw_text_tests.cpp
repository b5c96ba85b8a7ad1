// Layout and drawing of drawText with the fixed-metric test font.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "text_fixture.h"

namespace text {
namespace {

using namespace text::testing;

// Return values count from the rectangle's top to the bottom of the text. Vertically centred, (40
// - 12) / 2 = 14 puts the text at y 19 and returns 14 + 12 = 26; bottom gives 33 and returns 28 +
// 12 = 40. Horizontally, centre gives 10 + (100 - 12) / 2 = 54 and right gives 110 - 12 = 98.
TEST(DrawText, Alignment) {
  // "ab" is 12 wide (ink 11) and 12 high (ink 9) in a 100 x 40 rectangle at (10, 5).
  struct Case {
    const char* name;
    unsigned format;
    int x, y, ret;
  } cases[] = {
      {"left top", DT_LEFT | DT_TOP, 10, 5, 12},
      {"centre", DT_CENTER, 54, 5, 12},
      {"right", DT_RIGHT, 98, 5, 12},
      {"vcenter needs single line", DT_VCENTER, 10, 5, 12},
      {"bottom needs single line", DT_BOTTOM, 10, 5, 12},
      {"vcenter", DT_VCENTER | DT_SINGLELINE, 10, 19, 26},
      {"bottom right", DT_BOTTOM | DT_RIGHT | DT_SINGLELINE, 98, 33, 40},
      {"centre both", DT_CENTER | DT_VCENTER | DT_SINGLELINE, 54, 19, 26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas cv;
    gfx::Rect r{10, 5, 110, 45};
    EXPECT_EQ(drawText(*cv.dc, "ab", r, c.format), c.ret);
    // Without DT_CALCRECT the rectangle must come back unchanged.
    EXPECT_EQ(r, (gfx::Rect{10, 5, 110, 45}));
    EXPECT_EQ(cv.inkBounds(), (gfx::Rect{c.x, c.y, c.x + 11, c.y + 9}));
  }
}

// Centring uses each line's own width: (100 - 12) / 2 = 44 for "ab" and (100 - 24) / 2 = 38 for
// "abcd"; CR LF and a bare LF both end a line.
TEST(DrawText, EveryLineIsAlignedOnItsOwn) {
  Canvas cv;
  gfx::Rect r{0, 0, 100, 60};
  EXPECT_EQ(drawText(*cv.dc, "ab\r\nabcd", r, DT_CENTER), 24);
  EXPECT_EQ(cv.readLine(0).x, 44);
  EXPECT_EQ(cv.readLine(12).x, 38);
  Canvas right;
  drawText(*right.dc, "ab\nabcd", r, DT_RIGHT);
  EXPECT_EQ(right.readLine(0).x, 88);
  EXPECT_EQ(right.readLine(12).x, 76);
}

// measuredWidth is the widest line as DT_CALCRECT reports it, which exceeds width when a single
// word does not fit.
struct WrapCase {
  const char* name;
  const char* text;
  int width;
  std::vector<std::string> lines;  // as readLine shows them
  int measuredWidth;
};

// With narrow cells of 6 and wide ones of 12, "aaa bbb" is 42 wide, so at 50 the third word moves
// down. Blanks at a break do not count toward the width. Wide characters may break between any
// two, except before the closing full stop.
TEST(DrawText, WordBreak) {
  const WrapCase cases[] = {
      {"breaks at blanks", "aaa bbb ccc", 50, {"nnn nnn", "nnn"}, 42},
      {"exact fit", "aaa bbb", 42, {"nnn nnn"}, 42},
      {"several blanks hang", "aa   bb", 20, {"nn", "nn"}, 12},
      {"between Chinese characters", "确定取消应用", 50, {"WWWW", "WW"}, 48},
      {"before Chinese after Latin", "ab确定", 30, {"nnW", "W"}, 24},
      {"after Chinese before Latin", "确定ab", 30, {"WW", "nn"}, 24},
      {"no break before closing punctuation", "确定。", 24, {"W", "WW"}, 24},
      {"long word overflows", "abcdefghij xy", 30, {"nnnnnnnnnn", "nn"}, 60},
      {"long word alone", "abcdefghij", 30, {"nnnnnnnnnn"}, 60},
      {"CR LF, LF and CR", "ab\r\ncd\nef\rgh", 100, {"nn", "nn", "nn", "nn"}, 12},
      {"empty lines count", "ab\r\n\r\ncd", 100, {"nn", "", "nn"}, 12},
      {"a break at the end adds no line", "ab\r\n", 100, {"nn"}, 12},
      {"zero width", "ab cd", 0, {"nn", "nn"}, 12},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas cv(200, 100);
    gfx::Rect r{0, 0, c.width, 100};
    // DT_NOCLIP lets overflowing words show, so readLine can see them.
    const int h = drawText(*cv.dc, c.text, r, DT_WORDBREAK | DT_NOCLIP);
    EXPECT_EQ(h, 12 * static_cast<int>(c.lines.size()));
    for (std::size_t i = 0; i < c.lines.size(); ++i)
      EXPECT_EQ(cv.readLine(12 * static_cast<int>(i)).text, c.lines[i]) << "line " << i;
    // No stray line may follow the last expected one.
    EXPECT_EQ(cv.readLine(12 * static_cast<int>(c.lines.size())).text, "");

    // A zero-height rectangle away from the origin checks that measuring keeps left and top and
    // sets right and bottom from the text alone.
    gfx::Rect m{7, 3, 7 + c.width, 3};
    EXPECT_EQ(drawText(*cv.dc, c.text, m, DT_WORDBREAK | DT_CALCRECT), h);
    EXPECT_EQ(m, (gfx::Rect{7, 3, 7 + c.measuredWidth, 3 + h}));
  }
}

// Without DT_WORDBREAK the 30-pixel width is ignored, but line breaks still split lines.
TEST(DrawText, WithoutWordBreakLinesAreNotWrapped) {
  Canvas cv;
  gfx::Rect r{0, 0, 30, 60};
  EXPECT_EQ(drawText(*cv.dc, "aaa bbb\r\nc", r, DT_NOCLIP), 24);
  EXPECT_EQ(cv.readLine(0).text, "nnn nnn");
  EXPECT_EQ(cv.readLine(12).text, "n");
}

// CR and LF are control characters here: they take no room, so "ab" and "cd" run together.
TEST(DrawText, SingleLineIgnoresLineBreaksAndWordBreak) {
  Canvas cv;
  gfx::Rect r{0, 0, 20, 60};
  EXPECT_EQ(drawText(*cv.dc, "ab\r\ncd ef", r, DT_SINGLELINE | DT_WORDBREAK | DT_NOCLIP), 12);
  EXPECT_EQ(cv.readLine(0).text, "nnnn nn");
  EXPECT_EQ(cv.readLine(12).text, "");
}

// The widest line is four wide cells, 48, so right becomes 5 + 48 whatever the centring, and no
// pixel may change.
TEST(DrawText, CalcRectMeasuresWithoutDrawing) {
  Canvas cv;
  gfx::Rect r{5, 6, 200, 7};
  EXPECT_EQ(drawText(*cv.dc, "abc\r\n确定取消", r, DT_CALCRECT | DT_CENTER), 24);
  EXPECT_EQ(r, (gfx::Rect{5, 6, 5 + 48, 6 + 24}));
  EXPECT_EQ(cv.changedCount(), 0);
  // The rectangle grows as well as shrinks.
  gfx::Rect small{0, 0, 10, 0};
  // The rectangle goes from 10 wide and 0 high to the 24 by 12 of "abcd".
  drawText(*cv.dc, "abcd", small, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(small, (gfx::Rect{0, 0, 24, 12}));
}

// Empty text collapses the rectangle onto its top-left corner and returns 0.
TEST(DrawText, EmptyTextHasNoHeight) {
  Canvas cv;
  gfx::Rect r{5, 6, 50, 30};
  EXPECT_EQ(drawText(*cv.dc, "", r, DT_CALCRECT | DT_WORDBREAK), 0);
  EXPECT_EQ(r, (gfx::Rect{5, 6, 5, 6}));
  gfx::Rect d{0, 0, 50, 30};
  EXPECT_EQ(drawText(*cv.dc, "", d, DT_VCENTER | DT_SINGLELINE), 0);
  EXPECT_EQ(drawText(*cv.dc, "&", d, 0), 0);  // only a prefix: nothing to show
  EXPECT_EQ(cv.changedCount(), 0);
}

// External leading is added below every line, the last included, so one line measures 2 more and
// three lines take 3 × 14 = 42.
TEST(DrawText, ExternalLeadingAsThePushButtonMeasuresIt) {
  FontPtr f = testFont();
  Canvas cv(200, 80, f);
  gfx::Rect a{0, 0, 100, 30}, b = a;
  const int with = drawText(*cv.dc, "00", a, DT_CALCRECT | DT_EXTERNALLEADING | DT_WORDBREAK);
  const int without = drawText(*cv.dc, "00", b, DT_CALCRECT | DT_WORDBREAK);
  EXPECT_EQ(with - without, f->metrics().externalLeading);
  EXPECT_EQ(with - without, 2);
  // Each line is that much taller.
  gfx::Rect r{0, 0, 100, 80};
  EXPECT_EQ(drawText(*cv.dc, "ab\ncd\nef", r, DT_EXTERNALLEADING), 42);
  EXPECT_EQ(cv.readLine(14).text, "nn");
  EXPECT_EQ(cv.readLine(28).text, "nn");
}

// The three dots cost 3 × 6 = 18. At 40, three letters fit (18 + 18 = 36) but four (42) do not. At
// 50, two wide cells plus the dots make 42. When even the dots overflow, they are shown alone and
// measured as 18.
TEST(DrawText, EndEllipsis) {
  struct Case {
    const char* text;
    int width;
    const char* shown;
    int measured;
  } cases[] = {
      {"abcdefgh", 40, "nnn...", 36},
      {"abcdefgh", 48, "nnnnnnnn", 48},  // fits: untouched
      {"确定取消应用", 50, "WW...", 42},
      {"abcdefgh", 10, "...", 18},  // not even the dots fit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Canvas cv;
    gfx::Rect r{0, 0, c.width, 20};
    drawText(*cv.dc, c.text, r, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOCLIP);
    EXPECT_EQ(cv.readLine(0).text, c.shown);
    gfx::Rect m{0, 0, c.width, 0};
    drawText(*cv.dc, c.text, m, DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT);
    EXPECT_EQ(m.right, c.measured);
  }
  // Without word break every line is cut on its own.
  Canvas cv;
  gfx::Rect r{0, 0, 40, 40};
  drawText(*cv.dc, "abcdefgh\nab\nabcdefgh", r, DT_END_ELLIPSIS);
  EXPECT_EQ(cv.readLine(0).text, "nnn...");
  EXPECT_EQ(cv.readLine(12).text, "nn");
  EXPECT_EQ(cv.readLine(24).text, "nnn...");
}

// Tab stops are counted from the rectangle's left (4), not the bitmap's. "abcdefghi" is 54 wide,
// past the first stop at 48, so its tab goes on to 96.
TEST(DrawText, ExpandTabs) {
  Canvas cv;
  gfx::Rect r{4, 0, 200, 40};
  drawText(*cv.dc, "a\tb\nabcdefghi\tc", r, DT_EXPANDTABS);
  // Stops every 8 average widths (48 pixels) from the line's start.
  EXPECT_EQ(cv.readLine(0).text, "n       n");
  EXPECT_TRUE(cv.ink(4 + 48, 4));
  EXPECT_EQ(cv.readLine(12).text, "nnnnnnnnn       n");
  EXPECT_TRUE(cv.ink(4 + 96, 16));
  // Without DT_EXPANDTABS a tab is a blank one space wide.
  Canvas plain;
  drawText(*plain.dc, "a\tb", r, 0);
  EXPECT_EQ(plain.readLine(0).text, "n n");
  // 48 to the stop plus 6 for "b" gives 54.
  gfx::Rect m{0, 0, 0, 0};
  EXPECT_EQ(drawText(*plain.dc, "a\tb", m, DT_EXPANDTABS | DT_CALCRECT), 12);
  EXPECT_EQ(m.right, 54);
}

// An ampersand is hidden and underlines the next character. A doubled one shows a single
// ampersand, and a trailing one shows nothing. DT_NOPREFIX draws every ampersand as text.
TEST(DrawText, PrefixProcessing) {
  const int ul = testfont::underlineRow(kPx);
  struct Case {
    const char* text;
    unsigned format;
    const char* shown;
    std::vector<int> underlined;  // character cells with an underline
  } cases[] = {
      {"&ab", 0, "nn", {0}},
      {"a&bc", 0, "nnn", {1}},
      {"a&&b", 0, "nnn", {}},
      {"&a&b", 0, "nn", {0, 1}},
      {"ab&", 0, "nn", {}},
      {"&确定", 0, "WW", {0}},
      {"&ab", DT_NOPREFIX, "nnn", {}},
      {"a&&b", DT_NOPREFIX, "nnnn", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Canvas cv;
    gfx::Rect r{0, 0, 200, 20};
    drawText(*cv.dc, c.text, r, c.format);
    EXPECT_EQ(cv.readLine(0).text, c.shown);
    const bool wide = c.shown[0] == 'W';
    const int adv = wide ? kWide : kNarrow;
    // Each cell's underline spans its whole advance, including the blank column after the ink.
    for (int cell = 0; cell < 4; ++cell) {
      const bool expected =
          std::find(c.underlined.begin(), c.underlined.end(), cell) != c.underlined.end();
      for (int x = cell * adv; x < (cell + 1) * adv; ++x)
        EXPECT_EQ(cv.ink(x, ul), expected) << "cell " << cell << " x " << x;
    }
  }
  // The measured width leaves the hidden "&" out.
  Canvas cv;
  gfx::Rect m{0, 0, 0, 0};
  drawText(*cv.dc, "&Flat", m, DT_CALCRECT | DT_SINGLELINE);
  // "&Flat" shows four narrow cells, 4 × 6 = 24.
  EXPECT_EQ(m.right, 24);
}

TEST(DrawText, OpaqueBackgroundFillsEachLineBox) {
  const gfx::Rgb bk = 0x00AA55;
  Canvas cv;
  cv.dc->setBkMode(gfx::BkMode::Opaque);
  cv.dc->setBkColor(bk);
  gfx::Rect r{10, 10, 110, 60};
  drawText(*cv.dc, "ab\nabc", r, DT_EXTERNALLEADING);
  // Line 1: 12 x 12 at (10, 10); line 2: 18 x 12 at (10, 24); the leading
  // between them and everything right of the text stay as they were.
  EXPECT_EQ(cv.at(14, 12), kInk);
  EXPECT_EQ(cv.at(14, 20), bk);     // below the glyph, inside the cell
  EXPECT_EQ(cv.at(15, 12), bk);     // the gap between glyphs
  EXPECT_EQ(cv.at(21, 21), bk);
  EXPECT_EQ(cv.at(22, 12), kPaper);  // right of line 1
  EXPECT_EQ(cv.at(15, 22), kPaper);  // external leading
  EXPECT_EQ(cv.at(27, 35), bk);
  EXPECT_EQ(cv.at(28, 35), kPaper);
  EXPECT_EQ(cv.at(9, 12), kPaper);
  int filled = 0;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 200; ++x) filled += cv.at(x, y) != kPaper;
  // Only the two boxes change: 144 plus 216 pixels.
  EXPECT_EQ(filled, 12 * 12 + 18 * 12);

  Canvas clear;
  drawText(*clear.dc, "ab\nabc", r, DT_EXTERNALLEADING);
  // Without the opaque mode only ink changes: five narrow glyphs of 5 by 9 each.
  EXPECT_EQ(clear.changedCount(), 2 * 45 + 3 * 45);
}

// Clipped, the ink stops at the rectangle's right edge (20) and bottom (6). Unclipped, it reaches
// 10 + 23 = 33 and 9.
TEST(DrawText, ClippedToTheRectangleUnlessNoClip) {
  Canvas cv;
  gfx::Rect r{10, 0, 20, 6};
  drawText(*cv.dc, "abcd", r, 0);
  EXPECT_EQ(cv.inkBounds(), (gfx::Rect{10, 0, 20, 6}));
  Canvas nc;
  drawText(*nc.dc, "abcd", r, DT_NOCLIP);
  EXPECT_EQ(nc.inkBounds(), (gfx::Rect{10, 0, 33, 9}));
}

TEST(DrawText, HonoursTheContextOriginAndClip) {
  Canvas cv;
  cv.dc->setOrigin({5, 3});
  cv.dc->setClip(gfx::Rect{0, 0, 9, 100});  // logical
  gfx::Rect r{0, 0, 100, 20};
  drawText(*cv.dc, "ab", r, 0);
  // The origin moves the ink to (5, 3), and the logical clip ending at 9 ends at device column 14.
  EXPECT_EQ(cv.inkBounds(), (gfx::Rect{5, 3, 14, 12}));
  // The context's clip holds even with DT_NOCLIP; the bitmap's edge always.
  Canvas edge(20, 10);
  edge.dc->setClip(gfx::Rect{0, 0, 8, 100});
  gfx::Rect big{-3, -4, 100, 100};
  // Starting at (-3, -4), the top rows and left columns fall off the bitmap. The context clip
  // still stops the ink at 8, and it ends at -4 + 9 = 5.
  drawText(*edge.dc, "abcdefgh", big, DT_NOCLIP);
  EXPECT_EQ(edge.inkBounds(), (gfx::Rect{0, 0, 8, 5}));
}

// textOut neither hides prefixes nor expands tabs. The "&" and the tab each take one narrow cell,
// so the opaque background covers exactly 4 × 6 = 24 columns.
TEST(DrawText, TextOutDrawsOneUnformattedLine) {
  Canvas cv;
  cv.dc->setBkMode(gfx::BkMode::Opaque);
  cv.dc->setBkColor(0x0000FF);
  textOut(*cv.dc, 3, 4, "&a\tb");
  EXPECT_EQ(cv.readLine(4).text, "nn n");
  EXPECT_EQ(cv.readLine(4).x, 3);
  EXPECT_EQ(cv.at(3 + 23, 4 + 11), 0x0000FFu);
  EXPECT_EQ(cv.at(3 + 24, 4 + 11), kPaper);
}

// Each maximal ill-formed subsequence becomes one narrow replacement cell: a cut-off sequence
// gives one, an overlong form one per byte. The NUL is a control character and takes no room.
TEST(DrawText, InvalidUtf8DrawsReplacementCharacters) {
  struct Case {
    std::string text;
    const char* shown;
  } cases[] = {
      {"a\xFF" "b", "nnn"},
      {"\xE7\xA1", "n"},          // a cut-off character: one replacement
      {"\xC0\xAF", "nn"},         // an overlong form: each byte
      {"\xED\xA0\x80", "nnn"},    // a surrogate
      {"\xE7\xA1\xAE", "W"},      // and a good one
      {std::string("a\0b", 3), "nn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    Canvas cv;
    gfx::Rect r{0, 0, 200, 20};
    drawText(*cv.dc, c.text, r, 0);
    EXPECT_EQ(cv.readLine(0).text, c.shown);
  }
}

// Extreme rectangles and origins must not overflow int arithmetic, and ink shows only where the
// text still lands on the bitmap. textOut at the far corners runs the same paths without a check
// on its output.
TEST(DrawText, FarOffRectanglesAndOriginsDrawWithoutOverflow) {
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  struct Case {
    const char* name;
    gfx::Rect rect;
    gfx::Point origin;
    unsigned format;
    bool inkShows;
  } cases[] = {
      {"whole int range, centred", {kMin, 0, kMax, 20}, {0, 0}, DT_CENTER | DT_VCENTER | DT_SINGLELINE, true},
      {"right edge at the end of int", {kMax - 5, 0, kMax, 20}, {0, 0}, DT_RIGHT, false},
      {"left edge at the start of int", {kMin, kMin, kMin + 5, kMin + 5}, {0, 0}, DT_BOTTOM | DT_SINGLELINE, false},
      {"origin far right", {0, 0, 100, 20}, {kMax, 0}, DT_CENTER, false},
      {"origin far left, word break", {0, 0, 100, 20}, {kMin, kMin}, DT_WORDBREAK, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas cv;
    cv.dc->setOrigin(c.origin);
    gfx::Rect r = c.rect;
    drawText(*cv.dc, "ab cd", r, c.format);
    EXPECT_EQ(cv.inkCount() > 0, c.inkShows);
    textOut(*cv.dc, kMax, kMin, "ab");
  }
  // Measuring from the end of int saturates instead of wrapping round.
  Canvas cv;
  // When measuring from near the end of int, right and bottom stop at the maximum instead of
  // wrapping to negative values.
  gfx::Rect calc{kMax - 3, kMax - 3, kMax, kMax};
  drawText(*cv.dc, "abcd", calc, DT_CALCRECT);
  EXPECT_EQ(calc.right, kMax);
  EXPECT_EQ(calc.bottom, kMax);
}

// Transparent mode writes only the ink pixels, black here, so the blank column at x 5 keeps its 1.
TEST(DrawText, BlendsOverAMonochromeBitmapWithoutHarm) {
  auto mono = std::make_shared<gfx::Bitmap>(30, 12, gfx::PixelFormat::Mono1);
  mono->fill(1);
  gfx::Dc dc;
  dc.selectBitmap(mono);
  dc.selectFont(testFont());
  dc.setBkMode(gfx::BkMode::Transparent);
  gfx::Rect r{0, 0, 30, 12};
  drawText(dc, "ab", r, 0);
  EXPECT_EQ(mono->pixel(0, 0), 0u);
  EXPECT_EQ(mono->pixel(5, 0), 1u);
  // Colours become the nearer of black and white, as brushes do: a
  // near-white background and a near-black text.
  mono->fill(0);
  dc.setBkMode(gfx::BkMode::Opaque);
  dc.setBkColor(0xFEFEFE);
  dc.setTextColor(0x101010);
  drawText(dc, "ab", r, 0);
  EXPECT_EQ(mono->pixel(11, 11), 1u);  // background
  EXPECT_EQ(mono->pixel(0, 0), 0u);    // ink
  dc.selectBitmap(gfx::Bitmap::stockMono());
  // A fresh context holds only its 1 x 1 stock bitmap: nothing breaks.
  gfx::Dc fresh;
  fresh.setTextColor(0xFFFFFF);
  gfx::Rect f{0, 0, 30, 12};
  // A fresh context still returns the line height, and the shared stock bitmap must come out
  // unchanged.
  EXPECT_EQ(drawText(fresh, "ab", f, 0), fontOf(fresh).metrics().height);
  EXPECT_EQ(gfx::Bitmap::stockMono()->pixel(0, 0), 0u);
}

// Every flag combination, and textOut too, must leave the live object counts as they were, so
// drawing creates nothing that lasts.
TEST(DrawText, LeavesLiveCountsAsTheyWere) {
  Canvas cv;
  const gfx::LiveCounts before = gfx::liveCounts();
  for (unsigned f : {0u, unsigned{DT_CALCRECT}, unsigned{DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS},
                     unsigned{DT_WORDBREAK | DT_EXPANDTABS | DT_EXTERNALLEADING}}) {
    gfx::Rect r{0, 0, 50, 40};
    drawText(*cv.dc, "a&b c\t确定取消", r, f);
  }
  textOut(*cv.dc, 0, 0, "ab");
  EXPECT_EQ(gfx::liveCounts(), before);
}

}  // namespace
}  // namespace text
