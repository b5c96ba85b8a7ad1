/*
 * Builds what a user would see of a form without a screen. The form's composed client area has the
 * visible windows it owns drawn over it, and the result can be cropped to one control, written to
 * PNG or sampled at a point. Coordinates move from screen space to the form's client space by
 * subtracting the client origin. Each sampling call composes a fresh snapshot.
 */
#include "headless/headless.h"

#include <cstdio>

#include "foundation/color.h"
#include "gfx/image_io.h"
#include "host/compose.h"

namespace headless {

gfx::Rect controlRectInForm(const host::ControlSite& site) {
  const win::WindowSystem& ws = site.form().windows();
  const gfx::Point origin = ws.clientToScreen(site.form().hwnd(), {0, 0});
  // Window rectangles are in screen coordinates, so subtracting the form's client origin gives
  // form pixels: origin (100, 50) and a window at (110, 70) give (10, 20).
  return ws.windowRect(site.hwnd()).offset(-origin.x, -origin.y);
}

gfx::BitmapPtr crop(const gfx::Bitmap& bitmap, const gfx::Rect& part) {
  // Clipping first keeps the copy loop inside the source, so a control partly off the form yields
  // only its visible part.
  const gfx::Rect r = part.intersect({0, 0, bitmap.width(), bitmap.height()});
  auto out = std::make_shared<gfx::Bitmap>(r.width(), r.height());
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x) out->setPixel(x, y, bitmap.pixel(r.left + x, r.top + y));
  return out;
}

gfx::BitmapPtr snapshot(const host::Form& form) {
  gfx::BitmapPtr all = form.compose();
  const win::WindowSystem& ws = form.windows();
  // Owned windows are placed by screen position, so the form's client origin is passed to shift
  // them into the bitmap.
  host::drawOwnedWindows(ws, form.hwnd(), *all, ws.clientToScreen(form.hwnd(), {0, 0}));
  return all;
}

gfx::BitmapPtr snapshot(const host::Form& form, const host::ControlSite& site) {
  const gfx::BitmapPtr all = snapshot(form);
  return crop(*all, controlRectInForm(site));
}

void writeSnapshot(const host::Form& form, const std::filesystem::path& png) {
  gfx::writePngFile(*snapshot(form), png);
}

void writeSnapshot(const host::Form& form, const host::ControlSite& site, const std::filesystem::path& png) {
  gfx::writePngFile(*snapshot(form, site), png);
}

foundation::OleColor composedColor(const host::Form& form, const host::ControlSite& site, int x, int y,
                                   bool* inside) {
  const gfx::BitmapPtr all = snapshot(form);
  const gfx::Rect r = controlRectInForm(site);
  // x and y are relative to the control but are not limited to its rectangle; only the form's
  // bounds decide inside.
  const int fx = r.left + x, fy = r.top + y;
  const bool in = fx >= 0 && fy >= 0 && fx < all->width() && fy < all->height();
  if (inside) *inside = in;
  return in ? foundation::oleFromRgb(all->pixel(fx, fy) & 0xFFFFFF) : 0;
}

foundation::OleColor screenColor(const host::Form& form, int x, int y, bool* inside) {
  const win::WindowSystem& ws = form.windows();
  const gfx::Point p{x, y};
  // The topmost owned window under the point, else the form's client area.
  const auto tops = ws.topLevelWindows();
  // Walking the list from its end takes the first covering window as the topmost; only each
  // window's client area is tested.
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    const win::Hwnd h = *it;
    if (h == form.hwnd() || !ws.isVisible(h) || !host::ownedBy(ws, h, form.hwnd())) continue;
    const gfx::Point at = ws.clientToScreen(h, {0, 0});
    const gfx::Rect client = ws.clientRect(h).offset(at.x, at.y);
    if (!client.contains(p)) continue;
    const gfx::BitmapPtr img = host::composeWindow(ws, h);
    if (inside) *inside = true;
    return foundation::oleFromRgb(img->pixel(x - at.x, y - at.y) & 0xFFFFFF);
  }
  const gfx::Point at = ws.clientToScreen(form.hwnd(), {0, 0});
  const gfx::BitmapPtr all = snapshot(form);
  const int fx = x - at.x, fy = y - at.y;
  const bool in = fx >= 0 && fy >= 0 && fx < all->width() && fy < all->height();
  if (inside) *inside = in;
  return in ? foundation::oleFromRgb(all->pixel(fx, fy) & 0xFFFFFF) : 0;
}

std::string oleHex(foundation::OleColor c) {
  char buf[16];
  // The value is padded to eight hex digits, so 0xFF gives &H000000FF&, which needs 12 bytes with
  // the terminator.
  std::snprintf(buf, sizeof buf, "&H%08X&", c);
  return buf;
}

}  // namespace headless
