// VB.Image: a picture on the container's background, at its own size (the
// control takes the picture's size) or stretched over the control; it takes
// no focus and is often a hidden holder of pictures other code reads.

#include "foundation/color.h"
#include "gfx/draw.h"
#include "host/stock_controls.h"
#include "stock_classic.h"
#include "stock_control.h"

namespace host {
namespace {

using foundation::PicturePtr;
using foundation::Variant;

// Picture is 1 and Stretch follows as 2, while BorderStyle takes the fixed id −504.
enum : foundation::DispId { kIdPicture = 1, kIdStretch, kIdBorderStyle = -504 };

class Image final : public stock::StockControl {
 public:
  const foundation::ClassInfo& classInfo() const override { return imageClassInfo(); }

  // An Image has a transparent back style (0) and cannot take the focus.
  SurfaceDefaults surfaceDefaults() const override {
    SurfaceDefaults d = StockControl::surfaceDefaults();
    d.backStyle = 0;
    d.canGetFocus = false;
    return d;
  }

  PicturePtr picture() const { return picture_; }
  // fit() runs before refresh(), so the control is resized to the new picture before it repaints.
  void setPicture(PicturePtr p) {
    picture_ = std::move(p);
    notify("Picture");
    fit();
    refresh();
  }
  bool stretch() const { return stretch_; }
  void setStretch(bool v) {
    stretch_ = v;
    notify("Stretch");
    fit();
    refresh();
  }
  std::int16_t borderStyle() const { return borderStyle_; }
  // An invalid value throws before anything changes. A valid one refits the control, because the
  // border adds a pixel on each side.
  void setBorderStyle(std::int16_t v) {
    if (v != 0 && v != 1) stock::invalidValue();
    borderStyle_ = v;
    notify("BorderStyle");
    fit();
    refresh();
  }

  // Any nonzero BorderStyle loads as 1. fit() runs only after all three values are read, because
  // the size it computes depends on the picture, Stretch and the border.
  void onReadProperties(foundation::PropertyBag& bag) override {
    borderStyle_ = bag.readInt16("BorderStyle", 0) ? 1 : 0;
    site().surface().setEnabled(bag.readBool("Enabled", true));
    picture_ = bag.readPicture("Picture");
    stretch_ = bag.readBool("Stretch", false);
    fit();
  }
  void onWriteProperties(foundation::PropertyBag& bag) override {
    bag.write("BorderStyle", Variant(borderStyle_), Variant(std::int16_t{0}));
    bag.write("Enabled", Variant(Enabled()), Variant(true));
    bag.write("Picture", Variant(picture_), Variant(PicturePtr{}));
    bag.write("Stretch", Variant(stretch_), Variant(false));
  }

  // b is the border width, 0 or 1. For example, a 50×30 stretched image with a border draws the
  // picture at (1, 1) sized 48×28, then draws the frame over the outer pixels.
  void onPaint() override {
    auto& s = site().surface();
    gfx::Dc& dc = s.dc();
    const int w = static_cast<int>(s.scaleWidth()), h = static_cast<int>(s.scaleHeight());
    const int b = borderStyle_;
    if (stretch_) stock::drawPicture(dc, picture_, b, b, w - 2 * b, h - 2 * b);
    else stock::drawPicture(dc, picture_, b, b);
    if (b) stock::drawEdge(dc, {0, 0, w, h}, stock::sys(gfx::COLOR_WINDOWFRAME), stock::sys(gfx::COLOR_WINDOWFRAME));
  }

  // The host keeps the old pixels where they fit; all of it is drawn again.
  void onResize() override { refresh(); }

  // The whole rectangle is the image's, picture or not.
  void onHitTest(float, float, std::int32_t& hit) override { hit = 3; }

 protected:
  // Mouse positions are reported in the container's units.
  void raiseMouse(foundation::DispId id, std::int16_t button, std::int16_t shift, float x, float y) override {
    raiseMouseInContainerUnits(id, button, shift, x, y);
  }

 private:
  // Unstretched, the image takes the size of its picture (and its border).
  void fit() {
    // The control is left alone when stretched or when it has no picture.
    if (stretch_ || !picture_) return;
    const gfx::Size p = stock::pictureSize(picture_);
    auto& s = site().surface();
    // For example, a 32×32 picture with a border needs a 34×34-pixel control. When the control is
    // already that size it is not moved.
    const int w = p.width + 2 * borderStyle_, h = p.height + 2 * borderStyle_;
    if (w == static_cast<int>(s.scaleWidth()) && h == static_cast<int>(s.scaleHeight())) return;
    using foundation::ScaleUnit;
    // The left and top are kept, and the pixel size is converted to container units for the
    // extender's move.
    auto& e = site().extender();
    e.move(e.left(), e.top(), static_cast<float>(s.scaleX(w, ScaleUnit::Pixels, ScaleUnit::ContainerSize)),
           static_cast<float>(s.scaleY(h, ScaleUnit::Pixels, ScaleUnit::ContainerSize)));
  }

  PicturePtr picture_;
  bool stretch_ = false;
  std::int16_t borderStyle_ = 0;
};

}  // namespace

// The class information is built once, on first call. BorderStyle takes the BorderStyleConstants
// enumeration, which is registered with the mouse events.
const foundation::ClassInfo& imageClassInfo() {
  static const foundation::ClassInfo info = [] {
    foundation::ClassBuilder<Image> b("VB", "Image");
    b.prop("BorderStyle", kIdBorderStyle, &Image::borderStyle, &Image::setBorderStyle, "BorderStyleConstants");
    stock::addEnabled(b)
        .prop("Picture", kIdPicture, &Image::picture, &Image::setPicture)
        .prop("Stretch", kIdStretch, &Image::stretch, &Image::setStretch);
    stock::addRefresh(b);
    stock::addClickEvents(b);
    stock::addMouseEvents(b).enumeration("BorderStyleConstants", {{"vbBSNone", 0}, {"vbFixedSingle", 1}});
    return b.build();
  }();
  return info;
}

}  // namespace host
