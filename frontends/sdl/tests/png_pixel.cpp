// png_pixel FILE X Y: prints the pixel as RRGGBB (hex), for shell tests.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "gfx/image_io.h"

int main(int argc, char** argv) {
  // Exit code 2 is for wrong usage, 1 for an unreadable file or a point out of range, 0 for
  // success.
  if (argc != 4) {
    std::fprintf(stderr, "usage: png_pixel FILE X Y\n");
    return 2;
  }
  try {
    const gfx::Image image = gfx::readImageFile(argv[1]);
    // atoi gives 0 for text that is not a number, so such an argument reads as column or row 0.
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
      std::fprintf(stderr, "png_pixel: (%d, %d) is outside %d x %d\n", x, y, image.width,
                   image.height);
      return 1;
    }
    // Pixels are stored row by row; the index is computed in size_t so y*width cannot overflow
    // int.
    const auto argb =
        image.argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                   static_cast<std::size_t>(x)];
    // Keeps the low 24 bits, dropping the top byte, printed as six upper-case hex digits.
    std::printf("%06X\n", argb & 0xFFFFFFu);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "png_pixel: %s\n", e.what());
    return 1;
  }
}
