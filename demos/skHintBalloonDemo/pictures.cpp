// skHintBalloonDemo's picture: the tip's skin, a strip laid along the top
// of the tip (and stretched, sliced or tiled over it by the other plans).
#include "demo/pictures.h"

namespace {

using namespace demo::art;

gfx::BitmapPtr strip() {
  auto b = canvas(160, 24, 0xFFFFFF);
  gradient(*b, gfx::Rect::xywh(0, 0, 160, 24), 0x3A78C8, 0xDCEBFA);
  fill(*b, gfx::Rect::xywh(0, 0, 160, 2), 0x1E4E96);
  for (int x = 8; x < 160; x += 16) disc(*b, x, 10, 3, 0xF8D048);
  return b;
}

}  // namespace

std::vector<demo::PictureSpec> demo::programPictures() { return {{"pictures/strip.png", strip}}; }
