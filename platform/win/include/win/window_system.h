#pragma once
// The window system: windows with replaceable procedures, mouse routing with
// capture, focus, key state, timers on a clock that only moves when told,
// creation hooks, the clipboard and message boxes.
//
// One WindowSystem is one desktop with one user-interface thread. Tests make
// as many as they like; nothing here is global.

#pragma GCC visibility push(default)

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/dc.h"
#include "win/dates.h"  // today() is a date of the date library
#include "win/messages.h"

namespace win {

using WndProc = std::function<LResult(Hwnd, Msg, WParam, LParam)>;
using TimerProc = std::function<void(Hwnd, std::uint32_t id)>;
// A creation hook: code (HCBT_CREATEWND), the new window. It runs after the
// window exists (handle, class, parent, rectangle) and before it is shown or
// gets WM_CREATE. Returning false is ignored.
using CreationHook = std::function<void(int code, Hwnd hwnd)>;
using HookHandle = std::uint32_t;

// Answers a message box (the headless host records it and answers IDOK).
class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  virtual int show(Hwnd owner, std::string_view text, std::string_view title,
                   std::uint32_t style) = 0;
};

struct RecordedMessageBox {
  Hwnd owner = 0;
  std::string text;
  std::string title;
  std::uint32_t style = 0;
};

// Fed by a front-end before it delivers input, and read by anyone who wants
// to know about windows the front-end must show.
class WindowObserver {
 public:
  virtual ~WindowObserver() = default;
  virtual void windowCreated(Hwnd) {}
  virtual void windowDestroyed(Hwnd) {}
  virtual void windowChanged(Hwnd) {}  // moved, sized, shown, hidden, reshaped, repainted
};

struct CreateParams {
  std::string className;
  std::string text;
  std::uint32_t style = WS_VISIBLE;
  std::uint32_t exStyle = 0;
  Hwnd parent = 0;  // child windows: rectangle in the parent's client coordinates
  Hwnd owner = 0;   // top-level windows: rectangle in screen coordinates
  gfx::Rect rect;
  WndProc proc;     // empty: the default procedure
};

class WindowSystem {
 public:
  WindowSystem();
  ~WindowSystem();
  WindowSystem(const WindowSystem&) = delete;
  WindowSystem& operator=(const WindowSystem&) = delete;

  // --- windows -------------------------------------------------------------
  // 0 when the parent or owner is no window or WM_CREATE answers -1. WM_CREATE
  // gets the params (lParam = &params); WS_VISIBLE takes effect after it.
  // WS_CHILD is set for child windows and cleared for top-level ones.
  Hwnd create(const CreateParams& params);
  void destroy(Hwnd hwnd);  // children first; WM_DESTROY to each
  bool isWindow(Hwnd hwnd) const;
  Hwnd parent(Hwnd hwnd) const;
  Hwnd owner(Hwnd hwnd) const;
  Hwnd topLevel(Hwnd hwnd) const;  // the root ancestor (itself when top-level)
  std::vector<Hwnd> children(Hwnd hwnd) const;  // bottom of the z-order first
  std::vector<Hwnd> topLevelWindows() const;    // bottom of the z-order first
  const std::string& className(Hwnd hwnd) const;
  std::uint32_t style(Hwnd hwnd) const;
  std::uint32_t exStyle(Hwnd hwnd) const;
  // WS_VISIBLE and WS_DISABLED changes go through show() and enable().
  void setStyle(Hwnd hwnd, std::uint32_t style);
  void setExStyle(Hwnd hwnd, std::uint32_t exStyle);
  // Moves a window under another parent (0: it becomes a top-level window, at
  // the top of the z-order). The rectangle keeps its numbers, now read in the
  // new parent's coordinates; WS_CHILD follows. A child made top-level is
  // owned by its former top-level window. Returns the previous parent.
  Hwnd setParent(Hwnd hwnd, Hwnd newParent);
  bool isChild(Hwnd ancestor, Hwnd hwnd) const;  // hwnd lies somewhere below ancestor

  // Text as stored; WM_GETTEXT / WM_GETTEXTLENGTH go through the procedure.
  std::string text(Hwnd hwnd) const;
  void setText(Hwnd hwnd, std::string_view text);

  std::intptr_t userData(Hwnd hwnd) const;  // GWL_USERDATA
  void setUserData(Hwnd hwnd, std::intptr_t data);

  // Rectangles. windowRect is in screen coordinates; clientRect is (0, 0, w, h).
  gfx::Rect windowRect(Hwnd hwnd) const;
  gfx::Rect clientRect(Hwnd hwnd) const;
  // In the parent's client coordinates (screen for top-level windows).
  gfx::Rect rectInParent(Hwnd hwnd) const;
  gfx::Point clientToScreen(Hwnd hwnd, gfx::Point p) const;
  gfx::Point screenToClient(Hwnd hwnd, gfx::Point p) const;
  // Moves and/or sizes (in the parent's coordinates), sending
  // WM_WINDOWPOSCHANGING (whose record may be changed), then WM_WINDOWPOSCHANGED,
  // WM_MOVE and WM_SIZE as they apply. Flags SWP_*.
  bool setWindowPos(Hwnd hwnd, Hwnd insertAfter, int x, int y, int cx, int cy,
                    std::uint32_t flags);
  void moveWindow(Hwnd hwnd, const gfx::Rect& rectInParent);

  bool isVisible(Hwnd hwnd) const;  // itself and every ancestor shown
  void show(Hwnd hwnd, bool visible);
  bool isEnabled(Hwnd hwnd) const;
  void enable(Hwnd hwnd, bool enabled);
  void bringToTop(Hwnd hwnd);  // top of its siblings' z-order

  // An optional shape: mask pixels that are 0 are outside the window, for
  // drawing and for the mouse. Size of the client area; nullopt removes it.
  void setShape(Hwnd hwnd, std::optional<std::vector<std::uint8_t>> inside, int width,
                int height);
  bool insideShape(Hwnd hwnd, gfx::Point client) const;
  const std::vector<std::uint8_t>* shape(Hwnd hwnd) const;

  // --- procedures and messages ---------------------------------------------
  WndProc windowProc(Hwnd hwnd) const;
  // Returns the previous one (the default procedure comes back as a callable
  // too); an empty proc puts the default procedure back.
  WndProc setWindowProc(Hwnd hwnd, WndProc proc);
  static LResult callWindowProc(const WndProc& proc, Hwnd hwnd, Msg msg, WParam w, LParam l);
  LResult defWindowProc(Hwnd hwnd, Msg msg, WParam w, LParam l);
  LResult sendMessage(Hwnd hwnd, Msg msg, WParam w = 0, LParam l = 0);
  void postMessage(Hwnd hwnd, Msg msg, WParam w = 0, LParam l = 0);
  // Delivers posted messages and pending paints (WM_PAINT to invalidated
  // windows) until none are left: "let the host process pending events".
  // Gives up after 10000 rounds, so a window that asks for more in every
  // round cannot hang it. Pointer-carrying messages pass the pointer as lParam.
  void processPending();

  // --- painting --------------------------------------------------------------
  // Every window keeps its client pixels in a surface bitmap of its client
  // size (contents kept where the size allows when resized).
  const gfx::BitmapPtr& surface(Hwnd hwnd) const;
  // A context over the window's surface (GetDC); release by destroying it.
  gfx::DcPtr windowDc(Hwnd hwnd);
  void invalidate(Hwnd hwnd);      // WM_PAINT at the next processPending
  void updateWindow(Hwnd hwnd);    // WM_PAINT now when invalid
  bool needsPaint(Hwnd hwnd) const;

  // --- creation hooks and enumeration ----------------------------------------
  std::uint32_t threadId() const { return threadId_; }
  HookHandle setCreationHook(std::uint32_t threadId, CreationHook hook);  // 0 on a wrong thread
  bool unhook(HookHandle hook);
  // The thread's top-level windows, top of the z-order first; stop by returning false.
  void enumThreadWindows(std::uint32_t threadId, const std::function<bool(Hwnd)>& fn) const;

  // --- input ---------------------------------------------------------------
  gfx::Point cursorPos() const;  // screen
  Hwnd windowFromPoint(gfx::Point screen) const;  // deepest visible window, shapes honoured
  Hwnd capture() const;
  Hwnd setCapture(Hwnd hwnd);  // returns the previous capture
  void releaseCapture();
  // Bit 0x8000 set while the key or mouse button is down.
  std::int16_t asyncKeyState(int vk) const;

  Hwnd focus() const;
  Hwnd setFocus(Hwnd hwnd);  // WM_KILLFOCUS, then WM_SETFOCUS; returns the previous
  // Tab order: child windows with WS_TABSTOP under the same top-level window,
  // in creation order (or as set), visible and enabled ones only.
  Hwnd nextTabStop(Hwnd from, bool backwards) const;
  void setTabIndex(Hwnd hwnd, int index);  // position among its siblings
  int tabIndex(Hwnd hwnd) const;

  // What front-ends call. Mouse: the move goes to the capture window or the
  // window under the pointer; a press captures the mouse to the pressed window
  // until the release. Keys go to the key preview of the focused window's
  // top-level window first, then to the focused window.
  void inputMouseMove(gfx::Point screen);
  void inputMouseButton(int vk, bool down);  // VK_LBUTTON, VK_RBUTTON, VK_MBUTTON
  void inputDoubleClick(int vk);             // the platform's second press of a pair
  void inputKey(int vk, bool down);
  void inputChar(char32_t ch);
  // Keystroke synthesis to the focused window ("{Tab}", "{End}", "+{Tab}", "abc").
  // Sent from inside a message or a tick, the keys wait until it returns, as in
  // the platform's input queue. Unknown {names} type nothing.
  void sendKeys(std::string_view keys);

  // A window's key preview sees the keys of every window below it before that
  // window does (a form's, then a control's for its constituents: outermost
  // first); returning true swallows the key.
  using KeyPreview = std::function<bool(Hwnd focused, Msg msg, WParam w, LParam l)>;
  void setKeyPreview(Hwnd topLevel, KeyPreview preview);

  // An open popup menu (win/menu.h) takes the keys, before any preview,
  // while the focus stays where it was. 0: none. Returns the previous one.
  Hwnd setMenuWindow(Hwnd menu);
  Hwnd menuWindow() const;

  // --- timers and the clock ---------------------------------------------------
  // Milliseconds since the desktop started; moves only through advance().
  std::uint64_t now() const;
  // Due timers fire in time order as time moves to now + ms. A timer fires
  // every interval; one re-armed (setTimer again) restarts from that moment;
  // one killed inside its own tick does not fire again.
  void advance(std::uint64_t ms);
  // With a callback the tick calls it; without, WM_TIMER (wParam id) is sent.
  void setTimer(Hwnd hwnd, std::uint32_t id, std::uint32_t intervalMs, TimerProc proc = {});
  bool killTimer(Hwnd hwnd, std::uint32_t id);
  bool hasTimer(Hwnd hwnd, std::uint32_t id) const;
  // Today: the date set for the desktop (default 2026-12-10) plus the time
  // that has passed on the clock since it was set.
  Date today() const;
  void setToday(Date today);  // a fraction sets the time of day as well
  Date nowDate() const;        // today with the time of day

  // When the next timer is due (for a real-time front-end), or nullopt.
  std::optional<std::uint64_t> nextDue() const;

  // --- desktop services ----------------------------------------------------------
  gfx::Size screenSize() const;
  void setScreenSize(gfx::Size size);

  std::optional<std::string> clipboardText() const;
  void setClipboardText(std::optional<std::string> text);

  int messageBox(Hwnd owner, std::string_view text, std::string_view title, std::uint32_t style);
  void setMessageBoxService(MessageBoxService* service);  // null: record and answer IDOK
  const std::vector<RecordedMessageBox>& recordedMessageBoxes() const;

  void addObserver(WindowObserver* observer);
  void removeObserver(WindowObserver* observer);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  std::uint32_t threadId_;
};

}  // namespace win

#pragma GCC visibility pop
