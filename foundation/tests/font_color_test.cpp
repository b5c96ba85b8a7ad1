/*
 * Tests of the font object, colour translation and small helpers. The font test follows change
 * notifications through a kept listener and a dropped one. It also checks that a clone is
 * independent and that the drawing font a font hands out is cached. The colour test runs system
 * references and RGB values through both translation functions. The helpers test covers caption
 * access keys, picture sizes in pixels and UTF-8 character counts.
 */
#include <gtest/gtest.h>

#include "foundation/color.h"
#include "foundation/font.h"
#include "foundation/helpers.h"
#include "gfx/picture.h"

namespace foundation {
namespace {

TEST(Font, TellsLiveListenersWhatChanged) {
  auto f = Font::create();
  std::vector<std::string> heard, dropped;
  auto keep = f->listen([&](const std::string& what) { heard.push_back(what); });
  {
    // The handle from listen keeps the subscription alive; it is destroyed at the end of this
    // block, so this listener hears Bold and nothing after it.
    auto gone = f->listen([&](const std::string& what) { dropped.push_back(what); });
    f->setBold(true);
  }
  f->setSize(12);
  f->setSize(12);  // no change, nothing told
  // A change made through the late-bound property path notifies listeners just as the setter does.
  letProperty(*f, "Italic", Variant(true));
  f->setName("SkTest");
  EXPECT_EQ(heard, (std::vector<std::string>{"Bold", "Size", "Italic", "Name"}));
  EXPECT_EQ(dropped, (std::vector<std::string>{"Bold"}));
  EXPECT_EQ(f->weight(), 700);
  // Bold reads back as -1, the late-binding value of True, and setting it also moved the weight to
  // 700.
  EXPECT_EQ(getProperty(*f, "Bold").toInt32(), -1);
  EXPECT_EQ(getProperty(*f, "Size").toDouble(), 12.0);
}

TEST(Font, DefaultsCloneAndTheDrawingFontFollowTheAttributes) {
  auto f = Font::create();
  EXPECT_EQ(f->name(), "宋体");
  EXPECT_EQ(f->size(), 9.0);
  EXPECT_EQ(f->charset(), 134);
  auto c = f->clone();
  EXPECT_NE(c, f);
  c->setUnderline(true);
  EXPECT_FALSE(f->underline());
  // Counts are taken before the test font exists, so the check after the block shows that the
  // drawing fonts made inside it were released with it.
  auto before = gfx::liveCounts();
  {
    auto t = Font::create(text::FontSpec{text::kTestFace, 9});
    auto a = t->textFont();
    EXPECT_EQ(t->textFont(), a);  // kept while the attributes stay
    t->setSize(18);
    EXPECT_NE(t->textFont(), a);
    EXPECT_EQ(t->textFont()->spec().sizePoints, 18);
  }
  EXPECT_EQ(gfx::liveCounts(), before);
  EXPECT_THROW(f->setSize(-1), DispatchError);
}

TEST(Color, TranslatesSystemAndRgbColours) {
  struct Case {
    OleColor c;
    bool ok;
    gfx::Rgb pixel;
  } cases[] = {
      {0x8000000F, true, 0xD4D0C8},  // button face
      {0x80000005, true, 0xFFFFFF},  // window
      {0x80000012, true, 0x000000},  // button text
      {0x80000018, true, 0xFFFFE1},  // tooltip background
      {0x80000011, true, 0x808080},  // grey text
      {0x8000000D, true, 0x0A246A},  // highlight
      {0x8000001F, false, 0},        // past the table
      {0x80010005, false, 0},        // not a system colour reference
      {0x000000FF, true, 0xFF0000},  // red in the low byte
      {0x00E0E0E0, true, 0xE0E0E0},
      {0x010000FF, true, 0xFF0000},  // palette forms read as RGB
      {0x04000000, false, 0},
  };
  for (const auto& c : cases) {
    // Preset so the check below proves that a failed translation writes 0 rather than leaving out
    // untouched.
    gfx::Rgb out = 0x123456;
    EXPECT_EQ(oleTranslateColor(c.c, out), c.ok) << std::hex << c.c;
    EXPECT_EQ(out, c.pixel) << std::hex << c.c;
    EXPECT_EQ(translateColor(c.c), c.pixel) << std::hex << c.c;
  }
  // Indices 0 to 30 round-trip through the reference form; 31 is past the table, matching the
  // 0x8000001F case above.
  for (int i = 0; i <= 30; ++i) EXPECT_EQ(translateColor(systemColorRef(i)), systemColor(i));
  EXPECT_EQ(systemColor(31), 0u);
}

TEST(Helpers, AccessKeysPictureSizesAndCharacters) {
  struct Case {
    const char* caption;
    std::optional<std::string> key;
  } cases[] = {
      {"&Save", "S"},  {"Sa&ve", "v"},      {"A&&B", std::nullopt}, {"& x", std::nullopt},
      {"None", std::nullopt}, {"end&", std::nullopt}, {"中&文字", "文"}, {"&&x&Y", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(accessKeyFromCaption(c.caption), c.key) << c.caption;

  EXPECT_EQ(picturePixelSize(nullptr), (gfx::Size{0, 0}));
  auto bmp = std::make_shared<gfx::Bitmap>(10, 5);
  EXPECT_EQ(picturePixelSize(gfx::Picture::fromBitmap(bmp)), (gfx::Size{10, 5}));
  // 2540 HiMetric is one inch: 96 pixels.
  EXPECT_EQ(picturePixelSize(gfx::Picture::opaqueOfType(gfx::PictureType::Metafile, 2540, 1270)),
            (gfx::Size{96, 48}));

  EXPECT_EQ(utf8Length("abc"), 3u);
  EXPECT_EQ(utf8Length("左对齐"), 3u);
  EXPECT_EQ(utf8Length(""), 0u);
}

}  // namespace
}  // namespace foundation
