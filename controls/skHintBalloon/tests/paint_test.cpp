// Painting the tip on a plain bitmap: skin plans, mark positions, the border
// styles and their shades, the text. Test pictures give every pixel its own
// colour, so each destination pixel tells which source pixel it came from.

#include <gtest/gtest.h>

#include <memory>

#include "foundation/color.h"
#include "gfx/dc.h"
#include "skHintBalloon/tip_look.h"
#include "text/font.h"

namespace skHintBalloonLib::tip {
namespace {

constexpr gfx::Rgb kBack = 0x102030;
constexpr gfx::Rgb kFore = 0xF0E0D0;

// Source pixel (x, y) of a test picture.
constexpr gfx::Rgb C(int x, int y) { return gfx::Rgb(0x800000 | ((20 * x + 5) << 8) | (20 * y + 5)); }

gfx::BitmapPtr picture(int w, int h) {
  auto b = std::make_shared<gfx::Bitmap>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b->setPixel(x, y, C(x, y));
  return b;
}

// A window surface of W x H and the look painted on it.
class Canvas : public ::testing::Test {
 protected:
  void paint(int W, int H, std::string_view text = {}, gfx::Rect textRect = {}) {
    surface_ = std::make_shared<gfx::Bitmap>(W, H);
    gfx::Dc dc;
    dc.selectBitmap(surface_);
    paintTip(dc, W, H, look_, font_, text, textRect);
  }
  gfx::Rgb at(int x, int y) const { return surface_->pixel(x, y); }
  Look plain() {
    Look l;
    l.back = kBack;
    l.fore = kFore;
    l.borderStyle = 0;
    return l;
  }
  Look look_ = plain();
  text::FontPtr font_;
  gfx::BitmapPtr surface_;
};

struct Probe {
  int x, y;
  gfx::Rgb expected;
};

struct SkinCase {
  int plan;
  std::vector<Probe> probes;
};

// A 6 x 4 skin on a 32 x 20 window: five whole tiles across and 2 pixels
// more, five tiles down.
TEST_F(Canvas, EverySkinPlanDrawsWhereItsPlanSays) {
  const SkinCase cases[] = {
      {0, {{0, 16, C(0, 0)}, {31, 19, C(5, 3)}, {0, 15, kBack}}},
      {1, {{6, 16, C(0, 0)}, {7, 17, C(1, 1)}, {30, 16, C(0, 0)}, {31, 19, C(1, 3)}, {0, 15, kBack}}},
      {2, {{0, 0, C(0, 0)}, {5, 19, C(5, 3)}, {6, 0, kBack}}},
      {3, {{0, 4, C(0, 0)}, {1, 5, C(1, 1)}, {5, 19, C(5, 3)}, {6, 0, kBack}}},
      {4, {{26, 0, C(0, 0)}, {31, 19, C(5, 3)}, {25, 0, kBack}}},
      {5, {{26, 4, C(0, 0)}, {27, 17, C(1, 1)}, {25, 0, kBack}}},
      {6, {{0, 0, C(0, 0)}, {31, 3, C(5, 3)}, {0, 4, kBack}}},
      {7, {{6, 0, C(0, 0)}, {7, 1, C(1, 1)}, {31, 3, C(1, 3)}, {0, 4, kBack}}},
      {8, {{0, 0, C(0, 0)}, {31, 19, C(5, 3)}}},
      {10, {{6, 4, C(0, 0)}, {7, 5, C(1, 1)}, {31, 19, C(1, 3)}}},
      {11, {{0, 0, kBack}, {31, 19, kBack}}},  // no such plan: nothing
  };
  for (const auto& c : cases) {
    look_ = plain();
    look_.skin = picture(6, 4);
    look_.skinSize = {6, 4};
    look_.skinPlan = c.plan;
    paint(32, 20);
    for (const auto& p : c.probes)
      EXPECT_EQ(at(p.x, p.y), p.expected) << "plan " << c.plan << " at " << p.x << "," << p.y;
  }
}

TEST_F(Canvas, NineSlicesKeepTheThreePixelFrame) {
  look_.skin = picture(8, 8);
  look_.skinSize = {8, 8};
  look_.skinPlan = 9;
  paint(30, 20);
  const Probe probes[] = {
      {0, 0, C(0, 0)},   {2, 2, C(2, 2)},   {27, 0, C(5, 0)},  {29, 2, C(7, 2)},   // corners unscaled
      {0, 17, C(0, 5)},  {29, 19, C(7, 7)}, {3, 0, C(3, 0)},   {26, 2, C(4, 2)},   // top edge stretched
      {0, 3, C(0, 3)},   {2, 16, C(2, 4)},  {27, 3, C(5, 3)},  {29, 16, C(7, 4)},  // left and right
      {3, 17, C(3, 5)},  {26, 19, C(4, 7)}, {3, 3, C(3, 3)},   {26, 16, C(4, 4)},  // bottom, centre
  };
  for (const auto& p : probes) EXPECT_EQ(at(p.x, p.y), p.expected) << p.x << "," << p.y;
}

// TTWidth 0 with a fixed height gives a window without width; a picture may
// be as wide as nothing. A tiling step of 0 must draw nothing and end.
TEST_F(Canvas, AZeroTilingStepDrawsNothing) {
  for (int plan : {1, 3, 5, 7, 10}) {
    for (gfx::Size skin : {gfx::Size{0, 4}, gfx::Size{6, 4}}) {
      look_ = plain();
      look_.skin = picture(6, 4);
      look_.skinSize = skin;
      look_.skinPlan = plan;
      surface_ = std::make_shared<gfx::Bitmap>(8, 8);
      gfx::Dc dc;
      dc.selectBitmap(surface_);
      drawSkin(dc, 0, 8, look_);  // a window of width 0
      drawSkin(dc, 8, 0, look_);  // and of height 0
      if (skin.width == 0) drawSkin(dc, 8, 8, look_);
      EXPECT_EQ(at(0, 0), 0u) << "plan " << plan;
    }
  }
}

TEST_F(Canvas, AHugeWindowOfTinyTilesEndsAtTheSurface) {
  look_.skin = picture(1, 1);
  look_.skinSize = {1, 1};
  look_.skinPlan = 10;
  surface_ = std::make_shared<gfx::Bitmap>(16, 16);
  gfx::Dc dc;
  dc.selectBitmap(surface_);
  drawSkin(dc, 2'000'000'000, 2'000'000'000, look_);
  EXPECT_EQ(at(15, 15), C(0, 0));
}

struct MarkCase {
  int position;
  int W;
  int x, y;  // where the mark's first pixel lands
};

// A 6 x 4 mark on a W x 20 window.
TEST_F(Canvas, TheMarkSitsAtItsPosition) {
  const MarkCase cases[] = {
      {0, 30, 12, 0}, {0, 31, 12, 0}, {0, 33, 14, 0},  // (W - 6) / 2, halves to even
      {1, 30, 12, 16}, {2, 30, 0, 8}, {3, 30, 24, 8}, {4, 30, 0, 0},
      {5, 30, 0, 16}, {6, 30, 24, 0}, {7, 30, 24, 16}, {9, 30, 0, 0},
  };
  for (const auto& c : cases) {
    look_ = plain();
    look_.mark = picture(6, 4);
    look_.markSize = {6, 4};
    look_.markPosition = c.position;
    paint(c.W, 20);
    EXPECT_EQ(at(c.x, c.y), C(0, 0)) << "position " << c.position << " W " << c.W;
    EXPECT_EQ(at(c.x + 5, c.y + 3), C(5, 3)) << "position " << c.position;
    EXPECT_EQ(at(c.x + 6, c.y), c.x + 6 < c.W ? kBack : 0u) << "position " << c.position;
  }
}

TEST_F(Canvas, AMarkWiderThanTheWindowIsCutAtItsWidth) {
  look_.mark = picture(12, 4);
  look_.markSize = {12, 4};
  look_.markPosition = 6;  // top-right corner
  paint(8, 10);
  EXPECT_EQ(at(0, 0), C(0, 0));
  EXPECT_EQ(at(7, 3), C(7, 3));
  EXPECT_EQ(at(0, 4), kBack);
}

TEST(ShadeColor, DarkensAndLightensEachComponent) {
  const foundation::OleColor base = 0x003264C8;  // RGB(200, 100, 50)
  EXPECT_EQ(shadeColor(base, -0.3f), 0x000F1E3Cu);  // RGB(60, 30, 15)
  EXPECT_EQ(shadeColor(base, 0.6f), 0x00ADC1E9u);   // RGB(233, 193, 173)
  EXPECT_EQ(shadeColor(base, 0.0f), base);
  EXPECT_EQ(shadeColor(base, -1.0f), base);
  EXPECT_EQ(shadeColor(base, 1.0f), 0x00FFFFFFu);
  EXPECT_EQ(shadeColor(0x00050505, -0.5f), 0x00020202u);  // 2.5 rounds to even
}

struct BorderCase {
  int style;
  // outer top, left, bottom, right; inner top, left, bottom, right
  gfx::Rgb edges[8];
};

TEST_F(Canvas, TheFiveBorderStyles) {
  const gfx::Rgb base = 0xC86432;  // RGB(200, 100, 50)
  auto s = [&](float f) { return foundation::rgbFromOle(shadeColor(foundation::oleFromRgb(base), f)); };
  const gfx::Rgb border = 0x00FF00;
  const BorderCase cases[] = {
      {0, {base, base, base, base, base, base, base, base}},
      {1, {border, border, border, border, base, base, base, base}},
      {2, {s(0.6f), s(0.6f), s(-0.3f), s(-0.3f), base, base, base, base}},
      {3, {s(-0.3f), s(-0.3f), s(0.7f), s(0.7f), s(-0.7f), s(-0.7f), s(0.3f), s(0.3f)}},
      {4, {s(0.6f), s(0.6f), s(-0.3f), s(-0.3f), s(0.3f), s(0.3f), s(-0.6f), s(-0.6f)}},
      {5, {base, base, base, base, base, base, base, base}},  // no such style
  };
  EXPECT_EQ(s(-0.3f), 0x3C1E0Fu);
  EXPECT_EQ(s(0.6f), 0xE9C1ADu);
  for (const auto& c : cases) {
    look_ = plain();
    look_.back = base;
    look_.border = border;
    look_.borderStyle = c.style;
    paint(20, 12);
    const Probe probes[] = {{9, 0, c.edges[0]},  {0, 6, c.edges[1]},  {9, 11, c.edges[2]}, {19, 6, c.edges[3]},
                            {9, 1, c.edges[4]},  {1, 6, c.edges[5]},  {9, 10, c.edges[6]}, {18, 6, c.edges[7]}};
    for (const auto& p : probes)
      EXPECT_EQ(at(p.x, p.y), p.expected) << "style " << c.style << " at " << p.x << "," << p.y;
    EXPECT_EQ(at(9, 5), base) << "style " << c.style;
  }
}

// Where the lines meet: each line stops one pixel short of its end.
TEST_F(Canvas, TheCornersOfThe3DBorder) {
  look_.back = 0xC86432;
  look_.borderStyle = 2;
  paint(20, 12);
  const gfx::Rgb dark = 0x3C1E0F, light = 0xE9C1AD;
  EXPECT_EQ(at(0, 0), light);
  EXPECT_EQ(at(19, 0), light);
  EXPECT_EQ(at(0, 11), dark);
  EXPECT_EQ(at(19, 11), dark);
}

class TextCanvas : public Canvas {
 protected:
  TextCanvas() {
    text::FontSpec spec;
    spec.face = text::kTestFace;
    font_ = text::Font::create(spec);
  }
};

// The test font draws "M" as a 5 x 9 block; the text stays in its rectangle.
TEST_F(TextCanvas, TextIsAlignedAndClippedToItsRectangle) {
  struct Case {
    int alignment;
    int left;  // where the block starts
  };
  for (const Case c : {Case{0, 5}, Case{1, 25 - 6}, Case{2, 15 - 3}, Case{7, 5}}) {
    look_ = plain();
    look_.textAlignment = c.alignment;
    paint(30, 22, "M", {5, 5, 25, 17});
    EXPECT_EQ(at(c.left, 5), kFore) << "alignment " << c.alignment;
    EXPECT_EQ(at(c.left + 4, 13), kFore) << "alignment " << c.alignment;
    EXPECT_EQ(at(c.left - 1, 5), kBack) << "alignment " << c.alignment;
  }
  look_ = plain();
  paint(30, 22, "MMMMM", {5, 5, 17, 9});  // the block is cut at the rectangle
  EXPECT_EQ(at(15, 8), kFore);
  EXPECT_EQ(at(17, 5), kBack);
  EXPECT_EQ(at(5, 9), kBack);
}

TEST_F(TextCanvas, APaintLeavesNoDrawingObjectBehind) {
  look_.skin = picture(8, 8);
  look_.skinSize = {8, 8};
  look_.mark = picture(4, 4);
  look_.markSize = {4, 4};
  const auto before = gfx::liveCounts();
  for (int plan = 0; plan <= 10; ++plan)
    for (int border = 0; border <= 4; ++border) {
      look_.skinPlan = plan;
      look_.borderStyle = border;
      paint(40, 30, "tip", {5, 5, 35, 25});
      surface_.reset();
    }
  EXPECT_EQ(gfx::liveCounts(), before);
}

}  // namespace
}  // namespace skHintBalloonLib::tip
