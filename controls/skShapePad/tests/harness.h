#pragma once
// A form on a headless desktop with the shaped button registered, driven the way
// scenario scripts drive it (control_testing::ScriptHarness), with its own
// steps and test skin.

#include "control_testing/harness.h"
#include "skShapePad/skShapePad.h"

namespace skShapePadLib::testing {

struct Harness : control_testing::ScriptHarness {
  explicit Harness(foundation::OleColor formBack = 0x00C08040)
      : ScriptHarness(skShapePadClassInfo(), formBack) {}

  host::ControlSite& place(const std::string& name, gfx::Rect rect) {
    return form->create(name, "skShapePad", rect);
  }
  static skShapePad& control(host::ControlSite& site) {
    return static_cast<skShapePad&>(site.control());
  }

 protected:
  // "key": Space pressed and released.
  bool runStep(const std::string& op, std::istream&) override {
    if (op == "key") key(win::VK_SPACE, true), key(win::VK_SPACE, false);
    else return false;
    return true;
  }
};

// A skin of `cells` stacked cells of w x h, each one flat colour of its own
// (cellColour(i)); in every cell the two left columns are `edge`.
inline gfx::Rgb cellColour(int i) {
  return gfx::rgb(static_cast<std::uint8_t>(40 * i + 20), static_cast<std::uint8_t>(200 - 30 * i), 90);
}
inline foundation::PicturePtr cellColourSkin(int cells = 4, int w = 20, int h = 10,
                                             gfx::Rgb edge = gfx::rgb(1, 2, 3)) {
  auto bmp = std::make_shared<gfx::Bitmap>(w, h * cells);
  for (int i = 0; i < cells; ++i)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) bmp->setPixel(x, i * h + y, x < 2 ? edge : cellColour(i));
  return gfx::Picture::fromBitmap(std::move(bmp));
}

// What the constant-alpha blend gives for one channel and for a pixel.
inline std::uint8_t blendChannel(std::uint8_t from, std::uint8_t to, int alpha) {
  return static_cast<std::uint8_t>((to * alpha + from * (255 - alpha) + 127) / 255);
}
inline gfx::Rgb blend(gfx::Rgb from, gfx::Rgb to, int alpha) {
  return gfx::rgb(blendChannel(gfx::red(from), gfx::red(to), alpha),
                  blendChannel(gfx::green(from), gfx::green(to), alpha),
                  blendChannel(gfx::blue(from), gfx::blue(to), alpha));
}

// The pixel (x, y) of the face picture the surface holds.
inline gfx::Rgb facePixel(host::ControlSite& site, int x, int y) {
  auto p = site.surface().picture();
  if (!p || !p->bitmap()) return 0xFFFFFFFF;
  return p->bitmap()->pixel(x, y);
}

}  // namespace skShapePadLib::testing
