#pragma once
// The real-window front-end: shows a form and every other top-level window
// of its window system as SDL windows, feeds them real mouse, keyboard and
// text input, and drives the window system's clock from the real one.
//
// It sees the form only through the container and the window system; the
// controls on the form are the same ones that run headless.

#pragma GCC visibility push(default)

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gfx/objects.h"
#include "host/form.h"
#include "win/window_system.h"

namespace sdlfront {

struct Options {
  // Prints one line per raised event ("event NAME.EVENT(ARGS)") and flushes
  // it: "-" for standard output, anything else is a file to append to. When
  // unset, the environment variable SK_EVENT_LOG gives the same choice.
  std::optional<std::string> logTo;
  // > 0: return after this much real time even if nobody closes the window.
  int quitAfterMs = 0;
  // SIGUSR1 writes the pixels the form's window shows to this PNG file (a
  // screenshot that needs no screen-capture tool).
  std::optional<std::string> dumpOnSignal;
  // Milliseconds of real time; empty: SDL's tick counter. Tests pass their own.
  std::function<std::uint64_t()> clock;
  // Sets the desktop's today (and time of day) from the real local time, and
  // the date forms from the user's locale (LC_ALL, LC_TIME, LANG).
  bool realToday = true;
  // The host's tooltip window shows the ToolTipText of the control under a
  // resting pointer, as the platform's run time does.
  bool toolTips = true;
};

// A display to open windows on: SDL's video starts (with $DISPLAY,
// $WAYLAND_DISPLAY or an explicit SDL_VIDEODRIVER).
bool displayAvailable();

// Shows the form until its window is closed (or quitAfterMs passes).
// Returns 0, or 1 when no window could be opened (the reason on stderr).
int runWindows(host::Form& form, Options options = {});

// step()'s limit for a loop that sleeps until input or the next due timer.
inline constexpr int kWaitForever = -1;

// The pieces of runWindows for programs and tests that run their own loop.
class WindowFrontend {
 public:
  WindowFrontend(host::Form& form, Options options = {});
  ~WindowFrontend();
  WindowFrontend(const WindowFrontend&) = delete;
  WindowFrontend& operator=(const WindowFrontend&) = delete;

  // False when SDL or the form's window could not start; error() says why.
  bool ok() const;
  const std::string& error() const;

  // One round of the loop: waits at most maxWaitMs (kWaitForever: no limit of
  // its own) for input or the next due timer, delivers the input, moves the clock, lets the window system
  // process what is pending and presents what changed.
  void step(int maxWaitMs);
  // The form's window was closed, SDL asked to quit, or quitAfterMs passed.
  bool done() const;

  // The SDL window that mirrors a top-level window (0: none).
  std::uint32_t sdlWindowId(win::Hwnd hwnd) const;
  // Top-level windows that have an SDL window, bottom of the z-order first.
  std::vector<win::Hwnd> mirrored() const;
  // The picture last put into a window's texture (null before the first).
  gfx::BitmapPtr presented(win::Hwnd hwnd) const;
  // What the window shows, read back from its renderer.
  gfx::BitmapPtr readBack(win::Hwnd hwnd) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace sdlfront

#pragma GCC visibility pop
