#pragma once
// skHorzScroller: a skinned horizontal scroll bar, 17 pixels high, with the
// decrement arrow at its left end, the increment arrow at its right end and a
// proportional thumb between them. It holds a Value between Min and max,
// steps it by SmallChange from the arrows and arrow keys, by LargeChange from
// the track and page keys, follows the dragged thumb, and reports each change
// by Change (or Scroll once a drag has begun). Hover feedback comes from
// capturing the mouse, not from a hover timer.
//
// The namespace is the type library: hosts register the class with
//   registry.add(skHorzScrollerLib::skHorzScrollerClassInfo());
// Embedding controls create it by "skHorzScrollerLib.skHorzScroller" and set
// its members directly.

#pragma GCC visibility push(default)

#include "skScroller/scroll_bar.h"

namespace skHorzScrollerLib {

using skScroller::EventId;
using skScroller::PressMode;

class skHorzScroller final : public skScroller::ScrollBar {
 public:
  skHorzScroller();
  const foundation::ClassInfo& classInfo() const override;
};

const foundation::ClassInfo& skHorzScrollerClassInfo();

// The built-in skin: 68 x 68, 4 x 4 cells of 17 x 17 (left arrow, right
// arrow, thumb body with the track at the bottom, grip with vertical ridges on
// magenta; rows normal, hover, pressed, disabled). Each call makes a new picture.
foundation::PicturePtr makeDefaultSkin();

}  // namespace skHorzScrollerLib

#pragma GCC visibility pop
