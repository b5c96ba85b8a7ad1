#pragma once
// skVertScroller: a skinned vertical scroll bar, 17 pixels wide, with the
// decrement arrow at its top, the increment arrow at its bottom and a
// proportional thumb between them. It holds a Value between Min and max,
// steps it by SmallChange from the arrows and arrow keys, by LargeChange from
// the track and page keys, follows the dragged thumb, and reports each change
// by Change (or Scroll once a drag has begun). Hover feedback comes from
// capturing the mouse, not from a hover timer.
//
// The namespace is the type library: hosts register the class with
//   registry.add(skVertScrollerLib::skVertScrollerClassInfo());
// Embedding controls create it by "skVertScrollerLib.skVertScroller" and set
// its members directly.

#pragma GCC visibility push(default)

#include "skScroller/scroll_bar.h"

namespace skVertScrollerLib {

using skScroller::EventId;
using skScroller::PressMode;

class skVertScroller final : public skScroller::ScrollBar {
 public:
  skVertScroller();
  const foundation::ClassInfo& classInfo() const override;
};

const foundation::ClassInfo& skVertScrollerClassInfo();

// The built-in skin: 68 x 68, 4 x 4 cells of 17 x 17 (up arrow, down
// arrow, thumb body with the track at the bottom, grip with horizontal ridges on
// magenta; rows normal, hover, pressed, disabled). Each call makes a new picture.
foundation::PicturePtr makeDefaultSkin();

}  // namespace skVertScrollerLib

#pragma GCC visibility pop
