// The list: opening, the highlight on opening, keys with the list open and
// closed, scrolling by keys, Enter and Escape, and what the faults of the
// original design would have broken (Enter with no items, brushes after
// the focus has gone).

#include <gtest/gtest.h>

#include <algorithm>

#include "harness.h"

namespace skDropFieldLib::testing {
namespace {

constexpr int kX = 10, kY = 10;

struct Opened {
  Harness h;
  host::ControlSite* site = nullptr;
  skDropField* c = nullptr;
  explicit Opened(int items = 12, int showItems = 5) {
    site = &h.place("c", gfx::Rect::xywh(kX, kY, 100, 20));
    c = &Harness::control(*site);
    c->setText("");
    c->setShowItemCount(showItems);
    for (int i = 0; i < items; ++i) c->AddItem("item" + std::to_string(i));
    h.listen([this](host::ControlSite& s, const foundation::EventInfo& e, std::span<foundation::Variant> a) {
      if (e.name == "MouseMove") return;
      std::string line = s.name() + "." + e.name;
      if (e.name == "KeyDown") line += "(" + std::to_string(a[0].toInt16()) + ")";
      h.log.push_back(line);
    });
  }
  foundation::Hwnd hwnd(const char* name) const {
    return static_cast<foundation::Hwnd>(foundation::getProperty(*c->constituent(name), "hWnd").toInt32());
  }
  skScroller::ScrollBar& bar() const { return dynamic_cast<skScroller::ScrollBar&>(*c->constituent("XPVS")); }
  void focusButton() {
    h.windows.setFocus(hwnd("picButton"));
    h.settle();
  }
  // Alt+Down on the focused drop button.
  void altDown() {
    h.key(win::VK_MENU, true);
    h.press(win::VK_DOWN);
    h.key(win::VK_MENU, false);
  }
  void open() {
    focusButton();
    altDown();
    h.clear();
  }
};

TEST(DropFieldList, OpeningHighlightsTheSelectionWithoutScrolling) {
  struct Case {
    std::int32_t listIndex, highlight;
  } cases[] = {{-1, 0}, {3, 3}, {7, 7}};
  for (const auto& k : cases) {
    Opened o;
    if (k.listIndex >= 0) o.c->setListIndex(k.listIndex);
    o.open();
    EXPECT_TRUE(o.c->listOpen());
    EXPECT_EQ(o.c->highlightIndex(), k.highlight) << k.listIndex;
    EXPECT_EQ(o.c->TopIndex(), 0) << k.listIndex;
    EXPECT_EQ(o.bar().Value(), 0);
  }
}

TEST(DropFieldList, OpeningRaisesDropDownAndKeyDown) {
  Opened o;
  o.focusButton();
  o.h.clear();
  o.altDown();
  EXPECT_EQ(o.h.joinedLog(), "c.DropDown c.KeyDown(40) c.KeyUp");
}

TEST(DropFieldList, ArrowKeysMoveTheHighlightAndScroll) {
  Opened o;  // 12 items, 5 rows
  o.open();
  struct Step {
    int key;
    std::int32_t highlight, top;
  } steps[] = {
      {win::VK_DOWN, 1, 0}, {win::VK_DOWN, 2, 0}, {win::VK_DOWN, 3, 0}, {win::VK_DOWN, 4, 0},
      {win::VK_DOWN, 5, 1},   // the last visible row: scrolls by one
      {win::VK_RIGHT, 6, 2},
      {win::VK_UP, 5, 2}, {win::VK_LEFT, 4, 2}, {win::VK_UP, 3, 2},
      {win::VK_UP, 2, 2},
      {win::VK_UP, 1, 1},     // on the first visible row: scrolls up by one
  };
  for (const auto& s : steps) {
    o.h.press(s.key);
    EXPECT_EQ(o.c->highlightIndex(), s.highlight) << "key " << s.key;
    EXPECT_EQ(o.c->TopIndex(), s.top) << "key " << s.key;
  }
  EXPECT_TRUE(o.c->listOpen());
}

TEST(DropFieldList, DownOnTheLastItemStillRaisesKeyDown) {
  Opened o(6, 5);
  o.c->setListIndex(5);
  o.open();
  ASSERT_EQ(o.c->highlightIndex(), 5);
  o.h.press(win::VK_DOWN);
  EXPECT_EQ(o.c->highlightIndex(), 5);
  EXPECT_EQ(o.h.joinedLog(), "c.KeyDown(40) c.KeyUp");
}

TEST(DropFieldList, EnterChoosesTheHighlightEscapeOnlyCloses) {
  Opened o;
  o.open();
  o.h.press(win::VK_DOWN);
  o.h.press(win::VK_DOWN);
  o.h.press(win::VK_ESCAPE);
  EXPECT_FALSE(o.c->listOpen());
  EXPECT_EQ(o.c->ListIndex(), -1);
  EXPECT_EQ(o.c->Text(), "");

  o.open();
  o.h.press(win::VK_DOWN);
  o.h.press(win::VK_RETURN);
  EXPECT_FALSE(o.c->listOpen());
  EXPECT_EQ(o.c->ListIndex(), 1);
  EXPECT_EQ(o.c->Text(), "item1");
  EXPECT_NE(std::find(o.h.log.begin(), o.h.log.end(), "c.Click"), o.h.log.end());
  EXPECT_EQ(o.h.windows.focus(), o.hwnd("Text1"));  // the edit child takes the focus back
}

TEST(DropFieldList, ClosedListArrowsStepTheSelection) {
  Opened o(3);
  o.focusButton();
  o.h.press(win::VK_DOWN);
  o.h.press(win::VK_DOWN);
  EXPECT_EQ(o.c->ListIndex(), 1);
  o.h.press(win::VK_DOWN);
  o.h.press(win::VK_DOWN);
  EXPECT_EQ(o.c->ListIndex(), 2);
  o.h.press(win::VK_UP);
  EXPECT_EQ(o.c->Text(), "item1");
  EXPECT_FALSE(o.c->listOpen());
}

TEST(DropFieldList, EnterWithNoItemsChoosesNothing) {
  Opened o(0);
  o.c->setText("keep");
  o.focusButton();
  o.h.clear();
  o.h.press(win::VK_RETURN);  // never opened
  EXPECT_EQ(o.c->Text(), "keep");
  EXPECT_EQ(o.c->ListIndex(), -1);
  o.altDown();  // opened: one empty row, no highlight
  EXPECT_TRUE(o.c->listOpen());
  EXPECT_EQ(o.c->highlightIndex(), -1);
  o.h.press(win::VK_RETURN);
  EXPECT_FALSE(o.c->listOpen());
  EXPECT_EQ(o.c->Text(), "keep");
  EXPECT_EQ(std::count(o.h.log.begin(), o.h.log.end(), "c.Click"), 0);
}

TEST(DropFieldList, StyleSimpleNeverOpens) {
  Opened o;
  o.c->setStyle(StyleSimple);
  o.h.windows.setFocus(o.hwnd("Text1"));
  o.altDown();
  EXPECT_FALSE(o.c->listOpen());
}

TEST(DropFieldList, LosingTheFocusLeavesTheListOpenAndDrawing) {
  const auto before = gfx::liveCounts();
  {
    Opened o;
    o.h.place("other", gfx::Rect::xywh(10, 200, 100, 20));
    o.open();
    o.h.windows.setFocus(o.h.form->find("other")->hwnd());
    o.h.settle();
    EXPECT_TRUE(o.c->listOpen());
    o.bar().setValue(3);  // the bar's Change redraws the list
    EXPECT_EQ(o.c->TopIndex(), 3);
    o.h.form->compose();
  }
  EXPECT_EQ(gfx::liveCounts(), before);
}

}  // namespace
}  // namespace skDropFieldLib::testing

namespace skDropFieldLib::testing {
namespace {

struct Geometry {
  int items, showItems;
  double points;
  int height;   // outer, pixels
  bool bar;
  std::int32_t max;
};

TEST(DropFieldListGeometry, HeightAndScrollBarByItems) {
  const Geometry cases[] = {
      {10, 10, 10.5, 146, false, 0},  // 14-pixel line: ten rows and 6
      {11, 10, 10.5, 146, true, 1},
      {3, 10, 9, 6 + 36, false, 0},   // fewer items: as many rows
      {0, 10, 9, 6 + 12, false, 0},   // none: one empty row
      {12, 5, 9, 66, true, 7},
  };
  for (const auto& k : cases) {
    Opened o(k.items, k.showItems);
    o.c->setFont(control_testing::testFont(k.points));
    o.open();
    const gfx::Rect list = o.h.windows.windowRect(o.hwnd("picList"));
    const gfx::Rect box = o.h.windows.windowRect(o.site->hwnd());
    EXPECT_EQ(list.height(), k.height) << k.items << "/" << k.showItems;
    EXPECT_EQ(list.width(), box.width());
    EXPECT_EQ(list.top, box.bottom + 1);  // one pixel below
    EXPECT_EQ(list.left, box.left);
    auto* bar = o.c->site().constituentExtender(o.c->constituent("XPVS"));
    EXPECT_EQ(bar->visible(), k.bar) << k.items << "/" << k.showItems;
    if (k.bar) {
      EXPECT_EQ(o.bar().max(), k.max);
    }
  }
}

TEST(DropFieldListGeometry, OpensAboveNearTheBottomOfTheScreen) {
  // 12 items in 5 rows: 66 pixels, placed above once fewer than 66 pixels
  // of screen are left below the box (its bottom past 234 on a 300 high screen)
  struct Case {
    int bottom;
    bool above;
  } cases[] = {{120, false}, {233, false}, {234, false}, {235, true}, {280, true}};
  for (const auto& k : cases) {
    Opened o;
    o.h.windows.setScreenSize({640, 300});
    const gfx::Rect form = o.h.windows.windowRect(o.site->hwnd());
    o.site->setRect(gfx::Rect::xywh(kX, kY + k.bottom - form.bottom, 100, 20));
    const gfx::Rect box = o.h.windows.windowRect(o.site->hwnd());
    ASSERT_EQ(box.bottom, k.bottom);
    o.open();
    const gfx::Rect list = o.h.windows.windowRect(o.hwnd("picList"));
    if (k.above) {
      EXPECT_EQ(list.bottom, box.top - 1) << k.bottom;
    } else {
      EXPECT_EQ(list.top, box.bottom + 1) << k.bottom;
    }
    EXPECT_EQ(list.height(), 66);
  }
}

}  // namespace
}  // namespace skDropFieldLib::testing

#include "host/property_store.h"

namespace skDropFieldLib::testing {
namespace {

// Values no user picks, but a bag or code may hold: nothing overflows and
// the list still opens, moves and closes.
TEST(DropFieldListEdges, FarIndexesAndLoadedRowCounts) {
  for (std::int32_t rows : {INT32_MIN, -3, 0, INT32_MAX}) {
    Opened o;
    host::PropertyStore bag;
    bag.write("ShowItemCount", foundation::Variant(rows), foundation::Variant(std::int32_t{10}));
    o.c->onReadProperties(bag);
    ASSERT_EQ(o.c->ShowItemCount(), rows);
    for (int i = 0; i < 12; ++i) o.c->AddItem("x" + std::to_string(i));
    o.c->setListIndex(INT32_MAX);
    o.open();
    EXPECT_TRUE(o.c->listOpen()) << rows;
    o.h.press(win::VK_DOWN);
    o.h.press(win::VK_UP);
    o.h.press(win::VK_RETURN);
    EXPECT_FALSE(o.c->listOpen()) << rows;
    o.h.form->compose();
  }
}

}  // namespace
}  // namespace skDropFieldLib::testing
