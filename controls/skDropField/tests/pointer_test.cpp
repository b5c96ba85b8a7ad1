// The open list under the pointer and on the screen: the first move into it
// tracks the row, a release chooses it; releases on the bar, on the drop
// button and outside; the bands above and below the rows; the capture
// coming back when the pointer leaves; and the pixels of the floating list.

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/color.h"
#include "harness.h"

namespace skDropFieldLib::testing {
namespace {

using foundation::rgbFromOle;

// A box at (10, 10) 100 x 20 with 12 items shown 5 at a time (rows of 12).
struct Pointer {
  Harness h;
  host::ControlSite* site = nullptr;
  skDropField* c = nullptr;
  explicit Pointer(int items = 12) {
    site = &h.place("c", gfx::Rect::xywh(10, 10, 100, 20));
    c = &Harness::control(*site);
    c->setText("");
    c->setShowItemCount(5);
    for (int i = 0; i < items; ++i) c->AddItem("item" + std::to_string(i));
    h.listen([this](host::ControlSite& s, const foundation::EventInfo& e, std::span<foundation::Variant>) {
      if (e.name != "MouseMove") h.log.push_back(s.name() + "." + e.name);
    });
  }
  foundation::Hwnd hwnd(const char* name) const {
    return static_cast<foundation::Hwnd>(foundation::getProperty(*c->constituent(name), "hWnd").toInt32());
  }
  skScroller::ScrollBar& bar() const { return dynamic_cast<skScroller::ScrollBar&>(*c->constituent("XPVS")); }
  gfx::Rect box() const { return h.windows.windowRect(site->hwnd()); }
  gfx::Rect list() const { return h.windows.windowRect(hwnd("picList")); }
  void moveScreen(int x, int y) {
    h.windows.inputMouseMove({x, y});
    h.settle();
  }
  void button(bool down) {
    h.windows.inputMouseButton(win::VK_LBUTTON, down);
    h.settle();
  }
  void clickScreen(int x, int y) {
    moveScreen(x, y);
    button(true);
    button(false);
  }
  // Opens by a click on the drop button.
  void open() {
    const gfx::Rect b = box();
    clickScreen(b.right - 8, b.top + 10);
    h.clear();
  }
  // Screen point of the list's inner (x, y).
  gfx::Point inner(int x, int y) const {
    const gfx::Rect l = list();
    return {l.left + 1 + x, l.top + 1 + y};
  }
  void moveInner(int x, int y) {
    const gfx::Point p = inner(x, y);
    moveScreen(p.x, p.y);
  }
  // What the user sees at the list's inner (x, y).
  gfx::Rgb seen(int x, int y) {
    const gfx::Point p = inner(x, y);
    const gfx::Point o = h.windows.clientToScreen(h.form->hwnd(), {0, 0});
    return h.pixel(p.x - o.x, p.y - o.y);
  }
};

TEST(DropFieldPointer, ClickOnTheButtonOpensAndCaptures) {
  Pointer p;
  p.open();
  EXPECT_TRUE(p.c->listOpen());
  EXPECT_EQ(p.h.windows.capture(), p.hwnd("picList"));
  EXPECT_TRUE(p.h.windows.isVisible(p.hwnd("picList")));
  EXPECT_EQ(p.h.windows.parent(p.hwnd("picList")), 0u);  // floated to the top level
}

TEST(DropFieldPointer, FirstMoveTracksTheRowAndAClickChoosesIt) {
  Pointer p;
  p.open();
  p.moveInner(20, 2 + 3 * 12 + 5);  // row 3
  EXPECT_TRUE(p.c->tracking());
  EXPECT_EQ(p.c->hoverIndex(), 3);
  EXPECT_EQ(p.c->highlightIndex(), 3);
  EXPECT_EQ(p.h.windows.capture(), 0u);
  p.button(true);
  p.button(false);
  EXPECT_FALSE(p.c->listOpen());
  EXPECT_EQ(p.c->ListIndex(), 3);
  EXPECT_EQ(p.c->Text(), "item3");
  EXPECT_EQ(std::count(p.h.log.begin(), p.h.log.end(), "c.Click"), 1);
  EXPECT_FALSE(p.h.windows.isVisible(p.hwnd("picList")));
  EXPECT_EQ(p.h.windows.parent(p.hwnd("picList")), p.site->hwnd());  // a child again
}

TEST(DropFieldPointer, TheBandsAboveAndBelowTheRowsChangeNothing) {
  Pointer p;
  p.open();
  p.moveInner(20, 20);  // row 1
  ASSERT_EQ(p.c->highlightIndex(), 1);
  const int lh = p.list().height() - 2;
  for (int y : {0, 1, 2, lh - 2, lh - 1}) {
    p.moveInner(20, y);
    EXPECT_EQ(p.c->highlightIndex(), 1) << y;
    EXPECT_EQ(p.c->hoverIndex(), 1) << y;
  }
}

TEST(DropFieldPointer, ReleaseOutsideTheListOnlyCloses) {
  struct Case {
    const char* where;
    bool onButton;
  } cases[] = {{"the drop button", true}, {"the form", false}};
  for (const auto& k : cases) {
    Pointer p;
    p.c->setListIndex(2);
    p.open();
    const gfx::Rect b = p.box();
    if (k.onButton) p.clickScreen(b.right - 8, b.top + 10);
    else p.clickScreen(b.left + 300, b.top + 200);
    EXPECT_FALSE(p.c->listOpen()) << k.where;
    EXPECT_EQ(p.c->ListIndex(), 2) << k.where;
    EXPECT_EQ(p.c->Text(), "item2") << k.where;
    EXPECT_EQ(p.h.joinedLog(), "") << k.where;  // no Click, no MouseDown on the box
  }
}

TEST(DropFieldPointer, ReleaseOnTheBarScrollsAndKeepsTheListOpen) {
  Pointer p;
  p.open();
  p.moveInner(20, 8);                       // into the list: the capture goes
  const gfx::Rect l = p.list();
  p.moveScreen(l.right - 10, l.bottom - 8);  // the bar's down arrow, held
  p.button(true);
  p.h.wait(600);
  p.button(false);
  EXPECT_TRUE(p.c->listOpen());
  EXPECT_GE(p.bar().Value(), 1);
  EXPECT_EQ(p.c->TopIndex(), p.bar().Value());  // the list follows the bar
  EXPECT_EQ(p.c->ListIndex(), -1);
}

TEST(DropFieldPointer, CaptureComesBackWhenThePointerLeaves) {
  Pointer p;
  p.open();
  p.moveInner(20, 8);
  ASSERT_TRUE(p.c->tracking());
  const gfx::Rect l = p.list();
  p.moveScreen(l.right - 1, l.bottom - 1);  // still on it
  p.h.wait(25);
  EXPECT_TRUE(p.c->tracking());
  p.moveScreen(l.right + 30, l.bottom + 30);
  p.h.wait(25);
  EXPECT_FALSE(p.c->tracking());
  EXPECT_EQ(p.h.windows.capture(), p.hwnd("picList"));
  p.button(true);
  p.button(false);  // a release now only closes
  EXPECT_FALSE(p.c->listOpen());
  EXPECT_EQ(p.c->ListIndex(), -1);
}

TEST(DropFieldPointer, NoItemsOpensOneEmptyRowAndChoosesNothing) {
  Pointer p(0);
  p.c->setText("keep");
  p.open();
  EXPECT_EQ(p.list().height(), 18);
  p.moveInner(20, 8);
  EXPECT_FALSE(p.c->tracking());  // moves are ignored
  p.button(true);
  p.button(false);
  EXPECT_FALSE(p.c->listOpen());
  EXPECT_EQ(p.c->Text(), "keep");
}

TEST(DropFieldPointer, WhatAClickOpens) {
  struct Case {
    std::int16_t style;
    int x, y;  // in the box
    bool opens;
    const char* what;
  } cases[] = {
      {StyleDropDown, 90, 10, true, "the drop button"},
      {StyleDropDown, 1, 10, true, "the border ring"},
      {StyleDropDown, 20, 10, false, "the edit"},
      {StyleDropList, 20, 10, true, "the style-2 label"},
      {StyleSimple, 1, 10, false, "the border of style 1"},
  };
  for (const auto& k : cases) {
    Pointer p;
    p.c->setStyle(k.style);
    const gfx::Rect b = p.box();
    p.clickScreen(b.left + k.x, b.top + k.y);
    EXPECT_EQ(p.c->listOpen(), k.opens) << k.what;
    if (k.opens && k.style == StyleDropList) {
      EXPECT_EQ(p.h.windows.focus(), p.hwnd("picButton")) << k.what;
    }
  }
}

TEST(DropFieldPointer, DisabledBoxDoesNotOpen) {
  Pointer p;
  p.c->setEnabled(false);
  p.open();
  EXPECT_FALSE(p.c->listOpen());
  EXPECT_FALSE(p.h.windows.isVisible(p.hwnd("picList")));
}

// --- pixels of the open list --------------------------------------------------------------

TEST(DropFieldListPixels, RowsHighlightAndBar) {
  // The SkTest font draws each character as a block of 5 x 9 pixels from the
  // row's top; the highlight fill shows in the gap after it.
  struct Case {
    std::int32_t focusStyle;
    bool frame, fillsTopRow;
  } cases[] = {{FocusStandard, false, false}, {FocusOfficeXP, true, false}, {FocusNone, false, true}};
  for (const auto& k : cases) {
    Pointer p;
    p.c->setFocusStyle(k.focusStyle);
    p.c->setHeightColor(0x0000C000);     // green
    p.c->setSelectTextColor(0x00FF0000);  // blue
    p.c->setForeColor(0x000000FF);        // red
    p.c->setBorderColor(0x00008080);      // olive
    p.c->setListIndex(1);
    p.open();
    const gfx::Rgb fill = gfx::rgb(0, 192, 0), text = gfx::rgb(0, 0, 255), plain = gfx::rgb(255, 0, 0);
    const gfx::Rgb white = gfx::rgb(255, 255, 255), frame = gfx::rgb(128, 128, 0);
    // row 0 plain, row 1 highlighted (rows start at y 2, 12 high; text at x 2)
    EXPECT_EQ(p.seen(3, 2 + 4), plain) << k.focusStyle;
    EXPECT_EQ(p.seen(7, 2 + 4), white) << k.focusStyle;
    EXPECT_EQ(p.seen(3, 14 + 4), text) << k.focusStyle;
    EXPECT_EQ(p.seen(7, 14 + 4), fill) << k.focusStyle;
    EXPECT_EQ(p.seen(7, 14 + 10), fill) << k.focusStyle;
    EXPECT_EQ(p.seen(1, 14 + 5), k.frame ? frame : white) << k.focusStyle;
    EXPECT_EQ(p.seen(40, 14) == fill, k.fillsTopRow) << k.focusStyle;
    EXPECT_EQ(p.seen(40, 14 + 12), white) << k.focusStyle;  // row 2 untouched
    // the scroll bar at the right, inside the frame
    const int lw = p.list().width() - 2;
    EXPECT_NE(p.seen(lw - 9, 30), white) << k.focusStyle;
    EXPECT_EQ(p.seen(lw - 21, 30), white) << k.focusStyle;
  }
}

TEST(DropFieldListPixels, HighlightFollowsThePointerAndKeys) {
  Pointer p;
  p.c->setHeightColor(0x0000C000);
  const gfx::Rgb fill = gfx::rgb(0, 192, 0), white = gfx::rgb(255, 255, 255);
  p.open();
  EXPECT_EQ(p.seen(40, 2 + 5), fill);  // item 0 on opening
  p.moveInner(40, 2 + 2 * 12 + 5);
  EXPECT_EQ(p.seen(40, 2 + 5), white);
  EXPECT_EQ(p.seen(40, 2 + 2 * 12 + 5), fill);
}

}  // namespace
}  // namespace skDropFieldLib::testing
