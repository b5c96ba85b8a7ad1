#pragma once
// A form on a headless desktop with both scroll bars registered, driven the
// way scenario scripts drive it: pointer moves in form client pixels,
// buttons, keys, time. Raised events and property notifications are logged.
// The vertical bar's tests use it too.

#include <string>
#include <vector>

#include "control_testing/harness.h"
#include "skScroller/scroll_bar.h"

namespace skScroller::testing {

struct Harness : control_testing::FormHarness {
  explicit Harness(const std::vector<const foundation::ClassInfo*>& classes,
                   foundation::OleColor formBack = 0x00C08040)
      : FormHarness(classes, control_testing::withBackColor(formBack)) {
    settleInput = false;  // the input alone, not followed by the host's pending work
    // "Name.Event" or "Name.Event(a, b)"
    listen([this](host::ControlSite& site, const foundation::EventInfo& event,
                  std::span<foundation::Variant> args) {
      std::string line = site.name() + "." + event.name;
      if (!args.empty()) {
        line += "(";
        for (std::size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + args[i].toString();
        line += ")";
      }
      log.push_back(std::move(line));
    });
  }

  // A key with modifiers held around it.
  void key(int vk, bool shift = false, bool ctrl = false) {
    if (shift) windows.inputKey(win::VK_SHIFT, true);
    if (ctrl) windows.inputKey(win::VK_CONTROL, true);
    windows.inputKey(vk, true);
    windows.inputKey(vk, false);
    if (ctrl) windows.inputKey(win::VK_CONTROL, false);
    if (shift) windows.inputKey(win::VK_SHIFT, false);
  }

  // The composed form; read many pixels from one composition.
  gfx::BitmapPtr frame() const { return form->compose(); }
};

// A bar placed on the form at (kX, kY).
inline constexpr int kX = 20;
inline constexpr int kY = 30;

template <class Bar>
struct Placed {
  Harness& h;
  host::ControlSite* site;
  Bar* bar;
  Placed(Harness& harness, const char* classId, int width, int height, const char* name = "b")
      : h(harness),
        site(&harness.form->create(name, classId, gfx::Rect::xywh(kX, kY, width, height))),
        bar(&static_cast<Bar&>(site->control())) {}
  // Pointer at a pixel of the bar.
  void moveTo(int x, int y) { h.move(kX + x, kY + y); }
  // A pixel of the bar as the user sees it.
  gfx::Rgb at(int x, int y) const { return h.frame()->pixel(kX + x, kY + y); }
};

// A test skin whose every piece has a colour of its own: each arrow cell,
// each thumb cell's two caps and middle, the track, and each grip (a square
// of its colour on magenta). Cap columns or rows run along the axis given.
struct TestSkin {
  static gfx::Rgb arrow(int column, int row) {
    return gfx::rgb(static_cast<std::uint8_t>(40 + 20 * column), static_cast<std::uint8_t>(10 + 30 * row), 200);
  }
  static gfx::Rgb capStart(int row) { return gfx::rgb(200, static_cast<std::uint8_t>(10 + 30 * row), 10); }
  static gfx::Rgb middle(int row) { return gfx::rgb(200, static_cast<std::uint8_t>(20 + 30 * row), 90); }
  static gfx::Rgb capEnd(int row) { return gfx::rgb(200, static_cast<std::uint8_t>(30 + 30 * row), 170); }
  static gfx::Rgb grip(int row) { return gfx::rgb(10, static_cast<std::uint8_t>(200 - 30 * row), 10); }
  static constexpr gfx::Rgb track = gfx::rgb(120, 120, 120);
  static constexpr gfx::Rgb magenta = gfx::rgb(255, 0, 255);
  static constexpr gfx::Rgb unused = gfx::rgb(1, 2, 3);

  static foundation::PicturePtr make(Orientation o) {
    auto bmp = std::make_shared<gfx::Bitmap>(68, 68);
    const bool vertical = o == Orientation::Vertical;
    for (int row = 0; row < 4; ++row)
      for (int a = 0; a < 17; ++a)
        for (int c = 0; c < 17; ++c) {
          const auto put = [&](int column, gfx::Rgb v) {
            bmp->setPixel(column * 17 + (vertical ? c : a), row * 17 + (vertical ? a : c), v);
          };
          put(0, arrow(0, row));
          put(1, arrow(1, row));
          if (row == 3) {
            put(2, track);
            put(3, unused);
          } else {
            put(2, a < 3 ? capStart(row) : a < 14 ? middle(row) : capEnd(row));
            // The grip: a 7 x 7 square in the middle of magenta.
            put(3, a >= 5 && a <= 11 && c >= 5 && c <= 11 ? grip(row) : magenta);
          }
        }
    return gfx::Picture::fromBitmap(std::move(bmp));
  }
};

}  // namespace skScroller::testing
