#pragma once
// A form with push buttons, driven through the window system's input as a
// front-end drives it, with the events of one button logged as scripts print
// them, and helpers to read the composed pixels.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "control_testing/harness.h"
#include "gfx/dc.h"
#include "gfx/draw.h"
#include "skPushPad/skPushPad.h"

namespace skPushPadLib::testing {

// A skin whose five cells each have nine pieces of their own uniform colour:
// a pixel tells which cell and which piece landed where.
enum Piece { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

inline gfx::Rgb pieceColor(int cell, int piece) {
  return gfx::rgb(static_cast<std::uint8_t>(0x20 + 0x30 * cell),
                  static_cast<std::uint8_t>(0x10 + 0x18 * piece),
                  static_cast<std::uint8_t>(0xC0 - 0x08 * cell - 0x04 * piece));
}

// Cells of cw x ch with a border of b pixels.
inline foundation::PicturePtr makeTestSkin(int cw = 12, int ch = 12, int b = 3) {
  auto bmp = std::make_shared<gfx::Bitmap>(cw * kSkinCells, ch);
  for (int cell = 0; cell < kSkinCells; ++cell)
    for (int y = 0; y < ch; ++y)
      for (int x = 0; x < cw; ++x) {
        const int col = x < b ? 0 : x >= cw - b ? 2 : 1;
        const int row = y < b ? 0 : y >= ch - b ? 2 : 1;
        bmp->setPixel(cell * cw + x, y, pieceColor(cell, row * 3 + col));
      }
  return gfx::Picture::fromBitmap(bmp);
}

// A bitmap picture of one colour, with optional pixels of another.
inline foundation::PicturePtr solidPicture(int w, int h, gfx::Rgb c) {
  auto bmp = std::make_shared<gfx::Bitmap>(w, h);
  bmp->fill(c);
  return gfx::Picture::fromBitmap(bmp);
}

using control_testing::testFont;

using control_testing::formatArg;

inline host::FormOptions pushPadForm() {
  host::FormOptions options;
  options.clientSize = {300, 200};
  return options;
}

// The form has no ambient font of its own; input goes in alone, not followed
// by the host's pending work.
class PushPadTest : public ::testing::Test, protected control_testing::FormHarness {
 protected:
  static constexpr gfx::Rect kRect = gfx::Rect::xywh(20, 20, 100, 30);

  PushPadTest() : FormHarness({&skPushPadClassInfo()}, pushPadForm(), nullptr) {
    settleInput = false;
    listen([this](host::ControlSite& site, const foundation::EventInfo& e,
                  std::span<foundation::Variant> args) {
      if (site.name() != logged) return;
      std::string line = e.name;
      if (!args.empty()) {
        line += "(";
        for (std::size_t i = 0; i < args.size(); ++i)
          line += (i ? ", " : "") + formatArg(args[i]);
        line += ")";
      }
      events.push_back(line);
    });
  }

  // A button placed new, with the test skin, no caption and no picture.
  skPushPad& place(std::string name = "b", gfx::Rect rect = kRect) {
    host::ControlSite& s = form->create(name, "skPushPad", rect);
    auto& pad = static_cast<skPushPad&>(s.control());
    pad.setSkin(makeTestSkin());
    pad.setCaption("");
    pad.setPicture(nullptr);
    events.clear();
    return pad;
  }
  host::ControlSite& site(const std::string& name = "b") { return *form->find(name); }

  // Pointer and buttons, in the button's own pixels (outside: any point off it).
  void moveTo(int x, int y, const std::string& name = "b") {
    windows.inputMouseMove(windows.clientToScreen(site(name).hwnd(), {x, y}));
  }
  void moveOut() { move(250, 150); }
  void button(int vk, bool down) { windows.inputMouseButton(vk, down); }
  void key(int vk, bool down) { windows.inputKey(vk, down); }
  void character(char32_t c) { windows.inputChar(c); }

  // The composed pixel at (x, y) of a button.
  gfx::Rgb pixel(int x, int y, const std::string& name = "b") {
    const auto bmp = form->compose();
    const gfx::Rect r = site(name).rect();
    return bmp->pixel(r.left + x, r.top + y);
  }
  // Which test-skin cell the top-left corner shows, or -1.
  int cellShown(const std::string& name = "b") {
    const gfx::Rgb p = pixel(1, 1, name);
    for (int c = 0; c < kSkinCells; ++c)
      if (p == pieceColor(c, TopLeft)) return c;
    return -1;
  }

  std::string messages() const {
    std::string out;
    for (const auto& m : windows.recordedMessageBoxes())
      out += std::to_string(m.style) + " " + m.text + "\n";
    return out;
  }

  std::string logged = "b";
  std::vector<std::string> events;
};

}  // namespace skPushPadLib::testing
