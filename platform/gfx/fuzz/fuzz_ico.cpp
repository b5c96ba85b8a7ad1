// libFuzzer entry: the ICO reader must either decode or throw ImageError.
#include <cstddef>
#include <cstdint>

#include "gfx/image_io.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const gfx::Image img = gfx::decodeIco(std::span(data, size));
    if (img.argb.size() != static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height)) __builtin_trap();
  } catch (const gfx::ImageError&) {
  }
  return 0;
}
