// What the user sees of the progress bar, with a skin whose every piece has a
// colour of its own: the frame's nine slices, the blocks of the strip and the
// indicator, the value's extent; and ChangValue with its by-reference value.

#include <gtest/gtest.h>

#include "harness.h"

namespace skFillGaugeLib::testing {
namespace {

using S = TestSkin;

struct Gauge {
  Harness h;
  skFillGauge& g;
  explicit Gauge(int width = 100, int height = 20) : g(h.place("g", width, height)) {
    g.setSkin(S::make());
    h.clear();
  }
  // What a column of the default 100 x 20 strip holds: blocks at every
  // multiple of 6, the background in the gap after each.
  static gfx::Rgb strip(int x, int style = 0, int pitch = 6) {
    return x % pitch < 5 ? S::full(style, x % pitch) : S::centre();
  }
};

// --- the frame -------------------------------------------------------------------------

TEST(GaugeFrame, NineSlicesOfTheFrameCell) {
  Gauge t;
  EXPECT_EQ(t.g.geometry(), (skFillGauge::Geometry{97, 17, 94, 14, 6, 17}));
  struct Probe {
    int x, y, row, column;
  } probes[] = {{0, 0, 0, 0},   {2, 2, 0, 0},   {3, 0, 0, 1},    {96, 2, 0, 1},   {97, 0, 0, 2},
                {99, 2, 0, 2},  {0, 3, 1, 0},   {2, 16, 1, 0},   {50, 10, 1, 1},  {97, 3, 1, 2},
                {99, 16, 1, 2}, {0, 17, 2, 0},  {2, 19, 2, 0},   {50, 17, 2, 1},  {97, 17, 2, 2},
                {99, 19, 2, 2}};
  const auto f = t.h.form->compose();
  for (const auto& p : probes)
    EXPECT_EQ(f->pixel(kX + p.x, kY + p.y), S::frame(p.row, p.column)) << p.x << ", " << p.y;
}

// --- progress ---------------------------------------------------------------------------

TEST(GaugeProgress, The100By20StripAndValue50) {
  Gauge t;
  const gfx::Bitmap* strip = t.g.blocks();
  ASSERT_NE(strip, nullptr);
  ASSERT_EQ(strip->size(), (gfx::Size{94, 14}));
  // n = round(94 / 6 - 1) = 15: blocks at 0, 6, ... 90, the last cut to 4 pixels
  for (int x = 0; x < 94; ++x) EXPECT_EQ(strip->pixel(x, 7), Gauge::strip(x)) << "strip column " << x;

  t.g.setValue(50);  // round(50 / 100 * 94) = 47 columns, ending with the block at 42
  const auto r = t.h.row(10);
  for (int x = 0; x < 47; ++x) EXPECT_EQ(r[static_cast<std::size_t>(3 + x)], Gauge::strip(x)) << x;
  EXPECT_EQ(r[3 + 46], S::full(0, 4));
  EXPECT_EQ(r[3 + 47], S::centre());
  EXPECT_EQ(r[96], S::centre());
  EXPECT_EQ(t.h.joinedLog(), "g.ChangValue(50)");

  t.g.setValue(100);
  EXPECT_EQ(t.h.row(10)[3 + 93], S::full(0, 3));  // the cut block shows to the edge
  t.g.setValue(10);  // the inner area is restored before the copy
  EXPECT_EQ(t.h.row(10)[3 + 47], S::centre());
}

TEST(GaugeProgress, StylePicksTheSkinRow) {
  for (int style = 0; style < 6; ++style) {
    Gauge t;
    t.g.setStyle(style);
    t.g.setValue(100);
    EXPECT_EQ(t.h.row(10)[3 + 7], S::full(style, 1)) << "style " << style;
  }
}

// --- search -------------------------------------------------------------------------------

TEST(GaugeSearch, IndicatorSlidesAndIsCutAtTheRightEnd) {
  struct Case {
    std::int32_t value;
    int left;   // control column of the indicator's first pixel, or -1 for none
    int width;  // columns shown
  } cases[] = {
      {0, -1, 0},     // only the background
      {30, 31, 17},   // round(0.3 * 94) = 28
      {90, 88, 9},    // round(84.6) = 85: 94 - 85 columns
      {100, -1, 0},   // width 0
  };
  for (const auto& c : cases) {
    Gauge t;
    t.g.setMode(ModeSearch);
    ASSERT_EQ(t.g.blocks()->size(), (gfx::Size{17, 14}));
    t.g.setValue(c.value);
    const auto r = t.h.row(10);
    for (int x = 3; x < 97; ++x) {
      gfx::Rgb expected = S::centre();
      if (c.left >= 0 && x >= c.left && x < c.left + c.width) {
        const int i = x - c.left;  // pale 0..4, gap, medium 6..10, gap, full 12..16
        expected = i < 5                 ? S::pale(0)
                   : i == 5 || i == 11 ? S::centre()
                   : i < 11            ? S::medium(0)
                                       : S::full(0, i - 12);
      }
      EXPECT_EQ(r[static_cast<std::size_t>(x)], expected) << "value " << c.value << " column " << x;
    }
  }
}

// --- the value and its event ------------------------------------------------------------------

TEST(GaugeValue, ClampsAndRaisesOnEveryAssignment) {
  struct Step {
    std::int32_t assign, stored;
  } steps[] = {{150, 100}, {150, 100}, {-20, 0}, {40, 40}, {40, 40}};
  Gauge t;
  std::string expected;
  for (const auto& s : steps) {
    t.g.setValue(s.assign);
    EXPECT_EQ(t.g.Value(), s.stored);
    expected += (expected.empty() ? "" : " ") + std::string("g.ChangValue(") +
                std::to_string(s.stored) + ")";
  }
  EXPECT_EQ(t.h.joinedLog(), expected);
  EXPECT_EQ(t.h.changes.size(), std::size(steps));
}

TEST(GaugeValue, TheHandlersArgumentIsValueItselfWithoutARepaint) {
  Gauge t;
  t.h.onChangValue = [](foundation::Variant& v) {
    if (v.toInt32() == 100) v = foundation::Variant(std::int32_t{20});
  };
  t.g.setValue(100);
  EXPECT_EQ(t.g.Value(), 20);
  EXPECT_EQ(t.h.row(10)[3 + 93], S::full(0, 3));  // still shows 100
}

TEST(GaugeValue, AHandlerSettingValueItselfKeepsThatValue) {
  Gauge t;
  t.h.onChangValue = [&](foundation::Variant& v) {
    if (v.toInt32() == 90) t.g.setValue(10);
  };
  t.g.setValue(90);
  EXPECT_EQ(t.g.Value(), 10);
  EXPECT_EQ(t.h.joinedLog(), "g.ChangValue(90) g.ChangValue(10)");
}

TEST(GaugeValue, MinAndMaxAreNotCheckedAndAnEmptyRangePaintsNothing) {
  Gauge t;
  t.g.setValue(50);
  const auto before = t.h.row(10);
  t.g.setMin(100);  // max = Min: the inner area stays as it was
  EXPECT_EQ(t.h.row(10), before);
  EXPECT_EQ(t.g.Value(), 50);  // not re-clamped
  t.g.setMin(0);
  t.g.setMax(50);  // 50 of 50: the whole strip
  EXPECT_EQ(t.h.row(10)[3 + 93], S::full(0, 3));
  EXPECT_EQ(t.g.Value(), 50);
}

// --- the rejected border and the deferred spacing -----------------------------------------------

TEST(GaugeBorder, IllegalWidthsShowTheMessageAndUseThree) {
  struct Case {
    std::int32_t width;
    bool rejected;
  } cases[] = {{0, true}, {-2, true}, {10, true}, {11, true}, {9, false}, {4, false}};
  for (const auto& c : cases) {
    Gauge t;
    t.g.setBorderWidth(c.width);
    const auto& boxes = t.h.windows.recordedMessageBoxes();
    ASSERT_EQ(boxes.size(), c.rejected ? 1u : 0u) << c.width;
    if (c.rejected) {
      EXPECT_EQ(boxes[0].text, "非法的边框值!");
      EXPECT_EQ(boxes[0].style, 16u);
    }
    EXPECT_EQ(t.g.BorderWidth(), c.rejected ? 3 : c.width) << c.width;
    EXPECT_EQ(t.h.changes, std::vector<std::string>{"g.BorderWidth"});
  }
  Gauge t;
  t.g.setBorderWidth(4);
  EXPECT_EQ(t.g.geometry(), (skFillGauge::Geometry{96, 16, 92, 12, 6, 17}));
  EXPECT_EQ(t.h.row(10)[2], S::frame(1, 0));  // the wider border: the left edge stretched
  EXPECT_EQ(t.h.row(10)[4], S::centre());
}

TEST(GaugeSpacing, BarSpaceShowsFromTheNextRebuild) {
  Gauge t;
  t.g.setValue(100);
  const auto before = t.h.row(10);
  t.g.setBarSpace(4);
  EXPECT_EQ(t.g.geometry().blockPitch, 9);
  EXPECT_EQ(t.g.geometry().indicatorWidth, 23);
  EXPECT_EQ(t.h.row(10), before);
  t.g.setBarSpace(-1);  // ignored
  EXPECT_EQ(t.g.BarSpace(), 4);
  t.g.setStyle(0);  // a rebuild: blocks 9 apart
  const auto r = t.h.row(10);
  for (int x = 0; x < 94; ++x)
    EXPECT_EQ(r[static_cast<std::size_t>(3 + x)], Gauge::strip(x, 0, 9)) << x;
}

TEST(GaugeLook, EnabledChangesNothingInThePicture) {
  Gauge t;
  t.g.setValue(60);
  const auto before = t.h.row(10);
  t.g.setEnabled(false);
  EXPECT_EQ(t.h.row(10), before);
  EXPECT_FALSE(t.g.Enabled());
}

TEST(GaugeLook, DefaultSkinHoldsTheSchemeColours) {
  const gfx::Rgb expected[6] = {gfx::rgb(47, 216, 47),  gfx::rgb(0, 121, 247),
                                gfx::rgb(8, 65, 74),    gfx::rgb(255, 211, 49),
                                gfx::rgb(115, 117, 115), gfx::rgb(231, 130, 57)};
  const auto skin = makeDefaultSkin();
  ASSERT_EQ(skin->bitmap()->size(), (gfx::Size{15, 70}));
  for (int s = 0; s < 6; ++s) {
    EXPECT_EQ(skin->bitmap()->pixel(14, 10 * s + 4), expected[s]) << s;
    EXPECT_EQ(skin->bitmap()->pixel(14, 10 * s + 5), expected[s]) << s;
  }
  EXPECT_EQ(skin->bitmap()->pixel(7, 65), gfx::rgb(255, 255, 255));  // the frame's interior
}

TEST(GaugeLook, DrawingObjectsAreAllReleased) {
  Harness h;
  const auto before = gfx::liveCounts();
  {
    auto& g = h.place("g", 300, 20);
    const auto placed = gfx::liveCounts();
    for (std::int32_t v = 0; v <= 100; v += 7) g.setValue(v);
    g.setMode(ModeSearch);
    g.setValue(40);
    g.setStyle(2);
    g.setBorderWidth(50);
    g.setBarSpace(3);
    h.form->find("g")->setRect(gfx::Rect::xywh(kX, kY, 200, 30));
    h.form->compose();
    EXPECT_EQ(gfx::liveCounts(), placed);
    h.form->destroy("g");
  }
  EXPECT_EQ(gfx::liveCounts(), before);
}

}  // namespace
}  // namespace skFillGaugeLib::testing
