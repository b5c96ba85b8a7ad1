// What the user sees of the layout: the border, the grey ring, the editor
// area beside the skinned bars in each mode, wrapping, and the smallest box.

#include <gtest/gtest.h>

#include "gfx/objects.h"
#include "harness.h"

namespace skEditFieldLib::testing {
namespace {

// 150 x 100 at (20, 30): inside the border and ring the editors have
// 146 x 96 from (2, 2); a bar takes 17 of that.
const gfx::Rect kAt = gfx::Rect::xywh(20, 30, 150, 100);

struct ModeCase {
  const char* what;
  bool multiLine;
  std::int32_t scrollBars;
  gfx::Rect editor;  // in the box's pixels
  bool hs, vs;
};

const ModeCase kModes[] = {
    {"single line", false, 0, gfx::Rect::xywh(2, 2, 146, 96), false, false},
    {"multi, none", true, 0, gfx::Rect::xywh(2, 2, 146, 96), false, false},
    {"multi, horizontal", true, 1, gfx::Rect::xywh(2, 2, 146, 79), true, false},
    {"multi, vertical", true, 2, gfx::Rect::xywh(2, 2, 129, 96), false, true},
    {"multi, both", true, 3, gfx::Rect::xywh(2, 2, 129, 79), true, true},
};

TEST(EditFieldLayout, EditorAreaBesideTheSkinnedBarsInEachMode) {
  for (const ModeCase& m : kModes) {
    Harness h;
    h.load("e", kAt, m.multiLine, m.scrollBars);
    const auto shot = h.shot();
    const auto px = [&](int x, int y) { return h.at(shot, kAt, x, y); };
    SCOPED_TRACE(m.what);
    // The outline on all four sides, the ring inside it.
    for (const auto& [x, y] : {std::pair{0, 50}, {149, 50}, {75, 0}, {75, 99}, {0, 0}, {149, 99}})
      EXPECT_EQ(px(x, y), kBorder) << x << "," << y;
    for (const auto& [x, y] : {std::pair{1, 50}, {148, 50}, {75, 1}, {75, 98}}) EXPECT_EQ(px(x, y), kFace) << x << "," << y;
    // The editor: white to its last pixel (no system bar shows).
    const gfx::Rect& e = m.editor;
    for (const auto& [x, y] : {std::pair{e.left, e.top}, {e.right - 1, e.top}, {e.left, e.bottom - 1},
                               {e.right - 1, e.bottom - 1}, {e.left + e.width() / 2, e.bottom - 1},
                               {e.right - 1, e.top + e.height() / 2}})
      EXPECT_EQ(px(x, y), kWhite) << x << "," << y;
    // HS below it along the editor's width: disabled arrows and the track.
    if (m.hs) {
      EXPECT_EQ(px(2, 81), kHSkin.decArrow(3));
      EXPECT_EQ(px(18, 97), kHSkin.decArrow(3));
      EXPECT_EQ(px(19, 89), kHSkin.track());
      EXPECT_EQ(px(e.right - 17, 89), kHSkin.incArrow(3));
      EXPECT_EQ(px(e.right - 1, 97), kHSkin.incArrow(3));
    } else {
      EXPECT_EQ(px(10, 97), kWhite);
    }
    // VS right of it along the editor's height.
    if (m.vs) {
      EXPECT_EQ(px(131, 2), kVSkin.decArrow(3));
      EXPECT_EQ(px(147, 18), kVSkin.decArrow(3));
      EXPECT_EQ(px(139, 19), kVSkin.track());
      EXPECT_EQ(px(139, e.bottom - 1), kVSkin.incArrow(3));
    }
    // Both: the corner between them shows the face.
    if (m.hs && m.vs) {
      EXPECT_EQ(px(139, 89), kFace);
    }
    if (!m.hs && !m.vs) {
      EXPECT_EQ(px(139, 89), kWhite);
    }
  }
}

// Modes 0 and 2 wrap a long line at the editor's right edge; 1 and 3 keep it
// on one row (which runs past the edge).
TEST(EditFieldLayout, WrappingInModesNoneAndVerticalOnly) {
  // Words of 8 characters (48 pixels with the blank after them): two fit a
  // wrapping row of 144 pixels.
  const std::string longWord = "aaaaaaaa aaaaaaaa aaaaaaaa aaaaaaaa aaaaaaaa";
  for (const ModeCase& m : kModes) {
    if (!m.multiLine) continue;
    Harness h;
    h.load("e", kAt, true, m.scrollBars, longWord);
    const auto shot = h.shot();
    SCOPED_TRACE(m.what);
    // SkTest at 9 pt: 12-pixel rows, ink from row 0 to 8 of each.
    bool secondRowInk = false;
    for (int x = 3; x < 100; ++x)
      if (h.at(shot, kAt, x, 2 + 12 + 4) != kWhite) secondRowInk = true;
    const bool wraps = m.scrollBars == 0 || m.scrollBars == 2;
    EXPECT_EQ(secondRowInk, wraps);
    // The first row reaches the editor's right edge when it does not wrap.
    EXPECT_EQ(h.at(shot, kAt, m.editor.right - 4, 2 + 4) != kWhite, !wraps);
  }
}

// Visible lines and columns come from the editor's formatting rectangle and
// the font; the bars page by one less, and by one at least on a small box.
TEST(EditFieldLayout, LargeChangeIsOneLessThanWhatIsVisibleAndAtLeastOne) {
  struct Case {
    int w, h;
    std::int32_t lines, columns, vsLarge, hsLarge;
  };
  // Mode 3: the editor's formatting rectangle is (w - 4 - 17 - 1) wide, (h - 4 - 17) high.
  for (const Case& c : {Case{150, 100, 7, 21, 6, 20}, Case{60, 40, 2, 6, 1, 5}, Case{60, 30, 1, 6, 1, 5},
                        Case{60, 25, 0, 6, 1, 5}, Case{40, 50, 2, 3, 1, 2}}) {
    Harness h;
    skEditField& box = h.load("e", gfx::Rect::xywh(10, 10, c.w, c.h), true, 3);
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_EQ(box.VisibleLines(), c.lines);
    EXPECT_EQ(box.VisibleColumns(), c.columns);
    EXPECT_EQ(Harness::get(box.constituent("VS"), "LargeChange").toInt32(), c.vsLarge);
    EXPECT_EQ(Harness::get(box.constituent("HS"), "LargeChange").toInt32(), c.hsLarge);
  }
}

// A box sized to nothing grows to hold its 1-pixel editor and the border.
TEST(EditFieldLayout, ABoxSizedToZeroGrowsToFivePixels) {
  Harness h;
  h.load("e", kAt, false, 0, "x");
  host::ControlSite& s = *h.form->find("e");
  for (const auto& [w, hh, ew, eh] : {std::tuple{0, 40, 5, 40}, {40, 0, 40, 5}, {0, 0, 5, 5}, {1, 1, 5, 5}, {3, 3, 3, 3}}) {
    s.setRect(gfx::Rect::xywh(20, 30, w, hh));
    auto& x = *s.extenderObject();
    EXPECT_EQ(foundation::getProperty(x, "Width").toInt32(), ew * 15) << w << "x" << hh;
    EXPECT_EQ(foundation::getProperty(x, "Height").toInt32(), eh * 15) << w << "x" << hh;
  }
  // Grown, the single-line editor is 1 pixel wide at (2, 2).
  s.setRect(gfx::Rect::xywh(20, 30, 0, 40));
  const auto shot = h.shot();
  EXPECT_EQ(shot->pixel(20, 40), kBorder);
  EXPECT_EQ(shot->pixel(21, 40), kFace);
  EXPECT_EQ(shot->pixel(22, 40), kWhite);
  EXPECT_EQ(shot->pixel(23, 40), kFace);
  EXPECT_EQ(shot->pixel(24, 40), kBorder);
}

TEST(EditFieldLayout, BorderColorRepaints) {
  Harness h;
  skEditField& box = h.load("e", kAt, true, 3);
  box.setBorderColor(0x000000FF);
  EXPECT_EQ(h.shot()->pixel(20, 80), gfx::rgb(255, 0, 0));
  EXPECT_EQ(box.BorderColor(), 0x000000FFU);
}

TEST(EditFieldLayout, DrawingObjectsAreAllReleased) {
  const auto before = gfx::liveCounts();
  {
    Harness h;
    const auto empty = gfx::liveCounts();
    skEditField& box = h.load("e", kAt, true, 3, "one\r\ntwo");
    const auto cycle = [&] {
      box.setBorderColor(0x00123456);
      box.setBackColor(0x00EEEEEE);
      box.setText("three\r\nfour");
      h.form->find("e")->setRect(gfx::Rect::xywh(20, 30, 200, 120));
      h.form->find("e")->setRect(kAt);
      h.shot();
    };
    cycle();
    const auto placed = gfx::liveCounts();
    cycle();
    cycle();
    EXPECT_EQ(gfx::liveCounts(), placed);
    h.form->destroy("e");
    EXPECT_EQ(gfx::liveCounts(), empty);
  }
  EXPECT_EQ(gfx::liveCounts(), before);
}

}  // namespace
}  // namespace skEditFieldLib::testing
