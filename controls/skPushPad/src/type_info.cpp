// The type library of skPushPadLib: what late binding, scripts and form files
// see of the class.
//
// Ids: Enabled and Font carry the standard ids; every other property gets the
// id the platform's designer gives to a property of its own, counting down to
// 0x68030000 in the order of the table (the first of 21 gets 0x68030014).
// Events are numbered 1..10; all their parameters are by reference. Beside
// each persisted property: its places in the write and read order, its bag
// default and the initial value of a new button.

#include "foundation/class_builder.h"
#include "skPushPad/skPushPad.h"

namespace skPushPadLib {

using foundation::OleColor;
using foundation::PicturePtr;
using foundation::Variant;
using foundation::vbId;

// Each prop() adds a listed property; a following saved() also persists it with its write place,
// read place, bag default and the value a new button starts with. Listed order and bag order
// differ: PressDownEffect is the 11th property listed but written 13th. AccessKey is persisted
// through savedAs without being a listed property.
foundation::ClassInfo skPushPad::describe() {
  using C = skPushPad;
  // The library and class names give the progId "skPushPadLib.skPushPad" that the type-library
  // test checks.
  foundation::ClassBuilder<C> b("skPushPadLib", "skPushPad");
  // Read in the write order.
  b.prop("Enabled", foundation::kDispIdEnabled, &C::Enabled, &C::setEnabled)
      .saved(1, 1, true)
      .prop("Font", foundation::kDispIdFont, &C::Font, &C::setFont)
      .savedWithDefault(2, 2, [](C& c) { return Variant(c.site().ambient().font()); },
                        [](C& c) {
                          // Font's default is computed per button from the ambient font. That is
                          // why a new button, whose font matches the form's, writes no Font key.
                          // The button gets a clone of that font, and nothing is set when the
                          // ambient font is null.
                          if (auto f = c.site().ambient().font()) c.site().surface().setFont(f->clone());
                        })
      .prop("Caption", vbId(20), &C::Caption, &C::setCaption)
      .saved(3, 3, std::string(), [](C& c) { c.caption_ = c.site().ambient().displayName(); })
      .getOnly("hdc", vbId(19), &C::hDC)
      .getOnly("hwnd", vbId(18), &C::hwnd)
      .prop("Picture", vbId(17), &C::Picture, &C::setPicture)
      .saved(4, 4, PicturePtr{},
             [](C& c) {
               c.picture_ = std::make_shared<gfx::Picture>();  // empty: laid out as 0 x 0, draws nothing
               // measurePicture has to come after the assignment so the layout uses the new
               // picture's size. A new button thus has a non-null Picture of type None, while a
               // Load from an empty bag leaves the null default.
               c.measurePicture();
             })
      .prop("TextAlignment", vbId(16), &C::TextAlignment, &C::setTextAlignment, "EnumTextAlignment")
      .saved(5, 5, std::int32_t{TextAlignCenter}, [](C& c) { c.textAlignment_ = TextAlignCenter; })
      .prop("PicPosition", vbId(15), &C::PicPosition, &C::setPicPosition, "EnumPicPosition")
      .saved(6, 6, std::int32_t{PicLeft}, [](C& c) { c.picPosition_ = PicLeft; })
      .prop("DisableTextColor", vbId(14), &C::DisableTextColor, &C::setDisableTextColor)
      .saved(7, 7, OleColor{0x00808080}, [](C& c) { c.disableTextColor_ = 0x00808080; })
      .prop("EnableTextColor", vbId(13), &C::EnableTextColor, &C::setEnableTextColor)
      .saved(8, 8, OleColor{0}, [](C& c) { c.enableTextColor_ = 0; })
      .prop("PressDownEffect", vbId(12), &C::PressDownEffect, &C::setPressDownEffect)
      .saved(13, 13, true, [](C& c) { c.pressDownEffect_ = true; })
      .prop("Brim", vbId(11), &C::Brim, &C::setBrim)
      .saved(14, 14, std::int32_t{3}, [](C& c) { c.brim_ = 3; })
      .prop("BorderWidth", vbId(10), &C::BorderWidth, &C::setBorderWidth)
      .saved(15, 15, std::int32_t{3}, [](C& c) { c.borderWidth_ = 3; })
      .prop("Skin", vbId(9), &C::Skin, &C::setSkin)
      .saved(9, 9, PicturePtr{})
      .prop("Spacing", vbId(8), &C::Spacing, &C::setSpacing)
      .saved(10, 10, std::int32_t{3}, [](C& c) { c.spacing_ = 3; })
      .savedAs("AccessKey", 11, 11, [](C& c) { return Variant(c.site().surface().accessKeys()); },
               [](C&) { return Variant(std::string()); })
      .prop("MaskColor", vbId(7), &C::MaskColor, &C::setMaskColor)
      .saved(12, 12, OleColor{0x00FF00FF}, [](C& c) { c.maskColor_ = 0x00FF00FF; })
      .prop("FocusRectEffect", vbId(6), &C::FocusRectEffect, &C::setFocusRectEffect)
      .saved(16, 16, true, [](C& c) { c.focusRectEffect_ = true; })
      .prop("MouseIcon", vbId(5), &C::MouseIcon, &C::setMouseIcon)
      .saved(17, 17, PicturePtr{}, [](C& c) { c.site().surface().setMouseIcon(nullptr); })
      .prop("MousePointer", vbId(4), &C::MousePointer, &C::setMousePointer)
      .saved(18, 18, std::int16_t{0}, [](C& c) { c.site().surface().setMousePointer(0); })
      .letOnly("Value", vbId(3), &C::setValue)
      .prop("HasFocusBackground", vbId(2), &C::HasFocusBackground, &C::setHasFocusBackground)
      .saved(19, 19, true, [](C& c) { c.hasFocusBackground_ = true; })
      .prop("Caption3DFlag", vbId(1), &C::Caption3DFlag, &C::setCaption3DFlag,
            "skPPCaption3DFlagConst")
      .saved(20, 20, std::int32_t{0}, [](C& c) { c.caption3DFlag_ = 0; })
      .prop("CaptionShadowColor", vbId(0), &C::CaptionShadowColor, &C::setCaptionShadowColor)
      .saved(21, 21, OleColor{0x00E0E0E0}, [](C& c) { c.captionShadowColor_ = 0x00E0E0E0; });

  // The four events of the control's own come first. keyAndMouseEvents<EventId> then appends
  // KeyDown, KeyPress, KeyUp, MouseDown, MouseMove and MouseUp, which the type-library test
  // expects under ids 5 to 10.
  b.event("MouseLeave", EvMouseLeave)
      .event("MouseInto", EvMouseInto)
      .event("Click", EvClick)
      .event("DblClick", EvDblClick)
      .keyAndMouseEvents<EventId>();

  // Each enumeration name must match the type name passed to its prop() above, and the tables land
  // in info.enums in this order. Caption3DFlag's members are bit values that callers OR together;
  // for example, Caption3DNormalRilievi is 256.
  b.enumeration("EnumTextAlignment",
                {{"左对齐", TextAlignLeft}, {"居中", TextAlignCenter}, {"右对齐", TextAlignRight}})
      .enumeration("EnumPicPosition", {{"上端", PicAbove},
                                       {"底端", PicBelow},
                                       {"左侧", PicLeft},
                                       {"右侧", PicRight},
                                       {"居中", PicCenter}})
      .enumeration("skPPCaption3DFlagConst", {{"Caption3DNormal", Caption3DNormal},
                                              {"Caption3DDown", Caption3DDown},
                                              {"Caption3DDisable", Caption3DDisable},
                                              {"Caption3DActive", Caption3DActive},
                                              {"Caption3DFocus", Caption3DFocus},
                                              {"Caption3DNormalRilievi", Caption3DNormalRilievi},
                                              {"Caption3DDownRilievi", Caption3DDownRilievi},
                                              {"Caption3DDisableRilievi", Caption3DDisableRilievi},
                                              {"Caption3DActiveRilievi", Caption3DActiveRilievi},
                                              {"Caption3DFocusRilievi", Caption3DFocusRilievi}});
  // build() turns the collected properties, events and enumerations into one ClassInfo, returned
  // by value.
  return b.build();
}

const foundation::ClassInfo& skPushPadClassInfo() {
  // As a function-local static, info is built by describe() on the first call only. C++ runs this
  // initialisation once even with concurrent callers.
  static const foundation::ClassInfo info = skPushPad::describe();
  // Every later call returns a reference to this same object, which lives until program exit.
  return info;
}

// Each button hands out the one shared table instead of describing the class again.
const foundation::ClassInfo& skPushPad::classInfo() const { return skPushPadClassInfo(); }

}  // namespace skPushPadLib
