// The type library of skPushPadLib: what late binding, scripts and form files
// see of the class.
//
// Ids: Enabled and Font carry the standard ids; every other property gets the
// id the platform's designer gives to a property of its own, counting down to
// 0x68030000 in the order of the table (the first of 21 gets 0x68030014).
// Events are numbered 1..10; all their parameters are by reference.

#include "foundation/class_builder.h"
#include "skPushPad/skPushPad.h"

namespace skPushPadLib {

namespace {

using foundation::vbId;

foundation::ClassInfo build() {
  using C = skPushPad;
  foundation::ClassBuilder<C> b("skPushPadLib", "skPushPad");
  b.prop("Enabled", foundation::kDispIdEnabled, &C::Enabled, &C::setEnabled)
      .prop("Font", foundation::kDispIdFont, &C::Font, &C::setFont)
      .prop("Caption", vbId(20), &C::Caption, &C::setCaption)
      .getOnly("hdc", vbId(19), &C::hdc)
      .getOnly("hwnd", vbId(18), &C::hwnd)
      .prop("Picture", vbId(17), &C::Picture, &C::setPicture)
      .prop("TextAlignment", vbId(16), &C::TextAlignment, &C::setTextAlignment, "EnumTextAlignment")
      .prop("PicPosition", vbId(15), &C::PicPosition, &C::setPicPosition, "EnumPicPosition")
      .prop("DisableTextColor", vbId(14), &C::DisableTextColor, &C::setDisableTextColor)
      .prop("EnableTextColor", vbId(13), &C::EnableTextColor, &C::setEnableTextColor)
      .prop("PressDownEffect", vbId(12), &C::PressDownEffect, &C::setPressDownEffect)
      .prop("Brim", vbId(11), &C::Brim, &C::setBrim)
      .prop("BorderWidth", vbId(10), &C::BorderWidth, &C::setBorderWidth)
      .prop("Skin", vbId(9), &C::Skin, &C::setSkin)
      .prop("Spacing", vbId(8), &C::Spacing, &C::setSpacing)
      .prop("MaskColor", vbId(7), &C::MaskColor, &C::setMaskColor)
      .prop("FocusRectEffect", vbId(6), &C::FocusRectEffect, &C::setFocusRectEffect)
      .prop("MouseIcon", vbId(5), &C::MouseIcon, &C::setMouseIcon)
      .prop("MousePointer", vbId(4), &C::MousePointer, &C::setMousePointer)
      .letOnly("Value", vbId(3), &C::setValue)
      .prop("HasFocusBackground", vbId(2), &C::HasFocusBackground, &C::setHasFocusBackground)
      .prop("Caption3DFlag", vbId(1), &C::Caption3DFlag, &C::setCaption3DFlag,
            "skPPCaption3DFlagConst")
      .prop("CaptionShadowColor", vbId(0), &C::CaptionShadowColor, &C::setCaptionShadowColor);

  b.event("MouseLeave", EvMouseLeave)
      .event("MouseInto", EvMouseInto)
      .event("Click", EvClick)
      .event("DblClick", EvDblClick)
      .event("KeyDown", EvKeyDown, foundation::keyEventParams())
      .event("KeyPress", EvKeyPress, foundation::keyPressParams())
      .event("KeyUp", EvKeyUp, foundation::keyEventParams())
      .event("MouseDown", EvMouseDown, foundation::mouseEventParams())
      .event("MouseMove", EvMouseMove, foundation::mouseEventParams())
      .event("MouseUp", EvMouseUp, foundation::mouseEventParams());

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
  return b.build();
}

}  // namespace

const foundation::ClassInfo& skPushPadClassInfo() {
  static const foundation::ClassInfo info = build();
  return info;
}

const foundation::ClassInfo& skPushPad::classInfo() const { return skPushPadClassInfo(); }

}  // namespace skPushPadLib
