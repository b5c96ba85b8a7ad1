// Layout and painting: the height snapped to whole rows, the row rectangles,
// the border, the rows and the marked selection. Everything is drawn into the
// surface's back buffer and shown by a refresh; a paint touches the visible
// rows only, however long the list is.

#include <algorithm>
#include <memory>

#include "foundation/color.h"
#include "gfx/dc_state.h"
#include "gfx/draw.h"
#include "skItemPanel/skItemPanel.h"
#include "skVertScroller/skVertScroller.h"
#include "text/draw_text.h"

namespace skItemPanelLib {

namespace {

int R(double v) { return gfx::roundClamped(v); }

gfx::Rect grown(const gfx::Rect& r) { return {r.left - 1, r.top - 1, r.right + 1, r.bottom + 1}; }

// A whole list redraw shows ampersands as they are; a single row redrawn for
// a selection change takes them as prefixes (hidden, next character
// underlined) and sits at the top of its rectangle.
constexpr unsigned kRowsFormat =
    text::DT_LEFT | text::DT_VCENTER | text::DT_SINGLELINE | text::DT_NOPREFIX | text::DT_END_ELLIPSIS;
constexpr unsigned kRowFormat = text::DT_LEFT | text::DT_TOP | text::DT_SINGLELINE | text::DT_END_ELLIPSIS;

}  // namespace

// --- layout ----------------------------------------------------------------------------

void skItemPanel::onResize() { layout(); }

void skItemPanel::onShow() {
  DrawFrame();
  showBuffer();
}

void skItemPanel::layout() {
  if (!attached()) return;
  FitHeight();
  setBarVisible(PageRows < ListCount());
  placeBar();
  PlaceItemRect();
  keepTopInRange();
  if (!ItemList.empty()) DrawRows(topIndex_);
  else clearSurface();
  DrawFrame();
  showBuffer();
}

void skItemPanel::FitHeight() {
  auto& surface = site().surface();
  LineHeight = std::max(0, R(surface.textHeight("g")));
  const int pitch = LineHeight + kRowGap;
  PageRows = std::max(0, (R(surface.scaleHeight()) - 2 * kMargin) / pitch);
  VisibleRows = std::min(ListCount(), PageRows);
  if (VS) VS->setLargeChange(PageRows);
  setBarMax();
  const int height = PageRows * pitch + 2 * kMargin;
  if (R(surface.scaleHeight()) == height || fitting_) return;
  // The new height comes back as a Resize, which finds it fitting.
  fitting_ = true;
  auto& ext = site().extender();
  const double twips = surface.scaleY(height, foundation::ScaleUnit::Pixels, foundation::ScaleUnit::Twips);
  try {
    ext.move(ext.left(), ext.top(), ext.width(), static_cast<float>(twips));
  } catch (...) {
  }
  fitting_ = false;
}

gfx::Rect skItemPanel::rowRect(std::int32_t r) const {
  gfx::Rect rect = ItemRect;
  rect.top = kMargin + r * (LineHeight + kRowGap);
  rect.bottom = rect.top + LineHeight;
  return rect;
}

void skItemPanel::setItemRect(std::int32_t r) { ItemRect = rowRect(r); }

void skItemPanel::PlaceItemRect() {
  const int width = R(site().surface().scaleWidth());
  ItemRect.left = kMargin;
  ItemRect.right = barShown() ? width - kBarFromRight - kMargin : width - kMargin;
}

// --- painting --------------------------------------------------------------------------

void skItemPanel::showBuffer() {
  if (attached()) site().surface().refresh();
}

void skItemPanel::clearSurface() {
  auto& surface = site().surface();
  gfx::fillRect(surface.dc(), {0, 0, R(surface.scaleWidth()), R(surface.scaleHeight())},
                gfx::Brush(foundation::translateColor(BackColor())));
}

void skItemPanel::DrawFrame() {
  auto& surface = site().surface();
  gfx::Dc& dc = surface.dc();
  gfx::DcStateGuard guard(dc);
  guard.pen(std::make_shared<gfx::Pen>(gfx::PenStyle::Solid, 1, foundation::translateColor(borderColor_)));
  guard.brush(gfx::Brush::stockHollow());
  gfx::rectangle(dc, 0, 0, R(surface.scaleWidth()), R(surface.scaleHeight()));
}

void skItemPanel::PaintSelection() {
  gfx::Dc& dc = site().surface().dc();
  const gfx::Brush highlight(foundation::translateColor(hightColor_));
  switch (focusStyle_) {
    case FocusOfficeXP: {
      gfx::DcStateGuard guard(dc);
      guard.pen(std::make_shared<gfx::Pen>(gfx::PenStyle::Solid, 1, foundation::translateColor(borderColor_)));
      guard.brush(gfx::Brush::stockHollow());
      const gfx::Rect band = grown(ItemRect);
      gfx::rectangle(dc, band.left, band.top, band.right, band.bottom);
      gfx::fillRect(dc, ItemRect, highlight);
      break;
    }
    case FocusNone:
      gfx::fillRect(dc, grown(ItemRect), highlight);
      break;
    default:  // standard, and any value the enumeration does not name
      gfx::drawFocusRect(dc, grown(ItemRect));
      gfx::fillRect(dc, ItemRect, highlight);
      break;
  }
  textColor_ = foundation::translateColor(heightTextColor_);
}

void skItemPanel::DrawRows(std::int32_t top) {
  if (!attached()) return;
  topIndex_ = top;
  const bool enabled = Enabled();
  textColor_ = foundation::translateColor(enabled ? ForeColor() : disableTextColor_);
  clearSurface();
  gfx::Dc& dc = site().surface().dc();
  const std::int32_t selected = selectedItem();
  const auto font = Font();
  for (std::int32_t r = 0; r < VisibleRows; ++r) {
    setItemRect(r);
    const std::int64_t item = std::int64_t{top} + r;
    if (enabled) {
      if (selected >= 0 && item == selected) PaintSelection();
      else textColor_ = foundation::translateColor(ForeColor());
    }
    if (item < 0 || item >= ListCount()) continue;  // empty beyond the last item
    gfx::DcStateGuard guard(dc);
    if (font) guard.font(font->textFont());
    dc.setBkMode(gfx::BkMode::Transparent);
    dc.setTextColor(textColor_);
    gfx::Rect at = ItemRect;
    text::drawText(dc, ItemList[static_cast<std::size_t>(item)], at, kRowsFormat);
  }
  DrawFrame();
  showBuffer();
}

void skItemPanel::DrawRow(std::int32_t r, bool selected) {
  if (!attached()) return;
  setItemRect(r);
  gfx::Dc& dc = site().surface().dc();
  // The band is cleared first, so that the inverted focus rectangle of a
  // row marked before is never inverted back.
  gfx::fillRect(dc, grown(ItemRect), gfx::Brush(foundation::translateColor(BackColor())));
  if (selected) PaintSelection();
  else textColor_ = foundation::translateColor(ForeColor());
  const std::int64_t item = std::int64_t{topIndex_} + r;
  if (item >= 0 && item < ListCount()) {
    gfx::DcStateGuard guard(dc);
    if (const auto font = Font()) guard.font(font->textFont());
    dc.setBkMode(gfx::BkMode::Transparent);
    dc.setTextColor(textColor_);
    gfx::Rect at = ItemRect;
    text::drawText(dc, ItemList[static_cast<std::size_t>(item)], at, kRowFormat);
  }
  showBuffer();
}

}  // namespace skItemPanelLib
