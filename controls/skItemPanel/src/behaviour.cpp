// The embedded bar, the mouse and the keys.

#include <algorithm>
#include <utility>

#include "skItemPanel/skItemPanel.h"
#include "skVertScroller/skVertScroller.h"

namespace skItemPanelLib {

namespace {
int R(double v) { return gfx::roundClamped(v); }
}  // namespace

// --- the bar -----------------------------------------------------------------------------

void skItemPanel::onInitialize() { createBar(); }

// Without the bar's class in the host's registry the list still works; it
// only cannot be scrolled by the user.
void skItemPanel::createBar() {
  auto& surface = site().surface();
  const int width = R(surface.scaleWidth());
  const int height = R(surface.scaleHeight());
  foundation::ControlPtr made;
  try {
    made = site().createConstituent("skVertScrollerLib.skVertScroller", "VS",
                                    gfx::Rect::xywh(width - kBarFromRight, 1, kBarWidth, std::max(0, height - 2)));
  } catch (...) {
    return;
  }
  VS = std::dynamic_pointer_cast<skVertScrollerLib::skVertScroller>(made);
  if (!VS) {
    if (made) site().destroyConstituent(made);
    return;
  }
  site().setConstituentEventHandler(made, [this](const foundation::EventInfo& e, std::span<foundation::Variant>) {
    if (e.id == skScroller::EvChange || e.id == skScroller::EvScroll) barScrolled();
  });
  setBarVisible(false);
}

bool skItemPanel::barShown() const {
  if (!VS || !attached()) return false;
  foundation::Extender* ext = site().constituentExtender(VS);
  return ext && ext->visible();
}

void skItemPanel::setBarVisible(bool v) {
  if (!VS) return;
  foundation::Extender* ext = site().constituentExtender(VS);
  if (ext && ext->visible() != v) ext->setVisible(v);
}

void skItemPanel::placeBar() {
  if (!VS) return;
  foundation::Extender* ext = site().constituentExtender(VS);
  if (!ext) return;
  auto& surface = site().surface();
  const auto twipsX = [&](double px) {
    return static_cast<float>(surface.scaleX(px, foundation::ScaleUnit::Pixels, foundation::ScaleUnit::Twips));
  };
  const auto twipsY = [&](double px) {
    return static_cast<float>(surface.scaleY(px, foundation::ScaleUnit::Pixels, foundation::ScaleUnit::Twips));
  };
  ext->move(twipsX(R(surface.scaleWidth()) - kBarFromRight), twipsY(1), twipsX(kBarWidth),
            twipsY(std::max(0, R(surface.scaleHeight()) - 2)));
}

// The bar takes a new end only above its start; a value past the new end is
// brought to it first, so a list scrolled to its end stays there.
void skItemPanel::setBarMax() {
  if (!VS) return;
  const std::int32_t n = ListCount() - PageRows;
  if (n <= VS->Min()) return;
  if (VS->Value() > n) VS->setValue(n);
  VS->setMax(n);
}

void skItemPanel::keepTopInRange() {
  const std::int32_t top = std::clamp(topIndex_, 0, barMax());
  if (top == topIndex_) return;
  if (VS) VS->setValue(top);  // scrolls when it changes the bar's value
  topIndex_ = top;
}

void skItemPanel::barScrolled() {
  DrawRows(VS ? VS->Value() : 0);
  raise(EvScroll);
}

// --- the mouse ---------------------------------------------------------------------------

std::int32_t skItemPanel::rowAt(float y) const { return (R(y) - kMargin) / (LineHeight + kRowGap); }

void skItemPanel::onMouseDown(std::int16_t button, std::int16_t shift, float x, float y) {
  if (button == 1 && ListCount() > 0) {
    const std::int32_t row = rowAt(y);
    const std::int32_t selected = selectedItem();
    const std::int32_t selectedRow = selected >= 0 ? selected - topIndex_ : -1;
    if (row >= 0 && row < PageRows && std::int64_t{row} + topIndex_ < ListCount() && row != selectedRow) {
      if (selected >= 0 && selectedRow >= 0 && selectedRow < PageRows) DrawRow(selectedRow, false);
      setListIndex(row + topIndex_);
    }
  }
  raise(EvMouseDown, button, shift, x, y);
}

// The tooltip follows the row under the pointer with its whole text.
void skItemPanel::onMouseMove(std::int16_t button, std::int16_t shift, float x, float y) {
  const std::int32_t row = rowAt(y);
  std::string tip;
  if (row >= 0 && row < PageRows && std::int64_t{row} + topIndex_ < ListCount())
    tip = ItemList[static_cast<std::size_t>(row + topIndex_)];
  auto& ext = site().extender();
  if (ext.toolTipText() != tip) ext.setToolTipText(std::move(tip));
  raise(EvMouseMove, button, shift, x, y);
}

void skItemPanel::onMouseUp(std::int16_t button, std::int16_t shift, float x, float y) {
  raise(EvMouseUp, button, shift, x, y);
}

void skItemPanel::onDblClick() { raise(EvDblClick); }

// --- keys: raised only; navigating is the host's ------------------------------------------

void skItemPanel::onKeyDown(std::int16_t& keyCode, std::int16_t shift) { raise(EvKeyDown, keyCode, shift); }
void skItemPanel::onKeyPress(std::int16_t& keyAscii) { raise(EvKeyPress, keyAscii); }
void skItemPanel::onKeyUp(std::int16_t& keyCode, std::int16_t shift) { raise(EvKeyUp, keyCode, shift); }

}  // namespace skItemPanelLib
