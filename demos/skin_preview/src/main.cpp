// sk_skin_preview CONTROL SKIN.png|SKIN.bmp [--out SHEET.png]
// Shows how a skin looks on a control: every visual state side by side, at a
// few sizes, written as a PNG sheet (default out/preview-CONTROL.png). A
// picture that cannot be used is named with the reason; nothing crashes.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

#include "gfx/image_io.h"
#include "preview.h"

int main(int argc, char** argv) {
  std::string control, skin, out;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) out = argv[++i];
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
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
