// The halftone downscale beside pixman's box filter, the common way to shrink
// a picture with area averaging: a 200 x 150 picture into a 48 x 36 cell.
// Goal: ours at least as fast. pixman is only needed here; without it the
// pixman case reports itself skipped.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "gfx/dc.h"
#include "gfx/draw.h"

#ifdef SK_HAVE_PIXMAN
#include <pixman.h>
#endif

namespace {

using namespace gfx;

constexpr int kSrcW = 200, kSrcH = 150, kDstW = 48, kDstH = 36;

BitmapPtr picture() {
  auto b = std::make_shared<Bitmap>(kSrcW, kSrcH);
  for (int y = 0; y < kSrcH; ++y)
    for (int x = 0; x < kSrcW; ++x)
      b->setPixel(x, y, rgb(static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 3),
                            static_cast<std::uint8_t>((x ^ y) * 7)));
  return b;
}

void BM_Downscale_Halftone_200x150_to_48x36(benchmark::State& state) {
  Dc src, dst;
  const BitmapPtr s = picture(), d = std::make_shared<Bitmap>(kDstW, kDstH);
  const BitmapPtr oldSrc = src.selectBitmap(s), oldDst = dst.selectBitmap(d);
  dst.setStretchMode(StretchMode::Halftone);
  for (auto _ : state) {
    benchmark::DoNotOptimize(stretchBlt(dst, 0, 0, kDstW, kDstH, src, 0, 0, kSrcW, kSrcH, Rop::SrcCopy));
    benchmark::ClobberMemory();
  }
  src.selectBitmap(oldSrc);
  dst.selectBitmap(oldDst);
  state.SetItemsProcessed(state.iterations() * kDstW * kDstH);
}

void BM_Downscale_PixmanBox_200x150_to_48x36(benchmark::State& state) {
#ifdef SK_HAVE_PIXMAN
  const BitmapPtr s = picture(), d = std::make_shared<Bitmap>(kDstW, kDstH);
  pixman_image_t* src = pixman_image_create_bits(PIXMAN_x8r8g8b8, kSrcW, kSrcH, s->row(0), kSrcW * 4);
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_x8r8g8b8, kDstW, kDstH, d->row(0), kDstW * 4);
  const double sx = static_cast<double>(kSrcW) / kDstW, sy = static_cast<double>(kSrcH) / kDstH;
  pixman_transform_t t;
  pixman_transform_init_scale(&t, pixman_double_to_fixed(sx), pixman_double_to_fixed(sy));
  pixman_image_set_transform(src, &t);
  pixman_image_set_repeat(src, PIXMAN_REPEAT_PAD);
  // Area averaging: a box the size of a destination pixel over box-shaped
  // source pixels.
  int n = 0;
  pixman_fixed_t* params = pixman_filter_create_separable_convolution(
      &n, pixman_double_to_fixed(sx), pixman_double_to_fixed(sy), PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX,
      PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, 4, 4);
  pixman_image_set_filter(src, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, params, n);
  std::free(params);  // pixman keeps its own copy
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, 0, 0, 0, 0, 0, 0, kDstW, kDstH);
    benchmark::ClobberMemory();
  }
  pixman_image_unref(src);
  pixman_image_unref(dst);
  state.SetItemsProcessed(state.iterations() * kDstW * kDstH);
#else
  state.SkipWithError("pixman was not found when this was built");
  for (auto _ : state) {
  }
#endif
}

}  // namespace

BENCHMARK(BM_Downscale_Halftone_200x150_to_48x36);
BENCHMARK(BM_Downscale_PixmanBox_200x150_to_48x36);
