// Writes the built-in skin of skFillGauge as a PNG, optionally enlarged by a whole
// factor (pixels repeated) so the cells can be looked at:
//   skFillGauge_write_skin docs/skins/skFillGauge.png [scale]

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "gfx/image_io.h"
#include "skFillGauge/skFillGauge.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s OUT.png [scale]\n", argv[0]);
    return 2;
  }
  const int scale = argc == 3 ? std::atoi(argv[2]) : 1;
  if (scale < 1 || scale > 32) {
    std::fprintf(stderr, "scale must be 1..32\n");
    return 2;
  }
  try {
    const auto skin = skFillGaugeLib::makeDefaultSkin();
    const gfx::Bitmap& src = *skin->bitmap();
    auto out = std::make_shared<gfx::Bitmap>(src.width() * scale, src.height() * scale);
    for (int y = 0; y < out->height(); ++y)
      for (int x = 0; x < out->width(); ++x) out->setPixel(x, y, src.pixel(x / scale, y / scale));
    gfx::writePngFile(*out, argv[1]);
    std::printf("wrote %s (%d x %d)\n", argv[1], out->width(), out->height());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
