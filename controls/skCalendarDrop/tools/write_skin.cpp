// Writes the built-in skin as a PNG: skCalendarDrop_write_skin OUT.png [scale]
// (docs/skins/skCalendarDrop.png is scale 1).
#include "control_testing/skin_writer.h"
#include "skCalendarDrop/skCalendarDrop.h"

int main(int argc, char** argv) {
  return control_testing::skinWriterMain(argc, argv, skCalendarDropLib::makeDefaultSkin);
}
