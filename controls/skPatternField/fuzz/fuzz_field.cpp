// libFuzzer entry: random input into a masked edit box (see field_steps.h).
#include <cstdio>

#include "field_steps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string failed = skPatternFieldLib::fuzz::runFieldSteps(data, size);
  if (!failed.empty()) {
    std::fprintf(stderr, "field check failed: %s\n", failed.c_str());
    __builtin_trap();
  }
  return 0;
}
