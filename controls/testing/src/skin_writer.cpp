/*
 * Enlarges a skin bitmap by repeating each pixel scale times in both directions and writes it as a
 * PNG. skinWriterMain wraps this for the command line: it checks the argument count and the scale,
 * builds the skin, writes it and prints the size.
 */
#include "control_testing/skin_writer.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>

#include "gfx/image_io.h"

namespace control_testing {

gfx::BitmapPtr writeSkinPng(const gfx::Bitmap& skin, const std::filesystem::path& path, int scale) {
  if (scale < 1 || scale > kMaxSkinScale) throw std::invalid_argument("scale must be 1..32");
  auto out = std::make_shared<gfx::Bitmap>(skin.width() * scale, skin.height() * scale);
  for (int y = 0; y < out->height(); ++y)
    for (int x = 0; x < out->width(); ++x) out->setPixel(x, y, skin.pixel(x / scale, y / scale));
  gfx::writePngFile(*out, path);
  return out;
}

int skinWriterMain(int argc, char** argv, gfx::PicturePtr (*makeSkin)()) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s OUT.png [scale]\n", argv[0]);
    return 2;
  }
  // atoi gives 0 for a word that is not a number, which fails the range check and exits with 2.
  const int scale = argc == 3 ? std::atoi(argv[2]) : 1;
  if (scale < 1 || scale > kMaxSkinScale) {
    std::fprintf(stderr, "scale must be 1..32\n");
    return 2;
  }
  try {
    const auto skin = makeSkin();
    if (!skin || !skin->bitmap()) throw std::runtime_error("the built-in skin has no pixels");
    const auto out = writeSkinPng(*skin->bitmap(), argv[1], scale);
    std::printf("wrote %s (%d x %d)\n", argv[1], out->width(), out->height());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace control_testing
