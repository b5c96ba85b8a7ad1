// The painting, on every paint the host asks for: the back colour, the
// outline whose top runs through the middle of the caption, then the caption
// label over it.

#include <algorithm>
#include <memory>

#include "foundation/color.h"
#include "gfx/draw.h"
#include "gfx/dc_state.h"
#include "skGroupPanel/skGroupPanel.h"
#include "text/draw_text.h"

namespace skGroupPanelLib {

namespace {

int R(double v) { return gfx::roundClamped(v); }

// The label's text: prefix processing on, lines broken only where the
// caption breaks them.
constexpr unsigned kLabelFormat = text::DT_LEFT | text::DT_NOCLIP;


}  // namespace

void skGroupPanel::onPaint() {
  auto& surface = site().surface();
  gfx::Dc& dc = surface.dc();
  if (borderStyle_ != BorderNone) {
    const int corner = borderStyle_ == BorderRounded ? kRoundCorner : 0;
    const int right = R(surface.scaleWidth());
    const int bottom = R(surface.scaleHeight());
    gfx::fillRect(dc, {0, 0, right, bottom}, gfx::Brush(foundation::translateColor(BackColor())));
    const int top = R(static_cast<double>(surface.textHeight(labCaption.caption)) / 2);
    gfx::DcStateGuard guard(dc);
    guard.pen(std::make_shared<gfx::Pen>(gfx::PenStyle::Solid, 1,
                                         foundation::translateColor(ForeColor())));
    guard.brush(gfx::Brush::stockHollow());
    gfx::roundRect(dc, 0, top, right, bottom, corner, corner);
  }
  paintCaption(dc);
}

gfx::Rect skGroupPanel::captionRect() const {
  if (!labCaption.visible || !labCaption.font) return {};
  gfx::Dc dc;
  dc.selectFont(labCaption.font->textFont());
  gfx::Rect r{kCaptionAt.x, kCaptionAt.y, kCaptionAt.x, kCaptionAt.y};
  text::drawText(dc, labCaption.caption, r, kLabelFormat | text::DT_CALCRECT);
  return r;
}

// The opaque label, sized to its text; disabled, its text is embossed grey.
void skGroupPanel::paintCaption(gfx::Dc& dc) {
  const gfx::Rect r = captionRect();
  if (r.empty()) return;
  gfx::fillRect(dc, r, gfx::Brush(foundation::translateColor(labCaption.backColor)));
  gfx::DcStateGuard guard(dc);
  guard.font(labCaption.font->textFont());
  dc.setBkMode(gfx::BkMode::Transparent);
  const auto draw = [&](gfx::Rect at, gfx::Rgb colour) {
    dc.setTextColor(colour);
    text::drawText(dc, labCaption.caption, at, kLabelFormat);
  };
  if (labCaption.enabled) {
    draw(r, foundation::translateColor(labCaption.foreColor));
  } else {
    draw(r.offset(1, 1), foundation::systemColor(foundation::COLOR_BTNHIGHLIGHT));
    draw(r, foundation::systemColor(foundation::COLOR_BTNSHADOW));
  }
}

}  // namespace skGroupPanelLib
