/*
 * Declares WindowDesktop, which serves the control contract's desktop interface,
 * foundation::Desktop, from a win::WindowSystem. It keeps only a reference to that window system,
 * taken at construction, so its calls concern one set of windows, focus, capture, timers,
 * clipboard and hooks, and the window system must outlive it. The overrides are declared in the
 * contract's own types. The source checks that the matching window system types are equal, which
 * is why calls forward without conversion.
 */
#pragma once
// The desktop services of the control contract, on the window system.

#include "foundation/desktop.h"
#include "win/window_system.h"

namespace host {

// Being final, nothing can derive from it, so each override here is the last one.
class WindowDesktop final : public foundation::Desktop {
 public:
  // explicit blocks an implicit conversion from a WindowSystem; the reference is stored as is, so
  // nothing is copied or owned.
  explicit WindowDesktop(win::WindowSystem& windows) : ws_(windows) {}

  gfx::Point cursorPos() const override;
  foundation::Hwnd windowFromPoint(gfx::Point screen) const override;
  gfx::Point screenToClient(foundation::Hwnd hwnd, gfx::Point screen) const override;
  gfx::Point clientToScreen(foundation::Hwnd hwnd, gfx::Point client) const override;
  std::int16_t asyncKeyState(int vk) const override;
  void sendKeys(std::string_view keys) override;
  foundation::Hwnd capture() const override;
  foundation::Hwnd setCapture(foundation::Hwnd hwnd) override;
  void releaseCapture() override;
  foundation::Hwnd focus() const override;
  foundation::Hwnd setFocus(foundation::Hwnd hwnd) override;
  foundation::Hwnd nextTabStop(foundation::Hwnd from, bool backwards) const override;
  // tick takes no arguments; the source wraps it to fit the window system's timer callback.
  void setTimer(foundation::Hwnd hwnd, std::uint32_t id, std::uint32_t intervalMs, TimerProc tick) override;
  bool killTimer(foundation::Hwnd hwnd, std::uint32_t id) override;
  std::optional<std::string> clipboardText() const override;
  void setClipboardText(std::optional<std::string> text) override;
  int messageBox(foundation::Hwnd owner, std::string_view text, std::string_view title,
                 std::uint32_t style) override;
  std::uint64_t now() const override;
  double today() const override;
  double nowDate() const override;
  gfx::Size screenSize() const override;

  bool isWindow(foundation::Hwnd hwnd) const override;
  foundation::LResult sendMessage(foundation::Hwnd hwnd, foundation::Msg msg, foundation::WParam w,
                                  foundation::LParam l) override;
  void postMessage(foundation::Hwnd hwnd, foundation::Msg msg, foundation::WParam w,
                   foundation::LParam l) override;
  WndProc windowProc(foundation::Hwnd hwnd) const override;
  WndProc setWindowProc(foundation::Hwnd hwnd, WndProc proc) override;
  foundation::LResult callWindowProc(const WndProc& proc, foundation::Hwnd hwnd, foundation::Msg msg,
                                     foundation::WParam w, foundation::LParam l) override;
  foundation::LResult defWindowProc(foundation::Hwnd hwnd, foundation::Msg msg, foundation::WParam w,
                                    foundation::LParam l) override;
  // Gives an empty string for a handle that is not a window.
  std::string className(foundation::Hwnd hwnd) const override;
  std::uint32_t style(foundation::Hwnd hwnd) const override;
  std::uint32_t exStyle(foundation::Hwnd hwnd) const override;
  void setStyle(foundation::Hwnd hwnd, std::uint32_t style) override;
  void setExStyle(foundation::Hwnd hwnd, std::uint32_t exStyle) override;
  foundation::Hwnd parent(foundation::Hwnd hwnd) const override;
  foundation::Hwnd owner(foundation::Hwnd hwnd) const override;
  foundation::Hwnd setParent(foundation::Hwnd hwnd, foundation::Hwnd newParent) override;
  gfx::Rect windowRect(foundation::Hwnd hwnd) const override;
  void moveWindow(foundation::Hwnd hwnd, const gfx::Rect& rectInParent) override;
  bool setWindowPos(foundation::Hwnd hwnd, foundation::Hwnd insertAfter, int x, int y, int cx, int cy,
                    std::uint32_t flags) override;
  bool isVisible(foundation::Hwnd hwnd) const override;
  void show(foundation::Hwnd hwnd, bool visible) override;
  void bringToTop(foundation::Hwnd hwnd) override;
  void invalidate(foundation::Hwnd hwnd) override;
  void updateWindow(foundation::Hwnd hwnd) override;
  gfx::DcPtr windowDc(foundation::Hwnd hwnd) override;
  // Supplies the thread ids that enumThreadWindows and setCreationHook take.
  std::uint32_t currentThreadId() const override;
  void enumThreadWindows(std::uint32_t threadId,
                         const std::function<bool(foundation::Hwnd)>& fn) const override;
  // The returned handle is what unhook takes to remove the hook.
  HookHandle setCreationHook(std::uint32_t threadId, CreationHook hook) override;
  bool unhook(HookHandle hook) override;

 private:
  // Because this is a reference member, the desktop can never be pointed at another window system,
  // and its implicit copy assignment is deleted.
  win::WindowSystem& ws_;
};

}  // namespace host
