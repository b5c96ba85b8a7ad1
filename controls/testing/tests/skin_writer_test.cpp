// The skin writer: every pixel repeated scale x scale times in the file, and
// bad scales refused before anything is written.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "control_testing/skin_writer.h"
#include "gfx/image_io.h"

namespace control_testing {
namespace {

// The process id in the name keeps concurrent runs from writing to the same file.
std::filesystem::path tempPng(const char* name) {
  return std::filesystem::temp_directory_path() /
         ("skin_writer_" + std::to_string(::getpid()) + "_" + name + ".png");
}

TEST(SkinWriter, EveryPixelRepeatedScaleTimes) {
  // Every source pixel differs: red is 10, 50 or 90 by column and green is 20 or 120 by row, so a
  // misplaced block shows.
  gfx::Bitmap skin(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      skin.setPixel(x, y, gfx::rgb(static_cast<std::uint8_t>(10 + 40 * x), static_cast<std::uint8_t>(20 + 100 * y), 7));
  // Scale 1 checks a plain copy. Scale 3 gives a 9 x 6 file in which each source pixel fills a 3 x
  // 3 block.
  for (int scale : {1, 3}) {
    const auto path = tempPng("scaled");
    const auto out = writeSkinPng(skin, path, scale);
    const auto read = gfx::toBitmap(gfx::readImageFile(path));
    std::filesystem::remove(path);
    ASSERT_EQ(read->width(), 3 * scale);
    ASSERT_EQ(read->height(), 2 * scale);
    EXPECT_EQ(out->width(), read->width());
    for (int y = 0; y < read->height(); ++y)
      for (int x = 0; x < read->width(); ++x)
        EXPECT_EQ(read->pixel(x, y), skin.pixel(x / scale, y / scale)) << scale << ": " << x << ", " << y;
  }
}

TEST(SkinWriter, BadScaleWritesNothing) {
  gfx::Bitmap skin(2, 2);
  const auto path = tempPng("bad");
  // Zero, a negative scale and one past kMaxSkinScale must each throw invalid_argument and leave
  // no file at path.
  for (int scale : {0, -1, kMaxSkinScale + 1}) {
    EXPECT_THROW(writeSkinPng(skin, path, scale), std::invalid_argument) << scale;
    EXPECT_FALSE(std::filesystem::exists(path)) << scale;
  }
}

}  // namespace
}  // namespace control_testing
