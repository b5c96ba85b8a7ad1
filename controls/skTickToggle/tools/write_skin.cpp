// Writes the built-in skin as a PNG: skTickToggle_write_skin OUT.png [scale]
// (docs/skins/skTickToggle.png is scale 1).
#include "control_testing/skin_writer.h"
#include "skTickToggle/skTickToggle.h"

int main(int argc, char** argv) {
  return control_testing::skinWriterMain(argc, argv, skTickToggleLib::makeDefaultSkin);
}
