#pragma once
// The desktop services of the control contract, on the window system.

#include "foundation/desktop.h"
#include "win/window_system.h"

namespace host {

class WindowDesktop final : public foundation::Desktop {
 public:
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

 private:
  win::WindowSystem& ws_;
};

}  // namespace host
