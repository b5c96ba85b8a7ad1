// The behaviour: the notification handlers in the order of the state machine,
// and the hover tick. Handlers change a few flags, paint a state and raise.

#include "foundation/helpers.h"
#include "skPushPad/skPushPad.h"

namespace skPushPadLib {

namespace {
constexpr std::int16_t kLeftButton = 1;
constexpr std::int16_t kNoButton = 0;
constexpr std::int16_t kSpace = 32;
constexpr std::int16_t kEnter = 13;
}  // namespace

void skPushPad::onInitialize() { pointerOutside_ = true; }

void skPushPad::onResize() { paint(state_); }
void skPushPad::onShow() { paint(state_); }
void skPushPad::onPaint() { paint(state_); }

void skPushPad::onMouseDown(std::int16_t button, std::int16_t shift, float x, float y) {
  if (button == kLeftButton) {
    pressed_ = true;
    paint(StatePressed);
  }
  raiseMouseInContainerUnits(EvMouseDown, button, shift, x, y);
}

void skPushPad::onMouseMove(std::int16_t button, std::int16_t shift, float x, float y) {
  if (button == kNoButton) Timer1.setEnabled(true);
  if (pressed_) {
    // Dragged outside with the button held, the pressed look stays.
    if (state_ != StatePressed) paint(StatePressed);
  } else if (state_ != StateHover && pointerOutside_) {
    pointerOutside_ = false;
    paint(StateHover);
    raise(EvMouseInto);
  }
  raiseMouseInContainerUnits(EvMouseMove, button, shift, x, y);
}

void skPushPad::onMouseUp(std::int16_t button, std::int16_t shift, float x, float y) {
  if (button == kLeftButton) {
    pressed_ = false;
    if (focused_)
      paint(hasFocusBackground_ ? StateFocus : StateHover);
    else
      paint(StateNormal);
  }
  raiseMouseInContainerUnits(EvMouseUp, button, shift, x, y);
}

void skPushPad::onClick() { raise(EvClick); }

void skPushPad::onDblClick() {
  paint(StatePressed);  // the look of a press, without pressing
  raise(EvDblClick);
}

void skPushPad::onKeyDown(std::int16_t& keyCode, std::int16_t shift) {
  if (keyCode == kSpace) {
    pressed_ = true;
    paint(StatePressed);
  }
  raise(EvKeyDown, keyCode, shift);
}

void skPushPad::onKeyUp(std::int16_t& keyCode, std::int16_t shift) {
  if (keyCode == kSpace) {
    pressed_ = false;
    if (pointerOutside_)
      paint(hasFocusBackground_ ? StateFocus : StateNormal);
    else
      paint(StateHover);
    raise(EvClick);
  }
  raise(EvKeyUp, keyCode, shift);
}

void skPushPad::onKeyPress(std::int16_t& keyAscii) {
  if (keyAscii == kEnter) raise(EvClick);
  raise(EvKeyPress, keyAscii);
}

void skPushPad::onAccessKeyPress(std::int16_t) {
  if (Enabled()) raise(EvClick);
}

void skPushPad::onEnterFocus() {
  focused_ = true;
  if (!pressed_ && hasFocusBackground_) paint(StateFocus);
}

void skPushPad::onExitFocus() {
  pressed_ = false;
  focused_ = false;
  paint(Enabled() ? StateNormal : StateDisabled);
}

void skPushPad::setEnabled(bool v) {
  paint(v ? StateNormal : StateDisabled);
  Timer1.setEnabled(false);
  site().surface().setEnabled(v);
  notify("Enabled");
}

void skPushPad::setValue(bool v) {
  if (v) raise(EvClick);
}

// Every 30 ms while the pointer may be over the button: the window test, with
// the pressed look kept while the left button is held.
void skPushPad::hoverTick() {
  if (foundation::cursorOverWindow(site())) return;
  if (!foundation::leftButtonDown(site())) pressed_ = false;
  if (pressed_) return;
  Timer1.setEnabled(false);
  paint(focused_ && hasFocusBackground_ ? StateFocus : StateNormal);
  pointerOutside_ = true;
  raise(EvMouseLeave);
}

void skPushPad::onTerminate() {
  Timer1.setEnabled(false);
  fontSubscription_.reset();
}

}  // namespace skPushPadLib
