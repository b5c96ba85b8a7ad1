#pragma once
// The drawing operations. All coordinates are logical coordinates of the
// context they name; every operation is clipped to both bitmaps and to the
// destination's clip, and sizes of zero or below draw nothing and fail nothing.

#pragma GCC visibility push(default)

#include <cstdint>

#include "gfx/dc.h"

namespace gfx {

// Ternary raster operations by the platform's codes.
enum class Rop : std::uint32_t {
  SrcCopy = 0x00CC0020,     // S
  SrcPaint = 0x00EE0086,    // S | D
  SrcAnd = 0x008800C6,      // S & D
  SrcInvert = 0x00660046,   // S ^ D
  NotSrcCopy = 0x00330008,  // ~S
};

// Block copy. Between formats: colour to monochrome gives 1 where the source
// pixel equals the source context's background colour and 0 elsewhere;
// monochrome to colour gives the destination's background colour for 1 and its
// text colour for 0. Returns false only when a context has no usable bitmap.
bool bitBlt(Dc& dst, int x, int y, int w, int h, Dc& src, int sx, int sy, Rop rop);

// Stretch copy by the destination's stretch mode. Plain picks the source pixel
// under each destination pixel centre; halftone averages the source area each
// destination pixel covers (see the implementation for the exact rule). A
// monochrome destination always picks. Negative sizes (mirroring) draw
// nothing.
bool stretchBlt(Dc& dst, int x, int y, int w, int h, Dc& src, int sx, int sy, int sw, int sh,
                Rop rop);

// Source-over with a constant source alpha (0..255) and no per-pixel alpha:
// d = (s * a + d * (255 - a) + 127) / 255 per channel (rounded to nearest).
// Stretches by picking. Refused (false) on a monochrome destination.
bool alphaBlend(Dc& dst, int x, int y, int w, int h, Dc& src, int sx, int sy, int sw, int sh,
                std::uint8_t alpha);

// Copy (stretching when the sizes differ, by picking) every source pixel that
// is not exactly `transparent`; the destination stays elsewhere.
bool transparentBlt(Dc& dst, int x, int y, int w, int h, Dc& src, int sx, int sy, int sw, int sh,
                    Rgb transparent);

// Shapes. Rectangles are half-open (right and bottom excluded).
void fillRect(Dc& dc, const Rect& r, const Brush& brush);
// Outline with the selected pen, inside with the selected brush, both through
// the pen raster operation. The outline covers left..right-1, top..bottom-1; a
// wider pen grows inwards. With the null pen, as on the platform, the fill
// covers one pixel less to the right and bottom.
bool rectangle(Dc& dc, int left, int top, int right, int bottom);
// As rectangle, with corners rounded by ellipses of ew x eh (clamped to the
// rectangle); the outline is one pixel wide whatever the pen width.
bool roundRect(Dc& dc, int left, int top, int right, int bottom, int ew, int eh);
// A line from the current position to (x, y) with the selected pen and the
// context's pen raster operation; the end point is not drawn and becomes the
// current position. One pixel wide; a dotted pen draws every other pixel (the
// gaps in the background colour when the background mode is opaque).
bool lineTo(Dc& dc, int x, int y);
// The dotted focus rectangle, drawn by inverting every other pixel of its
// outline: drawing it twice removes it.
void drawFocusRect(Dc& dc, const Rect& r);
// An icon drawn at (x, y) scaled to w x h (0 means the icon's own size) by
// picking. Mask 1 keeps the destination; alpha blends per pixel.
bool drawIcon(Dc& dc, int x, int y, const Icon& icon, int w = 0, int h = 0);

// Outside the drawable area (bitmap and clip) getPixel gives 0xFFFFFFFF and
// setPixel does nothing. Monochrome pixels read as black or white; colours
// written to them become the nearer of the two.
std::uint32_t getPixel(const Dc& dc, int x, int y);
void setPixel(Dc& dc, int x, int y, Rgb c);

}  // namespace gfx

#pragma GCC visibility pop
