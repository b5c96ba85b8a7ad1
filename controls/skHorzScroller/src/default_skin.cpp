// The built-in skin of the horizontal bar: soft blue arrow buttons and thumb
// shading from top to bottom, a pale track, a grip of four vertical ridges on
// magenta. Drawn by the shared skin painter along x.

#include "skHorzScroller/skHorzScroller.h"

namespace skHorzScrollerLib {

foundation::PicturePtr makeDefaultSkin() {
  return skScroller::drawScrollerSkin(skScroller::Orientation::Horizontal);
}

}  // namespace skHorzScrollerLib
