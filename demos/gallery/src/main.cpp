// sk_gallery: every control of the suite in its states and a launcher for
// the demonstration programs, in a real window when there is a display.
// Without one (or with --headless) it writes the PNG of every program's
// window and of the gallery and says where.
//
//   sk_gallery [--headless] [--out DIR]
//   sk_gallery [--log] [--quit-after-ms N] [--dump-on-signal PATH]

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogue.h"
#include "gallery.h"
#include "headless/headless.h"
#include "sdlfront/run_windows.h"

namespace {

int writeAll(const std::vector<demo::Program>& programs, const demo::Program& gallery,
             const std::filesystem::path& out, const char* why) {
  int written = 0, failed = 0;
  std::vector<demo::Program> all = programs;
  all.push_back(gallery);
  for (const demo::Program& p : all) {
    const std::filesystem::path png = out / (p.name + ".png");
    try {
      std::filesystem::create_directories(out);
      demo::Loaded loaded(p);
      demo::showAsOpened(loaded.form());
      headless::writeSnapshot(loaded.form(), png);
      ++written;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", p.name.c_str(), e.what());
      ++failed;
    }
  }
  std::printf("%s: wrote %d pictures to %s/ (the gallery: %s)\n", why, written, out.string().c_str(),
              (out / (gallery.name + ".png")).string().c_str());
  return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<demo::Program> programs = gallery::programs();
  const demo::Program g = gallery::galleryProgram(programs);
  bool headless = false;
  std::filesystem::path out = "out";
  std::vector<char*> rest{argv[0]};
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) headless = true;
    else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) out = argv[++i];
    else rest.push_back(argv[i]);
  }
  if (headless) return writeAll(programs, g, out, "headless");
  if (!sdlfront::displayAvailable()) return writeAll(programs, g, out, "no display");
  return demo::main(static_cast<int>(rest.size()), rest.data(), g);
}
