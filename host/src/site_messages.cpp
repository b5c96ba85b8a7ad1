// A site's window procedure: the messages of the control's window turned into
// the control's notifications (paint, size, hit test, mouse with click
// recognition, keys, focus).

#include "site_surface.h"

namespace host {

std::int16_t SiteImpl::shiftState() const {
  auto& ws = form_.windows();
  std::int16_t s = 0;
  if (ws.asyncKeyState(win::VK_SHIFT)) s |= 1;
  if (ws.asyncKeyState(win::VK_CONTROL)) s |= 2;
  if (ws.asyncKeyState(win::VK_MENU)) s |= 4;
  return s;
}

win::LResult SiteImpl::proc(win::Hwnd h, win::Msg m, win::WParam w, win::LParam l) {
  auto& ws = form_.windows();
  if (state_ == State::Dead) return ws.defWindowProc(h, m, w, l);
  if (m == win::WM_NCHITTEST) return hitTest(l);
  Busy busy(*this);
  auto& c = *control_;
  auto point = [&] {
    gfx::Point p = win::pointFromParam(l);
    return std::pair<float, float>(static_cast<float>(p.x), static_cast<float>(p.y));
  };
  auto buttons = [&] {
    std::int16_t b = 0;
    if (w & win::MK_LBUTTON) b |= 1;
    if (w & win::MK_RBUTTON) b |= 2;
    if (w & win::MK_MBUTTON) b |= 4;
    return b;
  };
  auto buttonOf = [](win::Msg msg) -> std::int16_t {
    switch (msg) {
      case win::WM_LBUTTONDOWN: case win::WM_LBUTTONUP: case win::WM_LBUTTONDBLCLK: return 1;
      case win::WM_RBUTTONDOWN: case win::WM_RBUTTONUP: case win::WM_RBUTTONDBLCLK: return 2;
      default: return 4;
    }
  };

  switch (m) {
    case win::WM_PAINT:
      paint();
      return 0;
    case win::WM_SIZE:
      if (live()) handleResize();
      return 0;
    case win::WM_MOVE:
      if (live() && surface_->backStyle_ == 0) invalidate();
      return 0;
    case win::WM_MOUSEMOVE: {
      if (!enabledForInput()) return 0;
      const auto pt = point();
      notify("MouseMove", [&] { c.onMouseMove(buttons(), shiftState(), pt.first, pt.second); });
      return 0;
    }
    case win::WM_LBUTTONDOWN:
    case win::WM_RBUTTONDOWN:
    case win::WM_MBUTTONDOWN:
    case win::WM_RBUTTONDBLCLK:
    case win::WM_MBUTTONDBLCLK: {
      if (!enabledForInput()) return 0;
      std::int16_t b = buttonOf(m);
      if (b == 1) {
        if (canGetFocus_ && ws.focus() != hwnd_) setFocus();
        clickArmed_ = true;
      }
      if (!live()) return 0;
      const auto pt = point();
      notify("MouseDown", [&] { c.onMouseDown(b, shiftState(), pt.first, pt.second); });
      return 0;
    }
    case win::WM_LBUTTONDBLCLK: {
      // The second press of a double click: DblClick instead of MouseDown;
      // its release gives MouseUp and no Click.
      if (!enabledForInput()) return 0;
      if (canGetFocus_ && ws.focus() != hwnd_) setFocus();
      clickArmed_ = false;
      if (!live()) return 0;
      notify("DblClick", [&] { c.onDblClick(); });
      return 0;
    }
    case win::WM_LBUTTONUP:
    case win::WM_RBUTTONUP:
    case win::WM_MBUTTONUP: {
      if (!live()) return 0;
      std::int16_t b = buttonOf(m);
      const auto pt = point();
      notify("MouseUp", [&] { c.onMouseUp(b, shiftState(), pt.first, pt.second); });
      if (b == 1) {
        bool armed = clickArmed_;
        clickArmed_ = false;
        // Click when the release happens over the control that got the press.
        gfx::Point p = win::pointFromParam(l);
        gfx::Rect client = ws.clientRect(hwnd_);
        bool over = client.contains(p) && (!ws.shape(hwnd_) || ws.insideShape(hwnd_, p));
        if (armed && over && live()) notify("Click", [&] { c.onClick(); });
      }
      return 0;
    }
    case win::WM_KEYDOWN:
    case win::WM_KEYUP:
    case win::WM_SYSKEYDOWN:  // keys with Alt held (Alt+Down opens a drop-down)
    case win::WM_SYSKEYUP: {
      if (!enabledForInput()) return 0;
      if (w == win::VK_MENU) return 0;  // Alt on its own is the form's, for access keys
      auto code = static_cast<std::int16_t>(w);
      std::int16_t shift = shiftState();
      if (!ownersPreview(m, code, shift) || !live()) return 0;
      if (m == win::WM_KEYDOWN || m == win::WM_SYSKEYDOWN) notify("KeyDown", [&] { c.onKeyDown(code, shift); });
      else notify("KeyUp", [&] { c.onKeyUp(code, shift); });
      return 0;
    }
    case win::WM_CHAR: {
      if (!enabledForInput()) return 0;
      auto ascii = static_cast<std::int16_t>(w);
      if (!ownersPreview(m, ascii, 0) || !live()) return 0;
      notify("KeyPress", [&] { c.onKeyPress(ascii); });
      return 0;
    }
    case win::WM_SETFOCUS:
      if (live()) {
        focusEntered(static_cast<win::Hwnd>(w));
        // A control made of editors passes the focus on, after its own
        // EnterFocus, as the platform does.
        if (ws.focus() == hwnd_)
          if (const win::Hwnd target = constituentFocusTarget()) ws.setFocus(target);
      }
      return 0;
    case win::WM_KILLFOCUS:
      focusLeft(static_cast<win::Hwnd>(w));
      return 0;
    case win::WM_DESTROY:
      return 0;
    default:
      return ws.defWindowProc(h, m, w, l);
  }
}

bool SiteImpl::ownersPreview(win::Msg m, std::int16_t& key, std::int16_t shift) {
  std::vector<std::shared_ptr<SiteImpl>> owners;
  for (SiteImpl* o = owner_; o; o = o->owner_)
    if (o->surface_->keyPreview_) owners.push_back(o->shared_from_this());
  for (auto it = owners.rbegin(); it != owners.rend(); ++it) {
    SiteImpl& o = **it;
    if (!o.live()) continue;
    Busy keep(o);
    auto& c = *o.control_;
    switch (m) {
      case win::WM_KEYDOWN:
      case win::WM_SYSKEYDOWN: o.notify("KeyDown", [&] { c.onKeyDown(key, shift); }); break;
      case win::WM_KEYUP:
      case win::WM_SYSKEYUP: o.notify("KeyUp", [&] { c.onKeyUp(key, shift); }); break;
      default: o.notify("KeyPress", [&] { c.onKeyPress(key); }); break;
    }
    if (key == 0) return false;
  }
  return true;
}

// Asked by the window system for every pointer move and every window test
// of a hover tick. It draws nothing, so the back buffer is not copied after
// it (that copy used to double the cost of a move).
win::LResult SiteImpl::hitTest(win::LParam l) {
  if (surface_->backStyle_ != 0 || !live()) return win::HTCLIENT;
  Busy busy(*this, false);
  auto& ws = form_.windows();
  gfx::Point p = ws.screenToClient(hwnd_, win::pointFromParam(l));
  // A shaped control already owns every point of its shape; others start
  // from "outside" and the control claims what it draws.
  std::int32_t hit = ws.shape(hwnd_) ? 3 : 0;
  notify("HitTest", [&] { control_->onHitTest(static_cast<float>(p.x), static_cast<float>(p.y), hit); });
  return hit == 0 ? win::HTTRANSPARENT : win::HTCLIENT;
}

}  // namespace host
