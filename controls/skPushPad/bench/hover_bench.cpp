// The cost of a mouse move over a hovered push button: the control's own
// handler alone, and the whole path from the desktop's input with the clock
// moving 8 ms a move (a mouse reporting at 125 Hz), hover ticks included.

#include <benchmark/benchmark.h>

#include "host/control_site.h"
#include "host/form.h"
#include "host/registry.h"
#include "skPushPad/skPushPad.h"
#include "win/window_system.h"

namespace {

using namespace skPushPadLib;

struct Bench {
  win::WindowSystem windows;
  host::Registry registry;
  std::unique_ptr<host::Form> form;
  skPushPad* pad = nullptr;
  Bench() {
    registry.add(skPushPadClassInfo());
    form = std::make_unique<host::Form>(windows, registry);
    pad = &static_cast<skPushPad&>(form->create("b", "skPushPad", {10, 10, 110, 40}).control());
    pad->setCaption("&Push");
  }
};

// onMouseMove with no button while the pointer stays over the button.
void BM_MoveHandler(benchmark::State& state) {
  Bench b;
  b.windows.inputMouseMove({50, 20});
  int i = 0;
  for (auto _ : state) {
    b.pad->onMouseMove(0, 0, static_cast<float>(20 + (i & 31)), 10);
    if (state.range(0) != 0) b.windows.advance(static_cast<std::uint64_t>(state.range(0)));
    ++i;
  }
  if (b.pad->visualState() != StateHover) state.SkipWithError("not hovered");
}
BENCHMARK(BM_MoveHandler)->Arg(0)->Arg(8)->ArgName("ms_per_move")->Unit(benchmark::kNanosecond);

// A move through the desktop (hit test, routing, the site, the handler and
// its events), the clock moving 8 ms after each.
void BM_MoveInput(benchmark::State& state) {
  Bench b;
  int i = 0;
  for (auto _ : state) {
    b.windows.inputMouseMove({30 + (i & 31), 20});
    b.windows.advance(8);
    ++i;
  }
  if (b.pad->visualState() != StateHover) state.SkipWithError("not hovered");
}
BENCHMARK(BM_MoveInput)->Unit(benchmark::kNanosecond);

}  // namespace
