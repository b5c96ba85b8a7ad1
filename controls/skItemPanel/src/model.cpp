// The model: properties, item storage, selection and persistence.

#include <algorithm>
#include <utility>

#include "foundation/persistence.h"
#include "skItemPanel/skItemPanel.h"
#include "skVertScroller/skVertScroller.h"

namespace skItemPanelLib {

using foundation::OleColor;
using foundation::PicturePtr;

skItemPanel::skItemPanel() = default;
skItemPanel::~skItemPanel() = default;

skItemPanel::SurfaceDefaults skItemPanel::surfaceDefaults() const {
  SurfaceDefaults d;
  d.autoRedraw = true;  // rows are drawn into the back buffer when they change
  d.backColor = kDefaultBackColor;
  d.foreColor = kDefaultForeColor;
  return d;
}

std::int32_t skItemPanel::selectedItem() const {
  return listIndex_ >= 0 && listIndex_ < ListCount() ? listIndex_ : -1;
}

// --- properties ------------------------------------------------------------------------

void skItemPanel::setEnabled(bool v) {
  if (VS) VS->setEnabled(v);
  site().surface().setEnabled(v);
  notify("Enabled");
  DrawRows(topIndex_);
}

// BackColor and ForeColor show at the next redraw; a new font changes the
// row pitch, so the height is fitted again and the rows redrawn at once.
void skItemPanel::surfaceChanged(foundation::SurfaceProperty what) {
  if (what == foundation::SurfaceProperty::Font) layout();
}

void skItemPanel::setHightColor(OleColor c) {
  hightColor_ = c;
  notify("HightColor");
}

void skItemPanel::setHeightTextColor(OleColor c) {
  heightTextColor_ = c;
  notify("HeightTextColor");
}

void skItemPanel::setDisableTextColor(OleColor c) {
  disableTextColor_ = c;
  notify("DisableTextColor");
}

void skItemPanel::setBorderColor(OleColor c) {
  borderColor_ = c;
  notify("BorderColor");
  DrawFrame();
  showBuffer();
}

PicturePtr skItemPanel::VSSkin() const { return VS ? VS->Skin() : PicturePtr{}; }

void skItemPanel::setVSSkin(PicturePtr p) {
  if (VS) VS->setSkin(std::move(p));
  notify("VSSkin");
}

void skItemPanel::setFocusStyle(std::int32_t v) {
  focusStyle_ = v;
  notify("FocusStyle");
}

// --- item storage ----------------------------------------------------------------------

void skItemPanel::AddItem(const std::string& item, std::int32_t index) {
  const std::int32_t selected = selectedItem();
  if (index < 0 || index > ListCount()) {
    ItemList.push_back(item);
    newIndex_ = ListCount() - 1;
  } else {
    ItemList.insert(ItemList.begin() + index, item);
    newIndex_ = index;
  }
  // An item put in at or above the selection pushes the selected item down
  // one place; the selection follows it.
  if (selected >= 0 && newIndex_ <= selected) listIndex_ = selected + 1;
  if (ListCount() > PageRows) {
    VisibleRows = PageRows;
    setBarMax();
    if (!barShown()) {
      setBarVisible(true);
      PlaceItemRect();
    }
  } else {
    VisibleRows = ListCount();
  }
  // Rows at and below the new item show other items now; one put in above
  // the first row moves every row.
  if (newIndex_ - topIndex_ <= VisibleRows) DrawRows(topIndex_);
}

bool skItemPanel::RemoveItem(std::int32_t index) {
  if (index < 0 || index >= ListCount()) return false;
  const std::int32_t selected = selectedItem();
  ItemList.erase(ItemList.begin() + index);
  if (selected >= 0) {
    if (index == selected) listIndex_ = -1;  // no Click; Text keeps the removed item's text
    else if (index < selected) listIndex_ = selected - 1;
  }
  setBarVisible(PageRows < ListCount());
  if (ListCount() > PageRows) setBarMax();
  else VisibleRows = ListCount();
  PlaceItemRect();
  keepTopInRange();
  DrawRows(topIndex_);
  return true;
}

void skItemPanel::Clear() {
  std::vector<std::string>().swap(ItemList);
  listIndex_ = -1;
  topIndex_ = 0;
  VisibleRows = 0;
  setBarVisible(false);
  if (VS) VS->setValue(0);
  topIndex_ = 0;  // the bar's Change may have drawn the rows again
  PlaceItemRect();
  clearSurface();
  DrawFrame();
  showBuffer();
}

std::string skItemPanel::List(std::int32_t index) const {
  if (index < 0 || index >= ListCount()) return {};
  return ItemList[static_cast<std::size_t>(index)];
}

// Nothing is redrawn; the bar still follows the count so that every item can
// be scrolled to.
void skItemPanel::setList(std::int32_t index, std::string item) {
  if (index == ListCount()) {
    ItemList.push_back(std::move(item));
    if (ListCount() > PageRows) {
      VisibleRows = PageRows;
      setBarMax();
      if (!barShown()) {
        setBarVisible(true);
        PlaceItemRect();
      }
    } else {
      VisibleRows = ListCount();
    }
  } else if (index >= 0 && index < ListCount()) {
    ItemList[static_cast<std::size_t>(index)] = std::move(item);
  }
}

// --- selection -------------------------------------------------------------------------

void skItemPanel::setListIndex(std::int32_t i) {
  if (!Enabled()) return;
  if (i >= 0 && i < ListCount()) {
    text_ = ItemList[static_cast<std::size_t>(i)];
    if (i != listIndex_) {
      const std::int32_t old = selectedItem();
      if (old >= 0 && isVisibleRow(old - topIndex_)) DrawRow(old - topIndex_, false);
      listIndex_ = i;
      if (!isVisibleRow(i - topIndex_)) {
        const std::int32_t top = std::min(barMax(), i);
        if (VS) VS->setValue(top);  // scrolls: the rows are drawn and Scroll raised
        if (topIndex_ != top) DrawRows(top);
      }
      if (isVisibleRow(i - topIndex_)) DrawRow(i - topIndex_, true);
    }
  } else {
    listIndex_ = -1;
    text_.clear();
    DrawRows(topIndex_);
  }
  notify("ListIndex");
  raise(EvClick);
}

std::int32_t skItemPanel::FindPrefix(const std::string& s) const {
  if (s.empty()) return -1;
  for (std::size_t i = 0; i < ItemList.size(); ++i)
    if (ItemList[i].starts_with(s)) return static_cast<std::int32_t>(i);
  return -1;
}

void skItemPanel::setText(std::string s) {
  text_ = std::move(s);
  notify("Text");
  setListIndex(FindPrefix(text_));
}

// --- scrolling -------------------------------------------------------------------------

std::int32_t skItemPanel::barMax() const { return std::max(0, ListCount() - PageRows); }

// With the list no longer than its rows there is nothing to scroll to.
void skItemPanel::setTopIndex(std::int32_t t) {
  if (ListCount() <= PageRows || t == topIndex_ || t < 0 || t > barMax()) return;
  if (VS) VS->setValue(t);  // redraws and raises Scroll
  if (topIndex_ != t) DrawRows(t);  // a disabled bar tells nothing
  topIndex_ = t;
  notify("TopIndex");
}

// --- persistence -----------------------------------------------------------------------

void skItemPanel::onInitProperties() {
  foundation::initProperties(*this);
  newIndex_ = -1;
  topIndex_ = 0;
}

void skItemPanel::onWriteProperties(foundation::PropertyBag& bag) { foundation::writeProperties(*this, bag); }

// ListIndex and Text go straight into the fields: the items come later, from
// code, so the loaded index may name no item yet.
void skItemPanel::onReadProperties(foundation::PropertyBag& bag) {
  auto& surface = site().surface();
  surface.setBackColor(bag.readColor("BackColor", kDefaultBackColor));
  surface.setForeColor(bag.readColor("ForeColor", kDefaultForeColor));
  surface.setFont(readListenedFont(bag));
  listIndex_ = bag.readInt32("ListIndex", -1);
  text_ = bag.readString("Text", "");
  hightColor_ = bag.readColor("HightColor", kDefaultHightColor);
  heightTextColor_ = bag.readColor("HeightTextColor", kDefaultHeightTextColor);
  disableTextColor_ = bag.readColor("DisableTextColor", kDefaultDisableTextColor);
  borderColor_ = bag.readColor("BorderColor", kDefaultBorderColor);
  setMouseIcon(bag.readPicture("MouseIcon"));
  surface.setMousePointer(bag.readInt16("MousePointer", 0));
  PicturePtr skin = bag.readPicture("VSSkin");
  if (VS) VS->setSkin(std::move(skin));  // none keeps the built-in skin
  focusStyle_ = bag.readInt32("FocusStyle", FocusStandard);
  setEnabled(bag.readBool("Enabled", true));
  newIndex_ = 0;
  topIndex_ = 0;
  FitHeight();
  PlaceItemRect();
}

void skItemPanel::onTerminate() {
  stopFontListener();
  std::vector<std::string>().swap(ItemList);
}

}  // namespace skItemPanelLib
