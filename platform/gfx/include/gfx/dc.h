#pragma once
// Device contexts: a selected bitmap, pen, brush and font, and the drawing
// state that the operations read.

#pragma GCC visibility push(default)

#include <memory>
#include <optional>
#include <utility>

#include "gfx/objects.h"

namespace gfx {

enum class BkMode { Transparent = 1, Opaque = 2 };
enum class StretchMode { Plain = 3, Halftone = 4 };
// Binary raster operations of pens (the platform's numbering).
enum class Rop2 { CopyPen = 13, MergePenNot = 14 /* pen | ~destination */, Xor = 7, Not = 6 };

class Dc final : public GdiObject {
 public:
  // A memory context. Like the platform it starts with a 1 x 1 monochrome
  // stock bitmap selected, black pen, white brush, no font, black text on a
  // white opaque background, plain stretching, no clip, origin (0, 0).
  // `compatibleWith` is accepted for the platform's shape and otherwise unused:
  // all colour bitmaps here are 32-bit.
  explicit Dc(const Dc* compatibleWith = nullptr);
  ~Dc() override;

  // Select an object and get the previous one back. A null argument is
  // refused: nothing changes and null is returned.
  BitmapPtr selectBitmap(BitmapPtr bitmap);
  PenPtr selectPen(PenPtr pen);
  BrushPtr selectBrush(BrushPtr brush);
  FontObjectPtr selectFont(FontObjectPtr font);

  const BitmapPtr& bitmap() const { return bitmap_; }
  const PenPtr& pen() const { return pen_; }
  const BrushPtr& brush() const { return brush_; }
  const FontObjectPtr& font() const { return font_; }

  // Setters return the previous value.
  Rgb textColor() const { return textColor_; }
  Rgb setTextColor(Rgb c);
  Rgb bkColor() const { return bkColor_; }
  Rgb setBkColor(Rgb c);
  BkMode bkMode() const { return bkMode_; }
  BkMode setBkMode(BkMode m);
  StretchMode stretchMode() const { return stretchMode_; }
  StretchMode setStretchMode(StretchMode m);
  Rop2 rop2() const { return rop2_; }
  Rop2 setRop2(Rop2 r);

  // Logical (0, 0) lands on device pixel `origin`.
  Point origin() const { return origin_; }
  Point setOrigin(Point p);
  // Clip rectangle in logical coordinates, kept in device coordinates.
  // Drawing never leaves the bitmap whatever the clip.
  std::optional<Rect> clip() const;
  void setClip(std::optional<Rect> logical);

  Point currentPosition() const { return position_; }
  Point moveTo(Point p);

  // Device-space rectangle that drawing may touch: the bitmap ∩ the clip.
  Rect drawableArea() const;
  Point toDevice(Point logical) const {
    return {addSat(logical.x, origin_.x), addSat(logical.y, origin_.y)};
  }

 private:
  BitmapPtr bitmap_;
  PenPtr pen_;
  BrushPtr brush_;
  FontObjectPtr font_;
  Rgb textColor_ = 0x000000;
  Rgb bkColor_ = 0xFFFFFF;
  BkMode bkMode_ = BkMode::Opaque;
  StretchMode stretchMode_ = StretchMode::Plain;
  Rop2 rop2_ = Rop2::CopyPen;
  Point origin_{};
  std::optional<Rect> clipDevice_;
  Point position_{};
};
using DcPtr = std::unique_ptr<Dc>;

// A bitmap of the format of the bitmap `dc` holds, as the platform's
// compatible bitmap: monochrome for a fresh memory context (which holds the
// 1 x 1 stock bitmap), 32-bit colour otherwise.
BitmapPtr createCompatibleBitmap(const Dc& dc, int width, int height);

}  // namespace gfx

#pragma GCC visibility pop
