#pragma once
// skRadioToggle: a skinned option button. It draws a 13 x 13 glyph cut from a
// skin strip of eight cells (two values times four looks) beside a caption,
// and becomes selected on a click or on its access key. Selecting it clears
// the other selected buttons of its class that stand in the same container.
// MouseInto / MouseLeave come from its own hover tracking (the
// extender-rectangle test). What it shares with the check box lives in
// skToggle::ToggleBase.
//
// The namespace is the type library: hosts register the class with
//   registry.add(skRadioToggleLib::skRadioToggleClassInfo());

#pragma GCC visibility push(default)

#include <cstdint>

#include "skToggle/toggle_base.h"

namespace skRadioToggleLib {

using skToggle::EnumAlignment;
using enum skToggle::EnumAlignment;
using skToggle::Look;
using enum skToggle::Look;
using skToggle::kGlyphSize;

enum skRDBackStyleConst : std::int16_t {
  skRDBackTransparent = 0,
  skRDBackOpaque = 1,
};

inline constexpr int kSkinCells = 8;

// Event ids of __skRadioToggle.
enum EventId : foundation::DispId {
  EvMouseInto = 1,
  EvMouseLeave = 2,
  EvValueChange = 3,
  EvClick = 4,
  EvDblClick = 5,
  EvKeyDown = 6,
  EvKeyPress = 7,
  EvKeyUp = 8,
  EvMouseDown = 9,
  EvMouseMove = 10,
  EvMouseUp = 11,
};

class skRadioToggle final : public skToggle::ToggleBase {
 public:
  skRadioToggle();
  ~skRadioToggle() override;
  const foundation::ClassInfo& classInfo() const override;

  // --- properties of its own (the type library lists them all) -----------------
  bool Value() const { return value_; }
  void setValue(bool v);
  bool ID() const { return id_; }
  void setID(bool v);

  // --- notifications from the container -----------------------------------------
  void onReadProperties(foundation::PropertyBag& bag) override;
  void onDblClick() override;
  void onKeyDown(std::int16_t& keyCode, std::int16_t shift) override;
  void onKeyUp(std::int16_t& keyCode, std::int16_t shift) override;

 private:
  friend const foundation::ClassInfo& skRadioToggleClassInfo();
  static foundation::ClassInfo describe();

  std::int64_t glyphCell() const override { return look_ + 4 * (value_ ? 1 : 0); }
  // Hover and press change only the glyph, drawn straight onto the surface.
  void showLook() override { drawGlyph(); }
  void click() override;
  void clearGroup();

  bool value_ = false;
  bool id_ = false;
};

// The class as hosts register it: properties with ids, accessors and their
// places in the bag, events with their by-reference parameters, the
// enumerations.
const foundation::ClassInfo& skRadioToggleClassInfo();

// The built-in skin: a 104 x 13 bitmap picture of eight 13 x 13 cells (not
// selected, selected; each normal, hover, pressed, disabled) on magenta.
// Each call makes a new picture.
foundation::PicturePtr makeDefaultSkin();

}  // namespace skRadioToggleLib

#pragma GCC visibility pop
