// Composing a whole demo window (the form's background and every visible
// control, transparency and shapes included), one benchmark per window.
// The goal: under 2 ms each.
#include <benchmark/benchmark.h>

#include <memory>

#include "catalogue.h"
#include "gallery.h"

namespace {

void composeWindow(benchmark::State& state, const demo::Program& program) {
  demo::Loaded loaded(program);
  for (auto _ : state) benchmark::DoNotOptimize(loaded.form().compose());
}

const bool registered = [] {
  std::vector<demo::Program> all = gallery::programs();
  all.push_back(gallery::galleryProgram(gallery::programs()));
  for (const demo::Program& p : all)
    benchmark::RegisterBenchmark(("BM_Compose/" + p.name).c_str(), composeWindow, p)->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
