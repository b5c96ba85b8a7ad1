// The type library of skFillGaugeLib: what late binding, scripts and form
// files see of the class.
//
// Ids: Font carries the standard font id; the others count down from
// 0x6803000a (Enabled) to 0x68030000 (MousePointer) in the order of the
// table. The one event, ChangValue, passes the value by reference.

#include "foundation/class_builder.h"
#include "skFillGauge/skFillGauge.h"

namespace skFillGaugeLib {

namespace {

using foundation::vbId;

foundation::ClassInfo build() {
  using C = skFillGauge;
  foundation::ClassBuilder<C> b("skFillGaugeLib", "skFillGauge");
  b.prop("Enabled", vbId(10), &C::Enabled, &C::setEnabled)
      .prop("Font", foundation::kDispIdFont, &C::Font, &C::setFont)
      .prop("max", vbId(9), &C::max, &C::setMax)
      .prop("Min", vbId(8), &C::Min, &C::setMin)
      .prop("Value", vbId(7), &C::Value, &C::setValue)
      .prop("Style", vbId(6), &C::Style, &C::setStyle, "EnumStyle")
      .prop("Mode", vbId(5), &C::Mode, &C::setMode, "EnumMode")
      .prop("BorderWidth", vbId(4), &C::BorderWidth, &C::setBorderWidth)
      .prop("Skin", vbId(3), &C::Skin, &C::setSkin)
      .prop("BarSpace", vbId(2), &C::BarSpace, &C::setBarSpace)
      .prop("MouseIcon", vbId(1), &C::MouseIcon, &C::setMouseIcon)
      .prop("MousePointer", vbId(0), &C::MousePointer, &C::setMousePointer);

  b.event("ChangValue", EvChangValue, {foundation::byRef("lngValue", foundation::VarType::I4)});

  b.enumeration("EnumStyle", {{"默认", StyleDefault},
                              {"水蓝", StyleAqua},
                              {"幽蓝", StyleDarkBlue},
                              {"淡黄", StyleYellow},
                              {"银灰", StyleSilver},
                              {"桔红", StyleOrange}})
      .enumeration("EnumMode", {{"进度条", ModeProgress}, {"搜索条", ModeSearch}});
  return b.build();
}

}  // namespace

const foundation::ClassInfo& skFillGaugeClassInfo() {
  static const foundation::ClassInfo info = build();
  return info;
}

const foundation::ClassInfo& skFillGauge::classInfo() const { return skFillGaugeClassInfo(); }

}  // namespace skFillGaugeLib
