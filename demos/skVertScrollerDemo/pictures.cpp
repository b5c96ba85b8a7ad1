// skVertScrollerDemo's pictures: the two alternative scroll-bar skins ("MacOS" and
// "Flat"), in the layout of the built-in one.
#include "demo/pictures.h"

namespace {

using demo::art::scrollerSkin;

gfx::BitmapPtr mac() {
  return scrollerSkin({{{0x6E7F99, 0xD9E4F2, 0x33415C}, {0x3C78D8, 0xE6F0FC, 0x1E4F9C}, {0x2A5AA8, 0xA9C4EA, 0x102E61}},
                       0xB8BEC8, 0xEEF0F3, 0xF2F2F2, 0xC8C8C8, true},
                      true);
}

gfx::BitmapPtr flat() {
  return scrollerSkin({{{0x808080, 0xFFFFFF, 0x404040}, {0xC00000, 0xFFFFFF, 0xC00000}, {0x800000, 0xF0D0D0, 0x800000}},
                       0xC8C8C8, 0xF8F8F8, 0xFFFFFF, 0xE0E0E0, false},
                      true);
}

}  // namespace

std::vector<demo::PictureSpec> demo::programPictures() {
  return {{"pictures/mac.png", mac}, {"pictures/flat.png", flat}};
}
