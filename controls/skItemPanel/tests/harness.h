#pragma once
// A form on a headless desktop with the list box and the bar it embeds
// registered; events logged as "Name.Event" (MouseMove left out unless
// asked), the test font as ambient font: 12 pixels a line, rows 14 apart.

#include <string>

#include "control_testing/harness.h"
#include "host/log_format.h"
#include "skItemPanel/skItemPanel.h"
#include "skVertScroller/skVertScroller.h"

namespace skItemPanelLib::testing {

inline constexpr int kX = 10, kY = 10;  // where the list goes on the form
inline constexpr int kPitch = 14;       // 12-pixel test font line + 2

struct Harness : control_testing::FormHarness {
  bool withMoves = false;

  Harness()
      : FormHarness({&skItemPanelClassInfo(), &skVertScrollerLib::skVertScrollerClassInfo()},
                    control_testing::withBackColor(0x00C08040)) {
    listen([this](host::ControlSite& site, const foundation::EventInfo& event, std::span<foundation::Variant>) {
      if (event.name == "MouseMove" && !withMoves) return;
      log.push_back(site.name() + "." + event.name);
    });
  }
  ~Harness() { form.reset(); }

  // A list of `rows` rows (height rows × 14 + 6) and the given width.
  skItemPanel& place(const std::string& name = "l", int rows = 6, int width = 120) {
    return control(form->create(name, "skItemPanel", gfx::Rect::xywh(kX, kY, width, rows * kPitch + 6)));
  }
  skItemPanel& placeWithItems(int count, int rows = 6, int width = 120) {
    skItemPanel& l = place("l", rows, width);
    for (int i = 0; i < count; ++i) l.AddItem("item" + std::to_string(i));
    clear();
    return l;
  }
  static skItemPanel& control(host::ControlSite& site) { return static_cast<skItemPanel&>(site.control()); }

  // Form client position of the middle of visible row r's text.
  static int rowY(int r) { return kY + 3 + r * kPitch + 6; }
  void clickRow(int r, int x = kX + 20) {
    move(x, rowY(r));
    click();
  }

  gfx::Rgb pixel(int x, int y) {
    settle();
    return form->compose()->pixel(x, y);
  }
  // Pixel at (x, y) of the list (its own pixels).
  gfx::Rgb at(int x, int y) { return pixel(kX + x, kY + y); }
};

}  // namespace skItemPanelLib::testing
