#pragma once
// The state behind WindowSystem, shared by the source files of this layer.

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "win/window_system.h"

namespace win {

struct Window {
  Hwnd hwnd = 0;
  std::string className;
  std::string text;
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
  Window* parent = nullptr;
  Hwnd owner = 0;
  gfx::Rect rect;                  // in the parent's client coordinates (screen when top-level)
  std::vector<Window*> children;   // bottom of the z-order first
  std::intptr_t userData = 0;
  // Shared so that a procedure replaced or a window destroyed while the
  // procedure runs does not pull the code from under it.
  std::shared_ptr<const WndProc> proc;
  std::shared_ptr<const WindowSystem::KeyPreview> preview;
  std::optional<std::vector<std::uint8_t>> shape;
  int shapeWidth = 0;
  int shapeHeight = 0;
  gfx::BitmapPtr surface;
  bool invalid = true;
  bool destroying = false;
  std::uint64_t created = 0;  // creation sequence
  std::uint64_t tabKey = 0;   // order among siblings for the tab order

  bool visibleFlag() const { return (style & WS_VISIBLE) != 0; }
  bool enabledFlag() const { return (style & WS_DISABLED) == 0; }
  bool topmost() const { return (exStyle & WS_EX_TOPMOST) != 0; }
};

struct Timer {
  Hwnd hwnd = 0;
  std::uint32_t id = 0;
  std::uint32_t interval = 0;
  std::uint64_t due = 0;
  std::uint64_t order = 0;  // ties of equal due times fire in this order
  std::shared_ptr<const TimerProc> proc;
};

struct PostedMessage {
  Hwnd hwnd;
  Msg msg;
  WParam w;
  LParam l;
};

// One synthesized keystroke waiting in the input queue.
struct KeyEvent {
  enum Kind { Down, Up, Char } kind;
  int vk;
  char32_t ch;
};

// Points from callers are kept where sums with window origins cannot overflow.
inline gfx::Point clampPoint(gfx::Point p) {
  constexpr int kLimit = 100'000'000;
  return {std::clamp(p.x, -kLimit, kLimit), std::clamp(p.y, -kLimit, kLimit)};
}

struct WindowSystem::Impl {
  explicit Impl(WindowSystem& ws);

  WindowSystem& self;
  std::unordered_map<Hwnd, std::unique_ptr<Window>> windows;
  std::vector<Window*> topLevels;  // bottom of the z-order first
  Hwnd nextHandle = 0x00010000;
  std::uint64_t creationCounter = 0;
  std::shared_ptr<const WndProc> defaultProc;

  std::deque<PostedMessage> posted;

  struct Hook {
    HookHandle handle;
    std::shared_ptr<const CreationHook> fn;
  };
  std::vector<Hook> hooks;  // oldest first; the newest runs first
  HookHandle nextHook = 1;

  // Input.
  gfx::Point cursor;
  Hwnd captureWnd = 0;
  bool captureImplicit = false;
  std::array<bool, 256> keys{};
  Hwnd focusWnd = 0;
  Hwnd menuWnd = 0;  // an open popup menu takes the keys
  std::deque<KeyEvent> keyQueue;
  int dispatchDepth = 0;
  bool drainingKeys = false;

  // Clock and timers.
  std::uint64_t now = 0;
  std::vector<Timer> timers;
  std::uint64_t timerCounter = 0;
  bool advancing = false;
  std::int64_t todayBaseMs = 0;  // milliseconds since day 0 at todaySetAt
  std::uint64_t todaySetAt = 0;

  // Desktop services.
  gfx::Size screen{1024, 768};
  std::optional<std::string> clipboard;
  MessageBoxService* messageBoxService = nullptr;
  std::vector<RecordedMessageBox> messageBoxes;
  std::vector<WindowObserver*> observers;

  // Lookups. Null for 0 or a handle of no live window.
  Window* find(Hwnd h) const {
    auto it = windows.find(h);
    return it == windows.end() ? nullptr : it->second.get();
  }
  Window* topLevelOf(Window* w) const {
    while (w->parent) w = w->parent;
    return w;
  }
  bool visible(const Window* w) const {
    for (; w; w = w->parent)
      if (!w->visibleFlag()) return false;
    return true;
  }
  // Mouse and keyboard input need the window and all its ancestors enabled.
  bool takesInput(const Window* w) const {
    for (; w; w = w->parent)
      if (!w->enabledFlag()) return false;
    return true;
  }
  gfx::Point clientOrigin(const Window* w) const {  // screen position of client (0, 0)
    gfx::Point p;
    for (; w; w = w->parent) {
      p.x += w->rect.left;
      p.y += w->rect.top;
    }
    return p;
  }
  std::vector<Window*>& siblings(Window* w) { return w->parent ? w->parent->children : topLevels; }

  // Everything that runs user code (procedures, timer callbacks, hooks) runs
  // inside one: keystrokes synthesized meanwhile wait until the outermost
  // one ends, as they wait in the platform's input queue.
  struct DispatchScope {
    explicit DispatchScope(Impl& i) : impl(i) { ++impl.dispatchDepth; }
    ~DispatchScope() { impl.endDispatch(); }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
    Impl& impl;
  };
  void endDispatch();
  void fireTimer(Timer& t, std::uint64_t at);

  LResult send(Window* w, Msg msg, WParam wp, LParam lp);
  static bool hits(const Window* w, gfx::Point client);  // inside the client area and the shape
  Window* windowAt(gfx::Point at) const;
  void collectPaints(Window* w, std::vector<Hwnd>& out) const;
  void placeTopLevelOnTop(Window* w);
  void removeFromSiblings(Window* w);
  void resizeSurface(Window* w);
  void destroyTree(Window* w);
  void changed(Hwnd h);
  void drainKeys();
  void deliverKey(const KeyEvent& e);
  WParam mouseFlags() const;
  void sendMouse(Window* target, Msg msg);
  void releaseCaptureTo(Hwnd newCapture);
};

}  // namespace win
