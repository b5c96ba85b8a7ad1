// The behaviour of its own: Value and its Click, Space, the double click.
// The mouse, focus and hover tracking are the toggles' shared ones.

#include "skTickToggle/skTickToggle.h"

namespace skTickToggleLib {

namespace {
constexpr std::int16_t kSpace = 32;
}  // namespace

// Every let raises Click, whether or not the value changed; values outside
// 0..2 are kept as they are and select no sensible cell.
void skTickToggle::setValue(std::int32_t v) {
  value_ = v;
  notify("Value");
  notify("DateBind");
  refresh();
  raise(EvClick);
}

void skTickToggle::setDateBind(bool v) {
  setValue(v ? Checked : Unchecked);
  notify("DateBind");
}

// The second press of a double click toggles once more.
void skTickToggle::onDblClick() {
  setValue(value_ == Unchecked ? Checked : Unchecked);
  look_ = LookHover;
  refresh();
  raise(EvClick);
}

void skTickToggle::onKeyDown(std::int16_t& keyCode, std::int16_t shift) {
  if (keyCode == kSpace) {
    spaceDown_ = true;
    look_ = LookPressed;
    refresh();
  }
  raise(EvKeyDown, keyCode, shift);
}

// Only a Space pressed on this box toggles it: one pressed on another box
// and released after the focus came here does nothing.
void skTickToggle::onKeyUp(std::int16_t& keyCode, std::int16_t shift) {
  if (keyCode == kSpace && spaceDown_) {
    spaceDown_ = false;
    click();
  }
  raise(EvKeyUp, keyCode, shift);
}

// A Space held while the focus leaves will be released elsewhere: drop it,
// and the pressed look with it.
void skTickToggle::focusLost() {
  if (!spaceDown_) return;
  spaceDown_ = false;
  if (look_ == LookPressed) look_ = restingLook();
}

// A click toggles (grayed becomes unchecked) and raises Click twice: once
// from the Value let, once here.
void skTickToggle::click() {
  setValue(value_ == Unchecked ? Checked : Unchecked);
  if (accessKeyClick_)
    accessKeyClick_ = false;  // the look stays
  else
    look_ = restingLook();
  refresh();
  raise(EvClick);
}

}  // namespace skTickToggleLib
