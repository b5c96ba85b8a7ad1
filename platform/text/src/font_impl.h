#pragma once
// What a Font holds inside, and the shared caches behind it.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "text/font.h"

namespace text::detail {

// Coverage (0..255) of one rendered glyph; `top` is the number of rows above
// the baseline where the image starts, `left` the offset from the pen.
struct GlyphImage {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

struct CharInfo {
  int advance = 0;
  const GlyphImage* image = nullptr;  // null: draws nothing
};

// Rows of the decoration lines relative to the baseline row (the first row
// below the ascent).
struct LineGeometry {
  int underlineOffset = 1;  // first row = baseline + offset
  int underlineThickness = 1;
  int strikeOffset = 3;  // first row = baseline - offset
  int strikeThickness = 1;
};

// A font found through fontconfig and opened with FreeType (font_cache.cpp).
struct Instance;

struct ResolvedFont {
  Instance* instance = nullptr;  // null when no font file could be opened at all
  std::string file;
  int index = 0;
  bool syntheticBold = false;
  bool syntheticItalic = false;
};

// Everything here is guarded by one lock: the caches are shared by all fonts.
std::mutex& textMutex();
// Drops rendered glyphs when the caches grow large. Only between drawing
// calls, since CharInfo images point into them.
void trimCaches();
ResolvedFont resolveFont(const FontSpec& spec, int px);
// True once the exit handler has released FreeType and fontconfig.
bool cachesClosed();
CharInfo instanceChar(Instance& inst, char32_t c);
FontMetrics instanceMetrics(Instance& inst);
LineGeometry instanceLines(Instance& inst);

}  // namespace text::detail

struct text::Font::Impl {
  bool synthetic = false;  // the test font (also the last resort without fonts)
  int px = 12;
  FontMetrics metrics;
  detail::LineGeometry lines;
  detail::ResolvedFont resolved;
  // Test font glyphs.
  detail::GlyphImage narrow, wide, dot;

  detail::CharInfo charInfo(char32_t c) const;
};
