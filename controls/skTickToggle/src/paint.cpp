// Layout and painting. There is no back buffer: the host erases the surface
// (or leaves it transparent) and sends Paint, which draws the focus
// rectangle, the glyph and the caption.

#include <cstdint>

#include "foundation/color.h"
#include "gfx/draw.h"
#include "gfx/transparent.h"
#include "skTickToggle/skTickToggle.h"
#include "text/draw_text.h"

namespace skTickToggleLib {

using gfx::roundHalfEven;

namespace {
constexpr int kCaptionLeft = 18;  // right of a left glyph
constexpr int kCaptionGap = 5;
}  // namespace

void skTickToggle::layout() {
  const auto& surface = site().surface();
  const double sw = surface.scaleWidth();
  const double sh = surface.scaleHeight();
  glyphY_ = 1;
  if (alignment_ == AlignLeft) {
    glyphX_ = 0;
    captionRect_ = {kCaptionLeft, 1, roundHalfEven(sw - kCaptionGap), roundHalfEven(sh - 1)};
  } else {
    glyphX_ = roundHalfEven(sw - kGlyphSize);
    captionRect_ = {kCaptionGap, 1, roundHalfEven(sw - kGlyphSize - kCaptionGap),
                    roundHalfEven(sh - 1)};
  }
  refresh();
}

unsigned skTickToggle::captionFlags() const {
  return singleLine_ ? text::DT_SINGLELINE | text::DT_END_ELLIPSIS
                     : text::DT_WORDBREAK | text::DT_NOCLIP | text::DT_EXTERNALLEADING;
}

void skTickToggle::onPaint() {
  auto& surface = site().surface();
  gfx::Dc& dc = surface.dc();
  if (auto f = surface.font()) dc.selectFont(f->textFont());
  if (focused_ && focusRectEffect_) paintFocusRect(dc);
  paintGlyph(dc);
  paintCaption(dc);
}

// Around the caption as it is measured, one pixel outside.
void skTickToggle::paintFocusRect(gfx::Dc& dc) {
  gfx::Rect measured = captionRect_;
  text::drawText(dc, caption_, measured, text::DT_CALCRECT | captionFlags());
  gfx::drawFocusRect(dc, {captionRect_.left - 1, captionRect_.top - 1, measured.right + 1,
                          measured.bottom + 1});
}

// The cell of Value and look. MaskColor reaches the blit untranslated: its
// bytes are only reordered into a pixel, so a system colour matches nothing.
// A skin that is not a bitmap draws nothing.
void skTickToggle::paintGlyph(gfx::Dc& dc) {
  skinCheck_(site(), imgPic_, {kSkinCells, kGlyphSize, kGlyphSize, 0});
  if (!imgPic_ || imgPic_->type() != gfx::PictureType::Bitmap || !imgPic_->bitmap()) return;
  // A Value outside 0..2 picks a cell beyond the table; one beyond any
  // coordinate draws nothing at all.
  const std::int64_t wide = std::int64_t{kGlyphSize} * (std::int64_t{value_} * 4 + look_);
  if (wide < INT32_MIN || wide > INT32_MAX) return;
  const int sx = static_cast<int>(wide);
  if (useMaskColor_) {
    gfx::pictureBlit(dc, glyphX_, glyphY_, kGlyphSize, kGlyphSize, *imgPic_, sx, 0,
                     foundation::rgbFromOle(maskColor_));
    return;
  }
  gfx::Dc memory(&dc);
  gfx::BitmapPtr old = memory.selectBitmap(imgPic_->bitmap());
  if (!old) return;
  gfx::bitBlt(dc, glyphX_, glyphY_, kGlyphSize, kGlyphSize, memory, sx, 0, gfx::Rop::SrcCopy);
  memory.selectBitmap(std::move(old));
}

void skTickToggle::paintCaption(gfx::Dc& dc) {
  auto& surface = site().surface();
  surface.setForeColor(surface.enabled() ? foreColor_ : disableTextColor_);
  const gfx::BkMode oldMode = dc.setBkMode(gfx::BkMode::Transparent);
  gfx::Rect r = captionRect_;
  text::drawText(dc, caption_, r, captionFlags());
  dc.setBkMode(oldMode);
}

}  // namespace skTickToggleLib
