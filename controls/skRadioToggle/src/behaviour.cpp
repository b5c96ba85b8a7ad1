// The behaviour of its own: Value with the group exclusion, the click, the
// keys it only passes on. The mouse, focus and hover tracking are the
// toggles' shared ones.

#include "skRadioToggle/skRadioToggle.h"

namespace skRadioToggleLib {

using foundation::ObjectPtr;
using foundation::Variant;

namespace {
constexpr const char* kClassName = "skRadioToggle";
}  // namespace

void skRadioToggle::onDblClick() { raise(EvDblClick); }

// The keyboard does not select: keys are only passed on.
void skRadioToggle::onKeyDown(std::int16_t& keyCode, std::int16_t shift) {
  raise(EvKeyDown, keyCode, shift);
}
void skRadioToggle::onKeyUp(std::int16_t& keyCode, std::int16_t shift) {
  raise(EvKeyUp, keyCode, shift);
}

void skRadioToggle::setID(bool v) {
  id_ = v;
  notify("ID");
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
    look_ = restingLook();
    drawGlyph();
  }
  if (!value_) {
    setValue(true);
    raise(EvClick);
  }
}

}  // namespace skRadioToggleLib
