#pragma once
// A form on a headless desktop with the option button registered, driven the way
// scenario scripts drive it: pointer moves in form client pixels, buttons,
// keys, time. Raised events are logged by name.

#include <charconv>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/font.h"
#include "gfx/objects.h"
#include "host/control_site.h"
#include "host/form.h"
#include "host/registry.h"
#include "skRadioToggle/skRadioToggle.h"
#include "text/font.h"
#include "win/window_system.h"

namespace skRadioToggleLib::testing {

inline std::string formatArg(const foundation::Variant& v) {
  using foundation::VarType;
  switch (v.type()) {
    case VarType::Bool:
      return v.toBool() ? "True" : "False";
    case VarType::R4:
    case VarType::R8: {
      char buf[32];
      auto r = std::to_chars(buf, buf + sizeof buf, v.toDouble());
      return std::string(buf, r.ptr);
    }
    default:
      return v.toString();
  }
}

struct Harness {
  win::WindowSystem windows;
  host::Registry registry;
  std::unique_ptr<host::Form> form;
  std::vector<std::string> log;  // "Name.Event" or "Name.Event(a, b)"
  bool withArgs = false;
  bool withMoves = false;  // MouseMove is noisy; left out unless asked

  explicit Harness(foundation::OleColor formBack = 0x00C08040) {
    registry.add(skRadioToggleClassInfo());
    host::FormOptions options;
    options.backColor = formBack;
    form = std::make_unique<host::Form>(windows, registry, options);
    form->setAmbientFont(foundation::Font::create({text::kTestFace, 9.0}));
    host::FormListener listener;
    listener.event = [this](host::ControlSite& site, const foundation::EventInfo& event,
                            std::span<foundation::Variant> args) {
      if (event.name == "MouseMove" && !withMoves) return;
      std::string line = site.name() + "." + event.name;
      if ((withArgs || event.name == "ValueChange") && !args.empty()) {
        line += "(";
        for (std::size_t i = 0; i < args.size(); ++i)
          line += (i ? ", " : "") + formatArg(args[i]);
        line += ")";
      }
      log.push_back(std::move(line));
    };
    form->setListener(std::move(listener));
  }

  host::ControlSite& place(const std::string& name, gfx::Rect rect,
                           const std::string& container = {}) {
    return form->create(name, "skRadioToggle", rect, container);
  }
  static skRadioToggle& control(host::ControlSite& site) {
    return static_cast<skRadioToggle&>(site.control());
  }

  // Input as a front-end gives it, each followed by what the host has
  // pending (posted messages, repaints), as the script driver does.
  void settle() { windows.processPending(); }
  // Pointer in form client pixels.
  void move(int x, int y) {
    windows.inputMouseMove(windows.clientToScreen(form->hwnd(), {x, y}));
    settle();
  }
  void down(int vk = win::VK_LBUTTON) { windows.inputMouseButton(vk, true), settle(); }
  void up(int vk = win::VK_LBUTTON) { windows.inputMouseButton(vk, false), settle(); }
  void click(int vk = win::VK_LBUTTON) { down(vk), up(vk); }
  void dblclick() {
    click();
    windows.inputDoubleClick(win::VK_LBUTTON);
    settle();
    up();
  }
  void key(int vk, bool down) { windows.inputKey(vk, down), settle(); }
  void accessKey(char c) {
    windows.inputKey(win::VK_MENU, true);
    windows.inputKey(c, true);
    windows.inputChar(static_cast<char32_t>(c));
    windows.inputKey(c, false);
    windows.inputKey(win::VK_MENU, false);
    settle();
  }
  void wait(std::uint64_t ms) { windows.advance(ms), settle(); }

  // Runs a step of the little language of the state-machine tables:
  // "move X Y", "down", "up", "click", "rdown", "rup", "dblclick",
  // "space", "arrow" (a key down and up), "accesskey C", "wait MS".
  void run(const std::string& steps) {
    std::istringstream in(steps);
    std::string line;
    while (std::getline(in, line, ';')) {
      std::istringstream words(line);
      std::string op;
      words >> op;
      if (op == "move") {
        int x = 0, y = 0;
        words >> x >> y;
        move(x, y);
      } else if (op == "down") down();
      else if (op == "up") up();
      else if (op == "click") click();
      else if (op == "rdown") down(win::VK_RBUTTON);
      else if (op == "rup") up(win::VK_RBUTTON);
      else if (op == "dblclick") dblclick();
      else if (op == "space") key(win::VK_SPACE, true), key(win::VK_SPACE, false);
      else if (op == "arrow") key(win::VK_DOWN, true), key(win::VK_DOWN, false);
      else if (op == "accesskey") {
        char c = 0;
        words >> c;
        accessKey(c);
      } else if (op == "wait") {
        std::uint64_t ms = 0;
        words >> ms;
        wait(ms);
      } else if (!op.empty()) {
        throw std::invalid_argument("unknown step: " + op);
      }
    }
  }

  std::string joinedLog() const {
    std::string s;
    for (const auto& l : log) s += (s.empty() ? "" : " ") + l;
    return s;
  }

  // The composed form pixel at (x, y) of the form's client area.
  gfx::Rgb pixel(int x, int y) {
    settle();
    return form->compose()->pixel(x, y);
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

}  // namespace skRadioToggleLib::testing
