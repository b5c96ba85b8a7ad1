#pragma once
// The real-window front-end's insides, shared by its parts: the window
// mirrors (mirrors.cpp), input and the loop (input.cpp), message boxes
// (message_boxes.cpp), and starting, stopping and the event log
// (run_windows.cpp).

#include <SDL.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "gfx/objects.h"
#include "host/tooltip_window.h"
#include "sdlfront/run_windows.h"

namespace sdlfront {

// Set by SIGUSR1 when a dump file is asked for; the loop writes it.
extern volatile std::sig_atomic_t gDumpRequested;
extern "C" void onDumpSignal(int);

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

// Message boxes as real modal boxes over the form's window, each also told
// to the log ("msgbox STYLE "TEXT"", as the scenario log has it).
class SdlMessageBoxes final : public win::MessageBoxService {
 public:
  SdlMessageBoxes(std::function<SDL_Window*()> parent, std::function<void(std::string)> log)
      : parent_(std::move(parent)), log_(std::move(log)) {}
  int show(win::Hwnd, std::string_view text, std::string_view title, std::uint32_t style) override;

 private:
  std::function<SDL_Window*()> parent_;
  std::function<void(std::string)> log_;
};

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

  void start();
  void stop();

  // A form that is shown and active has a focused control: the first in the
  // tab order unless one of its controls has the focus already.
  void activate();
  void setRealToday();
  void openLog();
  void writeLog(const std::string& line);

  // --- the loop ---------------------------------------------------------------
  void step(int maxWaitMs);
  void advanceClock();
  win::Hwnd hwndOfWindowId(std::uint32_t id) const;
  gfx::Point toScreen(win::Hwnd hwnd, int x, int y) const;

  // A point on no window of ours, for when the pointer has left them all.
  gfx::Point outsideEverything() const;
  void handle(const SDL_Event& e);
  void handleWindowEvent(const SDL_WindowEvent& w);

  // --- windows ----------------------------------------------------------------
  bool isToolWindow(win::Hwnd h) const;
  bool createMirror(win::Hwnd h, Mirror& m);
  void syncWindows();

  // The input method's candidate window opens by the focused control.
  void followFocus();
  gfx::BitmapPtr compose(win::Hwnd h) const;
  void present();
  void upload(Mirror& m, const gfx::Bitmap& picture);
  gfx::BitmapPtr readBack(win::Hwnd h) const;
  void dump();
};

}  // namespace sdlfront
