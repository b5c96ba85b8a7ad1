// The two masked blits. Between 32-bit bitmaps they compose the pixels in one
// pass; the result is the one of the nine block copies with a monochrome mask,
// which stay below as the reference and for every other combination of
// formats (monochrome source or destination, source and destination sharing a
// bitmap).
//
// What the nine copies give, per destination pixel inside the drawable area,
// with S the source pixel under it:
//   S inside the source bitmap and S == mask  -> destination unchanged
//   S inside the source bitmap and S != mask  -> S
//   S outside the source bitmap               -> black (the fresh mask and
//                                                source-copy bitmaps are 0)

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "gfx/draw.h"
#include "gfx/transparent.h"
#include "raster.h"
#include "simd.h"

namespace gfx {
using namespace detail;

namespace {

// The nine block copies, literally, on the block (dx, dy, w, h).
int nineCopies(Dc& dst, int dx, int dy, int w, int h, Dc& src, int sx, int sy, Rgb mask) {
  Dc maskDc(&dst);
  Dc inverseDc(&dst);
  BitmapPtr oldMask = maskDc.selectBitmap(std::make_shared<Bitmap>(w, h, PixelFormat::Mono1));
  BitmapPtr oldInverse =
      inverseDc.selectBitmap(std::make_shared<Bitmap>(w, h, PixelFormat::Mono1));
  Dc resultDc(&dst);
  Dc copyDc(&dst);
  BitmapPtr oldResult = resultDc.selectBitmap(createCompatibleBitmap(dst, w, h));
  BitmapPtr oldCopy = copyDc.selectBitmap(createCompatibleBitmap(dst, w, h));

  const Rgb oldBk = src.setBkColor(mask);
  bitBlt(maskDc, 0, 0, w, h, src, sx, sy, Rop::SrcCopy);
  src.setBkColor(oldBk);
  bitBlt(inverseDc, 0, 0, w, h, maskDc, 0, 0, Rop::NotSrcCopy);
  bitBlt(resultDc, 0, 0, w, h, dst, dx, dy, Rop::SrcCopy);
  bitBlt(resultDc, 0, 0, w, h, maskDc, 0, 0, Rop::SrcAnd);
  bitBlt(copyDc, 0, 0, w, h, src, sx, sy, Rop::SrcCopy);
  bitBlt(copyDc, 0, 0, w, h, inverseDc, 0, 0, Rop::SrcAnd);
  bitBlt(resultDc, 0, 0, w, h, copyDc, 0, 0, Rop::SrcInvert);
  const int ok = bitBlt(dst, dx, dy, w, h, resultDc, 0, 0, Rop::SrcCopy) ? 1 : 0;

  maskDc.selectBitmap(oldMask);
  inverseDc.selectBitmap(oldInverse);
  resultDc.selectBitmap(oldResult);
  copyDc.selectBitmap(oldCopy);
  return ok;
}

// The composed blit over a block of rows: d = (s == key) ? d : s, with s
// taken to 24 bits. Rows are processed in vectors; a row's last vector may
// overlap the one before it, which is harmless because the operation gives
// the same result when repeated.
struct Block {
  std::uint32_t* d;
  i64 dStride;
  const std::uint32_t* s;
  i64 sStride;
  i64 width;
  i64 rows;
  std::uint32_t key;
};

void maskScalar(std::uint32_t* d, const std::uint32_t* s, i64 from, i64 n, std::uint32_t key) {
  for (i64 i = from; i < n; ++i) {
    const std::uint32_t v = s[i] & kColorMask;
    if (v != key) d[i] = v;
  }
}

#if defined(__SSE2__)
inline __m128i mask4(const std::uint32_t* d, const std::uint32_t* s, __m128i k, __m128i m) {
  const __m128i sv = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)), m);
  const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
  const __m128i eq = _mm_cmpeq_epi32(sv, k);
  return _mm_or_si128(_mm_and_si128(eq, dv), _mm_andnot_si128(eq, sv));
}
inline void store4(std::uint32_t* d, __m128i v) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(d), v);
}
#endif

void maskBlockBase(const Block& b) {
  for (i64 r = 0; r < b.rows; ++r) {
    std::uint32_t* d = b.d + r * b.dStride;
    const std::uint32_t* s = b.s + r * b.sStride;
#if defined(__SSE2__)
    if (b.width >= 4) {
      const __m128i k = _mm_set1_epi32(static_cast<int>(b.key));
      const __m128i m = _mm_set1_epi32(static_cast<int>(kColorMask));
      const i64 t = b.width - 4;
      const __m128i tail = mask4(d + t, s + t, k, m);
      for (i64 i = 0; i + 4 <= b.width; i += 4) store4(d + i, mask4(d + i, s + i, k, m));
      store4(d + t, tail);
      continue;
    }
#endif
    maskScalar(d, s, 0, b.width, b.key);
  }
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define SK_GFX_AVX2 1
#include <immintrin.h>

__attribute__((target("avx2"))) inline __m256i mask8(const std::uint32_t* d,
                                                     const std::uint32_t* s, __m256i k,
                                                     __m256i m) {
  const __m256i sv = _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s)), m);
  const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
  return _mm256_blendv_epi8(sv, dv, _mm256_cmpeq_epi32(sv, k));
}
__attribute__((target("avx2"))) inline void store8(std::uint32_t* d, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), v);
}

__attribute__((target("avx2"))) void maskBlockAvx2(const Block& b) {
  if (b.width < 8) {
    maskBlockBase(b);
    return;
  }
  const __m256i k = _mm256_set1_epi32(static_cast<int>(b.key));
  const __m256i m = _mm256_set1_epi32(static_cast<int>(kColorMask));
  // Locals: the stores below may alias anything, so fields would be reloaded.
  std::uint32_t* d = b.d;
  const std::uint32_t* s = b.s;
  const i64 width = b.width;
  const i64 t = width - 8;
  for (i64 r = b.rows; r > 0; --r, d += b.dStride, s += b.sStride) {
    // The overlapping last vector is computed before the others are stored,
    // so that its loads never wait on those stores.
    const __m256i tail = mask8(d + t, s + t, k, m);
    for (i64 i = 0; i < t; i += 8) store8(d + i, mask8(d + i, s + i, k, m));
    store8(d + t, tail);
  }
}
// With AVX-512 the store itself is masked by "source differs from the key",
// so the destination is never read, and a row's end is a masked tail.
__attribute__((target("avx512f"))) void maskBlockAvx512(const Block& b) {
  const __m512i k = _mm512_set1_epi32(static_cast<int>(b.key));
  const __m512i m = _mm512_set1_epi32(static_cast<int>(kColorMask));
  std::uint32_t* d = b.d;
  const std::uint32_t* s = b.s;
  const i64 full = b.width & ~i64{15};
  const auto tail = static_cast<__mmask16>((1u << (b.width & 15)) - 1u);
  const i64 dStride = b.dStride;
  const i64 sStride = b.sStride;
  for (i64 r = b.rows; r > 0; --r, d += dStride, s += sStride) {
    for (i64 i = 0; i < full; i += 16) {
      const __m512i sv = _mm512_and_si512(_mm512_loadu_si512(s + i), m);
      _mm512_mask_storeu_epi32(d + i, _mm512_cmpneq_epi32_mask(sv, k), sv);
    }
    if (tail != 0) {
      const __m512i sv = _mm512_and_si512(_mm512_maskz_loadu_epi32(tail, s + full), m);
      _mm512_mask_storeu_epi32(d + full, _mm512_mask_cmpneq_epi32_mask(tail, sv, k), sv);
    }
  }
}
#endif

using BlockFn = void (*)(const Block&);

bool supported(MaskBlitCode code) {
  switch (code) {
    case MaskBlitCode::Base:
      return true;
#if defined(SK_GFX_AVX2)
    case MaskBlitCode::Avx2:
      return __builtin_cpu_supports("avx2");
    case MaskBlitCode::Avx512:
      return __builtin_cpu_supports("avx512f");
#else
    default:
      return false;
#endif
  }
  return false;
}

BlockFn codeFor(MaskBlitCode code) {
#if defined(SK_GFX_AVX2)
  if (code == MaskBlitCode::Avx512) return maskBlockAvx512;
  if (code == MaskBlitCode::Avx2) return maskBlockAvx2;
#endif
  (void)code;
  return maskBlockBase;
}

BlockFn maskBlock = codeFor(bestMaskBlitCode());

void zero(std::uint32_t* d, i64 from, i64 to) {
  if (from < to) std::fill(d + from, d + to, 0u);
}

// Both bitmaps 32-bit and distinct: compose directly. (dx0, dy0) and
// (sx0, sy0) are device coordinates of the block's corners.
int composed(Dc& dst, i64 dx0, i64 dy0, int w, int h, const Bitmap& sb, i64 sx0, i64 sy0,
             Rgb mask) {
  Bitmap& db = *dst.bitmap();
  const Box a = Box::xywh(dx0, dy0, w, h).intersect(drawable(dst));
  if (a.empty()) return 1;
  const i64 offX = sx0 - dx0;
  const i64 offY = sy0 - dy0;
  const Box v = a.intersect(Box::xywh(-offX, -offY, sb.width(), sb.height()));
  if (v.empty()) {
    for (i64 y = a.top; y < a.bottom; ++y) zero(db.row(static_cast<int>(y)), a.left, a.right);
    return 1;
  }
  // Where the source has no pixels the nine copies leave black.
  const bool whole = v.left == a.left && v.top == a.top && v.right == a.right && v.bottom == a.bottom;
  for (i64 y = a.top; y < a.bottom && !whole; ++y) {
    std::uint32_t* d = db.row(static_cast<int>(y));
    if (y < v.top || y >= v.bottom) {
      zero(d, a.left, a.right);
    } else {
      zero(d, a.left, v.left);
      zero(d, v.right, a.right);
    }
  }
  Block block{db.row(static_cast<int>(v.top)) + v.left, db.width(),
              sb.row(static_cast<int>(v.top + offY)) + v.left + offX, sb.width(),
              v.right - v.left, v.bottom - v.top, mask & kColorMask};
  // Whole rows of two bitmaps of the block's width lie end to end: one run
  // (a faded picture composes a picture onto a copy of its own size).
  if (block.width == db.width() && block.width == sb.width()) {
    block.width *= block.rows;
    block.rows = 1;
  }
  maskBlock(block);
  return 1;
}

// The nine copies restricted to the part of the block that can change (the
// destination's drawable area), so that a huge block allocates nothing big.
int nineCopiesClipped(Dc& dst, int dx, int dy, int w, int h, Dc& src, int sx, int sy, Rgb mask) {
  const Point o = dst.origin();
  const i64 dx0 = i64{dx} + o.x;
  const i64 dy0 = i64{dy} + o.y;
  const Box a = Box::xywh(dx0, dy0, w, h).intersect(drawable(dst));
  if (a.empty()) return nineCopies(dst, dx, dy, 0, 0, src, sx, sy, mask);
  const i64 cx = a.left - dx0;
  const i64 cy = a.top - dy0;
  return nineCopies(dst, static_cast<int>(a.left - o.x), static_cast<int>(a.top - o.y),
                    static_cast<int>(a.right - a.left), static_cast<int>(a.bottom - a.top), src,
                    static_cast<int>(sx + cx), static_cast<int>(sy + cy), mask);
}

int maskedBlit(Dc& dst, int dx, int dy, int w, int h, Dc& src, int sx, int sy, Rgb mask) {
  if (w <= 0 || h <= 0) return 1;
  const Bitmap& db = *dst.bitmap();
  const Bitmap& sb = *src.bitmap();
  if (db.width() == 0) return 0;
  if (db.monochrome() || sb.monochrome() || &db == &sb) {
    return nineCopiesClipped(dst, dx, dy, w, h, src, sx, sy, mask);
  }
  const Point o = dst.origin();
  const Point so = src.origin();
  return composed(dst, i64{dx} + o.x, i64{dy} + o.y, w, h, sb, i64{sx} + so.x, i64{sy} + so.y,
                  mask);
}

}  // namespace

namespace detail {

MaskBlitCode bestMaskBlitCode() {
  for (MaskBlitCode c : {MaskBlitCode::Avx512, MaskBlitCode::Avx2}) {
    if (supported(c)) return c;
  }
  return MaskBlitCode::Base;
}

bool useMaskBlitCode(MaskBlitCode code) {
  if (!supported(code)) return false;
  maskBlock = codeFor(code);
  return true;
}

}  // namespace detail

int dcBlit(Dc& dst, int dx, int dy, int w, int h, Dc& src, std::int16_t sx, int sy, Rgb mask) {
  return maskedBlit(dst, dx, dy, w, h, src, sx, sy, mask);
}

void pictureBlit(Dc& dst, int dx, int dy, int w, int h, const Picture& picture, int sx, int sy,
                 Rgb mask) {
  if (picture.type() != PictureType::Bitmap || !picture.bitmap()) return;
  if (w <= 0 || h <= 0) return;
  const Bitmap& db = *dst.bitmap();
  const Bitmap& pb = *picture.bitmap();
  if (db.width() == 0) return;
  if (!db.monochrome() && !pb.monochrome() && &db != &pb) {
    const Point o = dst.origin();
    composed(dst, i64{dx} + o.x, i64{dy} + o.y, w, h, pb, sx, sy, mask);
    return;
  }
  Dc source(&dst);
  BitmapPtr old = source.selectBitmap(picture.bitmap());
  maskedBlit(dst, dx, dy, w, h, source, sx, sy, mask);
  source.selectBitmap(old);
}

}  // namespace gfx
