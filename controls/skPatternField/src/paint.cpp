// Layout and painting: the even height, the segments spread by format and
// alignment, the outline, and the spin buttons cut from the skin.

#include <algorithm>

#include "foundation/color.h"
#include "gfx/draw.h"
#include "skPatternField/skPatternField.h"

namespace skPatternFieldLib {

using foundation::ControlPtr;
using namespace pattern;

namespace {
constexpr float kTwips = 15.0F;
constexpr gfx::Rgb kMagenta = gfx::rgb(255, 0, 255);

void place(foundation::Site& site, const ControlPtr& c, int left, int top, int width, int height) {
  if (!c) return;
  if (auto* e = site.constituentExtender(c))
    e->move(static_cast<float>(left) * kTwips, static_cast<float>(top) * kTwips,
            static_cast<float>(std::max(width, 1)) * kTwips, static_cast<float>(std::max(height, 1)) * kTwips);
}
}  // namespace

// --- UpDownButton --------------------------------------------------------------------------------

void UpDownButton::setOrientation(std::int16_t o) {
  orientation_ = o;
  if (o == 2) {
    rects_[1] = {Lefts, Top, Lefts + 9, Buttom};
    rects_[0] = {Rights - 9, Top, Rights, Buttom};
    height_ = Buttom - Top;
  } else if (o == 1) {
    const std::int32_t m = gfx::roundHalfEven(Top + (Buttom - Top) / 2.0);
    rects_[0] = {Lefts, Top, Rights, m};
    rects_[1] = {Lefts, Buttom - m + 1, Rights, Buttom};
    height_ = gfx::roundHalfEven((Buttom - Top) / 2.0);
  }
}

void UpDownButton::GetMousePoint(std::int32_t x, std::int32_t y, int lState, int lButtonState) {
  for (int b = 0; b < 2; ++b) {
    if (!rects_[b].contains(x, y)) continue;
    const int o = 1 - b;
    const Event down = b == 0 ? UpMouseDown : DownMouseDown;
    if (lState == 1) raise(down, b);
    else if (lState == 2) raise(b == 0 ? UpMouseUp : DownMouseUp, b);
    else if (lState == 0 && !hot_[b]) {
      hot_[b] = true;
      if (hot_[o]) {
        hot_[o] = false;
        raise(o == 0 ? UpLeave : DownLeave, o);
      }
      raise(lButtonState == 1 ? down : (b == 0 ? UpInto : DownInto), b);
    }
    return;
  }
  if (hot_[0]) {
    hot_[0] = false;
    raise(UpLeave, 0);
  } else if (hot_[1]) {
    hot_[1] = false;
    raise(DownLeave, 1);
  }
}

void UpDownButton::CheckClick(std::int32_t x, std::int32_t y) {
  if (!onClick) return;
  if (rects_[0].contains(x, y)) onClick(true);
  else if (rects_[1].contains(x, y)) onClick(false);
}

// --- layout -----------------------------------------------------------------------------------------

void skPatternField::onResize() {
  auto& s = site().surface();
  const int h = gfx::roundHalfEven(s.scaleHeight());
  const int w = gfx::roundHalfEven(s.scaleWidth());
  const int sh = segmentHeight();
  const int a = std::max(h, sh + 4);
  const int c = std::max(w, hasSpinButtons() ? 19 : 5);
  auto& e = site().extender();
  if (a != h || c != w) {
    e.move(e.left(), e.top(), static_cast<float>(c) * kTwips, static_cast<float>(a) * kTwips);
    return;
  }
  if (a % 2 != 0) {
    const int even = settledHeight_ < a ? a + 1 : a - 1;
    e.move(e.left(), e.top(), static_cast<float>(c) * kTwips, static_cast<float>(even) * kTwips);
    return;
  }
  settledHeight_ = a;
  arrangeSegments();
  placeButtons();
}

void skPatternField::arrangeSegments() {
  if (segments_.empty()) return;
  auto& s = site().surface();
  const int sh = segmentHeight();
  const double scaleW = s.scaleWidth();
  const int top = gfx::roundHalfEven((static_cast<double>(s.scaleHeight()) - sh) / 2.0);
  const double avail = scaleW - 4 - (hasSpinButtons() ? kSpinArea : 0);
  const std::int32_t f = maskFormat_;
  const int n = segmentCount(f);
  if (n == 1) {
    if (isKnownFormat(f) || f < 20) place(site(), segments_[0], 2, top, gfx::roundHalfEven(avail), sh);
    return;
  }
  if (static_cast<int>(segments_.size()) < n || static_cast<int>(separators_.size()) < n - 1) return;
  const std::string sep = separatorOf(f);
  const int sepW = gfx::roundHalfEven(s.textWidth(sep));
  std::vector<int> widths(static_cast<std::size_t>(n));
  int left = 2;
  auto fromAlignment = [&](double used) {
    left = 2;
    if (alignment_ == skPFAlignmentRight) left = gfx::roundHalfEven(avail - used);
    else if (alignment_ == skPFAlignmentCenter) left = gfx::roundHalfEven((avail - used) / 2);
    if (left < 0) left = 2;
  };
  if (f == skPFMaskFmtDate) {
    int c = gfx::roundHalfEven(s.textWidth("00"));
    if (alignment_ == skPFAlignmentAverage) c = gfx::roundHalfEven((avail - 2.0 * sepW) / 4);
    fromAlignment(4.0 * c + 2.0 * sepW);
    widths = {2 * c, c, c};
  } else {
    int tw = gfx::roundHalfEven(s.textWidth(f == skPFMaskFmtIP ? "000" : "00"));
    if (alignment_ == skPFAlignmentAverage) tw = gfx::roundHalfEven((avail - static_cast<double>(sepW) * (n - 1)) / n);
    fromAlignment(static_cast<double>(tw) * n + static_cast<double>(sepW) * (n - 1));
    std::fill(widths.begin(), widths.end(), tw);
  }
  int x = left;
  for (int i = 0; i < n; ++i) {
    if (i > 0) {
      place(site(), separators_[static_cast<std::size_t>(i - 1)], x, top, sepW, sh);
      x += sepW;
    }
    place(site(), segments_[static_cast<std::size_t>(i)], x, top, widths[static_cast<std::size_t>(i)], sh);
    x += widths[static_cast<std::size_t>(i)];
  }
}

void skPatternField::placeButtons() {
  if (!upDown_) {
    upDown_ = std::make_unique<UpDownButton>();
    upDown_->onEvent = [this](UpDownButton::Event e, const UpDownButton::Rect&) {
      const int b = (e == UpDownButton::UpInto || e == UpDownButton::UpLeave || e == UpDownButton::UpMouseDown ||
                     e == UpDownButton::UpMouseUp)
                        ? 0
                        : 1;
      switch (e) {
        case UpDownButton::UpInto:
        case UpDownButton::DownInto: spinState_[b] = 1; break;
        case UpDownButton::UpLeave:
        case UpDownButton::DownLeave:
          spinState_[b] = 0;
          timAutoChang_.setEnabled(false);
          break;
        case UpDownButton::UpMouseDown:
        case UpDownButton::DownMouseDown:
          spinState_[b] = 2;
          heldButton_ = b;
          timAutoChang_.setEnabled(false);
          timAutoChang_.setInterval(500);
          timAutoChang_.setEnabled(true);
          break;
        case UpDownButton::UpMouseUp:
        case UpDownButton::DownMouseUp:
          spinState_[b] = 1;
          timAutoChang_.setEnabled(false);
          break;
      }
      site().surface().refresh();
    };
    upDown_->onClick = [this](bool up) { stepBy(up); };
  }
  auto& s = site().surface();
  upDown_->Top = 1;
  upDown_->Buttom = gfx::roundHalfEven(s.scaleHeight() - 1);
  upDown_->Lefts = gfx::roundHalfEven(s.scaleWidth() - 19);
  upDown_->Rights = gfx::roundHalfEven(s.scaleWidth() - 1);
  upDown_->setOrientation(static_cast<std::int16_t>(orientation_));
  s.refresh();
}

// --- painting ---------------------------------------------------------------------------------------

void skPatternField::onPaint() {
  auto& s = site().surface();
  gfx::Dc& dc = s.dc();
  const int w = gfx::roundHalfEven(s.scaleWidth());
  const int h = gfx::roundHalfEven(s.scaleHeight());
  {
    auto pen = std::make_shared<gfx::Pen>(gfx::PenStyle::Solid, 1,
                                          foundation::translateColor(Enabled() ? borderColor_ : disabledTextColor_));
    auto brush = std::make_shared<gfx::Brush>(foundation::translateColor(BackColor()));
    auto oldPen = dc.selectPen(pen);
    auto oldBrush = dc.selectBrush(brush);
    gfx::rectangle(dc, 0, 0, w, h);
    dc.selectPen(oldPen);
    dc.selectBrush(oldBrush);
  }
  if (hasSpinButtons() && upDown_) {
    for (int b = 0; b < 2; ++b) drawSpinButton(dc, upDown_->GetButtonRect(b), Enabled() ? spinState_[b] : 3, b);
  }
}

void skPatternField::drawSpinButton(gfx::Dc& dc, const UpDownButton::Rect& r, int state, int b) {
  if (!skin_ || skin_->type() != gfx::PictureType::Bitmap || !skin_->bitmap()) return;
  const bool horizontal = orientation_ == skPFOrientationHorizontal;
  const int cw = horizontal ? 9 : 18, ch = horizontal ? 18 : 9;
  const int fx = horizontal ? 18 * state + 9 * (1 - b) : 18 * state;
  const int fy = horizontal ? 18 : 9 * b;
  const int gx = (state == 3 ? 90 : 72) + (horizontal ? 9 * (1 - b) : 0);
  gfx::Dc mem(&dc);
  auto old = mem.selectBitmap(skin_->bitmap());
  const auto oldMode = dc.setStretchMode(gfx::StretchMode::Halftone);
  const int L = r.left, T = r.top, R = r.right, B = r.bottom;
  gfx::stretchBlt(dc, L, T, cw, 3, mem, fx, fy, cw, 3, gfx::Rop::SrcCopy);
  gfx::stretchBlt(dc, L, T + 3, cw, B - T - 6, mem, fx, fy + 3, cw, ch - 6, gfx::Rop::SrcCopy);
  gfx::stretchBlt(dc, L, B - 3, cw, 3, mem, fx, fy + ch - 3, cw, 3, gfx::Rop::SrcCopy);
  const int yg = gfx::roundHalfEven((B - T - ch) / 2.0 + T);
  gfx::transparentBlt(dc, L, yg, R - L, ch, mem, gx, fy, cw, ch, kMagenta);
  dc.setStretchMode(oldMode);
  mem.selectBitmap(old);
}

}  // namespace skPatternFieldLib
