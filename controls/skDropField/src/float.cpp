// Floating the list window out of the control and taking it back.

#include "internal.h"
#include "skDropField/skDropField.h"

namespace skDropFieldLib {

using foundation::ScaleUnit;
using namespace detail;

void skDropField::floatList(const gfx::Rect& screen) {
  auto* e = site().constituentExtender(picList_);
  if (!e) return;
  auto& s = site().surface();
  const gfx::Point o = site().desktop().screenToClient(s.hWnd(), {screen.left, screen.top});
  e->move(static_cast<float>(s.scaleX(o.x, ScaleUnit::Pixels, ScaleUnit::Twips)),
          static_cast<float>(s.scaleY(o.y, ScaleUnit::Pixels, ScaleUnit::Twips)),
          static_cast<float>(s.scaleX(screen.width(), ScaleUnit::Pixels, ScaleUnit::Twips)),
          static_cast<float>(s.scaleY(screen.height(), ScaleUnit::Pixels, ScaleUnit::Twips)));
}

void skDropField::showList() {
  if (auto* e = site().constituentExtender(picList_)) e->setVisible(true);
}

void skDropField::dockList() {
  if (auto* e = site().constituentExtender(picList_)) e->setVisible(false);
}

gfx::Rect skDropField::listScreenRect() const {
  auto& s = site().surface();
  const auto h = static_cast<foundation::Hwnd>(get(picList_, "hWnd").toInt32());
  const gfx::Point o = site().desktop().clientToScreen(h, {0, 0});
  (void)s;
  return gfx::Rect::xywh(o.x, o.y, get(picList_, "ScaleWidth").toInt32() + 2,
                         get(picList_, "ScaleHeight").toInt32() + 2);
}

}  // namespace skDropFieldLib
