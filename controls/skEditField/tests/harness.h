#pragma once
// A form on a headless desktop with the text box, both skinned bars and the
// stock controls registered. Events of the form's controls are logged as
// "Name.Event" or "Name.Event(a, b)"; text boxes are loaded as a form file
// loads them (MultiLine and ScrollBars are design-time settings).

#include <string>
#include <vector>

#include "control_testing/harness.h"
#include "foundation/type_info.h"
#include "gfx/picture.h"
#include "host/stock_controls.h"
#include "skEditField/skEditField.h"
#include "skHorzScroller/skHorzScroller.h"
#include "skVertScroller/skVertScroller.h"

namespace skEditFieldLib::testing {

using foundation::Variant;

inline constexpr gfx::Rgb kFormBack = gfx::rgb(64, 128, 192);
inline constexpr gfx::Rgb kBorder = gfx::rgb(0x7F, 0x9D, 0xB9);  // &H00B99D7F&
inline constexpr gfx::Rgb kFace = gfx::rgb(0xE0, 0xE0, 0xE0);
inline constexpr gfx::Rgb kWhite = gfx::rgb(255, 255, 255);

// A bar skin whose every piece has its own colour: the arrows of each row,
// the thumb of each row, the track. `hue` tells the two bars apart.
struct BarSkin {
  int hue;
  gfx::Rgb decArrow(int row) const { return gfx::rgb(static_cast<std::uint8_t>(hue), static_cast<std::uint8_t>(20 + 40 * row), 30); }
  gfx::Rgb incArrow(int row) const { return gfx::rgb(static_cast<std::uint8_t>(hue), static_cast<std::uint8_t>(20 + 40 * row), 90); }
  gfx::Rgb thumb(int row) const { return gfx::rgb(static_cast<std::uint8_t>(hue), static_cast<std::uint8_t>(20 + 40 * row), 150); }
  gfx::Rgb track() const { return gfx::rgb(static_cast<std::uint8_t>(hue), 230, 230); }
  foundation::PicturePtr make() const {
    auto bmp = std::make_shared<gfx::Bitmap>(68, 68);
    for (int y = 0; y < 68; ++y)
      for (int x = 0; x < 68; ++x) {
        const int column = x / 17, row = y / 17;
        gfx::Rgb c = gfx::rgb(255, 0, 255);  // the grip column stays magenta: no grip
        if (column == 0) c = decArrow(row);
        if (column == 1) c = incArrow(row);
        if (column == 2) c = row == 3 ? track() : thumb(row);
        bmp->setPixel(x, y, c);
      }
    return gfx::Picture::fromBitmap(std::move(bmp));
  }
};
inline const BarSkin kHSkin{40};
inline const BarSkin kVSkin{200};

struct Harness : control_testing::FormHarness {
  Harness()
      : FormHarness({&skEditFieldClassInfo(), &skHorzScrollerLib::skHorzScrollerClassInfo(),
                     &skVertScrollerLib::skVertScrollerClassInfo(), &host::textBoxClassInfo(),
                     &host::pictureBoxClassInfo()},
                    control_testing::withBackColor(0x00C08040)) {
    listen([this](host::ControlSite& site, const foundation::EventInfo& event, std::span<Variant> args) {
      if (event.name == "MouseMove" && !withMoves) return;
      std::string line = site.name() + "." + event.name;
      if (!args.empty() && withArgs) {
        line += "(";
        for (std::size_t i = 0; i < args.size(); ++i)
          line += (i ? ", " : "") + control_testing::formatArg(args[i]);
        line += ")";
      }
      log.push_back(std::move(line));
    });
  }
  bool withMoves = true;
  bool withArgs = false;

  // A text box loaded with these design settings and the test skins.
  skEditField& load(const std::string& name, const gfx::Rect& r, bool multiLine, std::int32_t scrollBars,
                    const std::string& text = "", host::PropertyStore bag = {}) {
    bag.set("Text", Variant(text));
    bag.set("MultiLine", Variant(multiLine));
    bag.set("ScrollBars", Variant(scrollBars));
    bag.set("HSSkin", Variant(kHSkin.make()));
    bag.set("VSSkin", Variant(kVSkin.make()));
    form->load(name, "skEditField", r, bag);
    return form->control<skEditField>(name);
  }
  skEditField& create(const std::string& name, const gfx::Rect& r) {
    form->create(name, "skEditField", r);
    return form->control<skEditField>(name);
  }
  // What the user sees once the pending repaints are done.
  gfx::BitmapPtr shot() {
    settle();
    return form->compose();
  }
  win::Hwnd hwndOf(const foundation::ControlPtr& c) const { return c->site().surface().hWnd(); }

  // Keys typed into the box's active editor.
  void type(skEditField& box, const std::string& keys) {
    windows.setFocus(static_cast<win::Hwnd>(box.hwnd()));
    windows.sendKeys(keys);
    settle();
  }
  static Variant get(const foundation::ControlPtr& c, const char* prop) { return foundation::getProperty(*c, prop); }
  gfx::Rgb at(const gfx::BitmapPtr& shot, const gfx::Rect& r, int x, int y) const {
    return shot->pixel(r.left + x, r.top + y);
  }
};

}  // namespace skEditFieldLib::testing
