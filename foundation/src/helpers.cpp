/*
 * Small routines shared by controls. They read an access key from a caption, turn pixels into
 * container units, and ask the desktop where the cursor is and whether the left button is down.
 * They also check that a skin bitmap fits the cell layout a control expects. SkinCheck remembers
 * the last skin and layout it saw, so a misfit is reported once per change rather than on every
 * paint.
 */
#include "foundation/helpers.h"

#include <algorithm>
#include <cmath>

#include "base/utf8.h"

namespace foundation {

std::optional<std::string> accessKeyFromCaption(std::string_view caption) {
  std::size_t amp = caption.find('&');
  // Only the first '&' is looked at: in "A&&B&C" it is followed by '&', so there is no key, and
  // the later one is never searched.
  if (amp == std::string_view::npos || amp + 1 >= caption.size()) return std::nullopt;
  std::string_view rest = caption.substr(amp + 1);
  if (rest[0] == '&' || rest[0] == ' ') return std::nullopt;
  // The key is the whole UTF-8 character after the '&', so a multi-byte letter yields all of its
  // bytes.
  return std::string(rest.substr(0, base::decodeUtf8At(rest, 0).bytes));
}

gfx::Size picturePixelSize(const PicturePtr& picture) {
  if (!picture) return {0, 0};
  return {picture->pixelWidth(), picture->pixelHeight()};
}

float toContainerX(const Surface& s, float pixels) {
  // Container positions are floored, not rounded: 12.7 container units become 12.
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
  // Mouse positions arrive in pixels and are raised to the container in its own units, floored.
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
  // Right and bottom add the pixel extent to the already rounded left and top, then round again: a
  // left of 10.4 px gives 10, and a width of 20.6 px then gives a right of 31.
  int right = gfx::roundHalfEven(px(e.width(), true) + left);
  int bottom = gfx::roundHalfEven(px(e.height(), false) + top);
  return {left, top, right, bottom};
}

bool cursorInExtenderRect(Site& site) {
  const Desktop& w = site.desktop();
  // The cursor is taken in the container window's client coordinates, the same space as the
  // extender rectangle.
  gfx::Point p = w.screenToClient(site.containerHwnd(), w.cursorPos());
  return extenderRectPixels(site).contains(p);
}

bool leftButtonDown(Site& site) { return site.desktop().asyncKeyState(VK_LBUTTON) != 0; }

std::size_t utf8Length(std::string_view s) { return base::utf8Length(s); }

std::optional<std::string> skinMisfit(const PicturePtr& skin, const SkinLayout& l) {
  if (!skin) return std::nullopt;
  // A skin that is not a bitmap, or that has no bitmap data, is reported before any size is
  // measured.
  if (skin->type() != gfx::PictureType::Bitmap || !skin->bitmap()) return std::string("it is not a bitmap");
  const gfx::Size size = picturePixelSize(skin);
  const std::string got = "got " + std::to_string(size.width) + "x" + std::to_string(size.height);
  // A cell count below 1 is treated as 1, which keeps the divisions below from dividing by zero.
  const int cells = std::max(l.cells, 1);
  // Stacked cells are measured as side-by-side ones turned a quarter.
  const int along = l.stacked ? size.height : size.width;
  const int across = l.stacked ? size.width : size.height;
  const int cellAlong = l.stacked ? l.cellHeight : l.cellWidth;
  const int cellAcross = l.stacked ? l.cellWidth : l.cellHeight;
  const char* arrangement = l.stacked ? " cells stacked" : " cells side by side";
  // With both cell sizes given, the cross side must match exactly and the long side must hold at
  // least the count: 3 cells of 16x16 side by side fit 48x16 or 64x16 but not 48x17.
  if (l.cellWidth > 0 && l.cellHeight > 0) {
    const std::string want = std::to_string(cells) + " cells of " + std::to_string(l.cellWidth) + "x" +
                             std::to_string(l.cellHeight);
    if (across != cellAcross) return std::string(l.stacked ? "wrong width: " : "wrong height: ") + want + " wanted, " + got;
    if (along < cells * cellAlong) return "too few cells: " + want + " wanted, " + got;
    return std::nullopt;
  }
  // Without cell sizes, the long side must divide evenly by the count: 50 pixels in 3 cells is
  // refused, and 48 gives cells 16 wide.
  const std::string want = std::to_string(cells) + arrangement;
  if (along < cells) return "too few cells: " + want + " wanted, " + got;
  if (along % cells != 0) return std::string(l.stacked ? "the height" : "the width") + " does not divide into " + want + ", " + got;
  const int cw = along / cells;
  const int w = l.stacked ? across : cw, h = l.stacked ? cw : across;
  // Each cell must leave room for the border on both sides: with a border of 5, a cell 9 pixels
  // wide is refused.
  if (w < 2 * l.border || h < 2 * l.border)
    return "cells of " + std::to_string(w) + "x" + std::to_string(h) + " are narrower than twice the border (" +
           std::to_string(l.border) + ")";
  return std::nullopt;
}

void SkinCheck::operator()(Site& site, const PicturePtr& skin, const SkinLayout& layout) {
  // Checked once for each skin and layout: paints measure the skin every time.
  const bool sameSkin = skin.get() == skinAddress_ && !skin_.owner_before(skin) && !skin.owner_before(skin_);
  if (sameSkin && layout == layout_) return;
  skin_ = skin;
  skinAddress_ = skin.get();
  layout_ = layout;
  if (auto why = skinMisfit(skin, layout)) site.warn("skin does not fit: " + *why);
}

}  // namespace foundation
