// The painting of a bar: every piece is cut from the skin at fixed
// coordinates. The thumb is composed once into thumbBuffer whenever its length
// or look changes, and only copied onto the bar afterwards, so a value change
// costs one track stretch and one copy.

#include <algorithm>

#include "foundation/color.h"
#include "gfx/draw.h"
#include "gfx/transparent.h"
#include "skScroller/scroll_bar.h"
#include "skScroller_internal.h"

namespace skScroller {

namespace {

constexpr gfx::Rgb kMagenta = 0xFF00FF;  // the grip's mask colour
constexpr int kCap = 3;                  // thumb caps
constexpr int kMiddle = 11;              // the stretched part of the thumb cell
// Skin columns.
constexpr int kDecColumn = 0;
constexpr int kIncColumn = 17;
constexpr int kThumbColumn = 34;
constexpr int kGripColumn = 51;
constexpr int kTrackRow = 51;
// The thumb shows only on a bar longer than 510 + 8 pixels' worth of twips.
constexpr double kThumbShownAbove = 510.0 + 8.0 * gfx::kTwipsPerPixel;

}  // namespace

// --- the axis ---------------------------------------------------------------------------

double ScrollBar::clientLength() const {
  const auto& s = site().surface();
  return orientation_ == Orientation::Vertical ? s.scaleHeight() : s.scaleWidth();
}

double ScrollBar::lengthTwips() const {
  const auto& s = site().surface();
  return orientation_ == Orientation::Vertical ? s.height() : s.width();
}

gfx::Rect ScrollBar::barRect(int start, int length) const {
  return orientation_ == Orientation::Vertical ? gfx::Rect::xywh(0, start, kThickness, length)
                                               : gfx::Rect::xywh(start, 0, length, kThickness);
}

gfx::Rect ScrollBar::cellRect(int cellX, int cellY, int offset, int length) const {
  return orientation_ == Orientation::Vertical
             ? gfx::Rect::xywh(cellX, cellY + offset, kCell, length)
             : gfx::Rect::xywh(cellX + offset, cellY, length, kCell);
}

// --- the skin holder ------------------------------------------------------------------------

// The holder's persistent image: the picture's bitmap, or an icon drawn on
// the holder's button-face background. Other pictures give no image.
void ScrollBar::loadSkinImage() {
  pbxDc = std::make_unique<gfx::Dc>();
  pbxImage.reset();
  if (!pbxPic) return;
  if (pbxPic->type() == gfx::PictureType::Bitmap && pbxPic->bitmap()) {
    pbxImage = pbxPic->bitmap();
  } else if (pbxPic->type() == gfx::PictureType::Icon && pbxPic->icon()) {
    const auto& icon = *pbxPic->icon();
    pbxImage = std::make_shared<gfx::Bitmap>(icon.width(), icon.height());
    pbxImage->fill(foundation::systemColor(foundation::COLOR_BTNFACE));
    gfx::Dc dc;
    dc.selectBitmap(pbxImage);
    gfx::drawIcon(dc, 0, 0, icon);
  }
  if (pbxImage) pbxDc->selectBitmap(pbxImage);
}

// --- the thumb --------------------------------------------------------------------------------

void ScrollBar::ComputeThumbLength() {
  if (!attached()) return;
  // Four columns of four 17 x 17 cells, cut at fixed places.
  skinCheck_(site(), pbxPic, {4, kThickness, 4 * kThickness, 0});
  const double track = clientLength() - 2 * kThickness;
  const double ratio =
      static_cast<double>(largeChange_) /
      (static_cast<double>(largeChange_) + static_cast<double>(max_) - static_cast<double>(min_));
  std::int32_t length = R(ratio * track);
  if (length < kMinThumb) length = kMinThumb;
  // Only steps and ranges no setter checks (negative ones, from a bag) reach
  // past the track; the buffer stays the bar's size.
  length = std::min(length, std::max(kMinThumb, R(track)));
  thumbLength = length;

  const gfx::Rect size = barRect(0, thumbLength);
  thumbBuffer = std::make_unique<gfx::Dc>(&site().surface().dc());
  thumbBuffer->selectBitmap(gfx::createCompatibleBitmap(site().surface().dc(), size.width(),
                                                        size.height()));
  BuildThumb(RowNormal);
}

void ScrollBar::BuildThumb(int row) {
  if (!thumbBuffer || !pbxImage) return;
  gfx::Dc& dst = *thumbBuffer;
  gfx::Dc& src = *pbxDc;
  const int cellY = kCell * row;
  const auto blit = [&](const gfx::Rect& to, const gfx::Rect& from) {
    gfx::bitBlt(dst, to.left, to.top, to.width(), to.height(), src, from.left, from.top,
                gfx::Rop::SrcCopy);
  };
  blit(barRect(0, kCap), cellRect(kThumbColumn, cellY, 0, kCap));
  const gfx::Rect middle = barRect(kCap, thumbLength - 2 * kCap);
  const gfx::Rect middleSrc = cellRect(kThumbColumn, cellY, kCap, kMiddle);
  gfx::stretchBlt(dst, middle.left, middle.top, middle.width(), middle.height(), src,
                  middleSrc.left, middleSrc.top, middleSrc.width(), middleSrc.height(),
                  gfx::Rop::SrcCopy);
  blit(barRect(thumbLength - kCap, kCap), cellRect(kThumbColumn, cellY, kCap + kMiddle, kCap));
  if (thumbLength >= kGripFrom) {
    const gfx::Rect grip = barRect(R((thumbLength - kCell) / 2.0), kCell);
    gfx::dcBlit(dst, grip.left, grip.top, kCell, kCell, src, kGripColumn, cellY, kMagenta);
  }
}

void ScrollBar::PlaceThumb() {
  if (!attached()) return;
  const double range = static_cast<double>(max_) - static_cast<double>(min_);
  // A range of zero (only a bag can give one) keeps the thumb at the start.
  const double fraction =
      range == 0 ? 0.0 : (static_cast<double>(value_) - static_cast<double>(min_)) / range;
  thumbStart = R(static_cast<double>(trackEnd - thumbLength - trackStart) * fraction + trackStart);
  thumbEnd = thumbStart + thumbLength;
  if (lengthTwips() <= kThumbShownAbove || !thumbBuffer || !pbxImage) return;
  const gfx::Rect to = barRect(thumbStart, thumbLength);
  gfx::bitBlt(site().surface().dc(), to.left, to.top, to.width(), to.height(), *thumbBuffer, 0, 0,
              gfx::Rop::SrcCopy);
}

// --- arrows and track ---------------------------------------------------------------------------

void ScrollBar::paintArrow(bool increment, int row) {
  if (!attached() || !pbxImage) return;
  const int at = increment ? R(clientLength() - kThickness) : 0;
  const gfx::Rect to = barRect(at, kThickness);
  gfx::bitBlt(site().surface().dc(), to.left, to.top, kCell, kCell, *pbxDc,
              increment ? kIncColumn : kDecColumn, kCell * row, gfx::Rop::SrcCopy);
}

void ScrollBar::paintTrack() {
  if (!attached() || !pbxImage) return;
  const gfx::Rect to = barRect(kThickness, R(clientLength() - 2 * kThickness));
  gfx::stretchBlt(site().surface().dc(), to.left, to.top, to.width(), to.height(), *pbxDc,
                  kThumbColumn, kTrackRow, kCell, kCell, gfx::Rop::SrcCopy);
}

void ScrollBar::show() {
  if (attached()) site().surface().refresh();
}

// Enabled: arrows, track and thumb; disabled: the disabled arrows over the
// bare track. The thumb shows the look it was last built in.
void ScrollBar::PaintAll(bool enabled) {
  const int row = enabled ? RowNormal : RowDisabled;
  paintArrow(false, row);
  paintArrow(true, row);
  paintTrack();
  if (enabled) PlaceThumb();
  show();
}

void ScrollBar::PaintPart(std::int32_t element, int row) {
  switch (element) {
    case HoverThumb:
      BuildThumb(row);
      PlaceThumb();
      break;
    case HoverDecArrow: paintArrow(false, row); break;
    case HoverIncArrow: paintArrow(true, row); break;
    default: break;
  }
  show();
}

}  // namespace skScroller
