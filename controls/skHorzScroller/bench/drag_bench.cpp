// A value change during a drag on a 300-pixel bar: one track stretch, one
// copy of the composed thumb, the refresh and the Scroll event. Goal: under
// 10 microseconds.

#include <benchmark/benchmark.h>

#include "host/control_site.h"
#include "host/form.h"
#include "host/registry.h"
#include "skHorzScroller/skHorzScroller.h"
#include "win/window_system.h"

namespace {

void BM_DragValueChange(benchmark::State& state) {
  win::WindowSystem windows;
  host::Registry registry;
  registry.add(skHorzScrollerLib::skHorzScrollerClassInfo());
  host::Form form(windows, registry);
  auto& site = form.create("b", "skHorzScroller", gfx::Rect::xywh(0, 0, 300, 17));
  auto& bar = static_cast<skHorzScrollerLib::skHorzScroller&>(site.control());
  const auto thumb = bar.geometry();
  const float grip = static_cast<float>(thumb.thumbStart + 2);
  bar.onMouseDown(1, 0, grip, 8);
  float x = 100;
  for (auto _ : state) {
    x = x == 100 ? 180 : 100;  // every move changes the value
    bar.onMouseMove(1, 0, x, 8);
    benchmark::DoNotOptimize(bar.Value());
  }
}
BENCHMARK(BM_DragValueChange);

}  // namespace
