#pragma once
// A form on a headless desktop with the progress bar registered; raised
// events, property notifications and message boxes are logged. A handler may
// change ChangValue's argument, as an application's handler would.

#include <functional>
#include <string>
#include <vector>

#include "control_testing/harness.h"
#include "skFillGauge/skFillGauge.h"

namespace skFillGaugeLib::testing {

inline constexpr int kX = 10;
inline constexpr int kY = 10;

struct Harness : control_testing::FormHarness {
  std::function<void(foundation::Variant&)> onChangValue;

  // Its one event logged as "g.ChangValue(100)".
  Harness() : FormHarness({&skFillGaugeClassInfo()}) {
    listen([this](host::ControlSite& site, const foundation::EventInfo& event,
                  std::span<foundation::Variant> args) {
      log.push_back(site.name() + "." + event.name + "(" + args[0].toString() + ")");
      if (onChangValue) onChangValue(args[0]);
    });
  }

  skFillGauge& place(const char* name, int width = 100, int height = 20) {
    return static_cast<skFillGauge&>(
        form->create(name, "skFillGauge", gfx::Rect::xywh(kX, kY, width, height)).control());
  }
  // One row of the control as the user sees it.
  std::vector<gfx::Rgb> row(int y, int width = 100) const {
    auto f = form->compose();
    std::vector<gfx::Rgb> r;
    for (int x = 0; x < width; ++x) r.push_back(f->pixel(kX + x, kY + y));
    return r;
  }
};

// A skin whose every piece has a colour of its own: per scheme a pale and a
// medium colour and five full-colour columns that differ, and a frame cell
// whose nine regions (for a border of 3) differ.
struct TestSkin {
  static gfx::Rgb pale(int s) { return gfx::rgb(static_cast<std::uint8_t>(30 * s), 40, 200); }
  static gfx::Rgb medium(int s) { return gfx::rgb(static_cast<std::uint8_t>(30 * s), 80, 200); }
  static gfx::Rgb full(int s, int column) {  // column 0..4 of the full block
    return gfx::rgb(static_cast<std::uint8_t>(30 * s), static_cast<std::uint8_t>(120 + 10 * column), 20);
  }
  // regions by row (top, middle, bottom) and column (left, centre, right)
  static gfx::Rgb frame(int row, int column) {
    return gfx::rgb(250, static_cast<std::uint8_t>(20 + 70 * row), static_cast<std::uint8_t>(20 + 70 * column));
  }
  static gfx::Rgb centre() { return frame(1, 1); }

  static foundation::PicturePtr make() {
    auto bmp = std::make_shared<gfx::Bitmap>(15, 70);
    for (int s = 0; s < 6; ++s)
      for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 15; ++x)
          bmp->setPixel(x, 10 * s + y, x < 5 ? pale(s) : x < 10 ? medium(s) : full(s, x - 10));
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 15; ++x)
        bmp->setPixel(x, 60 + y, frame(y < 3 ? 0 : y < 7 ? 1 : 2, x < 3 ? 0 : x < 12 ? 1 : 2));
    return gfx::Picture::fromBitmap(std::move(bmp));
  }
};

}  // namespace skFillGaugeLib::testing
