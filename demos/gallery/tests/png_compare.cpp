// png_compare A.png B.png [X Y W H]: exit 0 when the two pictures (or that
// part of both) have the same pixels, 1 with the first difference, 2 on an
// unreadable file.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "gfx/image_io.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 7) {
    std::fprintf(stderr, "usage: png_compare A.png B.png [X Y W H]\n");
    return 2;
  }
  gfx::Image a, b;
  try {
    a = gfx::readImageFile(argv[1]);
    b = gfx::readImageFile(argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 2;
  }
  int x0 = 0, y0 = 0, w = a.width, h = a.height;
  if (argc == 7) {
    x0 = std::atoi(argv[3]), y0 = std::atoi(argv[4]), w = std::atoi(argv[5]), h = std::atoi(argv[6]);
  } else if (a.width != b.width || a.height != b.height) {
    std::printf("sizes differ: %dx%d and %dx%d\n", a.width, a.height, b.width, b.height);
    return 1;
  }
  if (x0 < 0 || y0 < 0 || w < 0 || h < 0 || x0 + w > a.width || x0 + w > b.width || y0 + h > a.height ||
      y0 + h > b.height) {
    std::printf("the part is outside a picture\n");
    return 1;
  }
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const auto pa = a.argb[static_cast<std::size_t>(y * a.width + x)] & 0xFFFFFF;
      const auto pb = b.argb[static_cast<std::size_t>(y * b.width + x)] & 0xFFFFFF;
      if (pa != pb) {
        std::printf("differ at %d %d: %06X and %06X\n", x, y, pa, pb);
        return 1;
      }
    }
  return 0;
}
