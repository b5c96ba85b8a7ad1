#include "gfx/picture.h"

#include <cstdint>

namespace gfx {
namespace {

// round(num / den) with halves to the even neighbour, den > 0, exactly.
int divideHalfEven(std::int64_t num, std::int64_t den) {
  std::int64_t q = num / den;
  std::int64_t r = num % den;
  if (r < 0) {
    r += den;
    --q;
  }
  const std::int64_t twice = 2 * r;
  if (twice > den || (twice == den && (q & 1) != 0)) ++q;
  return static_cast<int>(q);
}

}  // namespace

// pixels = himetric * 96 / 2540 and back, in integers so that no binary
// fraction gets in the way of the halves.
int himetricToPixels(int himetric) { return divideHalfEven(std::int64_t{himetric} * kDpi, 2540); }
int pixelsToHimetric(int pixels) { return divideHalfEven(std::int64_t{pixels} * 2540, kDpi); }

std::shared_ptr<Picture> Picture::fromBitmap(BitmapPtr bitmap) {
  auto p = std::make_shared<Picture>();
  if (!bitmap) return p;
  p->type_ = PictureType::Bitmap;
  p->hmWidth_ = pixelsToHimetric(bitmap->width());
  p->hmHeight_ = pixelsToHimetric(bitmap->height());
  p->bitmap_ = std::move(bitmap);
  return p;
}

std::shared_ptr<Picture> Picture::fromIcon(IconPtr icon) {
  auto p = std::make_shared<Picture>();
  if (!icon) return p;
  p->type_ = PictureType::Icon;
  p->hmWidth_ = pixelsToHimetric(icon->width());
  p->hmHeight_ = pixelsToHimetric(icon->height());
  p->icon_ = std::move(icon);
  return p;
}

std::shared_ptr<Picture> Picture::opaqueOfType(PictureType type, int himetricW, int himetricH) {
  auto p = std::make_shared<Picture>();
  p->type_ = type;
  p->hmWidth_ = himetricW;
  p->hmHeight_ = himetricH;
  return p;
}

Handle Picture::handle() const {
  if (bitmap_) return bitmap_->handle();
  if (icon_) return icon_->handle();
  return 0;
}

}  // namespace gfx
