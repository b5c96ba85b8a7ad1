// skGroupPanelDemo: group frames holding other controls (a nested frame
// among them); "我试试" turns the outer frame, and so everything on it, off
// and on again.
#include "demo/program.h"
#include "skGroupPanel/skGroupPanel.h"

namespace {

using demo::Demo;
using demo::Variant;

void attach(Demo& d) {
  d.on("cmdToggle", "Click", [&d](std::span<Variant>) {
    d.set("grpOuter", "Enabled", !d.get("grpOuter", "Enabled").toBool());
  });
}

}  // namespace

demo::Program skGroupPanelDemo_program() {
  return {"skGroupPanelDemo", "Group frame",
          [](host::Registry& r) { r.add(skGroupPanelLib::skGroupPanelClassInfo()); },
          attach, SK_DEMO_FOLDER};
}
