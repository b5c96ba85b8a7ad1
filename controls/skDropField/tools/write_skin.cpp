// Writes the built-in button skin as a PNG: skDropField_write_skin OUT.png [scale]
// (docs/skins/skDropField.png is scale 1).
#include "control_testing/skin_writer.h"
#include "skDropField/skDropField.h"

int main(int argc, char** argv) {
  return control_testing::skinWriterMain(argc, argv, skDropFieldLib::makeDefaultSkin);
}
