/*
 * Tests of the window system, each built on a test::Desk that owns a WindowSystem as d.ws, makes
 * named windows with make(name, parent, rect[, style]) and keeps a message log that take() hands
 * back and empties. Each test builds a small tree and checks geometry, hit testing, stacking,
 * reparenting, drawing surfaces or destruction against worked numbers. Handles that name no window
 * are passed on purpose, so that queries must answer neutrally and creation must refuse.
 */
#include <gtest/gtest.h>

#include <limits>

#include "desk.h"
#include "gfx/objects.h"

namespace win {
namespace {

using test::Desk;
using V = std::vector<std::string>;

TEST(Windows, TreeRectanglesAndConversions) {
  Desk d;
  const Hwnd form = d.make("form", 0, gfx::Rect::xywh(100, 50, 300, 200));
  const Hwnd frame = d.make("frame", form, gfx::Rect::xywh(10, 20, 100, 80));
  const Hwnd button = d.make("button", frame, gfx::Rect::xywh(5, 6, 40, 20));
  WindowSystem& ws = d.ws;

  // Offsets add down the tree with nothing between them: 100 + 10 + 5 = 115 and 50 + 20 + 6 = 76.
  EXPECT_EQ(ws.windowRect(button), gfx::Rect::xywh(115, 76, 40, 20));
  EXPECT_EQ(ws.clientRect(button), gfx::Rect::xywh(0, 0, 40, 20));
  EXPECT_EQ(ws.rectInParent(button), gfx::Rect::xywh(5, 6, 40, 20));
  // Client point (1, 2) of the button lands at (115 + 1, 76 + 2) on the screen.
  EXPECT_EQ(ws.clientToScreen(button, {1, 2}), (gfx::Point{116, 78}));
  // The frame's client origin is at (110, 70) on the screen, so (116, 78) becomes (6, 8).
  EXPECT_EQ(ws.screenToClient(frame, {116, 78}), (gfx::Point{6, 8}));
  EXPECT_EQ(ws.topLevel(button), form);
  EXPECT_EQ(ws.parent(button), frame);
  // isChild takes the ancestor first and holds at any depth: the button is the form's grandchild.
  EXPECT_TRUE(ws.isChild(form, button));
  EXPECT_FALSE(ws.isChild(button, form));
  // Only direct children are listed; the button, one level further down, is not.
  EXPECT_EQ(ws.children(form), std::vector<Hwnd>{frame});
  EXPECT_TRUE(ws.style(button) & WS_CHILD);
  EXPECT_FALSE(ws.style(form) & WS_CHILD);

  // No window: neutral answers, no crash.
  const Hwnd none = 0xDEAD;
  EXPECT_FALSE(ws.isWindow(none));
  EXPECT_EQ(ws.className(none), "");
  EXPECT_EQ(ws.windowRect(none), gfx::Rect{});
  EXPECT_EQ(ws.surface(none), nullptr);
  EXPECT_EQ(ws.sendMessage(none, WM_GETTEXTLENGTH), 0);
  CreateParams orphan;
  orphan.parent = none;
  // A parent handle that names no window makes creation answer 0 instead of making a top-level
  // window.
  EXPECT_EQ(ws.create(orphan), 0u);
}

TEST(Windows, ExtremeRectanglesAreClampedNotTrusted) {
  Desk d;
  const int big = std::numeric_limits<int>::max();
  const int small = std::numeric_limits<int>::min();
  // Edges from INT_MIN to INT_MAX give a width that overflows int; the window must still be made,
  // with its client width and surface bounded.
  const Hwnd w = d.make("w", 0, gfx::Rect{small, small, big, big});
  ASSERT_TRUE(d.ws.isWindow(w));
  EXPECT_LE(d.ws.clientRect(w).width(), 32767);
  EXPECT_LE(d.ws.surface(w)->width(), 8192);
  // Moves the window to x = INT_MAX with a height of -5, which must come out as 0; with no height
  // it covers no point, so the origin hits nothing.
  d.ws.setWindowPos(w, 0, big, small, big, -5, SWP_NOZORDER);
  EXPECT_EQ(d.ws.clientRect(w).height(), 0);
  d.ws.inputMouseMove({big, big});
  EXPECT_EQ(d.ws.windowFromPoint({0, 0}), 0u);
}

// Three overlapping children of a form (the later one on top), one hidden,
// one shaped (a ring: its middle is outside), and a tool window floating
// beside the form.
class PointTest : public ::testing::Test {
 public:
  void SetUp() override {
    form = d.make("form", 0, gfx::Rect::xywh(0, 0, 200, 100));
    a = d.make("a", form, gfx::Rect::xywh(10, 10, 50, 50));
    b = d.make("b", form, gfx::Rect::xywh(40, 10, 50, 50));
    // Style 0 leaves this child without WS_VISIBLE, so hit testing passes over it.
    hidden = d.make("hidden", form, gfx::Rect::xywh(100, 10, 30, 30), 0);
    ring = d.make("ring", form, gfx::Rect::xywh(140, 10, 30, 30));
    // One byte per pixel of the 30×30 ring, 1 meaning inside the shape.
    std::vector<std::uint8_t> mask(30 * 30, 1);
    // Clears a 10×10 hole at client x and y 10 to 19; the ring starts at (140, 10), so on the
    // screen the hole covers x 150 to 159, y 20 to 29.
    for (int y = 10; y < 20; ++y)
      for (int x = 10; x < 20; ++x) mask[static_cast<std::size_t>(y * 30 + x)] = 0;
    d.ws.setShape(ring, mask, 30, 30);
    // At (12, 12) with size 6 the child lies wholly inside the hole, so it is hit only once the
    // shape is removed.
    inRing = d.make("inRing", ring, gfx::Rect::xywh(12, 12, 6, 6));
    // Overhangs the 200×100 form by 40 on the right and 50 below, to test hits both over and
    // outside the form.
    tool = d.make("tool", 0, gfx::Rect::xywh(180, 90, 60, 60));
    d.ws.setExStyle(tool, WS_EX_TOOLWINDOW);
  }
  Desk d;
  Hwnd form = 0, a = 0, b = 0, hidden = 0, ring = 0, inRing = 0, tool = 0;
};

TEST_F(PointTest, WindowFromPointHonoursZOrderVisibilityAndShapes) {
  struct Case {
    gfx::Point p;
    // A pointer to a fixture member, read through this when the case runs, because the handles
    // exist only after SetUp.
    Hwnd PointTest::*expected;
  };
  const Case cases[] = {
      {{15, 15}, &PointTest::a},       // only a
      {{45, 15}, &PointTest::b},       // a and b overlap: b was made later
      {{105, 15}, &PointTest::form},   // the hidden child lets the form through
      {{141, 11}, &PointTest::ring},   // the ring's rim
      {{155, 25}, &PointTest::form},   // the hole of the ring, its child clipped by it
      {{185, 95}, &PointTest::tool},   // the tool window over the form's corner
      {{230, 140}, &PointTest::tool},  // and outside the form
  };
  for (const Case& c : cases)
    EXPECT_EQ(d.ws.windowFromPoint(c.p), this->*c.expected) << c.p.x << "," << c.p.y;
  EXPECT_EQ(d.ws.windowFromPoint({500, 500}), 0u);
  // insideShape takes ring client coordinates: (0, 0) is on the rim, (15, 15) in the hole.
  EXPECT_TRUE(d.ws.insideShape(ring, {0, 0}));
  EXPECT_FALSE(d.ws.insideShape(ring, {15, 15}));

  // Raising a above its sibling b makes a win the overlap at (45, 15).
  d.ws.bringToTop(a);
  EXPECT_EQ(d.ws.windowFromPoint({45, 15}), a);
  d.ws.show(hidden, true);
  EXPECT_EQ(d.ws.windowFromPoint({105, 15}), hidden);
  // nullopt with zero size removes the mask, so the hole's point now reaches the ring's child.
  d.ws.setShape(ring, std::nullopt, 0, 0);
  EXPECT_EQ(d.ws.windowFromPoint({155, 25}), inRing);
  // isVisible looks at ancestors, so hiding the form hides a while a's own WS_VISIBLE bit stays
  // set.
  d.ws.show(form, false);
  EXPECT_FALSE(d.ws.isVisible(a));
  EXPECT_TRUE(d.ws.style(a) & WS_VISIBLE);
  EXPECT_EQ(d.ws.windowFromPoint({15, 15}), 0u);
}

TEST_F(PointTest, BadShapeIsRefusedAndTheOldOneKept) {
  // Five bytes cannot cover a 30×30 mask, so the call is refused and the earlier hole must still
  // answer.
  d.ws.setShape(ring, std::vector<std::uint8_t>(5, 1), 30, 30);
  ASSERT_NE(d.ws.shape(ring), nullptr);
  EXPECT_FALSE(d.ws.insideShape(ring, {15, 15}));
}

TEST(Windows, TopmostBandAndOwnedWindowsStayAbove) {
  Desk d;
  const Hwnd form = d.make("form", 0, gfx::Rect::xywh(0, 0, 100, 100));
  const Hwnd topmost = d.make("topmost", 0, gfx::Rect::xywh(0, 0, 10, 10));
  d.ws.setExStyle(topmost, WS_EX_TOPMOST);
  CreateParams p;
  p.owner = form;
  p.rect = gfx::Rect::xywh(0, 0, 10, 10);
  const Hwnd owned = d.ws.create(p);
  const Hwnd other = d.make("other", 0, gfx::Rect::xywh(0, 0, 10, 10));
  // topLevelWindows runs from bottom to top: the topmost window stays last though made second, and
  // the owned window sits just above its owner.
  EXPECT_EQ(d.ws.topLevelWindows(), (std::vector<Hwnd>{form, owned, other, topmost}));
  d.ws.bringToTop(form);
  // Raising the owner carries the owned window along, both still below the topmost band.
  EXPECT_EQ(d.ws.topLevelWindows(), (std::vector<Hwnd>{other, form, owned, topmost}));
  d.ws.destroy(form);
  EXPECT_FALSE(d.ws.isWindow(owned));  // owned windows go with their owner
}

TEST(Windows, SetParentFloatsAChildAndTakesItBack) {
  Desk d;
  const Hwnd form = d.make("form", 0, gfx::Rect::xywh(100, 100, 300, 200));
  const Hwnd control = d.make("control", form, gfx::Rect::xywh(10, 10, 100, 20));
  const Hwnd list = d.make("list", control, gfx::Rect::xywh(0, 20, 100, 50), 0);
  // setParent answers the old parent; parent 0 floats the list as a top-level window without
  // WS_CHILD.
  EXPECT_EQ(d.ws.setParent(list, 0), control);
  EXPECT_FALSE(d.ws.style(list) & WS_CHILD);
  EXPECT_EQ(d.ws.topLevelWindows().back(), list);
  d.ws.moveWindow(list, gfx::Rect::xywh(110, 131, 100, 50));  // screen coordinates now
  d.ws.show(list, true);
  // (150, 140) falls inside the list's 110..209 by 131..180, so the floated list is hit.
  EXPECT_EQ(d.ws.windowFromPoint({150, 140}), list);
  EXPECT_EQ(d.ws.setParent(list, control), 0u);
  EXPECT_TRUE(d.ws.style(list) & WS_CHILD);
  // Taking the list back keeps its rectangle numbers, now read as coordinates within the control.
  EXPECT_EQ(d.ws.rectInParent(list), gfx::Rect::xywh(110, 131, 100, 50));  // numbers kept
  // The list is the form's descendant, so making it the form's parent would close a cycle; the
  // call answers 0 and changes nothing.
  EXPECT_EQ(d.ws.setParent(form, list), 0u);  // no cycles
  EXPECT_EQ(d.ws.parent(form), 0u);
  // Floated again, it is owned by the form it came from and dies with it.
  d.ws.setParent(list, 0);
  EXPECT_EQ(d.ws.owner(list), form);
  d.ws.destroy(form);
  EXPECT_FALSE(d.ws.isWindow(list));
}

TEST(Windows, SurfaceFollowsSizeKeepsPixelsAndReleasesEverything) {
  // Live graphics object counts before any desk exists; they must match again once the desk is
  // gone.
  const gfx::LiveCounts before = gfx::liveCounts();
  {
    Desk d;
    const Hwnd form = d.make("form", 0, gfx::Rect::xywh(0, 0, 40, 30));
    const Hwnd child = d.make("child", form, gfx::Rect::xywh(0, 0, 4, 3));
    {
      gfx::DcPtr dc = d.ws.windowDc(child);
      ASSERT_EQ(dc->bitmap(), d.ws.surface(child));
      dc->bitmap()->setPixel(3, 2, 0x123456);
      dc->bitmap()->setPixel(0, 0, 0xABCDEF);
    }
    // Growing 4×3 to 6×5 must keep both pixels at their coordinates; shrinking to 2×2 below drops
    // (3, 2) but keeps (0, 0).
    d.ws.moveWindow(child, gfx::Rect::xywh(0, 0, 6, 5));
    const gfx::BitmapPtr& s = d.ws.surface(child);
    EXPECT_EQ(s->size(), (gfx::Size{6, 5}));
    EXPECT_EQ(s->pixel(3, 2), 0x123456u);
    EXPECT_EQ(s->pixel(0, 0), 0xABCDEFu);
    d.ws.moveWindow(child, gfx::Rect::xywh(0, 0, 2, 2));
    EXPECT_EQ(d.ws.surface(child)->pixel(0, 0), 0xABCDEFu);
    EXPECT_NE(gfx::liveCounts(), before);
    // A DC for a handle that names no window draws into a 1×1 bitmap of its own.
    gfx::DcPtr lost = d.ws.windowDc(0xBAD);  // no window: drawing goes nowhere
    EXPECT_EQ(lost->bitmap()->size(), (gfx::Size{1, 1}));
  }
  EXPECT_EQ(gfx::liveCounts(), before);
}

// Writes each notification into the desk's log, so it interleaves with the window messages in the
// order they happen.
class Observer : public WindowObserver {
 public:
  explicit Observer(std::vector<std::string>& log) : log_(log) {}
  void windowCreated(Hwnd) override { log_.push_back("created"); }
  void windowDestroyed(Hwnd) override { log_.push_back("destroyed"); }
  void windowChanged(Hwnd) override { log_.push_back("changed"); }

 private:
  std::vector<std::string>& log_;
};

TEST(Windows, DestroyGoesChildrenFirstAndClearsWhatPointedThere) {
  Desk d;
  const Hwnd form = d.make("form", 0, gfx::Rect::xywh(0, 0, 100, 100));
  const Hwnd frame = d.make("frame", form, gfx::Rect::xywh(0, 0, 50, 50));
  const Hwnd button = d.make("button", frame, gfx::Rect::xywh(0, 0, 10, 10));
  d.ws.setTimer(button, 1, 30);
  d.ws.setFocus(button);
  d.ws.setCapture(frame);
  Observer observer(d.log);
  d.ws.addObserver(&observer);
  // Drops what setup logged, so the check below sees only the destruction.
  d.take();

  d.ws.destroy(form);
  // Focus leaves the button before anything goes; then windows go deepest first, each WM_DESTROY
  // followed by its observer notification.
  EXPECT_EQ(d.take(), (V{"button WM_KILLFOCUS -", "button WM_DESTROY", "destroyed", "frame WM_DESTROY", "destroyed",
                         "form WM_DESTROY", "destroyed"}));
  EXPECT_FALSE(d.ws.isWindow(button));
  EXPECT_FALSE(d.ws.hasTimer(button, 1));
  EXPECT_EQ(d.ws.focus(), 0u);
  EXPECT_EQ(d.ws.capture(), 0u);
  EXPECT_TRUE(d.ws.topLevelWindows().empty());
  // Handles of destroyed windows are not handed out again.
  const Hwnd again = d.make("again", 0, gfx::Rect::xywh(0, 0, 1, 1));
  EXPECT_NE(again, form);
  EXPECT_NE(again, button);
  EXPECT_EQ(d.take(), (V{"created", "changed"}));  // made, then shown
  // The observer dies before the desk, so it is unregistered while still alive.
  d.ws.removeObserver(&observer);
}

TEST(Windows, DestroyFromInsideWmDestroyIsSafe) {
  Desk d;
  const Hwnd form = d.make("form", 0, gfx::Rect::xywh(0, 0, 100, 100));
  const Hwnd child = d.make("child", form, gfx::Rect::xywh(0, 0, 10, 10));
  // A second destroy from inside WM_DESTROY must do no harm, and a child made meanwhile must
  // survive: the form ends with one child.
  d.ws.setWindowProc(child, [&](Hwnd h, Msg m, WParam w, LParam l) {
    if (m == WM_DESTROY) {
      d.ws.destroy(h);  // already on its way out
      d.make("late", form, gfx::Rect::xywh(0, 0, 1, 1));
    }
    return d.ws.defWindowProc(h, m, w, l);
  });
  d.ws.destroy(child);
  EXPECT_FALSE(d.ws.isWindow(child));
  EXPECT_EQ(d.ws.children(form).size(), 1u);
  // A child whose destruction pulls its parent down.
  const Hwnd second = d.make("second", form, gfx::Rect::xywh(0, 0, 10, 10));
  d.ws.setWindowProc(second, [&](Hwnd h, Msg m, WParam w, LParam l) {
    // Destroying the parent from the child's WM_DESTROY must leave neither window and no top-level
    // window.
    if (m == WM_DESTROY) d.ws.destroy(form);
    return d.ws.defWindowProc(h, m, w, l);
  });
  d.ws.destroy(second);
  EXPECT_FALSE(d.ws.isWindow(second));
  EXPECT_FALSE(d.ws.isWindow(form));
  EXPECT_TRUE(d.ws.topLevelWindows().empty());
}

}  // namespace
}  // namespace win
