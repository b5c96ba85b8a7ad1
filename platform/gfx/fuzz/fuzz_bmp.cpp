// libFuzzer entry: the BMP reader must either decode or throw ImageError,
// and what it decodes must survive the writer.
#include <cstddef>
#include <cstdint>

#include "gfx/image_io.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const gfx::Image img = gfx::decodeBmp(std::span(data, size));
    if (img.argb.size() != static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height)) __builtin_trap();
    // What was read writes back and reads again as the same opaque pixels.
    if (img.width > 0 && img.height > 0 && img.argb.size() <= (1u << 20)) {
      const gfx::BitmapPtr bm = gfx::toBitmap(img);
      const gfx::Image again = gfx::decodeBmp(gfx::encodeBmp(*bm));
      if (again.width != img.width || again.height != img.height) __builtin_trap();
      for (std::size_t i = 0; i < img.argb.size(); ++i)
        if ((again.argb[i] & 0xFFFFFFu) != (img.argb[i] & 0xFFFFFFu)) __builtin_trap();
    }
  } catch (const gfx::ImageError&) {
  }
  return 0;
}
