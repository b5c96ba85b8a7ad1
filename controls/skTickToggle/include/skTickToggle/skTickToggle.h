#pragma once
// skTickToggle: a skinned three-state check box. It draws a 13 x 13 glyph cut
// from a skin strip of twelve cells (three values times four looks) beside a
// caption that wraps or is cut with an ellipsis, and toggles its Value on a
// click, on Space and on its access key. MouseInto / MouseLeave come from its
// own hover tracking (the extender-rectangle test). What it shares with the
// option button lives in skToggle::ToggleBase.
//
// The namespace is the type library: hosts register the class with
//   registry.add(skTickToggleLib::skTickToggleClassInfo());

#pragma GCC visibility push(default)

#include <cstdint>

#include "skToggle/toggle_base.h"

namespace skTickToggleLib {

using skToggle::EnumAlignment;
using enum skToggle::EnumAlignment;
using skToggle::Look;
using enum skToggle::Look;
using skToggle::kGlyphSize;

enum skTKBackStyleConst : std::int16_t {
  skTKBackTransparent = 0,
  skTKBackOpaque = 1,
};

// Value is an OLE tristate.
enum TickValue : std::int32_t { Unchecked = 0, Checked = 1, Grayed = 2 };

inline constexpr int kSkinCells = 12;

// Event ids of __skTickToggle (there is no DblClick event).
enum EventId : foundation::DispId {
  EvMouseInto = 1,
  EvMouseLeave = 2,
  EvClick = 3,
  EvKeyDown = 4,
  EvKeyPress = 5,
  EvKeyUp = 6,
  EvMouseDown = 7,
  EvMouseMove = 8,
  EvMouseUp = 9,
};

class skTickToggle final : public skToggle::ToggleBase {
 public:
  skTickToggle();
  ~skTickToggle() override;
  const foundation::ClassInfo& classInfo() const override;

  // --- properties of its own (the type library lists them all) -----------------
  std::int32_t Value() const { return value_; }
  void setValue(std::int32_t v);
  bool DateBind() const { return value_ != Unchecked; }
  void setDateBind(bool v);

  // --- notifications from the container -----------------------------------------
  void onReadProperties(foundation::PropertyBag& bag) override;
  void onDblClick() override;
  void onKeyDown(std::int16_t& keyCode, std::int16_t shift) override;
  void onKeyUp(std::int16_t& keyCode, std::int16_t shift) override;

 private:
  friend const foundation::ClassInfo& skTickToggleClassInfo();
  static foundation::ClassInfo describe();

  std::int64_t glyphCell() const override { return std::int64_t{value_} * 4 + look_; }
  void showLook() override { refresh(); }
  void click() override;
  bool keyHeld() const override { return spaceDown_; }
  void focusLost() override;

  std::int32_t value_ = Unchecked;
  bool spaceDown_ = false;
};

// The class as hosts register it: properties with ids, accessors and their
// places in the bag, events with their by-reference parameters, the
// enumerations.
const foundation::ClassInfo& skTickToggleClassInfo();

// The built-in skin: a 156 x 13 bitmap picture of twelve 13 x 13 cells
// (unchecked, checked, grayed; each normal, hover, pressed, disabled) on
// magenta. Each call makes a new picture.
foundation::PicturePtr makeDefaultSkin();

}  // namespace skTickToggleLib

#pragma GCC visibility pop
