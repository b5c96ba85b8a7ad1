// sk_showcase: a form of push buttons in different settings, in a real
// window when there is a display, as a PNG when there is none.
//
//   sk_showcase [--log] [--png PATH] [--headless] [--quit-after-ms N]
//               [--dump-on-signal PATH]

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "headless/headless.h"
#include "host/form.h"
#include "host/registry.h"
#include "host/stock_controls.h"
#include "sdlfront/run_windows.h"
#include "showcase.h"
#include "skPushPad/skPushPad.h"
#include "win/window_system.h"

namespace {

// Parsed command line, with each field at its default when its flag is absent; main copies
// quitAfterMs and dumpOnSignal unchanged into the front end's options.
struct Args {
  bool log = false;
  bool headless = false;
  std::string png = "out/showcase.png";
  int quitAfterMs = 0;
  std::optional<std::string> dumpOnSignal;
};

int usage() {
  std::fprintf(stderr,
               "usage: sk_showcase [--log] [--png PATH] [--headless] [--quit-after-ms N]\n"
               "                   [--dump-on-signal PATH]\n"
               "  --log                print every raised event (and where each button is)\n"
               "  --png PATH           where to write the picture without a display\n"
               "                       (default out/showcase.png)\n"
               "  --headless           write the picture even with a display\n"
               "  --quit-after-ms N    close the window after N ms\n"
               "  --dump-on-signal P   SIGUSR1 writes what the window shows to P (PNG)\n");
  // 2 becomes the exit status of every run with bad arguments.
  return 2;
}

// Any unknown argument gives nullopt, and so does a flag that needs a value but comes last: with
// "--png" as the final argument hasValue is false, so the chain falls through to the else branch.
std::optional<Args> parse(int argc, char** argv) {
  Args a;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--log")
      a.log = true;
    else if (arg == "--headless")
      a.headless = true;
    else if (arg == "--png" && hasValue)
      a.png = argv[++i];
    else if (arg == "--dump-on-signal" && hasValue)
      a.dumpOnSignal = argv[++i];
    else if (arg == "--quit-after-ms" && hasValue) {
      char* end = nullptr;
      const long v = std::strtol(argv[++i], &end, 10);
      // Rejects trailing text ("10ms" leaves end at 'm'), negative values and anything over
      // 86,400,000 ms (24 h), which also keeps the cast to int in range.
      if (!end || *end || v < 0 || v > 86'400'000) return std::nullopt;
      a.quitAfterMs = static_cast<int>(v);
    } else {
      return std::nullopt;
    }
  }
  return a;
}

// The result is used directly as main's exit status: 0 once written, 1 when a directory or the
// file cannot be made.
int writePng(const host::Form& form, const std::string& path, const char* why) {
  try {
    const std::filesystem::path p(path);
    // The default "out/showcase.png" creates "out" first; a bare file name has no parent path, so
    // no directory is made.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    headless::writeSnapshot(form, p);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), e.what());
    return 1;
  }
  std::printf("%s: wrote %s\n", why, path.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Args> args = parse(argc, argv);
  if (!args) return usage();

  // The window system and registry are declared before the form, so they outlive it, and the push
  // button class must be registered before build creates controls by its class name.
  win::WindowSystem ws;
  host::Registry registry;
  host::registerStockControls(registry);
  registry.add(skPushPadLib::skPushPadClassInfo());
  host::FormOptions fo;
  fo.name = "Showcase";
  fo.caption = showcase::kCaption;
  fo.clientSize = {564, 280};
  fo.position = {80, 60};
  host::Form form(ws, registry, fo);

  const auto placed = showcase::build(form);
  showcase::showEventsInCaption(form);
  // Handles the work queued while the controls were created and set up, before positions are
  // printed or any picture is taken.
  ws.processPending();
  if (args->log) {
    // Where each button is, for whoever drives the window from outside.
    for (const auto& p : placed)
      std::printf("# %s at %d %d size %d %d\n", p.name.c_str(), p.rect.left, p.rect.top,
                  p.rect.width(), p.rect.height());
    // Flushed so that a process reading the piped output sees the positions before the window
    // starts running.
    std::fflush(stdout);
  }

  // --headless wins even when a display is present.
  if (args->headless) return writePng(form, args->png, "headless");
  if (!sdlfront::displayAvailable()) return writePng(form, args->png, "no display");

  sdlfront::Options options;
  // The usage text promises that --log prints every raised event, and "-" is the target handed to
  // the front end for that.
  if (args->log) options.logTo = "-";
  options.quitAfterMs = args->quitAfterMs;
  options.dumpOnSignal = args->dumpOnSignal;
  // When the window cannot run, the picture is still written, and the exit status then comes from
  // writePng.
  if (sdlfront::runWindows(form, options) != 0) return writePng(form, args->png, "no window");
  return 0;
}
