// Block copies and the plain (picking) stretch, and what every copy shares.
// The halftone stretch is in halftone.cpp, the blends in blend.cpp.
//
// Every copy works in device coordinates (logical + the context's origin) and
// is clipped three ways: to the destination's drawable area (bitmap ∩ clip),
// and to the source bitmap (the source context's clip does not limit reading).
// Destination pixels whose source lies outside the source bitmap are left
// alone.

#include <algorithm>
#include <cstring>
#include <vector>

#include "copy.h"
#include "gfx/draw.h"

namespace gfx {
namespace detail {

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

PickAxes pickAxes(const Setup& s, const Dc& dst, i64 w, i64 h, i64 sw, i64 sh) {
  const Box area = drawable(dst);
  return {pickAxis(s.dx0, w, s.sx0, sw, area.left, area.right, s.src->width()),
          pickAxis(s.dy0, h, s.sy0, sh, area.top, area.bottom, s.src->height())};
}

}  // namespace detail

using namespace detail;

namespace {

void plainStretch(const Setup& s, const Dc& dst, const Dc& src, i64 w, i64 h, i64 sw, i64 sh,
                  Rop rop) {
  const PickAxes axes = pickAxes(s, dst, w, h, sw, sh);
  if (axes.empty()) return;
  const PickAxis &ax = axes.x, &ay = axes.y;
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
    halftoneStretch(s, dst, w, h, sw, sh, rop);
  } else {
    plainStretch(s, dst, src, w, h, sw, sh, rop);
  }
  return true;
}

}  // namespace gfx
