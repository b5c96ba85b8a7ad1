// What the user sees: composed form pixels with a skin whose every cell has
// its own colour, and the caption in the fixed-metric test font.

#include <gtest/gtest.h>

#include <functional>

#include "foundation/color.h"
#include "harness.h"

namespace skRadioToggleLib::testing {
namespace {

using foundation::rgbFromOle;

constexpr foundation::OleColor kFormBack = 0x00C08040;
// The form colour as a pixel, for comparing against composed output.
const gfx::Rgb kFormPixel = rgbFromOle(kFormBack);
constexpr int kX = 10, kY = 10;

struct Placed {
  Harness h{kFormBack};
  host::ControlSite* site = nullptr;
  skRadioToggle* button = nullptr;
  explicit Placed(int width = 100, int height = 20) {
    // The control's origin; at() adds it so tests use control-relative coordinates.
    site = &h.place("r", gfx::Rect::xywh(kX, kY, width, height));
    button = &Harness::control(*site);
    // An empty caption leaves only the glyph inked, so form pixels elsewhere stay plain.
    button->setCaption("");
    button->setSkin(cellColourSkin());
  }
  gfx::Rgb at(int x, int y) { return h.pixel(kX + x, kY + y); }
};

struct LookSetup {
  const char* name;
  std::int32_t look;
  std::function<void(Placed&)> apply;
};

TEST(RadioGlyph, CellOfValueAndLook) {
  const LookSetup looks[] = {
      {"normal", LookNormal, [](Placed&) {}},
      {"hover", LookHover, [](Placed& p) { p.h.move(kX + 5, kY + 5); }},
      {"pressed", LookPressed, [](Placed& p) { p.h.move(kX + 5, kY + 5), p.h.down(); }},
      {"disabled", LookDisabled, [](Placed& p) { p.button->setEnabled(false); }},
  };
  for (bool value : {false, true})
    for (const auto& look : looks) {
      Placed p;
      p.button->setValue(value);
      look.apply(p);
      // The cell index matches paintGlyph's look + 4 × value; for example, pressed and selected
      // picks cell LookPressed + 4.
      const int cell = look.look + 4 * (value ? 1 : 0);
      // The glyph sits at (0, 1), so control point (3, 4) reads skin pixel (3, 3) and (12, 13)
      // reads (12, 12). Both miss the special pixel at (1, 1) and the mask pixel at (6, 6).
      EXPECT_EQ(p.at(3, 4), cellColour(cell)) << "value " << value << ", " << look.name;
      EXPECT_EQ(p.at(12, 13), cellColour(cell)) << "value " << value << ", " << look.name;
    }
}

// The hover glyph is drawn over what was there: the mask pixel keeps showing
// what lies beneath.
TEST(RadioGlyph, HoverDrawsTheGlyphStraightOntoTheSurface) {
  Placed p;
  p.button->setCaption("AB");
  const gfx::Rgb captionInk = p.at(20, 6);
  // Form point (70, 20) is over the caption area but still inside the button, so the glyph changes
  // to its hover cell.
  p.h.move(kX + 60, kY + 10);
  EXPECT_EQ(p.at(3, 4), cellColour(1));
  // Control point (6, 7) reads skin pixel (6, 6), the magenta mask, so the form shows through even
  // after the direct redraw.
  EXPECT_EQ(p.at(6, 7), kFormPixel);
  // Only the glyph is redrawn on hover, so the caption ink is untouched.
  EXPECT_EQ(p.at(20, 6), captionInk);
}

TEST(RadioGlyph, TransparentBackgroundShowsTheForm) {
  Placed p;
  ASSERT_EQ(p.button->BackStyle(), skRDBackTransparent);
  EXPECT_EQ(p.at(6, 7), kFormPixel);
  EXPECT_EQ(p.at(60, 10), kFormPixel);
  // OLE colours are stored as 0x00BBGGRR, so 0x000000FF is pure red.
  p.button->setBackColor(0x000000FF);
  p.button->setBackStyle(skRDBackOpaque);  // shows at the next paint
  p.site->surface().refresh();
  EXPECT_EQ(p.at(6, 7), gfx::rgb(255, 0, 0));
  EXPECT_EQ(p.at(60, 10), gfx::rgb(255, 0, 0));
}

TEST(RadioGlyph, TransparentButtonStillTakesTheMouse) {
  Placed p;
  // Form (70, 20) falls inside the button, which spans (10, 10) to (110, 30). A click lands there
  // even where nothing is painted.
  p.h.run("move 70 20; click");
  EXPECT_TRUE(p.button->Value());
}

TEST(RadioGlyph, WithoutUseMaskColorTheCellIsCopiedOpaque) {
  Placed p;
  p.button->setUseMaskColor(false);
  // With the mask off, the magenta centre pixel is copied as it is.
  EXPECT_EQ(p.at(6, 7), gfx::rgb(255, 0, 255));
}

TEST(RadioGlyph, MaskColorReachesTheBlitUntranslated) {
  const gfx::Rgb face = foundation::systemColor(foundation::COLOR_BTNFACE);
  Placed p;
  // The skin's (1, 1) pixel is the button-face colour, read at control point (1, 2).
  p.button->setSkin(cellColourSkin(face));
  p.button->setMaskColor(foundation::systemColorRef(foundation::COLOR_BTNFACE));
  // A system-colour reference is not translated before the blit, so it matches no pixel and the
  // face pixel stays visible.
  EXPECT_EQ(p.at(1, 2), face);
  p.button->setMaskColor(foundation::oleFromRgb(face));
  // The same colour as a plain RGB matches, so that pixel becomes transparent.
  EXPECT_EQ(p.at(1, 2), kFormPixel);
}

TEST(RadioLayout, GlyphSideAndCaptionRectangle) {
  Placed p;
  EXPECT_EQ(p.button->glyphPosition(), (gfx::Point{0, 1}));
  // For a 100 × 20 control the caption rectangle is {18, 1, 100 − 5, 20 − 5}.
  EXPECT_EQ(p.button->captionRect(), (gfx::Rect{18, 1, 95, 15}));
  p.button->setAlignment(AlignRight);
  // Right alignment puts the glyph at 100 − 13 = 87, so the caption's right edge is 87 − 5 = 82.
  EXPECT_EQ(p.button->glyphPosition(), (gfx::Point{87, 1}));
  EXPECT_EQ(p.button->captionRect(), (gfx::Rect{5, 1, 82, 15}));
  EXPECT_EQ(p.at(87 + 3, 4), cellColour(0));
}

TEST(RadioCaption, ColoursAndPrefix) {
  Placed p;
  // 0x00FF0000 in OLE byte order is blue.
  p.button->setForeColor(0x00FF0000);
  // "&&" draws a literal "&" and sets no access key, so "&" and then "B" are inked with nothing
  // after them.
  p.button->setCaption("&&B");
  EXPECT_EQ(p.at(20, 6), gfx::rgb(0, 0, 255));  // "&"
  EXPECT_EQ(p.at(26, 6), gfx::rgb(0, 0, 255));  // "B"
  EXPECT_EQ(p.at(32, 6), kFormPixel);
  p.button->setEnabled(false);
  // A disabled caption takes DisableTextColor, whose default is grey.
  EXPECT_EQ(p.at(20, 6), rgbFromOle(0x00808080));
}

// The rightmost column of row y in [from, to) that is not the form.
int rightmostInk(Placed& p, int y, int from, int to) {
  // Stays −1 when every column in the range shows the form.
  int last = -1;
  for (int x = from; x < to; ++x)
    if (p.at(x, y) != kFormPixel) last = x;
  return last;
}

TEST(RadioCaption, SingleLineCutsWithAnEllipsis) {
  Placed p;
  p.button->setSingleLine(true);
  p.button->setCaption("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  const int right = p.button->captionRect().right;
  // Rows 3 and 9 carry no ink at or beyond the caption rectangle's right edge, so the text is
  // clipped.
  EXPECT_EQ(rightmostInk(p, 3, right, 100), -1);  // nothing beyond the caption rectangle
  EXPECT_EQ(rightmostInk(p, 9, right, 100), -1);
  EXPECT_EQ(p.at(20, 13), kFormPixel);  // one line
  // the dots sit on the rows just above the baseline (row 10): row 9 reaches
  // further right than the letters' upper rows
  EXPECT_GT(rightmostInk(p, 9, 18, right), rightmostInk(p, 3, 18, right) + 6);
  p.button->setSingleLine(false);  // one word too long to wrap runs on, uncut
  // In word-break mode DT_NOCLIP lets the single unbreakable word run past the rectangle.
  EXPECT_NE(rightmostInk(p, 3, right, 100), -1);
}

TEST(RadioFocus, RectangleAroundTheMeasuredCaption) {
  Placed p;
  // An opaque white background makes any non-white pixel on row 0 belong to the focus rectangle.
  p.button->setBackColor(0x00FFFFFF);
  p.button->setBackStyle(skRDBackOpaque);
  p.button->setCaption("AB");
  p.site->setFocus();
  int inked = 0;
  for (int x = 0; x < 100; ++x)
    if (p.at(x, 0) != gfx::rgb(255, 255, 255)) {
      // Row 0 is captionRect.top − 1. The dotted edge starts at captionRect.left − 1 = 17 and ends
      // one pixel past the measured right of "AB".
      EXPECT_GE(x, 17);
      EXPECT_LE(x, 30);
      ++inked;
    }
  EXPECT_GT(inked, 3);
}

TEST(RadioResources, PaintsAndDestructionReleaseWhatTheyMake) {
  Harness h;
  // Baseline gfx object counts before any button exists.
  const gfx::LiveCounts empty = gfx::liveCounts();
  auto& site = h.place("r", gfx::Rect::xywh(kX, kY, 100, 20));
  auto& button = Harness::control(site);
  button.setCaption("Some caption");
  h.form->compose();
  const gfx::LiveCounts placed = gfx::liveCounts();
  button.setValue(true);
  button.setUseMaskColor(false);
  h.run("move 20 15; down; up; move 200 200; wait 60");
  site.setFocus();
  h.form->compose();
  // Hover and press redraws, focus painting and opaque glyph copies leave no extra live objects.
  EXPECT_EQ(gfx::liveCounts(), placed);
  h.form->destroy("r");
  // Destroying the button returns the counts to the baseline.
  EXPECT_EQ(gfx::liveCounts(), empty);
}

}  // namespace
}  // namespace skRadioToggleLib::testing
