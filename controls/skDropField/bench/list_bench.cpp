// The scale goals: adding items at the end is amortised constant time, Find
// is one pass, and opening, scrolling and painting the list cost the visible
// rows whatever the number of items. Run with items of 1,000 and 1,000,000:
// the per-call times of the list must not grow with the count.

#include <benchmark/benchmark.h>

#include "../tests/harness.h"

namespace {

using skDropFieldLib::skDropField;
using skDropFieldLib::testing::Harness;

struct Filled {
  Harness h;
  skDropField* c;
  explicit Filled(std::int64_t n) {
    c = &Harness::control(h.place("c", gfx::Rect::xywh(10, 10, 160, 20)));
    for (std::int64_t i = 0; i < n; ++i) c->AddItem("item " + std::to_string(i));
  }
  skScroller::ScrollBar& bar() { return dynamic_cast<skScroller::ScrollBar&>(*c->constituent("XPVS")); }
  void open() {
    h.windows.setFocus(static_cast<win::Hwnd>(foundation::getProperty(*c->constituent("picButton"), "hWnd").toInt32()));
    h.key(win::VK_MENU, true);
    h.press(win::VK_DOWN);
    h.key(win::VK_MENU, false);
  }
};

// Items per second stays flat from a thousand to a million.
void BM_AddItem(benchmark::State& state) {
  Filled f(0);
  for (auto _ : state) {
    f.c->Clear();
    for (std::int64_t i = 0; i < state.range(0); ++i) f.c->AddItem("item");
    benchmark::DoNotOptimize(f.c->ListCount());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AddItem)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The worst case: no item matches, one pass over them all.
void BM_FindMiss(benchmark::State& state) {
  Filled f(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(f.c->Find("nothing"));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FindMiss)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// Open, then close with Escape.
void BM_OpenList(benchmark::State& state) {
  Filled f(state.range(0));
  for (auto _ : state) {
    f.open();
    f.h.press(win::VK_ESCAPE);
  }
}
BENCHMARK(BM_OpenList)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// One step of the bar redraws the rows in view.
void BM_ScrollList(benchmark::State& state) {
  Filled f(state.range(0));
  f.open();
  std::int32_t v = 0;
  for (auto _ : state) {
    v = v == 100 ? 0 : v + 1;
    f.bar().setValue(v);
  }
}
BENCHMARK(BM_ScrollList)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace
