// skPushPadDemo's pictures: three alternative skins (five cells each:
// normal, pressed, disabled, hover, focus) and the test button's picture.
#include "demo/pictures.h"

namespace {

using demo::art::canvas;

// One cell's colours: edge for the border, and the two ends of the vertical face gradient. Equal
// ends give a solid face.
struct Look {
  gfx::Rgb edge, faceTop, faceBottom;
};

// Five cells of w x h; `border` pixels of edge, a gradient face.
gfx::BitmapPtr pushSkin(int w, int h, int border, const Look (&looks)[5], bool rounded) {
  // Five cells side by side, in the order of looks; for example flat's 18 x 21 cells give a 90 x
  // 21 strip.
  auto b = canvas(w * 5, h, 0xFFFFFF);
  for (int c = 0; c < 5; ++c) {
    const gfx::Rect cell = gfx::Rect::xywh(c * w, 0, w, h);
    demo::art::gradient(*b, cell, looks[c].faceTop, looks[c].faceBottom);
    // The frame is drawn after the gradient, so the border covers the face's outer pixels.
    demo::art::frame(*b, cell, looks[c].edge, border);
    // Cutting runs after the frame, so the cut corners take the canvas white over the border.
    if (rounded) demo::art::cutCorners(*b, cell, 0xFFFFFF, 2);
  }
  return b;
}

gfx::BitmapPtr flat() {
  const Look looks[5] = {{0x5B7FA6, 0xF4F7FB, 0xF4F7FB},
                         {0x2F4F75, 0xC9D6E6, 0xC9D6E6},
                         {0xB0B0B0, 0xF2F2F2, 0xF2F2F2},
                         {0xE07B00, 0xFFF6E8, 0xFFF6E8},
                         {0x2F4F75, 0xE9F0F8, 0xE9F0F8}};
  // One-pixel border with square corners.
  return pushSkin(18, 21, 1, looks, false);
}

gfx::BitmapPtr macroMax() {
  const Look looks[5] = {{0x4A4A4A, 0xE8E8E8, 0xA8A8A8},
                         {0x202020, 0x989898, 0xD8D8D8},
                         {0xB8B8B8, 0xEEEEEE, 0xDDDDDD},
                         {0x3060C0, 0xF0F4FF, 0xA8BCE8},
                         {0x4A4A4A, 0xF4F4F4, 0xB8B8B8}};
  // 30 x 30 cells with a 6-pixel border, giving a 150 x 30 strip.
  return pushSkin(30, 30, 6, looks, true);
}

gfx::BitmapPtr java() {
  const Look looks[5] = {{0x7A8AA0, 0xDDE6F0, 0xB8C8DA},
                         {0x55667D, 0xA8B8CC, 0xC8D4E2},
                         {0xC0C6CE, 0xEEF0F2, 0xE2E6EA},
                         {0x7A8AA0, 0xEAF2FA, 0xC8D8EA},
                         {0x3A5A8A, 0xDDE6F0, 0xB8C8DA}};
  return pushSkin(20, 24, 2, looks, true);
}

// 16 x 16 on magenta (the button's mask colour): a green arrow.
gfx::BitmapPtr arrow() {
  auto b = canvas(16, 16, 0xFF00FF);
  demo::art::fill(*b, gfx::Rect::xywh(2, 6, 7, 4), 0x2E7D32);
  // The head: column 9 + i spans 12 - 2i pixels from y = 2 + i. Column 9 covers y 2 to 13 and
  // column 14 covers y 7 to 8, narrowing to a point on the right of the shaft.
  for (int i = 0; i < 6; ++i) demo::art::fill(*b, gfx::Rect::xywh(9 + i, 2 + i, 1, 12 - 2 * i), 0x2E7D32);
  return b;
}

}  // namespace

std::vector<demo::PictureSpec> demo::programPictures() {
  return {{"pictures/flat.png", flat},
          {"pictures/macromax.png", macroMax},
          {"pictures/java.png", java},
          {"pictures/arrow.png", arrow}};
}
