// Layout and painting. Full repaints come through the host's Paint (glyph,
// caption, focus rectangle); hover and press changes draw only the glyph,
// straight onto the surface.

#include "foundation/color.h"
#include "gfx/draw.h"
#include "gfx/transparent.h"
#include "skRadioToggle/skRadioToggle.h"
#include "text/draw_text.h"

namespace skRadioToggleLib {

using gfx::roundHalfEven;

namespace {
constexpr int kCaptionLeft = 18;  // right of a left glyph
constexpr int kCaptionGap = 5;
}  // namespace

void skRadioToggle::layout() {
  const auto& surface = site().surface();
  const double sw = surface.scaleWidth();
  const double sh = surface.scaleHeight();
  glyphY_ = 1;
  if (alignment_ == AlignLeft) {
    glyphX_ = 0;
    captionRect_ = {kCaptionLeft, 1, roundHalfEven(sw - kCaptionGap),
                    roundHalfEven(sh - kCaptionGap)};
  } else {
    glyphX_ = roundHalfEven(sw - kGlyphSize);
    captionRect_ = {kCaptionGap, 1, roundHalfEven(sw - kGlyphSize - kCaptionGap),
                    roundHalfEven(sh - kCaptionGap)};
  }
  refresh();
}

unsigned skRadioToggle::captionFlags() const {
  return singleLine_ ? text::DT_SINGLELINE | text::DT_END_ELLIPSIS
                     : text::DT_WORDBREAK | text::DT_NOCLIP | text::DT_EXTERNALLEADING;
}

void skRadioToggle::onPaint() {
  auto& surface = site().surface();
  gfx::Dc& dc = surface.dc();
  if (auto f = surface.font()) dc.selectFont(f->textFont());
  paintGlyph(dc);
  paintCaption(dc);
  if (focused_ && focusRectEffect_) paintFocusRect(dc);
}

void skRadioToggle::drawGlyph() { paintGlyph(site().surface().dc()); }

// The cell of Value and look. MaskColor reaches the blit untranslated: its
// bytes are only reordered into a pixel, so a system colour matches nothing.
// A skin that is not a bitmap draws nothing.
void skRadioToggle::paintGlyph(gfx::Dc& dc) {
  skinCheck_(site(), imgPic_, {kSkinCells, kGlyphSize, kGlyphSize, 0});
  if (!imgPic_ || imgPic_->type() != gfx::PictureType::Bitmap || !imgPic_->bitmap()) return;
  const int sx = kGlyphSize * (look_ + 4 * (value_ ? 1 : 0));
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

void skRadioToggle::paintCaption(gfx::Dc& dc) {
  auto& surface = site().surface();
  surface.setForeColor(surface.enabled() ? foreColor_ : disableTextColor_);
  const gfx::BkMode oldMode = dc.setBkMode(gfx::BkMode::Transparent);
  gfx::Rect r = captionRect_;
  text::drawText(dc, caption_, r, captionFlags());
  dc.setBkMode(oldMode);
}

// Around the caption as it is measured, one pixel outside.
void skRadioToggle::paintFocusRect(gfx::Dc& dc) {
  gfx::Rect measured = captionRect_;
  text::drawText(dc, caption_, measured, text::DT_CALCRECT | captionFlags());
  gfx::drawFocusRect(dc, {captionRect_.left - 1, captionRect_.top - 1, measured.right + 1,
                          measured.bottom + 1});
}

}  // namespace skRadioToggleLib
