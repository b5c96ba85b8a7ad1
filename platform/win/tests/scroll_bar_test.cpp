// The classic scroll bar's layout and thumb mapping, which the edit's bars
// and stock scroll bars share. The behaviour under the pointer is tested
// through the text box.

#include <gtest/gtest.h>

#include "win/scroll_bar.h"

namespace win {
namespace {

struct GeometryCase {
  const char* name;
  gfx::Rect bar;
  bool vertical;
  ScrollValues values;
  gfx::Rect thumb;  // empty: none
};

TEST(ScrollBarTest, ThumbFromValuesAndBack) {
  const GeometryCase cases[] = {
      {"a page of 8 in 30 rows: a proportional thumb", {0, 0, 17, 96}, true, {0, 22, 8, 0}, {0, 17, 17, 33}},
      {"at the end the thumb touches the lower arrow", {0, 0, 17, 96}, true, {0, 22, 8, 22}, {0, 63, 17, 79}},
      {"a position past the end is shown at the end", {0, 0, 17, 96}, true, {0, 22, 8, 99}, {0, 63, 17, 79}},
      {"a tiny page keeps the thumb at 8 pixels", {0, 0, 17, 96}, true, {0, 10000, 1, 0}, {0, 17, 17, 25}},
      {"no page: a square thumb, negative minimum", {0, 0, 100, 17}, false, {-10, 10, 0, 0}, {41, 0, 58, 17}},
      {"nothing to scroll: no thumb", {0, 0, 17, 96}, true, {5, 5, 8, 5}, {}},
      {"too short for a thumb: arrows only", {0, 0, 17, 40}, true, {0, 10, 0, 0}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ScrollGeometry g = scrollGeometry(c.bar, c.vertical, c.values);
    EXPECT_EQ(g.thumb, c.thumb);
    if (g.thumb.empty()) {
      // The track does nothing; the arrows still answer.
      EXPECT_EQ(scrollHitTest(g, {c.bar.left + 8, c.bar.top + c.bar.height() / 2}), ScrollPart::None);
      EXPECT_EQ(scrollHitTest(g, {c.bar.left + 1, c.bar.top + 1}), ScrollPart::LineDec);
      continue;
    }
    // Parts along the bar: arrow, track, thumb, track, arrow.
    auto at = [&](int a) { return c.vertical ? gfx::Point{8, a} : gfx::Point{a, 8}; };
    const int t0 = c.vertical ? g.thumb.top : g.thumb.left, t1 = c.vertical ? g.thumb.bottom : g.thumb.right;
    const int end = c.vertical ? c.bar.bottom : c.bar.right;
    EXPECT_EQ(scrollHitTest(g, at(0)), ScrollPart::LineDec);
    EXPECT_EQ(scrollHitTest(g, at(t0)), ScrollPart::Thumb);
    EXPECT_EQ(scrollHitTest(g, at(t1 - 1)), ScrollPart::Thumb);
    EXPECT_EQ(scrollHitTest(g, at(t1)), t1 < end - kScrollBarSize ? ScrollPart::PageInc : ScrollPart::LineInc);
    EXPECT_EQ(scrollHitTest(g, at(end - 1)), ScrollPart::LineInc);
    EXPECT_EQ(scrollHitTest(g, c.vertical ? gfx::Point{17, 30} : gfx::Point{30, 17}), ScrollPart::None);
    // Every value's thumb maps back to that value where the track has a
    // pixel for each; dragging past the ends stops at them.
    for (long long v = c.values.min; v <= c.values.max && c.values.max - c.values.min <= 50; ++v) {
      ScrollValues w = c.values;
      w.pos = v;
      const ScrollGeometry gv = scrollGeometry(c.bar, c.vertical, w);
      EXPECT_EQ(scrollPosFromThumb(gv, c.vertical ? gv.thumb.top : gv.thumb.left), v);
    }
    EXPECT_EQ(scrollPosFromThumb(g, -1000), c.values.min);
    EXPECT_EQ(scrollPosFromThumb(g, 1000), c.values.max);
  }
}

}  // namespace
}  // namespace win
