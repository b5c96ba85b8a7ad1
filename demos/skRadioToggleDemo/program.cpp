// skRadioToggleDemo: option buttons in the default skin, and three in a
// control array that re-skin each other from hidden picture holders.
#include <string>

#include "demo/program.h"
#include "skRadioToggle/skRadioToggle.h"

namespace {

using demo::Demo;
using demo::Variant;

void attach(Demo& d) {
  for (int i = 0; i < 3; ++i)
    d.on("optSkin" + std::to_string(i), "Click", [&d, i](std::span<Variant>) {
      const Variant skin = d.get("imgSkin" + std::to_string(i), "Picture");
      for (int j = 0; j < 3; ++j) d.set("optSkin" + std::to_string(j), "Skin", skin);
    });
}

}  // namespace

demo::Program skRadioToggleDemo_program() {
  return {"skRadioToggleDemo", "Option button",
          [](host::Registry& r) { r.add(skRadioToggleLib::skRadioToggleClassInfo()); }, attach, SK_DEMO_FOLDER};
}
