// Composing a whole demo window (the form's background and every visible
// control, transparency and shapes included), one benchmark per window.
// The goal: under 2 ms each.
#include <benchmark/benchmark.h>

#include <memory>

#include "catalogue.h"
#include "gallery.h"
#include "host/control_site.h"

namespace {

void composeWindow(benchmark::State& state, const demo::Program& program) {
  demo::Loaded loaded(program);
  for (auto _ : state) benchmark::DoNotOptimize(loaded.form().compose());
}

// Every control paints itself again first, as after the window was covered.
void repaintAndComposeWindow(benchmark::State& state, const demo::Program& program) {
  demo::Loaded loaded(program);
  win::WindowSystem& ws = loaded.windows();
  std::vector<win::Hwnd> windows;
  for (host::ControlSite* s : loaded.form().controls()) windows.push_back(s->hwnd());
  for (auto _ : state) {
    for (win::Hwnd h : windows) ws.invalidate(h);
    ws.processPending();
    benchmark::DoNotOptimize(loaded.form().compose());
  }
}

const bool registered = [] {
  std::vector<demo::Program> all = gallery::programs();
  all.push_back(gallery::galleryProgram(gallery::programs()));
  for (const demo::Program& p : all)
  {
    benchmark::RegisterBenchmark(("BM_Compose/" + p.name).c_str(), composeWindow, p)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_RepaintAndCompose/" + p.name).c_str(), repaintAndComposeWindow, p)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
