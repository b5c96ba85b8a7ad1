// Typing into a multi-line text box that holds 10 MB: one character per
// iteration, from the key to the Change event, with the bars' ranges and
// the longest line worked out again (nobody reads Text in between). Goal:
// under 5 ms a character.

#include <benchmark/benchmark.h>

#include <string>

#include "host/control_site.h"
#include "host/form.h"
#include "host/property_store.h"
#include "host/registry.h"
#include "host/stock_controls.h"
#include "skEditField/skEditField.h"
#include "skHorzScroller/skHorzScroller.h"
#include "skVertScroller/skVertScroller.h"
#include "win/window_system.h"

namespace {

// About 10 MB of lines 40 to 120 characters long, CR LF between them.
std::string tenMegabytes() {
  std::string s;
  s.reserve(10'500'000);
  unsigned n = 1;
  while (s.size() < 10'000'000) {
    n = n * 1103515245u + 12345u;
    s.append(40 + (n >> 16) % 81, static_cast<char>('a' + (n >> 8) % 26));
    s += "\r\n";
  }
  return s;
}

void typeInto(benchmark::State& state, std::int32_t scrollBars, bool atEnd) {
  win::WindowSystem windows;
  host::Registry registry;
  host::registerStockControls(registry);
  registry.add(skHorzScrollerLib::skHorzScrollerClassInfo());
  registry.add(skVertScrollerLib::skVertScrollerClassInfo());
  registry.add(skEditFieldLib::skEditFieldClassInfo());
  host::Form form(windows, registry);
  host::PropertyStore bag;
  bag.set("MultiLine", foundation::Variant(true));
  bag.set("ScrollBars", foundation::Variant(scrollBars));
  bag.set("Text", foundation::Variant(tenMegabytes()));
  auto& site = form.load("e", "skEditField", gfx::Rect::xywh(10, 10, 400, 300), bag);
  auto& box = static_cast<skEditFieldLib::skEditField&>(site.control());
  const auto editor = static_cast<win::Hwnd>(box.hwnd());
  windows.setFocus(editor);
  if (atEnd) windows.sendKeys("^{End}");
  else windows.sendKeys("{Down}{Down}{Down}");
  windows.processPending();
  int typed = 0;
  for (auto _ : state) {
    // A line break now and then, so that the line count changes too.
    if (++typed % 50 == 0) {
      windows.inputKey(win::VK_RETURN, true);
      windows.inputChar(U'\r');
      windows.inputKey(win::VK_RETURN, false);
    } else {
      windows.inputKey('X', true);
      windows.inputChar(U'x');
      windows.inputKey('X', false);
    }
    benchmark::ClobberMemory();
  }
  state.counters["MB"] = static_cast<double>(box.Text().size()) / 1e6;
}

void BM_TypeInTenMegabytesBothBars(benchmark::State& state) { typeInto(state, 3, false); }
void BM_TypeAtTheEndOfTenMegabytesBothBars(benchmark::State& state) { typeInto(state, 3, true); }
void BM_TypeInTenMegabytesVerticalBar(benchmark::State& state) { typeInto(state, 2, false); }
BENCHMARK(BM_TypeInTenMegabytesBothBars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeAtTheEndOfTenMegabytesBothBars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeInTenMegabytesVerticalBar)->Unit(benchmark::kMillisecond);

}  // namespace
