// sk_skin_preview CONTROL SKIN.png|SKIN.bmp [--out SHEET.png] [--show]
// Shows how a skin looks on a control: every visual state side by side, at a
// few sizes, written as a PNG sheet (default out/preview-CONTROL.png) and,
// with --show, in a window. A picture that cannot be used is named with the
// reason; nothing crashes.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

#include "demo/program.h"
#include "foundation/type_info.h"
#include "gfx/image_io.h"
#include "host/control_site.h"
#include "preview.h"

int main(int argc, char** argv) {
  std::string control, skin, out;
  bool show = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) out = argv[++i];
    else if (std::strcmp(argv[i], "--show") == 0) show = true;
    else if (control.empty()) control = argv[i];
    else if (skin.empty()) skin = argv[i];
    else control.clear(), i = argc;
  }
  if (control.empty() || skin.empty()) {
    std::fprintf(stderr, "usage: sk_skin_preview CONTROL SKIN.png|SKIN.bmp [--out SHEET.png]\n  controls:");
    for (const std::string& n : skinpreview::knownControls()) std::fprintf(stderr, " %s", n.c_str());
    std::fprintf(stderr, "\n");
    return 2;
  }
  if (out.empty()) out = "out/preview-" + control + ".png";
  try {
    const skinpreview::Sheet sheet = skinpreview::makeSheet(control, skinpreview::readSkin(skin));
    for (const std::string& w : sheet.warnings) std::fprintf(stderr, "warning: %s\n", w.c_str());
    const std::filesystem::path p(out);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    gfx::writePngFile(*sheet.picture, p);
    std::printf("wrote %s: %zu states at %zu sizes\n", out.c_str(), sheet.states.size(), sheet.sizes.size());
    if (!show) return 0;
    // The sheet in a window of its own, as any program of the suite shows one.
    demo::Program window;
    window.name = "sk_skin_preview";
    window.options.caption = "Skin preview - " + control + " - " + skin;
    window.options.position = {40, 30};
    window.options.clientSize = sheet.picture->size();
    window.build = [&sheet](host::Form& form) {
      host::ControlSite& image = form.create("imgSheet", "VB.Image", gfx::Rect::xywh(0, 0, sheet.picture->width(), sheet.picture->height()));
      foundation::letProperty(*image.extenderObject(), "Picture",
                              foundation::Variant(gfx::Picture::fromBitmap(sheet.picture)));
    };
    char* only[] = {argv[0], nullptr};
    return demo::main(1, only, window);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
