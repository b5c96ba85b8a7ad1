// Writes the built-in skin as a PNG: write_skin OUT.png
#include <cstdio>
#include <exception>

#include "gfx/image_io.h"
#include "skShapePad/skShapePad.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  try {
    gfx::writePngFile(*skShapePadLib::makeDefaultSkin()->bitmap(), argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
