// The behaviour: the notification handlers in the order of the state machine,
// the click and the hover tick. Handlers change a few flags, refresh and raise.

#include "foundation/helpers.h"
#include "skTickToggle/skTickToggle.h"

namespace skTickToggleLib {

namespace {
constexpr std::int16_t kSpace = 32;
constexpr std::int32_t kHit = 3;
}  // namespace

void skTickToggle::onResize() { layout(); }
void skTickToggle::onShow() { layout(); }

// Pressing any mouse button shows the pressed look.
void skTickToggle::onMouseDown(std::int16_t button, std::int16_t shift, float x, float y) {
  if (!spaceDown_) {
    mouseDown_ = true;
    look_ = LookPressed;
    site().processPendingEvents();
    refresh();
  }
  raiseMouseInContainerUnits(EvMouseDown, button, shift, x, y);
}

void skTickToggle::onMouseMove(std::int16_t button, std::int16_t shift, float x, float y) {
  if (!spaceDown_) {
    if (!Timer1.enabled()) {
      Timer1.setEnabled(true);
      // entered with a button held (pressed before any move): no hover look and
      // no MouseInto
      if (!mouseDown_) {
        look_ = LookHover;
        refresh();
        raise(EvMouseInto);
      }
    } else if (look_ != LookPressed && mouseDown_) {
      look_ = LookPressed;  // dragged back in with the button held
      refresh();
    }
  }
  raiseMouseInContainerUnits(EvMouseMove, button, shift, x, y);
}

// The look changes at the click or the next hover tick.
void skTickToggle::onMouseUp(std::int16_t button, std::int16_t shift, float x, float y) {
  if (!spaceDown_) mouseDown_ = false;
  raiseMouseInContainerUnits(EvMouseUp, button, shift, x, y);
}

void skTickToggle::onClick() { click(); }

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

void skTickToggle::onKeyPress(std::int16_t& keyAscii) { raise(EvKeyPress, keyAscii); }

// Only a Space pressed on this box toggles it: one pressed on another box
// and released after the focus came here does nothing.
void skTickToggle::onKeyUp(std::int16_t& keyCode, std::int16_t shift) {
  if (keyCode == kSpace && spaceDown_) {
    spaceDown_ = false;
    click();
  }
  raise(EvKeyUp, keyCode, shift);
}

void skTickToggle::onAccessKeyPress(std::int16_t) {
  accessKeyClick_ = true;
  click();
}

void skTickToggle::onEnterFocus() {
  focused_ = true;
  site().processPendingEvents();
  refresh();
}

// A Space held while the focus leaves will be released elsewhere: drop it,
// and the pressed look with it.
void skTickToggle::onExitFocus() {
  site().processPendingEvents();
  focused_ = false;
  if (spaceDown_) {
    spaceDown_ = false;
    if (look_ == LookPressed) look_ = Timer1.enabled() ? LookHover : LookNormal;
  }
  refresh();
}

// With a transparent background the whole rectangle still takes the mouse.
void skTickToggle::onHitTest(float, float, std::int32_t& hitResult) { hitResult = kHit; }

void skTickToggle::setEnabled(bool v) {
  site().surface().setEnabled(v);
  notify("Enabled");
  if (v) {
    look_ = Timer1.enabled() ? LookHover : LookNormal;
  } else {
    look_ = LookDisabled;
    Timer1.setEnabled(false);
  }
  refresh();
}

// A click toggles (grayed becomes unchecked) and raises Click twice: once
// from the Value let, once here.
void skTickToggle::click() {
  setValue(value_ == Unchecked ? Checked : Unchecked);
  if (accessKeyClick_)
    accessKeyClick_ = false;  // the look stays
  else
    look_ = Timer1.enabled() ? LookHover : LookNormal;
  refresh();
  raise(EvClick);
}

// Every 10 ms while the pointer may be over the box: the rectangle test, with
// the pressed look kept while the left button is held.
void skTickToggle::hoverTick() {
  if (!foundation::leftButtonDown(site())) mouseDown_ = false;
  if (mouseDown_) return;
  if (foundation::cursorInExtenderRect(site())) return;
  look_ = LookNormal;
  Timer1.setEnabled(false);
  refresh();
  raise(EvMouseLeave);
}

void skTickToggle::onTerminate() {
  Timer1.setEnabled(false);
  fontSubscription_.reset();
}

// The host repaints at once: it erases (or leaves transparent) and sends Paint.
void skTickToggle::refresh() { site().surface().refresh(); }

}  // namespace skTickToggleLib
