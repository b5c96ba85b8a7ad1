/*
 * Drives a test Desk's WindowSystem with synthetic mouse and keyboard input and checks which
 * window receives each message, in which client coordinates and in what order. Desk::take returns
 * the logged messages as "window MESSAGE args" strings, so each test compares whole sequences. The
 * Mouse fixture covers hit testing, capture and its notices, modifier flags and double clicks. The
 * Keys fixture covers focus, tab order through the form's key preview, the sendKeys syntax, and
 * previews on ancestors seeing keys before the focused control.
 */
#include <gtest/gtest.h>

#include "desk.h"

namespace win {
namespace {

using test::Desk;
using V = std::vector<std::string>;

// A form at (100, 100) with two buttons side by side and a disabled one.
class Mouse : public ::testing::Test {
 protected:
  void SetUp() override {
    form = d.make("form", 0, gfx::Rect::xywh(100, 100, 300, 200));
    a = d.make("a", form, gfx::Rect::xywh(10, 10, 50, 20));
    b = d.make("b", form, gfx::Rect::xywh(70, 10, 50, 20));
    // off is visible but disabled, so the pointer can be over it while nothing is delivered to it.
    off = d.make("off", form, gfx::Rect::xywh(130, 10, 50, 20), WS_VISIBLE | WS_DISABLED);
  }
  Desk d;
  Hwnd form = 0, a = 0, b = 0, off = 0;
};

TEST_F(Mouse, MovesGoToTheWindowUnderThePointerInItsClientCoordinates) {
  // a's client origin is the form's (100, 100) plus its own (10, 10), so (115, 115) arrives as
  // 5,5.
  d.ws.inputMouseMove({115, 115});
  // b's client area starts at (170, 110), giving 5,2. The next point, (135, 150), lies between the
  // buttons and goes to the form as 35,50.
  d.ws.inputMouseMove({175, 112});
  d.ws.inputMouseMove({135, 150});
  d.ws.inputMouseMove({240, 115});  // over the disabled button: dropped
  d.ws.inputMouseButton(VK_LBUTTON, true);
  d.ws.inputMouseButton(VK_LBUTTON, false);
  EXPECT_EQ(d.take(), (V{"a WM_MOUSEMOVE 5,5", "b WM_MOUSEMOVE 5,2", "form WM_MOUSEMOVE 35,50"}));
  // The cursor position and windowFromPoint follow the pointer even when the window under it
  // receives nothing.
  EXPECT_EQ(d.ws.cursorPos(), (gfx::Point{240, 115}));
  EXPECT_EQ(d.ws.windowFromPoint({240, 115}), off);
  EXPECT_EQ(d.ws.capture(), 0u);
}

TEST_F(Mouse, PressCapturesUntilTheRelease) {
  d.ws.inputMouseMove({115, 115});
  // A press takes capture for the window under the pointer.
  d.ws.inputMouseButton(VK_LBUTTON, true);
  EXPECT_EQ(d.ws.capture(), a);
  // A held button reads with the high bit set, which is -0x8000 as a 16-bit value.
  EXPECT_EQ(d.ws.asyncKeyState(VK_LBUTTON), static_cast<std::int16_t>(-0x8000));
  d.ws.inputMouseMove({175, 115});  // over b, still a's
  // While captured, coordinates stay relative to a's client origin (110, 110), so (50, 90) becomes
  // -60,-20.
  d.ws.inputMouseMove({50, 90});    // off the form: negative coordinates
  // The release ends the capture. a gets WM_CAPTURECHANGED with no new owner, shown as "-", and
  // the next move goes to b by hit test again.
  d.ws.inputMouseButton(VK_LBUTTON, false);
  EXPECT_EQ(d.ws.asyncKeyState(VK_LBUTTON), 0);
  d.ws.inputMouseMove({175, 115});
  EXPECT_EQ(d.take(), (V{"a WM_MOUSEMOVE 5,5", "a WM_LBUTTONDOWN 5,5", "a WM_MOUSEMOVE 65,5", "a WM_MOUSEMOVE -60,-20",
                         "a WM_LBUTTONUP -60,-20", "a WM_CAPTURECHANGED -", "b WM_MOUSEMOVE 5,5"}));
  EXPECT_EQ(d.ws.capture(), 0u);
}

TEST_F(Mouse, MouseFlagsCarryButtonsShiftAndControl) {
  std::vector<WParam> flags;
  // The replacement records wParam for mouse messages only, then hands every message to
  // defWindowProc.
  d.ws.setWindowProc(a, [&](Hwnd h, Msg m, WParam w, LParam l) {
    if (test::isMouse(m)) flags.push_back(w);
    return d.ws.defWindowProc(h, m, w, l);
  });
  d.ws.inputMouseMove({115, 115});
  d.ws.inputKey(VK_SHIFT, true);
  d.ws.inputMouseButton(VK_RBUTTON, true);
  d.ws.inputKey(VK_CONTROL, true);
  d.ws.inputMouseMove({116, 115});
  d.ws.inputMouseButton(VK_RBUTTON, false);
  // The messages are move, right down, move and right up. The up message's flags exclude the
  // button just released, and Shift and Control remain because they were never released.
  EXPECT_EQ(flags, (std::vector<WParam>{0, MK_SHIFT | MK_RBUTTON, MK_SHIFT | MK_RBUTTON | MK_CONTROL,
                                        MK_SHIFT | MK_CONTROL}));
  // Shift is still held. 0x41 was never pressed, and the out-of-range codes -5 and 9999 read as 0
  // rather than failing.
  EXPECT_EQ(d.ws.asyncKeyState(VK_SHIFT) & 0x8000, 0x8000);
  EXPECT_EQ(d.ws.asyncKeyState(0x41), 0);
  EXPECT_EQ(d.ws.asyncKeyState(-5), 0);
  EXPECT_EQ(d.ws.asyncKeyState(9999), 0);
}

TEST_F(Mouse, DoubleClickSequence) {
  d.ws.inputMouseMove({115, 115});
  d.ws.inputMouseButton(VK_LBUTTON, true);
  d.ws.inputMouseButton(VK_LBUTTON, false);
  // A double click takes capture again like a press, so the following release ends it and sends a
  // second WM_CAPTURECHANGED.
  d.ws.inputDoubleClick(VK_LBUTTON);
  EXPECT_EQ(d.ws.capture(), a);
  d.ws.inputMouseButton(VK_LBUTTON, false);
  EXPECT_EQ(d.take(), (V{"a WM_MOUSEMOVE 5,5", "a WM_LBUTTONDOWN 5,5", "a WM_LBUTTONUP 5,5", "a WM_CAPTURECHANGED -",
                         "a WM_LBUTTONDBLCLK 5,5", "a WM_LBUTTONUP 5,5", "a WM_CAPTURECHANGED -"}));
}

// The drop-down list: a click on the control opens a floating list that takes
// the capture; the release of that click must not take it away.
TEST_F(Mouse, ExplicitCaptureTakenDuringAPressOutlivesTheRelease) {
  // list is a hidden top-level window whose top edge sits 21 pixels below a's client top.
  const Hwnd list = d.make("list", 0, gfx::Rect::xywh(110, 131, 50, 80), 0);
  d.ws.setExStyle(list, WS_EX_TOOLWINDOW);
  WndProc logging;
  // The replacement runs the previous procedure first, so the log keeps its order. On the release
  // it shows the list and gives it capture.
  logging = d.ws.setWindowProc(a, [&](Hwnd h, Msg m, WParam w, LParam l) {
    const LResult r = WindowSystem::callWindowProc(logging, h, m, w, l);
    if (m == WM_LBUTTONUP) {
      d.ws.show(list, true);
      d.ws.setCapture(list);
    }
    return r;
  });
  d.ws.inputMouseMove({115, 115});
  d.ws.inputMouseButton(VK_LBUTTON, true);
  d.ws.inputMouseButton(VK_LBUTTON, false);
  // Capture set explicitly during the release handler is not cleared by the release: a is told it
  // lost capture to list.
  EXPECT_EQ(d.ws.capture(), list);
  d.ws.inputMouseMove({175, 115});  // over b, but the list holds the mouse
  d.ws.releaseCapture();
  d.ws.inputMouseMove({120, 140});  // over the list, which floats above the form
  // list's origin is (110, 131), so (175, 115) becomes 65,-16 and (120, 140) becomes 10,9.
  EXPECT_EQ(d.take(), (V{"a WM_MOUSEMOVE 5,5", "a WM_LBUTTONDOWN 5,5", "a WM_LBUTTONUP 5,5", "a WM_CAPTURECHANGED list", "list WM_MOUSEMOVE 65,-16",
                         "list WM_CAPTURECHANGED -", "list WM_MOUSEMOVE 10,9"}));
}

TEST_F(Mouse, SetCaptureTellsTheLoserAndDisablingReleases) {
  // setCapture returns the previous holder, or 0 when there is none. An unknown handle is refused
  // with 0 and leaves capture unchanged.
  EXPECT_EQ(d.ws.setCapture(a), 0u);
  EXPECT_EQ(d.ws.setCapture(b), a);
  EXPECT_EQ(d.ws.setCapture(0xBAD), 0u);
  EXPECT_EQ(d.ws.capture(), b);
  // Disabling an ancestor releases the capture held by a window inside it.
  d.ws.enable(form, false);  // b is inside
  EXPECT_EQ(d.ws.capture(), 0u);
  EXPECT_EQ(d.take(), (V{"a WM_CAPTURECHANGED b", "b WM_CAPTURECHANGED -"}));
  // Input over a window whose parent is disabled is dropped, and a press there takes no capture.
  d.ws.inputMouseMove({115, 115});  // a's parent is disabled
  d.ws.inputMouseButton(VK_LBUTTON, true);
  EXPECT_EQ(d.ws.capture(), 0u);
  EXPECT_TRUE(d.take().empty());
}

// A form with five controls; the form's key preview handles Tab as forms do.
class Keys : public ::testing::Test {
 protected:
  void SetUp() override {
    form = d.make("form", 0, gfx::Rect::xywh(0, 0, 300, 200));
    e1 = d.make("e1", form, gfx::Rect::xywh(0, 0, 10, 10), WS_VISIBLE | WS_TABSTOP);
    frame = d.make("frame", form, gfx::Rect::xywh(0, 20, 100, 100));
    e2 = d.make("e2", frame, gfx::Rect::xywh(0, 0, 10, 10), WS_VISIBLE | WS_TABSTOP);
    gone = d.make("gone", frame, gfx::Rect::xywh(0, 20, 10, 10), WS_TABSTOP);
    off = d.make("off", form, gfx::Rect::xywh(0, 0, 10, 10), WS_VISIBLE | WS_TABSTOP | WS_DISABLED);
    e3 = d.make("e3", form, gfx::Rect::xywh(20, 0, 10, 10), WS_VISIBLE | WS_TABSTOP);
    // The preview sees each key before the focused window. On Tab key-down it moves focus,
    // backwards while Shift is held. It returns true for Tab's down, char and up, so the control
    // never sees Tab.
    d.ws.setKeyPreview(form, [this](Hwnd focused, Msg m, WParam w, LParam) {
      if (w != VK_TAB) return false;
      if (m == WM_KEYDOWN) d.ws.setFocus(d.ws.nextTabStop(focused, d.ws.asyncKeyState(VK_SHIFT) != 0));
      return m == WM_KEYDOWN || m == WM_CHAR || m == WM_KEYUP;
    });
  }
  Desk d;
  Hwnd form = 0, e1 = 0, frame = 0, e2 = 0, gone = 0, off = 0, e3 = 0;
};

TEST_F(Keys, FocusMessagesNameTheOtherWindow) {
  EXPECT_EQ(d.ws.setFocus(e1), 0u);
  // setFocus returns the previously focused window. Each focus message names the other window, or
  // "-" when there is none.
  EXPECT_EQ(d.ws.setFocus(e3), e1);
  EXPECT_EQ(d.ws.setFocus(off), 0u);  // disabled: refused
  EXPECT_EQ(d.ws.focus(), e3);
  EXPECT_EQ(d.take(), (V{"e1 WM_SETFOCUS -", "e1 WM_KILLFOCUS e3", "e3 WM_SETFOCUS e1"}));
}

TEST_F(Keys, TabMovesThroughVisibleEnabledTabStopsAndWraps) {
  d.ws.setFocus(e1);
  std::vector<std::string> visited;
  for (int i = 0; i < 4; ++i) {
    d.ws.sendKeys("{Tab}");
    visited.push_back(d.nameOf(d.ws.focus()));
  }
  // The order is e1, then e2 inside the frame, then e3, wrapping back to e1.
  EXPECT_EQ(visited, (V{"e2", "e3", "e1", "e2"}));
  visited.clear();
  for (int i = 0; i < 3; ++i) {
    d.ws.sendKeys("+{TAB}");
    visited.push_back(d.nameOf(d.ws.focus()));
  }
  EXPECT_EQ(visited, (V{"e1", "e3", "e2"}));
  // sendKeys releases Shift after "+{TAB}", so no modifier is left held.
  EXPECT_EQ(d.ws.asyncKeyState(VK_SHIFT), 0);

  // Tab keys never reach the controls: the preview swallowed them.
  for (const std::string& line : d.take()) EXPECT_NE(line.substr(line.size() - 2), " 9") << line;

  d.ws.show(gone, true);
  d.ws.enable(off, true);
  // Moving e3 to index 0 renumbers its siblings, so e1 becomes 1.
  d.ws.setTabIndex(e3, 0);  // first among the form's children
  EXPECT_EQ(d.ws.tabIndex(e3), 0);
  EXPECT_EQ(d.ws.tabIndex(e1), 1);
  // From the form itself the first stop is e3. gone and off now qualify, and backwards from e3 the
  // order wraps to the last stop, off.
  EXPECT_EQ(d.ws.nextTabStop(form, false), e3);
  EXPECT_EQ(d.ws.nextTabStop(e3, false), e1);
  EXPECT_EQ(d.ws.nextTabStop(e1, false), e2);  // into the frame, depth first
  EXPECT_EQ(d.ws.nextTabStop(e2, false), gone);
  EXPECT_EQ(d.ws.nextTabStop(gone, false), off);
  EXPECT_EQ(d.ws.nextTabStop(e3, true), off);
  // An unknown window has no next stop and gives 0.
  EXPECT_EQ(d.ws.nextTabStop(0xBAD, false), 0u);
}

TEST_F(Keys, SynthesizedKeystrokesReachTheFocusedWindow) {
  d.ws.setFocus(e1);
  d.take();
  struct Case {
    std::string keys;
    V expected;
  };
  // Each case pairs a key string with the messages e1 receives. A plain key sends down, char and
  // up, with the virtual key in upper case. ^, % and + hold Control, Alt and Shift around the next
  // key, and Alt turns the messages into system ones. Braces name keys, carry repeat counts and
  // escape special characters. A character with no key arrives only as WM_CHAR.
  const Case cases[] = {
      {"a1", {"e1 WM_KEYDOWN 65", "e1 WM_CHAR 97", "e1 WM_KEYUP 65", "e1 WM_KEYDOWN 49",
              "e1 WM_CHAR 49", "e1 WM_KEYUP 49"}},
      {"{End}{END}", {"e1 WM_KEYDOWN 35", "e1 WM_KEYUP 35", "e1 WM_KEYDOWN 35", "e1 WM_KEYUP 35"}},
      {"{LEFT 2}", {"e1 WM_KEYDOWN 37", "e1 WM_KEYUP 37", "e1 WM_KEYDOWN 37", "e1 WM_KEYUP 37"}},
      {"^v", {"e1 WM_KEYDOWN 17", "e1 WM_KEYDOWN 86", "e1 WM_CHAR 22", "e1 WM_KEYUP 86",
              "e1 WM_KEYUP 17"}},
      {"%x", {"e1 WM_SYSKEYDOWN 18", "e1 WM_SYSKEYDOWN 88", "e1 WM_SYSCHAR 120", "e1 WM_SYSKEYUP 88",
              "e1 WM_SYSKEYUP 18"}},
      {"A", {"e1 WM_KEYDOWN 16", "e1 WM_KEYDOWN 65", "e1 WM_CHAR 65", "e1 WM_KEYUP 65",
             "e1 WM_KEYUP 16"}},
      {"+a", {"e1 WM_KEYDOWN 16", "e1 WM_KEYDOWN 65", "e1 WM_CHAR 65", "e1 WM_KEYUP 65",
              "e1 WM_KEYUP 16"}},
      {"{Enter}~", {"e1 WM_KEYDOWN 13", "e1 WM_CHAR 13", "e1 WM_KEYUP 13", "e1 WM_KEYDOWN 13",
                    "e1 WM_CHAR 13", "e1 WM_KEYUP 13"}},
      {"{+}{}}", {"e1 WM_CHAR 43", "e1 WM_CHAR 125"}},
      {"年", {"e1 WM_CHAR 24180"}},
      {"{F2}", {"e1 WM_KEYDOWN 113", "e1 WM_KEYUP 113"}},
      {"{Nonsense}{F99}{Tab", {}},  // unknown names and an open brace type nothing
  };
  for (const Case& c : cases) {
    d.ws.sendKeys(c.keys);
    EXPECT_EQ(d.take(), c.expected) << c.keys;
  }
}

TEST_F(Keys, TabThenEndGoesToTheNewlyFocusedWindowAfterTheHandlerReturns) {
  d.ws.setFocus(e1);
  std::vector<std::string> order;
  WndProc logging;
  logging = d.ws.setWindowProc(e1, [&](Hwnd h, Msg m, WParam w, LParam l) {
    if (m == WM_CHAR && w == '\r') {
      // These keys are not delivered while the handler runs: it still sees e1 focused, and End
      // reaches e2 after the handler returns.
      d.ws.sendKeys("{Tab}{END}");
      order.push_back("handler done, focus " + d.nameOf(d.ws.focus()));
    }
    return WindowSystem::callWindowProc(logging, h, m, w, l);
  });
  d.take();
  d.ws.inputChar(U'\r');
  order.push_back("focus " + d.nameOf(d.ws.focus()));
  EXPECT_EQ(order, (V{"handler done, focus e1", "focus e2"}));
  EXPECT_EQ(d.take(), (V{"e1 WM_CHAR 13", "e1 WM_KILLFOCUS e2", "e2 WM_SETFOCUS e1", "e2 WM_KEYDOWN 35", "e2 WM_KEYUP 35"}));
}

TEST_F(Keys, PreviewsRunOutermostFirstAndMaySwallow) {
  std::vector<std::string> order;
  // The frame's preview swallows X only.
  d.ws.setKeyPreview(frame, [&](Hwnd, Msg m, WParam w, LParam) {
    if (m == WM_KEYDOWN) order.push_back("frame " + std::to_string(w));
    return w == 'X';
  });
  d.ws.setKeyPreview(form, [&](Hwnd focused, Msg m, WParam w, LParam) {
    if (m == WM_KEYDOWN) order.push_back("form " + std::to_string(w) + " " + d.nameOf(focused));
    return false;
  });
  d.ws.setFocus(e2);
  d.take();
  d.ws.inputKey('X', true);
  d.ws.inputKey('Y', true);
  // For each key the form's preview runs before the frame's. X stops at the frame, so only Y
  // reaches e2.
  EXPECT_EQ(order, (V{"form 88 e2", "frame 88", "form 89 e2", "frame 89"}));
  EXPECT_EQ(d.take(), V{"e2 WM_KEYDOWN 89"});
  d.ws.setFocus(0);
  d.ws.inputKey('Z', true);  // no focus: nowhere
  // Clearing focus still sends e2 WM_KILLFOCUS with no new window, and Z is then delivered
  // nowhere.
  EXPECT_EQ(d.take(), V{"e2 WM_KILLFOCUS -"});
}

}  // namespace
}  // namespace win
