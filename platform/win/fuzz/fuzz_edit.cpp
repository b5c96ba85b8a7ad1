// libFuzzer entry: random input into an edit window (see edit_steps.h).
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "edit_steps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string failed = win::fuzz::runEditSteps(data, size);
  if (!failed.empty()) {
    std::fprintf(stderr, "edit check failed: %s\n", failed.c_str());
    __builtin_trap();
  }
  return 0;
}
