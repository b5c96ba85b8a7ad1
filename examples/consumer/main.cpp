// A form with a push button and a check box; a click on the button ticks
// the box, and the form is written as a PNG.
#include <cstdio>
#include <vector>

#include "headless/headless.h"
#include "host/form.h"
#include "host/stock_controls.h"
#include "skPushPad/skPushPad.h"
#include "skTickToggle/skTickToggle.h"

int main(int argc, char** argv) {
  win::WindowSystem windows;
  host::Registry registry;
  host::registerStockControls(registry);
  registry.add(skPushPadLib::skPushPadClassInfo());
  registry.add(skTickToggleLib::skTickToggleClassInfo());

  host::Form form(windows, registry, {.name = "Hello", .clientSize = {220, 90}});
  auto& button = form.create("cmdTick", "skPushPadLib.skPushPad", gfx::Rect::xywh(10, 10, 100, 30));
  auto& box = form.create("chkDone", "skTickToggleLib.skTickToggle", gfx::Rect::xywh(10, 50, 150, 20));
  foundation::letProperty(*button.extenderObject(), "Caption", foundation::Variant("&Tick it"));
  foundation::letProperty(*box.extenderObject(), "Caption", foundation::Variant("Done"));

  form.setListener({.event = [&](host::ControlSite& site, const foundation::EventInfo& e, auto) {
    std::printf("%s_%s\n", site.name().c_str(), e.name.c_str());
    if (&site == &button && e.name == "Click")
      foundation::letProperty(*box.extenderObject(), "Value", foundation::Variant(std::int32_t{1}));
  }});
  foundation::letProperty(*button.extenderObject(), "Value", foundation::Variant(true));  // a click from code

  headless::writeSnapshot(form, argc > 1 ? argv[1] : "hello_form.png");
  return 0;
}
