// Floating the list window out of the control as a tool window owned by the
// form, and taking it back as a hidden child.

#include "foundation/messages.h"
#include "internal.h"
#include "skDropField/skDropField.h"

namespace skDropFieldLib {

using namespace detail;

namespace {
foundation::Hwnd listWindow(const foundation::ControlPtr& picList) {
  return picList ? static_cast<foundation::Hwnd>(get(picList, "hWnd").toInt32()) : 0;
}
}  // namespace

// Exactly the tool-window style, so that the list never shows in the task bar.
void skDropField::makeListToolWindow() {
  if (const auto h = listWindow(picList_)) site().desktop().setExStyle(h, foundation::WS_EX_TOOLWINDOW);
}

void skDropField::floatList(const gfx::Rect& screen) {
  auto& d = site().desktop();
  const auto h = listWindow(picList_);
  if (!h) return;
  if (d.parent(h) != 0) d.setParent(h, 0);
  d.setWindowPos(h, foundation::HWND_TOP, screen.left, screen.top, screen.width(), screen.height(),
                 foundation::SWP_NOACTIVATE);
}

void skDropField::showList() {
  if (const auto h = listWindow(picList_)) site().desktop().show(h, true);
}

void skDropField::dockList() {
  auto& d = site().desktop();
  const auto h = listWindow(picList_);
  if (!h || !d.isWindow(h)) return;
  d.show(h, false);
  if (d.parent(h) != site().surface().hWnd()) d.setParent(h, site().surface().hWnd());
}

gfx::Rect skDropField::listScreenRect() const {
  const auto h = listWindow(picList_);
  return h ? site().desktop().windowRect(h) : gfx::Rect{};
}

}  // namespace skDropFieldLib
