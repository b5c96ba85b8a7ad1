// Real input into the window system, and the loop: SDL's events become the
// window system's mouse, key and text input; the virtual clock follows the
// real one.

#include <algorithm>
#include <limits>
#include <optional>

#include "base/utf8.h"
#include "frontend_impl.h"
#include "sdlfront/input_map.h"

namespace sdlfront {
namespace {

std::optional<int> mouseVk(std::uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return win::VK_LBUTTON;
    case SDL_BUTTON_RIGHT:
      return win::VK_RBUTTON;
    case SDL_BUTTON_MIDDLE:
      return win::VK_MBUTTON;
    default:
      return std::nullopt;
  }
}

}  // namespace

void WindowFrontend::Impl::step(int maxWaitMs) {
  if (done) return;
  // An idle window sleeps: no limit but the next timer, the end and a signal.
  int wait = maxWaitMs < 0 ? std::numeric_limits<int>::max() : maxWaitMs;
  const std::uint64_t real = ticks();
  const std::uint64_t virtualNow = ws.now() + (real - lastTicks);
  if (auto due = ws.nextDue()) {
    const std::uint64_t left = *due > virtualNow ? *due - virtualNow : 0;
    wait = static_cast<int>(std::min<std::uint64_t>(static_cast<std::uint64_t>(wait), left));
  }
  if (options.quitAfterMs > 0) {
    const std::uint64_t end = startTicks + static_cast<std::uint64_t>(options.quitAfterMs);
    const std::uint64_t left = end > real ? end - real : 0;
    wait = static_cast<int>(std::min<std::uint64_t>(static_cast<std::uint64_t>(wait), left));
  }
  if (handlingSignal) wait = std::min(wait, 50);  // a signal does not wake SDL's wait

  SDL_Event e;
  const bool got = wait == std::numeric_limits<int>::max() ? SDL_WaitEvent(&e) != 0
                   : wait > 0                                ? SDL_WaitEventTimeout(&e, wait) != 0
                                                             : SDL_PollEvent(&e) != 0;
  advanceClock();
  if (got) {
    handle(e);
    while (!done && SDL_PollEvent(&e)) handle(e);
  }
  ws.processPending();
  if (!ws.isWindow(form.hwnd())) done = true;
  if (!done) {
    syncWindows();
    present();
  }
  if (gDumpRequested && handlingSignal) {
    gDumpRequested = 0;
    dump();
  }
  if (options.quitAfterMs > 0 &&
      ticks() >= startTicks + static_cast<std::uint64_t>(options.quitAfterMs))
    done = true;
}

void WindowFrontend::Impl::advanceClock() {
  const std::uint64_t t = ticks();
  if (t <= lastTicks) return;
  const std::uint64_t elapsed = t - lastTicks;
  lastTicks = t;
  if (auto due = ws.nextDue(); due && *due <= ws.now() + elapsed) activity = true;
  ws.advance(elapsed);
}

win::Hwnd WindowFrontend::Impl::hwndOfWindowId(std::uint32_t id) const {
  for (const auto& [hwnd, m] : mirrors)
    if (m.window && SDL_GetWindowID(m.window.get()) == id) return hwnd;
  return 0;
}

gfx::Point WindowFrontend::Impl::toScreen(win::Hwnd hwnd, int x, int y) const {
  const gfx::Rect r = ws.windowRect(hwnd);
  return {r.left + x, r.top + y};
}

gfx::Point WindowFrontend::Impl::outsideEverything() const {
  int x = 0;
  for (win::Hwnd h : ws.topLevelWindows())
    if (ws.isVisible(h)) x = std::min(x, ws.windowRect(h).left);
  return {x - 1, -1};
}

void WindowFrontend::Impl::handle(const SDL_Event& e) {
  // Input may put the pointer on a tip, or change one: the tip watch polls again.
  if (toolTips) toolTips->wake();
  switch (e.type) {
    case SDL_QUIT:
      done = true;
      return;
    case SDL_WINDOWEVENT:
      handleWindowEvent(e.window);
      return;
    case SDL_MOUSEMOTION: {
      const win::Hwnd h = hwndOfWindowId(e.motion.windowID);
      if (!h) return;
      ws.inputMouseMove(toScreen(h, e.motion.x, e.motion.y));
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const win::Hwnd h = hwndOfWindowId(e.button.windowID);
      const auto vk = mouseVk(e.button.button);
      if (!h || !vk) return;
      const gfx::Point p = toScreen(h, e.button.x, e.button.y);
      if (ws.cursorPos() != p) ws.inputMouseMove(p);
      if (e.type == SDL_MOUSEBUTTONDOWN && toolTips) toolTips->mouseButtonPressed();
      if (e.type == SDL_MOUSEBUTTONUP) ws.inputMouseButton(*vk, false);
      // The second press of a pair is the platform's double click; a third
      // press starts a new pair.
      else if (e.button.clicks >= 2 && e.button.clicks % 2 == 0)
        ws.inputDoubleClick(*vk);
      else
        ws.inputMouseButton(*vk, true);
      break;
    }
    case SDL_KEYDOWN: {
      const auto vk = virtualKey(e.key.keysym.sym);
      if (!vk) return;
      heldKeys.insert(*vk);
      ws.inputKey(*vk, true);
      const bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
      const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
      if (auto ch = controlCharacter(*vk, ctrl, alt)) ws.inputChar(*ch);
      break;
    }
    case SDL_KEYUP: {
      const auto vk = virtualKey(e.key.keysym.sym);
      if (!vk) return;
      heldKeys.erase(*vk);
      ws.inputKey(*vk, false);
      break;
    }
    case SDL_TEXTINPUT:
      for (char32_t ch : base::decodeUtf8(e.text.text)) ws.inputChar(ch);
      break;
    default:
      return;
  }
  activity = true;
}

void WindowFrontend::Impl::handleWindowEvent(const SDL_WindowEvent& w) {
  const win::Hwnd h = hwndOfWindowId(w.windowID);
  if (!h) return;
  Mirror& m = mirrors[h];
  switch (w.event) {
    case SDL_WINDOWEVENT_CLOSE:
      // Only the form's window ends the program; the others belong to controls.
      if (h == form.hwnd()) done = true;
      break;
    case SDL_WINDOWEVENT_MOVED: {
      // The user (or the window manager) moved it: the window system follows,
      // so that drop-downs and tooltips open at the right place.
      const gfx::Rect r = ws.windowRect(h);
      if (r.left != w.data1 || r.top != w.data2) {
        ws.setWindowPos(h, 0, w.data1, w.data2, 0, 0,
                        win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
        m.rect = ws.windowRect(h);
        activity = true;
      }
      break;
    }
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      m.exposed = true;
      break;
    case SDL_WINDOWEVENT_LEAVE:
      // Unless another of our windows has the pointer now, it is over
      // something else: the hover timers must see it gone.
      if (!SDL_GetMouseFocus() && !(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK)) {
        ws.inputMouseMove(outsideEverything());
        activity = true;
      }
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (h == form.hwnd()) {
        activate();
        activity = true;
      }
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Keys released while another application had the keyboard.
      for (int vk : heldKeys) ws.inputKey(vk, false);
      heldKeys.clear();
      activity = true;
      break;
    default:
      break;
  }
}

}  // namespace sdlfront
