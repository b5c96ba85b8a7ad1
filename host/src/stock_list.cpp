// The items and the row pane the stock list box and combo box share.

#include "stock_list.h"

#include <algorithm>
#include <cctype>

#include "foundation/variant.h"
#include "gfx/draw.h"
#include "stock_classic.h"
#include "text/draw_text.h"

namespace host::stock {
namespace {

// ItemList::add and remove use this for an index out of range.
[[noreturn]] void badArgument() {
  throw foundation::DispatchError(foundation::kErrInvalidArgument, "Invalid procedure call or argument");
}
// Indexed reads and writes of ItemData, and writes of List, use this outside 0..count-1.
[[noreturn]] void badIndex() { throw foundation::DispatchError(381, "Invalid property array index"); }

// The compare is case-blind through tolower on unsigned char. For example, "apple" comes before
// "Banana", and "B" and "b" are neither less than the other.
bool lessNoCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

// An explicit index may be 0..count, where count appends. The sort order applies only when no
// index is given, so an explicit index overrides Sorted.
int ItemList::add(std::string text, std::optional<int> index) {
  if (index && (*index < 0 || *index > count())) badArgument();
  int at = index ? *index : count();
  if (sorted && !index) {
    // upper_bound places the new item after every item equal to it ignoring case. For example,
    // adding "b" to "a","B","c" gives at = 2, just after "B".
    at = static_cast<int>(std::upper_bound(items_.begin(), items_.end(), text,
                                           [](const std::string& t, const ListItem& it) { return lessNoCase(t, it.text); }) -
                          items_.begin());
  }
  items_.insert(items_.begin() + at, ListItem{std::move(text), 0});
  // A selection at or after the insertion point moves down with its item: listIndex 2 with an
  // insert at 1 becomes 3. A listIndex of -1 is below any at, so it stays.
  if (listIndex >= at) ++listIndex;
  newIndex = at;
  return at;
}

void ItemList::remove(int index) {
  // A removed selected item leaves no selection, and a selection below the removed item moves up
  // one.
  if (!valid(index)) badArgument();
  items_.erase(items_.begin() + index);
  if (listIndex == index) listIndex = -1;
  else if (listIndex > index) --listIndex;
  newIndex = -1;
}

void ItemList::clear() {
  items_.clear();
  listIndex = newIndex = -1;
}

void ItemList::setText(int i, std::string t) {
  if (!valid(i)) badIndex();
  (*this)[i].text = std::move(t);
}
std::int32_t ItemList::data(int i) const {
  if (!valid(i)) badIndex();
  return (*this)[i].data;
}
void ItemList::setData(int i, std::int32_t v) {
  if (!valid(i)) badIndex();
  (*this)[i].data = v;
}

// --- the pane -------------------------------------------------------------------------

void ListPane::layout(const gfx::Rect& area, int rowHeight) {
  area_ = area;
  // A row height of at least 1 keeps the divisions in visibleRows and rowAt defined. setTop is
  // reapplied so top stays within the new maxTop.
  rowHeight_ = std::max(1, rowHeight);
  setTop(top_);
}

// This is never less than one, even when the area is shorter than a row. For example, a height of
// 50 with rows of 16 gives 3.
int ListPane::visibleRows() const { return std::max(1, area_.height() / rowHeight_); }

gfx::Rect ListPane::rowsRect() const {
  gfx::Rect r = area_;
  // The bar's width comes off the right side, but right never goes past left.
  if (hasBar()) r.right = std::max(r.left, r.right - win::kScrollBarSize);
  return r;
}

int ListPane::rowAt(gfx::Point p) const {
  const gfx::Rect r = rowsRect();
  if (list_.count() == 0 || p.x < r.left || p.x >= r.right) return -1;
  // For example, with r.top 2, rows of 16 and top_ 3, y = 40 gives row 2 and so item 5. Rows above
  // or below the items shown clamp to the first or last item shown.
  const int row = (p.y - r.top) / rowHeight_ - (p.y < r.top ? 1 : 0);
  const int shown = std::min(visibleRows(), list_.count() - top_);
  return top_ + std::clamp(row, 0, shown - 1);
}

void ListPane::setTop(int t) { top_ = std::clamp(t, 0, maxTop()); }

void ListPane::ensureVisible(int i) {
  if (i < 0) return;
  // Scrolling is the least needed. With 5 visible rows and top 0, item 7 gives setTop(3), leaving
  // item 7 on the last row.
  if (i < top_) setTop(i);
  else if (i >= top_ + visibleRows()) setTop(i - visibleRows() + 1);
}

// The range runs 0..maxTop with a page of visibleRows. When there is no bar, the geometry gets an
// empty rectangle.
win::ScrollGeometry ListPane::bar() const {
  win::ScrollValues v;
  v.max = maxTop();
  v.page = visibleRows();
  v.pos = top_;
  const gfx::Rect r{area_.right - win::kScrollBarSize, area_.top, area_.right, area_.bottom};
  return win::scrollGeometry(hasBar() ? r : gfx::Rect{}, true, v);
}

void ListPane::paint(gfx::Dc& dc, int selected, int focusRow, bool enabled, gfx::Rgb back, gfx::Rgb fore) const {
  const gfx::Rect rows = rowsRect();
  gfx::fillRect(dc, rows, gfx::Brush(back));
  const unsigned format = text::DT_SINGLELINE | text::DT_LEFT | text::DT_NOPREFIX;
  for (int i = top_; i < list_.count(); ++i) {
    const gfx::Rect row{rows.left, rows.top + (i - top_) * rowHeight_, rows.right, rows.top + (i - top_ + 1) * rowHeight_};
    // Rows stop at the first one starting below the area, so a row partly in the area is still
    // drawn.
    if (row.top >= rows.bottom) break;
    const bool lit = i == selected;
    if (lit) gfx::fillRect(dc, row, gfx::Brush(sys(gfx::COLOR_HIGHLIGHT)));
    // When disabled, the grey wins over the highlight text colour, even on the selected row.
    const gfx::Rgb ink = !enabled ? sys(gfx::COLOR_GRAYTEXT) : lit ? sys(gfx::COLOR_HIGHLIGHTTEXT) : fore;
    const gfx::Rgb before = dc.textColor();
    dc.setTextColor(ink);
    // The text starts two pixels in from the row's left edge.
    gfx::Rect t{row.left + 2, row.top, row.right, row.bottom};
    text::drawText(dc, list_[i].text, t, format);
    dc.setTextColor(before);
    if (i == focusRow) gfx::drawFocusRect(dc, row);
  }
  if (focusRow >= 0 && list_.count() == 0)  // an empty list shows the focus on its first row
    gfx::drawFocusRect(dc, {rows.left, rows.top, rows.right, rows.top + rowHeight_});
  if (hasBar()) win::drawScrollBar(dc, bar(), tracker_ ? tracker_->shownPressed() : win::ScrollPart::None);
}

void ListPane::track(win::WindowSystem& ws, win::Hwnd hwnd, std::uint32_t timerId, std::function<void()> redraw,
                     std::function<void()> scrolled) {
  redraw_ = std::move(redraw);
  scrolled_ = std::move(scrolled);
  win::ScrollBarTracker::Hooks hooks;
  hooks.geometry = [this] { return bar(); };
  // Line, page and thumb requests all go through setTop's clamp. scrolled is called only when top
  // actually changes, so a request at either end raises nothing.
  hooks.request = [this](win::WParam code, long long pos) {
    const int was = top_;
    switch (code) {
      case win::SB_LINEUP: setTop(top_ - 1); break;
      case win::SB_LINEDOWN: setTop(top_ + 1); break;
      case win::SB_PAGEUP: setTop(top_ - visibleRows()); break;
      case win::SB_PAGEDOWN: setTop(top_ + visibleRows()); break;
      case win::SB_THUMBTRACK:
      case win::SB_THUMBPOSITION: setTop(static_cast<int>(pos)); break;
      default: break;
    }
    if (top_ != was && scrolled_) scrolled_();
  };
  hooks.redraw = [this] {
    if (redraw_) redraw_();
  };
  // The timer callback holds its own copy of the flag. The destructor clears it, so a tick
  // arriving after the pane is gone does nothing.
  auto alive = alive_;
  tracker_ = std::make_unique<win::ScrollBarTracker>(ws, hwnd, timerId, std::move(hooks),
                                                     [this, alive](win::Hwnd, std::uint32_t) {
                                                       if (*alive && tracker_) tracker_->tick();
                                                     });
}

// This is false when there is no tracker yet, or when all rows fit and no bar is shown.
bool ListPane::pressBar(gfx::Point p) { return tracker_ && hasBar() && tracker_->press(p); }
void ListPane::move(gfx::Point p) {
  if (tracker_) tracker_->move(p);
}
void ListPane::release(gfx::Point p) {
  if (tracker_) tracker_->release(p);
}
void ListPane::cancel() {
  if (tracker_) tracker_->cancel();
}

}  // namespace host::stock
