// What the user sees: the face pictures, the shape cut from the normal cell,
// the centred caption, and the drawing objects every face change releases.

#include <gtest/gtest.h>

#include "foundation/color.h"
#include "harness.h"

namespace skShapePadLib::testing {
namespace {

using foundation::rgbFromOle;

constexpr foundation::OleColor kFormBack = 0x00C08040;
const gfx::Rgb kFormPixel = rgbFromOle(kFormBack);
constexpr gfx::Rgb kEdge = gfx::rgb(1, 2, 3);  // the two left columns of every test cell

struct Placed {
  Harness h{kFormBack};
  host::ControlSite* site = nullptr;
  skShapePad* pad = nullptr;
  Placed() {
    site = &h.place("s", gfx::Rect::xywh(10, 10, 150, 60));
    pad = &Harness::control(*site);
    pad->setSkin(cellColourSkin());
    pad->setCaption("");
    h.move(200, 200);
    h.log.clear();
  }
  gfx::Rgb at(int x, int y) { return h.pixel(10 + x, 10 + y); }
};

TEST(ShapeFaces, CellPicturesAreOneCellOfTheSkin) {
  Placed p;
  auto face = p.site->surface().picture();
  ASSERT_TRUE(face);
  EXPECT_EQ(face->bitmap()->size(), (gfx::Size{20, 10}));
  EXPECT_EQ(p.at(10, 5), cellColour(0));
  p.h.run("move 20 15");
  EXPECT_EQ(p.at(10, 5), cellColour(1));
  EXPECT_NE(p.site->surface().picture(), face);  // a new picture every change
}

TEST(ShapeFaces, TheMaskPictureIsAlwaysTheNormalCell) {
  Placed p;
  p.pad->setEnabled(false);
  auto mask = p.site->surface().maskPicture();
  ASSERT_TRUE(mask);
  EXPECT_EQ(mask->bitmap()->pixel(10, 5), cellColour(0));
  EXPECT_EQ(p.at(10, 5), cellColour(3));
}

// A pixel of MaskColor in the normal cell is outside the control: the form
// shows there and the mouse goes to the form.
TEST(ShapeCutOut, MaskColorPixelsShowTheContainerAndTakeNoMouse) {
  Placed p;
  p.pad->setMaskColor(foundation::oleFromRgb(kEdge));
  p.pad->setBackStyle(BackTransparent);
  EXPECT_EQ(p.at(0, 5), kFormPixel);
  EXPECT_EQ(p.at(1, 5), kFormPixel);
  EXPECT_EQ(p.at(2, 5), cellColour(0));

  p.h.run("move 11 15");  // over the cut-away columns
  EXPECT_EQ(p.h.joinedLog(), "");
  p.h.run("move 13 15");
  EXPECT_EQ(p.h.joinedLog(), "s.MouseInto");
  EXPECT_EQ(p.at(0, 5), kFormPixel);  // the hover face is cut to the same shape
  EXPECT_EQ(p.at(2, 5), cellColour(1));
}

TEST(ShapeCutOut, OpaqueBackStyleKeepsTheWholeRectangle) {
  Placed p;
  p.pad->setMaskColor(foundation::oleFromRgb(kEdge));
  p.pad->setBackStyle(BackOpaque);
  EXPECT_EQ(p.at(0, 5), kEdge);
  p.h.run("move 11 15");
  EXPECT_EQ(p.h.joinedLog(), "s.MouseInto");
}

// In style 2 the cell height follows FrameCount: the shape and the face are
// cut again at the new size, the disabled face being the cell after the frames.
TEST(ShapeCutOut, FrameCountChangeCutsShapeAndFaceAtTheNewCellSize) {
  Placed p;
  p.pad->setStyle(StyleAnimation);
  p.pad->setFrameCount(4);
  p.pad->setSkin(cellColourSkin(5));  // 20 x 50: cells of 10
  p.pad->setMaskColor(foundation::oleFromRgb(kEdge));
  p.pad->setBackStyle(BackTransparent);
  p.pad->setFrameCount(1);  // cells of 25: skin rows 0 to 24
  EXPECT_EQ(p.site->rect(), gfx::Rect::xywh(10, 10, 20, 25));
  EXPECT_EQ(p.at(10, 5), cellColour(0));
  EXPECT_EQ(p.at(10, 15), cellColour(1));
  EXPECT_EQ(p.at(10, 24), cellColour(2));
  EXPECT_EQ(p.at(1, 20), kFormPixel);  // the edge columns are cut all the way down
  p.h.run("move 11 30");
  EXPECT_EQ(p.h.joinedLog(), "");
  p.h.run("move 15 30");  // below the first cell of 10: inside now
  EXPECT_EQ(p.h.joinedLog(), "s.MouseInto");
  p.h.run("move 200 200; wait 10");

  p.pad->setEnabled(false);
  p.pad->setFrameCount(4);
  EXPECT_EQ(p.at(10, 5), cellColour(4));
  EXPECT_EQ(p.at(10, 15), kFormPixel);
  p.pad->setFrameCount(1);  // the disabled face: skin rows 25 to 49
  EXPECT_EQ(p.at(10, 5), cellColour(3));
  EXPECT_EQ(p.at(10, 20), cellColour(4));
  // A new skin while disabled shows its disabled face too, not a frame.
  p.pad->setFrameCount(4);
  p.pad->setSkin(cellColourSkin(5));
  EXPECT_EQ(p.at(10, 5), cellColour(4));
}

// Placed smaller than a cell, a new button still shows its whole face.
TEST(ShapeCutOut, BuiltInSkinIsCutToItsBar) {
  Harness h{kFormBack};
  auto& site = h.place("s", gfx::Rect::xywh(10, 10, 8, 8));
  auto& pad = Harness::control(site);
  pad.setCaption("");
  pad.setBackStyle(BackTransparent);  // a new button's MaskColor is white
  EXPECT_EQ(h.pixel(10, 10), kFormPixel);                   // the white corner
  EXPECT_NE(h.pixel(10 + 46, 10 + 13), kFormPixel);         // the bar
  EXPECT_NE(h.pixel(10 + 46, 10 + 13), gfx::rgb(255, 255, 255));
  EXPECT_NE(h.pixel(10 + 88, 10 + 13), kFormPixel);  // the right end of the bar
  EXPECT_EQ(h.pixel(10 + 91, 10 + 13), kFormPixel);
}

TEST(ShapeCaption, CentredInTheForeColorAndDisabledColour) {
  Placed p;
  p.pad->setSkin(cellColourSkin(4, 92, 27));
  p.pad->setForeColor(0x00FF0000);  // blue; shows at the next paint
  p.pad->setCaption("AB");
  // SkTest 9 pt: 12 wide, 12 high plus 2 of external leading; centred on 92 x 27
  int left = 99, right = -1, top = 99, bottom = -1;
  for (int y = 0; y < 27; ++y)
    for (int x = 0; x < 92; ++x)
      if (p.at(x, y) == gfx::rgb(0, 0, 255)) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  EXPECT_EQ(left, 40);
  EXPECT_EQ(right, 50);  // 1-pixel gap after the last block
  EXPECT_GE(top, 6);
  EXPECT_LE(bottom, 20);
  p.pad->setDisableCaptionColor(0x0000FF00);
  p.pad->setEnabled(false);
  p.pad->Refresh();
  EXPECT_EQ(p.at(42, top + 2), gfx::rgb(0, 255, 0));
}

TEST(ShapeResources, FaceChangesAndDestructionReleaseWhatTheyMake) {
  Harness h;
  const gfx::LiveCounts empty = gfx::liveCounts();
  auto& site = h.place("s", gfx::Rect::xywh(10, 10, 150, 60));
  auto& pad = Harness::control(site);
  pad.setStyle(StyleFade);
  h.move(200, 200);
  h.form->compose();
  const gfx::LiveCounts placed = gfx::liveCounts();
  h.run("move 20 15; wait 100; down; up; wait 200; move 200 200; wait 300");
  pad.setEnabled(false);
  pad.setEnabled(true);
  pad.setStyle(StyleAnimation);
  pad.setFrameCount(3);
  h.run("move 20 15; wait 200; move 200 200; wait 20");
  h.form->compose();
  EXPECT_EQ(gfx::liveCounts(), placed);
  h.form->destroy("s");
  EXPECT_EQ(gfx::liveCounts(), empty);
}

}  // namespace
}  // namespace skShapePadLib::testing
