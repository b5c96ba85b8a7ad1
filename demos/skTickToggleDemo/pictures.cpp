// skTickToggleDemo's pictures: three alternative check-box skins (twelve
// 13 x 13 cells: unchecked, checked, grayed, each normal, hover, pressed,
// disabled; magenta is the mask) and the large background of panel three.
#include <cmath>

#include "demo/pictures.h"

namespace {

using namespace demo::art;

// round draws circles instead of a square box; disabledRim also colours the mark in disabled
// cells.
struct Scheme {
  gfx::Rgb rim, face, hover, pressed, disabledRim, disabledFace, mark;
  bool round;
};

gfx::BitmapPtr tickSkin(const Scheme& s) {
  // 156 = 12 cells of 13.
  auto b = canvas(156, 13, 0xFF00FF);
  for (int value = 0; value < 3; ++value)
    for (int look = 0; look < 4; ++look) {
      // value runs 0 unchecked, 1 checked, 2 grayed; look runs 0 normal, 1 hover, 2 pressed, 3
      // disabled. For example grayed pressed (2, 2) sits at x = 10 * 13 = 130.
      const int x = (value * 4 + look) * 13;
      const gfx::Rect cell = gfx::Rect::xywh(x, 0, 13, 13);
      const bool disabled = look == 3;
      const gfx::Rgb face = look == 2 ? s.pressed : disabled ? s.disabledFace : s.face;
      const gfx::Rgb rim = disabled ? s.disabledRim : s.rim;
      if (s.round) {
        ellipse(*b, cell, rim);
        // In a hover cell the 11-pixel ellipse takes the hover colour and the 9-pixel face covers
        // its middle, leaving a one-pixel hover ring inside the rim; other looks draw both in
        // face.
        ellipse(*b, gfx::Rect::xywh(x + 1, 1, 11, 11), look == 1 ? s.hover : face);
        ellipse(*b, gfx::Rect::xywh(x + 2, 2, 9, 9), face);
      } else {
        fill(*b, cell, face);
        frame(*b, cell, rim);
        // The square hover ring is a second frame one pixel inside the rim.
        if (look == 1) frame(*b, gfx::Rect::xywh(x + 1, 1, 11, 11), s.hover);
      }
      const gfx::Rgb mark = disabled ? s.disabledRim : s.mark;
      if (value == 1) tick(*b, x + 3, 2, 7, 8, mark);
      // Grayed shows a 5 x 5 square centred in the cell (4 + 5 + 4 = 13).
      if (value == 2) fill(*b, gfx::Rect::xywh(x + 4, 4, 5, 5), mark);
    }
  return b;
}

gfx::BitmapPtr xp() {
  return tickSkin({0x1C5180, 0xF4F4F0, 0xF8B330, 0xD8D8D0, 0xB8C4D0, 0xF4F4F4, 0x21A121, false});
}
gfx::BitmapPtr mac() {
  return tickSkin({0x5A5A5A, 0xFFFFFF, 0x3C8CE8, 0xC8D8F0, 0xB0B0B0, 0xF0F0F0, 0x1A1A1A, true});
}
// The red hover and mark colours set this skin apart from the other two.
gfx::BitmapPtr flat() {
  return tickSkin({0x808080, 0xFFFFFF, 0xC00000, 0xE8E8E8, 0xC8C8C8, 0xF8F8F8, 0xC00000, false});
}

// Sky over hills: a picture large enough to show through the transparent
// check boxes.
gfx::BitmapPtr landscape() {
  auto b = canvas(300, 150, 0);
  gradient(*b, gfx::Rect::xywh(0, 0, 300, 150), 0x7EC8F0, 0xE8F6FF);
  for (int x = 0; x < 300; ++x) {
    // The ridge is two sine waves about y = 100, so it moves between roughly 74 and 126.
    const int hill = 100 + static_cast<int>(18 * std::sin(x / 40.0)) + static_cast<int>(8 * std::sin(x / 13.0));
    // Each column below its ridge is shaded between the two greens by the depth below the ridge
    // over 50 pixels.
    for (int y = hill; y < 150; ++y) b->setPixel(x, y, mix(0x5CA84A, 0x2E6B2A, (y - hill) / 50.0));
  }
  disc(*b, 250, 32, 16, 0xFFD84A);
  return b;
}

}  // namespace

// In order, the three check-box skins, then the panel background.
std::vector<demo::PictureSpec> demo::programPictures() {
  return {{"pictures/xp.png", xp},
          {"pictures/mac.png", mac},
          {"pictures/flat.png", flat},
          {"pictures/landscape.png", landscape}};
}
