// The type library of skEditFieldLib: what late binding, scripts and form
// files see of the class.
//
// Ids: BackColor 0x68030012 and each following member one less, down to
// HSSkin 0x68030000; Font keeps the standard font id and IMEMode, added
// last, has 0x68030013. Events are numbered 1..11.

#include "foundation/class_builder.h"
#include "skEditField/skEditField.h"

namespace skEditFieldLib {

using foundation::PicturePtr;
using foundation::Variant;
using foundation::vbId;

// Beside each property its place in the bag: write place, read place, bag
// default, and what InitProperties stores. The read sequence itself is
// written out in model.cpp (setters reach the editors between keys, and
// Text and Enabled come last). hwnd is not saved.
foundation::ClassInfo skEditField::describe() {
  using C = skEditField;
  foundation::ClassBuilder<C> b("skEditFieldLib", "skEditField");
  b.prop("BackColor", vbId(0x12), &C::BackColor, &C::setBackColor)
      .saved(1, 1, kDefaultBackColor, [](C& c) { c.backColor_ = kDefaultBackColor; })
      .prop("ForeColor", vbId(0x11), &C::ForeColor, &C::setForeColor)
      .saved(2, 2, foundation::OleColor{0}, [](C& c) { c.foreColor_ = 0; })
      .prop("Enabled", vbId(0x10), &C::Enabled, &C::setEnabled)
      .saved(3, 20, true)
      .prop("Font", foundation::kDispIdFont, &C::Font, &C::setFont)
      .savedWithDefault(4, 3, [](C& c) { return Variant(c.site().ambient().font()); })
      .prop("Alignment", vbId(0x0F), &C::Alignment, &C::setAlignment)
      .saved(5, 4, std::int32_t{0}, [](C& c) { c.alignment_ = 0; })
      .prop("Locked", vbId(0x0E), &C::Locked, &C::setLocked)
      .saved(6, 5, false, [](C& c) { c.locked_ = false; })
      .prop("MaxLength", vbId(0x0D), &C::MaxLength, &C::setMaxLength)
      .saved(7, 6, std::int32_t{0}, [](C& c) { c.maxLength_ = 0; })
      .prop("MouseIcon", vbId(0x0C), &C::MouseIcon, &C::setMouseIcon)
      .saved(8, 7, PicturePtr{})
      .prop("MousePointer", vbId(0x0B), &C::MousePointer, &C::setMousePointer)
      .saved(9, 9, std::int16_t{0})
      .prop("PasswordChar", vbId(0x0A), &C::PasswordChar, &C::setPasswordChar)
      .saved(10, 8, std::string(), [](C& c) { c.passwordChar_.clear(); })
      .prop("SelLength", vbId(0x09), &C::SelLength, &C::setSelLength)
      .saved(11, 10, std::int32_t{0}, [](C& c) { c.selLength_ = 0; })
      .prop("SelStart", vbId(0x08), &C::SelStart, &C::setSelStart)
      .saved(12, 11, std::int32_t{0}, [](C& c) { c.selStart_ = 0; })
      .prop("SelText", vbId(0x07), &C::SelText, &C::setSelText)
      .saved(13, 12, std::string(), [](C& c) { c.selText_.clear(); })
      .prop("Text", vbId(0x06), &C::Text, &C::setText)
      .saved(14, 19, std::string())
      .prop("BorderColor", vbId(0x05), &C::BorderColor, &C::setBorderColor)
      .saved(15, 13, kDefaultBorderColor)
      .getOnly("hwnd", vbId(0x04), &C::hwnd)
      .prop("MultiLine", vbId(0x03), &C::MultiLine, &C::setMultiLine)
      .saved(16, 14, false, [](C& c) { c.multiLine_ = false; })
      .prop("ScrollBars", vbId(0x02), &C::ScrollBars, &C::setScrollBars, "ScrollBarConstants")
      .saved(17, 15, std::int32_t{0}, [](C& c) { c.scrollBars_ = 0; })
      .prop("VSSkin", vbId(0x01), &C::VSSkin, &C::setVSSkin)
      .saved(18, 16, PicturePtr{})
      .prop("HSSkin", vbId(0x00), &C::HSSkin, &C::setHSSkin)
      .saved(19, 17, PicturePtr{})
      .prop("IMEMode", vbId(0x13), &C::IMEMode, &C::setIMEMode, "skEFIMEConst")
      .saved(20, 18, std::int32_t{0}, [](C& c) { c.imeMode_ = 0; });

  b.event("Click", EvClick).event("DblClick", EvDblClick);
  b.keyAndMouseEvents<EventId>();
  b.event("Change", EvChange).event("MouseInto", EvMouseInto).event("MouseLeave", EvMouseLeave);

  b.enumeration("skEFIMEConst", {{"No Operation", IMENoOperation},
                                 {"On", IMEOn},
                                 {"OFF", IMEOff},
                                 {"DISABLE", IMEDisable},
                                 {"DBCS HIRAGANA", IMEDbcsHiragana},
                                 {"DBCS KATAKANA", IMEDbcsKatakana},
                                 {"SBCS KATAKANA", IMESbcsKatakana},
                                 {"DBCS ALPHABET", IMEDbcsAlphabet},
                                 {"CBCS ALPHABET", IMECbcsAlphabet},
                                 {"DBCS HANGUL", IMEDbcsHangul},
                                 {"SBCS HANGUL", IMESbcsHangul}})
      .enumeration("ScrollBarConstants",
                   {{"vbSBNone", 0}, {"vbHorizontal", 1}, {"vbVertical", 2}, {"vbBoth", 3}});
  return b.build();
}

const foundation::ClassInfo& skEditFieldClassInfo() {
  static const foundation::ClassInfo info = skEditField::describe();
  return info;
}

const foundation::ClassInfo& skEditField::classInfo() const { return skEditFieldClassInfo(); }

}  // namespace skEditFieldLib
