// The behaviour: the notification handlers in the order of the state machine.
// Handlers change a few flags, paint a state and raise; hover tracking is
// declared beside the constructor (model.cpp).

#include "skPushPad/skPushPad.h"

namespace skPushPadLib {

namespace {
constexpr std::int16_t kLeftButton = 1;
constexpr std::int16_t kSpace = 32;
constexpr std::int16_t kEnter = 13;
}  // namespace

void skPushPad::onResize() { paint(state_); }
void skPushPad::onShow() { paint(state_); }
void skPushPad::onPaint() { paint(state_); }

// Only the left button sets the held flag and shows the pressed look; any other button just raises
// MouseDown, converted to container units.
void skPushPad::onMouseDown(std::int16_t button, std::int16_t shift, float x, float y) {
  if (button == kLeftButton) {
    hover_.setHeld(true);
    paint(StatePressed);
  }
  raiseMouseInContainerUnits(EvMouseDown, button, shift, x, y);
}

void skPushPad::onMouseMove(std::int16_t button, std::int16_t shift, float x, float y) {
  hover_.mouseMove(button);
  raiseMouseInContainerUnits(EvMouseMove, button, shift, x, y);
}

// Release of the left button picks the look by focus: focused gives Focus when HasFocusBackground
// is on, otherwise Hover; unfocused gives Normal. Click itself arrives separately through onClick.
void skPushPad::onMouseUp(std::int16_t button, std::int16_t shift, float x, float y) {
  if (button == kLeftButton) {
    hover_.setHeld(false);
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
    hover_.setHeld(true);
    paint(StatePressed);
  }
  raise(EvKeyDown, keyCode, shift);
}

// A Space release decides the look by where the pointer is: outside gives Focus or Normal, inside
// gives Hover. Click is raised before KeyUp.
void skPushPad::onKeyUp(std::int16_t& keyCode, std::int16_t shift) {
  if (keyCode == kSpace) {
    hover_.setHeld(false);
    if (hover_.outside())
      paint(hasFocusBackground_ ? StateFocus : StateNormal);
    else
      paint(StateHover);
    raise(EvClick);
  }
  raise(EvKeyUp, keyCode, shift);
}

void skPushPad::onKeyPress(std::int16_t& keyAscii) {
  // Enter raises Click at once on KeyPress, with no pressed look, and before the KeyPress event.
  if (keyAscii == kEnter) raise(EvClick);
  raise(EvKeyPress, keyAscii);
}

void skPushPad::onAccessKeyPress(std::int16_t) {
  if (Enabled()) raise(EvClick);
}

// While the button is held, for example by a mouse down that came first, the pressed look is kept.
void skPushPad::onEnterFocus() {
  focused_ = true;
  if (!hover_.held() && hasFocusBackground_) paint(StateFocus);
}

void skPushPad::onExitFocus() {
  // Dropping the held flag here means a later release elsewhere no longer counts as holding this
  // button.
  hover_.setHeld(false);
  focused_ = false;
  paint(Enabled() ? StateNormal : StateDisabled);
}

void skPushPad::setEnabled(bool v) {
  paint(v ? StateNormal : StateDisabled);
  hover_.stop();
  site().surface().setEnabled(v);
  notify("Enabled");
}

void skPushPad::setValue(bool v) {
  // False does nothing; only True raises Click.
  if (v) raise(EvClick);
}


void skPushPad::onTerminate() {
  hover_.stop();
  stopFontListener();
}

}  // namespace skPushPadLib
