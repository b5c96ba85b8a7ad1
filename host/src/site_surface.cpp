// A site's surface and back buffer: scale conversions, background, picture,
// shape, resizing and painting, and the copy of the back buffer to the window.

#include "site_surface.h"

#include <algorithm>
#include <cstring>

#include "gfx/draw.h"

namespace host {

namespace {

// Twips in one unit of each scale mode at 96 dots per inch; the container
// measures in twips. Characters are 120 twips wide and 240 high.
double twipsPerUnit(ScaleUnit u, bool horizontal) {
  switch (u) {
    case ScaleUnit::Twips: return 1;
    case ScaleUnit::Points: return 20;
    case ScaleUnit::Pixels: return static_cast<double>(kTwipsPerPixel);
    case ScaleUnit::Characters: return horizontal ? 120 : 240;
    case ScaleUnit::Inches: return 1440;
    case ScaleUnit::Millimeters: return 1440 / 25.4;
    case ScaleUnit::Centimeters: return 1440 / 2.54;
    case ScaleUnit::HiMetric: return 1440 / 2540.0;
    case ScaleUnit::ContainerPosition:
    case ScaleUnit::ContainerSize: return 1;
  }
  return 1;
}

double scale(double v, ScaleUnit from, ScaleUnit to, bool horizontal) {
  return v * twipsPerUnit(from, horizontal) / twipsPerUnit(to, horizontal);
}

void copyPixels(const gfx::Bitmap& from, gfx::Bitmap& to) {
  int w = std::min(from.width(), to.width());
  int h = std::min(from.height(), to.height());
  if (w <= 0 || from.monochrome() || to.monochrome()) return;
  for (int y = 0; y < h; ++y)
    std::memcpy(to.row(y), from.row(y), static_cast<std::size_t>(w) * sizeof(std::uint32_t));
}

}  // namespace

double SiteImpl::SurfaceImpl::scaleX(double v, ScaleUnit from, ScaleUnit to) const {
  return scale(v, from, to, true);
}

double SiteImpl::SurfaceImpl::scaleY(double v, ScaleUnit from, ScaleUnit to) const {
  return scale(v, from, to, false);
}

void SiteImpl::handleResize() {
  gfx::Size now = surface_->clientSize();
  if (now == lastSize_) return;
  lastSize_ = now;
  if (surface_->autoRedraw_) {
    // The back buffer keeps its contents where the new size allows.
    auto old = surface_->backBuffer_;
    clearBackBuffer();
    if (old && surface_->backBuffer_) copyPixels(*old, *surface_->backBuffer_);
  }
  updateShape();
  if (live()) {
    notify("Resize", [&] { control_->onResize(); });
    invalidate();
  }
}

void SiteImpl::clearBackBuffer() {
  auto& sf = *surface_;
  gfx::Size sz = sf.clientSize();
  if (!sameSize(sf.backBuffer_.get(), sz)) sf.backBuffer_ = std::make_shared<gfx::Bitmap>(sz.width, sz.height);
  sf.backBuffer_->fill(translateColor(sf.backColor_));
  drawPicture(*sf.backBuffer_, sf.picture_);
  sf.sync();
}

void SiteImpl::invalidate() {
  if (hwnd_ && state_ != State::Dead) form_.windows().invalidate(hwnd_);
}

void SiteImpl::updateShape() {
  if (!hwnd_ || state_ == State::Dead) return;
  auto& sf = *surface_;
  gfx::Size sz = sf.clientSize();
  gfx::BitmapPtr mask;
  if (sf.maskPicture_) mask = sf.maskPicture_->bitmap() ? sf.maskPicture_->bitmap()
                               : sf.maskPicture_->icon() ? sf.maskPicture_->icon()->color()
                                                         : nullptr;
  if (sf.backStyle_ != 0 || !mask || mask->monochrome()) {
    form_.windows().setShape(hwnd_, std::nullopt, sz.width, sz.height);
    return;
  }
  // Every pixel of the mask picture not equal to MaskColor is inside; what
  // the picture does not cover is outside.
  gfx::Rgb key = translateColor(sf.maskColor_) & 0xFFFFFF;
  std::vector<std::uint8_t> inside(static_cast<std::size_t>(std::max(0, sz.width * sz.height)), 0);
  for (int y = 0; y < std::min(sz.height, mask->height()); ++y)
    for (int x = 0; x < std::min(sz.width, mask->width()); ++x)
      inside[static_cast<std::size_t>(y * sz.width + x)] = (mask->pixel(x, y) & 0xFFFFFF) != key;
  form_.windows().setShape(hwnd_, std::move(inside), sz.width, sz.height);
}

void SiteImpl::drawPicture(gfx::Bitmap& target, const PicturePtr& picture) {
  if (!picture) return;
  auto bmp = std::shared_ptr<gfx::Bitmap>(std::shared_ptr<gfx::Bitmap>{}, &target);
  gfx::Dc dst;
  dst.selectBitmap(bmp);
  if (picture->type() == gfx::PictureType::Bitmap && picture->bitmap()) {
    gfx::Dc src;
    src.selectBitmap(picture->bitmap());
    gfx::bitBlt(dst, 0, 0, picture->bitmap()->width(), picture->bitmap()->height(), src, 0, 0,
                gfx::Rop::SrcCopy);
  } else if (picture->type() == gfx::PictureType::Icon && picture->icon()) {
    gfx::drawIcon(dst, 0, 0, *picture->icon());
  }
}

void SiteImpl::prepareBackground(gfx::Bitmap& target) {
  auto& sf = *surface_;
  if (sf.backStyle_ == 0) formImpl().captureBeneath(hwnd_, target);
  else target.fill(translateColor(sf.backColor_));
  drawPicture(target, sf.picture_);
}

namespace {

// The host's own picture of a control that is invisible at run time: a
// raised grey tile holding a small yellow note with three lines of "text".
void drawDesignIcon(gfx::Bitmap& out) {
  const int w = out.width(), h = out.height();
  auto fill = [&](int l, int t, int r, int b, std::uint32_t rgb) {
    for (int y = std::max(0, t); y < std::min(h, b); ++y)
      for (int x = std::max(0, l); x < std::min(w, r); ++x) out.setPixel(x, y, rgb);
  };
  fill(0, 0, w, h, 0xC0C0C0);
  fill(0, 0, w, 1, 0xFFFFFF);
  fill(0, 0, 1, h, 0xFFFFFF);
  fill(0, h - 1, w, h, 0x404040);
  fill(w - 1, 0, w, h, 0x404040);
  fill(5, 7, 27, 22, 0x000000);
  fill(6, 8, 26, 21, 0xFFFFE1);
  for (int line = 0; line < 3; ++line) fill(9, 11 + line * 3, line == 2 ? 18 : 23, 12 + line * 3, 0x000080);
  fill(9, 22, 12, 25, 0x000000);  // the note's tail
  fill(10, 22, 11, 24, 0xFFFFE1);
}

}  // namespace

void SiteImpl::paint() {
  if (!live()) return;
  if (iconAtDesignTime()) {
    if (const auto& target = form_.windows().surface(hwnd_)) drawDesignIcon(*target);
    return;
  }
  auto& sf = *surface_;
  if (sf.autoRedraw_) {
    // The back buffer keeps what was drawn; the control may still draw on Paint.
    notify("Paint", [&] { control_->onPaint(); });
    if (live()) flush();
    return;
  }
  if (const auto& target = form_.windows().surface(hwnd_)) prepareBackground(*target);
  sf.sync();
  notify("Paint", [&] { control_->onPaint(); });
}

void SiteImpl::flush() {
  if (!live() || !surface_->autoRedraw_ || !surface_->backBuffer_ || iconAtDesignTime()) return;
  if (const auto& target = form_.windows().surface(hwnd_)) copyPixels(*surface_->backBuffer_, *target);
}

}  // namespace host
