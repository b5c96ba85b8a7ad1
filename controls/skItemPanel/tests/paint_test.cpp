// What the list shows, pixel by pixel, in the test font: 12-pixel lines, rows
// 14 apart from y = 3, every character a 5 x 9 block with a gap after it
// ("." only its two lowest rows), the underline at row 10 of the line.

#include <gtest/gtest.h>

#include "foundation/color.h"
#include "harness.h"

namespace skItemPanelLib::testing {
namespace {

using foundation::OleColor;
using foundation::translateColor;

constexpr OleColor kFore = 0x000000C8;       // red 200
constexpr OleColor kBack = 0x00F0F0F0;
constexpr OleColor kHigh = 0x0000C800;       // green 200
constexpr OleColor kHighText = 0x00C80000;   // blue 200
constexpr OleColor kBorder = 0x00008080;
constexpr OleColor kDisabled = 0x00A0A0A0;

struct Painted : ::testing::Test {
  skItemPanel& place(int width = 120) {
    auto& l = h.place("l", 6, width);
    l.setForeColor(kFore);
    l.setBackColor(kBack);
    l.setHightColor(kHigh);
    l.setHeightTextColor(kHighText);
    l.setBorderColor(kBorder);
    l.setDisableTextColor(kDisabled);
    return l;
  }
  gfx::Rgb at(int x, int y) { return h.at(x, y); }
  static int top(int r) { return 3 + r * kPitch; }
  Harness h;
};

TEST_F(Painted, RowsTextAndBorder) {
  auto& l = place();
  for (const char* s : {"ab", "c", "d"}) l.AddItem(s);
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(at(3, top(r)), translateColor(kFore)) << r;       // first block, top-left
    EXPECT_EQ(at(7, top(r) + 8), translateColor(kFore)) << r;   // its bottom-right
    EXPECT_EQ(at(8, top(r)), translateColor(kBack)) << r;       // the gap after it
    EXPECT_EQ(at(3, top(r) + 9), translateColor(kBack)) << r;   // under the block
  }
  EXPECT_EQ(at(9, top(0)), translateColor(kFore));  // "b"
  EXPECT_EQ(at(3, top(3)), translateColor(kBack));  // no fourth item
  for (auto [x, y] : {std::pair{0, 0}, {119, 0}, {0, 89}, {119, 89}, {60, 0}, {0, 45}})
    EXPECT_EQ(at(x, y), translateColor(kBorder)) << x << "," << y;
  EXPECT_EQ(at(1, 1), translateColor(kBack));
}

// The selected row is marked the same whether it was drawn alone (selection
// change) or with all the rows (a redraw).
struct StyleCase {
  std::int32_t style;
  bool ringHighlight;  // the ring round the text rectangle is the highlight
  bool ringBorder;     // ... is BorderColor
  bool ringDotted;     // ... alternates inverted pixels
};

class FocusStyles : public Painted, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(FocusStyles, MarkTheSelectedRow) {
  const StyleCase c = GetParam();
  auto& l = place();
  for (const char* s : {"aa", "bb", "cc"}) l.AddItem(s);
  l.setFocusStyle(c.style);
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "drawn alone" : "drawn with the rows");
    if (pass == 0) l.setListIndex(1);
    else l.setEnabled(true);
    const int t = top(1);
    EXPECT_EQ(at(3, t), translateColor(kHighText));        // text
    EXPECT_EQ(at(60, t + 5), translateColor(kHigh));       // text rectangle
    EXPECT_EQ(at(116, t + 11), translateColor(kHigh));     // its last pixel
    EXPECT_EQ(at(60, top(0) + 5), translateColor(kBack));  // other rows
    EXPECT_EQ(at(3, top(2)), translateColor(kFore));
    // The ring: y = t - 1 and t + 12, x = 2 and 117.
    const gfx::Rgb ring[] = {at(2, t - 1), at(60, t - 1), at(61, t - 1), at(117, t + 12), at(2, t + 5)};
    if (c.ringHighlight) {
      for (gfx::Rgb p : ring) EXPECT_EQ(p, translateColor(kHigh));
    }
    if (c.ringBorder) {
      for (gfx::Rgb p : ring) EXPECT_EQ(p, translateColor(kBorder));
    }
    if (c.ringDotted) {
      EXPECT_NE(ring[1], ring[2]);  // neighbours differ: every other pixel inverted
      const gfx::Rgb inverted = translateColor(kBack) ^ 0x00FFFFFF;
      EXPECT_TRUE(ring[1] == inverted || ring[2] == inverted);
      EXPECT_TRUE(ring[1] == translateColor(kBack) || ring[2] == translateColor(kBack));
    }
    EXPECT_EQ(at(1, t + 5), translateColor(kBack));  // outside the ring
  }
}

INSTANTIATE_TEST_SUITE_P(ItemPanel, FocusStyles,
                         ::testing::Values(StyleCase{FocusStandard, false, false, true},
                                           StyleCase{FocusOfficeXP, false, true, false},
                                           StyleCase{FocusNone, true, false, false}),
                         [](const auto& param) { return std::to_string(param.param.style); });

TEST_F(Painted, MovingTheSelectionUnmarksTheOldRow) {
  auto& l = place();
  for (const char* s : {"aa", "bb", "cc"}) l.AddItem(s);
  h.clickRow(0);
  h.clickRow(2);
  EXPECT_EQ(at(60, top(0) + 5), translateColor(kBack));
  EXPECT_EQ(at(2, top(0) - 1), translateColor(kBack));  // the focus rectangle went too
  EXPECT_EQ(at(3, top(0)), translateColor(kFore));
  EXPECT_EQ(at(60, top(2) + 5), translateColor(kHigh));
}

TEST_F(Painted, DisabledRowsAreGreyAndUnmarked) {
  auto& l = place();
  for (const char* s : {"aa", "bb"}) l.AddItem(s);
  l.setListIndex(1);
  l.setEnabled(false);
  for (int r = 0; r < 2; ++r) EXPECT_EQ(at(3, top(r)), translateColor(kDisabled)) << r;
  EXPECT_EQ(at(60, top(1) + 5), translateColor(kBack));
  l.setEnabled(true);
  EXPECT_EQ(at(60, top(1) + 5), translateColor(kHigh));
}

// 80 wide: the text rectangle runs from 3 to 77, 74 pixels: 9 characters and
// "..." (18 pixels) fit.
TEST_F(Painted, ALongRowEndsInAnEllipsis) {
  auto& l = place(80);
  l.AddItem("abcdefghijklmnopqrstuvwxyz");
  l.AddItem("abc");
  const int t = top(0);
  EXPECT_EQ(at(3 + 8 * 6, t), translateColor(kFore));  // the 9th character, whole
  for (int d = 0; d < 3; ++d) {
    const int x = 3 + 9 * 6 + d * 6;
    EXPECT_EQ(at(x, t + 2), translateColor(kBack)) << d;  // a dot: only its two lowest rows
    EXPECT_EQ(at(x, t + 7), translateColor(kFore)) << d;
    EXPECT_EQ(at(x + 4, t + 8), translateColor(kFore)) << d;
  }
  EXPECT_EQ(at(3 + 12 * 6, t + 7), translateColor(kBack));  // nothing after it
  EXPECT_EQ(at(3 + 2 * 6, top(1)), translateColor(kFore));  // a short row: its own text
  EXPECT_EQ(at(3 + 3 * 6, top(1) + 7), translateColor(kBack));
}

// All rows drawn together show "&" as it is; the row drawn alone for a
// selection change takes it as a prefix: hidden, the next character underlined.
TEST_F(Painted, AmpersandsShowInRowsAndPrefixARowDrawnAlone) {
  auto& l = place();
  l.AddItem("&b");
  l.AddItem("x");
  const int t = top(0);
  EXPECT_EQ(at(3, t), translateColor(kFore));  // "&"
  EXPECT_EQ(at(9, t), translateColor(kFore));  // "b"
  EXPECT_EQ(at(3, t + 10), translateColor(kBack));
  h.clickRow(0);
  EXPECT_EQ(at(3, t), translateColor(kHighText));  // "b"
  EXPECT_EQ(at(9, t), translateColor(kHigh));      // nothing more
  EXPECT_EQ(at(3, t + 10), translateColor(kHighText));  // underline
  h.clickRow(1);
  EXPECT_EQ(at(3, t + 10), translateColor(kFore));
  EXPECT_EQ(at(9, t), translateColor(kBack));
  l.setEnabled(true);  // a redraw of all rows
  EXPECT_EQ(at(9, t), translateColor(kFore));
  EXPECT_EQ(at(3, t + 10), translateColor(kBack));
}

// Item i is i + 1 characters long; row 0 shows item TopIndex.
TEST_F(Painted, AnItemPutInAboveTheFirstRowMovesEveryRow) {
  auto& l = place();
  for (int i = 0; i < 10; ++i) l.AddItem(std::string(static_cast<std::size_t>(i + 1), 'x'));
  l.setTopIndex(4);
  const auto lastColumn = [&](int chars) { return at(3 + (chars - 1) * 6, top(0)); };
  EXPECT_EQ(lastColumn(5), translateColor(kFore));
  EXPECT_EQ(lastColumn(6), translateColor(kBack));
  l.AddItem("new", 0);
  EXPECT_EQ(l.TopIndex(), 4);
  EXPECT_EQ(lastColumn(4), translateColor(kFore));  // item 4 is the old item 3 now
  EXPECT_EQ(lastColumn(5), translateColor(kBack));
}

TEST_F(Painted, TheBarShowsItsSkinBesideTheRows) {
  auto& l = place();
  auto bmp = std::make_shared<gfx::Bitmap>(68, 68);
  for (int y = 0; y < 68; ++y)
    for (int x = 0; x < 68; ++x) bmp->setPixel(x, y, gfx::rgb(1, 2, 3));
  l.setVSSkin(gfx::Picture::fromBitmap(std::move(bmp)));
  for (int i = 0; i < 6; ++i) l.AddItem("x");
  EXPECT_EQ(at(120 - 19 + 8, 45), translateColor(kBack));  // not shown yet
  l.AddItem("x");
  EXPECT_EQ(at(120 - 19 + 8, 45), gfx::rgb(1, 2, 3));
  EXPECT_EQ(at(120 - 19 + 8, 1), gfx::rgb(1, 2, 3));
  EXPECT_EQ(at(120 - 19 + 8, 88), gfx::rgb(1, 2, 3));
  EXPECT_EQ(at(120 - 19 + 8, 89), translateColor(kBorder));
  l.setFocusStyle(FocusNone);
  l.setListIndex(0);
  EXPECT_EQ(at(120 - 22, top(0) + 5), translateColor(kHigh));  // the band ends 3 pixels from the bar
  EXPECT_EQ(at(120 - 21, top(0) + 5), translateColor(kBack));
}

}  // namespace
}  // namespace skItemPanelLib::testing
