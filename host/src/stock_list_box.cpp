// VB.ListBox: a sunken field of rows, the selected one in the highlight
// colours, the dotted focus rectangle on it while focused, and the window
// system's classic scroll bar at the right once the rows do not fit. A press
// or a drag selects, the keys move the selection; every change of ListIndex
// raises Click.

#include <algorithm>

#include "foundation/color.h"
#include "host/form.h"
#include "host/stock_controls.h"
#include "site_impl.h"
#include "stock_classic.h"
#include "stock_control.h"
#include "stock_list.h"

namespace host {
namespace {

using foundation::Variant;

// The window colours are the defaults for the surface and for the property bag. kBarTimer is the
// scroll bar tracker's timer id. kBorder is the inset left for the sunken edge.
constexpr foundation::OleColor kWindowBack = 0x80000005;
constexpr foundation::OleColor kWindowText = 0x80000008;
constexpr std::uint32_t kBarTimer = 0x5C02;
constexpr int kBorder = 2;

enum : foundation::DispId {
  kIdText = 0, kIdList = 1, kIdListCount, kIdListIndex, kIdItemData, kIdNewIndex, kIdTopIndex, kIdSorted,
  kIdAddItem, kIdRemoveItem, kIdClear, kIdHWnd = -515,
};
enum : foundation::DispId {
  EvKeyDown = -602, EvKeyPress = -603, EvKeyUp = -604, EvScroll = 1, EvGotFocus, EvLostFocus,
};

// pane_ holds a reference to list_ and is declared after it, so list_ exists first. A change of
// selection from any source goes through select, which scrolls it into view and raises Click.
class ListBox final : public stock::StockControl {
 public:
  const foundation::ClassInfo& classInfo() const override { return listBoxClassInfo(); }

  // This starts from fresh SurfaceDefaults, not the base's, and sets only the window colours.
  SurfaceDefaults surfaceDefaults() const override {
    SurfaceDefaults d;
    d.backColor = kWindowBack;
    d.foreColor = kWindowText;
    return d;
  }

  // --- properties and methods ------------------------------------------------------
  std::string text() const { return list_.text(list_.listIndex); }
  std::string item(std::int32_t i) const { return list_.text(i); }
  // Outside the items the read gives "" and the write fails in ItemList::setText.
  void setItem(std::int32_t i, std::string t) {
    list_.setText(i, std::move(t));
    notify("List");
    refresh();
  }
  std::int32_t itemData(std::int32_t i) const { return list_.data(i); }
  void setItemData(std::int32_t i, std::int32_t v) {
    list_.setData(i, v);
    notify("ItemData");
  }
  std::int32_t listCount() const { return list_.count(); }
  std::int32_t listIndex() const { return list_.listIndex; }
  void setListIndex(std::int32_t i) {
    // -1 is accepted and clears the selection. notify comes before select, so Click follows the
    // property notification.
    if (i < -1 || i >= list_.count()) stock::invalidValue();
    notify("ListIndex");
    select(i);
  }
  std::int32_t newIndex() const { return list_.newIndex; }
  std::int32_t topIndex() const { return pane_.top(); }
  void setTopIndex(std::int32_t t) {
    // An empty list still accepts 0. The pane clamps further to maxTop: 10 items with 4 rows shown
    // and TopIndex 8 gives a top of 6.
    if (t < 0 || t >= std::max(1, list_.count())) stock::invalidValue();
    pane_.setTop(t);
    notify("TopIndex");
    refresh();
  }
  bool sorted() const { return list_.sorted; }
  void setSorted(bool v) {
    // Items already in the list keep their order. Only later AddItem calls without an index are
    // placed in sort order.
    list_.sorted = v;
    notify("Sorted");
  }
  std::int32_t hWnd() const { return static_cast<std::int32_t>(site().surface().hWnd()); }

  void addItem(std::string t, std::optional<int> index) {
    list_.add(std::move(t), index);
    // After an add or remove the bar may appear or go, so the pane is laid out again and
    // repainted.
    relayout();
  }
  void removeItem(int index) {
    list_.remove(index);
    relayout();
  }
  void clear() {
    list_.clear();
    // The top is reset to 0 before layout so the next items show from the first row.
    pane_.setTop(0);
    relayout();
  }

  // --- notifications ---------------------------------------------------------------
  void onInitProperties() override {
    initFont();
    relayout();
  }
  void onReadProperties(foundation::PropertyBag& bag) override {
    readBackColor(bag, kWindowBack);
    readEnabledFontForeColor(bag, kWindowText);
    // Sorted is the only list property stored. The items are not stored.
    list_.sorted = bag.readBool("Sorted", false);
    relayout();
  }
  void onWriteProperties(foundation::PropertyBag& bag) override {
    writeBackColor(bag, kWindowBack);
    writeEnabledFontForeColor(bag, kWindowText);
    bag.write("Sorted", Variant(list_.sorted), Variant(false));
  }
  void onResize() override { relayout(); }

  void onPaint() override {
    auto& s = site().surface();
    gfx::Dc& dc = s.dc();
    stock::drawSunken(dc, {0, 0, static_cast<int>(s.scaleWidth()), static_cast<int>(s.scaleHeight())});
    // The focus sits on the selection, or on the top row when there is none. For example,
    // listIndex -1 with top 4 gives focus row 4. An empty list gives 0, which the pane draws as
    // its first row.
    const int focusRow = focused_ ? std::max(list_.listIndex, list_.count() ? pane_.top() : 0) : -1;
    pane_.paint(dc, list_.listIndex, focusRow, Enabled(), foundation::translateColor(BackColor()),
                foundation::translateColor(ForeColor()));
  }

  void onMouseDown(std::int16_t button, std::int16_t shift, float x, float y) override {
    // The base handler runs first, so the MouseDown event precedes any selection change. A press
    // on the bar goes to the tracker and starts no selecting drag.
    StockControl::onMouseDown(button, shift, x, y);
    if (button != 1) return;
    const gfx::Point p{static_cast<int>(x), static_cast<int>(y)};
    if (pane_.pressBar(p)) return;
    selecting_ = true;
    pick(p);
  }
  void onMouseMove(std::int16_t button, std::int16_t shift, float x, float y) override {
    const gfx::Point p{static_cast<int>(x), static_cast<int>(y)};
    // While the bar is held, moves go to the tracker; during a selecting drag they pick the row
    // under the mouse.
    if (pane_.tracking()) pane_.move(p);
    else if (selecting_) pick(p);
    StockControl::onMouseMove(button, shift, x, y);
  }
  void onMouseUp(std::int16_t button, std::int16_t shift, float x, float y) override {
    if (button == 1) {
      selecting_ = false;
      pane_.release({static_cast<int>(x), static_cast<int>(y)});
    }
    StockControl::onMouseUp(button, shift, x, y);
  }
  // Click comes with each change of the selection, not with the release.
  void onClick() override {}
  void onDblClick() override { raise(stock::EvDblClick); }

  void onKeyDown(std::int16_t& keyCode, std::int16_t shift) override {
    raise(EvKeyDown, keyCode, shift);
    const int page = pane_.visibleRows(), at = list_.listIndex, last = list_.count() - 1;
    // With no items the keys select nothing.
    if (last < 0) return;
    switch (keyCode) {
      // From no selection (-1), Up and Down both select item 0.
      case win::VK_UP: select(std::max(0, at - 1)); break;
      case win::VK_DOWN: select(std::min(last, at + 1)); break;
      // Page Up moves one page less one row: from 10 with 5 rows shown it selects 6.
      case win::VK_PRIOR: select(std::max(0, at - page + 1)); break;
      // Page Down starts from 0 when nothing is selected: with 5 rows shown it selects 4.
      case win::VK_NEXT: select(std::min(last, std::max(0, at) + page - 1)); break;
      case win::VK_HOME: select(0); break;
      case win::VK_END: select(last); break;
      default: break;
    }
  }
  void onKeyPress(std::int16_t& keyAscii) override { raise(EvKeyPress, keyAscii); }
  void onKeyUp(std::int16_t& keyCode, std::int16_t shift) override { raise(EvKeyUp, keyCode, shift); }
  void onEnterFocus() override {
    focused_ = true;
    refresh();
    raise(EvGotFocus);
  }
  void onExitFocus() override {
    focused_ = false;
    // Losing focus drops a bar that is still held.
    pane_.cancel();
    refresh();
    raise(EvLostFocus);
  }
  void onTerminate() override {
    // The held bar is cancelled before the base terminates, while the form's window system is
    // still there.
    pane_.cancel();
    StockControl::onTerminate();
  }

 protected:
  void surfaceChanged(foundation::SurfaceProperty what) override {
    // A new font changes the row height, so rows are laid out again.
    if (what == foundation::SurfaceProperty::Font) relayout();
    else refresh();
  }
  void raiseMouse(foundation::DispId id, std::int16_t button, std::int16_t shift, float x, float y) override {
    raiseMouseInContainerUnits(id, button, shift, x, y);
  }

 private:
  void relayout() {
    auto& s = site().surface();
    // The tracker is created on the first layout, since it needs the form's window system and the
    // window handle.
    if (!tracked_) {
      tracked_ = true;
      pane_.track(static_cast<SiteImpl&>(site()).form().windows(), s.hWnd(), kBarTimer, [this] { refresh(); },
                  [this] { raise(EvScroll); });
    }
    // Rows fill the window inside the sunken border, each as high as the text "A".
    pane_.layout(stock::inset({0, 0, static_cast<int>(s.scaleWidth()), static_cast<int>(s.scaleHeight())}, kBorder),
                 static_cast<int>(s.textHeight("A")));
    refresh();
  }
  void pick(gfx::Point p) {
    const int row = pane_.rowAt(p);
    if (row >= 0) select(row);
  }
  // A new selection shows (scrolled into view) and raises Click.
  void select(int i) {
    // The item is scrolled into view before the refresh. Click is raised only for a real change,
    // and -1 scrolls nothing.
    pane_.ensureVisible(i);
    const bool changed = i != list_.listIndex;
    list_.listIndex = i;
    refresh();
    if (changed) raise(stock::EvClick);
  }

  stock::ItemList list_;
  stock::ListPane pane_{list_};
  bool tracked_ = false, focused_ = false, selecting_ = false;
};

std::optional<int> optionalIndex(const std::vector<Variant>& args, std::size_t at) {
  // A missing or Empty argument gives nullopt, so the item is appended or placed in sort order.
  if (args.size() <= at || args[at].isEmpty()) return std::nullopt;
  return args[at].toInt32();
}

}  // namespace

const foundation::ClassInfo& listBoxClassInfo() {
  using foundation::VarType;
  using foundation::byVal;
  // The class description is built once, on the first call.
  static const foundation::ClassInfo info = [] {
    foundation::ClassBuilder<ListBox> b("VB", "ListBox");
    b.getOnly("Text", kIdText, &ListBox::text);
    stock::addBackColor(b);
    stock::addEnabledFontForeColor(b)
        .getOnly("hWnd", kIdHWnd, &ListBox::hWnd)
        .indexed("ItemData", kIdItemData, &ListBox::itemData, &ListBox::setItemData)
        .indexed("List", kIdList, &ListBox::item, &ListBox::setItem)
        .getOnly("ListCount", kIdListCount, &ListBox::listCount)
        .prop("ListIndex", kIdListIndex, &ListBox::listIndex, &ListBox::setListIndex)
        .getOnly("NewIndex", kIdNewIndex, &ListBox::newIndex)
        .prop("Sorted", kIdSorted, &ListBox::sorted, &ListBox::setSorted)
        .prop("TopIndex", kIdTopIndex, &ListBox::topIndex, &ListBox::setTopIndex)
        .method("AddItem", kIdAddItem, {byVal("Item", VarType::String), {"Index", VarType::Empty, false, true}},
                VarType::Empty,
                [](ListBox& l, std::vector<Variant>& a) {
                  // The index AddItem returns is not passed back to the caller.
                  l.addItem(a.at(0).toString(), optionalIndex(a, 1));
                  return Variant();
                })
        .method("RemoveItem", kIdRemoveItem, {byVal("Index", VarType::I4)}, VarType::Empty,
                [](ListBox& l, std::vector<Variant>& a) {
                  l.removeItem(a.at(0).toInt32());
                  return Variant();
                })
        .method("Clear", kIdClear, {}, VarType::Empty, [](ListBox& l, std::vector<Variant>&) {
          l.clear();
          return Variant();
        });
    stock::addRefresh(b);
    stock::addClickEvents(b)
        .event("Scroll", EvScroll)
        .event("GotFocus", EvGotFocus)
        .event("LostFocus", EvLostFocus)
        .event("KeyDown", EvKeyDown, foundation::keyEventParams())
        .event("KeyPress", EvKeyPress, foundation::keyPressParams())
        .event("KeyUp", EvKeyUp, foundation::keyEventParams());
    stock::addMouseEvents(b);
    return b.build();
  }();
  return info;
}

}  // namespace host
