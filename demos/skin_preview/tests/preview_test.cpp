// The previewer puts each state's cell of the skin on the control: a skin
// whose every cell has its own colour tells which cell each shot shows.
#include <gtest/gtest.h>

#include <fstream>

#include "gfx/image_io.h"
#include "preview.h"

namespace {

// Push-button skin order: normal, pressed, disabled, hover, focus.
constexpr gfx::Rgb kCells[5] = {0x112233, 0x445566, 0x778899, 0xAA5500, 0x00AA55};

// Builds a 90×21 skin of five cells, each 18 pixels wide, with cell c filled in kCells[c]. The
// colour of any pixel in a shot then tells which cell the control drew.
gfx::PicturePtr pushSkin() {
  auto b = std::make_shared<gfx::Bitmap>(5 * 18, 21);
  for (int c = 0; c < 5; ++c)
    for (int y = 0; y < 21; ++y)
      for (int x = 0; x < 18; ++x) b->setPixel(c * 18 + x, y, kCells[c]);
  return gfx::Picture::fromBitmap(b);
}

// Expects three sizes as rows and five states as columns. Each shot must have its row's size, and
// both its top-left and bottom-right pixels must be its state's cell colour.
TEST(SkinPreview, EachStateShowsItsCellAtEverySize) {
  const skinpreview::Sheet sheet = skinpreview::makeSheet("skPushPad", pushSkin());
  ASSERT_EQ(sheet.states, (std::vector<std::string>{"normal", "pressed", "disabled", "hover", "focus"}));
  ASSERT_EQ(sheet.shots.size(), 3u);
  for (std::size_t r = 0; r < sheet.shots.size(); ++r)
    for (std::size_t c = 0; c < 5; ++c) {
      SCOPED_TRACE(sheet.states[c] + " at size " + std::to_string(r));
      const gfx::BitmapPtr& shot = sheet.shots[r][c];
      EXPECT_EQ(shot->size(), sheet.sizes[r]);
      // The mask keeps only the low 24 bits, so a value in the top byte of the pixel does not
      // affect the comparison.
      EXPECT_EQ(shot->pixel(0, 0) & 0xFFFFFF, kCells[c]);
      EXPECT_EQ(shot->pixel(shot->width() - 1, shot->height() - 1) & 0xFFFFFF, kCells[c]);
    }
  // The sheet holds every shot.
  EXPECT_GE(sheet.picture->width(), 5 * 64);
  // A skin cut to the control's cells must not make the control warn.
  EXPECT_TRUE(sheet.warnings.empty());
}

// The skin is uniform grey, so only the counts are checked: twelve state columns and two size
// rows.
TEST(SkinPreview, TogglesShowEveryValueInEveryLook) {
  auto b = std::make_shared<gfx::Bitmap>(156, 13);
  b->fill(0x808080);
  const skinpreview::Sheet sheet = skinpreview::makeSheet("skTickToggle", gfx::Picture::fromBitmap(b));
  EXPECT_EQ(sheet.states.size(), 12u);
  EXPECT_EQ(sheet.sizes.size(), 2u);
}

struct BadPicture {
  const char* name;
  std::string bytes;
};

// Each case's bytes are written to a temporary file under the case's name. Reading it must throw
// PreviewError, and the message must contain both the file name and "PNG or BMP".
TEST(SkinPreview, ABadPictureIsNamedWithTheReason) {
  const BadPicture cases[] = {
      {"empty.png", ""},
      {"text.png", "this is not a picture"},
      {"cut.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0", 18)},
      {"cut.bmp", std::string("BM\x36\0\0\0\0\0\0\0\x36\0\0\0", 14)},
  };
  for (const BadPicture& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = testing::TempDir() + c.name;
    std::ofstream(path, std::ios::binary) << c.bytes;
    try {
      skinpreview::readSkin(path);
      // If readSkin returns, the case fails. Only PreviewError is caught, so any other exception
      // escapes and fails the test.
      ADD_FAILURE() << "read";
    } catch (const skinpreview::PreviewError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(c.name), std::string::npos) << what;
      EXPECT_NE(what.find("PNG or BMP"), std::string::npos) << what;
    }
  }
  // A missing file must give PreviewError too, not only a malformed one.
  EXPECT_THROW(skinpreview::readSkin(testing::TempDir() + "no-such-file.png"), skinpreview::PreviewError);
}

// The message for an unknown control must name a known one, here skPushPad.
TEST(SkinPreview, AnUnknownControlListsTheKnownOnes) {
  try {
    skinpreview::makeSheet("skNothing", pushSkin());
    ADD_FAILURE() << "made";
  } catch (const skinpreview::PreviewError& e) {
    EXPECT_NE(std::string(e.what()).find("skPushPad"), std::string::npos) << e.what();
  }
}

}  // namespace
