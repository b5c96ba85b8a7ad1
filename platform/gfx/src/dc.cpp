/*
 * A device context holding the selected bitmap, pen, brush and font plus the drawing state. Each
 * selector swaps in the new object and returns the previous one so it can be selected back; each
 * setter returns the old value. The clip is stored in device coordinates: setClip adds the origin
 * and clip subtracts it, so an origin changed after setClip shifts the clip in logical terms.
 */
#include "gfx/dc.h"

namespace gfx {

Dc::Dc(const Dc* /*compatibleWith*/)
    : GdiObject(ObjectKind::Dc),
      bitmap_(Bitmap::stockMono()),
      pen_(Pen::stockBlack()),
      brush_(Brush::stockWhite()) {}

Dc::~Dc() = default;

BitmapPtr Dc::selectBitmap(BitmapPtr bitmap) {
  // A null bitmap is refused: the current one stays selected and null is returned.
  if (!bitmap) return nullptr;
  std::swap(bitmap_, bitmap);
  return bitmap;
}

PenPtr Dc::selectPen(PenPtr pen) {
  if (!pen) return nullptr;
  std::swap(pen_, pen);
  return pen;
}

BrushPtr Dc::selectBrush(BrushPtr brush) {
  if (!brush) return nullptr;
  std::swap(brush_, brush);
  return brush;
}

// Null is the context's default font, which is what a fresh context holds,
// so "select the previous one back" works for a context that had none.
FontObjectPtr Dc::selectFont(FontObjectPtr font) {
  std::swap(font_, font);
  return font;
}

// Only the low 24 bits of a colour are kept.
Rgb Dc::setTextColor(Rgb c) { return std::exchange(textColor_, c & 0xFFFFFF); }
Rgb Dc::setBkColor(Rgb c) { return std::exchange(bkColor_, c & 0xFFFFFF); }
BkMode Dc::setBkMode(BkMode m) { return std::exchange(bkMode_, m); }
StretchMode Dc::setStretchMode(StretchMode m) { return std::exchange(stretchMode_, m); }
Rop2 Dc::setRop2(Rop2 r) { return std::exchange(rop2_, r); }
Point Dc::setOrigin(Point p) { return std::exchange(origin_, p); }
Point Dc::moveTo(Point p) { return std::exchange(position_, p); }

std::optional<Rect> Dc::clip() const {
  if (!clipDevice_) return std::nullopt;
  return clipDevice_->offset(-origin_.x, -origin_.y);
}

void Dc::setClip(std::optional<Rect> logical) {
  if (!logical) {
    clipDevice_.reset();
    return;
  }
  clipDevice_ = logical->offset(origin_.x, origin_.y);
}

// Without a clip the whole bitmap is drawable.
Rect Dc::drawableArea() const {
  Rect area{0, 0, bitmap_->width(), bitmap_->height()};
  return clipDevice_ ? area.intersect(*clipDevice_) : area;
}

BitmapPtr createCompatibleBitmap(const Dc& dc, int width, int height) {
  return std::make_shared<Bitmap>(width, height, dc.bitmap()->format());
}

}  // namespace gfx
