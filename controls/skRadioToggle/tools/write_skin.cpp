// Writes the built-in skin as a PNG: skRadioToggle_write_skin OUT.png [scale]
// (docs/skins/skRadioToggle.png is scale 1).
#include "control_testing/skin_writer.h"
#include "skRadioToggle/skRadioToggle.h"

int main(int argc, char** argv) {
  return control_testing::skinWriterMain(argc, argv, skRadioToggleLib::makeDefaultSkin);
}
