/*
 * Defines the surface a site gives its control: the stored attributes behind the control's
 * pass-through properties, a drawing context, and the back buffer used while AutoRedraw is on.
 * Each setter stores its value and then passes it on, into the context (colours), the back buffer
 * (BackColor, Picture), the window shape (BackStyle, MaskPicture, MaskColor) or an invalidation.
 * sync() aims the context at the back buffer or, without AutoRedraw, at the window's own surface,
 * and is run before dc() hands the context out.
 */
#pragma once
// A site's surface: the attributes a control's pass-through properties read
// and write, the drawing context and the AutoRedraw back buffer. Shared by the
// site's sources (internal to the container).

#include <string>

#include "foundation/color.h"
#include "site_impl.h"
#include "text/draw_text.h"

namespace host {

using foundation::FontPtr;
using foundation::OleColor;
using foundation::PicturePtr;
using foundation::ScaleUnit;
using foundation::translateColor;

// False for a null bitmap, so clearBackBuffer() also creates the buffer when none exists yet.
inline bool sameSize(const gfx::Bitmap* b, gfx::Size s) { return b && b->width() == s.width && b->height() == s.height; }

class SiteImpl::SurfaceImpl final : public foundation::Surface {
 public:
  explicit SurfaceImpl(SiteImpl& s) : s_(s) {}

  SiteImpl& s_;
  FontPtr font_;
  OleColor foreColor_ = 0x80000012;
  OleColor backColor_ = 0x8000000F;
  // Nonzero fills the background with BackColor; 0 makes painting capture what lies beneath, lets
  // hit testing ask the control, and is the only style under which the mask picture shapes the
  // window.
  std::int16_t backStyle_ = 1;
  std::int16_t mousePointer_ = 0;
  PicturePtr mouseIcon_;
  std::string accessKeys_;
  PicturePtr picture_;
  PicturePtr maskPicture_;
  // Pixels of the mask picture whose RGB equals this colour lie outside the window's shape.
  OleColor maskColor_ = 0x00FF00FF;
  bool autoRedraw_ = false;
  // On an owner, its KeyDown, KeyUp and KeyPress run first for keys sent to its constituents;
  // setting the key to 0 swallows it.
  bool keyPreview_ = false;
  gfx::DcPtr dc_;
  gfx::BitmapPtr backBuffer_;  // with AutoRedraw

  win::WindowSystem& ws() const { return s_.form_.windows(); }
  // In pixels; 0 x 0 while the site has no window.
  gfx::Size clientSize() const {
    gfx::Rect r = s_.hwnd_ ? ws().clientRect(s_.hwnd_) : gfx::Rect{};
    return {r.width(), r.height()};
  }

  // Keeps the context on the current target and font.
  void sync() {
    if (!dc_) return;
    // With AutoRedraw on but no buffer yet the target is null, and the context keeps its previous
    // bitmap.
    gfx::BitmapPtr target = autoRedraw_ ? backBuffer_ : (s_.hwnd_ ? ws().surface(s_.hwnd_) : nullptr);
    if (target && dc_->bitmap() != target) dc_->selectBitmap(target);
    if (font_) {
      auto tf = font_->textFont();
      if (dc_->font() != tf) dc_->selectFont(tf);
    }
  }

  win::Hwnd hWnd() const override { return s_.hwnd_; }
  gfx::Dc& dc() override {
    sync();
    return *dc_;
  }
  gfx::Handle hDC() const override { return dc_ ? dc_->handle() : 0; }
  // ScaleWidth and ScaleHeight are client pixels, while Width and Height are twips: a 100-pixel
  // client gives ScaleWidth 100 and Width 100 * kTwipsPerPixel.
  float scaleWidth() const override { return static_cast<float>(clientSize().width); }
  float scaleHeight() const override { return static_cast<float>(clientSize().height); }
  float width() const override { return static_cast<float>(clientSize().width) * kTwipsPerPixel; }
  float height() const override { return static_cast<float>(clientSize().height) * kTwipsPerPixel; }

  FontPtr font() const override { return font_; }
  void setFont(FontPtr f) override {
    // A null font is replaced by a copy of the ambient font, so font_ is set after this call.
    font_ = f ? std::move(f) : s_.ambientFontClone();
    sync();
  }
  OleColor foreColor() const override { return foreColor_; }
  void setForeColor(OleColor c) override {
    foreColor_ = c;
    if (dc_) dc_->setTextColor(translateColor(c));
  }
  OleColor backColor() const override { return backColor_; }
  void setBackColor(OleColor c) override {
    backColor_ = c;
    if (dc_) dc_->setBkColor(translateColor(c));
    // Refilling the buffer with the new colour erases anything drawn on it.
    if (autoRedraw_) s_.clearBackBuffer();
    s_.invalidate();
  }
  std::int16_t backStyle() const override { return backStyle_; }
  void setBackStyle(std::int16_t v) override {
    backStyle_ = v;
    s_.updateShape();
    s_.invalidate();
  }
  // False while there is no window.
  bool enabled() const override { return s_.hwnd_ && ws().isEnabled(s_.hwnd_); }
  void setEnabled(bool e) override {
    if (s_.hwnd_) ws().enable(s_.hwnd_, e);
  }
  std::int16_t mousePointer() const override { return mousePointer_; }
  void setMousePointer(std::int16_t p) override { mousePointer_ = p; }
  PicturePtr mouseIcon() const override { return mouseIcon_; }
  void setMouseIcon(PicturePtr p) override { mouseIcon_ = std::move(p); }
  std::string accessKeys() const override { return accessKeys_; }
  void setAccessKeys(std::string keys) override { accessKeys_ = std::move(keys); }
  PicturePtr picture() const override { return picture_; }
  void setPicture(PicturePtr p) override {
    picture_ = std::move(p);
    if (autoRedraw_) s_.clearBackBuffer();
    s_.invalidate();
  }
  PicturePtr maskPicture() const override { return maskPicture_; }
  void setMaskPicture(PicturePtr p) override {
    maskPicture_ = std::move(p);
    s_.updateShape();
  }
  OleColor maskColor() const override { return maskColor_; }
  void setMaskColor(OleColor c) override {
    maskColor_ = c;
    s_.updateShape();
  }
  bool keyPreview() const override { return keyPreview_; }
  void setKeyPreview(bool on) override { keyPreview_ = on; }
  bool autoRedraw() const override { return autoRedraw_; }
  void setAutoRedraw(bool on) override {
    // Setting the same value again must not clear a buffer that holds drawing.
    if (on == autoRedraw_) return;
    autoRedraw_ = on;
    // The new buffer is filled from BackColor and Picture only; what the window already shows is
    // not copied in.
    if (on) {
      s_.clearBackBuffer();
    } else {
      backBuffer_.reset();
      sync();
      s_.invalidate();
    }
  }

  void refresh() override {
    if (!s_.hwnd_) return;
    ws().invalidate(s_.hwnd_);
    // Only a live site paints at once; otherwise the window is just marked for repainting.
    if (s_.live()) ws().updateWindow(s_.hwnd_);
  }
  float textWidth(std::string_view t) const override {
    return static_cast<float>(text::measureLines(*currentFont(), t).width);
  }
  float textHeight(std::string_view t) const override {
    return static_cast<float>(text::measureLines(*currentFont(), t).height);
  }
  double scaleX(double v, ScaleUnit from, ScaleUnit to) const override;
  double scaleY(double v, ScaleUnit from, ScaleUnit to) const override;

  // Without a font of its own, each call measures with a fresh copy of the ambient font.
  text::FontPtr currentFont() const {
    return (font_ ? font_ : s_.ambientFontClone())->textFont();
  }
};

}  // namespace host
