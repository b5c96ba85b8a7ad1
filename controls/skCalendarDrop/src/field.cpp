// The field: layout by the height of a digit, the border (plain or dynamic),
// the text, the skinned buttons, hover, the mouse and the clicks that open
// the calendar.

#include <algorithm>
#include <cmath>

#include "foundation/color.h"
#include "foundation/helpers.h"
#include "gfx/draw.h"
#include "gfx/transparent.h"
#include "skCalendarDrop/skCalendarDrop.h"
#include "text/draw_text.h"

namespace skCalendarDropLib {

using foundation::translateColor;

namespace {
constexpr gfx::Rgb kMagenta = gfx::rgb(255, 0, 255);
constexpr int kMinWidth = 24;
constexpr int kNarrowWidth = 30;
constexpr int kHeight = 20;
constexpr int kTallDigit = 16;

int pixels(float v) { return gfx::roundClamped(v); }

void stretch(gfx::Dc& dst, int x, int y, int w, int h, gfx::Dc& src, int sx, int sy, int sw, int sh) {
  gfx::stretchBlt(dst, x, y, w, h, src, sx, sy, sw, sh, gfx::Rop::SrcCopy);
}
}  // namespace

// --- layout --------------------------------------------------------------------------------

// Fixes the width and height it wants first; the size change that follows
// runs it again.
void skCalendarDrop::layout() {
  if (!attached()) return;
  auto& s = site().surface();
  digitHeight_ = pixels(s.textHeight("0"));
  const int w = pixels(s.scaleWidth());
  const int h = pixels(s.scaleHeight());
  auto& ext = site().extender();
  constexpr float kTwips = 15.0f;
  if (w < kMinWidth) {
    ext.move(ext.left(), ext.top(), kNarrowWidth * kTwips, ext.height());
    if (pixels(s.scaleWidth()) < kMinWidth) return;  // a container that refuses: no loop
    return layout();
  }
  const int wanted = digitHeight_ > kTallDigit ? digitHeight_ + 4 : kHeight;
  if (h != wanted) {
    ext.move(ext.left(), ext.top(), ext.width(), static_cast<float>(wanted) * kTwips);
    if (pixels(s.scaleHeight()) != wanted) return;
    return layout();
  }
  button_ = buttonStyle_ == OfficeXP ? gfx::Rect::xywh(w - 18, 1, 17, h - 2)
                                     : gfx::Rect::xywh(w - 17, 2, 15, h - 4);
  label_ = gfx::Rect::xywh(4, (h - digitHeight_) / 2, std::max(0, button_.left - 4), digitHeight_);
}

skCalendarDrop::Part skCalendarDrop::partAt(float x, float y) const {
  const gfx::Point p{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
  if (button_.contains(p)) return Part::Button;
  if (label_.contains(p)) return Part::Label;
  return Part::Surface;
}

// --- painting ------------------------------------------------------------------------------

void skCalendarDrop::paintField() {
  if (!attached()) return;
  auto& s = site().surface();
  gfx::Dc& dc = s.dc();
  drawBorderBox(dc, timer1_.enabled());
  drawLabel(dc);
  DrawSkinButton(dc, button_, dropState_, KindDrop);
  s.refresh();
}

// The box is filled with the background; the dynamic border leaves the outer
// top and left edges in it.
void skCalendarDrop::drawBorderBox(gfx::Dc& dc, bool hover) {
  auto& s = site().surface();
  const int w = pixels(s.scaleWidth());
  const int h = pixels(s.scaleHeight());
  const gfx::Rgb back = translateColor(s.backColor());
  gfx::Brush backBrush(back);
  gfx::fillRect(dc, {0, 0, w, h}, backBrush);
  auto brush = std::make_shared<gfx::Brush>(back);
  auto oldBrush = dc.selectBrush(brush);
  const bool dynamic = hover && dynamicBorder_;
  auto pen = std::make_shared<gfx::Pen>(gfx::PenStyle::Solid, 1, translateColor(dynamic ? borderShadowColor_ : borderColor_));
  auto oldPen = dc.selectPen(pen);
  if (dynamic) {
    gfx::rectangle(dc, 1, 1, w - 1, h - 1);
    auto outer = std::make_shared<gfx::Pen>(gfx::PenStyle::Solid, 1, translateColor(borderHeightColor_));
    dc.selectPen(outer);
    dc.moveTo({0, h - 1});
    gfx::lineTo(dc, w - 1, h - 1);
    dc.moveTo({w - 1, 0});
    gfx::lineTo(dc, w - 1, h - 1);
  } else {
    gfx::rectangle(dc, 0, 0, w, h);
  }
  dc.selectPen(oldPen);
  dc.selectBrush(oldBrush);
}

// Label1: transparent, single line, cut at its box; etched grey when disabled.
void skCalendarDrop::drawLabel(gfx::Dc& dc) {
  auto& s = site().surface();
  if (auto f = s.font()) dc.selectFont(f->textFont());
  dc.setBkMode(gfx::BkMode::Transparent);
  const auto oldClip = dc.clip();
  dc.setClip(label_);
  const unsigned flags = text::DT_LEFT | text::DT_SINGLELINE | text::DT_NOPREFIX;
  if (s.enabled()) {
    dc.setTextColor(translateColor(s.foreColor()));
    gfx::Rect r = label_;
    text::drawText(dc, labelText_, r, flags);
  } else {
    gfx::Rect r = label_.offset(1, 1);
    dc.setTextColor(gfx::systemColor(gfx::COLOR_BTNHIGHLIGHT));
    text::drawText(dc, labelText_, r, flags);
    r = label_;
    dc.setTextColor(gfx::systemColor(gfx::COLOR_BTNSHADOW));
    text::drawText(dc, labelText_, r, flags);
  }
  dc.setClip(oldClip);
  dc.setTextColor(translateColor(s.foreColor()));
}

// One of the three skinned buttons in `box` of `dc`: the face of `state` in
// three slices, then the arrow of `kind` over it.
void skCalendarDrop::DrawSkinButton(gfx::Dc& dc, const gfx::Rect& box, int state, int kind) {
  if (!skinImage_ || box.empty()) return;
  gfx::Dc& src = *skinDc_;
  const int w = box.width();
  const int h = box.height();
  const int x = box.left;
  const int y = box.top;
  const int sx = kCellWidth * state;
  dc.setStretchMode(gfx::StretchMode::Plain);
  const auto oldClip = dc.clip();
  dc.setClip(box);
  stretch(dc, x, y, w, 2, src, sx, 0, kCellWidth, 2);
  stretch(dc, x, y + 2, w, h - 4, src, sx, 2, kCellWidth, 12);
  stretch(dc, x, y + h - 2, w, 2, src, sx, 14, kCellWidth, 2);
  const int ay = gfx::roundHalfEven((h - kCellHeight) / 2.0);
  if (kind == KindDrop) {
    const int ax = gfx::roundHalfEven((w - kCellWidth) / 2.0);
    gfx::dcBlit(dc, x + ax, y + ay, 14, kCellHeight, src, static_cast<std::int16_t>(state == 3 ? 75 : 60), 0,
                kMagenta);
  } else {
    gfx::dcBlit(dc, x, y + ay, 14, kCellHeight, src, static_cast<std::int16_t>(90 + 15 * kind), 0, kMagenta);
  }
  dc.setClip(oldClip);
}

void skCalendarDrop::drawDropButton(int state) {
  dropState_ = state;
  if (!attached()) return;
  DrawSkinButton(site().surface().dc(), button_, state, KindDrop);
  site().surface().refresh();
}

// --- hover ---------------------------------------------------------------------------------

// Over the window rectangle, edges included, the hover stays.
void skCalendarDrop::hoverTick() {
  auto& d = site().desktop();
  auto& s = site().surface();
  const gfx::Point cur = d.cursorPos();
  const gfx::Point o = d.clientToScreen(s.hWnd(), {0, 0});
  const int w = pixels(s.scaleWidth());
  const int h = pixels(s.scaleHeight());
  if (cur.x >= o.x && cur.x <= o.x + w && cur.y >= o.y && cur.y <= o.y + h) return;
  buttonState_ = 0;
  timer1_.setEnabled(false);
  dropState_ = Enabled() ? 0 : 3;
  paintField();
  raise(EvMouseLeave);
}

// --- the mouse -----------------------------------------------------------------------------

// The text and the button are parts of their own: moves over them start the
// hover and raise nothing else; the surface raises the mouse events.
void skCalendarDrop::onMouseMove(std::int16_t button, std::int16_t shift, float x, float y) {
  if (partAt(x, y) == Part::Surface) {
    raise(EvMouseMove, button, shift, x, y);
    return;
  }
  if (buttonState_ == 1) return;
  buttonState_ = 1;
  dropState_ = 1;
  timer1_.setEnabled(true);
  paintField();
  raise(EvMouseInto);
}

void skCalendarDrop::onMouseDown(std::int16_t button, std::int16_t shift, float x, float y) {
  pressed_ = partAt(x, y);
  if (pressed_ == Part::Surface) raise(EvMouseDown, button, shift, x, y);
  else drawDropButton(2);
}

void skCalendarDrop::onMouseUp(std::int16_t button, std::int16_t shift, float x, float y) {
  if (pressed_ == Part::Surface) raise(EvMouseUp, button, shift, x, y);
  else drawDropButton(0);
}

// Every part opens the calendar; only the surface's own click is raised.
void skCalendarDrop::onClick() {
  OpenCalendar();
  if (pressed_ == Part::Surface) raise(EvClick);
}

void skCalendarDrop::onDblClick() {
  if (pressed_ == Part::Surface) raise(EvDblClick);
}

void skCalendarDrop::onKeyPress(std::int16_t& keyAscii) { raise(EvKeyPress, keyAscii); }
void skCalendarDrop::onKeyUp(std::int16_t& keyCode, std::int16_t shift) { raise(EvKeyUp, keyCode, shift); }

}  // namespace skCalendarDropLib
