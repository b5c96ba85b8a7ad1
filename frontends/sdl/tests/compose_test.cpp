/*
 * Tests composeWindow. It builds a top-level window whose children are each filled with one
 * distinct colour, then reads pixels of the composed bitmap to check z-order, clipping to the
 * parent, hidden children and window shapes. It also checks that an unknown handle gives null.
 */
#include "sdlfront/compose.h"

#include <gtest/gtest.h>

#include "win/window_system.h"

namespace {

constexpr gfx::Rgb kBack = 0xFF0000, kChild = 0x00FF00, kGrand = 0x0000FF, kHidden = 0xFFFFFF,
                   kShaped = 0xFFFF00;

// Creates a window as WS_CHILD under `parent`, or as WS_POPUP when `parent` is 0, and shows it
// unless told not to. It fills the surface with one colour, so each pixel of the composition shows
// which window drew it.
win::Hwnd make(win::WindowSystem& ws, win::Hwnd parent, gfx::Rect r, gfx::Rgb colour,
               bool visible = true) {
  win::CreateParams p;
  p.className = "Probe";
  p.parent = parent;
  p.rect = r;
  p.style = (parent ? win::WS_CHILD : win::WS_POPUP) | (visible ? win::WS_VISIBLE : 0u);
  const win::Hwnd h = ws.create(p);
  ws.surface(h)->fill(colour);
  return h;
}

TEST(ComposeWindow, ChildrenInZOrderClippedHiddenAndShaped) {
  win::WindowSystem ws;
  const win::Hwnd top = make(ws, 0, gfx::Rect::xywh(100, 100, 40, 30), kBack);
  const win::Hwnd child = make(ws, top, gfx::Rect::xywh(5, 5, 10, 10), kChild);
  make(ws, child, gfx::Rect::xywh(8, 8, 6, 6), kGrand);  // runs past its parent
  make(ws, top, gfx::Rect::xywh(20, 20, 5, 5), kHidden, false);
  const win::Hwnd shaped = make(ws, top, gfx::Rect::xywh(25, 5, 4, 4), kShaped);
  std::vector<std::uint8_t> inside(16, 0);
  // Index y*4 is the first cell of row y in the 4-wide mask, so only column 0 is set to 1.
  for (int y = 0; y < 4; ++y) inside[static_cast<std::size_t>(y * 4)] = 1;  // left column only
  ws.setShape(shaped, inside, 4, 4);

  const gfx::BitmapPtr out = sdlfront::composeWindow(ws, top);
  ASSERT_TRUE(out);
  ASSERT_EQ(out->size(), (gfx::Size{40, 30}));
  struct Probe {
    int x, y;
    gfx::Rgb want;
  };
  // The child at (5,5), size 10, covers top pixels 5 to 14. The grandchild at the child's (8,8)
  // lands at (13,13) and would reach 18, but (15,15) falls back to the back colour. The shaped
  // child at (25,5) keeps only x=25.
  const Probe probes[] = {
      {0, 0, kBack},    {39, 29, kBack},  {5, 5, kChild},  {12, 12, kChild},
      {13, 13, kGrand}, {14, 14, kGrand}, {15, 15, kBack},  // grandchild cut at its parent's edge
      {16, 13, kBack},  {22, 22, kBack},                    // hidden child not drawn
      {25, 6, kShaped}, {26, 6, kBack},   {28, 8, kBack},   // outside the shape
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    EXPECT_EQ(out->pixel(p.x, p.y), p.want);
  }
}

TEST(ComposeWindow, NoWindowGivesNothing) {
  win::WindowSystem ws;
  // 12345 was never returned by create in this fresh window system.
  EXPECT_EQ(sdlfront::composeWindow(ws, 12345), nullptr);
}

}  // namespace
