// Speed of the copies the controls make on every paint, each beside a memcpy
// of the same bytes. Goals: opaque copies within 2x of memcpy, the masked
// blit within 3x.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "gfx/draw.h"
#include "gfx/transparent.h"

namespace {

using namespace gfx;

struct Surface {
  Surface(int w, int h) : bitmap(std::make_shared<Bitmap>(w, h)) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) bitmap->setPixel(x, y, (x * 7 + y * 13) % 5 == 0 ? 0xFF00FFu : rgb(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90));
    old = dc.selectBitmap(bitmap);
  }
  ~Surface() { dc.selectBitmap(old); }
  BitmapPtr bitmap;
  Dc dc;
  BitmapPtr old;
};

void memcpyOf(benchmark::State& state, std::size_t pixels) {
  std::vector<std::uint32_t> a(pixels, 1), b(pixels, 2);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), pixels * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * static_cast<std::int64_t>(pixels) * 4));
}

void BM_Memcpy_256x256(benchmark::State& s) { memcpyOf(s, 256 * 256); }
void BM_Memcpy_300x40(benchmark::State& s) { memcpyOf(s, 300 * 40); }
void BM_Memcpy_13x13(benchmark::State& s) { memcpyOf(s, 13 * 13); }
void BM_Memcpy_92x27(benchmark::State& s) { memcpyOf(s, 92 * 27); }

void BM_BitBlt_256x256(benchmark::State& state) {
  Surface src(256, 256), dst(256, 256);
  for (auto _ : state) {
    benchmark::DoNotOptimize(bitBlt(dst.dc, 0, 0, 256, 256, src.dc, 0, 0, Rop::SrcCopy));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 256 * 256 * 4));
}

void BM_HalftoneStretch_15x16_to_300x40(benchmark::State& state) {
  Surface src(15, 16), dst(300, 40);
  dst.dc.setStretchMode(StretchMode::Halftone);
  for (auto _ : state) {
    benchmark::DoNotOptimize(stretchBlt(dst.dc, 0, 0, 300, 40, src.dc, 0, 0, 15, 16, Rop::SrcCopy));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 300 * 40 * 4));
}

// The push button's skin on a 100 x 30 button: an 18 x 21 cell with a border
// of 3, its centre and four edges stretched (the corners are plain copies).
void BM_HalftoneNineSlice_18x21_to_100x30(benchmark::State& state) {
  Surface skin(18 * 5, 21), dst(100, 30);
  dst.dc.setStretchMode(StretchMode::Halftone);
  const int sx = 2 * 18;  // the third state's cell
  for (auto _ : state) {
    stretchBlt(dst.dc, 3, 3, 94, 24, skin.dc, sx + 3, 3, 12, 15, Rop::SrcCopy);
    stretchBlt(dst.dc, 3, 0, 94, 3, skin.dc, sx + 3, 0, 12, 3, Rop::SrcCopy);
    stretchBlt(dst.dc, 97, 3, 3, 24, skin.dc, sx + 15, 3, 3, 15, Rop::SrcCopy);
    stretchBlt(dst.dc, 0, 3, 3, 24, skin.dc, sx, 3, 3, 15, Rop::SrcCopy);
    benchmark::DoNotOptimize(stretchBlt(dst.dc, 3, 27, 94, 3, skin.dc, sx + 3, 18, 12, 3, Rop::SrcCopy));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (94 * 30 + 6 * 24) * 4));
}

// The same on a button of a different size every time, so that nothing made
// for one stretch serves the next.
void BM_HalftoneNineSlice_18x21_to_varying(benchmark::State& state) {
  Surface skin(18 * 5, 21), dst(140, 60);
  dst.dc.setStretchMode(StretchMode::Halftone);
  const int sx = 2 * 18;
  int i = 0;
  for (auto _ : state) {
    const int w = 60 + i % 64, h = 20 + i % 37;
    ++i;
    stretchBlt(dst.dc, 3, 3, w - 6, h - 6, skin.dc, sx + 3, 3, 12, 15, Rop::SrcCopy);
    stretchBlt(dst.dc, 3, 0, w - 6, 3, skin.dc, sx + 3, 0, 12, 3, Rop::SrcCopy);
    stretchBlt(dst.dc, w - 3, 3, 3, h - 6, skin.dc, sx + 15, 3, 3, 15, Rop::SrcCopy);
    stretchBlt(dst.dc, 0, 3, 3, h - 6, skin.dc, sx, 3, 3, 15, Rop::SrcCopy);
    benchmark::DoNotOptimize(stretchBlt(dst.dc, 3, h - 3, w - 6, 3, skin.dc, sx + 3, 18, 12, 3, Rop::SrcCopy));
    benchmark::ClobberMemory();
  }
}

// Shrinking (a large picture into a small cell) and a mixed stretch.
void BM_HalftoneStretch_200x150_to_48x36(benchmark::State& state) {
  Surface src(200, 150), dst(48, 36);
  dst.dc.setStretchMode(StretchMode::Halftone);
  for (auto _ : state) {
    benchmark::DoNotOptimize(stretchBlt(dst.dc, 0, 0, 48, 36, src.dc, 0, 0, 200, 150, Rop::SrcCopy));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 48 * 36 * 4));
}

// Along one axis only: a bar stretched to its height.
void BM_HalftoneStretch_100x10_to_100x40(benchmark::State& state) {
  Surface src(100, 10), dst(100, 40);
  dst.dc.setStretchMode(StretchMode::Halftone);
  for (auto _ : state) {
    benchmark::DoNotOptimize(stretchBlt(dst.dc, 0, 0, 100, 40, src.dc, 0, 0, 100, 10, Rop::SrcCopy));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 100 * 40 * 4));
}

void BM_HalftoneStretch_40x90_to_100x30(benchmark::State& state) {
  Surface src(40, 90), dst(100, 30);
  dst.dc.setStretchMode(StretchMode::Halftone);
  for (auto _ : state) {
    benchmark::DoNotOptimize(stretchBlt(dst.dc, 0, 0, 100, 30, src.dc, 0, 0, 40, 90, Rop::SrcCopy));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 100 * 30 * 4));
}

void dcBlitOf(benchmark::State& state, int n) {
  Surface src(n, n), dst(n, n);
  for (auto _ : state) {
    benchmark::DoNotOptimize(dcBlit(dst.dc, 0, 0, n, n, src.dc, 0, 0, 0xFF00FF));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * n * n * 4));
}
void BM_DcBlit_13x13(benchmark::State& s) { dcBlitOf(s, 13); }

// The check box's case: one 13 x 13 cell of a strip of cells onto a larger
// surface, so that no two rows are adjacent in memory.
void BM_DcBlit_13x13_CellOfStrip(benchmark::State& state) {
  Surface strip(13 * 6, 13), dst(100, 30);
  for (auto _ : state) {
    benchmark::DoNotOptimize(dcBlit(dst.dc, 40, 8, 13, 13, strip.dc, 26, 0, 0xFF00FF));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 13 * 13 * 4));
}
void BM_DcBlit_256x256(benchmark::State& s) { dcBlitOf(s, 256); }

void BM_AlphaBlend_92x27(benchmark::State& state) {
  Surface src(92, 27), dst(92, 27);
  for (auto _ : state) {
    benchmark::DoNotOptimize(alphaBlend(dst.dc, 0, 0, 92, 27, src.dc, 0, 0, 92, 27, 80));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 92 * 27 * 4));
}

BENCHMARK(BM_Memcpy_256x256);
BENCHMARK(BM_BitBlt_256x256);
BENCHMARK(BM_Memcpy_300x40);
BENCHMARK(BM_HalftoneStretch_15x16_to_300x40);
BENCHMARK(BM_HalftoneNineSlice_18x21_to_100x30);
BENCHMARK(BM_HalftoneNineSlice_18x21_to_varying);
BENCHMARK(BM_HalftoneStretch_200x150_to_48x36);
BENCHMARK(BM_HalftoneStretch_40x90_to_100x30);
BENCHMARK(BM_HalftoneStretch_100x10_to_100x40);
BENCHMARK(BM_Memcpy_13x13);
BENCHMARK(BM_DcBlit_13x13);
BENCHMARK(BM_DcBlit_13x13_CellOfStrip);
BENCHMARK(BM_Memcpy_256x256)->Name("BM_Memcpy_256x256/again");
BENCHMARK(BM_DcBlit_256x256);
BENCHMARK(BM_Memcpy_92x27);
BENCHMARK(BM_AlphaBlend_92x27);

}  // namespace
