#pragma once
// A form on a headless desktop with the date field (and the stock picture box
// its calendar is made of) registered, today fixed at 10 December 2026, and a
// skin whose every cell and arrow has its own colour.

#include <optional>

#include "control_testing/harness.h"
#include "dates/dates.h"
#include "host/stock_controls.h"
#include "skCalendarDrop/skCalendarDrop.h"

namespace skCalendarDropLib::testing {

inline double day(int y, int m, int d) { return dates::makeDate(y, m, d).value(); }

struct Harness : control_testing::ScriptHarness {
  explicit Harness(foundation::OleColor formBack = 0x00C08040)
      : ScriptHarness(skCalendarDropClassInfo(), formBack) {
    host::registerStockControls(registry);
    windows.setToday(day(2026, 12, 10));
  }

  host::ControlSite& place(const std::string& name, gfx::Rect rect) {
    return form->create(name, "skCalendarDrop", rect);
  }
  static skCalendarDrop& control(host::ControlSite& site) {
    return static_cast<skCalendarDrop&>(site.control());
  }

 protected:
  // "key NAME [ctrl] [alt]": the key with its modifiers, released again.
  bool runStep(const std::string& op, std::istream& words) override;
};

// Face cells 0..3 flat in faceColour(i); arrow cells 4..7 magenta with a block
// of arrowColour(i) at x 2..11, y 3..12 of the cell.
inline gfx::Rgb faceColour(int i) { return gfx::rgb(static_cast<std::uint8_t>(30 + 40 * i), 200, 20); }
inline gfx::Rgb arrowColour(int i) { return gfx::rgb(20, static_cast<std::uint8_t>(30 + 40 * i), 200); }
// The face's top and bottom slices differ from its middle.
inline gfx::Rgb faceTopColour(int i) { return gfx::rgb(static_cast<std::uint8_t>(30 + 40 * i), 100, 20); }
inline gfx::Rgb faceBottomColour(int i) { return gfx::rgb(static_cast<std::uint8_t>(30 + 40 * i), 50, 20); }

inline foundation::PicturePtr cellColourSkin() {
  auto bmp = std::make_shared<gfx::Bitmap>(kCellWidth * kSkinCells, kCellHeight);
  bmp->fill(gfx::rgb(255, 0, 255));
  for (int i = 0; i < 4; ++i)
    for (int y = 0; y < kCellHeight; ++y)
      for (int x = 0; x < kCellWidth; ++x)
        bmp->setPixel(i * kCellWidth + x, y,
                      y < 2 ? faceTopColour(i) : y >= 14 ? faceBottomColour(i) : faceColour(i));
  for (int i = 4; i < 8; ++i)
    for (int y = 3; y <= 12; ++y)
      for (int x = 2; x <= 11; ++x) bmp->setPixel(i * kCellWidth + x, y, arrowColour(i));
  return gfx::Picture::fromBitmap(std::move(bmp));
}

}  // namespace skCalendarDropLib::testing
