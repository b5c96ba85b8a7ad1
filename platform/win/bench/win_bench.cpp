// Goal: a hover tick that finds nothing to do, and a mouse move routed to a
// control, each well under 1 microsecond.

#include <benchmark/benchmark.h>

#include "win/window_system.h"

namespace {

using namespace win;

// A form of twenty controls in a grid of 5 x 4, each 60 x 24 pixels.
struct Form {
  WindowSystem ws;
  Hwnd form = 0;
  std::vector<Hwnd> controls;
  long received = 0;

  Form() {
    CreateParams f;
    f.className = "ThunderForm";
    f.rect = gfx::Rect::xywh(100, 100, 640, 480);
    form = ws.create(f);
    for (int i = 0; i < 20; ++i) {
      CreateParams c;
      c.className = "skPushPad";
      c.parent = form;
      c.rect = gfx::Rect::xywh(10 + (i % 5) * 70, 10 + (i / 5) * 30, 60, 24);
      c.proc = [this](Hwnd h, Msg m, WParam w, LParam l) {
        if (m == WM_MOUSEMOVE) ++received;
        return ws.defWindowProc(h, m, w, l);
      };
      controls.push_back(ws.create(c));
    }
  }
};

// The push button's 30 ms hover tick while the pointer stays on it.
void BM_HoverTickNothingToDo(benchmark::State& state) {
  Form f;
  const Hwnd button = f.controls[12];
  f.ws.inputMouseMove(f.ws.clientToScreen(button, {30, 12}));
  long inside = 0;
  f.ws.setTimer(button, 1, 30, [&](Hwnd h, std::uint32_t) {
    if (f.ws.windowFromPoint(f.ws.cursorPos()) == h) ++inside;
  });
  for (auto _ : state) f.ws.advance(30);
  benchmark::DoNotOptimize(inside);
  if (inside != static_cast<long>(state.iterations())) state.SkipWithError("tick missed the button");
}
BENCHMARK(BM_HoverTickNothingToDo);

// Pointer moves back and forth over one control: hit testing, client
// coordinates and delivery to its procedure.
void BM_MouseMoveRouted(benchmark::State& state) {
  Form f;
  const Hwnd button = f.controls[17];
  const gfx::Point p1 = f.ws.clientToScreen(button, {5, 5});
  const gfx::Point p2 = f.ws.clientToScreen(button, {50, 20});
  bool flip = false;
  for (auto _ : state) {
    f.ws.inputMouseMove(flip ? p1 : p2);
    flip = !flip;
  }
  if (f.received != static_cast<long>(state.iterations())) state.SkipWithError("moves lost");
}
BENCHMARK(BM_MouseMoveRouted);

}  // namespace
