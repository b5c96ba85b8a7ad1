// Writes the built-in skin as a PNG: skFillGauge_write_skin OUT.png [scale]
// (docs/skins/skFillGauge.png is scale 6).
#include "control_testing/skin_writer.h"
#include "skFillGauge/skFillGauge.h"

int main(int argc, char** argv) {
  return control_testing::skinWriterMain(argc, argv, skFillGaugeLib::makeDefaultSkin);
}
