// The type library's view of the class: every property with its id and
// accessors, the events with their by-reference parameters, the enumerations.

#include "foundation/class_builder.h"
#include "skRadioToggle/skRadioToggle.h"

namespace skRadioToggleLib {

using foundation::byRef;
using foundation::VarType;

namespace {

foundation::ClassInfo build() {
  using C = skRadioToggle;
  foundation::ClassBuilder<C> b("skRadioToggleLib", "skRadioToggle");
  b.prop("BackColor", foundation::kDispIdBackColor, &C::BackColor, &C::setBackColor)
      .prop("Enabled", foundation::kDispIdEnabled, &C::Enabled, &C::setEnabled)
      .prop("Font", foundation::kDispIdFont, &C::Font, &C::setFont)
      .prop("Value", foundation::vbId(13), &C::Value, &C::setValue)
      .prop("Alignment", foundation::vbId(12), &C::Alignment, &C::setAlignment, "EnumAlignment")
      .prop("SingleLine", foundation::vbId(11), &C::SingleLine, &C::setSingleLine)
      .prop("Caption", foundation::vbId(10), &C::Caption, &C::setCaption)
      .prop("ID", foundation::vbId(9), &C::ID, &C::setID)
      .prop("Skin", foundation::vbId(8), &C::Skin, &C::setSkin)
      .prop("FocusRectEffect", foundation::vbId(7), &C::FocusRectEffect, &C::setFocusRectEffect)
      .prop("MaskColor", foundation::vbId(6), &C::MaskColor, &C::setMaskColor)
      .prop("MousePointer", foundation::vbId(5), &C::MousePointer, &C::setMousePointer)
      .prop("MouseIcon", foundation::vbId(4), &C::MouseIcon, &C::setMouseIcon)
      .prop("ForeColor", foundation::kDispIdForeColor, &C::ForeColor, &C::setForeColor)
      .prop("DisableTextColor", foundation::vbId(3), &C::DisableTextColor, &C::setDisableTextColor)
      .getOnly("hwnd", foundation::vbId(2), &C::hwnd)
      .prop("UseMaskColor", foundation::vbId(1), &C::UseMaskColor, &C::setUseMaskColor)
      .prop("BackStyle", foundation::vbId(0), &C::BackStyle, &C::setBackStyle, "skRDBackStyleConst");

  b.event("MouseInto", EvMouseInto)
      .event("MouseLeave", EvMouseLeave)
      .event("ValueChange", EvValueChange, {byRef("Value", VarType::Bool)})
      .event("Click", EvClick)
      .event("DblClick", EvDblClick)
      .event("KeyDown", EvKeyDown, foundation::keyEventParams())
      .event("KeyPress", EvKeyPress, foundation::keyPressParams())
      .event("KeyUp", EvKeyUp, foundation::keyEventParams())
      .event("MouseDown", EvMouseDown, foundation::mouseEventParams())
      .event("MouseMove", EvMouseMove, foundation::mouseEventParams())
      .event("MouseUp", EvMouseUp, foundation::mouseEventParams());

  b.enumeration("EnumAlignment", {{"左对齐", AlignLeft}, {"右对齐", AlignRight}})
      .enumeration("skRDBackStyleConst",
                   {{"skRDBackTransparent", skRDBackTransparent}, {"skRDBackOpaque", skRDBackOpaque}});
  return b.build();
}

}  // namespace

const foundation::ClassInfo& skRadioToggleClassInfo() {
  static const foundation::ClassInfo info = build();
  return info;
}

const foundation::ClassInfo& skRadioToggle::classInfo() const { return skRadioToggleClassInfo(); }

}  // namespace skRadioToggleLib
