// The shared parts of the toggles: properties and their effects, hover
// tracking, layout and painting. There is no back buffer: the host erases the
// surface (or leaves it transparent) and sends Paint, which draws the focus
// rectangle, the glyph and the caption.

#include "skToggle/toggle_base.h"

#include <utility>

#include "foundation/color.h"
#include "foundation/helpers.h"
#include "foundation/persistence.h"
#include "gfx/draw.h"
#include "gfx/transparent.h"
#include "text/draw_text.h"

namespace skToggle {

using foundation::OleColor;
using foundation::PicturePtr;
using gfx::roundHalfEven;

namespace {
constexpr std::int32_t kHit = 3;
constexpr int kCaptionLeft = 18;  // right of a left glyph
constexpr int kCaptionGap = 5;
}  // namespace

// Entering shows the hover look and raises MouseInto unless a button is
// held (pressed before any move); dragged back in with the button held, the
// pressed look returns. A tick drops the press once the button is up, then
// leaves when the pointer is outside the extender rectangle.
ToggleBase::ToggleBase(const ToggleStyle& style)
    : style_(style),
      hover_(*this, style.hover,
             {.showHover =
                  [this] {
                    look_ = LookHover;
                    showLook();
                  },
              .showHeld =
                  [this] {
                    if (look_ == LookPressed) return;
                    look_ = LookPressed;
                    showLook();
                  },
              .showNormal =
                  [this] {
                    look_ = LookNormal;
                    refresh();
                  },
              .raiseInto = [this] { raise(style_.events.mouseInto); },
              .raiseLeave = [this] { raise(style_.events.mouseLeave); }}) {}

ToggleBase::SurfaceDefaults ToggleBase::surfaceDefaults() const {
  SurfaceDefaults d;
  d.autoRedraw = false;  // full repaints in Paint
  d.backStyle = 0;       // transparent
  d.backColor = kButtonFace;
  return d;
}

// --- properties --------------------------------------------------------------

void ToggleBase::surfaceChanged(foundation::SurfaceProperty what) {
  using foundation::SurfaceProperty;
  switch (what) {
    case SurfaceProperty::BackColor:
    case SurfaceProperty::Font:
      refresh();
      break;
    case SurfaceProperty::Enabled:
      if (Enabled()) {
        look_ = restingLook();
      } else {
        look_ = LookDisabled;
        hover_.stop();
      }
      refresh();
      break;
    default:
      break;
  }
}

void ToggleBase::setCaption(std::string v) {
  caption_ = std::move(v);
  notify("Caption");
  // A caption without an access key keeps the one it had.
  if (auto key = foundation::accessKeyFromCaption(caption_)) {
    site().surface().setAccessKeys(std::move(*key));
    notify("AccessKey");
  }
  refresh();
}

void ToggleBase::setSkin(PicturePtr p) {
  if (!p) return;  // none keeps the skin there is
  imgPic_ = std::move(p);
  notify("Skin");
  refresh();
}

void ToggleBase::setAlignment(std::int32_t v) {
  alignment_ = v;
  notify("Alignment");
  layout();
}

void ToggleBase::setSingleLine(bool v) { storeAndRefresh(singleLine_, v, "SingleLine"); }
void ToggleBase::setDisableTextColor(OleColor v) {
  storeAndRefresh(disableTextColor_, v, "DisableTextColor");
}
void ToggleBase::setForeColor(OleColor v) { storeAndRefresh(foreColor_, v, "ForeColor"); }
void ToggleBase::setMaskColor(OleColor v) { storeAndRefresh(maskColor_, v, "MaskColor"); }
void ToggleBase::setUseMaskColor(bool v) { storeAndRefresh(useMaskColor_, v, "UseMaskColor"); }

// Shows at the next focus paint.
void ToggleBase::setFocusRectEffect(bool v) {
  focusRectEffect_ = v;
  notify("FocusRectEffect");
}

// --- notifications -------------------------------------------------------------

void ToggleBase::onInitProperties() { foundation::initProperties(*this); }

void ToggleBase::onWriteProperties(foundation::PropertyBag& bag) { foundation::writeProperties(*this, bag); }

void ToggleBase::onResize() { layout(); }

void ToggleBase::onShow() {
  if (style_.layoutOnShow)
    layout();
  else
    refresh();
}

// Pressing any mouse button shows the pressed look.
void ToggleBase::onMouseDown(std::int16_t button, std::int16_t shift, float x, float y) {
  if (!keyHeld()) {
    hover_.setHeld(true);
    look_ = LookPressed;
    site().processPendingEvents();
    refresh();
  }
  raiseMouseInContainerUnits(style_.events.mouseDown, button, shift, x, y);
}

void ToggleBase::onMouseMove(std::int16_t button, std::int16_t shift, float x, float y) {
  if (!keyHeld()) hover_.mouseMove(button);
  raiseMouseInContainerUnits(style_.events.mouseMove, button, shift, x, y);
}

// The look changes at the click or the next hover tick.
void ToggleBase::onMouseUp(std::int16_t button, std::int16_t shift, float x, float y) {
  if (!keyHeld()) hover_.setHeld(false);
  raiseMouseInContainerUnits(style_.events.mouseUp, button, shift, x, y);
}

void ToggleBase::onKeyPress(std::int16_t& keyAscii) { raise(style_.events.keyPress, keyAscii); }

void ToggleBase::onAccessKeyPress(std::int16_t) {
  accessKeyClick_ = true;
  click();
}

void ToggleBase::onEnterFocus() {
  site().processPendingEvents();
  focused_ = true;
  refresh();
}

void ToggleBase::onExitFocus() {
  site().processPendingEvents();
  focused_ = false;
  focusLost();
  refresh();
}

// With a transparent background the whole rectangle still takes the mouse.
void ToggleBase::onHitTest(float, float, std::int32_t& hitResult) { hitResult = kHit; }

void ToggleBase::onTerminate() {
  hover_.stop();
  stopFontListener();
}

// --- layout and painting ---------------------------------------------------------

void ToggleBase::layout() {
  const auto& surface = site().surface();
  const double sw = surface.scaleWidth();
  const double sh = surface.scaleHeight();
  const int bottom = roundHalfEven(sh - style_.captionBottomInset);
  glyphY_ = 1;
  if (alignment_ == AlignLeft) {
    glyphX_ = 0;
    captionRect_ = {kCaptionLeft, 1, roundHalfEven(sw - kCaptionGap), bottom};
  } else {
    glyphX_ = roundHalfEven(sw - kGlyphSize);
    captionRect_ = {kCaptionGap, 1, roundHalfEven(sw - kGlyphSize - kCaptionGap), bottom};
  }
  refresh();
}

unsigned ToggleBase::captionFlags() const {
  return singleLine_ ? text::DT_SINGLELINE | text::DT_END_ELLIPSIS
                     : text::DT_WORDBREAK | text::DT_NOCLIP | text::DT_EXTERNALLEADING;
}

void ToggleBase::onPaint() {
  auto& surface = site().surface();
  gfx::Dc& dc = surface.dc();
  if (auto f = surface.font()) dc.selectFont(f->textFont());
  const bool focusRect = focused_ && focusRectEffect_;
  if (focusRect && style_.focusRectFirst) paintFocusRect(dc);
  paintGlyph(dc);
  paintCaption(dc);
  if (focusRect && !style_.focusRectFirst) paintFocusRect(dc);
}

// Around the caption as it is measured, one pixel outside.
void ToggleBase::paintFocusRect(gfx::Dc& dc) {
  gfx::Rect measured = captionRect_;
  text::drawText(dc, caption_, measured, text::DT_CALCRECT | captionFlags());
  gfx::drawFocusRect(dc, {captionRect_.left - 1, captionRect_.top - 1, measured.right + 1,
                          measured.bottom + 1});
}

// MaskColor reaches the blit untranslated: its bytes are only reordered into
// a pixel, so a system colour matches nothing. A skin that is not a bitmap
// draws nothing, and so does a cell beyond any coordinate.
void ToggleBase::paintGlyph(gfx::Dc& dc) {
  skinCheck_(site(), imgPic_, {style_.skinCells, kGlyphSize, kGlyphSize, 0});
  if (!imgPic_ || imgPic_->type() != gfx::PictureType::Bitmap || !imgPic_->bitmap()) return;
  const std::int64_t wide = std::int64_t{kGlyphSize} * glyphCell();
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

void ToggleBase::paintCaption(gfx::Dc& dc) {
  auto& surface = site().surface();
  surface.setForeColor(surface.enabled() ? foreColor_ : disableTextColor_);
  const gfx::BkMode oldMode = dc.setBkMode(gfx::BkMode::Transparent);
  gfx::Rect r = captionRect_;
  text::drawText(dc, caption_, r, captionFlags());
  dc.setBkMode(oldMode);
}

}  // namespace skToggle
