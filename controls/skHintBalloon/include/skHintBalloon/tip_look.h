#pragma once
// The restyled tip's size arithmetic and painting, on plain values and any
// device context, so that they can be used and checked without a tip window.
// All sizes are pixels; rectangles are (left, top, right, bottom).

#pragma GCC visibility push(default)

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/variant.h"
#include "gfx/dc.h"
#include "gfx/geometry.h"
#include "text/font.h"

namespace skHintBalloonLib::tip {

// What sizing and painting read of the control that styles the tip.
struct Look {
  std::int32_t brim = 5;
  std::int32_t ttWidth = 200;
  std::int32_t ttHeight = 0;
  std::int32_t textArea = 0;
  std::int32_t textAlignment = 0;
  std::int32_t skinPlan = 0;
  std::int32_t markPosition = 0;
  std::int32_t borderStyle = 1;
  std::string areaValue;
  gfx::Rgb back = 0xFFFFE1;  // translated colours (pixels)
  gfx::Rgb fore = 0x000000;
  gfx::Rgb border = 0x000000;
  gfx::BitmapPtr skin;  // the pictures' images; null draws nothing
  gfx::BitmapPtr mark;
  gfx::Size skinSize{};  // their sizes as the pictures give them; 0: none
  gfx::Size markSize{};
};

// A window size with the rectangle its text goes in.
struct Placement {
  std::int32_t cx = 0;
  std::int32_t cy = 0;
  gfx::Rect textRect;
  friend bool operator==(const Placement&, const Placement&) = default;
};

// "x1,y1,x2,y2": the first four parts as integers (halves to even, further
// parts ignored): cx = x1 + x2, cy = y1 + y2, text in (x1, y1, x2, y2).
// Nullopt with fewer than four parts or one that is no number.
std::optional<Placement> areaFromValue(std::string_view areaValue);

// The fixed size (TTHeight > 0): TTWidth x TTHeight, the text in AreaValue
// when it is exactly four numbers, else Brim inside the edges.
Placement fixedPlacement(const Look& look);

// Grows W x H by the room of the skin strip and the mark and sets the text
// rectangle. With a mark at an unknown position the size and the rectangle
// stay as they were (returns false).
bool layoutTip(std::int32_t& W, std::int32_t& H, gfx::Rect& textRect, const Look& look);

// The automatic size: the text measured with the font `dc` holds, wrapping at
// TTWidth; the user's area when TextArea asks for it and AreaValue holds one;
// otherwise text plus Brim all round, grown by layoutTip. `previous` is the
// text rectangle kept from the last showing.
Placement measureTip(gfx::Dc& dc, std::string_view text, const Look& look, gfx::Rect previous);

// The layers, each drawn into a window of W x H at the context's origin.
void drawSkin(gfx::Dc& dc, int W, int H, const Look& look);
void drawMark(gfx::Dc& dc, int W, int H, const Look& look);
// A colour (0x00BBGGRR) darkened (f < 0: |f| of each component is kept) or
// lightened (f >= 0: f of the way to white).
foundation::OleColor shadeColor(foundation::OleColor c, float f);
void drawBorder(gfx::Dc& dc, int W, int H, const Look& look);
// Background, skin, mark, border, then the text in `textRect` with `font`
// (null: the context's own).
void paintTip(gfx::Dc& dc, int W, int H, const Look& look, const text::FontPtr& font,
              std::string_view text, const gfx::Rect& textRect);

}  // namespace skHintBalloonLib::tip

#pragma GCC visibility pop
