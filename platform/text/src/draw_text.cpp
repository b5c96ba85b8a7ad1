// The text-drawing routine: prefix processing, line breaking, alignment,
// ellipsis and tabs, then glyphs blended in the text colour.
//
// Rules (docs/text-layer.md explains them at length):
// - Lines end at CR LF, LF or CR unless DT_SINGLELINE; a break at the very end
//   of the text starts no further line. Empty text has no line: height 0.
// - DT_WORDBREAK breaks after a run of blanks and on either side of an East
//   Asian wide character (not before closing or after opening punctuation).
//   A word wider than the rectangle stays whole and overflows. Blanks at a
//   break hang at the end of their line and do not count in its width.
// - Line height: the font's height, plus its external leading with
//   DT_EXTERNALLEADING. DT_VCENTER and DT_BOTTOM only act with DT_SINGLELINE.
// - DT_END_ELLIPSIS cuts every line that is wider than the rectangle and ends
//   it with "..." so that it fits; DT_CALCRECT measures the cut line.
// - "&x" underlines x and hides the "&", "&&" shows one "&", a lone "&" at the
//   end is dropped; every such prefix is underlined. DT_NOPREFIX shows "&".
// - Tabs: with DT_EXPANDTABS up to the next multiple of 8 average character
//   widths from the line's start, otherwise a blank as wide as a space.

#include "text/draw_text.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "base/utf8.h"
#include "chars.h"
#include "font_impl.h"

namespace text {
namespace {

using detail::CharInfo;
using detail::GlyphImage;

struct Unit {
  char32_t c;
  bool underline;
};

struct Cell {
  int x;
  int advance;
  const GlyphImage* image;
  bool underline;
};

struct Line {
  std::vector<Cell> cells;
  int width = 0;
};

std::vector<Unit> toUnits(std::string_view text, bool prefix) {
  const std::u32string s = base::decodeUtf8(text);
  std::vector<Unit> out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (prefix && s[i] == U'&') {
      if (i + 1 >= s.size()) break;  // a lone "&" at the end shows nothing
      ++i;
      out.push_back({s[i], s[i] != U'&'});
      continue;
    }
    out.push_back({s[i], false});
  }
  return out;
}

// [begin, end) ranges of units, one per line of the text.
std::vector<std::pair<std::size_t, std::size_t>> splitLines(const std::vector<Unit>& u,
                                                            bool single) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  if (u.empty()) return out;
  if (single) {
    out.emplace_back(0, u.size());
    return out;
  }
  std::size_t start = 0;
  for (std::size_t i = 0; i < u.size(); ++i) {
    if (!detail::isLineBreak(u[i].c)) continue;
    out.emplace_back(start, i);
    if (u[i].c == U'\r' && i + 1 < u.size() && u[i + 1].c == U'\n') ++i;
    start = i + 1;
  }
  if (start < u.size()) out.emplace_back(start, u.size());
  return out;
}

bool breakBetween(char32_t a, char32_t b) {
  if (detail::isBlank(a)) return !detail::isBlank(b);
  if (detail::isBlank(b)) return false;  // blanks stay with the word before them
  return (detail::isWide(a) || detail::isWide(b)) && !detail::noBreakBefore(b) &&
         !detail::noBreakAfter(a);
}

class Layout {
 public:
  Layout(const Font::Impl& font, unsigned format) : font_(font), format_(format) {
    tabWidth_ = 8 * std::max(1, font.metrics.aveCharWidth);
  }

  std::vector<Line> run(const std::vector<Unit>& units, int maxWidth) {
    std::vector<Line> lines;
    const bool single = format_ & DT_SINGLELINE;
    const bool wrap = !single && (format_ & DT_WORDBREAK);
    for (auto [begin, end] : splitLines(units, single)) {
      if (wrap)
        wrapParagraph(units, begin, end, maxWidth, lines);
      else
        lines.push_back(place(units, begin, end));
    }
    if (format_ & DT_END_ELLIPSIS)
      for (Line& l : lines) ellipsize(l, maxWidth);
    return lines;
  }

 private:
  int advanceAt(const Unit& u, const CharInfo& info, int x) const {
    if (u.c == U'\t' && (format_ & DT_EXPANDTABS)) return (x / tabWidth_ + 1) * tabWidth_ - x;
    return info.advance;
  }

  Cell cellAt(const Unit& u, int x) const {
    const CharInfo info = font_.charInfo(u.c);
    return {x, advanceAt(u, info, x), info.image, u.underline};
  }

  Line place(const std::vector<Unit>& u, std::size_t begin, std::size_t end) const {
    Line line;
    int x = 0;
    for (std::size_t i = begin; i < end; ++i) {
      line.cells.push_back(cellAt(u[i], x));
      x += line.cells.back().advance;
    }
    line.width = x;
    return line;
  }

  void wrapParagraph(const std::vector<Unit>& u, std::size_t begin, std::size_t end, int maxWidth,
                     std::vector<Line>& lines) const {
    Line line;
    int x = 0;
    int contentWidth = 0;  // the line without the blanks hanging at its end
    std::vector<Cell> seg;
    std::size_t i = begin;
    while (i < end) {
      std::size_t j = i + 1;
      while (j < end && !breakBetween(u[j - 1].c, u[j].c)) ++j;
      // The segment [i, j): a word (or one wide character) and its blanks.
      struct Span {
        int end = 0;         // x after the whole segment
        int contentEnd = 0;  // x after its last non-blank
        bool content = false;
      };
      auto measure = [&](int startX) {
        seg.clear();
        Span s{startX, startX, false};
        for (std::size_t k = i; k < j; ++k) {
          seg.push_back(cellAt(u[k], s.end));
          s.end += seg.back().advance;
          if (!detail::isBlank(u[k].c)) {
            s.contentEnd = s.end;
            s.content = true;
          }
        }
        return s;
      };
      Span span = measure(x);
      if (!line.cells.empty() && span.content && span.contentEnd > maxWidth) {
        line.width = contentWidth;
        lines.push_back(std::move(line));
        line = Line{};
        x = 0;
        contentWidth = 0;
        span = measure(0);
      }
      line.cells.insert(line.cells.end(), seg.begin(), seg.end());
      if (span.content) contentWidth = span.contentEnd;
      const int segEnd = span.end;
      x = segEnd;
      i = j;
    }
    // The text's own blanks at the end of the paragraph count.
    line.width = x;
    lines.push_back(std::move(line));
  }

  void ellipsize(Line& line, int maxWidth) const {
    if (line.width <= maxWidth) return;
    const CharInfo dot = font_.charInfo(U'.');
    const int dots = 3 * dot.advance;
    std::size_t keep = 0;
    int endX = 0;
    for (std::size_t k = 0; k < line.cells.size(); ++k) {
      const int next = line.cells[k].x + line.cells[k].advance;
      if (next + dots > maxWidth) break;
      keep = k + 1;
      endX = next;
    }
    line.cells.resize(keep);
    for (int d = 0; d < 3; ++d) line.cells.push_back({endX + d * dot.advance, dot.advance, dot.image, false});
    line.width = endX + dots;
  }

  const Font::Impl& font_;
  unsigned format_;
  int tabWidth_;
};

// Drawing into the selected bitmap, in device coordinates, inside `clip`.
class Painter {
 public:
  Painter(gfx::Dc& dc, const gfx::Rect& clip) : bmp_(*dc.bitmap()), clip_(clip) {
    color_ = dc.textColor();
    monoValue_ = gfx::monoFromColor(color_);
    clip_ = clip_.intersect({0, 0, bmp_.width(), bmp_.height()});
  }

  void fill(const gfx::Rect& r, gfx::Rgb c) {
    const gfx::Rect a = r.intersect(clip_);
    if (a.empty()) return;
    const std::uint32_t v = bmp_.monochrome() ? gfx::monoFromColor(c) : c;
    for (int y = a.top; y < a.bottom; ++y) std::fill(bmp_.row(y) + a.left, bmp_.row(y) + a.right, v);
  }

  void line(int x0, int x1, int y, int thickness) { fill({x0, y, x1, y + thickness}, textColor()); }

  void glyph(const GlyphImage& g, int x, int y) {
    const gfx::Rect a = gfx::Rect::xywh(x, y, g.width, g.height).intersect(clip_);
    if (a.empty()) return;
    const bool mono = bmp_.monochrome();
    const std::uint32_t cr = gfx::red(color_), cg = gfx::green(color_), cb = gfx::blue(color_);
    for (int py = a.top; py < a.bottom; ++py) {
      const std::uint8_t* cov = g.coverage.data() +
                                static_cast<std::size_t>(py - y) * static_cast<std::size_t>(g.width) +
                                static_cast<std::size_t>(a.left - x);
      std::uint32_t* dst = bmp_.row(py);
      for (int px = a.left; px < a.right; ++px, ++cov) {
        const std::uint32_t al = *cov;
        if (al == 0) continue;
        if (mono) {
          if (al >= 128) dst[px] = monoValue_;
          continue;
        }
        if (al == 255) {
          dst[px] = color_;
          continue;
        }
        const std::uint32_t d = dst[px], inv = 255 - al;
        const std::uint32_t r = (cr * al + gfx::red(d) * inv + 127) / 255;
        const std::uint32_t gg = (cg * al + gfx::green(d) * inv + 127) / 255;
        const std::uint32_t b = (cb * al + gfx::blue(d) * inv + 127) / 255;
        dst[px] = (r << 16) | (gg << 8) | b;
      }
    }
  }

  // One laid-out line with its top-left corner at (x, y).
  void drawLine(const Line& line, const Font::Impl& font, const FontSpec& spec, int x, int y,
                bool opaque, gfx::Rgb bk) {
    const FontMetrics& m = font.metrics;
    const detail::LineGeometry& g = font.lines;
    if (opaque) fill({x, y, x + line.width, y + m.height}, bk);
    const int baseline = y + m.ascent;
    for (const Cell& c : line.cells) {
      if (c.image) glyph(*c.image, x + c.x + c.image->left, baseline - c.image->top);
      if (c.underline)
        this->line(x + c.x, x + c.x + c.advance, baseline + g.underlineOffset, g.underlineThickness);
    }
    if (spec.underline)
      this->line(x, x + line.width, baseline + g.underlineOffset, g.underlineThickness);
    if (spec.strikethrough)
      this->line(x, x + line.width, baseline - g.strikeOffset, g.strikeThickness);
  }

 private:
  gfx::Rgb textColor() const { return bmp_.monochrome() ? (monoValue_ ? 0xFFFFFF : 0) : color_; }

  gfx::Bitmap& bmp_;
  gfx::Rect clip_;
  gfx::Rgb color_ = 0;
  std::uint32_t monoValue_ = 0;
};

int lineWidthMax(const std::vector<Line>& lines) {
  int w = 0;
  for (const Line& l : lines) w = std::max(w, l.width);
  return w;
}

// Coordinates are brought within this range before laying out, so that the
// sums of positions, widths and origins below stay within int. It is far
// beyond any bitmap, so nothing visible changes.
constexpr int kFar = 1 << 28;
int nearby(int v) { return std::clamp(v, -kFar, kFar); }
gfx::Rect nearby(const gfx::Rect& r) {
  return {nearby(r.left), nearby(r.top), nearby(r.right), nearby(r.bottom)};
}

// A fresh context's shared 1 x 1 stock bitmap is never drawn on.
bool drawable(const gfx::Dc& dc) {
  return dc.bitmap() && dc.bitmap() != gfx::Bitmap::stockMono();
}

const Font& defaultFont() {
  // Kept for the whole run and not counted, so it never shows in liveCounts.
  static const FontPtr* font = new FontPtr(Font::createStock(FontSpec{}));
  return **font;
}

}  // namespace

const Font& fontOf(const gfx::Dc& dc) {
  if (auto* f = dynamic_cast<const Font*>(dc.font().get())) return *f;
  return defaultFont();
}

int drawText(gfx::Dc& dc, std::string_view text, gfx::Rect& rect, unsigned format) {
  const Font& font = fontOf(dc);
  std::lock_guard lock(detail::textMutex());
  detail::trimCaches();
  const Font::Impl& fi = font.impl();
  const gfx::Rect r = nearby(rect);
  Layout layout(fi, format);
  const std::vector<Line> lines = layout.run(toUnits(text, !(format & DT_NOPREFIX)), r.width());

  const int lineHeight = fi.metrics.height + ((format & DT_EXTERNALLEADING) ? fi.metrics.externalLeading : 0);
  const int total = gfx::saturate(std::int64_t{lineHeight} * static_cast<std::int64_t>(lines.size()));
  if (format & DT_CALCRECT) {
    rect.right = gfx::addSat(rect.left, lineWidthMax(lines));
    rect.bottom = gfx::addSat(rect.top, total);
    return total;
  }
  if (lines.empty()) return 0;

  const bool single = format & DT_SINGLELINE;
  int y = r.top;
  if (single && (format & DT_VCENTER))
    y = r.top + (r.height() - lineHeight) / 2;
  else if (single && (format & DT_BOTTOM))
    y = r.bottom - lineHeight;

  if (drawable(dc)) {
    gfx::Rect clip = dc.drawableArea();
    const gfx::Point o{nearby(dc.origin().x), nearby(dc.origin().y)};
    if (!(format & DT_NOCLIP)) clip = clip.intersect(rect.offset(o.x, o.y));
    Painter painter(dc, clip);
    const bool opaque = dc.bkMode() == gfx::BkMode::Opaque;
    int ly = y;
    for (const Line& l : lines) {
      if (ly > kFar) break;  // every further line is far below any bitmap
      int x = r.left;
      if (format & DT_CENTER)
        x = (r.left + r.right - l.width) / 2;
      else if (format & DT_RIGHT)
        x = r.right - l.width;
      painter.drawLine(l, fi, font.spec(), x + o.x, ly + o.y, opaque, dc.bkColor());
      ly += lineHeight;
    }
  }
  if (single && (format & (DT_VCENTER | DT_BOTTOM))) return y - r.top + lineHeight;
  return total;
}

void textOut(gfx::Dc& dc, int x, int y, std::string_view text) {
  const Font& font = fontOf(dc);
  std::lock_guard lock(detail::textMutex());
  detail::trimCaches();
  const Font::Impl& fi = font.impl();
  Layout layout(fi, DT_SINGLELINE | DT_NOPREFIX);
  const std::vector<Line> lines = layout.run(toUnits(text, false), 0);
  if (lines.empty() || !drawable(dc)) return;
  Painter painter(dc, dc.drawableArea());
  const gfx::Point d = dc.toDevice({x, y});
  painter.drawLine(lines.front(), fi, font.spec(), nearby(d.x), nearby(d.y),
                   dc.bkMode() == gfx::BkMode::Opaque,
                   dc.bkColor());
}

gfx::Size textExtent(const Font& font, std::string_view text) {
  std::lock_guard lock(detail::textMutex());
  detail::trimCaches();
  const Font::Impl& fi = font.impl();
  int w = 0;
  for (char32_t c : base::decodeUtf8(text)) w += fi.charInfo(c).advance;
  return {w, fi.metrics.height};
}

gfx::Size measureLines(const Font& font, std::string_view text) {
  std::lock_guard lock(detail::textMutex());
  detail::trimCaches();
  const Font::Impl& fi = font.impl();
  const std::u32string s = base::decodeUtf8(text);
  int lines = 1, w = 0, widest = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (detail::isLineBreak(s[i])) {
      if (s[i] == U'\r' && i + 1 < s.size() && s[i + 1] == U'\n') ++i;
      widest = std::max(widest, w);
      w = 0;
      ++lines;
      continue;
    }
    w += fi.charInfo(s[i]).advance;
  }
  return {std::max(widest, w), lines * fi.metrics.height};
}

}  // namespace text
