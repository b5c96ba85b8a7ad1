// Drawing a button caption: 20 characters of mixed Chinese and Latin with word
// break into a 100 x 30 rectangle, with a real font, beside a memcpy of the
// destination's bytes.

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "gfx/dc.h"
#include "text/draw_text.h"
#include "text/font.h"

namespace {

// Mixing wide and narrow characters exercises the word-break rules on both sides of wide
// characters.
constexpr const char* kCaption = "确定OK 取消Cancel应用Apply";  // 20 characters

// The bitmap is filled before selection. Transparent background mode stops drawText filling behind
// its lines, so each iteration times glyphs only.
struct Button {
  std::shared_ptr<gfx::Bitmap> bitmap = std::make_shared<gfx::Bitmap>(100, 30);
  gfx::Dc dc;
  explicit Button(const char* face) {
    bitmap->fill(0xE0E0E0);
    dc.selectBitmap(bitmap);
    text::FontSpec s;
    s.face = face;
    dc.selectFont(text::Font::create(s));
    dc.setBkMode(gfx::BkMode::Transparent);
  }
};

void drawCaption(benchmark::State& state, const char* face) {
  Button b(face);
  for (auto _ : state) {
    gfx::Rect r{0, 0, 100, 30};
    benchmark::DoNotOptimize(text::drawText(b.dc, kCaption, r, text::DT_CENTER | text::DT_WORDBREAK |
                                                                  text::DT_EXTERNALLEADING));
    benchmark::ClobberMemory();
  }
}
void BM_CaptionSong(benchmark::State& state) { drawCaption(state, "宋体"); }
// Font::create never fails: if no face matches the name, the default face is used.
void BM_CaptionArial(benchmark::State& state) { drawCaption(state, "Arial"); }
void BM_CaptionTestFont(benchmark::State& state) { drawCaption(state, "SkTest"); }

void BM_CaptionMeasure(benchmark::State& state) {
  Button b("宋体");
  for (auto _ : state) {
    // DT_CALCRECT rewrites the rectangle, so it is rebuilt each iteration. Nothing is drawn, so
    // this times layout alone.
    gfx::Rect r{0, 0, 100, 30};
    benchmark::DoNotOptimize(text::drawText(
        b.dc, kCaption, r, text::DT_CALCRECT | text::DT_WORDBREAK | text::DT_EXTERNALLEADING));
  }
}

// Copies 100 x 30 32-bit pixels, 12000 bytes, as a floor for the caption times.
void BM_MemcpyButton(benchmark::State& state) {
  std::vector<std::uint32_t> src(100 * 30, 0x123456), dst(100 * 30);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), src.size() * sizeof(std::uint32_t));
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(BM_CaptionSong);
BENCHMARK(BM_CaptionArial);
BENCHMARK(BM_CaptionTestFont);
BENCHMARK(BM_CaptionMeasure);
BENCHMARK(BM_MemcpyButton);
