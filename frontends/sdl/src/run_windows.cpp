/*
 * Starts and stops the real-window front-end and exposes it through WindowFrontend and runWindows.
 * start() brings up SDL video, the screen size and today's date, observes the window system,
 * installs the message boxes, event log and tooltips, and builds the mirrors. It then gives the
 * form the focus, draws the first frame and hooks SIGUSR1; ok is set only after all of this
 * succeeds. stop() undoes each step that may have happened and runs even after a failed start. The
 * event log wraps the form's listener and passes every event on to the listener that was there
 * before.
 */
#include "sdlfront/run_windows.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <span>

#include "frontend_impl.h"
#include "host/control_site.h"
#include "sdlfront/event_log.h"
#include "win/dates.h"

namespace sdlfront {

// Written only by the signal handler; step() reads it and clears it before writing the dump.
volatile std::sig_atomic_t gDumpRequested = 0;
extern "C" void onDumpSignal(int) { gDumpRequested = 1; }

// Video is started, and later quit, only when nobody had started it already, so an outer SDL user
// keeps its subsystem. The hints are set before SDL_InitSubSystem so they apply to the new video
// subsystem.
void WindowFrontend::Impl::start() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    // The input method's own window shows what is being composed.
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // A click on a window that is not active still reaches the control.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Keeps the desktop compositor on for these windows.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The software renderer draws into the window system's own framebuffer
    // (shared memory on X11) instead of through an OpenGL texture: nothing
    // to load, and what we read back is what the server was given.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = std::string("cannot start SDL video: ") + SDL_GetError();
      return;
    }
    startedVideo = true;
  }
  SDL_Rect bounds;
  // Display 0's bounds become the window system's screen size; if the query fails, the screen size
  // is left as it was.
  if (SDL_GetDisplayBounds(0, &bounds) == 0 && bounds.w > 0 && bounds.h > 0)
    ws.setScreenSize({bounds.w, bounds.h});
  if (options.realToday) {
    // A live window is the user's: today's date and their date forms.
    setRealToday();
    win::DateLocale::setCurrent(win::DateLocale::fromEnvironment());
  }

  ws.addObserver(this);
  // The parent window is looked up at each message box, so a box shown while the form's window has
  // no mirror gets no parent.
  messageBoxes = std::make_unique<SdlMessageBoxes>(
      [this]() -> SDL_Window* {
        auto it = mirrors.find(form.hwnd());
        return it == mirrors.end() ? nullptr : it->second.window.get();
      },
      [this](const std::string& line) { writeLog(line); });
  ws.setMessageBoxService(messageBoxes.get());
  openLog();
  if (options.toolTips) toolTips = std::make_unique<host::ToolTipWindow>(form, host::ToolTipWindow::SleepWhenIdle{});

  // Both tick counts start equal, so the first advanceClock() measures from here and quitAfterMs
  // counts from start.
  startTicks = lastTicks = ticks();
  SDL_StartTextInput();
  syncWindows();
  // The form's window has no usable mirror when createMirror failed, which already set error, or
  // when it is not among the top-level windows. The generic message is used only if no reason was
  // recorded. ok stays false, so done() is true.
  if (!mirrors.count(form.hwnd()) || !mirrors[form.hwnd()].renderer) {
    if (error.empty()) error = "cannot open the form's window";
    return;
  }
  // The focus is set before pending work is processed and the first frame is presented, so that
  // frame already shows the focused control.
  activate();
  ws.processPending();
  present();
  if (options.dumpOnSignal) {
    struct sigaction action {};
    action.sa_handler = onDumpSignal;
    sigemptyset(&action.sa_mask);
    // The previous action is kept so stop() can put it back. handlingSignal also caps step()'s
    // wait at 50 ms.
    sigaction(SIGUSR1, &action, &previousAction);
    handlingSignal = true;
  }
  // Set last, so any early return above leaves the front-end not ok.
  ok = true;
}

// Each step is guarded, because start() may have stopped part way. Mirrors are cleared before
// video is quit, so the SDL textures, renderers and windows are destroyed while video still runs.
void WindowFrontend::Impl::stop() {
  toolTips.reset();
  if (handlingSignal) sigaction(SIGUSR1, &previousAction, nullptr);
  ws.setMessageBoxService(nullptr);
  ws.removeObserver(this);
  if (log || previousListener.event) form.setListener(previousListener);
  if (ownsLog && log) std::fclose(log);
  log = nullptr;
  mirrors.clear();
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
  if (startedVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Keeps the focus if a control inside the form's window already has it; otherwise the form's first
// tab stop gets it.
void WindowFrontend::Impl::activate() {
  const win::Hwnd f = ws.focus();
  if (f && f != form.hwnd() && ws.isWindow(f) && ws.topLevel(f) == form.hwnd()) return;
  if (const win::Hwnd first = ws.nextTabStop(form.hwnd(), false)) ws.setFocus(first);
}

// struct tm counts years from 1900 and months from 0, hence the offsets. Seconds are capped at 59
// because tm_sec can reach 60. If makeDate fails, today is left unchanged; if makeTime fails,
// midnight is used.
void WindowFrontend::Impl::setRealToday() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&t, &local)) return;
  const auto day = win::makeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  const auto time = win::makeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59));
  if (day) ws.setToday(*day + time.value_or(0.0));
}

// options.logTo wins over SK_EVENT_LOG, and an empty variable counts as unset. "-" writes to
// stdout, which is not owned and so never closed. If the file cannot be opened, the form's
// listener is left untouched.
void WindowFrontend::Impl::openLog() {
  std::optional<std::string> to = options.logTo;
  if (!to) {
    if (const char* env = std::getenv("SK_EVENT_LOG"); env && *env) to = env;
  }
  if (!to) return;
  if (*to == "-") {
    log = stdout;
  } else {
    log = std::fopen(to->c_str(), "a");
    if (!log) {
      std::fprintf(stderr, "cannot write the event log to %s\n", to->c_str());
      return;
    }
    ownsLog = true;
  }
  previousListener = form.listener();
  host::FormListener mine = previousListener;
  // The previous event handler is captured by value and called after the line is written, so an
  // existing listener still sees every event.
  mine.event = [this, next = previousListener.event](host::ControlSite& site,
                                                     const foundation::EventInfo& ev,
                                                     std::span<foundation::Variant> args) {
    writeLog(eventLine(site.name(), ev.name, args));
    if (next) next(site, ev, args);
  };
  // Warnings are not part of the event log.
  mine.warning = [next = previousListener.warning](const std::string& message) {
    std::fprintf(stderr, "warning: %s\n", message.c_str());
    if (next) next(message);
  };
  form.setListener(mine);
}

// Flushing after each line lets someone reading the file see each event as soon as it is raised.
void WindowFrontend::Impl::writeLog(const std::string& line) {
  if (!log) return;
  std::fputs(line.c_str(), log);
  std::fputc('\n', log);
  std::fflush(log);
}
// start() runs in the constructor; a failure shows only through ok() and error().
WindowFrontend::WindowFrontend(host::Form& form, Options options)
    : impl_(std::make_unique<Impl>(form, std::move(options))) {
  impl_->start();
}

WindowFrontend::~WindowFrontend() { impl_->stop(); }

bool WindowFrontend::ok() const { return impl_->ok; }
const std::string& WindowFrontend::error() const { return impl_->error; }
void WindowFrontend::step(int maxWaitMs) { impl_->step(maxWaitMs); }
// Counts as done when start failed, so a caller's loop never steps a front-end that has no
// windows.
bool WindowFrontend::done() const { return impl_->done || !impl_->ok; }

std::uint32_t WindowFrontend::sdlWindowId(win::Hwnd hwnd) const {
  auto it = impl_->mirrors.find(hwnd);
  return it == impl_->mirrors.end() || !it->second.window
             ? 0
             : SDL_GetWindowID(it->second.window.get());
}

// Keeps the window system's top-level order and drops windows that have no mirror.
std::vector<win::Hwnd> WindowFrontend::mirrored() const {
  std::vector<win::Hwnd> out;
  for (win::Hwnd h : impl_->ws.topLevelWindows())
    if (impl_->mirrors.count(h)) out.push_back(h);
  return out;
}

gfx::BitmapPtr WindowFrontend::presented(win::Hwnd hwnd) const {
  auto it = impl_->mirrors.find(hwnd);
  return it == impl_->mirrors.end() ? nullptr : it->second.presented;
}

gfx::BitmapPtr WindowFrontend::readBack(win::Hwnd hwnd) const { return impl_->readBack(hwnd); }

// Without SDL_VIDEODRIVER, DISPLAY or WAYLAND_DISPLAY there is no display to try. If video is not
// yet running, it is started and stopped at once as a probe.
bool displayAvailable() {
  if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    return false;
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return true;
}

// Each step with kWaitForever sleeps until input arrives, a timer falls due or quitAfterMs runs
// out.
int runWindows(host::Form& form, Options options) {
  WindowFrontend frontend(form, std::move(options));
  if (!frontend.ok()) {
    std::fprintf(stderr, "%s\n", frontend.error().c_str());
    return 1;
  }
  while (!frontend.done()) frontend.step(kWaitForever);
  return 0;
}

}  // namespace sdlfront
