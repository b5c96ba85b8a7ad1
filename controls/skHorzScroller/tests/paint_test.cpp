// What the user sees of the horizontal bar: composed pixels with a skin whose
// every piece has a colour of its own, in every look; and the drawing
// objects every routine leaves behind (none).

#include <gtest/gtest.h>

#include "harness.h"
#include "skHorzScroller/skHorzScroller.h"

namespace skScroller::testing {
namespace {

using skHorzScrollerLib::skHorzScroller;
using S = TestSkin;

struct Painted {
  Harness h{{&skHorzScrollerLib::skHorzScrollerClassInfo()}};
  Placed<skHorzScroller> b;
  explicit Painted(int width = 279) : b(h, "skHorzScroller", width, 17) {
    b.bar->setSkin(S::make(Orientation::Horizontal));
  }
  void at(int x, int y = 8) { b.moveTo(x, y); }
  // One row of the bar, across it at y.
  std::vector<gfx::Rgb> row(int y = 8) const {
    auto f = h.frame();
    std::vector<gfx::Rgb> r;
    for (int x = 0; x < f->width() - kX && x < 400; ++x) r.push_back(f->pixel(kX + x, kY + y));
    return r;
  }
};

// The thumb at 128..149 (Value 50 on 279 pixels): caps of 3, the grip cell
// at 130 whose 7-pixel square sits at 135..141, magenta elsewhere.
void expectThumb(const std::vector<gfx::Rgb>& r, int row, const char* what) {
  EXPECT_EQ(r[127], S::track) << what;
  EXPECT_EQ(r[128], S::capStart(row)) << what;
  EXPECT_EQ(r[130], S::capStart(row)) << what << ": the grip's magenta lets the cap show";
  EXPECT_EQ(r[131], S::middle(row)) << what;
  EXPECT_EQ(r[134], S::middle(row)) << what;
  EXPECT_EQ(r[135], S::grip(row)) << what;
  EXPECT_EQ(r[141], S::grip(row)) << what;
  EXPECT_EQ(r[142], S::middle(row)) << what;
  EXPECT_EQ(r[146], S::middle(row)) << what;
  EXPECT_EQ(r[147], S::capEnd(row)) << what;
  EXPECT_EQ(r[149], S::capEnd(row)) << what;
  EXPECT_EQ(r[150], S::track) << what;
}

TEST(HorzPaint, EveryPieceInItsPlace) {
  Painted p;
  p.b.bar->setValue(50);
  const auto r = p.row();
  EXPECT_EQ(r[0], S::arrow(0, 0));
  EXPECT_EQ(r[16], S::arrow(0, 0));
  EXPECT_EQ(r[17], S::track);
  EXPECT_EQ(r[261], S::track);
  EXPECT_EQ(r[262], S::arrow(1, 0));
  EXPECT_EQ(r[278], S::arrow(1, 0));
  expectThumb(r, RowNormal, "normal");
  // Across the bar the grip square spans rows 5..11.
  EXPECT_EQ(p.row(4)[138], S::middle(0));
  EXPECT_EQ(p.row(5)[138], S::grip(0));
  EXPECT_EQ(p.row(11)[138], S::grip(0));
  EXPECT_EQ(p.row(12)[138], S::middle(0));
}

TEST(HorzPaint, HoverAndPressedLooks) {
  Painted p;
  p.b.bar->setValue(50);
  p.at(270);
  EXPECT_EQ(p.row()[270], S::arrow(1, RowHover));
  p.at(138);  // onto the thumb: the arrow goes back to normal
  auto r = p.row();
  EXPECT_EQ(r[270], S::arrow(1, RowNormal));
  expectThumb(r, RowHover, "hover");
  p.h.down();
  expectThumb(p.row(), RowPressed, "pressed");
  p.h.up();  // released over the bar: the hover look
  expectThumb(p.row(), RowHover, "released");
  p.at(60);  // the track: no hover element
  expectThumb(p.row(), RowNormal, "on the track");
  p.at(5);
  p.h.down();
  EXPECT_EQ(p.row()[5], S::arrow(0, RowPressed));
  p.h.up();
  EXPECT_EQ(p.row()[5], S::arrow(0, RowHover));
  p.at(5, -3);  // leaving: the capture lets go and the bar shows plain
  r = p.row();
  EXPECT_EQ(r[5], S::arrow(0, RowNormal));
  EXPECT_EQ(p.h.windows.capture(), 0u);
}

TEST(HorzPaint, DisabledShowsTheDisabledArrowsAndNoThumb) {
  Painted p;
  p.b.bar->setValue(50);
  p.b.bar->setEnabled(false);
  const auto r = p.row();
  EXPECT_EQ(r[0], S::arrow(0, RowDisabled));
  EXPECT_EQ(r[270], S::arrow(1, RowDisabled));
  EXPECT_EQ(r[138], S::track);
  p.b.bar->setEnabled(true);
  expectThumb(p.row(), RowNormal, "enabled again");
}

TEST(HorzPaint, ThumbLengthGripAndNarrowBars) {
  struct Case {
    const char* what;
    int width;
    std::int32_t largeChange, max;
    // pixels along the bar and what they show
    std::vector<std::pair<std::size_t, gfx::Rgb>> expect;
  } cases[] = {
      {"a thumb of 8 has no grip", 279, 1, 1000,
       {{17, S::capStart(0)}, {20, S::middle(0)}, {21, S::middle(0)}, {22, S::capEnd(0)},
        {25, S::track}}},
      {"17 long: still no grip", 279, 17, 228,  // 17 / 245 * 245
       {{25, S::middle(0)}, {33, S::capEnd(0)}, {34, S::track}}},
      {"42 pixels: no thumb drawn", 42, 10, 100, {{17, S::track}, {20, S::track}, {25, S::arrow(1, 0)}}},
      {"43 pixels: the thumb shows", 43, 10, 100, {{17, S::capStart(0)}, {21, S::middle(0)}}},
  };
  for (const auto& c : cases) {
    Painted p(c.width);
    p.b.bar->setLargeChange(c.largeChange);
    p.b.bar->setMax(c.max);
    const auto r = p.row();
    for (const auto& [x, colour] : c.expect) EXPECT_EQ(r[x], colour) << c.what << " at " << x;
  }
}

TEST(HorzPaint, ThumbLengthEighteenCarriesTheGrip) {
  Painted p;
  // round(18 / (18 + 227) * 245) = 18; the grip at round(0.5) = 0, square at 5..11
  p.b.bar->setLargeChange(18);
  p.b.bar->setMax(227);
  ASSERT_EQ(p.b.bar->geometry().thumbLength, 18);
  const auto r = p.row();
  EXPECT_EQ(r[17 + 4], S::middle(0));
  EXPECT_EQ(r[17 + 5], S::grip(0));
  EXPECT_EQ(r[17 + 11], S::grip(0));
}

TEST(HorzPaint, NoneKeepsTheSkinAndABagWithoutSkinDrawsNone) {
  Painted p;
  p.h.clear();
  p.b.bar->setSkin(nullptr);
  EXPECT_TRUE(p.h.changes.empty());
  EXPECT_EQ(p.row()[0], S::arrow(0, 0));

  host::PropertyStore empty;
  auto& site = p.h.form->load("c", "skHorzScroller", gfx::Rect::xywh(kX, 100, 100, 17), empty);
  EXPECT_EQ(static_cast<skHorzScroller&>(site.control()).Skin(), nullptr);
  const auto f = p.h.frame();
  const gfx::Rgb face = f->pixel(kX + 50, 108);
  EXPECT_EQ(f->pixel(kX + 5, 108), face);  // no arrow, track or thumb: the plain surface
  EXPECT_EQ(f->pixel(kX + 20, 108), face);
}

TEST(HorzPaint, DrawingObjectsAreAllReleased) {
  Harness h{{&skHorzScrollerLib::skHorzScrollerClassInfo()}};
  const auto before = gfx::liveCounts();
  {
    Placed<skHorzScroller> b(h, "skHorzScroller", 279, 17);
    const auto placed = gfx::liveCounts();
    b.moveTo(138, 8);
    b.h.down();
    b.moveTo(200, 8);
    b.h.up();
    b.moveTo(270, 8);
    b.h.down();
    h.wait(600);
    b.h.up();
    b.moveTo(270, -5);
    b.bar->setLargeChange(30);
    b.bar->setMax(500);
    b.bar->setEnabled(false);
    b.bar->setEnabled(true);
    b.site->setRect(gfx::Rect::xywh(kX, kY, 150, 17));
    h.frame();
    EXPECT_EQ(gfx::liveCounts(), placed);
    h.form->destroy("b");
  }
  EXPECT_EQ(gfx::liveCounts(), before);
}

}  // namespace
}  // namespace skScroller::testing
