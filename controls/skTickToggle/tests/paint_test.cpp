// What the user sees: composed form pixels with a skin whose every cell has
// its own colour, and the caption in the fixed-metric test font.

#include <gtest/gtest.h>

#include <functional>

#include "foundation/color.h"
#include "harness.h"

namespace skTickToggleLib::testing {
namespace {

using foundation::rgbFromOle;

constexpr foundation::OleColor kFormBack = 0x00C08040;
const gfx::Rgb kFormPixel = rgbFromOle(kFormBack);
constexpr int kX = 10, kY = 10;  // the box's place on the form

struct Placed {
  Harness h{kFormBack};
  host::ControlSite* site = nullptr;
  skTickToggle* box = nullptr;
  explicit Placed(int width = 100, int height = 20) {
    site = &h.place("c", gfx::Rect::xywh(kX, kY, width, height));
    box = &Harness::control(*site);
    box->setCaption("");
    box->setSkin(cellColourSkin());
  }
  gfx::Rgb at(int x, int y) { return h.pixel(kX + x, kY + y); }  // control pixels
};

// --- the glyph ---------------------------------------------------------------------

struct LookSetup {
  const char* name;
  std::int32_t look;
  std::function<void(Placed&)> apply;
};

TEST(TickGlyph, CellOfValueAndLook) {
  const LookSetup looks[] = {
      {"normal", LookNormal, [](Placed&) {}},
      {"hover", LookHover, [](Placed& p) { p.h.move(kX + 5, kY + 5); }},
      {"pressed", LookPressed, [](Placed& p) { p.h.move(kX + 5, kY + 5), p.h.down(); }},
      {"disabled", LookDisabled, [](Placed& p) { p.box->setEnabled(false); }},
  };
  for (std::int32_t value : {0, 1, 2})
    for (const auto& look : looks) {
      Placed p;
      p.box->setValue(value);
      look.apply(p);
      const int cell = value * 4 + look.look;
      // the glyph stands at (0, 1)
      EXPECT_EQ(p.at(3, 4), cellColour(cell)) << "value " << value << ", " << look.name;
      EXPECT_EQ(p.at(12, 13), cellColour(cell)) << "value " << value << ", " << look.name;
    }
}

TEST(TickGlyph, TransparentBackgroundShowsTheForm) {
  Placed p;
  ASSERT_EQ(p.box->BackStyle(), skTKBackTransparent);
  EXPECT_EQ(p.at(6, 7), kFormPixel);    // the mask pixel of the glyph
  EXPECT_EQ(p.at(60, 10), kFormPixel);  // where nothing is drawn
  EXPECT_EQ(p.at(3, 4), cellColour(0));

  p.box->setBackColor(0x000000FF);  // red
  p.box->setBackStyle(skTKBackOpaque);  // shows at the next paint
  p.site->surface().refresh();
  EXPECT_EQ(p.at(6, 7), gfx::rgb(255, 0, 0));
  EXPECT_EQ(p.at(60, 10), gfx::rgb(255, 0, 0));
}

TEST(TickGlyph, TransparentBoxStillTakesTheMouse) {
  Placed p;
  p.h.log.clear();
  p.h.run("move 70 20; click");  // on bare background of the box
  EXPECT_EQ(p.box->Value(), 1);
}

TEST(TickGlyph, WithoutUseMaskColorTheCellIsCopiedOpaque) {
  Placed p;
  p.box->setUseMaskColor(false);
  EXPECT_EQ(p.at(6, 7), gfx::rgb(255, 0, 255));
}

// A system colour as MaskColor is not translated, so it matches no pixel,
// not even one of that system colour's current value.
TEST(TickGlyph, MaskColorReachesTheBlitUntranslated) {
  const gfx::Rgb face = foundation::systemColor(foundation::COLOR_BTNFACE);
  Placed p;
  p.box->setSkin(cellColourSkin(face));
  p.box->setMaskColor(foundation::systemColorRef(foundation::COLOR_BTNFACE));
  EXPECT_EQ(p.at(1, 2), face);
  EXPECT_EQ(p.at(6, 7), gfx::rgb(255, 0, 255));

  p.box->setMaskColor(foundation::oleFromRgb(face));
  EXPECT_EQ(p.at(1, 2), kFormPixel);
}

TEST(TickGlyph, NoSkinDrawsNoGlyph) {
  Harness h{kFormBack};
  host::PropertyStore empty;
  h.form->load("c", "skTickToggle", gfx::Rect::xywh(kX, kY, 100, 20), empty);
  EXPECT_EQ(h.pixel(kX + 3, kY + 4), kFormPixel);
}

// --- layout and caption -------------------------------------------------------------

TEST(TickLayout, GlyphSideAndCaptionRectangle) {
  Placed p;
  EXPECT_EQ(p.box->glyphPosition(), (gfx::Point{0, 1}));
  EXPECT_EQ(p.box->captionRect(), (gfx::Rect{18, 1, 95, 19}));
  p.box->setAlignment(AlignRight);
  EXPECT_EQ(p.box->glyphPosition(), (gfx::Point{87, 1}));
  EXPECT_EQ(p.box->captionRect(), (gfx::Rect{5, 1, 82, 19}));
  EXPECT_EQ(p.at(87 + 3, 4), cellColour(0));
  EXPECT_EQ(p.at(3, 4), kFormPixel);
}

TEST(TickCaption, ForeColorWhileEnabledDisableTextColorWhileDisabled) {
  Placed p;
  p.box->setForeColor(0x00FF0000);  // blue
  p.box->setCaption("AB");
  // SkTest 9 pt: 6-pixel advances, solid 5 x 9 blocks
  EXPECT_EQ(p.at(20, 6), gfx::rgb(0, 0, 255));
  EXPECT_EQ(p.at(23, 6), kFormPixel);  // the gap after "A"
  p.box->setEnabled(false);
  EXPECT_EQ(p.at(20, 6), rgbFromOle(0x00808080));
}

TEST(TickCaption, PrefixIsProcessed) {
  Placed p;
  p.box->setCaption("&&A");  // shows "&A": two characters, the first one "&"
  EXPECT_EQ(p.at(20, 6), gfx::rgb(0, 0, 0));
  EXPECT_EQ(p.at(26, 6), gfx::rgb(0, 0, 0));
  EXPECT_EQ(p.at(32, 6), kFormPixel);
}

// Columns of the caption's rows that hold text.
int rightmostInk(Placed& p, int y, int from, int to) {
  int last = -1;
  for (int x = from; x < to; ++x)
    if (p.at(x, y) != kFormPixel) last = x;
  return last;
}

TEST(TickCaption, SingleLineCutsWithAnEllipsis) {
  Placed p;
  p.box->setSingleLine(true);
  p.box->setCaption("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  const int right = p.box->captionRect().right;
  // nothing beyond the caption rectangle
  EXPECT_EQ(rightmostInk(p, 3, right, 100), -1);
  EXPECT_EQ(rightmostInk(p, 9, right, 100), -1);
  // the dots sit on the two rows above the baseline (row 10): row 9 reaches
  // further right than the letters' upper rows
  EXPECT_GT(rightmostInk(p, 9, 18, right), rightmostInk(p, 3, 18, right) + 6);
}

TEST(TickCaption, WrapsWithoutSingleLine) {
  Placed p(100, 40);
  p.box->setCaption("AAAA BBBB CCCC DDDD EEEE FFFF");
  EXPECT_NE(p.at(20, 20), kFormPixel);  // a second line
}

TEST(TickFocus, RectangleAroundTheMeasuredCaption) {
  Placed p;
  p.box->setBackColor(0x00FFFFFF);
  p.box->setBackStyle(skTKBackOpaque);
  p.box->setCaption("AB");
  p.site->setFocus();
  // the caption measures 12 wide from x 18: the focus rectangle runs from
  // x 17 to x 30 (right 31 exclusive), from row 0
  EXPECT_NE(rightmostInk(p, 0, 0, 100), -1);
  int inked = 0;
  for (int x = 0; x < 100; ++x)
    if (p.at(x, 0) != gfx::rgb(255, 255, 255)) {
      EXPECT_GE(x, 17);
      EXPECT_LE(x, 30);
      ++inked;
    }
  EXPECT_GT(inked, 3);

  p.box->setFocusRectEffect(false);
  p.box->setCaption("AB");  // repaints
  for (int x = 0; x < 100; ++x) EXPECT_EQ(p.at(x, 0), gfx::rgb(255, 255, 255)) << x;
}

// --- resources ------------------------------------------------------------------------

TEST(TickResources, PaintsAndDestructionReleaseWhatTheyMake) {
  Harness h;
  const gfx::LiveCounts empty = gfx::liveCounts();
  auto& site = h.place("c", gfx::Rect::xywh(kX, kY, 100, 20));
  auto& box = Harness::control(site);
  box.setCaption("Some caption");
  h.form->compose();
  const gfx::LiveCounts placed = gfx::liveCounts();
  site.surface().refresh();
  box.setValue(2);
  box.setUseMaskColor(false);
  box.setSingleLine(true);
  h.run("move 20 15; down; up; move 200 200; wait 20");
  site.setFocus();
  h.form->compose();
  EXPECT_EQ(gfx::liveCounts(), placed);
  h.form->destroy("c");
  EXPECT_EQ(gfx::liveCounts(), empty);
}

}  // namespace
}  // namespace skTickToggleLib::testing
