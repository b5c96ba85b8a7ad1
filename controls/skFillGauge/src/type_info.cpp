// The type library of skFillGaugeLib: what late binding, scripts and form
// files see of the class.
//
// Ids: Font carries the standard font id; the others count down from
// 0x6803000a (Enabled) to 0x68030000 (MousePointer) in the order of the
// table. The one event, ChangValue, passes the value by reference.

#include "foundation/class_builder.h"
#include "skFillGauge/skFillGauge.h"

namespace skFillGaugeLib {

using foundation::PicturePtr;
using foundation::Variant;
using foundation::vbId;

// Read in the write order; "max" is kept as "Max".
foundation::ClassInfo skFillGauge::describe() {
  using C = skFillGauge;
  foundation::ClassBuilder<C> b("skFillGaugeLib", "skFillGauge");
  b.prop("Enabled", vbId(10), &C::Enabled, &C::setEnabled)
      .saved(1, 1, true)
      .prop("Font", foundation::kDispIdFont, &C::Font, &C::setFont)
      .savedWithDefault(2, 2, [](C& c) { return Variant(c.site().ambient().font()); },
                        [](C& c) {
                          if (auto f = c.site().ambient().font()) c.site().surface().setFont(f);
                        })
      .prop("max", vbId(9), &C::max, &C::setMax)
      .savedAs("Max", 3, 3, [](C& c) { return Variant(c.max_); },
               [](C&) { return Variant(std::int32_t{100}); }, [](C& c) { c.max_ = 100; })
      .prop("Min", vbId(8), &C::Min, &C::setMin)
      .saved(4, 4, std::int32_t{0}, [](C& c) { c.min_ = 0; })
      .prop("Value", vbId(7), &C::Value, &C::setValue)
      .saved(5, 5, std::int32_t{0}, [](C& c) { c.value_ = 0; })
      .prop("Style", vbId(6), &C::Style, &C::setStyle, "EnumStyle")
      .saved(6, 6, std::int32_t{StyleDefault}, [](C& c) { c.style_ = StyleDefault; })
      .prop("Mode", vbId(5), &C::Mode, &C::setMode, "EnumMode")
      .saved(7, 7, std::int32_t{ModeProgress}, [](C& c) { c.mode_ = ModeProgress; })
      .prop("BorderWidth", vbId(4), &C::BorderWidth, &C::setBorderWidth)
      .saved(8, 8, std::int32_t{3}, [](C& c) { c.borderWidth_ = 3; })
      .prop("Skin", vbId(3), &C::Skin, &C::setSkin)
      .saved(9, 9, PicturePtr{})
      .prop("BarSpace", vbId(2), &C::BarSpace, &C::setBarSpace)
      .saved(10, 10, std::int32_t{1}, [](C& c) { c.barSpace_ = 1; })
      .prop("MouseIcon", vbId(1), &C::MouseIcon, &C::setMouseIcon)
      .saved(11, 11, PicturePtr{})
      .prop("MousePointer", vbId(0), &C::MousePointer, &C::setMousePointer)
      .saved(12, 12, std::int16_t{0});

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

const foundation::ClassInfo& skFillGaugeClassInfo() {
  static const foundation::ClassInfo info = skFillGauge::describe();
  return info;
}

const foundation::ClassInfo& skFillGauge::classInfo() const { return skFillGaugeClassInfo(); }

}  // namespace skFillGaugeLib
