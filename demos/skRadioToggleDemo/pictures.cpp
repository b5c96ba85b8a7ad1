// skRadioToggleDemo's pictures: three alternative option-button skins (eight
// 13 x 13 cells on magenta: not selected normal, hover, pressed, disabled,
// then the same selected) and panel two's background.
#include "demo/pictures.h"

namespace {

using namespace demo::art;

// square draws square boxes and a square dot instead of circles.
struct Scheme {
  gfx::Rgb rim, face, hover, pressed, disabled, dot;
  bool square;
};

gfx::BitmapPtr radioSkin(const Scheme& s) {
  // 104 = 8 cells of 13.
  auto b = canvas(104, 13, 0xFF00FF);
  for (int selected = 0; selected < 2; ++selected)
    for (int look = 0; look < 4; ++look) {
      // Selected cells follow the four unselected ones; for example selected hover (1, 1) sits at
      // x = (4 + 1) * 13 = 65.
      const int x = (selected * 4 + look) * 13;
      const gfx::Rect cell = gfx::Rect::xywh(x, 0, 13, 13);
      // Looks run 0 normal, 1 hover, 2 pressed, 3 disabled. Pressed changes the face, disabled
      // uses a fixed light grey face, and hover changes only the rim below.
      const gfx::Rgb face = look == 2 ? s.pressed : look == 3 ? 0xF0F0F0 : s.face;
      const gfx::Rgb rim = look == 3 ? s.disabled : look == 1 ? s.hover : s.rim;
      if (s.square) {
        fill(*b, gfx::Rect::xywh(x + 1, 1, 11, 11), face);
        frame(*b, gfx::Rect::xywh(x + 1, 1, 11, 11), rim);
      } else {
        // The full-cell ellipse in the rim colour, then an 11 x 11 face ellipse inset by one
        // pixel, leaves a one-pixel ring.
        ellipse(*b, cell, rim);
        ellipse(*b, gfx::Rect::xywh(x + 1, 1, 11, 11), face);
      }
      if (selected) {
        // A 5 x 5 dot at offset 4 sits centred in the 13-pixel cell (4 + 5 + 4); disabled cells
        // draw it in the disabled colour.
        const gfx::Rgb dot = look == 3 ? s.disabled : s.dot;
        if (s.square) fill(*b, gfx::Rect::xywh(x + 4, 4, 5, 5), dot);
        else ellipse(*b, gfx::Rect::xywh(x + 4, 4, 5, 5), dot);
      }
      (void)cell;
    }
  return b;
}

gfx::BitmapPtr aqua() { return radioSkin({0x3A6EA5, 0xEAF3FC, 0x6FB1F0, 0xB8D4F0, 0xB0B8C0, 0x1C63B7, false}); }
gfx::BitmapPtr ember() { return radioSkin({0x9A3412, 0xFFF4EC, 0xF97316, 0xFED7AA, 0xC8B8B0, 0xC2410C, false}); }
// The only square scheme.
gfx::BitmapPtr block() { return radioSkin({0x333333, 0xFFFFFF, 0x0F9D58, 0xDDDDDD, 0xBBBBBB, 0x0F9D58, true}); }

// Soft diagonal bands for panel two.
gfx::BitmapPtr bands() {
  // Each pixel is chosen by the parity of (x + y) / 12, giving stripes 12 pixels apart along the
  // diagonals. (0, 0) gives 0, so 0xE9DCC6; (12, 0) gives 1, so 0xF3EBDD.
  auto b = canvas(240, 110, 0);
  for (int y = 0; y < 110; ++y)
    for (int x = 0; x < 240; ++x) b->setPixel(x, y, ((x + y) / 12) % 2 ? 0xF3EBDD : 0xE9DCC6);
  return b;
}

}  // namespace

std::vector<demo::PictureSpec> demo::programPictures() {
  return {{"pictures/aqua.png", aqua},
          {"pictures/ember.png", ember},
          {"pictures/block.png", block},
          {"pictures/bands.png", bands}};
}
