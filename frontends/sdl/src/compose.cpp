#include "sdlfront/compose.h"

#include <memory>

namespace sdlfront {

namespace {

// Draws hwnd's surface with its top-left at `at` in `out`, only inside
// `clip` (in out's pixels), then its visible children over it.
void drawWindow(const win::WindowSystem& ws, win::Hwnd hwnd, gfx::Point at, const gfx::Rect& clip,
                gfx::Bitmap& out) {
  const gfx::Rect client = ws.clientRect(hwnd);
  const gfx::Rect area = client.offset(at.x, at.y).intersect(clip);
  if (area.empty()) return;
  const gfx::BitmapPtr& surface = ws.surface(hwnd);
  const std::vector<std::uint8_t>* shape = ws.shape(hwnd);
  if (surface && !surface->monochrome()) {
    for (int y = area.top; y < area.bottom; ++y) {
      const int sy = y - at.y;
      if (sy >= surface->height()) break;
      const std::uint32_t* src = surface->row(sy);
      std::uint32_t* dst = out.row(y);
      for (int x = area.left; x < area.right; ++x) {
        const int sx = x - at.x;
        if (sx >= surface->width()) break;
        if (shape && !ws.insideShape(hwnd, {sx, sy})) continue;
        dst[x] = src[sx];
      }
    }
  }
  for (win::Hwnd child : ws.children(hwnd)) {
    if (!(ws.style(child) & win::WS_VISIBLE)) continue;
    const gfx::Rect r = ws.rectInParent(child);
    drawWindow(ws, child, {at.x + r.left, at.y + r.top}, area, out);
  }
}

}  // namespace

gfx::BitmapPtr composeWindow(const win::WindowSystem& ws, win::Hwnd hwnd) {
  if (!ws.isWindow(hwnd)) return nullptr;
  const gfx::Rect client = ws.clientRect(hwnd);
  auto out = std::make_shared<gfx::Bitmap>(client.width(), client.height());
  drawWindow(ws, hwnd, {0, 0}, client, *out);
  return out;
}

}  // namespace sdlfront
