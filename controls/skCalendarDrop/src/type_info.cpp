// The type library of skCalendarDropLib: what late binding, scripts and form
// files see of the class. The ids are the control's own, Font's the standard
// one; Year, Month and Day only read.

#include "foundation/class_builder.h"
#include "skCalendarDrop/skCalendarDrop.h"

namespace skCalendarDropLib {

using foundation::DateValue;
using foundation::OleColor;
using foundation::PicturePtr;
using foundation::Variant;

// Write order first, read order second: Load reads the colours before the
// skin, the font and the value, and the enumerations after them.
foundation::ClassInfo skCalendarDrop::describe() {
  using C = skCalendarDrop;
  using foundation::SurfaceControl;
  // The builder gathers the class's properties, events and enumerations in the order of the calls
  // below, and build() at the end turns them into one ClassInfo.
  foundation::ClassBuilder<C> b("skCalendarDropLib", "skCalendarDrop");
  // Each prop takes a name, a dispatch id, a getter and a setter, and the saved call after it
  // belongs to that prop. Where saved has a lambda, it writes the member directly rather than
  // through the setter, so it raises no notify and does no repaint. BackColor, ForeColor, Enabled,
  // Value, Skin, MouseIcon and MousePointer have no such lambda.
  b.prop("BackColor", 0x6803000F, &SurfaceControl::BackColor, &C::setBackColor)
      .saved(1, 2, OleColor{0x00FFFFFF})
      .prop("ForeColor", 0x6803000E, &SurfaceControl::ForeColor, &C::setForeColor)
      .saved(2, 3, OleColor{0})
      .prop("Enabled", 0x6803000D, &SurfaceControl::Enabled, &C::setEnabled)
      .saved(3, 1, true)
      .prop("Font", foundation::kDispIdFont, &SurfaceControl::Font, &C::setFont)
      .savedWithDefault(4, 11, [](C& c) { return Variant(c.site().ambient().font()); },
                        [](C& c) {
                          // The first lambda gives the container's ambient font as the default.
                          // The second sets the surface's font to a clone of that font, and does
                          // nothing when the container has no ambient font.
                          if (auto f = c.site().ambient().font()) c.site().surface().setFont(f->clone());
                        })
      .prop("Value", 0x6803000C, &C::Value, &C::setValue)
      .saved(5, 12, DateValue{0})
      .prop("BorderColor", 0x6803000B, &C::BorderColor, &C::setBorderColor)
      .saved(6, 4, OleColor{12164479}, [](C& c) { c.borderColor_ = 12164479; })
      .prop("HeightColor", 0x6803000A, &C::HeightColor, &C::setHeightColor)
      .saved(7, 5, OleColor{11229727}, [](C& c) { c.heightColor_ = 11229727; })
      .prop("DynamicBorder", 0x68030009, &C::DynamicBorder, &C::setDynamicBorder)
      .saved(8, 13, false, [](C& c) { c.dynamicBorder_ = false; })
      .prop("BorderShadowColor", 0x68030008, &C::BorderShadowColor, &C::setBorderShadowColor)
      .saved(9, 6, OleColor{15322543}, [](C& c) { c.borderShadowColor_ = 15322543; })
      .prop("BorderHeightColor", 0x68030007, &C::BorderHeightColor, &C::setBorderHeightColor)
      .saved(10, 7, OleColor{16375231}, [](C& c) { c.borderHeightColor_ = 16375231; })
      .prop("TitelTextColor", 0x68030006, &C::TitelTextColor, &C::setTitelTextColor)
      .saved(11, 8, OleColor{0}, [](C& c) { c.titelTextColor_ = 0; })
      .prop("DateFormat", 0x68030005, &C::DateFormat, &C::setDateFormat, "skDateFormat")
      .saved(12, 14, std::int32_t{DateShort}, [](C& c) { c.dateFormat_ = DateShort; })
      .prop("TitelBackColor", 0x68030004, &C::TitelBackColor, &C::setTitelBackColor)
      .saved(13, 9, OleColor{12640223}, [](C& c) { c.titelBackColor_ = 12640223; })
      .prop("FormatString", 0x68030003, &C::FormatString, &C::setFormatString)
      .saved(14, 15, std::string("yyyy-mm-dd"), [](C& c) { c.formatString_ = "yyyy-mm-dd"; })
      .prop("Skin", 0x68030002, &C::Skin, &C::setSkin)
      .saved(15, 10, PicturePtr{})
      .prop("MouseIcon", 0x68030001, &SurfaceControl::MouseIcon, &SurfaceControl::setMouseIcon)
      .saved(16, 16, PicturePtr{})
      .prop("MousePointer", 0x68030000, &SurfaceControl::MousePointer, &SurfaceControl::setMousePointer)
      .saved(17, 17, std::int16_t{0})
      .prop("ButtonStyle", 0x68030013, &C::ButtonStyle, &C::setButtonStyle, "skCDButtonStyleConst")
      .saved(18, 18, std::int32_t{Normal}, [](C& c) { c.buttonStyle_ = Normal; })
      .getOnly("Year", 0x68030012, &C::Year)
      .getOnly("Month", 0x68030011, &C::Month)
      .getOnly("Day", 0x68030010, &C::Day);

  // The event ids are the ones raise() uses, such as EvChange in setLabelText. Key and mouse
  // events take their parameter lists from foundation, and the other events carry no parameters.
  b.event("Click", EvClick)
      .event("DblClick", EvDblClick)
      .event("KeyDown", EvKeyDown, foundation::keyEventParams())
      .event("KeyPress", EvKeyPress, foundation::keyPressParams())
      .event("KeyUp", EvKeyUp, foundation::keyEventParams())
      .event("MouseDown", EvMouseDown, foundation::mouseEventParams())
      .event("MouseMove", EvMouseMove, foundation::mouseEventParams())
      .event("MouseUp", EvMouseUp, foundation::mouseEventParams())
      .event("Change", EvChange)
      .event("CloseUp", EvCloseUp)
      .event("MouseInto", EvMouseInto)
      .event("MouseLeave", EvMouseLeave);

  // The enumeration names must match the last argument of the DateFormat and ButtonStyle props.
  // Each entry pairs a name that a designer shows with the value stored in the member.
  b.enumeration("skDateFormat", {{"短日期格式", DateShort}, {"长日期格式", DateLong}, {"自定义格式", DateCustom}})
      .enumeration("skCDButtonStyleConst", {{"Normal", Normal}, {"OfficeXP", OfficeXP}});
  // From here on, the table is fixed: skCalendarDropClassInfo keeps this result as a single
  // static.
  return b.build();
}

// All instances share this one table.
const foundation::ClassInfo& skCalendarDropClassInfo() {
  // As a function-local static, describe() runs only on the first call, and C++ makes that
  // initialization thread-safe. Every later call returns the same object.
  static const foundation::ClassInfo info = skCalendarDrop::describe();
  return info;
}

// The per-instance accessor returns the shared static table, so no instance builds its own.
const foundation::ClassInfo& skCalendarDrop::classInfo() const { return skCalendarDropClassInfo(); }

}  // namespace skCalendarDropLib
