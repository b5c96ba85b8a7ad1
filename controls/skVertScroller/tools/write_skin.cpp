// Writes the built-in skin as a PNG: skVertScroller_write_skin OUT.png [scale]
// (docs/skins/skVertScroller.png is scale 4).
#include "control_testing/skin_writer.h"
#include "skVertScroller/skVertScroller.h"

int main(int argc, char** argv) {
  return control_testing::skinWriterMain(argc, argv, skVertScrollerLib::makeDefaultSkin);
}
