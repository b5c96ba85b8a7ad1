// The type library of skItemPanelLib: what late binding, scripts and form
// files see of the class. The ids are the list box's own (properties
// 0x68030010 down to 0x68030000, methods 0x60030021..23, Font the standard
// font id); events are numbered 1..9, all their parameters by reference.

#include "foundation/class_builder.h"
#include "skItemPanel/skItemPanel.h"

namespace skItemPanelLib {

using foundation::byRef;
using foundation::OleColor;
using foundation::PicturePtr;
using foundation::Variant;
using foundation::VarType;
using foundation::vbId;

// Beside each persisted property: its place in the write order, in the read
// order, and its bag default. The read sequence itself is written out in
// model.cpp (Enabled is let last, then the height is fitted).
foundation::ClassInfo skItemPanel::describe() {
  using C = skItemPanel;
  foundation::ClassBuilder<C> b("skItemPanelLib", "skItemPanel");
  b.prop("BackColor", vbId(16), &C::BackColor, &C::setBackColor)
      .saved(1, 1, kDefaultBackColor)
      .prop("ForeColor", vbId(15), &C::ForeColor, &C::setForeColor)
      .saved(2, 2, kDefaultForeColor)
      .prop("Enabled", vbId(14), &C::Enabled, &C::setEnabled)
      .saved(3, 14, true)
      .prop("Font", foundation::kDispIdFont, &C::Font, &C::setFont)
      .savedWithDefault(4, 3, [](C& c) { return Variant(c.site().ambient().font()); },
                        [](C& c) {
                          if (auto f = c.site().ambient().font()) c.site().surface().setFont(f);
                        });

  const auto text = [] { return byRef("Items", VarType::String); };
  foundation::ParamInfo index = byRef("index", VarType::I4);
  index.optional = true;
  b.method("AddItem", 0x60030021, {text(), index}, VarType::Empty,
           [](C& c, std::vector<Variant>& a) {
             c.AddItem(a[0].toString(), a.size() > 1 && !a[1].isEmpty() ? a[1].toInt32() : -1);
             return Variant();
           })
      .method("RemoveItem", 0x60030022, {byRef("index", VarType::I4)}, VarType::Bool,
              [](C& c, std::vector<Variant>& a) { return Variant(c.RemoveItem(a[0].toInt32())); })
      .method("Clear", 0x60030023, {}, VarType::Empty, [](C& c, std::vector<Variant>&) {
        c.Clear();
        return Variant();
      });

  b.indexed("List", vbId(13), &C::List, &C::setList)
      .getOnly("ListCount", vbId(12), &C::ListCount)
      .prop("ListIndex", vbId(11), &C::ListIndex, &C::setListIndex)
      .saved(5, 4, std::int32_t{-1}, [](C& c) { c.listIndex_ = -1; })
      .getOnly("NewIndex", vbId(10), &C::NewIndex)
      .prop("Text", vbId(9), &C::Text, &C::setText)
      .saved(6, 5, std::string(), [](C& c) { c.text_.clear(); })
      .prop("TopIndex", vbId(8), &C::TopIndex, &C::setTopIndex)
      .prop("HightColor", vbId(7), &C::HightColor, &C::setHightColor)
      .saved(7, 6, kDefaultHightColor, [](C& c) { c.hightColor_ = kDefaultHightColor; })
      .prop("HeightTextColor", vbId(6), &C::HeightTextColor, &C::setHeightTextColor)
      .saved(8, 7, kDefaultHeightTextColor, [](C& c) { c.heightTextColor_ = kDefaultHeightTextColor; })
      .prop("DisableTextColor", vbId(5), &C::DisableTextColor, &C::setDisableTextColor)
      .saved(9, 8, kDefaultDisableTextColor, [](C& c) { c.disableTextColor_ = kDefaultDisableTextColor; })
      .prop("BorderColor", vbId(4), &C::BorderColor, &C::setBorderColor)
      .saved(10, 9, kDefaultBorderColor, [](C& c) { c.borderColor_ = kDefaultBorderColor; })
      .prop("MouseIcon", vbId(3), &C::MouseIcon, &C::setMouseIcon)
      .saved(11, 10, PicturePtr{})
      .prop("MousePointer", vbId(2), &C::MousePointer, &C::setMousePointer)
      .saved(12, 11, std::int16_t{0})
      .prop("VSSkin", vbId(1), &C::VSSkin, &C::setVSSkin)
      .saved(13, 12, PicturePtr{})
      .prop("FocusStyle", vbId(0), &C::FocusStyle, &C::setFocusStyle, "skFOUCSSTYLE")
      .saved(14, 13, std::int32_t{FocusStandard}, [](C& c) { c.focusStyle_ = FocusStandard; });

  b.event("Scroll", EvScroll)
      .event("Click", EvClick)
      .event("DblClick", EvDblClick)
      .keyAndMouseEvents<EventId>();

  b.enumeration("skFOUCSSTYLE", {{"标准的", FocusStandard}, {"OfficeXP", FocusOfficeXP}, {"无", FocusNone}});
  return b.build();
}

const foundation::ClassInfo& skItemPanelClassInfo() {
  static const foundation::ClassInfo info = skItemPanel::describe();
  return info;
}

const foundation::ClassInfo& skItemPanel::classInfo() const { return skItemPanelClassInfo(); }

}  // namespace skItemPanelLib
