#pragma once
// A form on a headless desktop with the combo box, the vertical scroll bar
// and the stock controls registered, and a button skin whose every slice of
// every cell has its own colour.

#include "control_testing/harness.h"
#include "host/compose.h"
#include "host/stock_controls.h"
#include "skDropField/skDropField.h"
#include "skVertScroller/skVertScroller.h"

namespace skDropFieldLib::testing {

struct Harness : control_testing::FormHarness {
  Harness()
      : FormHarness({&skDropFieldClassInfo(), &skVertScrollerLib::skVertScrollerClassInfo(),
                     &host::pictureBoxClassInfo(), &host::labelClassInfo(), &host::textBoxClassInfo()},
                    control_testing::withBackColor(0x00C08040)) {}

  host::ControlSite& place(const std::string& name, gfx::Rect rect) {
    return form->create(name, "skDropField", rect);
  }
  static skDropField& control(host::ControlSite& site) { return static_cast<skDropField&>(site.control()); }

  void key(int vk, bool down) {
    windows.inputKey(vk, down);
    settled();
  }
  void press(int vk) {
    key(vk, true);
    key(vk, false);
  }
  void chars(const std::string& s) {
    for (char c : s) {
      windows.inputKey(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c, true);
      windows.inputChar(static_cast<char32_t>(c));
      windows.inputKey(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c, false);
      settled();
    }
  }
  // What the user sees at form client (x, y): the form, and over it the
  // windows it owns (the floating list).
  gfx::Rgb pixel(int x, int y) {
    auto bmp = form->compose();
    if (!bmp) return 0;
    host::drawOwnedWindows(windows, form->hwnd(), *bmp, windows.clientToScreen(form->hwnd(), {0, 0}));
    return bmp->pixel(x, y) & 0xFFFFFF;
  }
};

// Slice colours of the test skin: cell c (0..3) top edge, middle, bottom edge.
inline gfx::Rgb topColour(int c) { return gfx::rgb(static_cast<std::uint8_t>(10 + c), 20, 200); }
inline gfx::Rgb midColour(int c) { return gfx::rgb(static_cast<std::uint8_t>(30 + c), 200, 20); }
inline gfx::Rgb bottomColour(int c) { return gfx::rgb(200, static_cast<std::uint8_t>(40 + c), 20); }
inline gfx::Rgb arrowColour(bool disabled) { return disabled ? gfx::rgb(90, 90, 91) : gfx::rgb(1, 2, 3); }

// Faces in three bands; arrows a 4 x 4 block at (5, 6) of their cell on magenta.
inline foundation::PicturePtr sliceSkin() {
  auto bmp = std::make_shared<gfx::Bitmap>(kButtonCellWidth * kButtonCells, kButtonCellHeight);
  for (int c = 0; c < 4; ++c)
    for (int y = 0; y < kButtonCellHeight; ++y)
      for (int x = 0; x < kButtonCellWidth; ++x)
        bmp->setPixel(c * kButtonCellWidth + x, y, y < 2 ? topColour(c) : y < 14 ? midColour(c) : bottomColour(c));
  for (int c = 4; c < 6; ++c)
    for (int y = 0; y < kButtonCellHeight; ++y)
      for (int x = 0; x < kButtonCellWidth; ++x) {
        const bool block = x >= 5 && x < 9 && y >= 6 && y < 10;
        bmp->setPixel(c * kButtonCellWidth + x, y, block ? arrowColour(c == 5) : gfx::rgb(255, 0, 255));
      }
  return gfx::Picture::fromBitmap(std::move(bmp));
}

}  // namespace skDropFieldLib::testing
