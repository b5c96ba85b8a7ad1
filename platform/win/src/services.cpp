// Desktop services: the screen, the clipboard, message boxes and observers.

#include <algorithm>

#include "impl.h"

namespace win {

gfx::Size WindowSystem::screenSize() const { return impl_->screen; }

void WindowSystem::setScreenSize(gfx::Size size) {
  // Negative sizes are stored as 0, so the screen size is never negative; for example, {-5, 600}
  // is kept as {0, 600}.
  impl_->screen = {std::max(size.width, 0), std::max(size.height, 0)};
}

std::optional<std::string> WindowSystem::clipboardText() const { return impl_->clipboard; }

void WindowSystem::setClipboardText(std::optional<std::string> text) {
  impl_->clipboard = std::move(text);
}

int WindowSystem::messageBox(Hwnd owner, std::string_view text, std::string_view title,
                             std::uint32_t style) {
  Impl& I = *impl_;
  // Every call is recorded first, with its own copies of the strings, so a box is logged even when
  // an installed service shows nothing.
  I.messageBoxes.push_back({owner, std::string(text), std::string(title), style});
  // With no service installed, the box answers IDOK at once.
  return I.messageBoxService ? I.messageBoxService->show(owner, text, title, style) : IDOK;
}

void WindowSystem::setMessageBoxService(MessageBoxService* service) {
  impl_->messageBoxService = service;
}

const std::vector<RecordedMessageBox>& WindowSystem::recordedMessageBoxes() const {
  return impl_->messageBoxes;
}

void WindowSystem::addObserver(WindowObserver* observer) {
  auto& v = impl_->observers;
  // Null and an observer already in the list are ignored, so each observer hears of a change once.
  if (observer && std::find(v.begin(), v.end(), observer) == v.end()) v.push_back(observer);
}

void WindowSystem::removeObserver(WindowObserver* observer) {
  auto& v = impl_->observers;
  // Removing an observer that was never added changes nothing.
  v.erase(std::remove(v.begin(), v.end(), observer), v.end());
}

}  // namespace win
