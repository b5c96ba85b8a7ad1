#include "foundation/helpers.h"

#include <cmath>

#include "base/utf8.h"

namespace foundation {

std::optional<std::string> accessKeyFromCaption(std::string_view caption) {
  std::size_t amp = caption.find('&');
  if (amp == std::string_view::npos || amp + 1 >= caption.size()) return std::nullopt;
  std::string_view rest = caption.substr(amp + 1);
  if (rest[0] == '&' || rest[0] == ' ') return std::nullopt;
  return std::string(rest.substr(0, base::decodeUtf8At(rest, 0).bytes));
}

gfx::Size picturePixelSize(const PicturePtr& picture) {
  if (!picture) return {0, 0};
  return {picture->pixelWidth(), picture->pixelHeight()};
}

float toContainerX(const Surface& s, float pixels) {
  return static_cast<float>(
      std::floor(s.scaleX(static_cast<double>(pixels), ScaleUnit::Pixels, ScaleUnit::ContainerPosition)));
}

float toContainerY(const Surface& s, float pixels) {
  return static_cast<float>(
      std::floor(s.scaleY(static_cast<double>(pixels), ScaleUnit::Pixels, ScaleUnit::ContainerPosition)));
}

void Control::raiseMouseInContainerUnits(DispId id, std::int16_t button, std::int16_t shift, float x,
                                         float y) {
  const Surface& s = site().surface();
  float cx = toContainerX(s, x);
  float cy = toContainerY(s, y);
  raise(id, button, shift, cx, cy);
}

bool cursorOverWindow(Site& site) {
  const Desktop& w = site.desktop();
  return w.windowFromPoint(w.cursorPos()) == site.surface().hWnd();
}

gfx::Rect extenderRectPixels(Site& site) {
  const Surface& s = site.surface();
  const Extender& e = site.extender();
  auto px = [&](float f, bool horizontal) {
    const auto v = static_cast<double>(f);
    return horizontal ? s.scaleX(v, ScaleUnit::ContainerPosition, ScaleUnit::Pixels)
                      : s.scaleY(v, ScaleUnit::ContainerPosition, ScaleUnit::Pixels);
  };
  int left = gfx::roundHalfEven(px(e.left(), true));
  int top = gfx::roundHalfEven(px(e.top(), false));
  int right = gfx::roundHalfEven(px(e.width(), true) + left);
  int bottom = gfx::roundHalfEven(px(e.height(), false) + top);
  return {left, top, right, bottom};
}

bool cursorInExtenderRect(Site& site) {
  const Desktop& w = site.desktop();
  gfx::Point p = w.screenToClient(site.containerHwnd(), w.cursorPos());
  return extenderRectPixels(site).contains(p);
}

bool leftButtonDown(Site& site) { return site.desktop().asyncKeyState(VK_LBUTTON) != 0; }

std::size_t utf8Length(std::string_view s) { return base::utf8Length(s); }

}  // namespace foundation
