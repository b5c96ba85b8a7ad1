// The type library of skGroupPanelLib: what late binding, scripts and form
// files see of the class. A container: the host lets controls be placed on it.
//
// Ids: Font carries the standard font id; the others count down from
// 0x68030008 (Enabled) to 0x68030000 (MousePointer) in the order of the
// table. Events are numbered 1..8; all their parameters are by reference.

#include "foundation/class_builder.h"
#include "skGroupPanel/skGroupPanel.h"

namespace skGroupPanelLib {

namespace {

using foundation::byRef;
using foundation::VarType;

using foundation::vbId;

foundation::ClassInfo build() {
  using C = skGroupPanel;
  foundation::ClassBuilder<C> b("skGroupPanelLib", "skGroupPanel");
  b.container()
      .prop("Enabled", vbId(8), &C::Enabled, &C::setEnabled)
      .prop("BackColor", vbId(7), &C::BackColor, &C::setBackColor)
      .prop("ForeColor", vbId(6), &C::ForeColor, &C::setForeColor)
      .prop("Caption", vbId(5), &C::Caption, &C::setCaption)
      .prop("CaptionColor", vbId(4), &C::CaptionColor, &C::setCaptionColor)
      .prop("Font", foundation::kDispIdFont, &C::Font, &C::setFont)
      .prop("OLEDropMode", vbId(3), &C::OLEDropMode, &C::setOLEDropMode)
      .prop("BorderStyle", vbId(2), &C::BorderStyle, &C::setBorderStyle, "FRAMEBORDRTSTYLE")
      .prop("MouseIcon", vbId(1), &C::MouseIcon, &C::setMouseIcon)
      .prop("MousePointer", vbId(0), &C::MousePointer, &C::setMousePointer);

  const auto data = [] { return byRef("Data", VarType::Object); };
  const auto effect = [] { return byRef("Effect", VarType::I4); };
  const auto dropAt = [&] {
    return std::vector{data(),
                       effect(),
                       byRef("Button", VarType::I2),
                       byRef("Shift", VarType::I2),
                       byRef("X", VarType::R4),
                       byRef("Y", VarType::R4)};
  };
  auto over = dropAt();
  over.push_back(byRef("State", VarType::I2));
  b.event("Click", EvClick)
      .event("DblClick", EvDblClick)
      .event("OLECompleteDrag", EvOLECompleteDrag, {effect()})
      .event("OLEDragDrop", EvOLEDragDrop, dropAt())
      .event("OLEDragOver", EvOLEDragOver, over)
      .event("OLEGiveFeedback", EvOLEGiveFeedback,
             {effect(), byRef("DefaultCursors", VarType::Bool)})
      .event("OLESetData", EvOLESetData, {data(), byRef("DataFormat", VarType::I2)})
      .event("OLEStartDrag", EvOLEStartDrag, {data(), byRef("AllowedEffects", VarType::I4)});

  b.enumeration("FRAMEBORDRTSTYLE",
                {{"圆角", BorderRounded}, {"直角", BorderSquare}, {"无", BorderNone}});
  return b.build();
}

}  // namespace

const foundation::ClassInfo& skGroupPanelClassInfo() {
  static const foundation::ClassInfo info = build();
  return info;
}

const foundation::ClassInfo& skGroupPanel::classInfo() const { return skGroupPanelClassInfo(); }

}  // namespace skGroupPanelLib
