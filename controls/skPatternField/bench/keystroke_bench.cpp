// One keystroke into a focused segment, as the window system delivers it:
// key down, the character through the key filter, the edit's insertion, the
// change handling with its normalisation and Change, key up; then the
// Backspace that takes it out again. Goal: under 50 microseconds a keystroke
// in every format (the figure is for two keystrokes).

#include <benchmark/benchmark.h>

#include "control_testing/harness.h"
#include "host/stock_controls.h"
#include "skPatternField/skPatternField.h"

namespace {

using skPatternFieldLib::skPatternField;

void BM_Keystroke(benchmark::State& state) {
  control_testing::FormHarness h{{&skPatternFieldLib::skPatternFieldClassInfo()}};
  host::registerStockControls(h.registry);
  auto& site = h.form->create("pf", "skPatternField", gfx::Rect::xywh(10, 10, 160, 22));
  auto& f = static_cast<skPatternField&>(site.control());
  const auto format = static_cast<std::int32_t>(state.range(0));
  f.setMaskFormat(format);
  if (format == 21) f.setFormatString("0.00;100000");
  if (format == 23) f.setValue("2024-03-07");
  const int seg = format == 22 || format == 23 ? 2 : 0;
  h.windows.setFocus(f.segment(seg)->site().surface().hWnd());
  h.settle();
  h.windows.sendKeys("{END}{BS}");
  h.settle();
  for (auto _ : state) {
    h.windows.sendKeys("5{BS}");
    h.settle();
  }
}
BENCHMARK(BM_Keystroke)->Arg(0)->Arg(2)->Arg(20)->Arg(21)->Arg(22)->Arg(23)->Arg(24);

}  // namespace
