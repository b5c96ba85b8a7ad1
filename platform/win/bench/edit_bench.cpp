// The edit window with a 10 MB text (lines of 64 to 100 characters, ASCII
// with some Chinese) in a 640 x 480 multi-line edit with the test font.
// Goals: set the text in under 200 ms, type a character in the middle in
// under 5 ms, scroll a page and paint the visible page in under 1 ms each,
// and hold the text in less than three times its size.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "text/font.h"
#include "win/edit.h"
#include "win/window_system.h"

// Bytes held on the heap, for the memory figure.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
static std::atomic<long long> gHeld{0};
void* operator new(std::size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  gHeld += static_cast<long long>(malloc_usable_size(p));
  return p;
}
void operator delete(void* p) noexcept {
  if (!p) return;
  gHeld -= static_cast<long long>(malloc_usable_size(p));
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

using namespace win;

const std::string& bigText() {
  static const std::string text = [] {
    std::string t;
    t.reserve(10'500'000);
    unsigned seed = 1;
    while (t.size() < 10'000'000) {
      seed = seed * 1103515245u + 12345u;
      const int words = 10 + static_cast<int>((seed >> 16) % 8);
      for (int w = 0; w < words; ++w) {
        t += (w % 7 == 3) ? "中文" : "word";
        t += static_cast<char>('a' + (seed >> 8) % 26);
        t += ' ';
      }
      t += "\r\n";
    }
    return t;
  }();
  return text;
}

struct Desk {
  WindowSystem ws;
  text::FontPtr font = text::Font::create({text::kTestFace, 9});
  Hwnd form = 0, edit = 0;
  explicit Desk(std::uint32_t style) {
    CreateParams f;
    f.className = "Form";
    f.rect = gfx::Rect::xywh(0, 0, 800, 600);
    form = ws.create(f);
    CreateParams p;
    p.className = kEditClass;
    p.parent = form;
    p.rect = gfx::Rect::xywh(0, 0, 640, 480);
    p.style = WS_VISIBLE | ES_MULTILINE | style;
    edit = ws.create(p);
    ws.sendMessage(edit, WM_SETFONT, font->handle(), 0);
    ws.setFocus(edit);
    ws.processPending();
  }
  void set(const std::string& s) { ws.sendMessage(edit, WM_SETTEXT, 0, reinterpret_cast<LParam>(s.c_str())); }
};

void setText(benchmark::State& state, std::uint32_t style) {
  const std::string& text = bigText();
  Desk d(style);
  for (auto _ : state) {
    d.set(text);
    state.PauseTiming();
    state.counters["lines"] = static_cast<double>(d.ws.sendMessage(d.edit, EM_GETLINECOUNT));
    d.set("");
    state.ResumeTiming();
  }
}
void BM_SetText10MBWrapped(benchmark::State& state) { setText(state, 0); }
void BM_SetText10MBUnwrapped(benchmark::State& state) { setText(state, WS_HSCROLL); }
BENCHMARK(BM_SetText10MBWrapped)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SetText10MBUnwrapped)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TypeInTheMiddle(benchmark::State& state) {
  Desk d(0);
  d.set(bigText());
  const WParam mid = 5'000'000;
  d.ws.sendMessage(d.edit, EM_SETSEL, mid, static_cast<LParam>(mid));
  for (auto _ : state) d.ws.inputChar(U'x');
}
BENCHMARK(BM_TypeInTheMiddle)->Unit(benchmark::kMicrosecond);

void BM_TypeAfterAJump(benchmark::State& state) {
  // The worst case of the gap: every character typed far from the last one.
  Desk d(0);
  d.set(bigText());
  bool low = false;
  for (auto _ : state) {
    const WParam at = low ? 1'000'000 : 9'000'000;
    low = !low;
    d.ws.sendMessage(d.edit, EM_SETSEL, at, static_cast<LParam>(at));
    d.ws.inputChar(U'x');
  }
}
BENCHMARK(BM_TypeAfterAJump)->Unit(benchmark::kMicrosecond);

void BM_ScrollPage(benchmark::State& state) {
  Desk d(0);
  d.set(bigText());
  d.ws.sendMessage(d.edit, EM_LINESCROLL, 0, 50'000);
  bool down = true;
  for (auto _ : state) {
    d.ws.sendMessage(d.edit, WM_VSCROLL, down ? SB_PAGEDOWN : SB_PAGEUP);
    down = !down;
  }
}
BENCHMARK(BM_ScrollPage)->Unit(benchmark::kMicrosecond);

void BM_PaintPage(benchmark::State& state) {
  Desk d(0);
  d.set(bigText());
  d.ws.sendMessage(d.edit, EM_LINESCROLL, 0, 50'000);
  d.ws.sendMessage(d.edit, EM_SETSEL, 2'000'000, 2'000'000);
  d.ws.sendMessage(d.edit, EM_SCROLLCARET);
  d.ws.sendMessage(d.edit, EM_SETSEL, 2'000'000, 2'000'500);  // a selection across lines
  for (auto _ : state) {
    d.ws.invalidate(d.edit);
    d.ws.updateWindow(d.edit);
  }
}
BENCHMARK(BM_PaintPage)->Unit(benchmark::kMicrosecond);

void BM_MemoryPerTextByte(benchmark::State& state) {
  const std::string& text = bigText();
  for (auto _ : state) {
    const long long before = gHeld.load();
    Desk d(0);
    d.set(text);
    const long long held = gHeld.load() - before;
    state.counters["held_per_text_byte"] = static_cast<double>(held) / static_cast<double>(text.size());
  }
}
BENCHMARK(BM_MemoryPerTextByte)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
