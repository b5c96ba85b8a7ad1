// A check box paint: glyph through the transparent blit and a 20-character
// caption in the test font. Goal: under 20 microseconds.

#include <benchmark/benchmark.h>

#include "../tests/harness.h"

namespace {

using skTickToggleLib::testing::Harness;

void BM_TickPaint(benchmark::State& state) {
  Harness h;
  auto& site = h.place("c", gfx::Rect::xywh(10, 10, 200, 20));
  auto& box = Harness::control(site);
  box.setCaption("Remember my password");  // 20 characters
  box.setValue(1);
  for (auto _ : state) box.onPaint();
}
BENCHMARK(BM_TickPaint);

void BM_TickPaintOpaqueGlyph(benchmark::State& state) {
  Harness h;
  auto& site = h.place("c", gfx::Rect::xywh(10, 10, 200, 20));
  auto& box = Harness::control(site);
  box.setCaption("Remember my password");
  box.setUseMaskColor(false);
  for (auto _ : state) box.onPaint();
}
BENCHMARK(BM_TickPaintOpaqueGlyph);

// The same through the host: erase (here: what lies beneath) and Paint.
void BM_TickRefresh(benchmark::State& state) {
  Harness h;
  auto& site = h.place("c", gfx::Rect::xywh(10, 10, 200, 20));
  auto& box = Harness::control(site);
  box.setCaption("Remember my password");
  for (auto _ : state) site.surface().refresh();
}
BENCHMARK(BM_TickRefresh);

}  // namespace
