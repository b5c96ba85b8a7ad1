// The type library's view of the class: every property with its id and
// accessors, the events with their by-reference parameters, the enumerations.

#include "foundation/class_builder.h"
#include "skTickToggle/skTickToggle.h"

namespace skTickToggleLib {

using foundation::byRef;
using foundation::VarType;

namespace {

foundation::ClassInfo build() {
  using C = skTickToggle;
  foundation::ClassBuilder<C> b("skTickToggleLib", "skTickToggle");
  b.prop("BackColor", foundation::kDispIdBackColor, &C::BackColor, &C::setBackColor)
      .prop("Enabled", foundation::kDispIdEnabled, &C::Enabled, &C::setEnabled)
      .prop("Font", foundation::kDispIdFont, &C::Font, &C::setFont)
      .prop("Caption", 1, &C::Caption, &C::setCaption)
      .prop("SingleLine", 2, &C::SingleLine, &C::setSingleLine)
      .prop("FocusRectEffect", 3, &C::FocusRectEffect, &C::setFocusRectEffect)
      .prop("Skin", 4, &C::Skin, &C::setSkin)
      .prop("Alignment", 5, &C::Alignment, &C::setAlignment, "EnumAlignment")
      .prop("Value", 6, &C::Value, &C::setValue)
      .prop("DateBind", 7, &C::DateBind, &C::setDateBind)
      .prop("DisableTextColor", 8, &C::DisableTextColor, &C::setDisableTextColor)
      .prop("ForeColor", foundation::kDispIdForeColor, &C::ForeColor, &C::setForeColor)
      .prop("MaskColor", 9, &C::MaskColor, &C::setMaskColor)
      .prop("MouseIcon", 10, &C::MouseIcon, &C::setMouseIcon)
      .prop("MousePointer", 11, &C::MousePointer, &C::setMousePointer)
      .getOnly("hwnd", 12, &C::hwnd)
      .prop("UseMaskColor", 13, &C::UseMaskColor, &C::setUseMaskColor)
      .prop("BackStyle", 14, &C::BackStyle, &C::setBackStyle, "skTKBackStyleConst");

  const auto key = [](const char* name) { return byRef(name, VarType::I2); };
  const std::vector<foundation::ParamInfo> mouse{key("Button"), key("Shift"),
                                                 byRef("X", VarType::R4), byRef("Y", VarType::R4)};
  b.event("MouseInto", EvMouseInto)
      .event("MouseLeave", EvMouseLeave)
      .event("Click", EvClick)
      .event("KeyDown", EvKeyDown, {key("KeyCode"), key("Shift")})
      .event("KeyPress", EvKeyPress, {key("KeyAscii")})
      .event("KeyUp", EvKeyUp, {key("KeyCode"), key("Shift")})
      .event("MouseDown", EvMouseDown, mouse)
      .event("MouseMove", EvMouseMove, mouse)
      .event("MouseUp", EvMouseUp, mouse);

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
