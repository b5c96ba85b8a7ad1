// The halftone stretch: area averaging in exact integer arithmetic, the
// rule the controls' skins are stretched with.

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "copy.h"

namespace gfx::detail {
namespace {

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

}  // namespace

void halftoneStretch(const Setup& s, const Dc& dst, i64 w, i64 h, i64 sw, i64 sh, Rop rop) {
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

}  // namespace gfx::detail
