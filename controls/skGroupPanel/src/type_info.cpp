// The type library of skGroupPanelLib: what late binding, scripts and form
// files see of the class. A container: the host lets controls be placed on it.
//
// Ids: Font carries the standard font id; the others count down from
// 0x68030008 (Enabled) to 0x68030000 (MousePointer) in the order of the
// table. Events are numbered 1..8; all their parameters are by reference.

#include "foundation/class_builder.h"
#include "skGroupPanel/skGroupPanel.h"

namespace skGroupPanelLib {

using foundation::byRef;
using foundation::PicturePtr;
using foundation::VarType;
using foundation::Variant;

using foundation::vbId;

// Beside each property its place in the bag (write place, read place, bag
// default). "labCaption.BackColor" is written for the designer's sake and
// never read; Caption's default is the display name the control was created
// with. Read sequence and initial values are written out in model.cpp (the
// setters and the label run between keys).
foundation::ClassInfo skGroupPanel::describe() {
  using C = skGroupPanel;
  foundation::ClassBuilder<C> b("skGroupPanelLib", "skGroupPanel");
  b.container()
      .savedAs("labCaption.BackColor", 1, 0, [](C& c) { return Variant::color(c.labCaption.backColor); },
               [](C&) { return Variant::color(kDefaultBackColor); })
      .prop("Enabled", vbId(8), &C::Enabled, &C::setEnabled)
      .saved(2, 11, true)
      .prop("BackColor", vbId(7), &C::BackColor, &C::setBackColor)
      .saved(3, 1, kDefaultBackColor)
      .prop("ForeColor", vbId(6), &C::ForeColor, &C::setForeColor)
      .saved(4, 3, kDefaultForeColor)
      .prop("Caption", vbId(5), &C::Caption, &C::setCaption)
      .savedWithDefault(5, 10, [](C& c) { return Variant(c.site().ambient().displayName()); })
      .prop("CaptionColor", vbId(4), &C::CaptionColor, &C::setCaptionColor)
      .saved(6, 4, kDefaultCaptionColor)
      .prop("Font", foundation::kDispIdFont, &C::Font, &C::setFont)
      .savedWithDefault(7, 12, [](C& c) { return Variant(c.site().ambient().font()); })
      .prop("OLEDropMode", vbId(3), &C::OLEDropMode, &C::setOLEDropMode)
      .saved(8, 5, std::int16_t{0})
      .prop("BorderStyle", vbId(2), &C::BorderStyle, &C::setBorderStyle, "FRAMEBORDRTSTYLE")
      .saved(9, 6, std::int16_t{BorderRounded})
      .prop("MouseIcon", vbId(1), &C::MouseIcon, &C::setMouseIcon)
      .saved(10, 7, PicturePtr{})
      .prop("MousePointer", vbId(0), &C::MousePointer, &C::setMousePointer)
      .saved(11, 8, std::int16_t{0});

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

const foundation::ClassInfo& skGroupPanelClassInfo() {
  static const foundation::ClassInfo info = skGroupPanel::describe();
  return info;
}

const foundation::ClassInfo& skGroupPanel::classInfo() const { return skGroupPanelClassInfo(); }

}  // namespace skGroupPanelLib
