// The behaviour: the notification handlers in the order of the state machine,
// the group exclusion, the click and the hover tick.

#include "foundation/helpers.h"
#include "skRadioToggle/skRadioToggle.h"

namespace skRadioToggleLib {

using foundation::ObjectPtr;
using foundation::Variant;

namespace {
constexpr std::int32_t kHit = 3;
constexpr const char* kClassName = "skRadioToggle";
}  // namespace

void skRadioToggle::onResize() { layout(); }
void skRadioToggle::onShow() { refresh(); }

// Pressing any mouse button shows the pressed look.
void skRadioToggle::onMouseDown(std::int16_t button, std::int16_t shift, float x, float y) {
  mouseDown_ = true;
  look_ = LookPressed;
  site().processPendingEvents();
  refresh();
  raiseMouseInContainerUnits(EvMouseDown, button, shift, x, y);
}

void skRadioToggle::onMouseMove(std::int16_t button, std::int16_t shift, float x, float y) {
  if (!Timer1.enabled()) {
    Timer1.setEnabled(true);
    // entered with a button held (pressed before any move): no hover look and
    // no MouseInto
    if (!mouseDown_) {
      look_ = LookHover;
      drawGlyph();
      raise(EvMouseInto);
    }
  } else if (look_ != LookPressed && mouseDown_) {
    look_ = LookPressed;  // dragged back in with the button held
    drawGlyph();
  }
  raiseMouseInContainerUnits(EvMouseMove, button, shift, x, y);
}

// No repaint: the look changes at the click or the next hover tick.
void skRadioToggle::onMouseUp(std::int16_t button, std::int16_t shift, float x, float y) {
  mouseDown_ = false;
  raiseMouseInContainerUnits(EvMouseUp, button, shift, x, y);
}

void skRadioToggle::onClick() { click(); }
void skRadioToggle::onDblClick() { raise(EvDblClick); }

// The keyboard does not select: keys are only passed on.
void skRadioToggle::onKeyDown(std::int16_t& keyCode, std::int16_t shift) {
  raise(EvKeyDown, keyCode, shift);
}
void skRadioToggle::onKeyPress(std::int16_t& keyAscii) { raise(EvKeyPress, keyAscii); }
void skRadioToggle::onKeyUp(std::int16_t& keyCode, std::int16_t shift) {
  raise(EvKeyUp, keyCode, shift);
}

void skRadioToggle::onAccessKeyPress(std::int16_t) {
  accessKeyClick_ = true;
  click();
}

void skRadioToggle::onEnterFocus() {
  site().processPendingEvents();
  focused_ = true;
  refresh();
}

void skRadioToggle::onExitFocus() {
  site().processPendingEvents();
  focused_ = false;
  refresh();
}

// With a transparent background the whole rectangle still takes the mouse.
void skRadioToggle::onHitTest(float, float, std::int32_t& hitResult) { hitResult = kHit; }

void skRadioToggle::setEnabled(bool v) {
  site().surface().setEnabled(v);
  notify("Enabled");
  if (Enabled()) {
    look_ = Timer1.enabled() ? LookHover : LookNormal;
  } else {
    look_ = LookDisabled;
    Timer1.setEnabled(false);
  }
  refresh();
}

// Selecting clears the group; the own ID is True meanwhile, so the scan never
// clears this button, and it is False afterwards whatever it was before.
void skRadioToggle::setValue(bool v) {
  value_ = v;
  notify("Value");
  if (v) {
    setID(true);
    clearGroup();
    setID(false);
  }
  drawGlyph();
  bool changed = v;
  raise(EvValueChange, changed);
}

// The group: controls of this class on the same form whose Container is the
// very object this button's Container is. A sibling with ID set is left alone.
void skRadioToggle::clearGroup() {
  auto& extender = site().extender();
  const ObjectPtr form = extender.parent();
  const ObjectPtr container = extender.container();
  if (!form) return;
  ObjectPtr controls;
  std::int32_t count = 0;
  try {
    controls = foundation::getProperty(*form, "Controls").toObject();
    if (!controls) return;
    count = foundation::getProperty(*controls, "Count").toInt32();
  } catch (const foundation::DispatchError&) {
    return;
  }
  for (std::int32_t i = 0; i < count; ++i) {
    try {
      const ObjectPtr other = foundation::getProperty(*controls, "Item", {Variant(i)}).toObject();
      if (!other || other->classInfo().name != kClassName) continue;
      if (foundation::getProperty(*other, "Container").toObject() != container) continue;
      if (foundation::getProperty(*other, "Value").toBool() &&
          !foundation::getProperty(*other, "ID").toBool())
        foundation::letProperty(*other, "Value", Variant(false));
    } catch (const foundation::DispatchError&) {
      // a control that went away meanwhile is no member of the group
    }
  }
}

// A click selects a button that is not selected; on a selected one it
// raises nothing.
void skRadioToggle::click() {
  if (accessKeyClick_) {
    accessKeyClick_ = false;
  } else {
    look_ = Timer1.enabled() ? LookHover : LookNormal;
    drawGlyph();
  }
  if (!value_) {
    setValue(true);
    raise(EvClick);
  }
}

// Every 50 ms while the pointer may be over the button: the rectangle test,
// with the pressed look kept while the left button is held.
void skRadioToggle::hoverTick() {
  if (!foundation::leftButtonDown(site())) mouseDown_ = false;
  if (mouseDown_) return;
  if (foundation::cursorInExtenderRect(site())) return;
  look_ = LookNormal;
  Timer1.setEnabled(false);
  refresh();
  raise(EvMouseLeave);
}

void skRadioToggle::onTerminate() {
  Timer1.setEnabled(false);
  fontSubscription_.reset();
}

void skRadioToggle::refresh() { site().surface().refresh(); }

}  // namespace skRadioToggleLib
