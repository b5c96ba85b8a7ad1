// Scenario-script text from the fuzzer, run against every control of the
// suite: it runs, fails an expect or is refused as a script error, never
// anything else. Scripts that name files or ask for huge sizes are passed
// over: they would write or allocate outside what a fuzzer may.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "host/registry.h"
#include "scenario/runner.h"

void registerSuiteClasses(host::Registry& registry);

namespace {

bool tooBig(std::string_view text) {
  int digits = 0;
  for (char c : text) {
    digits = (c >= '0' && c <= '9') ? digits + 1 : 0;
    if (digits > 4) return true;
  }
  for (std::string_view word : {"&H", "&h", "snapshot", "save", "load", "picture"})
    if (text.find(word) != std::string_view::npos) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (tooBig(text)) return 0;
  static const host::Registry* registry = [] {
    auto* r = new host::Registry;
    registerSuiteClasses(*r);
    return r;
  }();
  std::ostringstream log, errors;
  (void)scenario::runScript(text, "/nonexistent-fuzz-dir/fuzz.skr", *registry, log, errors);
  return 0;
}
