// The built-in skin, drawn pixel by pixel: eight 13 x 13 cells of a round
// button on magenta, the mask colour: not selected, then selected (a green
// dot), each normal, hover (an orange ring), pressed (grey-shaded) and
// disabled (pale).

#include <cstdint>

#include "skRadioToggle/skRadioToggle.h"

namespace skRadioToggleLib {

namespace {

constexpr gfx::Rgb kMagenta = gfx::rgb(255, 0, 255);
constexpr gfx::Rgb kRim = gfx::rgb(28, 81, 160);
constexpr gfx::Rgb kPaleRim = gfx::rgb(176, 190, 214);
constexpr gfx::Rgb kFace = gfx::rgb(255, 255, 255);
constexpr gfx::Rgb kPaleFace = gfx::rgb(244, 244, 244);
constexpr gfx::Rgb kHoverRing = gfx::rgb(255, 176, 64);
constexpr gfx::Rgb kDot = gfx::rgb(33, 161, 33);
constexpr gfx::Rgb kPaleDot = gfx::rgb(160, 208, 160);

// Squared distance of a pixel centre from the cell centre, in quarter pixels.
int distance2(int x, int y) {
  const int dx = 2 * x - 12;
  const int dy = 2 * y - 12;
  return dx * dx + dy * dy;
}

gfx::Rgb pixelOf(int x, int y, int look, bool selected) {
  const int d2 = distance2(x, y);
  const bool disabled = look == LookDisabled;
  if (d2 > 13 * 13) return kMagenta;              // outside the disc
  if (d2 > 11 * 11) return disabled ? kPaleRim : kRim;
  if (look == LookHover && d2 > 9 * 9) return kHoverRing;
  if (selected && d2 <= 5 * 5) return disabled ? kPaleDot : kDot;
  if (look == LookPressed) {
    const auto v = static_cast<std::uint8_t>(192 + 5 * y);  // darker at the top
    return gfx::rgb(v, v, v);
  }
  return disabled ? kPaleFace : kFace;
}

}  // namespace

foundation::PicturePtr makeDefaultSkin() {
  auto bmp = std::make_shared<gfx::Bitmap>(kGlyphSize * kSkinCells, kGlyphSize);
  for (int selected = 0; selected <= 1; ++selected)
    for (int look = LookNormal; look <= LookDisabled; ++look) {
      const int x0 = kGlyphSize * (look + 4 * selected);
      for (int y = 0; y < kGlyphSize; ++y)
        for (int x = 0; x < kGlyphSize; ++x)
          bmp->setPixel(x0 + x, y, pixelOf(x, y, look, selected != 0));
    }
  return gfx::Picture::fromBitmap(std::move(bmp));
}

}  // namespace skRadioToggleLib
