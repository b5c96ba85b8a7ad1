// The tip's size and text rectangle: the user's area, the fixed size and the
// automatic size grown by the skin strip and the mark.

#include <gtest/gtest.h>

#include "gfx/dc.h"
#include "skHintBalloon/tip_look.h"
#include "text/font.h"

namespace skHintBalloonLib::tip {
namespace {

TEST(AreaFromValue, TakesTheFirstFourNumbersRoundedHalvesToEven) {
  struct Case {
    const char* value;
    std::optional<Placement> expected;
  };
  const Case cases[] = {
      {"10,20,140,50", Placement{150, 70, {10, 20, 140, 50}}},
      {" 10 , 20,140 ,50", Placement{150, 70, {10, 20, 140, 50}}},
      {"10.5,11.5,2.5,-0.5", Placement{12, 12, {10, 12, 2, 0}}},
      {"1,2,3,4,junk", Placement{4, 6, {1, 2, 3, 4}}},  // further parts are ignored
      {"10,20,140", std::nullopt},
      {"10,20,x,50", std::nullopt},
      {"10,,140,50", std::nullopt},
      {"", std::nullopt},
      {"1e3,0,0,0", Placement{1000, 0, {1000, 0, 0, 0}}},
      {"nan,0,0,0", std::nullopt},
      {"99999999999,0,0,0", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(areaFromValue(c.value), c.expected) << c.value;
}

TEST(FixedPlacement, UsesExactlyFourNumbersElseTheBrimRectangle) {
  Look look;
  look.ttWidth = 150;
  look.ttHeight = 60;
  look.brim = 5;
  look.textArea = 0;  // not consulted for the fixed size
  struct Case {
    const char* value;
    gfx::Rect text;
  };
  const Case cases[] = {
      {"10,20,140", {5, 5, 145, 55}},  // three numbers: malformed
      {"10,20,140,50", {10, 20, 140, 50}},
      {"10,20,140,50,7", {5, 5, 145, 55}},  // five parts are not exactly four
      {"a,b,c,d", {5, 5, 145, 55}},
  };
  for (const auto& c : cases) {
    look.areaValue = c.value;
    EXPECT_EQ(fixedPlacement(look), (Placement{150, 60, c.text})) << c.value;
  }
}

// Window 130 x 22 (text 120 x 12, brim 5), skin strip 20 x 8, mark 16 x 12.
struct LayoutCase {
  int plan;  // -1: no skin
  int mark;  // -1: no mark
  int W, H;
  gfx::Rect text;
};

TEST(LayoutTip, GrowsByTheRoomOfStripAndMark) {
  const LayoutCase cases[] = {
      {-1, -1, 130, 22, {5, 5, 125, 17}},
      {-1, 0, 130, 34, {5, 17, 125, 29}},
      {-1, 1, 130, 34, {5, 5, 125, 17}},
      {-1, 5, 146, 22, {21, 5, 141, 17}},
      {-1, 7, 146, 22, {5, 5, 125, 17}},
      {8, 3, 146, 22, {5, 5, 125, 17}},  // a skin over the whole window takes no room
      {10, -1, 130, 22, {5, 5, 125, 17}},
      // bottom strip
      {0, -1, 130, 30, {5, 5, 125, 17}},
      {1, 4, 130, 52, {5, 17, 125, 39}},  // a top mark: 2 brims more
      {0, 7, 130, 34, {5, 5, 125, 17}},   // same side: the larger room
      {0, 2, 146, 30, {21, 5, 141, 17}},
      {0, 3, 146, 30, {5, 5, 125, 17}},
      // top strip
      {6, -1, 130, 30, {5, 13, 125, 25}},
      {7, 6, 130, 34, {5, 17, 125, 29}},
      {6, 1, 130, 42, {5, 13, 125, 25}},
      {7, 2, 146, 30, {21, 13, 141, 25}},
      {6, 3, 146, 30, {5, 13, 125, 25}},
      // left strip
      {2, -1, 150, 22, {25, 5, 145, 17}},
      {3, 0, 150, 34, {25, 17, 145, 29}},
      {2, 1, 150, 34, {25, 5, 145, 17}},
      {3, 4, 150, 22, {25, 5, 145, 17}},  // same side: max(20, 16)
      {2, 6, 166, 22, {25, 5, 145, 17}},
      // right strip
      {4, -1, 150, 22, {5, 5, 125, 17}},
      {5, 0, 150, 34, {5, 17, 125, 29}},  // the text starts brim + mark below the top
      {4, 1, 150, 34, {5, 5, 125, 17}},
      {5, 5, 166, 22, {21, 5, 141, 17}},
      {4, 7, 150, 22, {5, 5, 125, 17}},
  };
  for (const auto& c : cases) {
    Look look;
    if (c.plan >= 0) look.skinPlan = c.plan, look.skinSize = {20, 8};
    if (c.mark >= 0) look.markPosition = c.mark, look.markSize = {16, 12};
    std::int32_t W = 130, H = 22;
    gfx::Rect r{};
    EXPECT_TRUE(layoutTip(W, H, r, look));
    EXPECT_EQ((Placement{W, H, r}), (Placement{c.W, c.H, c.text})) << "plan " << c.plan << " mark " << c.mark;
  }
}

TEST(LayoutTip, AMarkAtAnUnknownPositionLeavesSizeAndRectangle) {
  Look look;
  look.markSize = {16, 12};
  look.markPosition = 8;
  std::int32_t W = 130, H = 22;
  gfx::Rect r{1, 2, 3, 4};
  EXPECT_FALSE(layoutTip(W, H, r, look));
  EXPECT_EQ((Placement{W, H, r}), (Placement{130, 22, {1, 2, 3, 4}}));
  look.markSize = {};  // without a mark the position does not matter
  EXPECT_TRUE(layoutTip(W, H, r, look));
  EXPECT_EQ(r, (gfx::Rect{5, 5, 125, 17}));
}

TEST(LayoutTip, HugeValuesStayInside32Bits) {
  Look look;
  look.brim = 2'000'000'000;
  look.skinPlan = 0;
  look.skinSize = {20, 2'000'000'000};
  look.markSize = {16, 2'000'000'000};
  std::int32_t W = 2'000'000'000, H = 2'000'000'000;
  gfx::Rect r{};
  EXPECT_TRUE(layoutTip(W, H, r, look));
  EXPECT_EQ(H, 2147483647);
}

// Measuring with the test font: 6 pixels a narrow character, 12 a line.
class MeasureTip : public ::testing::Test {
 protected:
  MeasureTip() {
    text::FontSpec spec;
    spec.face = text::kTestFace;
    font_ = text::Font::create(spec);
    dc_.selectFont(font_);
  }
  Placement measure(std::string_view s, const Look& look) { return measureTip(dc_, s, look, {}); }
  text::FontPtr font_;
  gfx::Dc dc_;
};

TEST_F(MeasureTip, TextBrimSkinAndMark) {
  const std::string line(20, 'M');  // 120 x 12
  Look look;
  EXPECT_EQ(measure(line, look), (Placement{130, 22, {5, 5, 125, 17}}));
  look.skinSize = {20, 8};
  EXPECT_EQ(measure(line, look), (Placement{130, 30, {5, 5, 125, 17}}));
  look.markSize = {16, 16};
  EXPECT_EQ(measure(line, look), (Placement{130, 56, {5, 21, 125, 43}}));
}

TEST_F(MeasureTip, WrapsAtTTWidthAndAWordLongerWidensIt) {
  Look look;
  look.ttWidth = 60;
  // Two words of 5 characters (30 pixels) with a blank: 66 does not fit in 60.
  EXPECT_EQ(measure("MMMMM MMMMM", look), (Placement{40, 34, {5, 5, 35, 29}}));
  EXPECT_EQ(measure(std::string(15, 'M'), look).cx, 90 + 10);
  look.ttWidth = 200;
  EXPECT_EQ(measure("a\tb", look).cx, 6 * 8 + 6 + 10);  // the tab expands to the next 8-character stop
}

TEST_F(MeasureTip, TheUsersAreaWhenAskedAndWellFormed) {
  Look look;
  look.areaValue = "4,6,100,30";
  EXPECT_EQ(measure("MM", look).cx, 22);  // AreaAuto ignores it
  look.textArea = 1;
  EXPECT_EQ(measure("MM", look), (Placement{104, 36, {4, 6, 100, 30}}));
  look.areaValue = "4,6,100";
  EXPECT_EQ(measure("MM", look), (Placement{22, 22, {5, 5, 17, 17}}));
}

}  // namespace
}  // namespace skHintBalloonLib::tip
