// The tip's size and text rectangle: the user's area, the fixed size and the
// automatic size with the room a skin strip and the mark take.

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "skHintBalloon/tip_look.h"
#include "text/draw_text.h"

namespace skHintBalloonLib::tip {
namespace {

// Sizes come from properties nobody checks: keep every sum inside 32 bits.
std::int32_t sat(std::int64_t v) {
  // Clamps a 64-bit sum into the 32-bit range instead of letting it wrap. For example, left
  // 2,000,000,000 plus right 2,000,000,000 gives 4,000,000,000, which comes back as 2,147,483,647.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// Always returns at least one part. An empty string gives one empty part, "1,,2" gives three parts
// with an empty middle one, and a trailing comma gives an empty last part.
std::vector<std::string_view> splitAtCommas(std::string_view s) {
  std::vector<std::string_view> parts;
  for (;;) {
    const auto comma = s.find(',');
    parts.push_back(s.substr(0, comma));
    if (comma == std::string_view::npos) return parts;
    s.remove_prefix(comma + 1);
  }
}

// A part as an integer, rounded with halves to even; nullopt for text that is
// no number or one outside 32 bits.
std::optional<std::int32_t> toInteger(std::string_view part) {
  while (!part.empty() && (part.front() == ' ' || part.front() == '\t')) part.remove_prefix(1);
  while (!part.empty() && (part.back() == ' ' || part.back() == '\t')) part.remove_suffix(1);
  // Blank text, or text of only spaces and tabs, is no number.
  if (part.empty()) return std::nullopt;
  const std::string s(part);
  char* end = nullptr;
  errno = 0;
  // strtod must consume the whole trimmed text. ERANGE rejects values too large or too small for a
  // double, and isfinite rejects infinities that slip through.
  const double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
  // No hexadecimal floats and no "nan"/"inf" spellings: only what a user types as a number.
  if (s.find_first_of("xXnN") != std::string::npos) return std::nullopt;
  // For example, "2.5" becomes 2, "3.5" becomes 4 and "-1.5" becomes -2.
  const double r = std::nearbyint(v);  // the default rounding: halves to even
  // The range check comes before the cast because converting an out-of-range double to int32 is
  // undefined behaviour.
  if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(r);
}

// Needs at least four parts, and any parts after the fourth are ignored. If any of the first four
// is no number, the whole value fails, not just that part.
std::optional<gfx::Rect> firstFour(const std::vector<std::string_view>& parts) {
  if (parts.size() < 4) return std::nullopt;
  std::int32_t v[4];
  for (int i = 0; i < 4; ++i) {
    const auto n = toInteger(parts[static_cast<std::size_t>(i)]);
    if (!n) return std::nullopt;
    v[i] = *n;
  }
  // The four numbers are taken in order as left, top, right, bottom.
  return gfx::Rect{v[0], v[1], v[2], v[3]};
}

}  // namespace

// The tip's size comes from the rectangle's own coordinates: the width is left+right and the
// height is top+bottom. For example, "5,6,100,40" gives cx 105, cy 46 and a text rectangle
// {5,6,100,40}. Extra parts are accepted here.
std::optional<Placement> areaFromValue(std::string_view areaValue) {
  const auto r = firstFour(splitAtCommas(areaValue));
  if (!r) return std::nullopt;
  return Placement{sat(std::int64_t{r->left} + r->right), sat(std::int64_t{r->top} + r->bottom), *r};
}

// The size is taken straight from ttWidth and ttHeight with no measuring. Unlike areaFromValue,
// the area value must have exactly four parts, so "1,2,3,4,5" falls back to the brim inset.
Placement fixedPlacement(const Look& look) {
  Placement p{look.ttWidth, look.ttHeight, {}};
  const auto parts = splitAtCommas(look.areaValue);
  if (const auto r = parts.size() == 4 ? firstFour(parts) : std::nullopt) {
    p.textRect = *r;
  } else {
    // Fallback text rectangle, inset by the brim on every side. With width 200, height 50 and brim
    // 4, it is {4,4,196,46}.
    const std::int32_t b = look.brim;
    p.textRect = {b, b, sat(std::int64_t{look.ttWidth} - b), sat(std::int64_t{look.ttHeight} - b)};
  }
  return p;
}

// W and H come in as the padded text size and grow by the room the skin strip and the mark take,
// while textRect is rebuilt inside them. If a mark is present with a position outside 0..7, it
// returns false and leaves all three outputs untouched.
bool layoutTip(std::int32_t& W, std::int32_t& H, gfx::Rect& textRect, const Look& look) {
  const std::int64_t b = look.brim;
  const std::int64_t sw = look.skinSize.width, sh = look.skinSize.height;
  const std::int64_t mw = look.markSize.width, mh = look.markSize.height;
  // Whether a skin or a mark is present is judged by its height alone; a zero width still counts
  // as present.
  const bool skin = sh > 0;
  const bool mark = mh > 0;
  const int m = look.markPosition;
  if (mark && (m < 0 || m > 7)) return false;
  std::int64_t w = W, h = H;
  auto rect = [&](std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t bo) {
    textRect = {sat(l), sat(t), sat(r), sat(bo)};
  };
  // Without a skin the plan is -1, so only the mark branch in default applies.
  const int plan = skin ? look.skinPlan : -1;
  // Positions 0, 4 and 6 put the mark along the top, and 1, 5 and 7 along the bottom. In the left-
  // and right-strip cases, 2, 4 and 5 take the left side and all others the right.
  const bool top = m == 0 || m == 4 || m == 6, bottom = m == 1 || m == 5 || m == 7;
  const bool leftSide = m == 2 || m == 4 || m == 5;  // left, or a left corner
  switch (plan) {
    // Bottom strip, worked example with w 100, h 30, brim 4 and sh 10. With no mark, h becomes 40
    // and the rect is {4,4,96,26}. With a top mark of mh 8, h grows by 10+8+8 to 56 and the rect
    // is {4,12,96,42}. A bottom mark shares the strip's height through max.
    case 0:
    case 1:  // bottom strip
      if (!mark) { h += sh; rect(b, b, w - b, h - sh - b); }
      else if (top) { h += sh + mh + 2 * b; rect(b, b + mh, w - b, h - b - sh); }
      else if (bottom) { h += std::max(sh, mh); rect(b, b, w - b, h - b - std::max(sh, mh)); }
      else if (m == 2) { h += sh; w += mw; rect(b + mw, b, w - b, h - b - sh); }
      else { h += sh; w += mw; rect(b, b, w - mw - b, h - b - sh); }
      break;
    // Top strip: a top mark shares the strip's height through max, and a bottom mark adds its own
    // height below the text.
    case 6:
    case 7:  // top strip
      if (!mark) { h += sh; rect(b, b + sh, w - b, h - b); }
      else if (top) { h += std::max(sh, mh); rect(b, b + std::max(sh, mh), w - b, h - b); }
      else if (bottom) { h += sh + mh; rect(b, b + sh, w - b, h - b - mh); }
      else if (m == 2) { h += sh; w += mw; rect(b + mw, b + sh, w - b, h - b); }
      else { h += sh; w += mw; rect(b, b + sh, w - mw - b, h - b); }
      break;
    // Left strip: a mark on the left shares the strip's width through max. Marks at top or bottom
    // centre add height instead of width.
    case 2:
    case 3:  // left strip
      if (!mark) { w += sw; rect(b + sw, b, w - b, h - b); }
      else if (m == 0) { h += mh; w += sw; rect(b + sw, b + mh, w - b, h - b); }
      else if (m == 1) { h += mh; w += sw; rect(b + sw, b, w - b, h - mh - b); }
      else if (leftSide) { w += std::max(sw, mw); rect(b + std::max(sw, mw), b, w - b, h - b); }
      else { w += mw + sw; rect(b + sw, b, w - b - mw, h - b); }
      break;
    // Right strip: a right-side mark shares the strip's width through max, and a left-side mark
    // adds its own width on the far side.
    case 4:
    case 5:  // right strip
      if (!mark) { w += sw; rect(b, b, w - b - sw, h - b); }
      else if (m == 0) { h += mh; w += sw; rect(b, b + mh, w - sw - b, h - b); }
      else if (m == 1) { h += mh; w += sw; rect(b, b, w - sw - b, h - mh - b); }
      else if (leftSide) { w += mw + sw; rect(b + mw, b, w - b - sw, h - b); }
      else { w += std::max(sw, mw); rect(b, b, w - b - std::max(sw, mw), h - b); }
      break;
    // This branch also takes plans 8 to 10, which lay the skin over the whole window, and any
    // unknown plan number, so only the mark reserves room.
    default:  // no skin, or one over the whole window: the mark alone
      if (!mark) rect(b, b, w - b, h - b);
      else if (m == 0) { h += mh; rect(b, b + mh, w - b, h - b); }
      else if (m == 1) { h += mh; rect(b, b, w - b, h - mh - b); }
      else if (leftSide) { w += mw; rect(b + mw, b, w - b, h - b); }
      else { w += mw; rect(b, b, w - mw - b, h - b); }
      break;
  }
  // Saturated back to 32 bits, because the 64-bit sums can exceed the range.
  W = sat(w);
  H = sat(h);
  return true;
}

// DT_CALCRECT only measures, and r is updated to the extent of the text wrapped at ttWidth.
Placement measureTip(gfx::Dc& dc, std::string_view text, const Look& look, gfx::Rect previous) {
  gfx::Rect r{0, 0, look.ttWidth, 0};
  text::drawText(dc, text, r, text::DT_CALCRECT | text::DT_EXPANDTABS | text::DT_WORDBREAK);
  const std::int64_t textW = r.width(), textH = r.height();
  // A user-defined area that parses returns early and ignores the measured text. One that does not
  // parse falls through to the automatic size.
  if (look.textArea != 0)
    if (auto area = areaFromValue(look.areaValue)) return *area;
  // Starts from the text size plus a brim on each side, with the previous text rectangle. The
  // result of layoutTip is not checked, so on a bad mark position the tip keeps this size and the
  // previous rectangle.
  Placement p{sat(textW + 2 * std::int64_t{look.brim}), sat(textH + 2 * std::int64_t{look.brim}), previous};
  layoutTip(p.cx, p.cy, p.textRect, look);
  return p;
}

}  // namespace skHintBalloonLib::tip
