/*
 * Tests window procedures and the WindowSystem calls that go through them. setWindowProc returns
 * the procedure it replaced, and a replacement passes messages on through callWindowProc. The
 * tests cover text messages counted in bytes, WM_WINDOWPOSCHANGING records a procedure may alter,
 * z-order and show flags, creation hooks and enumeration of top-level windows, refusal through
 * WM_CREATE, and the limits on processing posted messages and paints.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "desk.h"

namespace win {
namespace {

using test::Desk;
using V = std::vector<std::string>;

std::string getText(WindowSystem& ws, Hwnd h, std::size_t bufferSize) {
  // The buffer is one byte longer than advertised and filled with '#', so a missing terminator or
  // a write past bufferSize changes the strlen result.
  std::vector<char> buffer(bufferSize + 1, '#');
  const LResult n = ws.sendMessage(h, WM_GETTEXT, bufferSize, reinterpret_cast<LParam>(buffer.data()));
  // WM_GETTEXT must return the number of bytes copied, not counting the terminator.
  EXPECT_EQ(static_cast<std::size_t>(n), std::strlen(buffer.data()));
  return buffer.data();
}

// A paste watcher in miniature: while it watches, the edit's paste becomes
// its own event and everything else goes on to the edit's own procedure.
TEST(Procedures, SubclassPassesMessagesOnAndSwallowsPasteUntilRestored) {
  Desk d;
  const Hwnd edit = d.make("edit", 0, gfx::Rect::xywh(0, 0, 50, 20));
  int pastes = 0;
  WndProc previous;
  // previous is captured by reference and assigned before any message arrives, so the lambda reads
  // the replaced procedure at call time.
  previous = d.ws.setWindowProc(edit, [&](Hwnd h, Msg m, WParam w, LParam l) -> LResult {
    if (m == WM_PASTE) {
      ++pastes;
      return 0;
    }
    return WindowSystem::callWindowProc(previous, h, m, w, l);
  });
  ASSERT_TRUE(previous);

  d.ws.sendMessage(edit, WM_PASTE);
  d.ws.sendMessage(edit, WM_USER, 7);
  EXPECT_EQ(pastes, 1);
  // Only WM_USER reached the original procedure's log; the paste was swallowed.
  EXPECT_EQ(d.take(), V{"edit WM_USER"});

  // Reinstalling the returned procedure removes the watcher, so WM_PASTE reaches the edit's
  // procedure again.
  d.ws.setWindowProc(edit, previous);  // stop watching
  d.ws.sendMessage(edit, WM_PASTE);
  EXPECT_EQ(pastes, 1);
  EXPECT_EQ(d.take(), V{"edit WM_PASTE"});
  // Calling an empty WndProc returns 0.
  EXPECT_EQ(WindowSystem::callWindowProc(WndProc{}, edit, WM_PASTE, 0, 0), 0);
}

TEST(Procedures, TextMessagesThroughASubclassOfTheDefaultProcedure) {
  Desk d;
  CreateParams p;
  p.className = "VBBubbleRT6";
  p.text = "提示abc";
  const Hwnd tip = d.ws.create(p);
  const WndProc original = d.ws.setWindowProc(tip, [&](Hwnd h, Msg m, WParam w, LParam l) {
    return WindowSystem::callWindowProc(original, h, m, w, l);
  });
  // "提示abc" is 9 bytes: two 3-byte characters and three letters.
  EXPECT_EQ(d.ws.sendMessage(tip, WM_GETTEXTLENGTH), 9);
  // bufferSize includes the terminator. With 10, all 9 bytes fit. With 8, seven bytes fit: two
  // characters and "a". With 5, four bytes fit only one whole character. With 1, only the
  // terminator fits.
  EXPECT_EQ(getText(d.ws, tip, 10), "提示abc");
  EXPECT_EQ(getText(d.ws, tip, 8), "提示a");
  EXPECT_EQ(getText(d.ws, tip, 5), "提");  // a character is never cut
  EXPECT_EQ(getText(d.ws, tip, 1), "");
  // A null buffer of size 0 copies nothing and returns 0.
  EXPECT_EQ(d.ws.sendMessage(tip, WM_GETTEXT, 0, 0), 0);
  EXPECT_EQ(d.ws.sendMessage(tip, WM_SETTEXT, 0, reinterpret_cast<LParam>("new")), 1);
  EXPECT_EQ(d.ws.text(tip), "new");
}

TEST(Procedures, WindowPosChangingRecordIsHonoured) {
  Desk d;
  const Hwnd tip = d.make("tip", 0, gfx::Rect::xywh(10, 10, 50, 20));
  std::vector<std::uint32_t> flagsSeen;
  std::vector<std::string> order;
  const WndProc original = d.ws.setWindowProc(tip, [&](Hwnd h, Msg m, WParam w, LParam l) {
    if (m == WM_WINDOWPOSCHANGING) {
      auto* pos = reinterpret_cast<WindowPos*>(l);
      flagsSeen.push_back(pos->flags);
      // Only the record with exactly these flags is altered, and the system applies the changed x,
      // cx and cy while keeping y at 200.
      if (pos->flags == (SWP_NOZORDER | SWP_NOACTIVATE)) {
        pos->x = 700;
        pos->cx = 300;
        pos->cy = 40;
      }
    }
    if (m == WM_WINDOWPOSCHANGED || m == WM_MOVE || m == WM_SIZE) {
      std::string s = m == WM_MOVE ? "move" : m == WM_SIZE ? "size" : "changed";
      if (m != WM_WINDOWPOSCHANGED) {
        const gfx::Point p = pointFromParam(l);
        s += " " + std::to_string(p.x) + "," + std::to_string(p.y);
      }
      order.push_back(s);
    }
    return WindowSystem::callWindowProc(original, h, m, w, l);
  });

  d.ws.moveWindow(tip, gfx::Rect::xywh(100, 200, 80, 20));
  EXPECT_EQ(d.ws.windowRect(tip), gfx::Rect::xywh(700, 200, 300, 40));
  // The changed notice comes before WM_MOVE and WM_SIZE, and both carry the altered values.
  EXPECT_EQ(order, (V{"changed", "move 700,200", "size 300,40"}));
  EXPECT_EQ(d.ws.surface(tip)->size(), (gfx::Size{300, 40}));

  order.clear();
  // SWP_NOSIZE keeps the 300 by 40 size even though cx and cy are 0.
  d.ws.setWindowPos(tip, 0, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(d.ws.windowRect(tip), gfx::Rect::xywh(5, 5, 300, 40));
  EXPECT_EQ(order, (V{"changed", "move 5,5"}));  // no WM_SIZE: the size did not change
  EXPECT_EQ(flagsSeen, (std::vector<std::uint32_t>{0x14, SWP_NOSIZE | SWP_NOZORDER}));
}

TEST(Procedures, SetWindowPosZOrderAndShowFlags) {
  Desk d;
  const Hwnd form = d.make("form", 0, gfx::Rect::xywh(0, 0, 100, 100));
  const Hwnd a = d.make("a", form, gfx::Rect::xywh(0, 0, 10, 10));
  const Hwnd b = d.make("b", form, gfx::Rect::xywh(0, 0, 10, 10));
  const Hwnd c = d.make("c", form, gfx::Rect::xywh(0, 0, 10, 10), 0);
  // children lists bottom first: HWND_BOTTOM puts c at the front, and SWP_SHOWWINDOW makes it
  // visible.
  d.ws.setWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  EXPECT_EQ(d.ws.children(form), (std::vector<Hwnd>{c, a, b}));
  EXPECT_TRUE(d.ws.isVisible(c));
  d.ws.setWindowPos(c, b, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);  // just below b
  EXPECT_EQ(d.ws.children(form), (std::vector<Hwnd>{a, c, b}));
  d.ws.setWindowPos(a, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW);
  EXPECT_EQ(d.ws.children(form), (std::vector<Hwnd>{c, b, a}));
  EXPECT_FALSE(d.ws.isVisible(a));
  // An unknown window makes setWindowPos return false.
  EXPECT_FALSE(d.ws.setWindowPos(0xBAD, 0, 0, 0, 0, 0, 0));
}

TEST(Procedures, CreationHookSeesTheTipWindowBeforeItShows) {
  Desk d;
  WindowSystem& ws = d.ws;
  const Hwnd form = d.make("form", 0, gfx::Rect::xywh(0, 0, 100, 100));
  // A hook for another thread id is refused with 0.
  EXPECT_EQ(ws.setCreationHook(ws.threadId() + 1, [](int, Hwnd) {}), 0u);

  struct Seen {
    std::string cls;
    bool visible;
    bool created;
  };
  std::vector<Seen> seen;
  bool gotCreate = false;
  HookHandle hook = 0;
  // The hook sees each creation on this thread with HCBT_CREATEWND, before WM_CREATE and before
  // the window shows. It removes itself at the first class whose name begins with "VBBubble", so
  // "after" is never seen.
  hook = ws.setCreationHook(ws.threadId(), [&](int code, Hwnd h) {
    ASSERT_EQ(code, HCBT_CREATEWND);
    seen.push_back({ws.className(h), ws.isVisible(h), gotCreate});
    if (ws.className(h).rfind("VBBubble", 0) == 0) {
      EXPECT_TRUE(ws.unhook(hook));
    }
  });
  ASSERT_NE(hook, 0u);
  d.make("label", form, gfx::Rect::xywh(0, 0, 5, 5));
  CreateParams p;
  p.className = "VBBubbleRT6";
  p.proc = [&](Hwnd h, Msg m, WParam w, LParam l) {
    if (m == WM_CREATE) gotCreate = true;
    return ws.defWindowProc(h, m, w, l);
  };
  const Hwnd tip = ws.create(p);
  d.make("after", form, gfx::Rect::xywh(0, 0, 5, 5));

  ASSERT_EQ(seen.size(), 2u);  // the hook removed itself at the tip window
  EXPECT_EQ(seen[0].cls, "Test");
  EXPECT_EQ(seen[1].cls, "VBBubbleRT6");
  EXPECT_FALSE(seen[1].visible);
  EXPECT_FALSE(seen[1].created);
  EXPECT_TRUE(gotCreate);
  EXPECT_TRUE(ws.isVisible(tip));
  // A hook that has already been removed cannot be removed again.
  EXPECT_FALSE(ws.unhook(hook));

  // The thread's top-level windows, top first, until told to stop.
  std::vector<Hwnd> found;
  ws.enumThreadWindows(ws.threadId(), [&](Hwnd h) {
    found.push_back(h);
    return true;
  });
  // Only top-level windows are listed, the later tip before the form; returning false stops the
  // walk after the first.
  EXPECT_EQ(found, (std::vector<Hwnd>{tip, form}));
  found.clear();
  ws.enumThreadWindows(ws.threadId(), [&](Hwnd h) {
    found.push_back(h);
    return false;
  });
  EXPECT_EQ(found, std::vector<Hwnd>{tip});
  found.clear();
  ws.enumThreadWindows(ws.threadId() + 1, [&](Hwnd h) {
    found.push_back(h);
    return true;
  });
  EXPECT_TRUE(found.empty());
}

TEST(Procedures, CreateRefusedByWmCreate) {
  Desk d;
  CreateParams p;
  // Answering -1 to WM_CREATE makes create return 0 and leaves no window behind.
  p.proc = [](Hwnd, Msg m, WParam, LParam) -> LResult { return m == WM_CREATE ? -1 : 0; };
  EXPECT_EQ(d.ws.create(p), 0u);
  EXPECT_TRUE(d.ws.topLevelWindows().empty());
}

TEST(Procedures, ProcessPendingDeliversPostsThenPaintsAndIsBounded) {
  Desk d;
  d.logged.insert(WM_PAINT);
  const Hwnd form = d.make("form", 0, gfx::Rect::xywh(0, 0, 100, 100));
  const Hwnd child = d.make("child", form, gfx::Rect::xywh(0, 0, 10, 10));
  const Hwnd hidden = d.make("hidden", form, gfx::Rect::xywh(0, 0, 10, 10), 0);
  d.ws.postMessage(child, WM_USER, 1);
  d.ws.postMessage(form, WM_USER, 2);
  d.ws.postMessage(0xBAD, WM_USER, 3);  // nowhere: dropped
  d.ws.processPending();
  // Posted messages come first, in posting order, and the unknown target is skipped. Paints
  // follow, the form before its child. The hidden window is not painted but stays invalid.
  EXPECT_EQ(d.take(), (V{"child WM_USER", "form WM_USER", "form WM_PAINT", "child WM_PAINT"}));
  EXPECT_TRUE(d.ws.needsPaint(hidden));
  d.ws.processPending();
  EXPECT_TRUE(d.take().empty());

  d.ws.invalidate(child);
  // updateWindow paints at once, and only when the window is invalid.
  d.ws.updateWindow(child);
  EXPECT_EQ(d.take(), V{"child WM_PAINT"});
  d.ws.updateWindow(child);  // valid now: nothing
  EXPECT_TRUE(d.take().empty());

  // A window that asks for more in every paint and every message cannot hang.
  int paints = 0, posts = 0;
  d.ws.setWindowProc(child, [&](Hwnd h, Msg m, WParam, LParam) -> LResult {
    if (m == WM_PAINT) {
      ++paints;
      d.ws.invalidate(h);
    }
    if (m == WM_USER) {
      ++posts;
      d.ws.postMessage(h, WM_USER);
    }
    return 0;
  });
  d.ws.postMessage(child, WM_USER);
  d.ws.invalidate(child);
  d.ws.processPending();
  // Each kind stops at 10000 per processPending call, even though the procedure keeps asking for
  // more.
  EXPECT_EQ(paints, 10000);
  EXPECT_EQ(posts, 10000);

  // One that never validates is painted once per request, not forever.
  paints = 0;
  d.ws.setWindowProc(child, [&](Hwnd, Msg m, WParam, LParam) -> LResult {
    paints += m == WM_PAINT;
    return 0;
  });
  d.ws.invalidate(child);
  d.ws.processPending();
  // A window is counted as valid after one paint even when its procedure does nothing.
  EXPECT_EQ(paints, 1);
}

}  // namespace
}  // namespace win
