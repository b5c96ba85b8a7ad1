// One step of the shaped button's cross-fade: the three contexts, two
// bitmaps, the blend, the snapshot and the surface taking the new face.
// Goal: under 20 microseconds.

#include <benchmark/benchmark.h>

#include "../tests/harness.h"

namespace {

using skShapePadLib::testing::Harness;

void BM_ShapeFadeStep(benchmark::State& state) {
  Harness h;
  auto& site = h.place("s", gfx::Rect::xywh(10, 10, 92, 27));
  auto& pad = Harness::control(site);
  pad.setCaption("");
  pad.setStyle(skShapePadLib::StyleFade);
  h.move(20, 20);  // entering starts the fade from normal to hover
  for (auto _ : state) {
    // three fade pictures, then the tick that stops the fade
    pad.animationTick();
    pad.animationTick();
    pad.animationTick();
    pad.animationTick();
  }
  state.SetItemsProcessed(3 * state.iterations());
}
BENCHMARK(BM_ShapeFadeStep);

void BM_ShapeCellFace(benchmark::State& state) {
  Harness h;
  auto& site = h.place("s", gfx::Rect::xywh(10, 10, 92, 27));
  auto& pad = Harness::control(site);
  pad.setCaption("");
  bool on = false;
  for (auto _ : state) pad.setEnabled(on = !on);  // a cell picture each time
}
BENCHMARK(BM_ShapeCellFace);

}  // namespace
