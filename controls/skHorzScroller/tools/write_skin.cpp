// Writes the built-in skin as a PNG: skHorzScroller_write_skin OUT.png [scale]
// (docs/skins/skHorzScroller.png is scale 4).
#include "control_testing/skin_writer.h"
#include "skHorzScroller/skHorzScroller.h"

int main(int argc, char** argv) {
  return control_testing::skinWriterMain(argc, argv, skHorzScrollerLib::makeDefaultSkin);
}
