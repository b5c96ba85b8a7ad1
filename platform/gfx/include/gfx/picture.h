#pragma once
// Picture objects: a bitmap or an icon with its type and a HiMetric size.

#pragma GCC visibility push(default)

#include <memory>

#include "gfx/objects.h"

namespace gfx {

enum class PictureType : int { None = 0, Bitmap = 1, Metafile = 2, Icon = 3, EnhMetafile = 4 };

constexpr int kDpi = 96;
constexpr int kTwipsPerPixel = 15;
// HiMetric (0.01 mm) <-> pixels at the screen resolution, rounded half to even.
int himetricToPixels(int himetric);
int pixelsToHimetric(int pixels);

class Picture {
 public:
  // An empty picture object: type None, 0 x 0.
  Picture() = default;
  static std::shared_ptr<Picture> fromBitmap(BitmapPtr bitmap);
  static std::shared_ptr<Picture> fromIcon(IconPtr icon);
  // A picture of another type (e.g. a metafile) that has a size but no image.
  static std::shared_ptr<Picture> opaqueOfType(PictureType type, int himetricW, int himetricH);

  PictureType type() const { return type_; }
  Handle handle() const;  // member 0: the bitmap or icon handle, or 0
  int himetricWidth() const { return hmWidth_; }
  int himetricHeight() const { return hmHeight_; }
  int pixelWidth() const { return himetricToPixels(hmWidth_); }
  int pixelHeight() const { return himetricToPixels(hmHeight_); }
  const BitmapPtr& bitmap() const { return bitmap_; }
  const IconPtr& icon() const { return icon_; }

 private:
  PictureType type_ = PictureType::None;
  BitmapPtr bitmap_;
  IconPtr icon_;
  int hmWidth_ = 0;
  int hmHeight_ = 0;
};
using PicturePtr = std::shared_ptr<Picture>;

}  // namespace gfx

#pragma GCC visibility pop
