// What the user sees of the box: the border, the dynamic border, the
// style-2 focus bar and the drop button's three slices and arrow in each
// state, drawn with a skin whose every slice has its own colour.

#include <gtest/gtest.h>

#include "foundation/color.h"
#include "harness.h"

namespace skDropFieldLib::testing {
namespace {

using foundation::rgbFromOle;
constexpr int kX = 10, kY = 10;

struct Painted {
  Harness h;
  host::ControlSite* site = nullptr;
  skDropField* c = nullptr;
  explicit Painted(int w = 100) {
    site = &h.place("c", gfx::Rect::xywh(kX, kY, w, 20));
    c = &Harness::control(*site);
    c->setText("");
    c->setButtonSkin(sliceSkin());
    h.listen([this](host::ControlSite& s, const foundation::EventInfo& e, std::span<foundation::Variant>) {
      if (e.name != "MouseMove") h.log.push_back(s.name() + "." + e.name);
    });
  }
  gfx::Rgb at(int x, int y) { return h.pixel(kX + x, kY + y); }
};

// The button of a 100 x 20 box: (83, 2) 15 x 16, or OfficeXP (82, 1) 17 x 18.
void expectButton(Painted& p, int cell, bool officeXP, const char* what) {
  const int left = officeXP ? 82 : 83, top = officeXP ? 1 : 2, h = officeXP ? 18 : 16;
  const int right = left + (officeXP ? 16 : 14);
  EXPECT_EQ(p.at(right, top), topColour(cell)) << what;
  EXPECT_EQ(p.at(right, top + 1), topColour(cell)) << what;
  EXPECT_EQ(p.at(right, top + 2), midColour(cell)) << what;
  EXPECT_EQ(p.at(left, top + h - 3), midColour(cell)) << what;
  EXPECT_EQ(p.at(right, top + h - 2), bottomColour(cell)) << what;
  EXPECT_EQ(p.at(right, top + h - 1), bottomColour(cell)) << what;
  // the arrow's block at (5, 6) of the arrow, which stands centred
  const int ax = left + (officeXP ? 1 : 0), ay = top + (officeXP ? 1 : 0);
  EXPECT_EQ(p.at(ax + 5, ay + 6), arrowColour(cell == 3)) << what;
  EXPECT_EQ(p.at(ax + 8, ay + 9), arrowColour(cell == 3)) << what;
  EXPECT_EQ(p.at(ax + 4, ay + 6), midColour(cell)) << what;  // magenta shows the face
}

TEST(DropFieldButton, SlicesAndArrowOfEachState) {
  struct Case {
    const char* what;
    int cell;
    void (*apply)(Painted&);
  } cases[] = {
      {"normal", 0, [](Painted&) {}},
      {"hover", 1, [](Painted& p) { p.h.move(kX + 20, kY + 8); }},
      {"pressed", 2, [](Painted& p) { p.h.move(kX + 90, kY + 8), p.h.down(); }},
      {"disabled", 3, [](Painted& p) { p.c->setEnabled(false); }},
  };
  for (bool xp : {false, true})
    for (const auto& k : cases) {
      Painted p;
      if (xp) p.c->setButtonStyle(ButtonOfficeXP);
      k.apply(p);
      expectButton(p, k.cell, xp, k.what);
    }
}

TEST(DropFieldBorder, FlatBorderAndTheDynamicBorderWhileHovering) {
  Painted p;
  p.c->setDynamicBorder(true);
  const gfx::Rgb border = rgbFromOle(p.c->BorderColor());
  const gfx::Rgb white = gfx::rgb(255, 255, 255);
  EXPECT_EQ(p.at(0, 0), border);
  EXPECT_EQ(p.at(99, 19), border);
  EXPECT_EQ(p.at(1, 1), white);

  p.h.move(kX + 20, kY + 8);  // over the edit child
  EXPECT_EQ(p.h.joinedLog(), "c.MouseInto");
  EXPECT_TRUE(p.c->hovering());
  const gfx::Rgb shadow = rgbFromOle(p.c->BorderShadowColor()), light = rgbFromOle(p.c->BorderHeightColor());
  EXPECT_EQ(p.at(0, 0), white);  // outer top and left stay background
  EXPECT_EQ(p.at(0, 10), white);
  EXPECT_EQ(p.at(1, 1), shadow);
  EXPECT_EQ(p.at(98, 10), shadow);
  EXPECT_EQ(p.at(99, 10), light);
  EXPECT_EQ(p.at(50, 19), light);

  p.h.move(kX + 99, kY + 19);  // the edge still counts as inside
  p.h.wait(60);
  EXPECT_TRUE(p.c->hovering());
  p.h.move(300, 300);
  p.h.wait(60);
  EXPECT_EQ(p.h.joinedLog(), "c.MouseInto c.MouseLeave");
  EXPECT_EQ(p.at(0, 0), border);
  expectButton(p, 0, false, "after leaving");
}

TEST(DropFieldBorder, DropListStyleShowsTheFocusBar) {
  Painted p;
  p.c->setStyle(StyleDropList);
  p.c->setHeightColor(0x0000FF00);
  const gfx::Rgb bar = gfx::rgb(0, 255, 0);
  EXPECT_EQ(p.at(10, 9), gfx::rgb(255, 255, 255));
  p.site->setFocus();
  EXPECT_EQ(p.at(10, 9), bar);
  EXPECT_EQ(p.at(3, 3), bar);
  EXPECT_EQ(p.at(80, 16), bar);   // to the button's left - 2
  EXPECT_EQ(p.at(81, 10), gfx::rgb(255, 255, 255));
  EXPECT_EQ(foundation::getProperty(*p.c->constituent("Label1"), "ForeColor").toColor(), p.c->SelectTextColor());
  p.h.windows.setFocus(0);
  p.h.settle();
  EXPECT_EQ(p.at(10, 9), gfx::rgb(255, 255, 255));
}

}  // namespace
}  // namespace skDropFieldLib::testing
