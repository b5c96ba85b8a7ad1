// The painting: paint(s) draws the whole button for visual state s into the
// surface's back buffer, in four layers over each other: the skin cell
// stretched by nine slices (or the back colour when there is no skin to
// cut), the picture, the caption, the focus rectangle.
// Nothing is cached between paints; every object made here dies here.

#include <algorithm>

#include "foundation/color.h"
#include "foundation/helpers.h"
#include "gfx/draw.h"
#include "gfx/transparent.h"
#include "gfx/dc_state.h"
#include "skPushPad/skPushPad.h"
#include "text/draw_text.h"

namespace skPushPadLib {

namespace {

// R(v): the one rounding rule, kept inside a range that no drawing operation
// can overflow with, whatever the stored values are.
int R(double v) { return gfx::roundClamped(v); }

constexpr std::uint8_t kFadeAlpha = 80;  // the disabled picture at about 31 %

}  // namespace

// What every layer of one paint reads.
struct skPushPad::Frame {
  gfx::Dc& dc;
  double sw;  // ScaleWidth, pixels
  double sh;  // ScaleHeight, pixels
  double bw;  // BorderWidth
  double off; // the press offset
  std::int32_t s;
};

void skPushPad::paint(std::int32_t s) {
  state_ = s;
  // From here an error ends this paint silently.
  try {
    auto& surface = site().surface();
    Frame f{surface.dc(),
            surface.scaleWidth(),
            surface.scaleHeight(),
            static_cast<double>(borderWidth_),
            (s == StatePressed && pressDownEffect_) ? 1.0 : 0.0,
            s};
    // The surface's font, also after one of its attributes changed.
    if (auto font = surface.font()) {
      auto drawing = font->textFont();
      if (f.dc.font() != drawing) f.dc.selectFont(std::move(drawing));
    }
    if (!paintSkin(f)) return;
    if (!paintPicture(f)) return;
    if (!paintCaption(f)) return;
    paintFocus(f);
  } catch (...) {
  }
}

// The state's cell, nine pieces: edges and centre stretched with halftone
// averaging, the corners copied unscaled; centre first, corners last. Without
// a skin that has five cells to cut, the back colour instead.
bool skPushPad::paintSkin(Frame& f) {
  const gfx::Size skinSize = foundation::picturePixelSize(imgGroundBack_);
  cellWidth_ = imgGroundBack_ ? skinSize.width / kSkinCells : 0;
  cellHeight_ = imgGroundBack_ ? skinSize.height : 0;
  skinCheck_(site(), imgGroundBack_, {kSkinCells, 0, 0, borderWidth_});
  textHeight_ = R(site().surface().textHeight(caption_));

  const bool drawable = imgGroundBack_ && imgGroundBack_->type() == gfx::PictureType::Bitmap &&
                        imgGroundBack_->bitmap() && cellWidth_ > 0 && cellHeight_ > 0;
  if (!drawable) {
    // Nothing else covers the back buffer: without this the caption and the
    // focus rectangle would be drawn over those of the last paint.
    const gfx::Brush back(foundation::translateColor(site().surface().backColor()));
    gfx::fillRect(f.dc, gfx::Rect{0, 0, R(f.sw), R(f.sh)}, back);
    return true;
  }
  gfx::Dc skin(&f.dc);
  skin.selectBitmap(imgGroundBack_->bitmap());
  const gfx::StretchMode oldMode = f.dc.setStretchMode(gfx::StretchMode::Halftone);

  const int bw = R(f.bw);
  const int cw = cellWidth_;
  const int ch = cellHeight_;
  const int sx = f.s * cw;
  const int innerW = R(f.sw - 2 * f.bw);
  const int innerH = R(f.sh - 2 * f.bw);
  const int right = R(f.sw - f.bw);
  const int bottom = R(f.sh - f.bw);
  constexpr auto copy = gfx::Rop::SrcCopy;

  gfx::stretchBlt(f.dc, bw, bw, innerW, innerH, skin, sx + bw, bw, cw - 2 * bw, ch - 2 * bw, copy);
  gfx::stretchBlt(f.dc, bw, 0, innerW, bw, skin, sx + bw, 0, cw - 2 * bw, bw, copy);
  gfx::stretchBlt(f.dc, right, bw, bw, innerH, skin, sx + cw - bw, bw, bw, ch - 2 * bw, copy);
  gfx::stretchBlt(f.dc, 0, bw, bw, innerH, skin, sx, bw, bw, ch - 2 * bw, copy);
  gfx::stretchBlt(f.dc, bw, bottom, innerW, bw, skin, sx + bw, ch - bw, cw - 2 * bw, bw, copy);
  gfx::bitBlt(f.dc, 0, 0, bw, bw, skin, sx, 0, copy);
  gfx::bitBlt(f.dc, 0, bottom, bw, bw, skin, sx, ch - bw, copy);
  gfx::bitBlt(f.dc, right, 0, bw, bw, skin, sx + cw - bw, 0, copy);
  gfx::bitBlt(f.dc, right, bottom, bw, bw, skin, sx + cw - bw, ch - bw, copy);

  f.dc.setStretchMode(oldMode);
  return true;
}

// The picture, placed by PicPosition (the place is kept for the caption);
// faded over the skin in the disabled state.
bool skPushPad::paintPicture(Frame& f) {
  if (!picture_) return true;
  const double pw = picWidth_;
  const double ph = picHeight_;
  const double sp = spacing_;
  const double th = textHeight_;
  const double br = brim_;
  switch (picPosition_) {
    case PicAbove:
      picX_ = R((f.sw - pw) / 2 + f.off);
      picY_ = R((f.sh - ph - sp - th) / 2 + f.off);
      break;
    case PicBelow:
      picX_ = R((f.sw - pw) / 2 + f.off);
      picY_ = R((f.sh - ph + sp + th) / 2 + f.off);
      break;
    case PicLeft:
      picX_ = R(f.bw + br + f.off);
      picY_ = R((f.sh - ph) / 2 + f.off);
      break;
    case PicRight:
      picX_ = R(f.sw - f.bw - br - pw + f.off);
      picY_ = R((f.sh - ph) / 2 + f.off);
      break;
    case PicCenter:
      picX_ = R((f.sw - pw) / 2 + f.off);
      picY_ = R((f.sh - ph) / 2 + f.off);
      break;
    default:
      break;  // keeps the last place
  }

  if (f.s == StateDisabled) return paintFadedPicture(f);
  switch (picture_->type()) {
    case gfx::PictureType::Icon:
      if (picture_->icon()) gfx::drawIcon(f.dc, picX_, picY_, *picture_->icon(), picWidth_, picHeight_);
      break;
    case gfx::PictureType::Bitmap:
      gfx::pictureBlit(f.dc, picX_, picY_, picWidth_, picHeight_, *picture_, 0, 0,
                       foundation::translateColor(maskColor_));
      break;
    default:
      break;  // laid out by its size, not drawn
  }
  return true;
}

// The picture composed over the skin beneath it in A, then A blended onto the
// button with a constant alpha, so its transparent parts keep the skin.
bool skPushPad::paintFadedPicture(Frame& f) {
  const auto type = picture_->type();
  const bool icon = type == gfx::PictureType::Icon && picture_->icon();
  const bool bitmap = type == gfx::PictureType::Bitmap && picture_->bitmap();
  if (!icon && !bitmap) return true;  // other kinds have nothing to fade
  const int pw = picWidth_;
  const int ph = picHeight_;
  const gfx::Rgb mask = foundation::translateColor(maskColor_);

  gfx::Dc a(&f.dc);
  if (!a.selectBitmap(gfx::createCompatibleBitmap(f.dc, pw, ph))) return true;
  gfx::bitBlt(a, 0, 0, pw, ph, f.dc, picX_, picY_, gfx::Rop::SrcCopy);

  gfx::Dc b(&f.dc);
  if (icon) {
    if (!b.selectBitmap(gfx::createCompatibleBitmap(f.dc, pw, ph))) return true;
    const gfx::Brush background(mask);
    gfx::fillRect(b, gfx::Rect::xywh(0, 0, pw, ph), background);
    gfx::drawIcon(b, 0, 0, *picture_->icon(), pw, ph);
  } else {
    b.selectBitmap(picture_->bitmap());
  }
  gfx::dcBlit(a, 0, 0, pw, ph, b, 0, 0, mask);
  gfx::alphaBlend(f.dc, picX_, picY_, pw, ph, a, 0, 0, pw, ph, kFadeAlpha);
  return true;
}

// The caption in its rectangle (derived from the picture's place), centred
// vertically, with a shadow or a relief copy under it as the state's bits say.
bool skPushPad::paintCaption(Frame& f) {
  if (picPosition_ == PicCenter) return true;
  const unsigned format = static_cast<unsigned>(textAlignment_) + text::DT_WORDBREAK +
                          text::DT_EXTERNALLEADING;
  const double off = f.off;
  const double br = brim_;
  const double sp = spacing_;
  const double th = textHeight_;
  const double x = picX_;
  const double y = picY_;
  const double pw = picWidth_;
  const double ph = picHeight_;

  gfx::Rect r = textRect_;
  bool kept = false;
  if (!picture_) {
    r = {R(off + br), R(off + br), R(off + f.sw - br), R(off + f.sh - br)};
  } else {
    switch (picPosition_) {
      case PicAbove:
        r = {R(off + br), R(off + y + ph + sp), R(off + f.sw - br), R(off + y + ph + sp + th)};
        break;
      case PicBelow:
        r = {R(off + br), R(off + y - sp - th), R(off + f.sw - br), R(off + y - sp)};
        break;
      case PicLeft:
        r = {R(off + x + pw + sp), R(off + f.bw), R(off + f.sw - f.bw - br), R(off + f.sh - f.bw)};
        break;
      case PicRight:
        r = {R(off + f.bw + br), R(off + f.bw), R(off + x - sp), R(off + f.sh - f.bw)};
        break;
      default:
        kept = true;  // the last rectangle, already centred
        break;
    }
  }

  // Centring a kept rectangle again would move the caption down on every paint.
  if (!kept) {
    gfx::Rect measured = r;
    const int h = text::drawText(f.dc, caption_, measured,
                                 text::DT_CALCRECT | text::DT_EXTERNALLEADING | text::DT_WORDBREAK);
    r.top = R((static_cast<double>(r.bottom) + externalLeading_ - r.top - h) / 2 + r.top);
    textRect_ = r;
  }

  const gfx::DcStateGuard keep(f.dc);
  f.dc.setBkMode(gfx::BkMode::Transparent);  // the skin shows between the letters
  const bool known = f.s >= 0 && f.s < kSkinCells;
  const std::int32_t shadowBit = known ? 1 << f.s : 0;
  const std::int32_t reliefBit = known ? 256 << f.s : 0;
  const int shift = (caption3DFlag_ & shadowBit) ? 1 : (caption3DFlag_ & reliefBit) ? -1 : 0;
  if (shift != 0) {
    gfx::Rect copy = r.offset(shift, shift);
    f.dc.setTextColor(foundation::translateColor(captionShadowColor_));
    text::drawText(f.dc, caption_, copy, format);
  }
  const foundation::OleColor color = f.s == StateDisabled ? disableTextColor_ : enableTextColor_;
  f.dc.setTextColor(foundation::translateColor(color));
  gfx::Rect place = r;
  text::drawText(f.dc, caption_, place, format);
  return true;
}

// The dotted focus rectangle inside the border, also while pressed without
// the focus.
void skPushPad::paintFocus(Frame& f) {
  if (!focusRectEffect_ || !(focused_ || f.s == StatePressed)) return;
  const int bw = R(f.bw);
  gfx::drawFocusRect(f.dc, {bw, bw, R(f.sw - f.bw), R(f.sh - f.bw)});
}

}  // namespace skPushPadLib
