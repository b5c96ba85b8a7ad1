// The type library's view of the class, with each persisted property's
// place in the bag beside it, and the read sequence written out (its
// setters lay out and paint between keys).

#include "foundation/class_builder.h"
#include "foundation/persistence.h"
#include "internal.h"
#include "skDropField/skDropField.h"

namespace skDropFieldLib {

using foundation::OleColor;
using foundation::PicturePtr;
using foundation::Variant;
using foundation::VarType;
using foundation::byRef;
using foundation::vbId;

namespace {
// Dispatch ids for methods are a fixed base plus n, so methodId(0x1B) gives Refresh its id and
// methodId(0x7B) gives Find its id.
constexpr foundation::DispId methodId(int n) { return 0x60030000 + n; }
}  // namespace

// Builds the class description in one chain of properties, then the methods, the events and the
// two enumerations. skDropFieldClassInfo runs it only once.
foundation::ClassInfo skDropField::describe() {
  using C = skDropField;
  // Each .saved/.savedAs after a .prop takes two numbers. The first matches the order the write
  // test expects keys in the bag. The second matches the order onReadProperties reads keys:
  // BackColor 1, ListCount 2, up to Text 25 and Enabled 26. Then comes the default, and a lambda
  // that sets the starting value.
  foundation::ClassBuilder<C> b("skDropFieldLib", "skDropField");
  // Properties that appear with no .saved call (HideSelection, SelText, SelStart, SelLength,
  // TopIndex) are exposed but never stored in the bag.
  b.prop("BackColor", vbId(0x1A), &C::BackColor, &C::setBackColor)
      .saved(1, 1, OleColor{0x00FFFFFF}, [](C& c) { c.site().surface().setBackColor(0x00FFFFFF); })
      .prop("Enabled", vbId(0x19), &C::Enabled, &C::setEnabled)
      .saved(2, 26, true, [](C& c) { c.site().surface().setEnabled(true); })
      .getOnly("ListCount", vbId(0x18), &C::ListCount)
      .savedAs("ListCount", 3, 2, [](C& c) { return Variant(c.listCountField_); },
               [](C&) { return Variant(std::int32_t{0}); }, [](C& c) { c.listCountField_ = 0; })
      .indexed("List", vbId(0x17), &C::List, &C::setList)
      .savedAs("List", 4, 3, [](C& c) { return Variant(c.listField_); }, [](C&) { return Variant(std::string()); },
               [](C& c) { c.listField_.clear(); })
      .prop("ListIndex", vbId(0x16), &C::ListIndex, &C::setListIndex)
      .saved(5, 4, std::int32_t{-1}, [](C& c) { c.listIndex_ = -1; })
      .getOnly("HideSelection", vbId(0x15), &C::HideSelection)
      .prop("IMEMode", vbId(0x14), &C::IMEMode, &C::setIMEMode)
      .saved(6, 5, std::int16_t{0}, [](C& c) { c.imeMode_ = 0; })
      .prop("SelText", vbId(0x13), &C::SelText, &C::setSelText)
      .prop("SelStart", vbId(0x12), &C::SelStart, &C::setSelStart)
      .prop("SelLength", vbId(0x11), &C::SelLength, &C::setSelLength)
      .prop("Text", vbId(0x10), &C::Text, &C::setText)
      .saved(7, 25, std::string(), [](C& c) { c.text_ = c.site().ambient().displayName(); })
      .prop("Font", foundation::kDispIdFont, &C::Font, &C::setFont)
      .savedWithDefault(8, 6, [](C& c) { return Variant(c.site().ambient().font()); },
                        [](C& c) {
                          // When the ambient has no font, the surface keeps its current font. The
                          // ambient font is cloned, so the control never holds the container's own
                          // object.
                          if (auto f = c.site().ambient().font()) c.site().surface().setFont(f->clone());
                        })
      .prop("Style", vbId(0x0F), &C::Style, &C::setStyle)
      .saved(9, 7, std::int16_t{0}, [](C& c) { c.style_ = StyleDropDown; })
      .prop("Locked", vbId(0x0E), &C::Locked, &C::setLocked)
      .saved(10, 8, false, [](C& c) { c.locked_ = false; })
      .getOnly("TopIndex", vbId(0x0D), &C::TopIndex)
      .prop("DisableTextColor", vbId(0x0C), &C::DisableTextColor, &C::setDisableTextColor)
      .saved(11, 9, OleColor{0x00808080}, [](C& c) { c.disableTextColor_ = 0x00808080; })
      .prop("BorderColor", vbId(0x0B), &C::BorderColor, &C::setBorderColor)
      .saved(12, 10, OleColor{0x00B99D7F}, [](C& c) { c.borderColor_ = 0x00B99D7F; })
      .prop("HeightColor", vbId(0x0A), &C::HeightColor, &C::setHeightColor)
      .saved(13, 11, OleColor{0x00B99D7F}, [](C& c) { c.heightColor_ = 0x00B99D7F; })
      .prop("ForeColor", vbId(0x09), &C::ForeColor, &C::setForeColor)
      .saved(14, 12, OleColor{0}, [](C& c) { c.foreColor_ = 0; })
      .prop("SelectTextColor", vbId(0x08), &C::SelectTextColor, &C::setSelectTextColor)
      .saved(15, 13, OleColor{0x00FFFFFF}, [](C& c) { c.selectTextColor_ = 0x00FFFFFF; })
      .prop("BorderShadowColor", vbId(0x07), &C::BorderShadowColor, &C::setBorderShadowColor)
      .saved(16, 14, OleColor{0x00E9CDAF}, [](C& c) { c.borderShadowColor_ = 0x00E9CDAF; })
      .prop("BorderHeightColor", vbId(0x06), &C::BorderHeightColor, &C::setBorderHeightColor)
      .saved(17, 15, OleColor{0x00F9DDBF}, [](C& c) { c.borderHeightColor_ = 0x00F9DDBF; })
      .prop("DynamicBorder", vbId(0x05), &C::DynamicBorder, &C::setDynamicBorder)
      .saved(18, 16, false, [](C& c) { c.dynamicBorder_ = false; })
      .prop("FocusStyle", vbId(0x04), &C::FocusStyle, &C::setFocusStyle, "skFOUCSSTYLE")
      .saved(19, 17, std::int32_t{0}, [](C& c) { c.focusStyle_ = FocusStandard; })
      .prop("ScorllBarSkin", vbId(0x03), &C::ScorllBarSkin, &C::setScorllBarSkin)
      .saved(20, 18, PicturePtr{})
      .prop("ButtonSkin", vbId(0x02), &C::ButtonSkin, &C::setButtonSkin)
      .saved(21, 19, PicturePtr{})
      .prop("MousePointer", vbId(0x01), &C::MousePointer, &C::setMousePointer)
      .saved(22, 20, std::int16_t{0}, [](C& c) { c.site().surface().setMousePointer(0); })
      .prop("MouseIcon", vbId(0x00), &C::MouseIcon, &C::setMouseIcon)
      .saved(23, 21, PicturePtr{}, [](C& c) { c.site().surface().setMouseIcon(nullptr); })
      .prop("ShowItemCount", vbId(0x49), &C::ShowItemCount, &C::setShowItemCount)
      .saved(24, 22, std::int32_t{10}, [](C& c) { c.showItemCount_ = 10; })
      .prop("ButtonStyle", vbId(0x48), &C::ButtonStyle, &C::setButtonStyle, "skDFButtonStyleConst")
      .saved(25, 23, std::int32_t{0}, [](C& c) { c.buttonStyle_ = ButtonNormal; })
      .prop("AutoFind", vbId(0x4A), &C::AutoFind, &C::setAutoFind)
      .saved(26, 24, false, [](C& c) { c.autoFind_ = false; });

  // Each method lambda takes the dispatch argument vector and returns an Empty Variant, except
  // Find, which returns the index as I4.
  b.method("Refresh", methodId(0x1B), {}, VarType::Empty,
           [](C& c, std::vector<Variant>&) {
             c.Refresh();
             return Variant();
           })
      .method("AddItem", methodId(0x3C), {byRef("Item", VarType::String)}, VarType::Empty,
              [](C& c, std::vector<Variant>& a) {
                // Late-bound calls arrive as a raw vector, so the argument count is checked here
                // before a[0] is read.
                if (a.size() != 1) throw foundation::DispatchError(foundation::kErrWrongArgCount, "Wrong number of arguments");
                c.AddItem(a[0].toString());
                return Variant();
              })
      .method("Clear", methodId(0x44), {}, VarType::Empty,
              [](C& c, std::vector<Variant>&) {
                c.Clear();
                return Variant();
              })
      .method("AddMoreItem", methodId(0x45), {byRef("Items", VarType::Array)}, VarType::Empty,
              [](C& c, std::vector<Variant>& a) {
                // The argument must already be an Array variant. If toArray still yields nothing,
                // no items are added and no error is raised.
                if (a.size() != 1) throw foundation::DispatchError(foundation::kErrWrongArgCount, "Wrong number of arguments");
                if (a[0].type() != VarType::Array)
                  throw foundation::DispatchError(foundation::kErrTypeMismatch, "Type mismatch");
                // The array is passed by dereference, so AddMoreItem receives the array's
                // elements, not the Variant.
                if (auto arr = a[0].toArray()) c.AddMoreItem(*arr);
                return Variant();
              })
      .method("RemoveItem", methodId(0x47), {byRef("Index", VarType::I4)}, VarType::Empty,
              [](C& c, std::vector<Variant>& a) {
                if (a.size() != 1) throw foundation::DispatchError(foundation::kErrWrongArgCount, "Wrong number of arguments");
                c.RemoveItem(a[0].toInt32());
                return Variant();
              })
      .method("Find", methodId(0x7B),
              {byRef("strFind", VarType::String), {"bolSelfsame", VarType::Bool, true, true}}, VarType::I4,
              [](C& c, std::vector<Variant>& a) {
                // Find accepts one or two arguments. A third argument or none raises the
                // wrong-count error.
                if (a.empty() || a.size() > 2)
                  throw foundation::DispatchError(foundation::kErrWrongArgCount, "Wrong number of arguments");
                // A missing or Empty second argument means prefix matching. The one-argument call
                // in FindFirstPrefixOrExact therefore gets 1 ("abc"), not 2.
                const bool exact = a.size() == 2 && a[1].type() != VarType::Empty && a[1].toBool();
                return Variant(c.Find(a[0].toString(), exact));
              });

  // Besides the standard key and mouse events, five events are registered by name. Tests log them
  // as "c.Change", "c.Click" and so on.
  b.keyAndMouseEvents<EventId>()
      .event("Change", EvChange)
      .event("Click", EvClick)
      .event("DropDown", EvDropDown)
      .event("MouseInto", EvMouseInto)
      .event("MouseLeave", EvMouseLeave);

  // These names are the type names given to FocusStyle and ButtonStyle in their .prop entries, so
  // each property is shown with its enumeration.
  b.enumeration("skFOUCSSTYLE", {{"标准的", FocusStandard}, {"OfficeXP", FocusOfficeXP}, {"无", FocusNone}})
      .enumeration("skDFButtonStyleConst", {{"Normal", ButtonNormal}, {"OfficeXP", ButtonOfficeXP}});
  return b.build();
}

// A function-local static, so the description is built once on first use, and C++ makes that first
// initialisation happen only once even across threads.
const foundation::ClassInfo& skDropFieldClassInfo() {
  static const foundation::ClassInfo info = skDropField::describe();
  return info;
}

// Every instance hands out the same shared description.
const foundation::ClassInfo& skDropField::classInfo() const { return skDropFieldClassInfo(); }

// --- persistence ------------------------------------------------------------------------------

void skDropField::onInitProperties() {
  // Applies the table's starting values: Text from the ambient display name, Font from the ambient
  // font, and the colours and flags from their lambdas.
  foundation::initProperties(*this);
  topIndex_ = -1;
  giveFont();
  // The surface's fore colour is taken from heightColor_, not from ForeColor.
  site().surface().setForeColor(heightColor_);
  applyTextColours();
  // Layout and button drawing come last, after the font and colours they depend on are set.
  layout();
  drawButton(0);
}

// Writing follows the table's first numbers. Read order is kept by hand in onReadProperties.
void skDropField::onWriteProperties(foundation::PropertyBag& bag) { foundation::writeProperties(*this, bag); }

// Keys are read in the table's second-number order, which ReadSequenceAgreesWithTheTable checks.
// Some values go through setters that lay out or paint straight away, so moving a line changes
// what is on screen while loading.
void skDropField::onReadProperties(foundation::PropertyBag& bag) {
  auto& s = site().surface();
  setBackColor(bag.readColor("BackColor", 0x00FFFFFF));
  // ListCount and List are restored only into these two fields. No items are added to the list.
  listCountField_ = bag.readInt32("ListCount", 0);
  listField_ = bag.readString("List", "");
  listIndex_ = bag.readInt32("ListIndex", -1);
  imeMode_ = bag.readInt16("IMEMode", 0);
  // The IME mode is pushed out right after imeMode_ is loaded.
  sendImeMode();
  s.setFont(readListenedFont(bag));
  setStyle(bag.readInt16("Style", 0));
  locked_ = bag.readBool("Locked", false);
  // Locked is stored and also passed to the Text1 constituent.
  detail::let(text1_, "Locked", Variant(locked_));
  disableTextColor_ = bag.readColor("DisableTextColor", 0x00808080);
  borderColor_ = bag.readColor("BorderColor", 0x00B99D7F);
  heightColor_ = bag.readColor("HeightColor", 0x00B99D7F);
  // ForeColor goes through its setter. The neighbouring colours are plain field writes and are not
  // applied here.
  setForeColor(bag.readColor("ForeColor", 0));
  selectTextColor_ = bag.readColor("SelectTextColor", 0x00FFFFFF);
  borderShadowColor_ = bag.readColor("BorderShadowColor", 0x00E9CDAF);
  borderHeightColor_ = bag.readColor("BorderHeightColor", 0x00F9DDBF);
  dynamicBorder_ = bag.readBool("DynamicBorder", false);
  focusStyle_ = bag.readInt32("FocusStyle", 0);
  // The scroll bar's skin changes only when the bag holds a picture. Without one, XPVS keeps the
  // skin it has.
  if (auto p = bag.readPicture("ScorllBarSkin")) detail::let(xpvs_, "Skin", Variant(p));
  // What the bag holds replaces the built-in skin, none included.
  detail::let(pbxButton_, "Picture", Variant(bag.readPicture("ButtonSkin")));
  setMousePointer(bag.readInt16("MousePointer", 0));
  setMouseIcon(bag.readPicture("MouseIcon"));
  // Read raw, so a stored 3 stays 3, even though setShowItemCount(3) reads back as 5.
  showItemCount_ = bag.readInt32("ShowItemCount", 10);
  setButtonStyle(bag.readInt32("ButtonStyle", 0));
  autoFind_ = bag.readBool("AutoFind", false);
  // Text is read after List, Style and AutoFind, so those are already loaded when setText runs.
  setText(bag.readString("Text", ""));
  // A loaded control starts its list at row 0.
  topIndex_ = 0;
  // Font and layout are applied again once every value is in.
  giveFont();
  layout();
  // Enabled is read last, after all other values are loaded.
  setEnabled(bag.readBool("Enabled", true));
}

}  // namespace skDropFieldLib
