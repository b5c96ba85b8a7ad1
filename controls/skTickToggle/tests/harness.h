#pragma once
// A form on a headless desktop with the check box registered, driven the way
// scenario scripts drive it (control_testing::ScriptHarness), with its own
// steps and test skin.

#include "control_testing/harness.h"
#include "skTickToggle/skTickToggle.h"

namespace skTickToggleLib::testing {

struct Harness : control_testing::ScriptHarness {
  explicit Harness(foundation::OleColor formBack = 0x00C08040)
      : ScriptHarness(skTickToggleClassInfo(), formBack) {}

  host::ControlSite& place(const std::string& name, gfx::Rect rect) {
    return form->create(name, "skTickToggle", rect);
  }
  static skTickToggle& control(host::ControlSite& site) {
    return static_cast<skTickToggle&>(site.control());
  }

 protected:
  // "keydown" and "keyup": Space down or up.
  bool runStep(const std::string& op, std::istream&) override {
    if (op == "keydown") key(win::VK_SPACE, true);
    else if (op == "keyup") key(win::VK_SPACE, false);
    else return false;
    return true;
  }
};

// A skin whose every cell is one flat colour of its own, with a magenta
// pixel at its centre (the mask colour) and one pixel of `special` at (1, 1).
inline foundation::PicturePtr cellColourSkin(gfx::Rgb special = gfx::rgb(1, 2, 3)) {
  auto bmp = std::make_shared<gfx::Bitmap>(kGlyphSize * kSkinCells, kGlyphSize);
  for (int i = 0; i < kSkinCells; ++i)
    for (int y = 0; y < kGlyphSize; ++y)
      for (int x = 0; x < kGlyphSize; ++x)
        bmp->setPixel(i * kGlyphSize + x, y, gfx::rgb(static_cast<std::uint8_t>(20 * i + 10), 80, 40));
  for (int i = 0; i < kSkinCells; ++i) {
    bmp->setPixel(i * kGlyphSize + 6, 6, gfx::rgb(255, 0, 255));
    bmp->setPixel(i * kGlyphSize + 1, 1, special);
  }
  return gfx::Picture::fromBitmap(std::move(bmp));
}
inline gfx::Rgb cellColour(int i) { return gfx::rgb(static_cast<std::uint8_t>(20 * i + 10), 80, 40); }

}  // namespace skTickToggleLib::testing
