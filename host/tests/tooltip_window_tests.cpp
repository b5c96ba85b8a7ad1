// The form's tooltip window as a tooltip restyler sees it: made on the form's
// thread with a "VBBubble" class, placed with flags 0x14 before it shows,
// the tip as its window text, shown after the rest and hidden again.

#include <gtest/gtest.h>

#include "foundation/color.h"
#include "host/control_site.h"
#include "host/form.h"
#include "host/tooltip_window.h"
#include "probe_control.h"
#include "win/window_system.h"

namespace host {
namespace {

struct Seen {
  std::vector<std::string> created;           // class names, from the creation hook
  std::vector<std::uint32_t> placingFlags;    // WM_WINDOWPOSCHANGING while hidden
  int paints = 0;
};

class TipWindow : public ::testing::Test {
 protected:
  TipWindow() {
    registry_.add(probe::Probe::info());
    FormOptions o;
    o.position = {100, 50};
    form_ = std::make_unique<Form>(windows_, registry_, o);
    ControlSite& a = form_->create("a", "Probe", gfx::Rect::xywh(10, 10, 40, 20));
    form_->create("b", "Probe", gfx::Rect::xywh(100, 10, 40, 20));
    foundation::letProperty(*a.extenderObject(), "ToolTipText", foundation::Variant("提示"));
    hook_ = windows_.setCreationHook(windows_.threadId(), [this](int code, win::Hwnd h) {
      if (code != win::HCBT_CREATEWND) return;
      seen_.created.push_back(windows_.className(h));
      auto previous = windows_.windowProc(h);
      windows_.setWindowProc(h, [this, previous](win::Hwnd w, win::Msg m, win::WParam wp, win::LParam lp) {
        if (m == win::WM_WINDOWPOSCHANGING && !windows_.isVisible(w))
          seen_.placingFlags.push_back(reinterpret_cast<const win::WindowPos*>(lp)->flags);
        if (m == win::WM_PAINT) ++seen_.paints;
        return win::WindowSystem::callWindowProc(previous, w, m, wp, lp);
      });
    });
    tip_ = std::make_unique<ToolTipWindow>(*form_);
  }
  ~TipWindow() override {
    tip_.reset();
    windows_.unhook(hook_);
  }
  void pointAt(int x, int y) { windows_.inputMouseMove({100 + x, 50 + y}); }
  void wait(std::uint64_t ms) {
    windows_.advance(ms);
    windows_.processPending();
  }

  win::WindowSystem windows_;
  Registry registry_;
  std::unique_ptr<Form> form_;
  win::HookHandle hook_ = 0;
  Seen seen_;
  std::unique_ptr<ToolTipWindow> tip_;
};

TEST_F(TipWindow, ShowsAfterTheRestPlacedWithTheFlagsARestylerWaitsFor) {
  pointAt(20, 15);
  wait(400);
  EXPECT_EQ(tip_->window(), 0u);
  wait(200);
  const win::Hwnd h = tip_->window();
  ASSERT_NE(h, 0u);
  EXPECT_TRUE(tip_->shown());
  EXPECT_EQ(seen_.created, std::vector<std::string>{"VBBubbleRT6"});
  EXPECT_EQ(windows_.parent(h), 0u);
  EXPECT_EQ(windows_.owner(h), form_->hwnd());
  EXPECT_EQ(windows_.text(h), "提示");
  EXPECT_EQ(seen_.placingFlags, std::vector<std::uint32_t>{win::SWP_NOZORDER | win::SWP_NOACTIVATE});
  const gfx::Rect r = windows_.windowRect(h);
  EXPECT_EQ(r.left, 120);  // at the pointer, just under it
  EXPECT_EQ(r.top, 65 + 20);
  EXPECT_GT(seen_.paints, 0);
  const gfx::BitmapPtr& px = windows_.surface(h);
  EXPECT_EQ(px->pixel(0, 0), foundation::systemColor(foundation::COLOR_INFOTEXT));
  EXPECT_EQ(px->pixel(1, 1), foundation::systemColor(foundation::COLOR_INFOBK));

  bool found = false;  // what a restyler's enumeration finds
  windows_.enumThreadWindows(windows_.threadId(), [&](win::Hwnd w) {
    found = found || w == h;
    return true;
  });
  EXPECT_TRUE(found);
}

TEST_F(TipWindow, HidesAfterFiveSecondsAndComesBackOnlyAfterLeaving) {
  pointAt(20, 15);
  wait(600);
  ASSERT_TRUE(tip_->shown());
  const win::Hwnd h = tip_->window();
  wait(4800);
  EXPECT_TRUE(tip_->shown());
  wait(300);
  EXPECT_FALSE(tip_->shown());
  wait(2000);
  EXPECT_FALSE(tip_->shown());

  const auto counts = gfx::liveCounts();
  pointAt(110, 15);  // b has no tip
  wait(1000);
  EXPECT_FALSE(tip_->shown());
  pointAt(25, 15);
  wait(600);
  EXPECT_TRUE(tip_->shown());
  EXPECT_EQ(tip_->window(), h);  // the same window, placed again
  EXPECT_EQ(seen_.created.size(), 1u);
  EXPECT_EQ(seen_.placingFlags.size(), 2u);
  pointAt(110, 15);
  wait(100);
  EXPECT_FALSE(tip_->shown());
  EXPECT_EQ(gfx::liveCounts(), counts);  // a showing leaves nothing behind
}

TEST_F(TipWindow, APressHidesIt) {
  pointAt(20, 15);
  wait(600);
  ASSERT_TRUE(tip_->shown());
  windows_.inputMouseButton(win::VK_LBUTTON, true);
  wait(50);
  EXPECT_FALSE(tip_->shown());
  windows_.inputMouseButton(win::VK_LBUTTON, false);
  wait(1000);
  EXPECT_FALSE(tip_->shown());
}

TEST_F(TipWindow, ATipTextChangedUnderTheRestingPointerIsANewTip) {
  ControlSite& a = *form_->find("a");
  auto setTip = [&](const char* t) {
    foundation::letProperty(*a.extenderObject(), "ToolTipText", foundation::Variant(t));
  };
  pointAt(20, 15);
  wait(600);
  ASSERT_TRUE(tip_->shown());
  const win::Hwnd h = tip_->window();
  const int widthBefore = windows_.windowRect(h).width();
  // A list's row tip: the pointer moves to another row, which changes the text.
  pointAt(30, 16);
  setTip("第二行的提示");
  wait(50);
  EXPECT_TRUE(tip_->shown());
  EXPECT_EQ(windows_.text(h), "第二行的提示");
  EXPECT_EQ(windows_.windowRect(h).left, 130);  // placed again at the pointer
  EXPECT_GT(windows_.windowRect(h).width(), widthBefore);
  EXPECT_EQ(seen_.created.size(), 1u);
  // The same text again changes nothing; an empty one hides the tip.
  wait(200);
  EXPECT_TRUE(tip_->shown());
  setTip("");
  wait(50);
  EXPECT_FALSE(tip_->shown());
  // A hidden tip comes back with a new text after the usual rest...
  setTip("三");
  wait(400);
  EXPECT_FALSE(tip_->shown());
  wait(150);
  EXPECT_TRUE(tip_->shown());
  EXPECT_EQ(windows_.text(h), "三");
  // ...also after it timed out, and it hides after its own five seconds.
  wait(5100);
  ASSERT_FALSE(tip_->shown());
  setTip("四");
  wait(600);
  EXPECT_TRUE(tip_->shown());
  EXPECT_EQ(windows_.text(h), "四");
}

// A restyler may place the tip anywhere, under the pointer too; the pointer
// sees through it, so the tip neither hides itself nor hides the control.
TEST_F(TipWindow, ATipPlacedUnderThePointerStaysShown) {
  win::HookHandle mover = windows_.setCreationHook(windows_.threadId(), [this](int, win::Hwnd h) {
    auto previous = windows_.windowProc(h);
    windows_.setWindowProc(h, [this, previous](win::Hwnd w, win::Msg m, win::WParam wp, win::LParam lp) {
      const win::LResult r = win::WindowSystem::callWindowProc(previous, w, m, wp, lp);
      if (m == win::WM_WINDOWPOSCHANGING) {
        auto* pos = reinterpret_cast<win::WindowPos*>(lp);
        pos->x = windows_.cursorPos().x - 5;
        pos->y = windows_.cursorPos().y - 5;
      }
      return r;
    });
  });
  pointAt(20, 15);
  wait(600);
  ASSERT_TRUE(tip_->shown());
  const win::Hwnd h = tip_->window();
  EXPECT_TRUE(windows_.windowRect(h).contains(windows_.cursorPos()));
  EXPECT_EQ(windows_.windowFromPoint(windows_.cursorPos()), form_->find("a")->hwnd());
  wait(1000);
  EXPECT_TRUE(tip_->shown());
  windows_.unhook(mover);
}

}  // namespace
}  // namespace host
