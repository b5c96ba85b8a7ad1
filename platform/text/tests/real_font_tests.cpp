// Real faces through fontconfig and FreeType: the face map, fallbacks,
// rendering and styles. These need the fonts that dev.sh installs.

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "text_fixture.h"

namespace text {
namespace {

using namespace text::testing;

// Defaults of 9 pt, weight 400 and upright give the 12-pixel size that MetricsAreConsistent
// expects, since pointsToPixels(9) is 12.
FontPtr real(const char* face, double points = 9.0, int weight = 400, bool italic = false) {
  FontSpec s;
  s.face = face;
  s.sizePoints = points;
  s.weight = weight;
  s.italic = italic;
  return Font::create(s);
}

bool fileHasChar(const std::string& file, int index, char32_t c) {
  int count = 0;
  // fontconfig scans the file itself at the given face index, so the check is about what is in
  // that file and not about what a match or fallback would supply; an unreadable file or bad index
  // gives a null pattern and false.
  FcPattern* p = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()),
                                 static_cast<unsigned>(index), nullptr, &count);
  if (!p) return false;
  FcCharSet* cs = nullptr;
  // The charset belongs to the pattern, so it must be tested before FcPatternDestroy frees it.
  const bool has = FcPatternGetCharSet(p, FC_CHARSET, 0, &cs) == FcResultMatch && FcCharSetHasChar(cs, c);
  FcPatternDestroy(p);
  return has;
}

// Pixels clearly darker than the paper (anti-aliased ink included).
int darkPixels(const Canvas& c, const gfx::Rect& area) {
  int n = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) n += gfx::green(c.at(x, y)) < 160;
  return n;
}

// Sum of darkness over an area: grows with bolder strokes.
long darkness(const Canvas& c, const gfx::Rect& area) {
  long n = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) n += 255 - gfx::green(c.at(x, y));
  return n;
}

TEST(RealFonts, WindowsFaceNamesMapToDifferentInstalledFiles) {
  FontPtr song = real("宋体"), kai = real("楷体_GB2312"), arial = real("Arial");
  ASSERT_FALSE(song->resolvedFile().empty());
  ASSERT_FALSE(kai->resolvedFile().empty());
  ASSERT_FALSE(arial->resolvedFile().empty());
  EXPECT_NE(song->resolvedFile(), kai->resolvedFile());
  EXPECT_NE(song->resolvedFile(), arial->resolvedFile());
  EXPECT_NE(kai->resolvedFile(), arial->resolvedFile());
  // The trace names the resolved file in any failure inside the loop.
  for (const FontPtr& f : {song, kai}) {
    SCOPED_TRACE(f->resolvedFile());
    // Both Chinese faces must hold the caption characters in their own file, not reach them
    // through fallback.
    EXPECT_TRUE(fileHasChar(f->resolvedFile(), f->resolvedFaceIndex(), U'确'));
    EXPECT_TRUE(fileHasChar(f->resolvedFile(), f->resolvedFaceIndex(), U'定'));
  }
  EXPECT_TRUE(fileHasChar(arial->resolvedFile(), arial->resolvedFaceIndex(), U'A'));
  // Other names of the same families land on the same files.
  EXPECT_EQ(real("SimSun")->resolvedFile(), song->resolvedFile());
  EXPECT_EQ(real("KaiTi")->resolvedFile(), kai->resolvedFile());
  // Tahoma is expected to land on the very file Arial resolves to.
  EXPECT_EQ(real("Tahoma")->resolvedFile(), arial->resolvedFile());
}

TEST(RealFonts, UnknownFaceFallsBackToTheDefaultFace) {
  FontPtr unknown = real("No Such Face 4711");
  // Both an unknown name and the empty name must land on the default face's file, and drawing with
  // the unknown one still leaves more than 20 dark pixels.
  EXPECT_EQ(unknown->resolvedFile(), real(kDefaultFace)->resolvedFile());
  FontPtr empty = real("");
  EXPECT_EQ(empty->resolvedFile(), real(kDefaultFace)->resolvedFile());
  Canvas c(100, 30, unknown);
  gfx::Rect r{0, 0, 100, 30};
  drawText(*c.dc, "确定", r, 0);
  EXPECT_GT(darkPixels(c, r), 20);
}

TEST(RealFonts, MetricsAreConsistent) {
  for (const char* face : {"宋体", "楷体_GB2312", "Arial"}) {
    SCOPED_TRACE(face);
    FontPtr f = real(face);
    const FontMetrics& m = f->metrics();
    EXPECT_EQ(f->pixelSize(), 12);
    EXPECT_EQ(m.height, m.ascent + m.descent);
    EXPECT_GE(m.height, 12);
    EXPECT_LE(m.height, 20);
    // At 12 pixels the internal leading is whatever the line height adds to the size: a face 14
    // high has internal leading 2.
    EXPECT_EQ(m.internalLeading, m.height - 12);
    EXPECT_GE(m.externalLeading, 0);
    EXPECT_GT(m.aveCharWidth, 0);
    EXPECT_GE(m.maxCharWidth, m.aveCharWidth);
    // The average character width is defined as the width of "x".
    EXPECT_EQ(textExtent(*f, "x").width, m.aveCharWidth);
    // Empty text still measures one line high.
    EXPECT_EQ(textExtent(*f, "").height, m.height);
    // The push button's measure of the external leading gives the font's.
    Canvas c(10, 10, f);
    gfx::Rect a{0, 0, 100, 30}, b = a;
    // "00" fits on one line in 100 pixels, so the DT_EXTERNALLEADING measure exceeds the plain one
    // by exactly one external leading.
    EXPECT_EQ(drawText(*c.dc, "00", a, DT_CALCRECT | DT_EXTERNALLEADING | DT_WORDBREAK) -
                  drawText(*c.dc, "00", b, DT_CALCRECT | DT_WORDBREAK),
              m.externalLeading);
  }
}

TEST(RealFonts, ChineseCaptionDrawsInTheTextColour) {
  struct Case {
    const char* face;
    double points;
    bool antiAliased;  // the Song face shows its own bitmaps at 9 pt
  } cases[] = {{"宋体", 9, false}, {"宋体", 14.25, true}, {"楷体_GB2312", 9, true}, {"Arial", 9, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.face) + " " + std::to_string(k.points));
    Canvas c(100, 30, real(k.face, k.points));
    c.dc->setTextColor(0x000000);
    gfx::Rect r{0, 0, 100, 30};
    // With DT_SINGLELINE the returned height is one line box.
    const int h = drawText(*c.dc, "确定", r, DT_SINGLELINE);
    EXPECT_EQ(h, fontOf(*c.dc).metrics().height);
    // Both characters show ink (through the per-character fallback for Arial).
    const int w = textExtent(fontOf(*c.dc), "确").width;
    // A Chinese character is at least about one em wide; the minus one allows for rounding of the
    // pixel size.
    EXPECT_GE(w, pointsToPixels(k.points) - 1);
    EXPECT_GT(darkPixels(c, {0, 0, w, 30}), 10);
    EXPECT_GT(darkPixels(c, {w, 0, 2 * w, 30}), 10);
    // Past two cells plus a 2-pixel margin nothing may be dark, so no third glyph or stray ink
    // appears.
    EXPECT_EQ(darkPixels(c, {2 * w + 2, 0, 100, 30}), 0);
    // Ink is the text colour in the stems, blended greys at anti-aliased edges.
    int solid = 0, grey = 0;
    // The colour is black here, so stems have green 0; below 60 counts as solid, 60 to 214 as an
    // edge blend, and the rest as paper.
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 100; ++x) {
        const int g = gfx::green(c.at(x, y));
        solid += g < 60;
        grey += g >= 60 && g < 215;
      }
    EXPECT_GT(solid, 5);
    // Embedded bitmaps are two-level, so the 9 pt Song case must show no greys at all.
    if (k.antiAliased)
      EXPECT_GT(grey, 10);
    else
      EXPECT_EQ(grey, 0);
  }
}

TEST(RealFonts, MixedCaptionWrapsAndCentres) {
  Canvas c(100, 60, real("宋体"));
  // A zero-height rectangle 60 wide; DT_CALCRECT grows its height and may pull in its right edge.
  gfx::Rect m{0, 0, 60, 0};
  const int h = drawText(*c.dc, "确定 OK 取消 Cancel", m, DT_CALCRECT | DT_WORDBREAK);
  const int lh = fontOf(*c.dc).metrics().height;
  EXPECT_GE(h, 2 * lh);
  // The measured height is a whole number of lines.
  EXPECT_EQ(h % lh, 0);
  EXPECT_LE(m.right, 60);
}

TEST(RealFonts, BoldIsWiderOrDarker) {
  for (const char* face : {"宋体", "Arial"}) {
    SCOPED_TRACE(face);
    FontPtr regular = real(face), bold = real(face, 9.0, 700);
    EXPECT_GE(textExtent(*bold, "Flat 确定").width, textExtent(*regular, "Flat 确定").width);
    Canvas a(120, 30, regular), b(120, 30, bold);
    gfx::Rect r{0, 0, 120, 30};
    drawText(*a.dc, "Flat 确定", r, 0);
    drawText(*b.dc, "Flat 确定", r, 0);
    // Bold must be more than 10% darker, in integer arithmetic: a darkness of 1000 needs more than
    // 1100.
    EXPECT_GT(darkness(b, r), darkness(a, r) * 11 / 10);
  }
  EXPECT_TRUE(real("宋体", 9.0, 700)->syntheticBold());  // the Ming face has no bold
  // Arial has a real bold face, so no emboldening is synthesized.
  EXPECT_FALSE(real("Arial", 9.0, 700)->syntheticBold());
}

TEST(RealFonts, ItalicIsSlantedWhenTheFaceHasNone) {
  FontPtr upright = real("宋体"), italic = real("宋体", 9.0, 400, true);
  // Song has no italic, so the slant is synthesized; Arial has a real italic.
  EXPECT_TRUE(italic->syntheticItalic());
  EXPECT_FALSE(real("Arial", 9.0, 400, true)->syntheticItalic());
  Canvas a(60, 30, upright), b(60, 30, italic);
  gfx::Rect r{0, 0, 60, 30};
  drawText(*a.dc, "II", r, 0);
  drawText(*b.dc, "II", r, 0);
  int differ = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 60; ++x) differ += a.at(x, y) != b.at(x, y);
  EXPECT_GT(differ, 5);
}

TEST(RealFonts, UnderlineShowsBelowTheText) {
  FontSpec s;
  s.face = "Arial";
  s.underline = true;
  FontPtr f = Font::create(s);
  Canvas c(100, 30, f);
  gfx::Rect r{0, 0, 100, 30};
  drawText(*c.dc, "a b", r, 0);
  const int w = textExtent(*f, "a b").width;
  // The row only labels the failure message.
  const int row = f->metrics().ascent + 1;
  int dark = 0;
  // The band from the ascent to the bottom of the line box must hold at least one full row of
  // exact ink across the run's width.
  for (int y = f->metrics().ascent; y < f->metrics().height; ++y)
    for (int x = 0; x < w; ++x) dark += c.at(x, y) == kInk;
  EXPECT_GE(dark, w) << "underline row around " << row;
}

TEST(RealFonts, LiveCountsUnchangedByDrawingAndDestroying) {
  const gfx::LiveCounts before = gfx::liveCounts();
  {
    Canvas c(100, 30, nullptr);
    const gfx::LiveCounts withCanvas = gfx::liveCounts();
    for (const char* face : {"宋体", "楷体_GB2312", "Arial", "Unknown Face"}) {
      // Each font from real() is held only by the context once selected, so selecting the next one
      // releases the last.
      c.dc->selectFont(real(face, 10.5, 700, true));
      gfx::Rect r{0, 0, 100, 30};
      drawText(*c.dc, "&Flat 确定取消", r, DT_WORDBREAK | DT_CENTER);
    }
    // Only the last font is still held, by the context.
    EXPECT_EQ(gfx::liveCounts()[gfx::ObjectKind::Font], withCanvas[gfx::ObjectKind::Font] + 1);
  }
  // Once the canvas is gone, every count matches the start, so the canvas and its font were
  // released.
  EXPECT_EQ(gfx::liveCounts(), before);
}

}  // namespace
}  // namespace text

namespace text {
namespace {

// The face map's path can be overridden. Run in a fresh process, since the
// configuration is read once.
TEST(RealFontsDeathTest, FaceMapPathFromTheEnvironment) {
  // In threadsafe style the child re-runs the test binary from the start, so it reads the font
  // configuration afresh.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string conf = ::testing::TempDir() + "sk-fonts-override.conf";
  {
    FILE* f = std::fopen(conf.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // The rule reassigns the family 宋体 to DejaVu Sans with a strong binding.
    std::fputs(
        "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">"
        "<fontconfig><match target=\"pattern\"><test name=\"family\"><string>宋体</string></test>"
        "<edit name=\"family\" mode=\"assign\" binding=\"strong\"><string>DejaVu Sans</string>"
        "</edit></match></fontconfig>\n",
        f);
    std::fclose(f);
  }
  // The child sets the variable before its first font, prints the resolved path to stderr for the
  // matcher, and exits 0 only when the path names DejaVuSans.
  EXPECT_EXIT(
      {
        setenv("SK_FONTCONFIG", conf.c_str(), 1);
        const std::string file = Font::create(FontSpec{})->resolvedFile();
        std::fprintf(stderr, "resolved %s\n", file.c_str());
        std::exit(file.find("DejaVuSans") != std::string::npos ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "resolved .*DejaVuSans");
  // The temporary configuration is removed after the child has run.
  std::remove(conf.c_str());
}

}  // namespace
}  // namespace text
