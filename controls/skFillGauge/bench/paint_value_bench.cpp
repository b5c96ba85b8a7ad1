// PaintValue on a 300 x 20 progress bar, through the Value setter: one copy
// of the frame's centre (stretched once when the frame was painted, kept
// since), one copy from the composed strip, the refresh and ChangValue.
// Goal: under 10 microseconds.

#include <benchmark/benchmark.h>

#include "host/control_site.h"
#include "host/form.h"
#include "host/registry.h"
#include "skFillGauge/skFillGauge.h"
#include "win/window_system.h"

namespace {

void run(benchmark::State& state, std::int32_t mode) {
  win::WindowSystem windows;
  host::Registry registry;
  registry.add(skFillGaugeLib::skFillGaugeClassInfo());
  host::Form form(windows, registry);
  auto& site = form.create("g", "skFillGauge", gfx::Rect::xywh(0, 0, 300, 20));
  auto& gauge = static_cast<skFillGaugeLib::skFillGauge&>(site.control());
  gauge.setMode(mode);
  std::int32_t v = 0;
  for (auto _ : state) {
    v = (v + 7) % 101;
    gauge.setValue(v);
    benchmark::DoNotOptimize(gauge.Value());
  }
}

void BM_PaintValueProgress(benchmark::State& state) { run(state, skFillGaugeLib::ModeProgress); }
void BM_PaintValueSearch(benchmark::State& state) { run(state, skFillGaugeLib::ModeSearch); }
BENCHMARK(BM_PaintValueProgress);
BENCHMARK(BM_PaintValueSearch);

}  // namespace
