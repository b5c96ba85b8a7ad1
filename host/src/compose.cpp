/*
 * Builds the picture of a window as it would appear on screen, from the surfaces that the window
 * system keeps for each window. A window's own surface is painted first, then its visible children
 * in the order ws.children gives them, recursively, each clipped to the part of its parent that
 * shows. Owned top-level windows can be laid over the result in a separate step. Monochrome
 * bitmaps are skipped.
 */
#include "host/compose.h"

#include <memory>

namespace host {

// Copies the pixels of the window's surface, placed at `at`, that fall inside both the clip and
// the output bitmap. When the window has a shape, it is read row-major at the surface's width, and
// a zero byte leaves the output pixel as it was.
void drawWindowSurface(const win::WindowSystem& ws, win::Hwnd hwnd, gfx::Bitmap& out, gfx::Point at,
                       const gfx::Rect& clip) {
  const gfx::BitmapPtr& src = ws.surface(hwnd);
  if (!src || src->monochrome() || out.monochrome()) return;
  const std::vector<std::uint8_t>* shape = ws.shape(hwnd);
  gfx::Rect r = clip.intersect(gfx::Rect::xywh(at.x, at.y, src->width(), src->height()))
                    .intersect(gfx::Rect{0, 0, out.width(), out.height()});
  for (int y = r.top; y < r.bottom; ++y) {
    const std::uint32_t* s = src->row(y - at.y);
    std::uint32_t* d = out.row(y);
    for (int x = r.left; x < r.right; ++x) {
      int sx = x - at.x;
      if (shape) {
        std::size_t i = static_cast<std::size_t>((y - at.y) * src->width() + sx);
        if (i >= shape->size() || (*shape)[i] == 0) continue;
      }
      d[x] = s[sx];
    }
  }
}

// Returns true as soon as the walk reaches stopAt, which ends drawing at every level. Nothing from
// stopAt onward in child order is painted, and a hidden child that contains stopAt also ends the
// walk. Children later in the list paint over earlier ones.
bool drawWindowTree(const win::WindowSystem& ws, win::Hwnd parent, gfx::Bitmap& out, gfx::Point origin,
                    const gfx::Rect& clip, win::Hwnd stopAt) {
  for (win::Hwnd child : ws.children(parent)) {
    if (child == stopAt) return true;
    bool holdsStop = stopAt && ws.isChild(child, stopAt);
    if (!(ws.style(child) & win::WS_VISIBLE)) {
      if (holdsStop) return true;
      continue;
    }
    gfx::Rect r = ws.rectInParent(child).offset(origin.x, origin.y);
    gfx::Rect inner = clip.intersect(r);
    if (!inner.empty()) drawWindowSurface(ws, child, out, {r.left, r.top}, inner);
    if (drawWindowTree(ws, child, out, {r.left, r.top}, inner, stopAt)) return true;
    if (holdsStop) return true;
  }
  return false;
}

// Returns null when there is no such window. Otherwise the bitmap has the size of the window's
// client area.
gfx::BitmapPtr composeWindow(const win::WindowSystem& ws, win::Hwnd hwnd) {
  if (!ws.isWindow(hwnd)) return nullptr;
  const gfx::Rect client = ws.clientRect(hwnd);
  auto out = std::make_shared<gfx::Bitmap>(client.width(), client.height());
  const gfx::Rect all{0, 0, out->width(), out->height()};
  drawWindowSurface(ws, hwnd, *out, {0, 0}, all);
  drawWindowTree(ws, hwnd, *out, {0, 0}, all);
  return out;
}

// Climbs from each owner to its top-level window, for at most 64 steps. It answers true on
// reaching `top`, and false when the chain ends, comes back to hwnd, or runs out of steps.
bool ownedBy(const win::WindowSystem& ws, win::Hwnd hwnd, win::Hwnd top) {
  if (!top || hwnd == top) return false;
  // Bounded: an owner chain never loops, but a bad one must not hang us.
  win::Hwnd h = hwnd;
  for (int depth = 0; depth < 64 && h; ++depth) {
    const win::Hwnd o = ws.owner(h);
    if (!o) return false;
    h = ws.topLevel(o);
    if (h == top) return true;
    if (h == hwnd) return false;
  }
  return false;
}

// screenOrigin is the screen position of the bitmap's top-left corner. Each visible top-level
// window owned by `top` is placed at its client origin relative to that corner, and windows lying
// wholly outside the bitmap are skipped.
void drawOwnedWindows(const win::WindowSystem& ws, win::Hwnd top, gfx::Bitmap& out, gfx::Point screenOrigin) {
  for (win::Hwnd h : ws.topLevelWindows()) {
    if (h == top || !ws.isVisible(h) || !ownedBy(ws, h, top)) continue;
    const gfx::Point at = ws.clientToScreen(h, {0, 0});
    const gfx::Point o{at.x - screenOrigin.x, at.y - screenOrigin.y};
    const gfx::Rect client = ws.clientRect(h);
    const gfx::Rect clip = gfx::Rect::xywh(o.x, o.y, client.width(), client.height())
                               .intersect(gfx::Rect{0, 0, out.width(), out.height()});
    if (clip.empty()) continue;
    drawWindowSurface(ws, h, out, o, clip);
    drawWindowTree(ws, h, out, o, clip);
  }
}

}  // namespace host
