#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

#include "gallery.h"

extern char** environ;

namespace gallery {

bool launch(const std::string& program) {
  // Programs are built beside the gallery: demos/NAME/NAME.
  const std::filesystem::path exe = std::filesystem::path(SK_DEMOS_BINARY_DIR) / program / program;
  if (!std::filesystem::exists(exe)) {
    std::fprintf(stderr, "gallery: no program at %s\n", exe.string().c_str());
    return false;
  }
  // The programs run on their own; nobody waits for them.
  std::signal(SIGCHLD, SIG_IGN);
  const std::string path = exe.string();
  char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) != 0) {
    std::fprintf(stderr, "gallery: cannot start %s\n", path.c_str());
    return false;
  }
  std::printf("launched %s\n", program.c_str());
  std::fflush(stdout);
  return true;
}

}  // namespace gallery
