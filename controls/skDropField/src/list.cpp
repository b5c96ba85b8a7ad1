// The drop-down list: opening it as a floating tool window below or above
// the box, drawing its rows, the highlight, pointer tracking with the
// capture and the 20 ms timer, the scroll bar, and the drop button's keys.

#include <algorithm>
#include <cstdint>

#include "foundation/color.h"
#include "gfx/draw.h"
#include "internal.h"
#include "skDropField/skDropField.h"
#include "skVertScroller/skVertScroller.h"
#include "text/draw_text.h"

namespace skDropFieldLib {

using foundation::OleColor;
using foundation::ScaleUnit;
using foundation::Variant;
using foundation::translateColor;
using namespace detail;

namespace {
skScroller::ScrollBar* bar(const foundation::ControlPtr& c) {
  return dynamic_cast<skScroller::ScrollBar*>(c.get());
}
foundation::Hwnd hwndOf(const foundation::ControlPtr& c) {
  return c ? static_cast<foundation::Hwnd>(get(c, "hWnd").toInt32()) : 0;
}
}  // namespace

std::int32_t skDropField::scrollValue() const {
  auto* b = bar(xpvs_);
  return b ? b->Value() : 0;
}

bool skDropField::scrollerShown() const {
  auto* e = site().constituentExtender(xpvs_);
  return e && e->visible();
}

void skDropField::placeScroller() {
  auto* e = site().constituentExtender(xpvs_);
  if (!e) return;
  // Inner pixels of the list; the bar's rectangle counts from the frame.
  const int lw = get(picList_, "ScaleWidth").toInt32();
  const int lh = get(picList_, "ScaleHeight").toInt32();
  auto& s = site().surface();
  const int w = skScroller::kThickness;
  e->move(static_cast<float>(s.scaleX(lw - w - 1 + 1, ScaleUnit::Pixels, ScaleUnit::Twips)),
          static_cast<float>(s.scaleY(1 + 1, ScaleUnit::Pixels, ScaleUnit::Twips)),
          static_cast<float>(s.scaleX(w, ScaleUnit::Pixels, ScaleUnit::Twips)),
          static_cast<float>(s.scaleY(std::max(0, lh - 2), ScaleUnit::Pixels, ScaleUnit::Twips)));
}

// --- opening and closing --------------------------------------------------------------------

void skDropField::openList(std::int32_t top) {
  if (!picList_) return;
  raise(EvDropDown);
  const gfx::Rect r = screenRect();
  const std::int32_t count = ListCount();
  const bool withBar = showItemCount_ < count;
  if (auto* e = site().constituentExtender(xpvs_)) e->setVisible(withBar);
  const auto clamp32 = [](std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
  };
  if (auto* b = bar(xpvs_)) b->setMax(clamp32(std::int64_t{count} - showItemCount_));
  const int l = rowHeight_ > 0 ? rowHeight_ : lineHeight();
  // A loaded ShowItemCount is not clamped; the window is kept to the screen's reach.
  const std::int64_t rows = count < showItemCount_ ? std::max(1, count) : showItemCount_;
  const int h = static_cast<int>(std::clamp<std::int64_t>(6 + std::int64_t{l} * rows, 0, 32767));
  const int screenHeight = site().desktop().screenSize().height;
  const int listTop = h > screenHeight - r.bottom ? r.top - h - 1 : r.bottom + 1;
  floatList(gfx::Rect::xywh(r.left, listTop, r.width(), h));
  const int lw = get(picList_, "ScaleWidth").toInt32();
  itemRect_.left = 2;
  itemRect_.right = withBar ? lw - 20 : lw - 2;
  highlightIndex_ = -1;
  hoverIndex_ = -1;
  listOpen_ = true;
  site().desktop().setCapture(hwndOf(picList_));
  showList();
  drawList(top);
  if (count == 0) return;
  if (listIndex_ < 0) {
    moveHighlight(-1, 0);
    highlightIndex_ = 0;
  } else {
    moveHighlight(0, listIndex_);
    highlightIndex_ = listIndex_;
  }
}

void skDropField::closeList() {
  timer2_.setEnabled(false);
  if (site().desktop().capture() == hwndOf(picList_)) site().desktop().releaseCapture();
  dockList();
  listOpen_ = false;
}

// --- drawing ----------------------------------------------------------------------------------------

void skDropField::rowRect(std::int32_t row) {
  // Far rows (a ListIndex far past the items) land far outside the window.
  const std::int64_t top = std::clamp<std::int64_t>(std::int64_t{row} * rowHeight_ + 2, -1000000, 1000000);
  itemRect_.top = static_cast<int>(top);
  itemRect_.bottom = itemRect_.top + rowHeight_;
}

void skDropField::paintHighlight(gfx::Dc& dc) {
  const gfx::Rect& r = itemRect_;
  // Made for this paint, so nothing paints with a brush already released
  // (the list stays open when the box loses the focus).
  const gfx::Brush fill(translateColor(heightColor_));
  switch (focusStyle_) {
    case FocusOfficeXP: {
      const gfx::Brush frame(translateColor(borderColor_));
      gfx::fillRect(dc, {r.left - 1, r.top, r.right + 1, r.top + 1}, frame);
      gfx::fillRect(dc, {r.left - 1, r.bottom - 1, r.right + 1, r.bottom}, frame);
      gfx::fillRect(dc, {r.left - 1, r.top, r.left, r.bottom}, frame);
      gfx::fillRect(dc, {r.right, r.top, r.right + 1, r.bottom}, frame);
      gfx::fillRect(dc, {r.left, r.top + 1, r.right, r.bottom - 1}, fill);
      break;
    }
    case FocusNone:
      gfx::fillRect(dc, r, fill);
      break;
    default:
      gfx::fillRect(dc, {r.left, r.top + 1, r.right, r.bottom - 1}, fill);
      gfx::drawFocusRect(dc, {r.left - 1, r.top, r.right + 1, r.bottom});
      break;
  }
}

void skDropField::drawRow(gfx::Dc& dc, std::int32_t index, OleColor colour) {
  dc.setTextColor(translateColor(colour));
  gfx::Rect r = itemRect_;
  const int h = text::drawText(dc, List(index), r, text::DT_SINGLELINE | text::DT_VCENTER | text::DT_NOPREFIX);
  if (h > 0) rowHeight_ = h;
}

namespace {
// The list's context with the control's font and a transparent background,
// put back as it was when done.
struct ListDc {
  gfx::Dc* dc;
  gfx::FontObjectPtr oldFont;
  gfx::BkMode oldMode{};
  gfx::Rgb oldText{};
  ListDc(gfx::Dc* d, const foundation::FontPtr& f) : dc(d) {
    if (!dc) return;
    if (f)
      if (auto tf = f->textFont()) oldFont = dc->selectFont(tf);
    oldMode = dc->setBkMode(gfx::BkMode::Transparent);
    oldText = dc->textColor();
  }
  ~ListDc() {
    if (!dc) return;
    dc->setTextColor(oldText);
    dc->setBkMode(oldMode);
    if (oldFont) dc->selectFont(oldFont);
  }
  ListDc(const ListDc&) = delete;
  ListDc& operator=(const ListDc&) = delete;
};
}  // namespace

void skDropField::drawList(std::int32_t top) {
  topIndex_ = top;
  call(picList_, "Cls");
  ListDc ld(dcOf(picList_), site().surface().font());
  if (!ld.dc) return;
  gfx::Dc& dc = *ld.dc;
  // Rows past the window are clipped; only the visible ones are drawn.
  const int lh = get(picList_, "ScaleHeight").toInt32();
  for (std::int32_t row = 0; row < showItemCount_; ++row) {
    rowRect(row);
    if (itemRect_.top >= lh) break;
    const std::int32_t index = top + row;
    OleColor colour = foreColor_;
    if (index == highlightIndex_) {
      paintHighlight(dc);
      colour = selectTextColor_;
    }
    drawRow(dc, index, colour);
  }
  call(picList_, "Refresh");
}

void skDropField::moveHighlight(std::int32_t oldIndex, std::int32_t newIndex) {
  ListDc ld(dcOf(picList_), site().surface().font());
  if (!ld.dc) return;
  gfx::Dc& dc = *ld.dc;
  const std::int32_t v = scrollValue();
  if (v <= oldIndex && oldIndex - v < showItemCount_) {
    rowRect(oldIndex - v);
    gfx::fillRect(dc, {itemRect_.left - 1, itemRect_.top, itemRect_.right + 1, itemRect_.bottom},
                  gfx::Brush(translateColor(BackColor())));
    drawRow(dc, oldIndex, foreColor_);
  }
  rowRect(newIndex - v);
  paintHighlight(dc);
  drawRow(dc, newIndex, selectTextColor_);
  call(picList_, "Refresh");
}

// --- the pointer ---------------------------------------------------------------------------------

void skDropField::listMouseMove(float y) {
  if (ListCount() == 0 || !listOpen_) return;
  const int lh = get(picList_, "ScaleHeight").toInt32();
  if (!timer2_.enabled()) {
    // The capture goes only once the pointer is over the list: a move
    // elsewhere keeps it, so a click outside right after it still only
    // closes the list.
    const gfx::Point p = site().desktop().cursorPos();
    const gfx::Rect r = listScreenRect();
    if (!(p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom)) return;
    // From now on the embedded bar takes its own mouse input; the timer
    // takes the capture back once the pointer leaves the list. The move
    // that enters also tracks the row under the pointer, so a click right
    // after it chooses that row.
    site().desktop().releaseCapture();
    timer2_.setEnabled(true);
  }
  if (y <= 2.0f || static_cast<double>(y) >= lh - 2.0) return;
  const std::int32_t row = (roundEven(y) - 2) / std::max(1, rowHeight_);
  hoverIndex_ = row + scrollValue();
  if (hoverIndex_ != highlightIndex_) {
    moveHighlight(highlightIndex_, hoverIndex_);
    highlightIndex_ = hoverIndex_;
  }
}

void skDropField::listMouseUp() {
  if (!listOpen_) return;
  const bool over = timer2_.enabled();
  const std::int32_t chosen = hoverIndex_;
  if (!over) hoverIndex_ = -1;
  closeList();
  // Only a row that holds an item is chosen; the bands above and below the
  // rows choose nothing.
  if (over && chosen >= 0 && chosen < ListCount()) setListIndex(chosen);
}

void skDropField::trackTick() {
  const gfx::Point p = site().desktop().cursorPos();
  const gfx::Rect r = listScreenRect();
  if (p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom) return;
  site().desktop().setCapture(hwndOf(picList_));
  timer2_.setEnabled(false);
}

// --- the drop button's keys -------------------------------------------------------------------

void skDropField::buttonKeyDown(std::int16_t& keyCode, std::int16_t shift) {
  const std::int32_t count = ListCount();
  const std::int64_t visible = showItemCount_ < count ? showItemCount_ : count;
  const std::int64_t top = topIndex_;
  std::int32_t& h = highlightIndex_;
  auto* b = bar(xpvs_);
  switch (keyCode) {
    case foundation::VK_RETURN: {
      // With no items (or a highlight past them) there is nothing to choose.
      const bool choose = h >= 0 && h < count;
      if (listOpen_) closeList();
      if (choose) setListIndex(h);
      if (auto* e = site().constituentExtender(text1_); e && e->visible())
        site().desktop().setFocus(hwndOf(text1_));
      break;
    }
    case foundation::VK_ESCAPE:
      if (listOpen_) closeList();
      break;
    case foundation::VK_LEFT:
    case foundation::VK_UP:
      if (listOpen_) {
        if (top < h && h < top + visible) {
          moveHighlight(h, h - 1);
          h = h - 1;
        } else {
          if (scrollerShown() && b) b->setValue(h - 1);
          const std::int32_t v = scrollValue();
          moveHighlight(h, v);
          h = v;
        }
      } else if (listIndex_ > 0) {
        setListIndex(listIndex_ - 1);
      }
      break;
    case foundation::VK_RIGHT:
    case foundation::VK_DOWN:
      if (shift == 4) {
        if (style_ != StyleSimple) openList(scrollValue());
      } else if (listOpen_) {
        if (top <= h && h < top + visible - 1) {
          moveHighlight(h, h + 1);
          h = h + 1;
        } else if (h < count - 1) {
          if (scrollerShown() && b) b->setValue(b->Value() + 1);
          moveHighlight(h, h + 1);
          h = h + 1;
        }
      } else if (listIndex_ < count - 1) {
        setListIndex(listIndex_ + 1);
      }
      break;
    default:
      break;
  }
  raise(EvKeyDown, keyCode, shift);
}

}  // namespace skDropFieldLib
