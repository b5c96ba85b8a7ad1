#pragma once
// The classic three-dimensional look the stock controls share: the system
// colours they draw with, raised, sunken and etched edges, captions (etched
// grey when disabled, the access key underlined), pictures plain, stretched
// or embossed for the disabled look, and the access key of a caption.

#include <string>
#include <string_view>

#include "foundation/variant.h"
#include "gfx/dc.h"
#include "gfx/system_colors.h"

namespace host::stock {

inline constexpr gfx::Rgb sys(gfx::SystemColor c) { return gfx::systemColor(c); }
inline constexpr gfx::Rect inset(const gfx::Rect& r, int n) { return {r.left + n, r.top + n, r.right - n, r.bottom - n}; }

// One-pixel lines round `r`: top and left in `topLeft`, bottom and right
// (drawn last, so they own the corners) in `bottomRight`.
void drawEdge(gfx::Dc& dc, const gfx::Rect& r, gfx::Rgb topLeft, gfx::Rgb bottomRight);
// A push button's two raised lines (highlight and light over dark shadow and shadow).
void drawRaised(gfx::Dc& dc, const gfx::Rect& r);
// A field's two sunken lines (shadow and dark shadow over highlight and light).
void drawSunken(gfx::Dc& dc, const gfx::Rect& r);
// An etched groove: a shadow rectangle with a highlight one a pixel down and right.
void drawEtched(gfx::Dc& dc, const gfx::Rect& r);

// Text in the dc's font: in `color` when enabled, else etched (highlight one
// pixel down and right under the grey). Returns the text's height.
int drawCaption(gfx::Dc& dc, std::string_view text, gfx::Rect r, unsigned format, bool enabled, gfx::Rgb color);
// The rectangle the text takes when drawn into `r` with `format`.
gfx::Rect measureCaption(gfx::Dc& dc, std::string_view text, const gfx::Rect& r, unsigned format);

// The access key of a caption as the platform's prefix processing sees it:
// "&&" is a literal "&", the character after the first other "&" is the key.
std::string mnemonicOf(std::string_view caption);

// A picture (bitmap or icon) at (x, y), at its size or stretched to w x h.
void drawPicture(gfx::Dc& dc, const foundation::PicturePtr& p, int x, int y, int w = 0, int h = 0);
// The disabled look of a picture: what is darker than its corner pixel (the
// background) embossed in shadow over highlight.
void drawPictureDisabled(gfx::Dc& dc, const foundation::PicturePtr& p, int x, int y);
gfx::Size pictureSize(const foundation::PicturePtr& p);

}  // namespace host::stock
