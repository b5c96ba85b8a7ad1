/*
 * Defines a test control whose class description is built by ClassBuilder in two forms, "Probe"
 * and "ProbeBox", with the same properties, methods and events. Only the box form is marked as a
 * container, and its factory tags each instance so classInfo reports the box description. Setters
 * store a value and then call notify; Caption also raises Changed. BackColor and Font are kept on
 * the site's surface rather than in fields, so they need an attached site. onReadProperties and
 * onWriteProperties use the same key names and defaults, so a property left out on save reads back
 * as the value it had.
 */
#pragma once
// A small control for the form-file and script tests: a property of every kind,
// an indexed list, methods, events with arguments, a message box, painting
// its back colour.

#include <vector>

#include "foundation/class_builder.h"
#include "foundation/color.h"
#include "foundation/control.h"
#include "gfx/draw.h"

namespace probe {

using namespace foundation;

class Probe final : public Control {
 public:
  // The ids count up from 1, so kClick is 1 and kHello is 6. They number events and are separate
  // from the property ids passed to prop below, which also start at 1.
  enum : DispId { kClick = 1, kMouseDown, kKeyPress, kKeyDown, kChanged, kHello };

  // info_ stays null for a plain Probe, which then reports the shared "Probe" description. Only
  // objects made by the box factory set it.
  const ClassInfo& classInfo() const override { return info_ ? *info_ : info(); }
  // The function-local static builds the description once, on first use, and every later call
  // returns the same object.
  static const ClassInfo& info() {
    static const ClassInfo ci = build("Probe", false);
    return ci;
  }
  // The same control as a container of others.
  static const ClassInfo& boxInfo() {
    static const ClassInfo ci = build("ProbeBox", true);
    return ci;
  }
  // Both descriptions come from this one chain, so adding a member here adds it to Probe and
  // ProbeBox alike.
  static ClassInfo build(const char* name, bool box) {
    ClassInfo ci =
        ClassBuilder<Probe>("ProbeLib", name)
            .prop("Caption", 1, &Probe::caption, &Probe::setCaption)
            .prop("Value", 2, &Probe::value, &Probe::setValue)
            .prop("Count", 3, &Probe::count, &Probe::setCount)
            .prop("Ratio", 4, &Probe::ratio, &Probe::setRatio)
            .prop("BackColor", kDispIdBackColor, &Probe::backColor, &Probe::setBackColor)
            .prop("Font", kDispIdFont, &Probe::font, &Probe::setFont)
            .prop("Picture", 5, &Probe::picture, &Probe::setPicture)
            .prop("Icon", 9, &Probe::icon, &Probe::setIcon)
            .prop("When", 6, &Probe::when, &Probe::setWhen)
            .prop("Small", 7, &Probe::small, &Probe::setSmall)
            .indexed("List", 8, &Probe::item, &Probe::setItem)
            .method("AddItem", 20, {byVal("Item", VarType::String)}, VarType::Empty,
                    [](Probe& p, std::vector<Variant>& a) {
                      p.list_.push_back(a.at(0).toString());
                      return Variant();
                    })
            .method("Sum", 21, {byVal("A", VarType::I4), byVal("B", VarType::I4)}, VarType::I4,
                    [](Probe&, std::vector<Variant>& a) { return Variant(a.at(0).toInt32() + a.at(1).toInt32()); })
            .method("Warn", 22, {}, VarType::Empty,
                    [](Probe& p, std::vector<Variant>&) {
                      p.site().messageBox("注意 \"x\"", 16);
                      return Variant();
                    })
            .method("Hello", 23, {}, VarType::Empty,
                    [](Probe& p, std::vector<Variant>&) {
                      bool flag = true;
                      double r = 2.5;
                      std::string s = "hi";
                      // raise gets named locals of bool, double and string type, in the order
                      // declared for the Hello event below.
                      p.raise(kHello, flag, r, s);
                      return Variant();
                    })
            // A string array by reference: the items are added, and the
            // caller's array is left holding how many there are now.
            .method("AddMoreItem", 24, {byRef("Items", VarType::Array)}, VarType::Empty,
                    [](Probe& p, std::vector<Variant>& a) {
                      // With list_ empty and the caller's array holding "a" and "b", list_ becomes
                      // {"a", "b"} and the array becomes {"a", "b", 2}. The count is appended
                      // after the existing items, not written over them.
                      const ArrayPtr items = a.at(0).toArray();
                      for (const Variant& v : *items) p.list_.push_back(v.toString());
                      items->push_back(Variant(static_cast<std::int32_t>(p.list_.size())));
                      return Variant();
                    })
            .getOnly("Items", 10, &Probe::items)
            .event("Click", kClick)
            .event("MouseDown", kMouseDown,
                   {byVal("Button", VarType::I2), byVal("Shift", VarType::I2), byVal("X", VarType::R4),
                    byVal("Y", VarType::R4)})
            .event("KeyPress", kKeyPress, {byRef("KeyAscii", VarType::I2)})
            .event("KeyDown", kKeyDown, {byRef("KeyCode", VarType::I2), byVal("Shift", VarType::I2)})
            .event("Changed", kChanged, {byVal("Text", VarType::String)})
            .event("Hello", kHello,
                   {byVal("Flag", VarType::Bool), byVal("Ratio", VarType::R8), byVal("Text", VarType::String)})
            .build();
    // The box form differs only in its container flag and its factory. The factory must set info_
    // because the builder's default factory would produce an object that reports the plain "Probe"
    // description.
    if (box) {
      ci.isContainer = true;
      ci.create = [] {
        auto p = std::make_shared<Probe>();
        p->info_ = &boxInfo();
        return p;
      };
    }
    return ci;
  }

  std::string caption() const { return caption_; }
  void setCaption(std::string c) {
    caption_ = std::move(c);
    notify("Caption");
    // raise gets a local copy rather than caption_ itself, so nothing done to the event argument
    // can change the stored caption.
    std::string copy = caption_;
    raise(kChanged, copy);
  }
  bool value() const { return value_; }
  // The comma operator runs the assignment first and notify second, the same order as the braced
  // setters.
  void setValue(bool v) { value_ = v, notify("Value"); }
  std::int32_t count() const { return count_; }
  void setCount(std::int32_t v) {
    // The check runs before the assignment, so a refused negative value leaves count_ as it was
    // and sends no notification.
    if (v < 0) throw DispatchError(kErrInvalidPropertyValue, "Invalid property value");
    count_ = v;
    notify("Count");
  }
  double ratio() const { return ratio_; }
  void setRatio(double v) { ratio_ = v, notify("Ratio"); }
  // Nothing is stored on the control for this property; it is read from and written to the site's
  // surface.
  std::uint32_t backColor() const { return site().surface().backColor(); }
  void setBackColor(std::uint32_t c) {
    site().surface().setBackColor(c);
    notify("BackColor");
    // Painting reads the surface's back colour, so the refresh after the change shows the new
    // colour.
    site().surface().refresh();
  }
  FontPtr font() const { return site().surface().font(); }
  void setFont(FontPtr f) { site().surface().setFont(std::move(f)), notify("Font"); }
  PicturePtr picture() const { return picture_; }
  void setPicture(PicturePtr p) { picture_ = std::move(p), notify("Picture"); }
  PicturePtr icon() const { return icon_; }
  void setIcon(PicturePtr p) { icon_ = std::move(p), notify("Icon"); }
  DateValue when() const { return when_; }
  void setWhen(DateValue d) { when_ = d, notify("When"); }
  std::int16_t small() const { return small_; }
  void setSmall(std::int16_t v) { small_ = v, notify("Small"); }
  // Each call builds a new array of string Variants. Changing the returned array does not touch
  // list_.
  ArrayPtr items() const {
    auto out = std::make_shared<std::vector<Variant>>();
    for (const auto& s : list_) out->push_back(Variant(s));
    return out;
  }
  // Indexes are zero-based. With two items, item(1) is the last one and item(2) or item(-1)
  // throws.
  std::string item(std::int32_t i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= list_.size())
      throw DispatchError(kErrInvalidArgument, "Invalid procedure call or argument");
    return list_[static_cast<std::size_t>(i)];
  }
  void setItem(std::int32_t i, std::string v) {
    if (i < 0 || static_cast<std::size_t>(i) >= list_.size())
      throw DispatchError(kErrInvalidArgument, "Invalid procedure call or argument");
    list_[static_cast<std::size_t>(i)] = std::move(v);
  }

  // A newly placed control starts with the ambient font. A loaded one gets its font in
  // onReadProperties instead.
  void onInitProperties() override { site().surface().setFont(site().ambient().font()); }
  // Every default here must equal the default in onWriteProperties. For example, a Ratio of 1.0 is
  // not written, and its missing key reads back as 1.0.
  void onReadProperties(PropertyBag& bag) override {
    caption_ = bag.readString("Caption", "");
    value_ = bag.readBool("Value", false);
    count_ = bag.readInt32("Count", 0);
    ratio_ = bag.readDouble("Ratio", 1.0);
    site().surface().setBackColor(bag.readColor("BackColor", 0x8000000F));
    // A bag with no Font entry leaves the control on the ambient font, the same default the write
    // side compares against.
    site().surface().setFont(bag.readFont("Font", site().ambient().font()));
    picture_ = bag.readPicture("Picture");
    icon_ = bag.readPicture("Icon");
    when_ = DateValue{bag.read("When", Variant::date(0)).toDate()};
    small_ = bag.readInt16("Small", 0);
  }
  void onWriteProperties(PropertyBag& bag) override {
    bag.write("Caption", caption_, std::string());
    bag.write("Value", value_, false);
    bag.write("Count", count_, std::int32_t{0});
    bag.write("Ratio", ratio_, 1.0);
    bag.write("BackColor", Variant::color(site().surface().backColor()), Variant::color(0x8000000F));
    // The font is compared against the ambient font, so a control still on the ambient font writes
    // no Font entry.
    bag.write("Font", site().surface().font(), site().ambient().font());
    bag.write("Picture", picture_, PicturePtr{});
    bag.write("Icon", icon_, PicturePtr{});
    bag.write("When", Variant(when_), Variant::date(0));
    bag.write("Small", small_, std::int16_t{0});
  }
  void onPaint() override {
    // The fill covers the scale size, from (0, 0) to scaleWidth by scaleHeight, in the back colour
    // after translateColor.
    gfx::Brush b(translateColor(site().surface().backColor()));
    gfx::fillRect(site().surface().dc(), {0, 0, static_cast<int>(site().surface().scaleWidth()),
                                          static_cast<int>(site().surface().scaleHeight())},
                  b);
  }
  void onClick() override { raise(kClick); }
  void onMouseDown(std::int16_t button, std::int16_t shift, float x, float y) override {
    raise(kMouseDown, button, shift, x, y);
  }
  // The key arrives by reference, which matches the event's byRef KeyAscii argument. raise
  // receives the caller's variable, not a copy.
  void onKeyPress(std::int16_t& keyAscii) override { raise(kKeyPress, keyAscii); }
  void onKeyDown(std::int16_t& keyCode, std::int16_t shift) override { raise(kKeyDown, keyCode, shift); }

 private:
  std::string caption_;
  bool value_ = false;
  std::int32_t count_ = 0;
  double ratio_ = 1.0;
  PicturePtr picture_;
  PicturePtr icon_;
  // This is set only by the ProbeBox factory. The object does not own what it points to, which is
  // a function-local static.
  const ClassInfo* info_ = nullptr;
  DateValue when_{};
  std::int16_t small_ = 0;
  // This one list backs the List property, AddItem, AddMoreItem and the Items getter.
  std::vector<std::string> list_;
};

}  // namespace probe
