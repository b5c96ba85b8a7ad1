#pragma once
// The showcase's pictures, drawn in code: a small bitmap and an icon for the
// buttons, and a second colour scheme for the push button's skin.

#include "gfx/picture.h"

namespace showcase {

inline constexpr gfx::Rgb kMagenta = 0xFF00FF;

// 16 x 16: a green diamond with a dark outline on magenta (the button's
// default MaskColor, so the magenta is not drawn).
gfx::PicturePtr makeBitmapPicture();

// 16 x 16 icon with an alpha channel: a blue disc with a soft edge.
gfx::PicturePtr makeIconPicture();

// A skin's look per state: the outer ring (two pixels) and the face.
struct CellLook {
  gfx::Rgb border;
  gfx::Rgb face;
};
struct SkinScheme {
  CellLook normal, pressed, disabled, hover, focus;
};

// The "Flat" scheme: green borders on a pale face, a pink hover ring.
const SkinScheme& flatScheme();

// A 90 x 21 skin of five 18 x 21 cells (normal, pressed, disabled, hover,
// focus) in the given scheme.
gfx::PicturePtr makeSkin(const SkinScheme& scheme);

}  // namespace showcase
