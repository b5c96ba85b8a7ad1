// Block copies, stretching, constant-alpha blending and the colour-keyed blit.
//
// Every copy works in device coordinates (logical + the context's origin) and
// is clipped three ways: to the destination's drawable area (bitmap ∩ clip),
// and to the source bitmap (the source context's clip does not limit reading).
// Destination pixels whose source lies outside the source bitmap are left
// alone.

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "gfx/draw.h"
#include "raster.h"

namespace gfx {
using namespace detail;

namespace {

bool knownRop(Rop rop) {
  switch (rop) {
    case Rop::SrcCopy:
    case Rop::SrcPaint:
    case Rop::SrcAnd:
    case Rop::SrcInvert:
    case Rop::NotSrcCopy:
      return true;
  }
  return false;
}

// How a source pixel becomes a destination pixel when the formats differ.
struct Convert {
  enum Kind { Same, ColorToMono, MonoToColor } kind = Same;
  std::uint32_t key = 0;                // ColorToMono: 1 where source == key
  std::uint32_t lut[2] = {0, 0};        // MonoToColor: 0 -> text, 1 -> background

  std::uint32_t operator()(std::uint32_t s) const {
    switch (kind) {
      case Same:
        return s;
      case ColorToMono:
        return (s & kColorMask) == key ? 1u : 0u;
      case MonoToColor:
        return lut[s & 1u];
    }
    return s;
  }
};

Convert conversion(const Dc& dst, const Dc& src) {
  Convert c;
  const bool dm = dst.bitmap()->monochrome();
  const bool sm = src.bitmap()->monochrome();
  if (!dm && sm) {
    c.kind = Convert::MonoToColor;
    c.lut[0] = dst.textColor() & kColorMask;
    c.lut[1] = dst.bkColor() & kColorMask;
  } else if (dm && !sm) {
    c.kind = Convert::ColorToMono;
    c.key = src.bkColor() & kColorMask;
  }
  return c;
}

// d = rop(s, d) over n pixels; `s` is already in the destination's format.
void combine(Rop rop, std::uint32_t* d, const std::uint32_t* s, i64 n, std::uint32_t mask) {
  const auto un = static_cast<std::size_t>(n);
  switch (rop) {
    case Rop::SrcCopy:
      std::memmove(d, s, un * sizeof(std::uint32_t));
      return;
    case Rop::SrcPaint:
      for (std::size_t i = 0; i < un; ++i) d[i] = (d[i] | s[i]) & mask;
      return;
    case Rop::SrcAnd:
      for (std::size_t i = 0; i < un; ++i) d[i] = d[i] & s[i] & mask;
      return;
    case Rop::SrcInvert:
      for (std::size_t i = 0; i < un; ++i) d[i] = (d[i] ^ s[i]) & mask;
      return;
    case Rop::NotSrcCopy:
      for (std::size_t i = 0; i < un; ++i) d[i] = ~s[i] & mask;
      return;
  }
}

// Read access to source pixels. When source and destination share a bitmap the
// source is snapshotted first, so every read sees the pixels as they were
// before the operation (as a copy through a temporary would).
class SourceView {
 public:
  SourceView(const Bitmap& src, const Bitmap& dst) : stride_(src.width()) {
    if (&src == &dst) {
      own_.assign(src.row(0), src.row(0) + static_cast<std::size_t>(src.width()) *
                                                  static_cast<std::size_t>(src.height()));
      base_ = own_.data();
    } else {
      base_ = src.row(0);
    }
  }
  const std::uint32_t* row(i64 y) const { return base_ + y * stride_; }

 private:
  const std::uint32_t* base_ = nullptr;
  i64 stride_;
  std::vector<std::uint32_t> own_;
};

// Nearest-pixel mapping of one axis: destination cells [lo, hi) (already
// clipped, every one with a source cell inside the bitmap) and their source
// cells. A destination cell i of a run of dn cells from d0 samples the source
// cell under its centre: s0 + floor((2 (i - d0) + 1) * sn / (2 dn)).
struct PickAxis {
  i64 lo = 0;
  i64 hi = 0;
  std::vector<i64> src;
  bool empty() const { return hi <= lo; }
};

PickAxis pickAxis(i64 d0, i64 dn, i64 s0, i64 sn, i64 clipLo, i64 clipHi, i64 limit) {
  PickAxis a;
  a.lo = std::max(d0, clipLo);
  a.hi = std::min(d0 + dn, clipHi);
  if (a.hi <= a.lo) return a;
  auto sample = [&](i64 i) { return s0 + ((2 * (i - d0) + 1) * sn) / (2 * dn); };
  // The mapping is monotone: trim the ends whose source is outside.
  while (a.lo < a.hi && (sample(a.lo) < 0 || sample(a.lo) >= limit)) ++a.lo;
  while (a.hi > a.lo && (sample(a.hi - 1) < 0 || sample(a.hi - 1) >= limit)) --a.hi;
  a.src.reserve(static_cast<std::size_t>(a.hi - a.lo));
  for (i64 i = a.lo; i < a.hi; ++i) a.src.push_back(sample(i));
  return a;
}

struct Setup {
  Bitmap* dst = nullptr;
  const Bitmap* src = nullptr;
  i64 dx0 = 0, dy0 = 0, sx0 = 0, sy0 = 0;
};

// Common start of every copy. Returns false when a context has no usable
// bitmap.
bool setup(Dc& dst, int x, int y, const Dc& src, int sx, int sy, Setup& s) {
  s.dst = dst.bitmap().get();
  s.src = src.bitmap().get();
  if (s.dst->width() == 0 || s.src->width() == 0) return false;
  s.dx0 = i64{x} + dst.origin().x;
  s.dy0 = i64{y} + dst.origin().y;
  s.sx0 = i64{sx} + src.origin().x;
  s.sy0 = i64{sy} + src.origin().y;
  return true;
}

// ---- Halftone ---------------------------------------------------------------
//
// The halftone rule: destination cell i of a run of dn cells over a source run
// of sn cells covers the source interval [i * sn / dn, (i + 1) * sn / dn).
// Its value is the mean of the source cells under that interval, each weighted
// by the length it shares with the interval (area weighting, done per axis:
// the weight of a source pixel is the product of its two axis weights). Source
// pixels outside the bitmap are left out and the rest re-weighted. Each axis'
// weights are scaled to sum exactly to 65536, so a run of one colour gives
// exactly that colour, and the result is rounded to nearest (halves up):
//   value = (sum(wx * wy * c) + 2^31) >> 32.
constexpr std::uint32_t kOne = 65536;

struct AreaAxis {
  i64 lo = 0;
  i64 hi = 0;
  std::vector<std::uint32_t> first;   // per destination cell: first source cell
  std::vector<std::uint32_t> count;   // number of source cells
  std::vector<std::uint32_t> offset;  // into weight
  std::vector<std::uint32_t> weight;
  bool empty() const { return hi <= lo; }
};

AreaAxis areaAxis(i64 d0, i64 dn, i64 s0, i64 sn, i64 clipLo, i64 clipHi, i64 limit) {
  AreaAxis a;
  i64 lo = std::max(d0, clipLo);
  i64 hi = std::min(d0 + dn, clipHi);
  std::vector<i64> raw;
  std::vector<i64> rem;
  std::vector<std::size_t> order;
  // Destination cells that cover no pixel of the bitmap are trimmed off the
  // ends (they form a prefix and a suffix, the mapping being monotone).
  struct Cell {
    i64 j0, j1;
  };
  auto cover = [&](i64 i) {
    const i64 rel = i - d0;
    const i64 from = rel * sn;  // in units of 1/dn source cells
    const i64 to = from + sn;
    i64 j0 = from / dn;
    i64 j1 = (to + dn - 1) / dn;
    j0 = std::max(j0, -s0);
    j1 = std::min(j1, limit - s0);
    return Cell{j0, j1};
  };
  while (lo < hi && cover(lo).j1 <= cover(lo).j0) ++lo;
  while (hi > lo && cover(hi - 1).j1 <= cover(hi - 1).j0) --hi;
  a.lo = lo;
  a.hi = hi;
  for (i64 i = lo; i < hi; ++i) {
    const Cell c = cover(i);
    const i64 rel = i - d0;
    const i64 from = rel * sn;
    const i64 to = from + sn;
    raw.clear();
    i64 total = 0;
    for (i64 j = c.j0; j < c.j1; ++j) {
      const i64 w = std::min((j + 1) * dn, to) - std::max(j * dn, from);
      raw.push_back(w);
      total += w;
    }
    a.first.push_back(static_cast<std::uint32_t>(s0 + c.j0));
    a.count.push_back(static_cast<std::uint32_t>(raw.size()));
    a.offset.push_back(static_cast<std::uint32_t>(a.weight.size()));
    // Scale to 65536 exactly: floor each share, then hand the few units left
    // to the cells with the largest remainders.
    const std::size_t base = a.weight.size();
    i64 given = 0;
    order.resize(raw.size());
    rem.resize(raw.size());
    for (std::size_t k = 0; k < raw.size(); ++k) {
      const i64 scaled = raw[k] * i64{kOne};
      a.weight.push_back(static_cast<std::uint32_t>(scaled / total));
      rem[k] = scaled % total;
      given += scaled / total;
      order[k] = k;
    }
    const auto left = static_cast<std::size_t>(i64{kOne} - given);
    if (left > 0) {
      std::sort(order.begin(), order.end(), [&](std::size_t p, std::size_t q) {
        return rem[p] != rem[q] ? rem[p] > rem[q] : p < q;
      });
      for (std::size_t k = 0; k < left; ++k) ++a.weight[base + order[k]];
    }
  }
  return a;
}

void halftone(const Setup& s, const Dc& dst, i64 w, i64 h, i64 sw, i64 sh, Rop rop) {
  const Box area = drawable(dst);
  const AreaAxis ax = areaAxis(s.dx0, w, s.sx0, sw, area.left, area.right, s.src->width());
  const AreaAxis ay = areaAxis(s.dy0, h, s.sy0, sh, area.top, area.bottom, s.src->height());
  if (ax.empty() || ay.empty()) return;

  const SourceView view(*s.src, *s.dst);
  const auto n = static_cast<std::size_t>(ax.hi - ax.lo);
  // A monochrome source is averaged in the colours it stands for.
  std::vector<std::uint32_t> colourRow;
  const bool monoSrc = s.src->monochrome();
  const std::uint32_t lut[2] = {dst.textColor() & kColorMask, dst.bkColor() & kColorMask};
  if (monoSrc) colourRow.resize(static_cast<std::size_t>(s.src->width()));

  // Horizontal pass of one source row: per destination column the weighted
  // sums of red, green and blue (each below 2^24).
  auto horizontal = [&](i64 srcY, std::uint32_t* out) {
    const std::uint32_t* srow = view.row(srcY);
    if (monoSrc) {
      for (std::size_t k = 0; k < colourRow.size(); ++k) colourRow[k] = lut[srow[k] & 1u];
      srow = colourRow.data();
    }
    for (std::size_t c = 0; c < n; ++c) {
      const std::uint32_t* p = srow + ax.first[c];
      const std::uint32_t* wx = ax.weight.data() + ax.offset[c];
      std::uint32_t r = 0, g = 0, b = 0;
      for (std::uint32_t k = 0; k < ax.count[c]; ++k) {
        const std::uint32_t v = p[k];
        r += wx[k] * ((v >> 16) & 0xFFu);
        g += wx[k] * ((v >> 8) & 0xFFu);
        b += wx[k] * (v & 0xFFu);
      }
      out[3 * c] = r;
      out[3 * c + 1] = g;
      out[3 * c + 2] = b;
    }
  };

  // When enlarging, source rows serve several destination rows: their
  // horizontal sums are made once (if that stays small).
  const i64 firstRow = ay.first.front();
  const i64 rowCount = i64{ay.first.back()} + ay.count.back() - firstRow;
  const bool reuse = static_cast<i64>(ay.weight.size()) > rowCount &&
                     rowCount * static_cast<i64>(n) <= (i64{1} << 20);
  std::vector<std::uint32_t> sums(3 * n * static_cast<std::size_t>(reuse ? rowCount : 1));
  if (reuse) {
    for (i64 r = 0; r < rowCount; ++r) horizontal(firstRow + r, sums.data() + 3 * n * static_cast<std::size_t>(r));
  }
  std::vector<std::uint64_t> acc(3 * n);
  std::vector<std::uint32_t> out(n);
  std::vector<std::uint32_t> second(reuse ? 0 : 3 * n);
  constexpr std::uint64_t half = std::uint64_t{1} << 31;
  auto pack = [](std::uint64_t r, std::uint64_t g, std::uint64_t b) {
    return static_cast<std::uint32_t>(((r + half) >> 32) << 16 | ((g + half) >> 32) << 8 |
                                      ((b + half) >> 32));
  };
  auto sumsOf = [&](i64 srcY, std::uint32_t* scratch) -> const std::uint32_t* {
    if (reuse) return sums.data() + 3 * n * static_cast<std::size_t>(srcY - firstRow);
    horizontal(srcY, scratch);
    return scratch;
  };
  for (i64 yy = ay.lo; yy < ay.hi; ++yy) {
    const std::size_t yi = static_cast<std::size_t>(yy - ay.lo);
    const std::uint32_t taps = ay.count[yi];
    const std::uint32_t* wy = ay.weight.data() + ay.offset[yi];
    const i64 y0 = ay.first[yi];
    // One or two source rows (any enlargement, mild shrinking): straight
    // through; more rows accumulate.
    if (taps == 1) {
      const std::uint64_t w0 = wy[0];
      const std::uint32_t* h0 = sumsOf(y0, sums.data());
      for (std::size_t c = 0; c < n; ++c) {
        out[c] = pack(w0 * h0[3 * c], w0 * h0[3 * c + 1], w0 * h0[3 * c + 2]);
      }
    } else if (taps == 2) {
      const std::uint64_t w0 = wy[0], w1 = wy[1];
      const std::uint32_t* h0 = sumsOf(y0, sums.data());
      const std::uint32_t* h1 = sumsOf(y0 + 1, second.data());
      for (std::size_t c = 0; c < n; ++c) {
        out[c] = pack(w0 * h0[3 * c] + w1 * h1[3 * c], w0 * h0[3 * c + 1] + w1 * h1[3 * c + 1],
                      w0 * h0[3 * c + 2] + w1 * h1[3 * c + 2]);
      }
    } else {
      std::fill(acc.begin(), acc.end(), 0);
      for (std::uint32_t t = 0; t < taps; ++t) {
        const std::uint64_t wt = wy[t];
        const std::uint32_t* hs = sumsOf(y0 + t, sums.data());
        for (std::size_t k = 0; k < 3 * n; ++k) acc[k] += wt * hs[k];
      }
      for (std::size_t c = 0; c < n; ++c) out[c] = pack(acc[3 * c], acc[3 * c + 1], acc[3 * c + 2]);
    }
    combine(rop, s.dst->row(static_cast<int>(yy)) + ax.lo, out.data(), ax.hi - ax.lo, kColorMask);
  }
}

void plainStretch(const Setup& s, const Dc& dst, const Dc& src, i64 w, i64 h, i64 sw, i64 sh,
                  Rop rop) {
  const Box area = drawable(dst);
  const PickAxis ax = pickAxis(s.dx0, w, s.sx0, sw, area.left, area.right, s.src->width());
  const PickAxis ay = pickAxis(s.dy0, h, s.sy0, sh, area.top, area.bottom, s.src->height());
  if (ax.empty() || ay.empty()) return;
  const SourceView view(*s.src, *s.dst);
  const Convert conv = conversion(dst, src);
  const std::uint32_t mask = valueMask(*s.dst);
  std::vector<std::uint32_t> buf(ax.src.size());
  for (i64 yy = ay.lo; yy < ay.hi; ++yy) {
    const std::uint32_t* srow = view.row(ay.src[static_cast<std::size_t>(yy - ay.lo)]);
    for (std::size_t k = 0; k < buf.size(); ++k) buf[k] = conv(srow[ax.src[k]]);
    combine(rop, s.dst->row(static_cast<int>(yy)) + ax.lo, buf.data(), ax.hi - ax.lo, mask);
  }
}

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
  const __m128i one = _mm_set1_epi16(1);
  const __m128i colour = _mm_set1_epi32(static_cast<int>(kColorMask));
  auto half = [&](__m128i sv, __m128i dv) {
    __m128i x = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(sv, av), _mm_mullo_epi16(dv, iav)), round);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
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

bool bitBlt(Dc& dst, int x, int y, int w, int h, Dc& src, int sx, int sy, Rop rop) {
  if (w <= 0 || h <= 0) return true;
  if (!knownRop(rop)) return false;
  Setup s;
  if (!setup(dst, x, y, src, sx, sy, s)) return false;
  const i64 offX = s.sx0 - s.dx0;
  const i64 offY = s.sy0 - s.dy0;
  const Box box = Box::xywh(s.dx0, s.dy0, w, h)
                      .intersect(drawable(dst))
                      .intersect(Box::xywh(-offX, -offY, s.src->width(), s.src->height()));
  if (box.empty()) return true;
  const i64 n = box.right - box.left;
  const Convert conv = conversion(dst, src);
  const std::uint32_t mask = valueMask(*s.dst);

  if (s.src == s.dst && conv.kind == Convert::Same) {
    // Overlapping copy inside one bitmap: walk rows away from the overlap
    // (memmove handles the columns).
    if (rop == Rop::SrcCopy) {
      const bool up = offY < 0;  // source above destination: copy bottom-up
      for (i64 k = 0; k < box.bottom - box.top; ++k) {
        const i64 yy = up ? box.bottom - 1 - k : box.top + k;
        std::memmove(s.dst->row(static_cast<int>(yy)) + box.left,
                     s.src->row(static_cast<int>(yy + offY)) + box.left + offX,
                     static_cast<std::size_t>(n) * sizeof(std::uint32_t));
      }
      return true;
    }
  }
  const SourceView view(*s.src, *s.dst);
  std::vector<std::uint32_t> buf;
  if (conv.kind != Convert::Same) buf.resize(static_cast<std::size_t>(n));
  for (i64 yy = box.top; yy < box.bottom; ++yy) {
    const std::uint32_t* srow = view.row(yy + offY) + box.left + offX;
    std::uint32_t* drow = s.dst->row(static_cast<int>(yy)) + box.left;
    if (conv.kind == Convert::Same) {
      combine(rop, drow, srow, n, mask);
    } else {
      for (std::size_t k = 0; k < buf.size(); ++k) buf[k] = conv(srow[k]);
      combine(rop, drow, buf.data(), n, mask);
    }
  }
  return true;
}

bool stretchBlt(Dc& dst, int x, int y, int w, int h, Dc& src, int sx, int sy, int sw, int sh,
                Rop rop) {
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return true;
  if (w == sw && h == sh) return bitBlt(dst, x, y, w, h, src, sx, sy, rop);
  if (!knownRop(rop)) return false;
  Setup s;
  if (!setup(dst, x, y, src, sx, sy, s)) return false;
  // Averaging needs colours: a monochrome destination always picks.
  if (dst.stretchMode() == StretchMode::Halftone && !s.dst->monochrome()) {
    halftone(s, dst, w, h, sw, sh, rop);
  } else {
    plainStretch(s, dst, src, w, h, sw, sh, rop);
  }
  return true;
}

bool alphaBlend(Dc& dst, int x, int y, int w, int h, Dc& src, int sx, int sy, int sw, int sh,
                std::uint8_t alpha) {
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return true;
  Setup s;
  if (!setup(dst, x, y, src, sx, sy, s)) return false;
  if (s.dst->monochrome()) return false;  // blending needs colours
  const Box area = drawable(dst);
  const PickAxis ax = pickAxis(s.dx0, w, s.sx0, sw, area.left, area.right, s.src->width());
  const PickAxis ay = pickAxis(s.dy0, h, s.sy0, sh, area.top, area.bottom, s.src->height());
  if (ax.empty() || ay.empty()) return true;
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
  const Box area = drawable(dst);
  const PickAxis ax = pickAxis(s.dx0, w, s.sx0, sw, area.left, area.right, s.src->width());
  const PickAxis ay = pickAxis(s.dy0, h, s.sy0, sh, area.top, area.bottom, s.src->height());
  if (ax.empty() || ay.empty()) return true;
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
