// Popup menus: one top-level window per open menu, its state owned by its
// procedure and reachable through its user data.

#include "win/menu.h"

#include <algorithm>
#include <memory>

#include "gfx/draw.h"
#include "gfx/system_colors.h"
#include "impl.h"
#include "text/draw_text.h"
#include "text/font.h"

namespace win {
namespace {

// kBorder is the frame inset around the items, kTextLeft is the text indent within an item, and
// kSeparatorHeight is a separator row's height.
constexpr int kBorder = 3;
constexpr int kTextLeft = 20;
constexpr int kSeparatorHeight = 9;
constexpr gfx::Rgb kMenuFace = gfx::systemColor(gfx::COLOR_MENU);
constexpr gfx::Rgb kMenuText = gfx::systemColor(gfx::COLOR_MENUTEXT);
constexpr gfx::Rgb kLight = gfx::systemColor(gfx::COLOR_BTNHIGHLIGHT);
constexpr gfx::Rgb kShadow = gfx::systemColor(gfx::COLOR_BTNSHADOW);
constexpr gfx::Rgb kDark = gfx::systemColor(gfx::COLOR_3DDKSHADOW);
constexpr gfx::Rgb kHighlight = gfx::systemColor(gfx::COLOR_HIGHLIGHT);
constexpr gfx::Rgb kHighlightText = gfx::systemColor(gfx::COLOR_HIGHLIGHTTEXT);

// Drops each '&' marker and keeps the character after it, so "&File" becomes "File" and "a&&b"
// becomes "a&b". A trailing '&' is kept.
std::string plain(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&' && i + 1 < s.size()) ++i;
    out += s[i];
  }
  return out;
}

// Lowercases ASCII letters only.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// One open popup's state. The window's procedure lambda holds the owning shared_ptr, and the
// window's user data holds a raw pointer for menuOf.
struct Menu : std::enable_shared_from_this<Menu> {
  WindowSystem& ws;
  Hwnd hwnd = 0;
  std::vector<MenuItem> items;
  std::function<void(std::uint32_t)> chosen;
  text::FontPtr font;
  // Parallel to items, filled by openPopupMenu. Separators have rectangles too.
  std::vector<gfx::Rect> rects;  // each item's rectangle in the menu
  // Index of the highlighted item, or -1 for none.
  int hot = -1;
  // Cleared by close and by WM_DESTROY, so close does its work only once.
  bool open = true;

  explicit Menu(WindowSystem& w) : ws(w) {}

  // May return a separator or a disabled item; callers filter with selectable.
  int itemAt(gfx::Point p) const {
    for (std::size_t i = 0; i < rects.size(); ++i)
      if (rects[i].contains(p)) return static_cast<int>(i);
    return -1;
  }
  bool selectable(int i) const {
    return i >= 0 && i < static_cast<int>(items.size()) && items[static_cast<std::size_t>(i)].enabled &&
           !items[static_cast<std::size_t>(i)].separator;
  }
  void setHot(int i) {
    if (i != hot) {
      hot = i;
      ws.invalidate(hwnd);
    }
  }
  // Cycles in direction d, skipping separators and disabled items. From -1 it starts at the first
  // or last item. With 4 items, hot 3 and d 1, it tries index 0 first. If nothing is selectable,
  // hot is unchanged.
  void step(int d) {
    const int n = static_cast<int>(items.size());
    int i = hot;
    for (int k = 0; k < n; ++k) {
      i = i < 0 ? (d > 0 ? 0 : n - 1) : (i + d + n) % n;
      if (selectable(i)) {
        setHot(i);
        return;
      }
    }
  }
  void close() {
    if (!open) return;
    // Destroying the window can free the procedure that owns this menu, so keep holds it alive
    // until close returns.
    const auto keep = shared_from_this();  // the window's procedure holds the last reference
    // Cleared before releaseCapture, so the WM_CAPTURECHANGED this menu receives does not call
    // close again.
    open = false;
    if (ws.menuWindow() == hwnd) ws.setMenuWindow(0);
    if (ws.capture() == hwnd) ws.releaseCapture();
    ws.destroy(hwnd);
  }
  // The id and callback are copied first, because close ends the menu. The callback runs after the
  // window is gone, so it may open another menu.
  void choose(int i) {
    if (!selectable(i) || !open) return;
    const auto keep = shared_from_this();
    const std::uint32_t id = items[static_cast<std::size_t>(i)].id;
    auto callback = chosen;
    close();
    if (callback) callback(id);
  }
  void paint() {
    gfx::DcPtr dc = ws.windowDc(hwnd);
    const gfx::Rect c = ws.clientRect(hwnd);
    auto fill = [&](const gfx::Rect& r, gfx::Rgb color) {
      const gfx::Brush b(color);
      gfx::fillRect(*dc, r, b);
    };
    // The face fill is drawn first. The outer top and left rows are then repainted in the face
    // colour.
    fill(c, kMenuFace);
    // The raised frame: light and dark outside, white and grey inside.
    fill({c.left, c.top, c.right, c.top + 1}, kMenuFace);
    fill({c.left, c.top, c.left + 1, c.bottom}, kMenuFace);
    fill({c.left + 1, c.top + 1, c.right - 1, c.top + 2}, kLight);
    fill({c.left + 1, c.top + 1, c.left + 2, c.bottom - 1}, kLight);
    fill({c.left, c.bottom - 1, c.right, c.bottom}, kDark);
    fill({c.right - 1, c.top, c.right, c.bottom}, kDark);
    fill({c.left + 1, c.bottom - 2, c.right - 1, c.bottom - 1}, kShadow);
    fill({c.right - 2, c.top + 1, c.right - 1, c.bottom - 1}, kShadow);
    dc->selectFont(font);
    dc->setBkMode(gfx::BkMode::Transparent);
    for (std::size_t i = 0; i < items.size(); ++i) {
      const MenuItem& it = items[i];
      const gfx::Rect& r = rects[i];
      if (it.separator) {
        // A two-pixel etched line, shadow over light, near the middle of the separator's row.
        const int y = r.top + r.height() / 2 - 1;
        fill({r.left + 1, y, r.right - 1, y + 1}, kShadow);
        fill({r.left + 1, y + 1, r.right - 1, y + 2}, kLight);
        continue;
      }
      const bool lit = static_cast<int>(i) == hot;
      if (lit) fill(r, kHighlight);
      gfx::Rect tr{r.left + kTextLeft, r.top, r.right, r.bottom};
      const unsigned flags = text::DT_SINGLELINE | text::DT_VCENTER | text::DT_LEFT;
      // A disabled item is drawn in light at an offset of (1,1), then in shadow on top, which
      // gives the etched look.
      if (!it.enabled && !lit) {  // etched
        gfx::Rect er = tr.offset(1, 1);
        dc->setTextColor(kLight);
        text::drawText(*dc, it.text, er, flags);
      }
      dc->setTextColor(!it.enabled ? kShadow : lit ? kHighlightText : kMenuText);
      text::drawText(*dc, it.text, tr, flags);
    }
  }
  LResult proc(Hwnd h, Msg m, WParam w, LParam l) {
    switch (m) {
      case WM_PAINT:
        paint();
        return 0;
      case WM_MOUSEMOVE: {
        const int i = itemAt(pointFromParam(l));
        setHot(selectable(i) ? i : -1);
        return 0;
      }
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
      case WM_MBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
      case WM_RBUTTONDBLCLK:
        // With the capture held, presses anywhere reach the menu in its client coordinates. A
        // press outside closes it, and a press inside waits for the release.
        if (!ws.clientRect(h).contains(pointFromParam(l))) close();
        return 0;
      case WM_LBUTTONUP:
      case WM_RBUTTONUP: {
        // An item is chosen on release, so a press, a drag onto an item and a release selects that
        // item.
        const int i = itemAt(pointFromParam(l));
        if (selectable(i)) choose(i);
        return 0;
      }
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN:
        switch (w) {
          case VK_UP: step(-1); break;
          case VK_DOWN: step(1); break;
          // Resetting hot makes step start from the first or last item.
          case VK_HOME: hot = -1; step(1); break;
          case VK_END: hot = -1; step(-1); break;
          case VK_MENU: close(); break;
          default: break;
        }
        return 0;
      case WM_CHAR:
      case WM_SYSCHAR: {
        // Enter and Esc act on their characters, so that nothing of the key
        // but its release reaches the window under the menu.
        const char32_t ch = static_cast<char32_t>(w);
        // choose ignores an invalid hot, so Enter with nothing highlighted does nothing.
        if (ch == 13) choose(hot);
        if (ch == 27) close();
        // Only printable ASCII can be a mnemonic.
        if (ch >= 128 || ch < 32) return 0;
        // The first item whose character after its first '&' matches, ignoring case, decides. If
        // that item is disabled, choose does nothing and the search still stops.
        for (std::size_t i = 0; i < items.size(); ++i) {
          const std::string& t = items[i].text;
          const std::size_t amp = t.find('&');
          if (amp != std::string::npos && amp + 1 < t.size() &&
              lower(t[amp + 1]) == lower(static_cast<char>(ch))) {
            choose(static_cast<int>(i));
            return 0;
          }
        }
        return 0;
      }
      case WM_CAPTURECHANGED:
        // Another window took the mouse: the menu is over.
        if (open && static_cast<Hwnd>(l) != h) close();
        return 0;
      case WM_DESTROY:
        // However the window is destroyed, the menu registration is cleared here.
        open = false;
        if (ws.menuWindow() == h) ws.setMenuWindow(0);
        return 0;
      default:
        return ws.defWindowProc(h, m, w, l);
    }
  }
};

// Checks the class before reading the user data as a Menu pointer.
Menu* menuOf(const WindowSystem& ws) {
  const Hwnd h = ws.menuWindow();
  if (!h || ws.className(h) != kMenuClass) return nullptr;
  return reinterpret_cast<Menu*>(ws.userData(h));
}

}  // namespace

Hwnd WindowSystem::setMenuWindow(Hwnd menu) {
  const Hwnd old = impl_->menuWnd;
  impl_->menuWnd = menu;
  return old;
}

// Returns 0 once the stored handle no longer names a window.
Hwnd WindowSystem::menuWindow() const { return impl_->find(impl_->menuWnd) ? impl_->menuWnd : 0; }

Hwnd openPopupMenu(WindowSystem& ws, Hwnd owner, gfx::Point screen, std::vector<MenuItem> items,
                   std::function<void(std::uint32_t)> chosen) {
  // Only one popup is open at a time; the old one closes even when the new item list is empty.
  closePopupMenu(ws);
  if (items.empty()) return 0;
  auto menu = std::make_shared<Menu>(ws);
  menu->items = std::move(items);
  menu->chosen = std::move(chosen);
  menu->font = text::Font::createStock(text::FontSpec{});
  const int itemHeight = menu->font->metrics().height + 7;
  int width = 0, height = kBorder;
  for (const MenuItem& it : menu->items) {
    const int h = it.separator ? kSeparatorHeight : itemHeight;
    if (!it.separator) width = std::max(width, text::textExtent(*menu->font, plain(it.text)).width);
    // The right edges are set once the widest text is known.
    menu->rects.push_back({kBorder, height, 0, height + h});
    height += h;
  }
  height += kBorder;
  // Text width plus the indents on both sides and the borders, at least 100. For example, 60
  // pixels of text gives 60 + 40 + 6 = 106.
  width = std::max(100, width + 2 * kTextLeft + 2 * kBorder);
  for (gfx::Rect& r : menu->rects) r.right = width - kBorder;
  // Kept on the screen: flipped to the left or upwards where it would leave it.
  const gfx::Size scr = ws.screenSize();
  int x = screen.x, y = screen.y;
  // Flipped to the other side of the point. For example, x 700 with width 150 on an 800-wide
  // screen moves to 550, and the result never goes below 0.
  if (x + width > scr.width) x = std::max(0, x - width);
  if (y + height > scr.height) y = std::max(0, y - height);

  CreateParams p;
  p.className = kMenuClass;
  p.style = WS_POPUP | WS_VISIBLE;
  p.exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
  p.owner = ws.isWindow(owner) ? owner : 0;
  p.rect = gfx::Rect::xywh(x, y, width, height);
  // The lambda's copy of the shared_ptr is what keeps the Menu alive for the window's lifetime.
  p.proc = [menu](Hwnd h, Msg m, WParam w, LParam l) { return menu->proc(h, m, w, l); };
  const Hwnd h = ws.create(p);
  if (!h) return 0;
  menu->hwnd = h;
  ws.setUserData(h, reinterpret_cast<std::intptr_t>(menu.get()));
  ws.setMenuWindow(h);
  // The capture sends clicks outside the menu to it, which lets them close it.
  ws.setCapture(h);
  return h;
}

void closePopupMenu(WindowSystem& ws) {
  if (Menu* m = menuOf(ws)) m->close();
}

std::vector<MenuItem> openMenuItems(const WindowSystem& ws) {
  if (const Menu* m = menuOf(ws)) return m->items;
  return {};
}

bool chooseMenuItem(WindowSystem& ws, std::string_view text) {
  Menu* m = menuOf(ws);
  if (!m) return false;
  for (std::size_t i = 0; i < m->items.size(); ++i) {
    if (!m->selectable(static_cast<int>(i)) || !sameText(plain(m->items[i].text), text)) continue;
    m->choose(static_cast<int>(i));
    return true;
  }
  return false;
}

}  // namespace win
