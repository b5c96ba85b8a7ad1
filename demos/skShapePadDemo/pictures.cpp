// skShapePadDemo's pictures, cells stacked top to bottom on white (the
// buttons' mask colour): a green pill (normal, hover, pressed, disabled), a
// five-frame spinner with its disabled face, a star and a diamond.
#include <cmath>

#include "demo/pictures.h"

namespace {

using namespace demo::art;

// Both the canvas background and the mask colour, so anything left white is not drawn.
constexpr gfx::Rgb kWhite = 0xFFFFFF;

// A rounded bar: ellipses at the ends joined by a band.
void pill(gfx::Bitmap& b, const gfx::Rect& r, gfx::Rgb edge, gfx::Rgb top, gfx::Rgb bottom) {
  // End ellipses are h x h. For 100 x 30 they cover x 0 to 29 and 70 to 99, and the band runs from
  // x 15 to 85 between their centres, all in the edge colour.
  const int h = r.height();
  ellipse(b, gfx::Rect::xywh(r.left, r.top, h, h), edge);
  ellipse(b, gfx::Rect::xywh(r.right - h, r.top, h, h), edge);
  fill(b, gfx::Rect{r.left + h / 2, r.top, r.right - h / 2, r.bottom}, edge);
  // The gradient is made on a separate bitmap one pixel smaller on each side. Only its pixels
  // inside the inner pill shape are copied, so a one-pixel edge stays around them.
  gfx::Bitmap inner(r.width() - 2, h - 2);
  gradient(inner, gfx::Rect::xywh(0, 0, inner.width(), inner.height()), top, bottom);
  const int ih = h - 2;
  for (int y = 0; y < ih; ++y)
    for (int x = 0; x < inner.width(); ++x) {
      // cx is the nearest point on the pill's middle line: clamped to ih / 2 at the left end and
      // width - ih / 2 at the right, otherwise the pixel's own x. In the straight middle,
      // therefore, only the vertical distance counts. With ih = 28 the radius is 14, and pixel (0,
      // 0) is 19.1 from (14, 14), so it is skipped.
      const double cx = x < ih / 2 ? ih / 2.0 : x > inner.width() - ih / 2 ? inner.width() - ih / 2.0 : x + 0.5;
      if (std::hypot(x + 0.5 - cx, y + 0.5 - ih / 2.0) <= ih / 2.0) b.setPixel(r.left + 1 + x, r.top + 1 + y, inner.pixel(x, y));
    }
}

gfx::BitmapPtr green() {
  // Four 30-pixel cells stacked into 100 x 120, in the order normal, hover, pressed, disabled.
  auto b = canvas(100, 4 * 30, kWhite);
  pill(*b, gfx::Rect::xywh(0, 0, 100, 30), 0x2E7D32, 0xC8E6C9, 0x66BB6A);
  pill(*b, gfx::Rect::xywh(0, 30, 100, 30), 0x2E7D32, 0xE8F5E9, 0x81C784);
  pill(*b, gfx::Rect::xywh(0, 60, 100, 30), 0x1B5E20, 0x43A047, 0xA5D6A7);
  pill(*b, gfx::Rect::xywh(0, 90, 100, 30), 0xA0A0A0, 0xEEEEEE, 0xD0D0D0);
  return b;
}

// Frames of a disc with a bright spot going round; the sixth cell disabled.
gfx::BitmapPtr spinner() {
  constexpr int kSize = 48;
  // Six 48-pixel cells stacked, giving 48 x 288.
  auto b = canvas(kSize, 6 * kSize, kWhite);
  for (int f = 0; f < 6; ++f) {
    const int top = f * kSize;
    const bool disabled = f == 5;
    disc(*b, 24, top + 24, 22, disabled ? 0xA0A0A0 : 0x1565C0);
    disc(*b, 24, top + 24, 19, disabled ? 0xE0E0E0 : 0x90CAF9);
    if (!disabled) {
      // The five enabled frames step the spot 72 degrees round a 12-pixel circle; frame 0 puts it
      // at (36, top + 24).
      const double angle = f * 2 * 3.14159265358979 / 5;
      disc(*b, 24 + 12 * std::cos(angle), top + 24 + 12 * std::sin(angle), 6, 0xFFB300);
    }
  }
  return b;
}

// A five-pointed star.
void star(gfx::Bitmap& b, int top, int size, gfx::Rgb c) {
  // Works in polar coordinates about the cell's centre. Adding pi/2 to atan2 makes angle 0 point
  // straight up, since y grows downwards.
  const double cx = size / 2.0, cy = top + size / 2.0;
  for (int y = top; y < top + size; ++y)
    for (int x = 0; x < size; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      const double r = std::hypot(dx, dy), a = std::atan2(dy, dx) + 3.14159265358979 / 2;
      // k repeats every 2pi/5: 1 at the five points and 0 half-way between. Adding 10 keeps the
      // fmod argument positive across atan2's range.
      const double k = std::fabs(std::fmod(a * 5 / (2 * 3.14159265358979) + 10.0, 1.0) - 0.5) * 2;  // 1 at points
      // The boundary radius runs from 0.45 of the half-size between points to all of it at a
      // point; for size 60 that is 13.5 to 30.
      if (r <= size / 2.0 * (0.45 + 0.55 * k)) b.setPixel(x, y, c);
    }
}

gfx::BitmapPtr starSkin() {
  constexpr int kSize = 60;
  auto b = canvas(kSize, 4 * kSize, kWhite);
  // One colour per stacked cell: normal, hover, pressed, disabled.
  const gfx::Rgb colours[4] = {0xF9A825, 0xFFD54F, 0xE65100, 0xBDBDBD};
  for (int i = 0; i < 4; ++i) star(*b, i * kSize, kSize, colours[i]);
  return b;
}

gfx::BitmapPtr diamondSkin() {
  constexpr int kSize = 60;
  auto b = canvas(kSize, 4 * kSize, kWhite);
  const gfx::Rgb colours[4] = {0x8E24AA, 0xBA68C8, 0x4A148C, 0xBDBDBD};
  // |dx| + |dy| < 30 about (30, 30) fills a diamond; the strict test leaves out the cell's
  // outermost pixels, such as (0, 30).
  for (int i = 0; i < 4; ++i)
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (std::abs(x - kSize / 2) + std::abs(y - kSize / 2) < kSize / 2) b->setPixel(x, i * kSize + y, colours[i]);
  return b;
}

}  // namespace

std::vector<demo::PictureSpec> demo::programPictures() {
  return {{"pictures/green.png", green},
          {"pictures/spinner.png", spinner},
          {"pictures/star.png", starSkin},
          {"pictures/diamond.png", diamondSkin}};
}
