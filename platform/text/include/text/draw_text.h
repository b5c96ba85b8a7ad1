#pragma once
// Text drawing with the platform's format flags. Strings are UTF-8; invalid
// sequences draw as U+FFFD.

#pragma GCC visibility push(default)

#include <string_view>

#include "gfx/dc.h"
#include "text/font.h"

namespace text {

enum DrawTextFlags : unsigned {
  DT_TOP = 0x0,
  DT_LEFT = 0x0,
  DT_CENTER = 0x1,
  DT_RIGHT = 0x2,
  DT_VCENTER = 0x4,
  DT_BOTTOM = 0x8,
  DT_WORDBREAK = 0x10,
  DT_SINGLELINE = 0x20,
  DT_EXPANDTABS = 0x40,
  DT_NOCLIP = 0x100,
  DT_EXTERNALLEADING = 0x200,
  DT_CALCRECT = 0x400,
  DT_NOPREFIX = 0x800,
  DT_END_ELLIPSIS = 0x8000,
};

// Draws `text` into `rect` with the context's selected font (the default face
// at 9 points when none), text colour and background mode. Returns the height
// of the text. With DT_CALCRECT nothing is drawn and `rect` grows or shrinks
// to the text (its right edge to the widest line, its bottom to the height).
int drawText(gfx::Dc& dc, std::string_view text, gfx::Rect& rect, unsigned format);

// Single line at (x, y) (top-left of the line box), no formatting.
void textOut(gfx::Dc& dc, int x, int y, std::string_view text);

// Extent of a single line (no prefix processing, tabs as glyphs).
gfx::Size textExtent(const Font& font, std::string_view text);
// Width and height of text as the surface's TextWidth/TextHeight measure it:
// the widest line and the number of lines times the font height.
gfx::Size measureLines(const Font& font, std::string_view text);

// The font a context draws with (its selected text::Font, or the default).
const Font& fontOf(const gfx::Dc& dc);

}  // namespace text

#pragma GCC visibility pop
