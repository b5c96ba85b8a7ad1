// Writes the built-in skin as a PNG: skPatternField_write_skin OUT.png [scale]
// (docs/skins/skPatternField.png is scale 1).
#include "control_testing/skin_writer.h"
#include "skPatternField/skPatternField.h"

namespace {
gfx::PicturePtr defaultSkin() { return gfx::Picture::fromBitmap(skPatternFieldLib::makeDefaultSkin()); }
}  // namespace

int main(int argc, char** argv) { return control_testing::skinWriterMain(argc, argv, defaultSkin); }
