// The classic look the stock controls share (see stock_classic.h).

#include "stock_classic.h"

#include "base/utf8.h"
#include "gfx/draw.h"
#include "gfx/objects.h"
#include "gfx/picture.h"
#include "text/draw_text.h"

namespace host::stock {

void drawEdge(gfx::Dc& dc, const gfx::Rect& r, gfx::Rgb topLeft, gfx::Rgb bottomRight) {
  if (r.empty()) return;
  const gfx::Brush tl(topLeft), br(bottomRight);
  gfx::fillRect(dc, {r.left, r.top, r.right, r.top + 1}, tl);
  gfx::fillRect(dc, {r.left, r.top, r.left + 1, r.bottom}, tl);
  gfx::fillRect(dc, {r.left, r.bottom - 1, r.right, r.bottom}, br);
  gfx::fillRect(dc, {r.right - 1, r.top, r.right, r.bottom}, br);
}

void drawRaised(gfx::Dc& dc, const gfx::Rect& r) {
  drawEdge(dc, r, sys(gfx::COLOR_BTNHIGHLIGHT), sys(gfx::COLOR_3DDKSHADOW));
  // The outer pair goes round r and the inner pair one pixel in, so a raised edge is 2 pixels
  // thick.
  drawEdge(dc, inset(r, 1), sys(gfx::COLOR_3DLIGHT), sys(gfx::COLOR_BTNSHADOW));
}

void drawSunken(gfx::Dc& dc, const gfx::Rect& r) {
  drawEdge(dc, r, sys(gfx::COLOR_BTNSHADOW), sys(gfx::COLOR_BTNHIGHLIGHT));
  drawEdge(dc, inset(r, 1), sys(gfx::COLOR_3DDKSHADOW), sys(gfx::COLOR_3DLIGHT));
}

void drawEtched(gfx::Dc& dc, const gfx::Rect& r) {
  const gfx::Rgb shadow = sys(gfx::COLOR_BTNSHADOW), light = sys(gfx::COLOR_BTNHIGHLIGHT);
  // For r = {0, 0, 10, 10} the highlight lines run round {1, 1, 10, 10} and the shadow ones round
  // {0, 0, 9, 9}; the shadow is drawn second and wins where they cross.
  drawEdge(dc, {r.left + 1, r.top + 1, r.right, r.bottom}, light, light);
  drawEdge(dc, {r.left, r.top, r.right - 1, r.bottom - 1}, shadow, shadow);
}

int drawCaption(gfx::Dc& dc, std::string_view text, gfx::Rect r, unsigned format, bool enabled, gfx::Rgb color) {
  const gfx::Rgb before = dc.textColor();
  int h = 0;
  if (enabled) {
    dc.setTextColor(color);
    h = text::drawText(dc, text, r, format);
  } else {
    // Disabled text: the highlight copy at (1, 1) goes down first, the grey copy on top at r, and
    // the height reported is the grey pass's.
    gfx::Rect lit = r.offset(1, 1);
    dc.setTextColor(sys(gfx::COLOR_BTNHIGHLIGHT));
    text::drawText(dc, text, lit, format);
    dc.setTextColor(sys(gfx::COLOR_BTNSHADOW));
    h = text::drawText(dc, text, r, format);
  }
  dc.setTextColor(before);
  return h;
}

gfx::Rect measureCaption(gfx::Dc& dc, std::string_view text, const gfx::Rect& r, unsigned format) {
  gfx::Rect m = r;
  // With DT_CALCRECT the call sets m to the text's extent instead of drawing it.
  text::drawText(dc, text, m, format | text::DT_CALCRECT);
  return m;
}

std::string mnemonicOf(std::string_view caption) {
  // i + 1 < size ignores a trailing '&', which has no character to mark.
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      // In "A&&B&x" the pair at indices 1 and 2 is skipped and the '&' at index 4 gives "x".
      ++i;
      continue;
    }
    // The key is the whole UTF-8 sequence after the '&', so a multi-byte letter comes back as all
    // its bytes.
    return std::string(caption.substr(i + 1, base::decodeUtf8At(caption, i + 1).bytes));
  }
  return {};
}

gfx::Size pictureSize(const foundation::PicturePtr& p) {
  if (!p) return {0, 0};
  // A bitmap reports its own pixel size; icons and other types use the picture's pixel extent, and
  // a null picture is 0 x 0.
  if (p->type() == gfx::PictureType::Bitmap && p->bitmap()) return {p->bitmap()->width(), p->bitmap()->height()};
  return {p->pixelWidth(), p->pixelHeight()};
}

void drawPicture(gfx::Dc& dc, const foundation::PicturePtr& p, int x, int y, int w, int h) {
  if (!p) return;
  if (p->type() == gfx::PictureType::Bitmap && p->bitmap()) {
    const auto& b = p->bitmap();
    gfx::Dc src;
    src.selectBitmap(b);
    // Stretching only happens when both w and h are positive and differ from the bitmap; otherwise
    // it is copied at its own size.
    if (w > 0 && h > 0 && (w != b->width() || h != b->height()))
      gfx::stretchBlt(dc, x, y, w, h, src, 0, 0, b->width(), b->height(), gfx::Rop::SrcCopy);
    else
      gfx::bitBlt(dc, x, y, b->width(), b->height(), src, 0, 0, gfx::Rop::SrcCopy);
  } else if (p->type() == gfx::PictureType::Icon && p->icon()) {
    gfx::drawIcon(dc, x, y, *p->icon(), w, h);
  }
}

void drawPictureDisabled(gfx::Dc& dc, const foundation::PicturePtr& p, int x, int y) {
  if (!p || p->type() != gfx::PictureType::Bitmap || !p->bitmap()) {
    drawPicture(dc, p, x, y);
    return;
  }
  const auto& b = p->bitmap();
  const gfx::Rgb back = b->pixel(0, 0) & 0xFFFFFF;
  auto dark = [&](int px, int py) {
    const gfx::Rgb c = b->pixel(px, py) & 0xFFFFFF;
    if (c == back) return false;
    const int lum = static_cast<int>(((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF));
    // A pixel is dark when its channels sum below 576: 0x808080 (sum 384) is embossed, 0xC0C0C0
    // (sum 576) is not, and light pixels leave the dc untouched.
    return lum < 3 * 0xC0;
  };
  for (int pass = 0; pass < 2; ++pass)
    for (int py = 0; py < b->height(); ++py)
      for (int px = 0; px < b->width(); ++px)
        if (dark(px, py)) {
          // Pass 0 lays all highlight pixels one down and right before pass 1 draws the shadow
          // ones, so shadow wins where they overlap.
          if (pass == 0) gfx::setPixel(dc, x + px + 1, y + py + 1, sys(gfx::COLOR_BTNHIGHLIGHT));
          else gfx::setPixel(dc, x + px, y + py, sys(gfx::COLOR_BTNSHADOW));
        }
}

}  // namespace host::stock
