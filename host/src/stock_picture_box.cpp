// VB.PictureBox: a window with a background colour and picture, an optional
// one-pixel frame, and a drawing area inside the frame that owners and
// handlers draw on through hDC (kept across repaints with AutoRedraw).

#include <algorithm>
#include <optional>

#include "foundation/color.h"
#include "gfx/draw.h"
#include "host/stock_controls.h"
#include "stock_control.h"

namespace host {
namespace {

using foundation::OleColor;
using foundation::PicturePtr;
using foundation::Variant;
using foundation::translateColor;

constexpr OleColor kFrameColor = 0x80000006;        // window frame
constexpr std::int16_t kDefaultBorderStyle = 1;     // fixed single

enum : foundation::DispId {
  kIdAutoRedraw = 1, kIdPicture, kIdHDC, kIdScaleWidth, kIdScaleHeight, kIdCls,
  kIdBorderStyle = -504, kIdHWnd = -515,
};
enum : foundation::DispId {
  EvKeyDown = -602, EvKeyPress = -603, EvKeyUp = -604,
  EvPaint = 1, EvResize = 2, EvGotFocus = 3, EvLostFocus = 4,
};

class PictureBox final : public stock::StockControl {
 public:
  const foundation::ClassInfo& classInfo() const override { return pictureBoxClassInfo(); }

  // --- properties --------------------------------------------------------------------
  bool autoRedraw() const { return site().surface().autoRedraw(); }
  void setAutoRedraw(bool on) {
    auto& s = site().surface();
    if (on != s.autoRedraw()) {
      s.setAutoRedraw(on);
      mapInnerArea();
      // A fresh persistent image; without one the host asks for Paint.
      if (on) clearDrawing();
    }
    notify("AutoRedraw");
    s.refresh();
  }
  std::int16_t borderStyle() const { return borderStyle_; }
  void setBorderStyle(std::int16_t v) {
    if (v != 0 && v != 1) stock::invalidValue();
    const bool changed = v != borderStyle_;
    if (changed) {
      borderStyle_ = v;
      if (autoRedraw()) {
        // What was drawn stays where it is; only the frame comes or goes.
        if (v) drawFrame();
        else eraseFrame(size());
      }
      mapInnerArea();
    }
    notify("BorderStyle");
    if (changed) raise(EvResize);  // the drawing area changed size
    site().surface().refresh();
  }
  PicturePtr picture() const { return picture_; }
  // A new picture starts a new image, as Cls does.
  void setPicture(PicturePtr p) {
    picture_ = std::move(p);
    notify("Picture");
    if (autoRedraw()) clearDrawing();
    site().surface().refresh();
  }
  std::int32_t hDC() const {
    site().surface().dc();  // on the current target before anyone draws through the handle
    return static_cast<std::int32_t>(site().surface().hDC());
  }
  std::int32_t hWnd() const { return static_cast<std::int32_t>(site().surface().hWnd()); }
  float scaleWidth() const { return static_cast<float>(inner().width()); }
  float scaleHeight() const { return static_cast<float>(inner().height()); }

  // --- methods -----------------------------------------------------------------------
  // Back to the background colour, the picture and the frame: on the window,
  // or with AutoRedraw in the persistent image, which then shows.
  void cls() {
    clearDrawing();
    if (autoRedraw()) site().surface().refresh();
  }

  // --- notifications -----------------------------------------------------------------
  void onInitProperties() override {
    initFont();
    mapInnerArea();
  }

  void onReadProperties(foundation::PropertyBag& bag) override {
    auto& s = site().surface();
    s.setAutoRedraw(bag.readBool("AutoRedraw", false));
    readBackColor(bag);
    borderStyle_ = bag.readInt16("BorderStyle", kDefaultBorderStyle) ? 1 : 0;
    readEnabledFontForeColor(bag);
    picture_ = bag.readPicture("Picture");
    mapInnerArea();
    if (s.autoRedraw()) clearDrawing();
  }

  void onWriteProperties(foundation::PropertyBag& bag) override {
    auto& s = site().surface();
    bag.write("AutoRedraw", Variant(s.autoRedraw()), Variant(false));
    writeBackColor(bag);
    bag.write("BorderStyle", Variant(borderStyle_), Variant(kDefaultBorderStyle));
    writeEnabledFontForeColor(bag);
    bag.write("Picture", Variant(picture_), Variant(PicturePtr{}));
  }

  void onResize() override {
    const gfx::Size now = size();
    if (autoRedraw()) {
      // The host kept the image where the new size allows; the old frame's
      // right and bottom lines become drawing area, the frame moves out.
      if (borderStyle_) {
        eraseFrame(framedSize_);
        drawFrame();
      }
    }
    framedSize_ = now;
    mapInnerArea();
    raise(EvResize);
  }

  // Without AutoRedraw the host has filled the window with BackColor; the
  // frame and the picture go under whatever the Paint handler draws.
  void onPaint() override {
    if (autoRedraw()) return;
    drawFrame();
    drawPicture();
    raise(EvPaint);
  }

  void onKeyDown(std::int16_t& keyCode, std::int16_t shift) override { raise(EvKeyDown, keyCode, shift); }
  void onKeyPress(std::int16_t& keyAscii) override { raise(EvKeyPress, keyAscii); }
  void onKeyUp(std::int16_t& keyCode, std::int16_t shift) override { raise(EvKeyUp, keyCode, shift); }
  void onEnterFocus() override { raise(EvGotFocus); }
  void onExitFocus() override { raise(EvLostFocus); }

 protected:
  void surfaceChanged(foundation::SurfaceProperty what) override {
    // A new BackColor erases what was drawn, as the platform's picture box does.
    if (what != foundation::SurfaceProperty::BackColor) return;
    if (autoRedraw()) clearDrawing();
    site().surface().refresh();
  }
  // Positions inside the frame, in pixels.
  void raiseMouse(foundation::DispId id, std::int16_t button, std::int16_t shift, float x, float y) override {
    float ix = x - static_cast<float>(frame());
    float iy = y - static_cast<float>(frame());
    raise(id, button, shift, ix, iy);
  }

 private:
  int frame() const { return borderStyle_ ? 1 : 0; }
  gfx::Size size() const {
    const auto& s = site().surface();
    return {static_cast<int>(s.scaleWidth()), static_cast<int>(s.scaleHeight())};
  }
  // The drawing area in the window's pixels.
  gfx::Rect inner() const {
    const gfx::Size sz = size();
    const int b = frame();
    return gfx::Rect::xywh(b, b, std::max(0, sz.width - 2 * b), std::max(0, sz.height - 2 * b));
  }

  // Everyone drawing through the surface's context (the owner through hDC,
  // Paint handlers, the picture) draws inside the frame, from its corner.
  void mapInnerArea() {
    gfx::Dc& dc = site().surface().dc();
    const gfx::Rect r = inner();
    dc.setOrigin({r.left, r.top});
    dc.setClip(gfx::Rect::xywh(0, 0, r.width(), r.height()));
  }

  // Runs `draw` on the whole window, frame included.
  template <class F>
  void onWholeWindow(F&& draw) {
    gfx::Dc& dc = site().surface().dc();
    dc.setOrigin({0, 0});
    dc.setClip(std::nullopt);
    draw(dc);
    mapInnerArea();
  }

  void drawFrame() {
    if (!borderStyle_) return;
    onWholeWindow([&](gfx::Dc& dc) {
      const gfx::Size sz = size();
      gfx::Brush pen(translateColor(kFrameColor));
      gfx::fillRect(dc, {0, 0, sz.width, 1}, pen);
      gfx::fillRect(dc, {0, sz.height - 1, sz.width, sz.height}, pen);
      gfx::fillRect(dc, {0, 0, 1, sz.height}, pen);
      gfx::fillRect(dc, {sz.width - 1, 0, sz.width, sz.height}, pen);
    });
  }

  // The frame lines of a window of size `was` back to the background colour.
  void eraseFrame(gfx::Size was) {
    onWholeWindow([&](gfx::Dc& dc) {
      gfx::Brush back(translateColor(BackColor()));
      gfx::fillRect(dc, {0, 0, was.width, 1}, back);
      gfx::fillRect(dc, {0, was.height - 1, was.width, was.height}, back);
      gfx::fillRect(dc, {0, 0, 1, was.height}, back);
      gfx::fillRect(dc, {was.width - 1, 0, was.width, was.height}, back);
    });
  }

  void drawPicture() {
    if (!picture_) return;
    gfx::Dc& dc = site().surface().dc();
    if (picture_->type() == gfx::PictureType::Bitmap && picture_->bitmap()) {
      gfx::Dc src;
      src.selectBitmap(picture_->bitmap());
      gfx::bitBlt(dc, 0, 0, picture_->bitmap()->width(), picture_->bitmap()->height(), src, 0, 0,
                  gfx::Rop::SrcCopy);
    } else if (picture_->type() == gfx::PictureType::Icon && picture_->icon()) {
      gfx::drawIcon(dc, 0, 0, *picture_->icon());
    }
  }

  // Background, frame and picture: what Cls leaves.
  void clearDrawing() {
    onWholeWindow([&](gfx::Dc& dc) {
      const gfx::Size sz = size();
      gfx::fillRect(dc, {0, 0, sz.width, sz.height}, gfx::Brush(translateColor(BackColor())));
    });
    drawFrame();
    drawPicture();
    framedSize_ = size();
  }

  PicturePtr picture_;
  std::int16_t borderStyle_ = kDefaultBorderStyle;
  gfx::Size framedSize_{};   // the size the frame in the persistent image was drawn for
};

}  // namespace

const foundation::ClassInfo& pictureBoxClassInfo() {
  using B = foundation::ClassBuilder<PictureBox>;
  using foundation::VarType;
  static const foundation::ClassInfo info = [] {
    B b("VB", "PictureBox");
    b.prop("AutoRedraw", kIdAutoRedraw, &PictureBox::autoRedraw, &PictureBox::setAutoRedraw);
    stock::addBackColor(b).prop("BorderStyle", kIdBorderStyle, &PictureBox::borderStyle,
                                &PictureBox::setBorderStyle, "BorderStyleConstants");
    stock::addEnabledFontForeColor(b)
        .getOnly("hDC", kIdHDC, &PictureBox::hDC)
        .getOnly("hWnd", kIdHWnd, &PictureBox::hWnd)
        .prop("Picture", kIdPicture, &PictureBox::picture, &PictureBox::setPicture)
        .getOnly("ScaleHeight", kIdScaleHeight, &PictureBox::scaleHeight)
        .getOnly("ScaleWidth", kIdScaleWidth, &PictureBox::scaleWidth)
        .method("Cls", kIdCls, {}, VarType::Empty,
                [](PictureBox& p, std::vector<Variant>&) {
                  p.cls();
                  return Variant();
                });
    stock::addRefresh(b);
    stock::addClickEvents(b)
        .event("KeyDown", EvKeyDown, foundation::keyEventParams())
        .event("KeyPress", EvKeyPress, foundation::keyPressParams())
        .event("KeyUp", EvKeyUp, foundation::keyEventParams());
    stock::addMouseEvents(b)
        .event("Paint", EvPaint)
        .event("Resize", EvResize)
        .event("GotFocus", EvGotFocus)
        .event("LostFocus", EvLostFocus)
        .enumeration("BorderStyleConstants", {{"vbBSNone", 0}, {"vbFixedSingle", 1}})
        .container();
    return b.build();
  }();
  return info;
}

}  // namespace host
