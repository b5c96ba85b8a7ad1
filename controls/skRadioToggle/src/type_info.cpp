// The type library's view of the class: every property with its id and
// accessors and, beside it, its place in the bag (write place, read place,
// bag default, the initial value of a new control); the events with their
// by-reference parameters; the enumerations.

#include "foundation/class_builder.h"
#include "skRadioToggle/skRadioToggle.h"

namespace skRadioToggleLib {

using foundation::byRef;
using foundation::VarType;

using foundation::OleColor;
using foundation::PicturePtr;
using foundation::Variant;

using skToggle::kButtonFace;
using skToggle::kGrey;
using skToggle::kMagenta;

// Builds the class table that the host reads for dispatch and persistence. skRadioToggleClassInfo
// calls it once and caches the result.
foundation::ClassInfo skRadioToggle::describe() {
  using C = skRadioToggle;
  using foundation::vbId;
  foundation::ClassBuilder<C> b("skRadioToggleLib", "skRadioToggle");
  // Each saved() belongs to the prop() just before it and gives write place, read place, bag
  // default and initial value. Keys are saved in write-place order, so the persistence test's key
  // list runs BackColor, Enabled, Font and so on to BackStyle. Enabled is written second but read
  // seventeenth.
  b.prop("BackColor", foundation::kDispIdBackColor, &C::BackColor, &C::setBackColor)
      .saved(1, 1, kButtonFace)
      .prop("Enabled", foundation::kDispIdEnabled, &C::Enabled, &C::setEnabled)
      .saved(2, 17, true)
      .prop("Font", foundation::kDispIdFont, &C::Font, &C::setFont)
      .savedWithDefault(3, 2, [](C& c) { return Variant(c.site().ambient().font()); },
                        [](C& c) {
                          // Gives a new control a clone of the ambient font rather than the
                          // ambient font object itself. If there is no ambient font, the surface
                          // font is left as it is.
                          if (auto f = c.site().ambient().font()) c.site().surface().setFont(f->clone());
                        })
      .prop("Value", vbId(13), &C::Value, &C::setValue)
      .saved(4, 3, false, [](C& c) { c.value_ = false; })
      .prop("Alignment", vbId(12), &C::Alignment, &C::setAlignment, "EnumAlignment")
      .saved(5, 4, std::int32_t{AlignLeft}, [](C& c) { c.alignment_ = AlignLeft; })
      .prop("SingleLine", vbId(11), &C::SingleLine, &C::setSingleLine)
      .saved(6, 5, false, [](C& c) { c.singleLine_ = false; })
      .prop("Caption", vbId(10), &C::Caption, &C::setCaption)
      .saved(7, 6, std::string(), [](C& c) { c.caption_ = c.site().ambient().displayName(); })
      .savedAs("AccessKey", 8, 7, [](C& c) { return Variant(c.site().surface().accessKeys()); },
               [](C&) { return Variant(std::string()); })
      .prop("ID", vbId(9), &C::ID, &C::setID)
      .saved(9, 8, false, [](C& c) { c.id_ = false; })
      .prop("Skin", vbId(8), &C::Skin, &C::setSkin)
      .saved(10, 9, PicturePtr{})
      .prop("FocusRectEffect", vbId(7), &C::FocusRectEffect, &C::setFocusRectEffect)
      .saved(11, 10, true, [](C& c) { c.focusRectEffect_ = true; })
      .prop("MaskColor", vbId(6), &C::MaskColor, &C::setMaskColor)
      .saved(12, 11, kMagenta, [](C& c) { c.maskColor_ = kMagenta; })
      .prop("MousePointer", vbId(5), &C::MousePointer, &C::setMousePointer)
      .saved(13, 12, std::int16_t{0})
      .prop("MouseIcon", vbId(4), &C::MouseIcon, &C::setMouseIcon)
      .saved(14, 13, PicturePtr{})
      .prop("ForeColor", foundation::kDispIdForeColor, &C::ForeColor, &C::setForeColor)
      .saved(15, 14, OleColor{0}, [](C& c) { c.foreColor_ = 0; })
      .prop("DisableTextColor", vbId(3), &C::DisableTextColor, &C::setDisableTextColor)
      .saved(16, 15, kGrey, [](C& c) { c.disableTextColor_ = kGrey; })
      .getOnly("hwnd", vbId(2), &C::hwnd)
      .prop("UseMaskColor", vbId(1), &C::UseMaskColor, &C::setUseMaskColor)
      .saved(17, 16, true, [](C& c) { c.useMaskColor_ = true; })
      .prop("BackStyle", vbId(0), &C::BackStyle, &C::setBackStyle, "skRDBackStyleConst")
      .saved(18, 18, std::int16_t{skRDBackTransparent});

  // Event ids follow registration order: MouseInto is 1, and keyAndMouseEvents appends KeyDown to
  // MouseUp as 6 to 11. ValueChange passes a single Bool by reference.
  b.event("MouseInto", EvMouseInto)
      .event("MouseLeave", EvMouseLeave)
      .event("ValueChange", EvValueChange, {byRef("Value", VarType::Bool)})
      .event("Click", EvClick)
      .event("DblClick", EvDblClick)
      .keyAndMouseEvents<EventId>();

  // EnumAlignment is the type name given to the Alignment property. skRDBackStyleConst is the type
  // name given to BackStyle.
  b.enumeration("EnumAlignment", {{"左对齐", AlignLeft}, {"右对齐", AlignRight}})
      .enumeration("skRDBackStyleConst",
                   {{"skRDBackTransparent", skRDBackTransparent}, {"skRDBackOpaque", skRDBackOpaque}});
  return b.build();
}

const foundation::ClassInfo& skRadioToggleClassInfo() {
  // A function-local static, built on the first call and then shared by every instance. C++ makes
  // its initialization run once even when several threads call at the same time.
  static const foundation::ClassInfo info = skRadioToggle::describe();
  return info;
}

// Every instance returns the same table, so type information never differs between buttons.
const foundation::ClassInfo& skRadioToggle::classInfo() const { return skRadioToggleClassInfo(); }

}  // namespace skRadioToggleLib
