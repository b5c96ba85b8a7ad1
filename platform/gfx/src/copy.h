#pragma once
// What the copies share (block copies, stretching, blends): the start of
// every copy, format conversion, raster operations on rows, nearest-pixel
// axes and source access. Internal to the drawing layer.

#include <vector>

#include "gfx/draw.h"
#include "raster.h"

namespace gfx::detail {

bool knownRop(Rop rop);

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

Convert conversion(const Dc& dst, const Dc& src);

// d = rop(s, d) over n pixels; `s` is already in the destination's format.
void combine(Rop rop, std::uint32_t* d, const std::uint32_t* s, i64 n, std::uint32_t mask);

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

PickAxis pickAxis(i64 d0, i64 dn, i64 s0, i64 sn, i64 clipLo, i64 clipHi, i64 limit);

struct Setup {
  Bitmap* dst = nullptr;
  const Bitmap* src = nullptr;
  i64 dx0 = 0, dy0 = 0, sx0 = 0, sy0 = 0;
};

// Common start of every copy. Returns false when a context has no usable
// bitmap.
bool setup(Dc& dst, int x, int y, const Dc& src, int sx, int sy, Setup& s);

// Both axes of a picking copy of w x h cells from sw x sh, clipped to the
// destination's drawable area.
struct PickAxes {
  PickAxis x, y;
  bool empty() const { return x.empty() || y.empty(); }
};
PickAxes pickAxes(const Setup& s, const Dc& dst, i64 w, i64 h, i64 sw, i64 sh);

// The halftone stretch (area averaging) of a colour destination.
void halftoneStretch(const Setup& s, const Dc& dst, i64 w, i64 h, i64 sw, i64 sh, Rop rop);

}  // namespace gfx::detail
