// The type library's view of the class: every property with its id and
// accessors, the events with their by-reference parameters, the enumerations.

#include "foundation/class_builder.h"
#include "skTickToggle/skTickToggle.h"

namespace skTickToggleLib {

namespace {

foundation::ClassInfo build() {
  using C = skTickToggle;
  foundation::ClassBuilder<C> b("skTickToggleLib", "skTickToggle");
  b.prop("BackColor", foundation::kDispIdBackColor, &C::BackColor, &C::setBackColor)
      .prop("Enabled", foundation::kDispIdEnabled, &C::Enabled, &C::setEnabled)
      .prop("Font", foundation::kDispIdFont, &C::Font, &C::setFont)
      .prop("Caption", foundation::vbId(13), &C::Caption, &C::setCaption)
      .prop("SingleLine", foundation::vbId(12), &C::SingleLine, &C::setSingleLine)
      .prop("FocusRectEffect", foundation::vbId(11), &C::FocusRectEffect, &C::setFocusRectEffect)
      .prop("Skin", foundation::vbId(10), &C::Skin, &C::setSkin)
      .prop("Alignment", foundation::vbId(9), &C::Alignment, &C::setAlignment, "EnumAlignment")
      .prop("Value", foundation::vbId(8), &C::Value, &C::setValue)
      .prop("DateBind", foundation::vbId(7), &C::DateBind, &C::setDateBind)
      .prop("DisableTextColor", foundation::vbId(6), &C::DisableTextColor, &C::setDisableTextColor)
      .prop("ForeColor", foundation::kDispIdForeColor, &C::ForeColor, &C::setForeColor)
      .prop("MaskColor", foundation::vbId(5), &C::MaskColor, &C::setMaskColor)
      .prop("MouseIcon", foundation::vbId(4), &C::MouseIcon, &C::setMouseIcon)
      .prop("MousePointer", foundation::vbId(3), &C::MousePointer, &C::setMousePointer)
      .getOnly("hwnd", foundation::vbId(2), &C::hwnd)
      .prop("UseMaskColor", foundation::vbId(1), &C::UseMaskColor, &C::setUseMaskColor)
      .prop("BackStyle", foundation::vbId(0), &C::BackStyle, &C::setBackStyle, "skTKBackStyleConst");

  b.event("MouseInto", EvMouseInto)
      .event("MouseLeave", EvMouseLeave)
      .event("Click", EvClick)
      .event("KeyDown", EvKeyDown, foundation::keyEventParams())
      .event("KeyPress", EvKeyPress, foundation::keyPressParams())
      .event("KeyUp", EvKeyUp, foundation::keyEventParams())
      .event("MouseDown", EvMouseDown, foundation::mouseEventParams())
      .event("MouseMove", EvMouseMove, foundation::mouseEventParams())
      .event("MouseUp", EvMouseUp, foundation::mouseEventParams());

  b.enumeration("EnumAlignment", {{"左对齐", AlignLeft}, {"右对齐", AlignRight}})
      .enumeration("skTKBackStyleConst",
                   {{"skTKBackTransparent", skTKBackTransparent}, {"skTKBackOpaque", skTKBackOpaque}});
  return b.build();
}

}  // namespace

const foundation::ClassInfo& skTickToggleClassInfo() {
  static const foundation::ClassInfo info = build();
  return info;
}

const foundation::ClassInfo& skTickToggle::classInfo() const { return skTickToggleClassInfo(); }

}  // namespace skTickToggleLib
