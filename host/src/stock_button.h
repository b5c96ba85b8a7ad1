#pragma once
// The button behaviour the stock command button, check box and option button
// share: a caption with its access key, the pushed look while the left
// button is held over it (or Space is held), and their action ("press") on a
// click, on the release of Space and on the access key; focus, key and
// mouse events with positions in the container's units.

#include <string>

#include "foundation/color.h"
#include "stock_classic.h"
#include "stock_control.h"

namespace host::stock {

enum : DispId { kIdButtonCaption = -518 };
enum : DispId {
  EvKeyDown = -602, EvKeyPress = -603, EvKeyUp = -604, EvGotFocus = 100, EvLostFocus = 101,
};

class ButtonBase : public StockControl {
 public:
  std::string caption() const { return caption_; }
  void setCaption(std::string c) {
    caption_ = std::move(c);
    site().surface().setAccessKeys(mnemonicOf(caption_));
    notify("Caption");
    refresh();
  }

  // The host keeps the old pixels where they fit; all of it is drawn again.
  void onResize() override { refresh(); }

  void onMouseDown(std::int16_t button, std::int16_t shift, float x, float y) override {
    if (button == 1) {
      held_ = true;
      setPushed(true);
    }
    StockControl::onMouseDown(button, shift, x, y);
  }
  void onMouseMove(std::int16_t button, std::int16_t shift, float x, float y) override {
    if (held_) setPushed(inside(x, y));
    StockControl::onMouseMove(button, shift, x, y);
  }
  void onMouseUp(std::int16_t button, std::int16_t shift, float x, float y) override {
    const bool second = button == 1 && secondPress_ && inside(x, y);
    if (button == 1) {
      held_ = secondPress_ = false;
      setPushed(false);
    }
    StockControl::onMouseUp(button, shift, x, y);
    if (second) press();  // a double click is two presses to a button
  }
  void onClick() override { press(); }
  // The second press of a double click.
  void onDblClick() override {
    held_ = secondPress_ = true;
    setPushed(true);
  }
  void onKeyDown(std::int16_t& keyCode, std::int16_t shift) override {
    raise(EvKeyDown, keyCode, shift);
    if (keyCode == 32 && !held_) {
      spaceHeld_ = true;
      setPushed(true);
    }
  }
  void onKeyPress(std::int16_t& keyAscii) override { raise(EvKeyPress, keyAscii); }
  void onKeyUp(std::int16_t& keyCode, std::int16_t shift) override {
    raise(EvKeyUp, keyCode, shift);
    if (keyCode == 32 && spaceHeld_) {
      spaceHeld_ = false;
      setPushed(false);
      press();
    }
  }
  void onEnterFocus() override {
    focused_ = true;
    refresh();
    raise(EvGotFocus);
  }
  void onExitFocus() override {
    focused_ = false;
    spaceHeld_ = false;
    setPushed(false);
    refresh();
    raise(EvLostFocus);
  }
  void onAccessKeyPress(std::int16_t) override { press(); }

 protected:
  // What a click, Space or the access key does.
  virtual void press() = 0;

  void initCaption() {
    initFont();
    caption_ = site().ambient().displayName();
    site().surface().setAccessKeys(mnemonicOf(caption_));
  }
  void readCaption(foundation::PropertyBag& bag) {
    caption_ = bag.readString("Caption", site().ambient().displayName());
    site().surface().setAccessKeys(mnemonicOf(caption_));
  }
  void writeCaption(foundation::PropertyBag& bag) {
    bag.write("Caption", foundation::Variant(caption_), foundation::Variant(site().ambient().displayName()));
  }

  bool pushed() const { return pushed_; }
  bool focused() const { return focused_; }
  int width() const { return static_cast<int>(site().surface().scaleWidth()); }
  int height() const { return static_cast<int>(site().surface().scaleHeight()); }
  gfx::Rgb foreRgb() const { return foundation::translateColor(ForeColor()); }

  void surfaceChanged(foundation::SurfaceProperty) override { refresh(); }
  void raiseMouse(DispId id, std::int16_t button, std::int16_t shift, float x, float y) override {
    raiseMouseInContainerUnits(id, button, shift, x, y);
  }

  std::string caption_;

 private:
  bool inside(float x, float y) const {
    const auto& s = site().surface();
    return x >= 0 && y >= 0 && x < s.scaleWidth() && y < s.scaleHeight();
  }
  void setPushed(bool v) {
    if (v == pushed_) return;
    pushed_ = v;
    refresh();
  }
  bool held_ = false, secondPress_ = false, spaceHeld_ = false, pushed_ = false, focused_ = false;
};

template <class C>
foundation::ClassBuilder<C>& addButtonEvents(foundation::ClassBuilder<C>& b) {
  b.event("Click", EvClick)
      .event("GotFocus", EvGotFocus)
      .event("LostFocus", EvLostFocus)
      .event("KeyDown", EvKeyDown, foundation::keyEventParams())
      .event("KeyPress", EvKeyPress, foundation::keyPressParams())
      .event("KeyUp", EvKeyUp, foundation::keyEventParams());
  return addMouseEvents(b);
}

}  // namespace host::stock
