// Writes the built-in skin as a PNG: skShapePad_write_skin OUT.png [scale]
// (docs/skins/skShapePad.png is scale 1).
#include "control_testing/skin_writer.h"
#include "skShapePad/skShapePad.h"

int main(int argc, char** argv) {
  return control_testing::skinWriterMain(argc, argv, skShapePadLib::makeDefaultSkin);
}
