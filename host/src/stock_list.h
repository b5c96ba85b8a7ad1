#pragma once
// What the stock list box and the combo box's list share: the items with
// their data and the list methods' rules (ItemList), and a pane of rows with
// the window system's classic scroll bar when they do not fit (ListPane),
// drawn on the list box's window and on the combo box's floating list.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gfx/dc.h"
#include "win/scroll_bar.h"

namespace host::stock {

struct ListItem {
  std::string text;
  std::int32_t data = 0;
};

class ItemList {
 public:
  int count() const { return static_cast<int>(items_.size()); }
  bool valid(int i) const { return i >= 0 && i < count(); }
  const ListItem& operator[](int i) const { return items_[static_cast<std::size_t>(i)]; }
  ListItem& operator[](int i) { return items_[static_cast<std::size_t>(i)]; }

  // AddItem: at `index` (0..count) or the end, or in sort order when sorted;
  // the selection follows its item. Error 5 for a bad index.
  int add(std::string text, std::optional<int> index);
  // RemoveItem: error 5 for a bad index; a removed selection becomes -1.
  void remove(int index);
  void clear();
  // List(i) reads "" outside the items; a let there is error 381.
  std::string text(int i) const { return valid(i) ? (*this)[i].text : std::string(); }
  void setText(int i, std::string t);
  std::int32_t data(int i) const;
  void setData(int i, std::int32_t v);

  bool sorted = false;
  int listIndex = -1;
  int newIndex = -1;

 private:
  std::vector<ListItem> items_;
};

// Rows in an area, one text line each, from `top`, with a vertical bar at
// the right when they do not all fit. Mouse presses on the bar go to its
// tracker (repeat on the window system's clock); `scrolled` hears of a new top.
class ListPane {
 public:
  explicit ListPane(const ItemList& list) : list_(list) {}

  void layout(const gfx::Rect& area, int rowHeight);
  int rowHeight() const { return rowHeight_; }
  int visibleRows() const;
  bool hasBar() const { return list_.count() > visibleRows(); }
  gfx::Rect rowsRect() const;
  // The item under a point of the rows (clamped to the rows shown); -1 off them.
  int rowAt(gfx::Point p) const;

  int top() const { return top_; }
  int maxTop() const { return std::max(0, list_.count() - visibleRows()); }
  void setTop(int t);  // clamped
  void ensureVisible(int i);

  // Rows with `selected` highlighted, the focus rectangle round `focusRow`
  // (-1: none), and the bar.
  void paint(gfx::Dc& dc, int selected, int focusRow, bool enabled, gfx::Rgb back, gfx::Rgb fore) const;

  // The bar's tracker, on the window the pane is drawn on.
  void track(win::WindowSystem& ws, win::Hwnd hwnd, std::uint32_t timerId, std::function<void()> redraw,
             std::function<void()> scrolled);
  bool pressBar(gfx::Point p);  // false when p is not on the bar
  void move(gfx::Point p);
  void release(gfx::Point p);
  bool tracking() const { return tracker_ && tracker_->active(); }
  void cancel();

 private:
  win::ScrollGeometry bar() const;

  const ItemList& list_;
  gfx::Rect area_{};
  int rowHeight_ = 1;
  int top_ = 0;
  std::unique_ptr<win::ScrollBarTracker> tracker_;
  std::function<void()> redraw_, scrolled_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

 public:
  // The owner cancels a held bar (Terminate) while the window system is there.
  ~ListPane() { *alive_ = false; }
  ListPane(const ListPane&) = delete;
  ListPane& operator=(const ListPane&) = delete;
};

}  // namespace host::stock
