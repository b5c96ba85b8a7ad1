// The class table of a bar, as late binding, scripts and form files see it.
//
// Ids: Enabled first (0x68030009 on the horizontal bar, the standard enabled
// id on the vertical one), then counting down to 0x68030000 for hwnd. Events
// are numbered 1..6; all their parameters are by reference.

#include "foundation/class_builder.h"
#include "skScroller/scroll_bar.h"

namespace skScroller {

namespace {
using foundation::vbId;
}  // namespace

foundation::ClassInfo buildScrollerClassInfo(const char* library, const char* className,
                                             foundation::DispId enabledId) {
  using C = ScrollBar;
  foundation::ClassBuilder<C> b(library, className);
  b.prop("Enabled", enabledId, &C::Enabled, &C::setEnabled)
      .prop("Min", vbId(8), &C::Min, &C::setMin)
      .prop("max", vbId(7), &C::max, &C::setMax)
      .prop("Value", vbId(6), &C::Value, &C::setValue)
      .prop("SmallChange", vbId(5), &C::SmallChange, &C::setSmallChange)
      .prop("LargeChange", vbId(4), &C::LargeChange, &C::setLargeChange)
      .prop("Skin", vbId(3), &C::Skin, &C::setSkin)
      .prop("MousePointer", vbId(2), &C::MousePointer, &C::setMousePointer)
      .prop("MouseIcon", vbId(1), &C::MouseIcon, &C::setMouseIcon)
      .getOnly("hwnd", vbId(0), &C::hwnd);

  b.event("KeyDown", EvKeyDown, foundation::keyEventParams())
      .event("KeyPress", EvKeyPress, foundation::keyPressParams())
      .event("KeyUp", EvKeyUp, foundation::keyEventParams())
      .event("Change", EvChange)
      .event("Scroll", EvScroll)
      .event("MouseUp", EvMouseUp);
  return b.build();
}

}  // namespace skScroller
