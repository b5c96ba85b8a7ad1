#pragma once
// The desktop services a control may use, given by its container through its
// site: the pointer and the windows under it, coordinates, the keyboard,
// capture, focus, timers, the clipboard, keystroke synthesis, message boxes,
// today's date and the screen. A control never sees the window system that
// provides them.

#pragma GCC visibility push(default)

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/keys.h"
#include "foundation/messages.h"
#include "gfx/dc.h"
#include "gfx/geometry.h"

namespace foundation {

class Desktop {
 public:
  virtual ~Desktop() = default;

  // --- the pointer and windows (screen coordinates unless said otherwise)
  virtual gfx::Point cursorPos() const = 0;
  // The deepest visible window under the point, shapes and transparent
  // controls honoured; 0 for none.
  virtual Hwnd windowFromPoint(gfx::Point screen) const = 0;
  virtual gfx::Point screenToClient(Hwnd hwnd, gfx::Point screen) const = 0;
  virtual gfx::Point clientToScreen(Hwnd hwnd, gfx::Point client) const = 0;

  // --- keyboard
  // Bit 0x8000 set while the key or mouse button (VK_LBUTTON...) is down.
  virtual std::int16_t asyncKeyState(int vk) const = 0;
  // Types keys to the focused window ("{Tab}", "+{Tab}", "abc"). Sent from a
  // notification, they arrive after it returns.
  virtual void sendKeys(std::string_view keys) = 0;

  // --- capture and focus
  virtual Hwnd capture() const = 0;
  virtual Hwnd setCapture(Hwnd hwnd) = 0;  // returns the previous capture
  virtual void releaseCapture() = 0;
  virtual Hwnd focus() const = 0;
  virtual Hwnd setFocus(Hwnd hwnd) = 0;  // returns the previous focus
  // The next window in the tab order after `from` (0 for none).
  virtual Hwnd nextTabStop(Hwnd from, bool backwards) const = 0;

  // --- timers on the desktop's clock, set on a window and dying with it; one
  // set again with the same id restarts from now.
  using TimerProc = std::function<void()>;
  virtual void setTimer(Hwnd hwnd, std::uint32_t id, std::uint32_t intervalMs, TimerProc tick) = 0;
  virtual bool killTimer(Hwnd hwnd, std::uint32_t id) = 0;

  // --- clipboard (text only; nullopt when it holds none)
  virtual std::optional<std::string> clipboardText() const = 0;
  virtual void setClipboardText(std::optional<std::string> text) = 0;

  // --- message boxes: the answer (IDOK...)
  virtual int messageBox(Hwnd owner, std::string_view text, std::string_view title,
                         std::uint32_t style) = 0;

  // --- the clock timers run on, milliseconds
  virtual std::uint64_t now() const = 0;

  // --- date (days since 1899-12-30, as Variant dates) and screen
  virtual double today() const = 0;    // the whole day
  virtual double nowDate() const = 0;  // today with the time of day
  virtual gfx::Size screenSize() const = 0;  // the work area, pixels

  // --- windows a control owns: its constituents' windows, a list it floats
  // over the screen, an editor it subclasses, the tip window it restyles.
  using WndProc = std::function<LResult(Hwnd, Msg, WParam, LParam)>;
  virtual bool isWindow(Hwnd hwnd) const = 0;
  virtual LResult sendMessage(Hwnd hwnd, Msg msg, WParam w = 0, LParam l = 0) = 0;
  virtual void postMessage(Hwnd hwnd, Msg msg, WParam w = 0, LParam l = 0) = 0;
  // Subclassing: setWindowProc returns the procedure it replaced, which the
  // new one passes what it does not handle with callWindowProc.
  virtual WndProc windowProc(Hwnd hwnd) const = 0;
  virtual WndProc setWindowProc(Hwnd hwnd, WndProc proc) = 0;
  virtual LResult callWindowProc(const WndProc& proc, Hwnd hwnd, Msg msg, WParam w, LParam l) = 0;
  virtual LResult defWindowProc(Hwnd hwnd, Msg msg, WParam w, LParam l) = 0;

  virtual std::string className(Hwnd hwnd) const = 0;
  virtual std::uint32_t style(Hwnd hwnd) const = 0;
  virtual std::uint32_t exStyle(Hwnd hwnd) const = 0;
  virtual void setStyle(Hwnd hwnd, std::uint32_t style) = 0;
  virtual void setExStyle(Hwnd hwnd, std::uint32_t exStyle) = 0;
  virtual Hwnd parent(Hwnd hwnd) const = 0;
  virtual Hwnd owner(Hwnd hwnd) const = 0;
  // 0 as the new parent floats the window over the screen: it becomes a
  // top-level window owned by the top-level window it came from (shown with
  // it in every front-end, dying with it). Returns the previous parent.
  virtual Hwnd setParent(Hwnd hwnd, Hwnd newParent) = 0;

  // Rectangles: windowRect on the screen; moveWindow and setWindowPos in the
  // parent's client coordinates (the screen's for a top-level window).
  virtual gfx::Rect windowRect(Hwnd hwnd) const = 0;
  virtual void moveWindow(Hwnd hwnd, const gfx::Rect& rectInParent) = 0;
  virtual bool setWindowPos(Hwnd hwnd, Hwnd insertAfter, int x, int y, int cx, int cy,
                            std::uint32_t flags) = 0;
  virtual bool isVisible(Hwnd hwnd) const = 0;
  virtual void show(Hwnd hwnd, bool visible) = 0;
  virtual void bringToTop(Hwnd hwnd) = 0;

  // Painting a window outside its control's own paint (a restyled tip window).
  virtual void invalidate(Hwnd hwnd) = 0;
  virtual void updateWindow(Hwnd hwnd) = 0;
  virtual gfx::DcPtr windowDc(Hwnd hwnd) = 0;

  // The user-interface thread's windows, and a hook told of every window
  // created on it (code HCBT_CREATEWND) before it is shown.
  using CreationHook = std::function<void(int code, Hwnd hwnd)>;
  using HookHandle = std::uint32_t;
  virtual std::uint32_t currentThreadId() const = 0;
  // Top-level windows of the thread; fn returns false to stop.
  virtual void enumThreadWindows(std::uint32_t threadId, const std::function<bool(Hwnd)>& fn) const = 0;
  virtual HookHandle setCreationHook(std::uint32_t threadId, CreationHook hook) = 0;  // 0 when refused
  virtual bool unhook(HookHandle hook) = 0;
};

}  // namespace foundation

#pragma GCC visibility pop
