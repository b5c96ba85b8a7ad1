// Faces: the control is always one skin cell large, and shows a cell by
// handing the surface a new picture of it; the host draws that picture, cut
// to the mask picture's shape when BackStyle is 0, and then sends Paint, in
// which only the caption is drawn. Every picture is made afresh; the previous
// face goes when the surface takes the next one.

#include <algorithm>
#include <cstdint>

#include "foundation/helpers.h"
#include "gfx/draw.h"
#include "skShapePad/skShapePad.h"
#include "text/draw_text.h"

namespace skShapePadLib {

using foundation::PicturePtr;
using gfx::roundHalfEven;

namespace {
constexpr int kCellsPerSkin = 4;  // normal, hover, pressed, disabled
constexpr double kFarAway = 1 << 30;

const gfx::BitmapPtr* skinBitmap(const PicturePtr& skin) {
  if (!skin || skin->type() != gfx::PictureType::Bitmap || !skin->bitmap()) return nullptr;
  return &skin->bitmap();
}

// A memory context holding a bitmap, giving back its previous one when done.
class Selected {
 public:
  Selected(const gfx::Dc& compatible, gfx::BitmapPtr bitmap) : dc_(&compatible) {
    old_ = dc_.selectBitmap(std::move(bitmap));
  }
  ~Selected() {
    if (old_) dc_.selectBitmap(std::move(old_));
  }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;
  gfx::Dc& dc() { return dc_; }

 private:
  gfx::Dc dc_;
  gfx::BitmapPtr old_;
};
}  // namespace

PicturePtr snapshotPicture(gfx::Dc& source, int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  // No palette step: every colour bitmap here is 32-bit.
  gfx::BitmapPtr bitmap = gfx::createCompatibleBitmap(source, w, h);
  {
    Selected m(source, bitmap);
    gfx::bitBlt(m.dc(), 0, 0, w, h, source, x, y, gfx::Rop::SrcCopy);
  }
  return gfx::Picture::fromBitmap(std::move(bitmap));
}

// The height of one cell in pixels, unrounded. Style 2 has FrameCount frames
// and the disabled face; a FrameCount below 0 counts as none.
double skShapePad::cellHeight() const {
  const std::int64_t cells =
      style_ == StyleAnimation ? std::max<std::int64_t>(std::int64_t{frameCount_} + 1, 1)
                               : kCellsPerSkin;
  return static_cast<double>(foundation::picturePixelSize(Image1_).height) /
         static_cast<double>(cells);
}

void skShapePad::autoSize() {
  const gfx::Size holder = foundation::picturePixelSize(Image1_);
  const std::int64_t cells = style_ == StyleAnimation ? std::int64_t{frameCount_} + 1 : kCellsPerSkin;
  skinCheck_(site(), Image1_, {static_cast<int>(std::clamp<std::int64_t>(cells, 1, 1 << 20)), 0, 0, 0, true});
  const auto& surface = site().surface();
  const float width = static_cast<float>(holder.width * gfx::kTwipsPerPixel);
  const float height = static_cast<float>(roundHalfEven(cellHeight()) * gfx::kTwipsPerPixel);
  const bool sameWidth = roundHalfEven(surface.width()) == roundHalfEven(width);
  const bool sameHeight = roundHalfEven(surface.height()) == roundHalfEven(height);
  if (sameWidth && sameHeight) return;
  auto& extender = site().extender();
  extender.move(extender.left(), extender.top(), sameWidth ? extender.width() : width,
                sameHeight ? extender.height() : height);
}

PicturePtr skShapePad::cellPicture(std::int32_t i) {
  const gfx::BitmapPtr* skin = skinBitmap(Image1_);
  if (!skin) return nullptr;
  auto& surface = site().surface();
  const double sw = surface.scaleWidth();
  const double sh = surface.scaleHeight();
  // A cell far outside the skin (an odd FrameCount) is cut from beyond it.
  const double top = std::clamp(i * sh, -kFarAway, kFarAway);
  Selected s(surface.dc(), *skin);
  return snapshotPicture(s.dc(), 0, roundHalfEven(top), roundHalfEven(sw), roundHalfEven(sh));
}

// The from cell faded toward the to cell by alpha / 255.
PicturePtr skShapePad::fadePicture(std::uint8_t alpha, std::int32_t from, std::int32_t to) {
  const gfx::BitmapPtr* skin = skinBitmap(Image1_);
  if (!skin) return nullptr;
  auto& surface = site().surface();
  const int w = roundHalfEven(surface.scaleWidth());
  const int h = roundHalfEven(surface.scaleHeight());
  if (w <= 0 || h <= 0) return nullptr;
  const gfx::Dc& target = surface.dc();
  Selected a(target, gfx::createCompatibleBitmap(target, w, h));
  {
    Selected b(target, gfx::createCompatibleBitmap(target, w, h));
    {
      Selected s(target, *skin);
      gfx::bitBlt(a.dc(), 0, 0, w, h, s.dc(), 0, from * h, gfx::Rop::SrcCopy);
      gfx::bitBlt(b.dc(), 0, 0, w, h, s.dc(), 0, to * h, gfx::Rop::SrcCopy);
    }
    gfx::alphaBlend(a.dc(), 0, 0, w, h, b.dc(), 0, 0, w, h, alpha);
  }
  return snapshotPicture(a.dc(), 0, 0, w, h);
}

void skShapePad::showCell(std::int32_t i) {
  showPicture(cellPicture(i));
  shownCell_ = i;
}

// The face of the animation style again, cut at the current size: the
// disabled cell, else the frame shown, or frame 0 when that frame is gone.
void skShapePad::showCurrentFace() {
  if (std::int64_t{frame_} >= std::int64_t{frameCount_}) frame_ = 0;
  if (state_ == StateDisabled) return showCell(frameCount_);
  const bool aFrame = shownCell_ >= 0 && std::int64_t{shownCell_} < std::int64_t{frameCount_};
  showCell(aFrame ? shownCell_ : CellNormal);
}

void skShapePad::showPicture(PicturePtr p) {
  site().surface().setPicture(std::move(p));
  shownCell_ = -1;  // a fade picture; showCell names its cell
}

// The caption, centred on the face the host has drawn.
void skShapePad::onPaint() {
  if (caption_.empty()) return;
  auto& surface = site().surface();
  gfx::Dc& dc = surface.dc();
  if (auto f = surface.font()) dc.selectFont(f->textFont());
  const double sh = surface.scaleHeight();
  const int w = roundHalfEven(surface.scaleWidth());
  gfx::Rect measured{0, 0, w, roundHalfEven(sh)};
  const int h = text::drawText(dc, caption_, measured,
                               text::DT_CALCRECT | text::DT_EXTERNALLEADING | text::DT_WORDBREAK);
  const int top = roundHalfEven((sh - h) / 2);
  gfx::Rect r{0, top, w, top + h};
  surface.setForeColor(state_ == StateDisabled ? disableCaptionColor_ : foreColor_);
  const gfx::BkMode oldMode = dc.setBkMode(gfx::BkMode::Transparent);
  text::drawText(dc, caption_, r, text::DT_EXTERNALLEADING | text::DT_WORDBREAK | text::DT_CENTER);
  dc.setBkMode(oldMode);
}

}  // namespace skShapePadLib
