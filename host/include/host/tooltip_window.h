#pragma once
// The form's tooltip window, as the platform's run time shows it: after the
// pointer rests on a control with a ToolTipText for 500 ms, a top-level window
// of class "VBBubbleRT6" (the form's thread, owned by the form) is placed with
// setWindowPos(..., SWP_NOZORDER | SWP_NOACTIVATE) and then shown, the text as
// its window text, just below the pointer. It hides after 5 s, on a mouse
// press, or when the pointer goes to another control; it shows again only
// after the pointer has left the control, or when the control's tip text
// changes while the pointer stays (a list's row tips): a shown tip is placed
// again at once with the new text (hidden when it is empty), a hidden one
// shows after the usual rest. The window is made the first time a
// tip shows and kept, so a creation hook set before then sees it being made.
//
// Attached from outside the form: it watches the cursor with a window-system
// timer on the form's window. Destroy it before the form.

#pragma GCC visibility push(default)

#include <cstdint>
#include <string>

#include "host/form.h"

namespace host {

class ToolTipWindow {
 public:
  static constexpr const char* kClassName = "VBBubbleRT6";
  static constexpr std::uint32_t kShowDelayMs = 500;
  static constexpr std::uint32_t kHideDelayMs = 5000;
  static constexpr std::uint32_t kPollMs = 50;

  explicit ToolTipWindow(Form& form);
  // A tooltip window that stops polling while there is nothing to watch (no
  // control with a tip under the pointer, no tip shown), so that an idle
  // window sleeps; the front-end calls wake() on input.
  struct SleepWhenIdle {};
  ToolTipWindow(Form& form, SleepWhenIdle);
  ~ToolTipWindow();
  ToolTipWindow(const ToolTipWindow&) = delete;
  ToolTipWindow& operator=(const ToolTipWindow&) = delete;

  // Front-ends call this before delivering a mouse press, which a poll could
  // miss when the press and release come between two ticks.
  void mouseButtonPressed();
  // Polls again if it stopped (input came: the pointer may rest on a tip).
  void wake();

  // The tip window (0 until the first tip) and whether it shows now.
  win::Hwnd window() const { return hwnd_; }
  bool shown() const;

 private:
  void tick();
  std::string controlUnderCursor() const;
  std::string tipTextOf(const std::string& control) const;
  void show(const std::string& text);
  void hide();
  win::LResult proc(win::Hwnd hwnd, win::Msg msg, win::WParam w, win::LParam l);

  Form& form_;
  win::WindowSystem& windows_;
  win::Hwnd formHwnd_;
  win::Hwnd hwnd_ = 0;
  std::string current_;        // control under the pointer ("" none)
  gfx::Point lastPos_{};
  std::uint64_t restingSince_ = 0;
  std::uint64_t shownAt_ = 0;
  bool suppressed_ = false;    // until the pointer leaves the control
  std::string text_;           // the current control's tip text at the last tick
  bool sleepWhenIdle_ = false;
  bool polling_ = false;
};

}  // namespace host

#pragma GCC visibility pop
