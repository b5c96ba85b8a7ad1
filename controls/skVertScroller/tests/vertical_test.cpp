// The vertical bar: the same bar along y. What differs is tested here: its
// size, geometry and pieces along y, paging down onto the pointer, the
// standard enabled id, and its own skin and persistence.

#include <gtest/gtest.h>

#include "../../skHorzScroller/tests/harness.h"
#include "host/property_store.h"
#include "skVertScroller/skVertScroller.h"

namespace skScroller::testing {
namespace {

using S = TestSkin;
using skVertScrollerLib::skVertScroller;
using Bar = Placed<skVertScroller>;

// Each test gets its own harness, with only the vertical class registered; make places a bar 17
// pixels wide unless another width is given.
struct Fixture {
  Harness h{{&skVertScrollerLib::skVertScrollerClassInfo()}};
  Bar make(int height, int width = 17) { return Bar(h, "skVertScroller", width, height); }
};

// Whatever width is asked for, setRect snaps the bar back to 17 pixels; a height below 34, the two
// 17-pixel arrows, is raised to 34, and taller heights such as 279 are kept.
TEST(VertGeometry, WidthIsForcedAndHeightHasAMinimum) {
  Fixture f;
  Bar b = f.make(100, 17);
  struct Case {
    int width, height;
    gfx::Rect expected;
  } cases[] = {
      {20, 100, gfx::Rect::xywh(kX, kY, 17, 100)},  // 300 twips wide snaps back to 255
      {17, 20, gfx::Rect::xywh(kX, kY, 17, 34)},
      {5, 279, gfx::Rect::xywh(kX, kY, 17, 279)},
  };
  for (const auto& c : cases) {
    b.site->setRect(gfx::Rect::xywh(kX, kY, c.width, c.height));
    EXPECT_EQ(b.site->rect(), c.expected) << c.width << " x " << c.height;
  }
}

// At 82 pixels the arrows take 0..16 and 65..81, leaving a 48-pixel track; the thumb starts at the
// track's top, 17, and its 8 pixels end it at 25.
TEST(VertGeometry, The82PixelBar) {
  Fixture f;
  Bar b = f.make(82);
  // track 17..65, round(10 / 110 * 48) = 4 raised to 8
  EXPECT_EQ(b.bar->geometry(), (ScrollBar::Geometry{17, 65, 8, 17, 25}));
  b.bar->setSkin(S::make(Orientation::Vertical));
  const auto f2 = f.h.frame();
  // Samples the middle column, x 8, down the bar.
  const auto at = [&](int y) { return f2->pixel(kX + 8, kY + y); };
  EXPECT_EQ(at(17), S::capStart(0));  // drawn: 82 pixels exceed 42
  EXPECT_EQ(at(20), S::middle(0));    // no grip on 8 pixels
  EXPECT_EQ(at(22), S::capEnd(0));
  EXPECT_EQ(at(25), S::track);
  EXPECT_EQ(at(65), S::arrow(1, 0));
}

// A 279-pixel bar at Value 50 is sampled piece by piece down the middle column, then across the
// grip, and then the hover of the lower arrow is checked.
TEST(VertPaint, EveryPieceAlongY) {
  Fixture f;
  Bar b = f.make(279);
  b.bar->setSkin(S::make(Orientation::Vertical));
  b.bar->setValue(50);  // thumb 128..149
  auto frame = f.h.frame();
  const auto at = [&](int x, int y) { return frame->pixel(kX + x, kY + y); };
  EXPECT_EQ(at(8, 0), S::arrow(0, 0));
  EXPECT_EQ(at(8, 16), S::arrow(0, 0));
  EXPECT_EQ(at(8, 17), S::track);
  EXPECT_EQ(at(8, 262), S::arrow(1, 0));
  EXPECT_EQ(at(8, 127), S::track);
  EXPECT_EQ(at(8, 128), S::capStart(0));
  EXPECT_EQ(at(8, 131), S::middle(0));
  EXPECT_EQ(at(8, 135), S::grip(0));
  EXPECT_EQ(at(4, 138), S::middle(0));  // across the bar the grip spans columns 5..11
  EXPECT_EQ(at(5, 138), S::grip(0));
  EXPECT_EQ(at(11, 138), S::grip(0));
  EXPECT_EQ(at(12, 138), S::middle(0));
  EXPECT_EQ(at(8, 142), S::middle(0));
  EXPECT_EQ(at(8, 147), S::capEnd(0));
  EXPECT_EQ(at(8, 150), S::track);

  // y 270 lies in the increment arrow (262..278), which then draws its hover row; at x 30 the
  // pointer has left the bar, so the arrow returns to normal and the mouse is no longer captured.
  b.moveTo(8, 270);
  EXPECT_EQ(b.at(8, 270), S::arrow(1, RowHover));
  b.moveTo(30, 270);  // beyond the width: outside, whatever y says
  EXPECT_EQ(b.at(8, 270), S::arrow(1, RowNormal));
  EXPECT_EQ(f.h.windows.capture(), 0u);
}

// A press on the track below the thumb pages Value by 10 on a timer until the thumb lies under the
// pointer; from then on the mode is Dragging and paging stops.
TEST(VertBehaviour, PagingDownUntilTheThumbLiesUnderThePointerThenFollowingIt) {
  Fixture f;
  Bar b = f.make(82);
  b.moveTo(8, 50);
  b.h.down();
  EXPECT_EQ(b.bar->currentPressMode(), IncPage);
  struct Tick {
    std::uint64_t wait;
    std::int32_t value, mode;
  } ticks[] = {{10, 10, IncPage}, {500, 20, IncPage}, {30, 50, IncPage},
               // at 70 the thumb covers 45..53
               {20, 70, Dragging}, {50, 70, Dragging}};
  // Values climb 10 a page: one page in the first 10 ms, one more over the 500 ms wait, then three
  // in the next 30 ms.
  for (const auto& k : ticks) {
    f.h.wait(k.wait);
    EXPECT_EQ(b.bar->Value(), k.value);
    EXPECT_EQ(b.bar->currentPressMode(), k.mode) << "at " << k.value;
  }
  // The log is cleared so that only the drag's own event remains; once a drag has begun, a change
  // is reported as Scroll rather than Change.
  f.h.clear();
  b.moveTo(8, 60);  // dragOffset 5: round((60 - 5 - 17) / (65 - 17 - 8) * 100) = 95
  EXPECT_EQ(b.bar->Value(), 95);
  EXPECT_EQ(f.h.joinedLog(), "b.Scroll");
  b.h.up();
}

// Down Arrow steps Value by 1, the second key call steps it back by 10, and Page Down adds 10
// again.
TEST(VertBehaviour, KeysAndTheDragFormulaAlongY) {
  Fixture f;
  Bar b = f.make(279);
  b.site->setFocus();
  b.bar->setValue(50);
  f.h.key(win::VK_DOWN);
  EXPECT_EQ(b.bar->Value(), 51);
  f.h.key(win::VK_UP, true);
  EXPECT_EQ(b.bar->Value(), 41);
  f.h.key(win::VK_NEXT);
  EXPECT_EQ(b.bar->Value(), 51);
  b.bar->setValue(50);
  // At Value 50 the thumb starts at 128, so a press at y 130 grabs it 2 pixels in; the drag
  // formula subtracts that offset.
  b.moveTo(8, 130);
  b.h.down();
  b.moveTo(3, 200);  // the same formula as the horizontal bar's, with y
  EXPECT_EQ(b.bar->Value(), 81);
  b.h.up();
}

// Enabled carries the standard enabled id, while Min, max and hwnd keep the bar's own ids; the
// event with id 5 is Scroll.
TEST(VertInterface, StandardEnabledIdAndItsOwnNames) {
  const auto& info = skVertScrollerLib::skVertScrollerClassInfo();
  EXPECT_EQ(info.findProperty("Enabled")->id, foundation::kDispIdEnabled);
  EXPECT_EQ(info.findProperty("Min")->id, 0x68030008);
  EXPECT_EQ(info.findProperty("max")->id, 0x68030007);
  EXPECT_EQ(info.findProperty("hwnd")->id, 0x68030000);
  EXPECT_EQ(info.defaultInterface, "_skVertScroller");
  EXPECT_EQ(info.eventInterface, "__skVertScroller");
  EXPECT_EQ(info.findEvent(5)->name, "Scroll");
}

// After Max, Value and LargeChange are changed, only those three keys and the skin are saved; a
// copy loaded elsewhere at the same 150-pixel height must have the same geometry.
TEST(VertPersistence, RoundTripInTheSameOrder) {
  Fixture f;
  Bar b = f.make(150);
  b.bar->setMax(60);
  b.bar->setValue(30);
  b.bar->setLargeChange(6);
  const host::PropertyStore first = f.h.form->save("b");
  std::vector<std::string> keys;
  for (const auto& [k, v] : first.entries()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"Max", "Value", "LargeChange", "Skin"}));
  auto& copy = static_cast<skVertScroller&>(
      f.h.form->load("c", "skVertScroller", gfx::Rect::xywh(60, 0, 17, 150), first).control());
  EXPECT_EQ(copy.max(), 60);
  EXPECT_EQ(copy.Value(), 30);
  EXPECT_EQ(copy.geometry(), b.bar->geometry());
}

// The grip cell begins at x 51 (the fourth 17-pixel column): along a row its pixels match,
// neighbouring rows differ, and the corners of the top row and of the bottom row are magenta.
TEST(VertPaint, DefaultSkinIsTheVerticalOne) {
  const auto skin = skVertScrollerLib::makeDefaultSkin();
  ASSERT_EQ(skin->bitmap()->size(), (gfx::Size{68, 68}));
  const auto& bmp = *skin->bitmap();
  // The grip's ridges run across the bar: constant along each row of the cell.
  EXPECT_EQ(bmp.pixel(51 + 6, 4), bmp.pixel(51 + 10, 4));
  EXPECT_NE(bmp.pixel(51 + 8, 4), bmp.pixel(51 + 8, 5));
  EXPECT_EQ(bmp.pixel(51, 0), 0xFF00FFu);
  EXPECT_EQ(bmp.pixel(51 + 16, 51 + 16), 0xFF00FFu);
}

// Placing a bar creates drawing objects; pressing, paging, hovering, a new LargeChange and a
// resize must not add any, and destroying the bar must bring the counts back to where they
// started.
TEST(VertPaint, DrawingObjectsAreAllReleased) {
  Fixture f;
  const auto before = gfx::liveCounts();
  {
    Bar b = f.make(200);
    const auto placed = gfx::liveCounts();
    b.moveTo(8, 100);
    b.h.down();
    f.h.wait(700);
    b.h.up();
    b.moveTo(8, 5);
    b.bar->setLargeChange(40);
    b.site->setRect(gfx::Rect::xywh(kX, kY, 17, 120));
    EXPECT_EQ(gfx::liveCounts(), placed);
    f.h.form->destroy("b");
  }
  EXPECT_EQ(gfx::liveCounts(), before);
}

}  // namespace
}  // namespace skScroller::testing
