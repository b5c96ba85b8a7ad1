// Form-file text from the fuzzer: it is read or refused with FormFileError,
// never anything else. Picture file names point into a folder that does not
// exist, so nothing outside is read.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/form_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::filesystem::path name = "/nonexistent-fuzz-dir/fuzz.skform";
  try {
    (void)host::parseFormText(text, name);
  } catch (const host::FormFileError&) {
  }
  try {
    (void)host::parsePropertyStoreText(text, name);
  } catch (const host::FormFileError&) {
  }
  return 0;
}
