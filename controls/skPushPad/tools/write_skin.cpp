// Writes the built-in skin as a PNG: skPushPad_write_skin OUT.png [scale]
// (docs/skins/skPushPad.png is scale 8).
#include "control_testing/skin_writer.h"
#include "skPushPad/skPushPad.h"

int main(int argc, char** argv) {
  return control_testing::skinWriterMain(argc, argv, skPushPadLib::makeDefaultSkin);
}
