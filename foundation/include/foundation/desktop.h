#pragma once
// The desktop services a control may use, given by its container through its
// site: the pointer and the windows under it, coordinates, the keyboard,
// capture, focus, timers, the clipboard, keystroke synthesis, message boxes,
// today's date and the screen. A control never sees the window system that
// provides them.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/keys.h"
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
};

}  // namespace foundation
