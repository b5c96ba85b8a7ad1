// The built-in skin of the vertical bar: the horizontal bar's look turned by
// a quarter: up and down arrows, thumb caps at the top and bottom, shading
// from left to right, a grip of four horizontal ridges on magenta.

#include "skVertScroller/skVertScroller.h"

namespace skVertScrollerLib {

foundation::PicturePtr makeDefaultSkin() {
  return skScroller::drawScrollerSkin(skScroller::Orientation::Vertical);
}

}  // namespace skVertScrollerLib
