// paint(state) of a 100 x 30 button with the built-in skin, a bitmap picture
// and a caption. Goal: under 20 us a paint, and nothing that grows with the
// number of paints (the live drawing objects and the resident memory after
// the run are reported as counters).

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

#include "gfx/objects.h"
#include "host/control_site.h"
#include "host/form.h"
#include "host/registry.h"
#include "skPushPad/skPushPad.h"
#include "win/window_system.h"

namespace {

using namespace skPushPadLib;

long residentKiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * 4;
}

int liveTotal() {
  int n = 0;
  for (int k : gfx::liveCounts().byKind) n += k;
  return n;
}

void BM_Paint(benchmark::State& state) {
  win::WindowSystem windows;
  host::Registry registry;
  registry.add(skPushPadClassInfo());
  host::Form form(windows, registry);
  auto& pad = static_cast<skPushPad&>(form.create("b", "skPushPad", {10, 10, 110, 40}).control());
  auto picture = std::make_shared<gfx::Bitmap>(16, 16);
  picture->fill(0x3366CC);
  for (int i = 0; i < 16; ++i) picture->setPixel(i, i, 0xFF00FF);  // some mask pixels
  pad.setPicture(gfx::Picture::fromBitmap(picture));
  pad.setCaption("&Push");

  switch (state.range(0)) {
    case StatePressed: pad.onMouseDown(1, 0, 5, 5); break;
    case StateDisabled: pad.setEnabled(false); break;
    case StateHover: pad.onMouseMove(0, 0, 5, 5); break;
    case StateFocus: pad.onEnterFocus(); break;
    default: break;
  }
  if (pad.visualState() != state.range(0)) state.SkipWithError("state not reached");

  pad.onPaint();  // warm: the drawing font is made once
  const int liveBefore = liveTotal();
  const long rssBefore = residentKiB();
  for (auto _ : state) pad.onPaint();
  state.counters["live_objects_delta"] = liveTotal() - liveBefore;
  state.counters["rss_delta_KiB"] = static_cast<double>(residentKiB() - rssBefore);
}
BENCHMARK(BM_Paint)->DenseRange(0, 4)->ArgName("state")->Unit(benchmark::kMicrosecond);

// 100 000 paints in one go: resident memory must not grow with the count.
void BM_PaintHundredThousand(benchmark::State& state) {
  win::WindowSystem windows;
  host::Registry registry;
  registry.add(skPushPadClassInfo());
  host::Form form(windows, registry);
  auto& pad = static_cast<skPushPad&>(form.create("b", "skPushPad", {10, 10, 110, 40}).control());
  pad.setPicture(gfx::Picture::fromBitmap(std::make_shared<gfx::Bitmap>(16, 16)));
  pad.setCaption("&Push");
  pad.onPaint();
  const int liveBefore = liveTotal();
  const long rssBefore = residentKiB();
  for (auto _ : state)
    for (int i = 0; i < 100000; ++i) pad.onPaint();
  state.counters["live_objects_delta"] = liveTotal() - liveBefore;
  state.counters["rss_delta_KiB"] = static_cast<double>(residentKiB() - rssBefore);
}
BENCHMARK(BM_PaintHundredThousand)->Iterations(1)->Unit(benchmark::kMillisecond);

// The pointer path through the container: one move over the button (the
// window under the pointer is asked, then MouseMove), and one hover tick (the
// window test). The button draws into its back buffer, so any copy of that
// buffer to the window on the way shows here. Argument: the button's width.
struct Hovered {
  win::WindowSystem windows;
  host::Registry registry;
  std::unique_ptr<host::Form> form;
  explicit Hovered(int width) {
    registry.add(skPushPadClassInfo());
    form = std::make_unique<host::Form>(windows, registry);
    form->create("b", "skPushPad", {10, 10, 10 + width, 10 + width * 3 / 10});
    windows.inputMouseMove(windows.clientToScreen(form->hwnd(), {15, 12}));  // entered: hover look
  }
};

void BM_MouseMoveOver(benchmark::State& state) {
  Hovered h(static_cast<int>(state.range(0)));
  const gfx::Point a = h.windows.clientToScreen(h.form->hwnd(), {15, 12});
  const gfx::Point b = h.windows.clientToScreen(h.form->hwnd(), {16, 13});
  bool flip = false;
  for (auto _ : state) {
    h.windows.inputMouseMove(flip ? a : b);
    flip = !flip;
  }
}
BENCHMARK(BM_MouseMoveOver)->Arg(100)->Arg(400)->ArgName("width")->Unit(benchmark::kMicrosecond);

void BM_HoverTick(benchmark::State& state) {
  Hovered h(static_cast<int>(state.range(0)));
  for (auto _ : state) h.windows.advance(30);  // one tick of the 30 ms hover timer
}
BENCHMARK(BM_HoverTick)->Arg(100)->Arg(400)->ArgName("width")->Unit(benchmark::kMicrosecond);

}  // namespace
