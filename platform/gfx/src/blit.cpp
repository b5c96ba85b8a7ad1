// Block copies, stretching, constant-alpha blending and the colour-keyed blit.
//
// Every copy works in device coordinates (logical + the context's origin) and
// is clipped three ways: to the destination's drawable area (bitmap ∩ clip),
// and to the source bitmap (the source context's clip does not limit reading).
// Destination pixels whose source lies outside the source bitmap are left
// alone.

#include <algorithm>
#include <array>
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
  // The numerator grows by 2 sn from one cell to the next: step quotient and
  // remainder instead of dividing for every cell.
  const i64 den = 2 * dn;
  const i64 qs = (2 * sn) / den;
  const i64 rs = (2 * sn) % den;
  const i64 num = (2 * (a.lo - d0) + 1) * sn;
  i64 q = num / den;
  i64 r = num % den;
  a.src.resize(static_cast<std::size_t>(a.hi - a.lo));
  for (i64& v : a.src) {
    v = s0 + q;
    q += qs;
    r += rs;
    if (r >= den) {
      r -= den;
      ++q;
    }
  }
  // The mapping is monotone: trim the ends whose source is outside.
  auto outside = [&](i64 v) { return v < 0 || v >= limit; };
  std::size_t first = 0;
  std::size_t last = a.src.size();
  while (first < last && outside(a.src[first])) ++first;
  while (last > first && outside(a.src[last - 1])) --last;
  a.src.erase(a.src.begin() + static_cast<std::ptrdiff_t>(last), a.src.end());
  a.src.erase(a.src.begin(), a.src.begin() + static_cast<std::ptrdiff_t>(first));
  a.lo += static_cast<i64>(first);
  a.hi = a.lo + static_cast<i64>(a.src.size());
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
// Everything is exact integer arithmetic, so the sums may be formed in any
// order: per source row along x first, then down the rows. A weight of 65536
// on one axis turns the rule into (sum(w * c) + 2^15) >> 16 on the other, and
// into a plain copy when both axes read one cell.
constexpr std::uint32_t kOne = 65536;

// One axis as runs of destination cells. A run reads `count` source cells from
// `first` with the weights at `offset`; neighbouring cells that read one and
// the same source cell alone (most cells when enlarging) share a run, whose
// `repeat` counts them.
struct AreaRun {
  std::uint32_t first;
  std::uint32_t count;
  std::uint32_t offset;
  std::uint32_t repeat;
};

struct AreaAxis {
  i64 lo = 0;
  i64 hi = 0;
  std::vector<AreaRun> runs;
  std::vector<std::uint32_t> weight;
  bool empty() const { return hi <= lo; }
};

// What an axis is made from.
struct AxisKey {
  i64 d0, dn, s0, sn, clipLo, clipHi, limit;
  bool operator==(const AxisKey&) const = default;
};

// Working memory of the halftone stretch, kept per thread so that repeated
// paints allocate nothing; whatever grew large for one big stretch is given
// back afterwards. Controls stretch the same pieces to the same sizes on every
// paint: the last few small axes are kept, and used again when asked for with
// the same key.
struct HalftoneScratch {
  struct Kept {
    AxisKey key{};
    AreaAxis axis;
    std::uint64_t used = 0;  // 0: free
  };
  static constexpr std::size_t kKept = 16;
  static constexpr i64 kKeptCells = 512;
  static constexpr i64 kKeptWeights = 2048;
  std::array<Kept, kKept> kept;
  std::uint64_t clock = 0;
  AreaAxis ax, ay;  // axes too large to keep
  std::vector<std::uint64_t> rem;
  std::vector<std::uint32_t> order;
  std::vector<std::uint32_t> sums, second, out, colourRow;
  std::vector<std::uint64_t> acc;

  template <typename V>
  static void release(V& v) {
    constexpr std::size_t kKeep = std::size_t{1} << 16;
    if (v.capacity() > kKeep) V().swap(v);
  }
  void trim() {
    release(ax.runs), release(ax.weight), release(ay.runs), release(ay.weight);
    release(rem), release(order), release(sums), release(second), release(out);
    release(colourRow), release(acc);
  }
};

// Makes `v` hold at least n elements, keeping what it has (all of it is
// written before it is read).
template <typename V>
void grow(V& v, std::size_t n) {
  if (v.size() < n) v.resize(n);
}

// o[0 .. n) = v; runs are short, mostly a few pixels.
inline void fillRun(std::uint32_t* o, std::uint32_t v, std::uint32_t n) {
#if defined(__SSE2__)
  if (n >= 4) {
    const __m128i x = _mm_set1_epi32(static_cast<int>(v));
    for (std::uint32_t t = 0; t + 4 <= n; t += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(o + t), x);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o + n - 4), x);  // the tail, overlapping
    return;
  }
#endif
  for (std::uint32_t t = 0; t < n; ++t) o[t] = v;
}

HalftoneScratch& halftoneScratch() {
  thread_local HalftoneScratch s;
  return s;
}

// a / b and a % b, with the cheaper 32-bit division when both fit.
inline void divMod(std::uint64_t a, std::uint64_t b, std::uint64_t& q, std::uint64_t& r) {
  if (((a | b) >> 32) == 0) {
    const auto a32 = static_cast<std::uint32_t>(a);
    const auto b32 = static_cast<std::uint32_t>(b);
    q = a32 / b32;
    r = a32 % b32;
  } else {
    q = a / b;
    r = a % b;
  }
}

// Fills `a` for destination cells [d0, d0 + dn) over source cells
// [s0, s0 + sn), clipped to [clipLo, clipHi) and to source cells [0, limit).
void areaAxis(AreaAxis& a, HalftoneScratch& sc, i64 d0, i64 dn, i64 s0, i64 sn, i64 clipLo,
              i64 clipHi, i64 limit) {
  a.runs.clear();
  a.weight.clear();
  a.lo = std::max(d0, clipLo);
  a.hi = std::min(d0 + dn, clipHi);
  if (a.hi <= a.lo) return;
  // Source cells relative to s0 that lie inside the bitmap.
  const i64 jLo = -s0;
  const i64 jHi = limit - s0;
  // Cell i covers [j0 * dn + r0, j0 * dn + r0 + sn) in units of 1/dn source
  // cells; from one cell to the next that start moves on by sn.
  const i64 qs = sn / dn;
  const i64 rs = sn % dn;
  const i64 start = (a.lo - d0) * sn;
  i64 j0 = start / dn;
  i64 r0 = start % dn;
  // Cells that cover no pixel of the bitmap are trimmed off the ends (they
  // form a prefix and a suffix, the mapping being monotone).
  i64 lo = a.lo;
  i64 hi = a.hi;
  bool started = false;
  for (i64 i = a.lo; i < a.hi; ++i) {
    const i64 t = r0 + rs;  // the end lies at (j0 + qs) * dn + t
    const i64 j1 = j0 + qs + (t == 0 ? 0 : t <= dn ? 1 : 2);
    const i64 c0 = std::max(j0, jLo);
    const i64 c1 = std::min(j1, jHi);
    if (c1 <= c0) {
      if (started) {
        hi = i;
        break;
      }
      lo = i + 1;
    } else {
      started = true;
      const auto first = static_cast<std::uint32_t>(s0 + c0);
      const auto count = static_cast<std::uint32_t>(c1 - c0);
      const i64 to = r0 + sn;
      auto overlap = [&](i64 j) {
        const i64 b = (j - j0) * dn;
        return std::min(b + dn, to) - std::max(b, r0);
      };
      if (count == 1) {
        AreaRun* last = a.runs.empty() ? nullptr : &a.runs.back();
        if (last && last->count == 1 && last->first == first) {
          ++last->repeat;
        } else {
          a.runs.push_back({first, 1, static_cast<std::uint32_t>(a.weight.size()), 1});
          a.weight.push_back(kOne);
        }
      } else {
        a.runs.push_back({first, count, static_cast<std::uint32_t>(a.weight.size()), 1});
        // Scale to 65536 exactly: floor each share, then hand the few units
        // left to the cells with the largest remainders (the first on a tie).
        if (count == 2) {
          const i64 raw0 = overlap(c0);
          const auto total = static_cast<std::uint64_t>(raw0 + overlap(c0 + 1));
          std::uint64_t q = 0, r = 0;
          divMod(static_cast<std::uint64_t>(raw0) * kOne, total, q, r);
          // The remainders add up to the total: the unit left (if any) goes to
          // the first cell unless the second's remainder is larger.
          const auto w0 = static_cast<std::uint32_t>(q + (r != 0 && r >= total - r ? 1 : 0));
          a.weight.push_back(w0);
          a.weight.push_back(kOne - w0);
        } else {
          sc.rem.resize(count);
          sc.order.resize(count);
          std::uint64_t total = 0;
          for (std::uint32_t k = 0; k < count; ++k) {
            sc.rem[k] = static_cast<std::uint64_t>(overlap(c0 + k));
            total += sc.rem[k];
          }
          const std::size_t base = a.weight.size();
          std::uint64_t given = 0;
          for (std::uint32_t k = 0; k < count; ++k) {
            std::uint64_t q = 0, r = 0;
            divMod(sc.rem[k] * kOne, total, q, r);
            a.weight.push_back(static_cast<std::uint32_t>(q));
            sc.rem[k] = r;
            given += q;
            sc.order[k] = k;
          }
          const auto left = static_cast<std::ptrdiff_t>(kOne - given);
          if (left > 0) {
            const auto larger = [&](std::uint32_t p, std::uint32_t q) {
              return sc.rem[p] != sc.rem[q] ? sc.rem[p] > sc.rem[q] : p < q;
            };
            // The order is total, so the `left` best are the same set however
            // they are found.
            std::nth_element(sc.order.begin(), sc.order.begin() + (left - 1), sc.order.end(), larger);
            for (std::ptrdiff_t k = 0; k < left; ++k) ++a.weight[base + sc.order[static_cast<std::size_t>(k)]];
          }
        }
      }
    }
    j0 += qs;
    r0 += rs;
    if (r0 >= dn) {
      r0 -= dn;
      ++j0;
    }
  }
  a.lo = lo;
  a.hi = hi;
}

// The axis for `k`: a kept one, or one made now (kept when small, in
// `large` otherwise).
const AreaAxis& axisFor(HalftoneScratch& sc, const AxisKey& k, AreaAxis& large) {
  ++sc.clock;
  HalftoneScratch::Kept* oldest = &sc.kept[0];
  for (HalftoneScratch::Kept& e : sc.kept) {
    if (e.used != 0 && e.key == k) {
      e.used = sc.clock;
      return e.axis;
    }
    if (e.used < oldest->used) oldest = &e;
  }
  const i64 cells = std::min(k.d0 + k.dn, k.clipHi) - std::max(k.d0, k.clipLo);
  const bool small = cells <= HalftoneScratch::kKeptCells &&
                     cells * (k.sn / k.dn + 2) <= HalftoneScratch::kKeptWeights;
  AreaAxis& a = small ? oldest->axis : large;
  if (small) {
    // The entry used least recently: never the other axis of this stretch,
    // which was just used.
    oldest->key = k;
    oldest->used = sc.clock;
  }
  areaAxis(a, sc, k.d0, k.dn, k.s0, k.sn, k.clipLo, k.clipHi, k.limit);
  return a;
}

constexpr std::uint64_t kHalf32 = std::uint64_t{1} << 31;
constexpr std::uint32_t kHalf16 = std::uint32_t{1} << 15;

inline std::uint32_t channel(std::uint32_t v, int shift) { return (v >> shift) & 0xFFu; }

// Weighted sums of red, green and blue of `count` pixels (each below 2^24, the
// weights summing to 65536). Red and blue travel in one 64-bit word, 32 bits
// apart, where neither sum can reach the other.
inline void weighted(const std::uint32_t* p, const std::uint32_t* w, std::uint32_t count,
                     std::uint32_t& r, std::uint32_t& g, std::uint32_t& b) {
  std::uint64_t rb = 0;
  std::uint32_t gs = 0;
  for (std::uint32_t k = 0; k < count; ++k) {
    const std::uint32_t v = p[k];
    rb += std::uint64_t{w[k]} * ((std::uint64_t{v & 0xFF0000u} << 16) | (v & 0xFFu));
    gs += w[k] * channel(v, 8);
  }
  r = static_cast<std::uint32_t>(rb >> 32);
  g = gs;
  b = static_cast<std::uint32_t>(rb);
}

void halftone(const Setup& s, const Dc& dst, i64 w, i64 h, i64 sw, i64 sh, Rop rop) {
  const Box area = drawable(dst);
  HalftoneScratch& sc = halftoneScratch();
  const AreaAxis& ax = axisFor(sc, {s.dx0, w, s.sx0, sw, area.left, area.right, s.src->width()}, sc.ax);
  const AreaAxis& ay = axisFor(sc, {s.dy0, h, s.sy0, sh, area.top, area.bottom, s.src->height()}, sc.ay);
  if (ax.empty() || ay.empty()) {
    sc.trim();
    return;
  }

  const SourceView view(*s.src, *s.dst);
  const auto n = static_cast<std::size_t>(ax.hi - ax.lo);
  const std::size_t runsX = ax.runs.size();
  const std::uint32_t* wx = ax.weight.data();
  grow(sc.out, n);
  std::uint32_t* out = sc.out.data();

  // A monochrome source is averaged in the colours it stands for: the columns
  // read are turned into colours row by row.
  const bool monoSrc = s.src->monochrome();
  const std::uint32_t lut[2] = {dst.textColor() & kColorMask, dst.bkColor() & kColorMask};
  const std::uint32_t xFirst = ax.runs.front().first;
  const std::uint32_t xEnd = ax.runs.back().first + ax.runs.back().count;
  if (monoSrc) grow(sc.colourRow, static_cast<std::size_t>(s.src->width()));
  auto sourceRow = [&](i64 y) {
    const std::uint32_t* row = view.row(y);
    if (!monoSrc) return row;
    for (std::uint32_t k = xFirst; k < xEnd; ++k) sc.colourRow[k] = lut[row[k] & 1u];
    return static_cast<const std::uint32_t*>(sc.colourRow.data());
  };

  // Per destination run of one source row: the weighted sums of red, green
  // and blue (each below 2^24).
  auto horizontal = [&](i64 y, std::uint32_t* sums) {
    const std::uint32_t* srow = sourceRow(y);
    for (const AreaRun& run : ax.runs) {
      const std::uint32_t* p = srow + run.first;
      if (run.count == 1) {
        sums[0] = channel(p[0], 16) << 16;
        sums[1] = channel(p[0], 8) << 16;
        sums[2] = channel(p[0], 0) << 16;
      } else if (run.count == 2) {
        // w0 a + w1 b with w0 + w1 = 65536: (b << 16) + w0 (a - b).
        const auto w0 = static_cast<std::int32_t>(wx[run.offset]);
        auto mix = [&](int shift) {
          const auto a = static_cast<std::int32_t>(channel(p[0], shift));
          const auto b = static_cast<std::int32_t>(channel(p[1], shift));
          return static_cast<std::uint32_t>((b << 16) + w0 * (a - b));
        };
        sums[0] = mix(16);
        sums[1] = mix(8);
        sums[2] = mix(0);
      } else {
        weighted(p, wx + run.offset, run.count, sums[0], sums[1], sums[2]);
      }
      sums += 3;
    }
  };

  // A copy writes straight into the destination row (and copies that row
  // down the run); other operations go through `out`.
  const bool direct = rop == Rop::SrcCopy;
  std::uint32_t* target = out;
  // Writes value(k) for each run k, repeated over the cells of the run.
  auto emit = [&](auto value) {
    if (runsX == n) {  // one cell per run (one to one, or shrinking)
      for (std::size_t k = 0; k < n; ++k) target[k] = value(k);
      return;
    }
    std::uint32_t* o = target;
    for (std::size_t k = 0; k < runsX; ++k) {
      const std::uint32_t v = value(k);
      const std::uint32_t rep = ax.runs[k].repeat;
      fillRun(o, v, rep);
      o += rep;
    }
  };
  auto pack = [](std::uint64_t r, std::uint64_t g, std::uint64_t b) {
    return static_cast<std::uint32_t>(((r + kHalf32) >> 32) << 16 | ((g + kHalf32) >> 32) << 8 |
                                      ((b + kHalf32) >> 32));
  };
  // A destination row with a single source row (weight 65536), straight from
  // the source or from its sums.
  auto oneRow = [&](const std::uint32_t* srow) {
    emit([&](std::size_t k) {
      const AreaRun& run = ax.runs[k];
      const std::uint32_t* p = srow + run.first;
      if (run.count == 1) return p[0] & kColorMask;
      std::uint32_t r = 0, g = 0, b = 0;
      weighted(p, wx + run.offset, run.count, r, g, b);
      return ((r + kHalf16) >> 16) << 16 | ((g + kHalf16) >> 16) << 8 | ((b + kHalf16) >> 16);
    });
  };
  auto oneRowOfSums = [&](const std::uint32_t* hs) {
    emit([&](std::size_t k) {
      const std::uint32_t* q = hs + 3 * k;
      return ((q[0] + kHalf16) >> 16) << 16 | ((q[1] + kHalf16) >> 16) << 8 | ((q[2] + kHalf16) >> 16);
    });
  };

  // When enlarging, source rows serve several destination rows: their sums are
  // made once (if that stays small).
  const i64 firstRow = ay.runs.front().first;
  const i64 rowCount = i64{ay.runs.back().first} + ay.runs.back().count - firstRow;
  const std::size_t stride = 3 * runsX;
  const bool reuse = static_cast<i64>(ay.weight.size()) > rowCount &&
                     rowCount * static_cast<i64>(runsX) <= (i64{1} << 20);
  if (reuse) {
    grow(sc.sums, stride * static_cast<std::size_t>(rowCount));
    for (i64 r = 0; r < rowCount; ++r)
      horizontal(firstRow + r, sc.sums.data() + stride * static_cast<std::size_t>(r));
  } else {
    grow(sc.sums, stride);
    grow(sc.second, stride);
  }
  auto sumsOf = [&](i64 y, std::uint32_t* scratch) -> const std::uint32_t* {
    if (reuse) return sc.sums.data() + stride * static_cast<std::size_t>(y - firstRow);
    horizontal(y, scratch);
    return scratch;
  };

  i64 yy = ay.lo;
  for (const AreaRun& run : ay.runs) {
    const std::uint32_t* wy = ay.weight.data() + run.offset;
    const i64 y0 = run.first;
    if (direct) target = s.dst->row(static_cast<int>(yy)) + ax.lo;
    if (run.count == 1) {
      if (reuse) oneRowOfSums(sumsOf(y0, nullptr));
      else oneRow(sourceRow(y0));
    } else if (run.count == 2) {
      // As along x: w0 a + w1 b = (b << 16) + w0 (a - b), one product each.
      const auto w0 = static_cast<std::int64_t>(wy[0]);
      const std::uint32_t* h0 = sumsOf(y0, sc.sums.data());
      const std::uint32_t* h1 = sumsOf(y0 + 1, sc.second.data());
      emit([&](std::size_t k) {
        const std::uint32_t* a = h0 + 3 * k;
        const std::uint32_t* b = h1 + 3 * k;
        auto mix = [&](int c) {
          return static_cast<std::uint64_t>((std::int64_t{b[c]} << 16) + w0 * (std::int64_t{a[c]} - b[c]));
        };
        return pack(mix(0), mix(1), mix(2));
      });
    } else {
      grow(sc.acc, stride);
      std::fill_n(sc.acc.begin(), stride, 0);
      std::uint64_t* acc = sc.acc.data();
      for (std::uint32_t t = 0; t < run.count; ++t) {
        const std::uint64_t wt = wy[t];
        const std::uint32_t* hs = sumsOf(y0 + t, sc.sums.data());
        for (std::size_t k = 0; k < stride; ++k) acc[k] += wt * hs[k];
      }
      emit([&](std::size_t k) { return pack(acc[3 * k], acc[3 * k + 1], acc[3 * k + 2]); });
    }
    if (direct) {
      for (std::uint32_t t = 1; t < run.repeat; ++t)
        std::memcpy(s.dst->row(static_cast<int>(yy + t)) + ax.lo, target, n * sizeof(std::uint32_t));
      yy += run.repeat;
    } else {
      for (std::uint32_t t = 0; t < run.repeat; ++t, ++yy)
        combine(rop, s.dst->row(static_cast<int>(yy)) + ax.lo, out, ax.hi - ax.lo, kColorMask);
    }
  }
  sc.trim();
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
