// The calendar's costs: opening it (the month drawn and shown), a new month,
// and a marker move within the month. Goal: each under 200 microseconds.

#include <benchmark/benchmark.h>

#include "../tests/harness.h"

namespace {

using skCalendarDropLib::testing::Harness;

struct Field {
  Harness h;
  skCalendarDropLib::skCalendarDrop* field;
  Field() : field(&Harness::control(h.place("d", gfx::Rect::xywh(10, 10, 120, 20)))) {}
  void key(std::int16_t vk, std::int16_t shift = 0) { field->onKeyDown(vk, shift); }
};

// Alt+Down opens, Escape closes.
void BM_CalendarOpenAndClose(benchmark::State& state) {
  Field f;
  for (auto _ : state) {
    f.key(foundation::VK_DOWN, 4);
    f.key(foundation::VK_ESCAPE);
  }
}
BENCHMARK(BM_CalendarOpenAndClose);

// Page Down and Page Up: each draws a month.
void BM_CalendarMonthChange(benchmark::State& state) {
  Field f;
  f.key(foundation::VK_DOWN, 4);
  for (auto _ : state) {
    f.key(foundation::VK_NEXT);
    f.key(foundation::VK_PRIOR);
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_CalendarMonthChange);

// Right and Left within December: each moves the marker.
void BM_CalendarMarkerMove(benchmark::State& state) {
  Field f;
  f.key(foundation::VK_DOWN, 4);
  for (auto _ : state) {
    f.key(foundation::VK_RIGHT);
    f.key(foundation::VK_LEFT);
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_CalendarMarkerMove);

}  // namespace
