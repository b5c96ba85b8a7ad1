// The type library's view of the class: every property with its id and
// accessors, the Refresh method, the events with their by-reference
// parameters, the enumerations.

#include "foundation/class_builder.h"
#include "skShapePad/skShapePad.h"

namespace skShapePadLib {

using foundation::byRef;
using foundation::VarType;

namespace {

foundation::ClassInfo build() {
  using C = skShapePad;
  foundation::ClassBuilder<C> b("skShapePadLib", "skShapePad");
  b.prop("BackColor", foundation::kDispIdBackColor, &C::BackColor, &C::setBackColor)
      .prop("Enabled", foundation::kDispIdEnabled, &C::Enabled, &C::setEnabled)
      .method("Refresh", -550, {}, VarType::Empty,
              [](C& c, std::vector<foundation::Variant>&) {
                c.Refresh();
                return foundation::Variant();
              })
      .prop("MaskColor", 1, &C::MaskColor, &C::setMaskColor)
      .prop("MouseIcon", 2, &C::MouseIcon, &C::setMouseIcon)
      .prop("MousePointer", 3, &C::MousePointer, &C::setMousePointer)
      .prop("BackStyle", 4, &C::BackStyle, &C::setBackStyle, "skBackStyle")
      .prop("Speed", 5, &C::Speed, &C::setSpeed)
      .prop("FrameCount", 6, &C::FrameCount, &C::setFrameCount)
      .prop("Font", foundation::kDispIdFont, &C::Font, &C::setFont)
      .prop("AccessKey", 7, &C::AccessKey, &C::setAccessKey)
      .prop("Skin", 8, &C::Skin, &C::setSkin)
      .prop("Style", 9, &C::Style, &C::setStyle, "skSPStyle")
      .prop("Caption", 10, &C::Caption, &C::setCaption)
      .prop("DisableCaptionColor", 11, &C::DisableCaptionColor, &C::setDisableCaptionColor)
      .prop("ForeColor", foundation::kDispIdForeColor, &C::ForeColor, &C::setForeColor);

  // Mouse positions are the surface's pixels, as they come.
  const auto key = [](const char* name) { return byRef(name, VarType::I2); };
  const std::vector<foundation::ParamInfo> mouse{key("Button"), key("Shift"),
                                                 byRef("X", VarType::R4), byRef("Y", VarType::R4)};
  b.event("Click", EvClick)
      .event("DblClick", EvDblClick)
      .event("KeyDown", EvKeyDown, {key("KeyCode"), key("Shift")})
      .event("KeyPress", EvKeyPress, {key("KeyAscii")})
      .event("KeyUp", EvKeyUp, {key("KeyCode"), key("Shift")})
      .event("MouseDown", EvMouseDown, mouse)
      .event("MouseMove", EvMouseMove, mouse)
      .event("MouseUp", EvMouseUp, mouse)
      .event("MouseInto", EvMouseInto)
      .event("MouseLeave", EvMouseLeave);

  b.enumeration("skBackStyle", {{"透明", BackTransparent}, {"不透明", BackOpaque}})
      .enumeration("skSPStyle",
                   {{"正常", StyleNormal}, {"渐隐", StyleFade}, {"动画", StyleAnimation}});
  return b.build();
}

}  // namespace

const foundation::ClassInfo& skShapePadClassInfo() {
  static const foundation::ClassInfo info = build();
  return info;
}

const foundation::ClassInfo& skShapePad::classInfo() const { return skShapePadClassInfo(); }

}  // namespace skShapePadLib
