// The type library's view of the class: every property with its id and
// accessors, the Refresh method, the events with their by-reference
// parameters, the enumerations.

#include "foundation/class_builder.h"
#include "skShapePad/skShapePad.h"

namespace skShapePadLib {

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
      .prop("MaskColor", foundation::vbId(10), &C::MaskColor, &C::setMaskColor)
      .prop("MouseIcon", foundation::vbId(9), &C::MouseIcon, &C::setMouseIcon)
      .prop("MousePointer", foundation::vbId(8), &C::MousePointer, &C::setMousePointer)
      .prop("BackStyle", foundation::vbId(7), &C::BackStyle, &C::setBackStyle, "skBackStyle")
      .prop("Speed", foundation::vbId(6), &C::Speed, &C::setSpeed)
      .prop("FrameCount", foundation::vbId(5), &C::FrameCount, &C::setFrameCount)
      .prop("Font", foundation::kDispIdFont, &C::Font, &C::setFont)
      .prop("AccessKey", foundation::vbId(4), &C::AccessKey, &C::setAccessKey)
      .prop("Skin", foundation::vbId(3), &C::Skin, &C::setSkin)
      .prop("Style", foundation::vbId(2), &C::Style, &C::setStyle, "skSPStyle")
      .prop("Caption", foundation::vbId(1), &C::Caption, &C::setCaption)
      .prop("DisableCaptionColor", foundation::vbId(0), &C::DisableCaptionColor, &C::setDisableCaptionColor)
      .prop("ForeColor", foundation::kDispIdForeColor, &C::ForeColor, &C::setForeColor);

  // Mouse positions are the surface's pixels, as they come.
  b.event("Click", EvClick)
      .event("DblClick", EvDblClick)
      .event("KeyDown", EvKeyDown, foundation::keyEventParams())
      .event("KeyPress", EvKeyPress, foundation::keyPressParams())
      .event("KeyUp", EvKeyUp, foundation::keyEventParams())
      .event("MouseDown", EvMouseDown, foundation::mouseEventParams())
      .event("MouseMove", EvMouseMove, foundation::mouseEventParams())
      .event("MouseUp", EvMouseUp, foundation::mouseEventParams())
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
