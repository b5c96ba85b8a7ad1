// What a control's surface gives it and what the user then sees: background,
// transparency, hit testing, shapes, the persistent back buffer, units.

#include <gtest/gtest.h>

#include "gfx/draw.h"
#include "test_control.h"
#include "text/draw_text.h"

namespace probe {
namespace {

constexpr gfx::Rgb kFormPixel = 0x996633;   // the desk form's back colour
constexpr gfx::Rgb kButtonFace = 0xD4D0C8;  // a probe's default back colour

gfx::Rgb at(const gfx::BitmapPtr& b, int x, int y) { return b->pixel(x, y) & 0xFFFFFF; }

TEST(Surface, OpaqueControlsFillTheirBackColourAndDrawOverIt) {
  Desk d;
  d.place("A", gfx::Rect::xywh(10, 10, 20, 20));
  auto img = d.form->compose();
  EXPECT_EQ(at(img, 5, 5), kFormPixel);
  EXPECT_EQ(at(img, 10, 10), kButtonFace);
  EXPECT_EQ(at(img, 12, 12), kSquare);
  EXPECT_EQ(at(img, 29, 29), kButtonFace);
  EXPECT_EQ(at(img, 30, 30), kFormPixel);
}

TEST(Surface, TransparentControlsShowWhatLiesBeneath) {
  Desk d;
  d.place("Under", gfx::Rect::xywh(10, 10, 20, 20));
  Probe::nextDefaults().backStyle = 0;
  auto& top = d.place("Over", gfx::Rect::xywh(0, 0, 16, 16));
  auto img = d.form->compose();
  EXPECT_EQ(at(img, 1, 1), kFormPixel);     // the form through the control
  EXPECT_EQ(at(img, 2, 2), kSquare);        // what the control draws
  EXPECT_EQ(at(img, 11, 11), kButtonFace);  // the control below through it
  EXPECT_EQ(at(img, 12, 12), kSquare);      // ... with its own square
  // The surface itself holds the captured background.
  EXPECT_EQ(d.windows.surface(top.hwnd())->pixel(11, 11) & 0xFFFFFF, kButtonFace);
}

TEST(Surface, AHitTestMissPassesTheClickToTheControlBelow) {
  Desk d;
  auto& under = d.place("Under", gfx::Rect::xywh(0, 0, 40, 40));
  Probe::nextDefaults().backStyle = 0;
  auto& over = d.place("Over", gfx::Rect::xywh(0, 0, 40, 40));
  d.moveTo(20, 20);  // not on the square of Over
  d.press();
  d.release();
  EXPECT_EQ(d.events.back(), "Under.Click");
  d.moveTo(3, 3);  // on it
  d.press();
  d.release();
  EXPECT_EQ(d.events.back(), "Over.Click");
  EXPECT_NE(join(probeOf(over).log).find("HitTest 3,3"), std::string::npos);
  probeOf(over).hitEverything = true;
  d.moveTo(20, 20);
  d.press();
  d.release();
  EXPECT_EQ(d.events.back(), "Over.Click");
  (void)under;
}

TEST(Surface, AMaskPictureShapesATransparentControl) {
  Desk d;
  Probe::nextDefaults().backStyle = 0;
  auto& a = d.place("A", gfx::Rect::xywh(0, 0, 20, 10));
  auto maskBmp = std::make_shared<gfx::Bitmap>(20, 10);
  maskBmp->fill(0xFF00FF);  // magenta: outside
  for (int y = 0; y < 10; ++y)
    for (int x = 10; x < 20; ++x) maskBmp->setPixel(x, y, 0x00FF00);
  a.surface().setMaskPicture(gfx::Picture::fromBitmap(maskBmp));
  a.surface().setPicture(gfx::Picture::fromBitmap(maskBmp));
  a.surface().refresh();
  auto img = d.form->compose();
  EXPECT_EQ(at(img, 5, 5), kFormPixel);  // cut away
  EXPECT_EQ(at(img, 15, 5), 0x00FF00u);  // the background picture, inside the shape
  auto screen = [&](int x, int y) { return d.windows.clientToScreen(d.form->hwnd(), {x, y}); };
  EXPECT_EQ(d.windows.windowFromPoint(screen(5, 5)), d.form->hwnd());
  EXPECT_EQ(d.windows.windowFromPoint(screen(15, 5)), a.hwnd());  // the shape takes the mouse
  a.surface().setBackStyle(1);  // opaque: the whole rectangle again
  EXPECT_EQ(d.windows.shape(a.hwnd()), nullptr);
}

TEST(Surface, AutoRedrawKeepsWhatWasDrawnAcrossPaintsAndResizes) {
  Desk d;
  Probe::nextDefaults().autoRedraw = true;
  auto& a = d.place("A", gfx::Rect::xywh(0, 0, 20, 20));
  auto& dc = a.surface().dc();
  gfx::Brush blue(0x0000FF);
  gfx::fillRect(dc, gfx::Rect::xywh(10, 10, 5, 5), blue);  // outside any Paint
  EXPECT_EQ(at(d.form->compose(), 12, 12), 0x0000FFu);
  a.surface().refresh();
  EXPECT_EQ(probeOf(a).log.back(), "Paint");
  EXPECT_EQ(at(d.form->compose(), 12, 12), 0x0000FFu);
  a.setRect(gfx::Rect::xywh(0, 0, 30, 30));
  d.windows.processPending();
  auto img = d.form->compose();
  EXPECT_EQ(at(img, 12, 12), 0x0000FFu);
  EXPECT_EQ(at(img, 25, 25), kButtonFace);
  EXPECT_EQ(a.surface().hDC(), dc.handle());
}

TEST(Surface, UnitsTextAndColours) {
  Desk d;
  auto& a = d.place("A", gfx::Rect::xywh(0, 0, 20, 20));
  auto& s = a.surface();
  using U = foundation::ScaleUnit;
  EXPECT_EQ(s.scaleX(1, U::Pixels, U::Twips), 15);
  EXPECT_EQ(s.scaleX(2540, U::HiMetric, U::Pixels), 96);
  EXPECT_EQ(s.scaleY(72, U::Points, U::Pixels), 96);
  EXPECT_EQ(s.scaleX(30, U::Twips, U::Pixels), 2);
  EXPECT_EQ(s.scaleY(4, U::Pixels, U::ContainerPosition), 60);
  s.setFont(foundation::Font::create(text::FontSpec{text::kTestFace, 9}));
  EXPECT_EQ(s.textWidth("ab"), 12);
  EXPECT_EQ(s.textWidth("中"), 12);
  EXPECT_EQ(s.textHeight("ab"), 12);
  EXPECT_EQ(s.textHeight("a\nb"), 24);
  EXPECT_EQ(text::fontOf(s.dc()).spec().face, text::kTestFace);
  s.setForeColor(0x000000FF);
  EXPECT_EQ(s.dc().textColor(), 0xFF0000u);
  s.setForeColor(0x80000011);
  EXPECT_EQ(s.dc().textColor(), 0x808080u);
  // Refresh paints at once.
  probeOf(a).log.clear();
  s.refresh();
  EXPECT_EQ(join(probeOf(a).log), "Paint");
}

}  // namespace
}  // namespace probe
