#pragma once
// The fixed-metric test font "SkTest" (text::kTestFace): fully synthetic, no
// files, so that layout tests do not depend on the fonts a machine has.
//
// At P = pointsToPixels(size) pixels (9 pt gives P = 12):
//   height            P              (12)
//   ascent            P - P/4        (9)
//   descent           P/4            (3)
//   internal leading  0
//   external leading  P/6            (2)
//   aveCharWidth      P/2            (6)
//   maxCharWidth      P              (12)
// Advances: East Asian wide characters (CJK ideographs, kana, hangul,
// full-width forms) P, every other character P/2 (space, tab and U+FFFD
// included); control characters 0.
// Glyphs, coverage 255 (no anti-aliasing), x from the pen position:
//   blank (space, tab), control characters: nothing
//   "." : columns [0, advance - 1), the two rows just above the baseline
//   all others: columns [0, advance - 1), rows [top, baseline), so a solid
//               block of (advance - 1) x ascent with a 1-pixel gap after it.
// Lines, across the whole run for underline/strike-through fonts and under
// the one character for an "&" prefix:
//   underline       1 row at baseline + 1 (row ascent + 1 of the line, 10 at 9 pt)
//   strike-through  1 row at ascent / 2 (row 4 at 9 pt)
// Bold and italic are ignored by the test font.

#pragma GCC visibility push(default)

namespace text::testfont {

constexpr int height(int px) { return px; }
constexpr int ascent(int px) { return px - px / 4; }
constexpr int descent(int px) { return px / 4; }
constexpr int externalLeading(int px) { return px / 6; }
constexpr int narrowAdvance(int px) { return px / 2; }
constexpr int wideAdvance(int px) { return px; }
constexpr int underlineRow(int px) { return ascent(px) + 1; }
constexpr int strikeRow(int px) { return ascent(px) / 2; }

}  // namespace text::testfont

#pragma GCC visibility pop
