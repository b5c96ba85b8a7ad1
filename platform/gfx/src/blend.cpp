// Constant-alpha blending and the colour-keyed blit, both picking their
// source pixels as the plain stretch does.

#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "copy.h"
#include "gfx/draw.h"

namespace gfx {
using namespace detail;

namespace {

// d = (s * a + d * (255 - a) + 127) / 255 per channel, exactly. Red and blue
// travel together in one word (each lane stays below 65536), and x / 255 is
// computed as (x + 1 + (x >> 8)) >> 8, which is exact for x < 65536.
inline std::uint32_t blendPixel(std::uint32_t s, std::uint32_t d, std::uint32_t a,
                                std::uint32_t ia) {
  std::uint32_t rb = (s & 0xFF00FFu) * a + (d & 0xFF00FFu) * ia + 0x7F007Fu;
  rb = ((rb + 0x010001u + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
  std::uint32_t g = ((s >> 8) & 0xFFu) * a + ((d >> 8) & 0xFFu) * ia + 0x7Fu;
  g = (g + 1u + (g >> 8)) >> 8;
  return rb | (g << 8);
}

// A row of blendPixel, four pixels at a time: the channels widen to 16 bits,
// where s * a + d * (255 - a) + 127 stays below 65536.
void blendRow(std::uint32_t* d, const std::uint32_t* s, std::size_t n, std::uint32_t a) {
  std::size_t i = 0;
  const std::uint32_t ia = 255u - a;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i av = _mm_set1_epi16(static_cast<short>(a));
  const __m128i iav = _mm_set1_epi16(static_cast<short>(ia));
  const __m128i round = _mm_set1_epi16(127);
  const __m128i by255 = _mm_set1_epi16(static_cast<short>(0x8081));
  const __m128i colour = _mm_set1_epi32(static_cast<int>(kColorMask));
  // x / 255 as (x * 0x8081) >> 23: 0x8081 / 2^23 exceeds 1/255 by so little
  // that below 65536 the product never reaches the next whole number.
  auto half = [&](__m128i sv, __m128i dv) {
    __m128i x = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(sv, av), _mm_mullo_epi16(dv, iav)), round);
    return _mm_srli_epi16(_mm_mulhi_epu16(x, by255), 7);
  };
  for (; i + 4 <= n; i += 4) {
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    const __m128i lo = half(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero));
    const __m128i hi = half(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_and_si128(_mm_packus_epi16(lo, hi), colour));
  }
#endif
  for (; i < n; ++i) d[i] = blendPixel(s[i], d[i], a, ia);
}

}  // namespace

bool alphaBlend(Dc& dst, int x, int y, int w, int h, Dc& src, int sx, int sy, int sw, int sh,
                std::uint8_t alpha) {
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return true;
  Setup s;
  if (!setup(dst, x, y, src, sx, sy, s)) return false;
  if (s.dst->monochrome()) return false;  // blending needs colours
  const PickAxes axes = pickAxes(s, dst, w, h, sw, sh);
  if (axes.empty()) return true;
  const PickAxis &ax = axes.x, &ay = axes.y;
  const SourceView view(*s.src, *s.dst);
  const Convert conv = conversion(dst, src);
  const bool direct = w == sw && conv.kind == Convert::Same;
  const std::uint32_t a = alpha;
  const auto n = static_cast<std::size_t>(ax.hi - ax.lo);
  std::vector<std::uint32_t> buf(direct ? 0 : n);
  for (i64 yy = ay.lo; yy < ay.hi; ++yy) {
    const std::uint32_t* srow = view.row(ay.src[static_cast<std::size_t>(yy - ay.lo)]);
    const std::uint32_t* sp;
    if (direct) {
      sp = srow + ax.src[0];
    } else {
      for (std::size_t k = 0; k < n; ++k) buf[k] = conv(srow[ax.src[k]]);
      sp = buf.data();
    }
    blendRow(s.dst->row(static_cast<int>(yy)) + ax.lo, sp, n, a);
  }
  return true;
}

bool transparentBlt(Dc& dst, int x, int y, int w, int h, Dc& src, int sx, int sy, int sw, int sh,
                    Rgb transparent) {
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return true;
  Setup s;
  if (!setup(dst, x, y, src, sx, sy, s)) return false;
  const PickAxes axes = pickAxes(s, dst, w, h, sw, sh);
  if (axes.empty()) return true;
  const PickAxis &ax = axes.x, &ay = axes.y;
  const SourceView view(*s.src, *s.dst);
  const Convert conv = conversion(dst, src);
  const std::uint32_t key = transparent & kColorMask;
  // The key is compared with the source colour; a monochrome source stands
  // for the destination's text (0) and background (1) colours.
  const bool monoSrc = s.src->monochrome();
  const std::uint32_t lut[2] = {dst.textColor() & kColorMask, dst.bkColor() & kColorMask};
  const auto n = static_cast<std::size_t>(ax.hi - ax.lo);
  for (i64 yy = ay.lo; yy < ay.hi; ++yy) {
    const std::uint32_t* srow = view.row(ay.src[static_cast<std::size_t>(yy - ay.lo)]);
    std::uint32_t* d = s.dst->row(static_cast<int>(yy)) + ax.lo;
    for (std::size_t k = 0; k < n; ++k) {
      const std::uint32_t v = srow[ax.src[k]];
      const std::uint32_t colour = monoSrc ? lut[v & 1u] : (v & kColorMask);
      if (colour != key) d[k] = conv(v);
    }
  }
  return true;
}

}  // namespace gfx
