// A list of 1,000,000 items: appending stays amortised constant, and a paint,
// a scroll step and a selection change touch the visible rows only. Each
// figure is taken at 1,000 items too, so the two can be set side by side.

#include <benchmark/benchmark.h>

#include <string>

#include "../tests/harness.h"

namespace {

using skItemPanelLib::skItemPanel;
using skItemPanelLib::testing::Harness;

skItemPanel& filled(Harness& h, std::int64_t count) {
  skItemPanel& l = h.place("l", 20, 200);
  for (std::int64_t i = 0; i < count; ++i) l.AddItem("item number " + std::to_string(i));
  return l;
}

// Appending: the whole fill of a fresh list, per item.
void BM_ItemPanelAppend(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto h = std::make_unique<Harness>();
    skItemPanel& l = h->place("l", 20, 200);
    state.ResumeTiming();
    for (std::int64_t i = 0; i < state.range(0); ++i) l.AddItem("item number " + std::to_string(i));
    state.PauseTiming();
    h.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ItemPanelAppend)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

// One more item at the end of a full list.
void BM_ItemPanelAppendOne(benchmark::State& state) {
  Harness h;
  skItemPanel& l = filled(h, state.range(0));
  l.setTopIndex(l.ListCount() / 2);
  for (auto _ : state) l.AddItem("one more");
}
BENCHMARK(BM_ItemPanelAppendOne)->Arg(1000)->Arg(1000000);

// A full redraw of the rows (what a resize, Enabled or a scroll runs).
void BM_ItemPanelPaint(benchmark::State& state) {
  Harness h;
  skItemPanel& l = filled(h, state.range(0));
  l.setTopIndex(static_cast<std::int32_t>(state.range(0) / 2));
  l.setListIndex(static_cast<std::int32_t>(state.range(0) / 2 + 3));
  for (auto _ : state) l.setEnabled(true);
}
BENCHMARK(BM_ItemPanelPaint)->Arg(1000)->Arg(1000000);

// A scroll step: TopIndex moved by one, through the bar.
void BM_ItemPanelScrollStep(benchmark::State& state) {
  Harness h;
  skItemPanel& l = filled(h, state.range(0));
  const std::int32_t base = static_cast<std::int32_t>(state.range(0) / 2);
  std::int32_t step = 0;
  for (auto _ : state) l.setTopIndex(base + (++step & 1));
}
BENCHMARK(BM_ItemPanelScrollStep)->Arg(1000)->Arg(1000000);

// A selection change between two visible rows.
void BM_ItemPanelSelectVisible(benchmark::State& state) {
  Harness h;
  skItemPanel& l = filled(h, state.range(0));
  const std::int32_t base = static_cast<std::int32_t>(state.range(0) / 2);
  l.setTopIndex(base);
  std::int32_t step = 0;
  for (auto _ : state) l.setListIndex(base + 2 + (++step & 1) * 5);
}
BENCHMARK(BM_ItemPanelSelectVisible)->Arg(1000)->Arg(1000000);

// A selection change that scrolls to a far item.
void BM_ItemPanelSelectFar(benchmark::State& state) {
  Harness h;
  skItemPanel& l = filled(h, state.range(0));
  const std::int32_t n = static_cast<std::int32_t>(state.range(0));
  std::int32_t step = 0;
  for (auto _ : state) l.setListIndex((++step & 1) ? n / 4 : 3 * n / 4);
}
BENCHMARK(BM_ItemPanelSelectFar)->Arg(1000)->Arg(1000000);

}  // namespace
