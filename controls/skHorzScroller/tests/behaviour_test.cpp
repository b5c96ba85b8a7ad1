// The bar's state machine as the user drives it: dragging, the press-and-hold
// repeat with its timing, paging onto the pointer, regions, double clicks and
// the keyboard.

#include <gtest/gtest.h>

#include "harness.h"
#include "skHorzScroller/skHorzScroller.h"

namespace skScroller::testing {
namespace {

using skHorzScrollerLib::skHorzScroller;

// A 279-pixel bar with the defaults: track 17..262, thumb 22 long.
struct Bar279 {
  Harness h{{&skHorzScrollerLib::skHorzScrollerClassInfo()}};
  Placed<skHorzScroller> b{h, "skHorzScroller", 279, 17};
  skHorzScroller& bar() { return *b.bar; }
  void at(int x) { b.moveTo(x, 8); }
};

TEST(HorzDrag, ThumbFollowsThePointerAndScrollStaysAfterTheRelease) {
  Bar279 t;
  t.bar().setValue(50);  // thumb 128..150
  t.at(130);
  t.h.down();
  EXPECT_EQ(t.bar().currentPressMode(), Dragging);
  t.h.clear();
  struct Move {
    int x, y;
    std::int32_t value;
  } moves[] = {
      {200, 8, 81},    // round((200 - 2 - 17) / (262 - 17 - 22) * 100) = round(81.17)
      {10, 8, 0},      // left of the track: Min
      {270, 8, 100},   // past it: max
      {200, -40, 81},  // leaving the bar does not end a drag
  };
  for (const auto& m : moves) {
    t.b.moveTo(m.x, m.y);
    EXPECT_EQ(t.bar().Value(), m.value) << m.x << ", " << m.y;
  }
  EXPECT_EQ(t.h.joinedLog(), "b.Scroll b.Scroll b.Scroll b.Scroll");
  t.at(200);
  t.h.up();
  EXPECT_EQ(t.bar().currentPressMode(), Idle);

  // The flag stays: the application's own assignment still raises Scroll ...
  t.h.clear();
  t.bar().setValue(20);
  EXPECT_EQ(t.h.joinedLog(), "b.Scroll");
  // ... until a key clears it.
  t.b.site->setFocus();
  t.h.clear();
  t.h.key(win::VK_RIGHT);
  EXPECT_EQ(t.h.joinedLog(), "b.Change b.KeyDown(39, 0) b.KeyUp(39, 0)");
}

TEST(HorzRepeat, HeldArrowStepsAfter10ThenAfter500ThenEvery10) {
  Bar279 t;
  t.at(270);  // the increment arrow
  t.h.down();
  struct Tick {
    std::uint64_t wait;
    std::int32_t value;
  } ticks[] = {{9, 0}, {1, 1}, {499, 1}, {1, 2}, {9, 2}, {1, 3}, {10, 4}, {10, 5}};
  std::uint64_t now = 0;
  for (const auto& k : ticks) {
    t.h.wait(k.wait);
    now += k.wait;
    EXPECT_EQ(t.bar().Value(), k.value) << "at " << now << " ms";
  }
  t.h.clear();
  t.h.up();
  t.h.wait(100);
  EXPECT_EQ(t.bar().Value(), 5);
  EXPECT_EQ(t.h.joinedLog(), "b.MouseUp");
}

TEST(HorzRepeat, RepeatStopsAtTheLimit) {
  Bar279 t;
  t.bar().setValue(98);
  t.at(270);
  t.h.clear();
  t.h.down();
  t.h.wait(10 + 500 + 10 + 10);
  EXPECT_EQ(t.bar().Value(), 100);
  EXPECT_EQ(t.h.joinedLog(), "b.Change b.Change");  // 99, 100, then the timer stops
}

TEST(HorzRepeat, PagesUntilTheThumbLiesUnderThePointerThenDrags) {
  Bar279 t;
  t.at(200);
  t.h.down();
  EXPECT_EQ(t.bar().currentPressMode(), IncPage);
  struct Tick {
    std::uint64_t wait;
    std::int32_t value;
    std::int32_t mode;
  } ticks[] = {
      {10, 10, IncPage}, {500, 20, IncPage}, {10, 30, IncPage}, {40, 70, IncPage},
      // at 80 the thumb covers 195..217: the pointer now holds it
      {10, 80, Dragging}, {100, 80, Dragging},
  };
  for (const auto& k : ticks) {
    t.h.wait(k.wait);
    EXPECT_EQ(t.bar().Value(), k.value);
    EXPECT_EQ(t.bar().currentPressMode(), k.mode) << "at " << k.value;
  }
  EXPECT_EQ(t.bar().currentHoverPart(), HoverThumb);
  t.h.clear();
  t.at(210);  // dragOffset 5: round((210 - 5 - 17) / 223 * 100) = 84
  EXPECT_EQ(t.bar().Value(), 84);
  EXPECT_EQ(t.h.joinedLog(), "b.Scroll");
}

TEST(HorzRepeat, LeavingTheBarEndsThePress) {
  Bar279 t;
  t.at(200);
  t.h.down();
  t.h.wait(10);
  t.b.moveTo(200, -10);
  t.h.wait(1000);
  t.h.up();
  EXPECT_EQ(t.bar().Value(), 10);
  EXPECT_EQ(t.bar().currentPressMode(), Idle);
  EXPECT_EQ(t.h.windows.capture(), 0u);
  EXPECT_EQ(t.h.joinedLog(), "b.Change");  // the release happened elsewhere
}

TEST(HorzRegions, SlidingFromTheArrowOntoTheThumbPagesForwardWithoutADrag) {
  Bar279 t;
  t.bar().setValue(50);  // thumb 128..150
  t.at(8);
  t.h.clear();
  t.h.down();
  EXPECT_EQ(t.bar().currentPressMode(), DecArrow);
  t.at(130);  // off the arrow: the repeat stops, everything back to normal
  EXPECT_EQ(t.bar().currentPressMode(), Idle);
  t.at(131);  // the thumb counts as the track after it
  EXPECT_EQ(t.bar().currentPressMode(), IncPage);
  t.h.wait(10);
  EXPECT_EQ(t.bar().Value(), 60);
  t.h.up();
  EXPECT_EQ(t.h.joinedLog(), "b.Change b.MouseUp");
}

TEST(HorzRegions, DoubleClickOnTheThumbPagesForward) {
  Bar279 t;
  t.bar().setValue(50);
  t.at(130);
  t.h.click();
  t.h.windows.inputDoubleClick(win::VK_LBUTTON);
  EXPECT_EQ(t.bar().currentPressMode(), IncPage);
  t.h.wait(10);
  EXPECT_EQ(t.bar().Value(), 60);
  t.h.up();
}

TEST(HorzRegions, PressModesByRegion) {
  struct Case {
    int x;
    std::int32_t mode;
  } cases[] = {{5, DecArrow}, {16, DecArrow}, {17, DecPage}, {127, DecPage}, {128, Dragging},
               {150, Dragging}, {151, IncPage}, {262, IncPage}, {263, IncArrow}};
  for (const auto& c : cases) {
    Bar279 t;
    t.bar().setValue(50);
    t.at(c.x);
    t.h.down();
    EXPECT_EQ(t.bar().currentPressMode(), c.mode) << "x " << c.x;
    t.h.up();
  }
}

TEST(HorzRegions, OnlyTheLeftButtonPresses) {
  Bar279 t;
  t.at(270);
  t.h.down(win::VK_RBUTTON);
  t.h.wait(600);
  EXPECT_EQ(t.bar().Value(), 0);
  EXPECT_EQ(t.bar().currentPressMode(), Idle);
}

TEST(HorzKeys, StepsAndShift) {
  struct Case {
    int key;
    bool shift, ctrl;
    std::int32_t from, to;
  } cases[] = {
      {win::VK_RIGHT, false, false, 50, 51}, {win::VK_RIGHT, true, false, 50, 60},
      {win::VK_RIGHT, true, true, 50, 51},   // Ctrl+Shift is not Shift alone
      {win::VK_DOWN, true, false, 50, 60},   {win::VK_LEFT, false, false, 50, 49},
      {win::VK_UP, true, false, 50, 40},     {win::VK_PRIOR, false, false, 50, 40},
      {win::VK_NEXT, false, false, 50, 60},  {win::VK_HOME, false, false, 50, 0},
      {win::VK_END, false, false, 50, 100},  {win::VK_NEXT, false, false, 95, 100},
      {win::VK_LEFT, false, false, 0, 0},    {win::VK_END, false, false, 100, 100},
  };
  for (const auto& c : cases) {
    Bar279 t;
    t.bar().setValue(c.from);
    t.b.site->setFocus();
    if (c.shift) t.h.windows.inputKey(win::VK_SHIFT, true);
    if (c.ctrl) t.h.windows.inputKey(win::VK_CONTROL, true);
    t.h.clear();
    t.h.windows.inputKey(c.key, true);
    const std::string keyDown =
        "b.KeyDown(" + std::to_string(c.key) + ", " + std::to_string(c.shift + 2 * c.ctrl) + ")";
    EXPECT_EQ(t.bar().Value(), c.to) << keyDown;
    EXPECT_EQ(t.h.joinedLog(), c.from != c.to ? "b.Change " + keyDown : keyDown);
  }
}

TEST(HorzDisabled, RaisesNothing) {
  Bar279 t;
  t.bar().setEnabled(false);
  t.b.site->setFocus();
  t.h.clear();
  t.at(270);
  t.h.down();
  t.h.wait(600);
  t.h.up();
  t.h.key(win::VK_RIGHT);
  EXPECT_EQ(t.bar().Value(), 0);
  EXPECT_EQ(t.h.joinedLog(), "");
}

// Disabled in the middle of a press the bar never sees the release (a
// disabled window loses the capture and gets no mouse input): the press ends
// there, with its repeat and its pressed look, and Value stays. Enabled
// again, the bar shows its plain look and presses work as before.
TEST(HorzDisabled, DisablingEndsAPressInProgress) {
  struct Case {
    const char* what;
    int x;               // where the press is
    int dragTo;          // 0: no move while held
    std::int32_t value;  // Value when the bar is disabled
  };
  const Case cases[] = {
      {"arrow", 270, 0, 1},
      {"track", 200, 0, 10},
      {"thumb", 25, 200, 78},  // dragOffset 8: round((200 - 8 - 17) / 223 * 100)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bar279 t;
    t.bar().setSkin(TestSkin::make(Orientation::Horizontal));
    t.at(c.x);
    t.h.down();
    t.h.wait(10);
    if (c.dragTo) t.at(c.dragTo);
    ASSERT_EQ(t.bar().Value(), c.value);
    t.h.clear();
    t.bar().setEnabled(false);
    t.h.wait(2000);
    t.at(100);
    t.h.up();
    EXPECT_EQ(t.bar().Value(), c.value);
    EXPECT_EQ(t.bar().currentPressMode(), Idle);
    EXPECT_EQ(t.bar().currentHoverPart(), HoverNone);
    EXPECT_EQ(t.h.windows.capture(), 0u);

    t.bar().setEnabled(true);
    EXPECT_EQ(t.h.joinedLog(), "");
    EXPECT_EQ(t.b.at(270, 8), TestSkin::arrow(1, RowNormal));
    EXPECT_EQ(t.b.at(t.bar().geometry().thumbStart + 4, 8), TestSkin::middle(RowNormal));
    t.at(270);
    t.h.down();
    t.h.wait(10);
    t.h.up();
    EXPECT_EQ(t.bar().Value(), c.value + 1);
    EXPECT_EQ(t.h.joinedLog(), "b.Change b.MouseUp");
  }
}

}  // namespace
}  // namespace skScroller::testing
