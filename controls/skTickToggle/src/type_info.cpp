// The type library's view of the class: every property with its id and
// accessors and, beside it, its place in the bag (write place, read place,
// bag default, the initial value of a new control); the events with their
// by-reference parameters; the enumerations.

#include "foundation/class_builder.h"
#include "skTickToggle/skTickToggle.h"

namespace skTickToggleLib {

using foundation::OleColor;
using foundation::PicturePtr;
using foundation::Variant;

using skToggle::kButtonFace;
using skToggle::kGrey;
using skToggle::kMagenta;

// Builds the class table that hosts register. Each `prop` gives a name, dispatch id and
// getter/setter. The `saved` after it gives the write place, the read place, the bag default and,
// optionally, what a new control starts with. The read places follow the order of
// `onReadProperties`. For example, Enabled is written second but read sixteenth, after
// UseMaskColor and before BackStyle.
foundation::ClassInfo skTickToggle::describe() {
  using C = skTickToggle;
  using foundation::vbId;
  foundation::ClassBuilder<C> b("skTickToggleLib", "skTickToggle");
  b.prop("BackColor", foundation::kDispIdBackColor, &C::BackColor, &C::setBackColor)
      .saved(1, 1, kButtonFace)
      .prop("Enabled", foundation::kDispIdEnabled, &C::Enabled, &C::setEnabled)
      .saved(2, 16, true)
      .savedAs("AccessKey", 3, 2, [](C& c) { return Variant(c.site().surface().accessKeys()); },
               [](C&) { return Variant(std::string()); })
      .prop("Font", foundation::kDispIdFont, &C::Font, &C::setFont)
      .savedWithDefault(4, 3, [](C& c) { return Variant(c.site().ambient().font()); },
                        [](C& c) {
                          // A new control gets a clone of the ambient font rather than the ambient
                          // font object itself; with no ambient font, it keeps the one it has.
                          if (auto f = c.site().ambient().font()) c.site().surface().setFont(f->clone());
                        })
      .prop("Caption", vbId(13), &C::Caption, &C::setCaption)
      .saved(5, 4, std::string(), [](C& c) { c.caption_ = c.site().ambient().displayName(); })
      .prop("SingleLine", vbId(12), &C::SingleLine, &C::setSingleLine)
      .saved(6, 5, false, [](C& c) { c.singleLine_ = false; })
      .prop("FocusRectEffect", vbId(11), &C::FocusRectEffect, &C::setFocusRectEffect)
      .saved(7, 7, true, [](C& c) { c.focusRectEffect_ = true; })
      .prop("Skin", vbId(10), &C::Skin, &C::setSkin)
      .saved(8, 6, PicturePtr{})
      .prop("Alignment", vbId(9), &C::Alignment, &C::setAlignment, "EnumAlignment")
      .saved(9, 8, std::int32_t{AlignLeft}, [](C& c) { c.alignment_ = AlignLeft; })
      .prop("Value", vbId(8), &C::Value, &C::setValue)
      .saved(10, 9, std::int32_t{Unchecked}, [](C& c) { c.value_ = Unchecked; })
      .prop("DateBind", vbId(7), &C::DateBind, &C::setDateBind)
      .prop("DisableTextColor", vbId(6), &C::DisableTextColor, &C::setDisableTextColor)
      .saved(11, 10, kGrey, [](C& c) { c.disableTextColor_ = kGrey; })
      .prop("ForeColor", foundation::kDispIdForeColor, &C::ForeColor, &C::setForeColor)
      .saved(12, 11, OleColor{0}, [](C& c) { c.foreColor_ = 0; })
      .prop("MaskColor", vbId(5), &C::MaskColor, &C::setMaskColor)
      .saved(13, 12, kMagenta, [](C& c) { c.maskColor_ = kMagenta; })
      .prop("MouseIcon", vbId(4), &C::MouseIcon, &C::setMouseIcon)
      .saved(14, 13, PicturePtr{}, [](C& c) { c.site().surface().setMouseIcon(nullptr); })
      .prop("MousePointer", vbId(3), &C::MousePointer, &C::setMousePointer)
      .saved(15, 14, std::int16_t{0}, [](C& c) { c.site().surface().setMousePointer(0); })
      .getOnly("hwnd", vbId(2), &C::hwnd)
      .prop("UseMaskColor", vbId(1), &C::UseMaskColor, &C::setUseMaskColor)
      .saved(16, 15, true, [](C& c) { c.useMaskColor_ = true; })
      .prop("BackStyle", vbId(0), &C::BackStyle, &C::setBackStyle, "skTKBackStyleConst")
      .saved(17, 17, std::int16_t{skTKBackTransparent});

  // MouseInto, MouseLeave and Click are named here; `keyAndMouseEvents` adds the rest of the key
  // and mouse ids of `EventId`, which has no DblClick.
  b.event("MouseInto", EvMouseInto)
      .event("MouseLeave", EvMouseLeave)
      .event("Click", EvClick)
      .keyAndMouseEvents<EventId>();

  // The alignment member names are registered exactly as written; the back-style names are the C++
  // constant names.
  b.enumeration("EnumAlignment", {{"左对齐", AlignLeft}, {"右对齐", AlignRight}})
      .enumeration("skTKBackStyleConst",
                   {{"skTKBackTransparent", skTKBackTransparent}, {"skTKBackOpaque", skTKBackOpaque}});
  return b.build();
}

// A function-local static: the first call runs `describe`, and every later call returns that same
// table.
const foundation::ClassInfo& skTickToggleClassInfo() {
  static const foundation::ClassInfo info = skTickToggle::describe();
  return info;
}

// Each instance reports the shared table, so the class information is built only once.
const foundation::ClassInfo& skTickToggle::classInfo() const { return skTickToggleClassInfo(); }

}  // namespace skTickToggleLib
