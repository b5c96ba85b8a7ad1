#include "sdlfront/run_windows.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <set>
#include <span>

#include "gfx/image_io.h"
#include "host/control_site.h"
#include "host/tooltip_window.h"
#include "sdlfront/compose.h"
#include "sdlfront/event_log.h"
#include "sdlfront/input_map.h"
#include "win/dates.h"

namespace sdlfront {

namespace {

volatile std::sig_atomic_t gDumpRequested = 0;
extern "C" void onDumpSignal(int) { gDumpRequested = 1; }

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

// One top-level window of the window system and the SDL window showing it.
struct Mirror {
  // Declared in this order so the texture goes before its renderer and the
  // renderer before its window.
  std::unique_ptr<SDL_Window, WindowDeleter> window;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer;
  std::unique_ptr<SDL_Texture, TextureDeleter> texture;
  gfx::Size textureSize;
  gfx::Rect rect;  // screen rectangle last given to SDL
  bool shown = false;
  std::string title;
  gfx::BitmapPtr presented;
  bool dirty = true;     // the window system reported a change
  bool exposed = false;  // SDL lost the window's pixels
};

bool samePixels(const gfx::Bitmap& a, const gfx::Bitmap& b) {
  if (a.size() != b.size()) return false;
  for (int y = 0; y < a.height(); ++y)
    if (!std::equal(a.row(y), a.row(y) + a.width(), b.row(y))) return false;
  return true;
}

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

// Message boxes as real modal boxes over the form's window, each also told
// to the log ("msgbox STYLE "TEXT"", as the scenario log has it).
class SdlMessageBoxes final : public win::MessageBoxService {
 public:
  SdlMessageBoxes(std::function<SDL_Window*()> parent, std::function<void(std::string)> log)
      : parent_(std::move(parent)), log_(std::move(log)) {}
  int show(win::Hwnd, std::string_view text, std::string_view title,
           std::uint32_t style) override {
    log_("msgbox " + std::to_string(style) + " " +
         logValue(foundation::Variant(std::string(text))));
    std::uint32_t flags = SDL_MESSAGEBOX_INFORMATION;
    if ((style & 0xF0) == win::MB_ICONERROR)
      flags = SDL_MESSAGEBOX_ERROR;
    else if ((style & 0xF0) == win::MB_ICONWARNING)
      flags = SDL_MESSAGEBOX_WARNING;
    SDL_ShowSimpleMessageBox(flags, std::string(title).c_str(), std::string(text).c_str(),
                             parent_());
    return win::IDOK;
  }

 private:
  std::function<SDL_Window*()> parent_;
  std::function<void(std::string)> log_;
};

}  // namespace

struct WindowFrontend::Impl final : win::WindowObserver {
  Impl(host::Form& f, Options o) : form(f), ws(f.windows()), options(std::move(o)) {}

  host::Form& form;
  win::WindowSystem& ws;
  Options options;

  bool startedVideo = false;
  bool ok = false;
  std::string error;
  bool done = false;

  std::map<win::Hwnd, Mirror> mirrors;
  bool activity = true;  // something happened since the last present
  std::set<int> heldKeys;
  win::Hwnd lastFocus = 0;

  std::FILE* log = nullptr;
  bool ownsLog = false;
  host::FormListener previousListener;
  std::unique_ptr<SdlMessageBoxes> messageBoxes;
  std::unique_ptr<host::ToolTipWindow> toolTips;

  std::uint64_t startTicks = 0;
  std::uint64_t lastTicks = 0;
  bool handlingSignal = false;
  struct sigaction previousAction {};

  // --- window observer ------------------------------------------------------
  void windowCreated(win::Hwnd) override { activity = true; }
  void windowDestroyed(win::Hwnd) override { activity = true; }
  void windowChanged(win::Hwnd hwnd) override {
    activity = true;
    if (!ws.isWindow(hwnd)) return;
    auto it = mirrors.find(ws.topLevel(hwnd));
    if (it != mirrors.end()) it->second.dirty = true;
  }

  std::uint64_t ticks() const { return options.clock ? options.clock() : SDL_GetTicks64(); }

  void start() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
      // The input method's own window shows what is being composed.
      SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
      // A click on a window that is not active still reaches the control.
      SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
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
    if (SDL_GetDisplayBounds(0, &bounds) == 0 && bounds.w > 0 && bounds.h > 0)
      ws.setScreenSize({bounds.w, bounds.h});
    if (options.realToday) {
      // A live window is the user's: today's date and their date forms.
      setRealToday();
      win::DateLocale::setCurrent(win::DateLocale::fromEnvironment());
    }

    ws.addObserver(this);
    messageBoxes = std::make_unique<SdlMessageBoxes>(
        [this]() -> SDL_Window* {
          auto it = mirrors.find(form.hwnd());
          return it == mirrors.end() ? nullptr : it->second.window.get();
        },
        [this](const std::string& line) { writeLog(line); });
    ws.setMessageBoxService(messageBoxes.get());
    openLog();
    if (options.toolTips) toolTips = std::make_unique<host::ToolTipWindow>(form);

    startTicks = lastTicks = ticks();
    SDL_StartTextInput();
    syncWindows();
    if (!mirrors.count(form.hwnd()) || !mirrors[form.hwnd()].renderer) {
      if (error.empty()) error = "cannot open the form's window";
      return;
    }
    activate();
    ws.processPending();
    present();
    if (options.dumpOnSignal) {
      struct sigaction action {};
      action.sa_handler = onDumpSignal;
      sigemptyset(&action.sa_mask);
      sigaction(SIGUSR1, &action, &previousAction);
      handlingSignal = true;
    }
    ok = true;
  }

  void stop() {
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

  // A form that is shown and active has a focused control: the first in the
  // tab order unless one of its controls has the focus already.
  void activate() {
    const win::Hwnd f = ws.focus();
    if (f && f != form.hwnd() && ws.isWindow(f) && ws.topLevel(f) == form.hwnd()) return;
    if (const win::Hwnd first = ws.nextTabStop(form.hwnd(), false)) ws.setFocus(first);
  }

  void setRealToday() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&t, &local)) return;
    const auto day = win::makeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    const auto time = win::makeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59));
    if (day) ws.setToday(*day + time.value_or(0.0));
  }

  void openLog() {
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

  void writeLog(const std::string& line) {
    if (!log) return;
    std::fputs(line.c_str(), log);
    std::fputc('\n', log);
    std::fflush(log);
  }

  // --- the loop ---------------------------------------------------------------
  void step(int maxWaitMs) {
    if (done) return;
    int wait = std::max(0, maxWaitMs);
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
    const bool got = wait > 0 ? SDL_WaitEventTimeout(&e, wait) != 0 : SDL_PollEvent(&e) != 0;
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

  void advanceClock() {
    const std::uint64_t t = ticks();
    if (t <= lastTicks) return;
    const std::uint64_t elapsed = t - lastTicks;
    lastTicks = t;
    if (auto due = ws.nextDue(); due && *due <= ws.now() + elapsed) activity = true;
    ws.advance(elapsed);
  }

  win::Hwnd hwndOfWindowId(std::uint32_t id) const {
    for (const auto& [hwnd, m] : mirrors)
      if (m.window && SDL_GetWindowID(m.window.get()) == id) return hwnd;
    return 0;
  }

  gfx::Point toScreen(win::Hwnd hwnd, int x, int y) const {
    const gfx::Rect r = ws.windowRect(hwnd);
    return {r.left + x, r.top + y};
  }

  // A point on no window of ours, for when the pointer has left them all.
  gfx::Point outsideEverything() const {
    int x = 0;
    for (win::Hwnd h : ws.topLevelWindows())
      if (ws.isVisible(h)) x = std::min(x, ws.windowRect(h).left);
    return {x - 1, -1};
  }

  void handle(const SDL_Event& e) {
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
        for (char32_t ch : decodeUtf8(e.text.text)) ws.inputChar(ch);
        break;
      default:
        return;
    }
    activity = true;
  }

  void handleWindowEvent(const SDL_WindowEvent& w) {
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

  // --- windows ----------------------------------------------------------------
  bool isToolWindow(win::Hwnd h) const {
    if (h == form.hwnd()) return false;
    return (ws.style(h) & win::WS_POPUP) || (ws.exStyle(h) & win::WS_EX_TOOLWINDOW) ||
           ws.owner(h) != 0;
  }

  bool createMirror(win::Hwnd h, Mirror& m) {
    const gfx::Rect r = ws.windowRect(h);
    std::uint32_t flags = SDL_WINDOW_HIDDEN;
    if (isToolWindow(h))
      flags |= SDL_WINDOW_UTILITY | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR;
    if (ws.exStyle(h) & win::WS_EX_TOPMOST) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    m.title = ws.text(h);
    m.window.reset(SDL_CreateWindow(m.title.c_str(), r.left, r.top, std::max(1, r.width()),
                                    std::max(1, r.height()), flags));
    if (!m.window) {
      error = std::string("cannot create a window: ") + SDL_GetError();
      return false;
    }
    m.renderer.reset(SDL_CreateRenderer(m.window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!m.renderer) {
      error = std::string("cannot create a renderer: ") + SDL_GetError();
      return false;
    }
    m.rect = r;
    return true;
  }

  void syncWindows() {
    const std::vector<win::Hwnd> tops = ws.topLevelWindows();
    for (auto it = mirrors.begin(); it != mirrors.end();) {
      if (std::find(tops.begin(), tops.end(), it->first) == tops.end())
        it = mirrors.erase(it);
      else
        ++it;
    }
    for (win::Hwnd h : tops) {
      auto [it, fresh] = mirrors.try_emplace(h);
      Mirror& m = it->second;
      if (fresh && !createMirror(h, m)) {
        mirrors.erase(it);
        continue;
      }
      const gfx::Rect r = ws.windowRect(h);
      if (r != m.rect) {
        if (r.left != m.rect.left || r.top != m.rect.top)
          SDL_SetWindowPosition(m.window.get(), r.left, r.top);
        if (r.width() != m.rect.width() || r.height() != m.rect.height())
          SDL_SetWindowSize(m.window.get(), std::max(1, r.width()), std::max(1, r.height()));
        m.rect = r;
        m.dirty = true;
      }
      if (std::string t = ws.text(h); t != m.title) {
        m.title = std::move(t);
        SDL_SetWindowTitle(m.window.get(), m.title.c_str());
      }
      const bool visible = ws.isVisible(h) && !r.empty();
      if (visible != m.shown) {
        m.shown = visible;
        if (visible) {
          // Drop-downs and tips must not take the keyboard from the form.
          const bool tool = isToolWindow(h);
          if (tool) SDL_SetHint(SDL_HINT_WINDOW_NO_ACTIVATION_WHEN_SHOWN, "1");
          SDL_ShowWindow(m.window.get());
          if (tool) SDL_SetHint(SDL_HINT_WINDOW_NO_ACTIVATION_WHEN_SHOWN, "0");
          m.dirty = true;
        } else {
          SDL_HideWindow(m.window.get());
        }
      }
    }
    followFocus();
  }

  // The input method's candidate window opens by the focused control.
  void followFocus() {
    const win::Hwnd f = ws.focus();
    if (f == lastFocus) return;
    lastFocus = f;
    if (!f || !ws.isWindow(f)) return;
    const gfx::Rect r = ws.windowRect(f);
    const gfx::Rect top = ws.windowRect(ws.topLevel(f));
    SDL_Rect rect{r.left - top.left, r.top - top.top, r.width(), r.height()};
    SDL_SetTextInputRect(&rect);
  }

  gfx::BitmapPtr compose(win::Hwnd h) const {
    return h == form.hwnd() ? form.compose() : composeWindow(ws, h);
  }

  void present() {
    for (auto& [h, m] : mirrors) {
      if (!m.shown) continue;
      if (!activity && !m.dirty && !m.exposed && m.presented) continue;
      gfx::BitmapPtr picture = compose(h);
      if (!picture || picture->width() <= 0 || picture->height() <= 0) continue;
      const bool changed = m.dirty || !m.presented || !samePixels(*picture, *m.presented);
      if (!changed && !m.exposed) continue;
      upload(m, *picture);
      m.presented = std::move(picture);
      m.dirty = m.exposed = false;
    }
    activity = false;
  }

  void upload(Mirror& m, const gfx::Bitmap& picture) {
    if (!m.texture || m.textureSize != picture.size()) {
      m.texture.reset(SDL_CreateTexture(m.renderer.get(), SDL_PIXELFORMAT_RGB888,
                                        SDL_TEXTUREACCESS_STREAMING, picture.width(),
                                        picture.height()));
      m.textureSize = picture.size();
      if (!m.texture) return;
    }
    // Our pixels are 0x00RRGGBB words, which is what RGB888 means to SDL.
    SDL_UpdateTexture(m.texture.get(), nullptr, picture.row(0),
                      picture.width() * static_cast<int>(sizeof(std::uint32_t)));
    SDL_RenderClear(m.renderer.get());
    SDL_RenderCopy(m.renderer.get(), m.texture.get(), nullptr, nullptr);
    SDL_RenderPresent(m.renderer.get());
  }

  gfx::BitmapPtr readBack(win::Hwnd h) const {
    auto it = mirrors.find(h);
    if (it == mirrors.end() || !it->second.renderer) return nullptr;
    int w = 0, hgt = 0;
    if (SDL_GetRendererOutputSize(it->second.renderer.get(), &w, &hgt) != 0 || w <= 0 || hgt <= 0)
      return nullptr;
    auto out = std::make_shared<gfx::Bitmap>(w, hgt);
    if (SDL_RenderReadPixels(it->second.renderer.get(), nullptr, SDL_PIXELFORMAT_RGB888,
                             out->row(0), w * static_cast<int>(sizeof(std::uint32_t))) != 0)
      return nullptr;
    for (int y = 0; y < hgt; ++y)
      for (int x = 0; x < w; ++x) out->row(y)[x] &= 0x00FFFFFFu;
    return out;
  }

  void dump() {
    const gfx::BitmapPtr shown = readBack(form.hwnd());
    if (!shown) return;
    const std::filesystem::path path = *options.dumpOnSignal;
    std::filesystem::path part = path;
    part += ".part";
    try {
      gfx::writePngFile(*shown, part);
      std::filesystem::rename(part, path);  // readers never see half a file
    } catch (const std::exception& ex) {
      std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), ex.what());
    }
  }
};

WindowFrontend::WindowFrontend(host::Form& form, Options options)
    : impl_(std::make_unique<Impl>(form, std::move(options))) {
  impl_->start();
}

WindowFrontend::~WindowFrontend() { impl_->stop(); }

bool WindowFrontend::ok() const { return impl_->ok; }
const std::string& WindowFrontend::error() const { return impl_->error; }
void WindowFrontend::step(int maxWaitMs) { impl_->step(maxWaitMs); }
bool WindowFrontend::done() const { return impl_->done || !impl_->ok; }

std::uint32_t WindowFrontend::sdlWindowId(win::Hwnd hwnd) const {
  auto it = impl_->mirrors.find(hwnd);
  return it == impl_->mirrors.end() || !it->second.window
             ? 0
             : SDL_GetWindowID(it->second.window.get());
}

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

bool displayAvailable() {
  if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    return false;
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return true;
}

int runWindows(host::Form& form, Options options) {
  WindowFrontend frontend(form, std::move(options));
  if (!frontend.ok()) {
    std::fprintf(stderr, "%s\n", frontend.error().c_str());
    return 1;
  }
  while (!frontend.done()) frontend.step(1000);
  return 0;
}

}  // namespace sdlfront
