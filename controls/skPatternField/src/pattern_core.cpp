/*
 * Provides the text rules behind a segmented masked field, with no drawing. Numbers are held in
 * Fixed4, a 64-bit count of ten-thousandths with overflow-checked parsing and half-to-even
 * rounding. NumberRange holds the min and max read from a "min;max" format string. Text enters
 * through letValue or planPaste and is split into segments. filterKeyPress checks each keystroke
 * against the current segment and range, normaliseSingle and normaliseOnExit rewrite the text, and
 * stepSegment applies spin steps. Format codes 0 to 4 count as text formats and 20 to 24 as the
 * other known formats.
 */
#include "skPatternField/pattern_core.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/utf8.h"
#include "dates/dates.h"

namespace skPatternFieldLib::pattern {
namespace {

// Bounds of the raw count; kMinRaw has one more unit of magnitude than kMaxRaw, which the parsers
// below handle separately.
constexpr std::int64_t kMaxRaw = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinRaw = std::numeric_limits<std::int64_t>::min();

bool isDigit(char c) { return c >= '0' && c <= '9'; }
int digitOf(char c) { return c - '0'; }

// Only spaces and tabs are trimmed, and only at the two ends.
std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The shape of a numeric text, split into its parts.
struct NumberShape {
  bool negative = false;
  std::string intDigits;  // without ","
  std::string fracDigits;
};

// Accepts an optional leading '-', digits, at most one '.', and commas that follow at least one
// integer digit before the point. Commas are dropped without checking their spacing, so "1,2,3"
// reads as 123. ",5", "5," and "-" are rejected, while "-.5" is accepted.
std::optional<NumberShape> scanNumber(std::string_view text) {
  std::string_view s = trimBlanks(text);
  NumberShape n;
  if (!s.empty() && s.front() == '-') {
    n.negative = true;
    s.remove_prefix(1);
  }
  bool seenPoint = false;
  for (char c : s) {
    if (isDigit(c)) {
      (seenPoint ? n.fracDigits : n.intDigits).push_back(c);
    } else if (c == ',' && !seenPoint && !n.intDigits.empty()) {
      // a thousands separator between integer digits
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      return std::nullopt;
    }
  }
  if (!s.empty() && s.back() == ',') return std::nullopt;
  if (n.intDigits.empty() && n.fracDigits.empty()) return std::nullopt;
  return n;
}

// Copies s, leaving out every character found in drop.
std::string withoutChars(std::string_view s, std::string_view drop) {
  std::string out;
  for (char c : s)
    if (drop.find(c) == std::string_view::npos) out.push_back(c);
  return out;
}

// Inserts a comma wherever the remaining digit count is a multiple of three: "1234567" gives
// commas before indexes 1 and 4, so "1,234,567". Callers pass bare magnitudes without a sign.
std::string groupDigits(std::string_view digits) {
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

std::string twoDigits(int v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

// A segment text of a time, date or address read as a whole number.
std::optional<std::int64_t> segmentNumber(std::string_view text) {
  std::string_view s = trimBlanks(text);
  if (s.empty() || s.size() > 12) return std::nullopt;
  std::int64_t v = 0;
  for (char c : s) {
    if (!isDigit(c)) return std::nullopt;
    v = v * 10 + digitOf(c);
  }
  return v;
}

// Whether appending digits to a digit string of value `v` (sign `negative`,
// one unit = `unit` raw) can reach a value in [min, max].
bool canReach(std::uint64_t v, bool negative, std::int64_t unit, Fixed4 min, Fixed4 max) {
  std::uint64_t pow = 1;
  for (int k = 0; k <= 19; ++k) {
    std::uint64_t lo = 0, hi = 0, span = pow - 1;
    if (__builtin_mul_overflow(v, pow, &lo)) return false;
    // An overflowing top end saturates instead of failing, because the low end alone can still
    // decide the overlap.
    if (__builtin_add_overflow(lo, span, &hi)) hi = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t loRaw = 0, hiRaw = 0;
    if (__builtin_mul_overflow(lo, static_cast<std::uint64_t>(unit), &loRaw)) return false;
    if (__builtin_mul_overflow(hi, static_cast<std::uint64_t>(unit), &hiRaw))
      hiRaw = std::numeric_limits<std::uint64_t>::max();
    // The interval [lo, hi] in raw units with its sign, clipped to the type.
    const std::uint64_t posLimit = static_cast<std::uint64_t>(kMaxRaw);
    const std::uint64_t negLimit = posLimit + 1;
    if (!negative) {
      if (loRaw > posLimit) return false;
      const auto a = static_cast<std::int64_t>(loRaw);
      const auto b = static_cast<std::int64_t>(std::min(hiRaw, posLimit));
      if (a <= max.raw() && b >= min.raw()) return true;
    } else {
      if (loRaw > negLimit) return false;
      // For a negative sign the interval flips to [-hiRaw, -loRaw], with a magnitude of 2^63
      // mapped to kMinRaw.
      const std::int64_t b = loRaw == negLimit ? kMinRaw : -static_cast<std::int64_t>(loRaw);
      const std::uint64_t h = std::min(hiRaw, negLimit);
      const std::int64_t a = h == negLimit ? kMinRaw : -static_cast<std::int64_t>(h);
      if (a <= max.raw() && b >= min.raw()) return true;
    }
    if (v == 0 && k > 0 && pow > 1000000000000000000ULL) return false;
    if (__builtin_mul_overflow(pow, std::uint64_t{10}, &pow)) return false;
  }
  return false;
}

// ASCII-only case change; returns whether the character changed.
bool toUpperAscii(char32_t& c) {
  if (c >= 'a' && c <= 'z') return c -= 32, true;
  return false;
}
bool toLowerAscii(char32_t& c) {
  if (c >= 'A' && c <= 'Z') return c += 32, true;
  return false;
}

}  // namespace

// --- Fixed4 ----------------------------------------------------------------------

std::optional<Fixed4> Fixed4::fromInteger(std::int64_t v) {
  std::int64_t raw = 0;
  if (__builtin_mul_overflow(v, kScale, &raw)) return std::nullopt;
  return Fixed4(raw);
}

// Builds the unsigned magnitude from the integer digits and then the first four fraction digits,
// and rounds on the fifth. "1.23456" gives 10000 + 2346 = 12346. "0.00015" rounds the odd 1 up to
// 2, while "0.00005" keeps 0. "0.99995" carries to 10000 through the plain addition.
std::optional<Fixed4> Fixed4::parse(std::string_view text) {
  const auto n = scanNumber(text);
  if (!n) return std::nullopt;
  // Magnitude in ten-thousandths, with the fifth decimal on rounding half to even.
  std::uint64_t mag = 0;
  for (char c : n->intDigits) {
    if (__builtin_mul_overflow(mag, std::uint64_t{10}, &mag)) return std::nullopt;
    if (__builtin_add_overflow(mag, static_cast<std::uint64_t>(digitOf(c)), &mag)) return std::nullopt;
  }
  if (__builtin_mul_overflow(mag, static_cast<std::uint64_t>(kScale), &mag)) return std::nullopt;
  std::uint64_t frac = 0;
  for (std::size_t i = 0; i < 4; ++i)
    frac = frac * 10 + (i < n->fracDigits.size() ? static_cast<std::uint64_t>(digitOf(n->fracDigits[i])) : 0);
  if (n->fracDigits.size() > 4) {
    const int first = digitOf(n->fracDigits[4]);
    const bool restNonZero =
        std::any_of(n->fracDigits.begin() + 5, n->fracDigits.end(), [](char c) { return c != '0'; });
    if (first > 5 || (first == 5 && (restNonZero || frac % 2 == 1))) ++frac;
  }
  if (__builtin_add_overflow(mag, frac, &mag)) return std::nullopt;
  const std::uint64_t posLimit = static_cast<std::uint64_t>(kMaxRaw);
  if (!n->negative) {
    if (mag > posLimit) return std::nullopt;
    return Fixed4(static_cast<std::int64_t>(mag));
  }
  // The negative side accepts one more unit: "-922,337,203,685,477.5808" has magnitude 2^63 and
  // becomes kMinRaw.
  if (mag > posLimit + 1) return std::nullopt;
  return Fixed4(mag == posLimit + 1 ? kMinRaw : -static_cast<std::int64_t>(mag));
}

// nearbyint follows the current rounding mode, which rounds halves to even by default. NaN,
// infinities and results outside int64 give nullopt.
std::optional<Fixed4> Fixed4::fromFloat(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  const double raw = std::nearbyint(v * static_cast<double>(kScale));
  // 2^63 is exactly representable; anything at or past it does not fit.
  if (raw >= 9223372036854775808.0 || raw < -9223372036854775808.0) return std::nullopt;
  return Fixed4(static_cast<std::int64_t>(raw));
}

// Shortest decimal text with no grouping. Raw -12500 gives "-1.25" and raw 30000 gives "3". The
// unsigned negation keeps kMinRaw from overflowing.
std::string Fixed4::plain() const {
  const bool neg = raw_ < 0;
  const std::uint64_t mag = neg ? 0 - static_cast<std::uint64_t>(raw_) : static_cast<std::uint64_t>(raw_);
  const std::uint64_t scale = static_cast<std::uint64_t>(kScale);
  std::string out = neg ? "-" : "";
  out += std::to_string(mag / scale);
  std::uint64_t frac = mag % scale;
  if (frac != 0) {
    std::string f = std::to_string(frac);
    f.insert(0, 4 - f.size(), '0');
    while (f.back() == '0') f.pop_back();
    out += "." + f;
  }
  return out;
}

// Division truncates toward zero and the remainder takes raw_'s sign, so ties are fixed per sign.
// 25000 gives 2, 35000 gives 4, -25000 gives -2 and -35000 gives -4.
std::int64_t Fixed4::roundedInteger() const {
  std::int64_t q = raw_ / kScale;
  std::int64_t r = raw_ % kScale;  // same sign as raw_
  if (r > kScale / 2 || (r == kScale / 2 && q % 2 != 0)) ++q;
  if (r < -kScale / 2 || (r == -kScale / 2 && q % 2 != 0)) --q;
  return q;
}

// Both plus and minus report overflow as nullopt; the callers treat that as out of range.
std::optional<Fixed4> Fixed4::plus(Fixed4 o) const {
  std::int64_t r = 0;
  if (__builtin_add_overflow(raw_, o.raw_, &r)) return std::nullopt;
  return Fixed4(r);
}

std::optional<Fixed4> Fixed4::minus(Fixed4 o) const {
  std::int64_t r = 0;
  if (__builtin_sub_overflow(raw_, o.raw_, &r)) return std::nullopt;
  return Fixed4(r);
}

bool isNumeric(std::string_view text) { return scanNumber(text).has_value(); }

// Rounds half to even before the int32 check: "2.5" gives 2, "3.5" gives 4, and "1,000" gives
// 1000.
std::optional<std::int32_t> toInt32(std::string_view text) {
  const auto f = Fixed4::parse(text);
  if (!f) return std::nullopt;
  const std::int64_t v = f->roundedInteger();
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(v);
}

// --- display formats ---------------------------------------------------------------

std::string DisplayFormat::text() const {
  // A negative decimals count means a whole-number pattern; otherwise the pattern shows that many
  // zero places after the point.
  if (decimals < 0) return grouping ? "#,###" : "#";
  return std::string(grouping ? "#,##" : "") + "0." + std::string(static_cast<std::size_t>(decimals), '0');
}

// Rounds the raw count to unit = 10^(4 − d), halves to even, and then formats q's digits. With d
// 2, raw 12345 gives q 123 and "1.23", and raw 12350 (odd tie) gives "1.24". A zero value with
// negative decimals renders as the empty string.
std::string DisplayFormat::render(Fixed4 v) const {
  const int d = std::clamp(decimals, 0, 4);
  // Round the raw count to `d` decimals (or to a whole number), halves to even.
  std::int64_t unit = 1;
  for (int i = 0; i < 4 - (decimals < 0 ? 0 : d); ++i) unit *= 10;
  const std::int64_t raw = v.raw();
  std::int64_t q = raw / unit, r = raw % unit;
  // The unit > 1 test keeps the tie branch off when unit is 1, where r is always 0.
  if (r > unit / 2 || (r == unit / 2 && unit > 1 && q % 2 != 0)) ++q;
  if (r < -unit / 2 || (r == -unit / 2 && unit > 1 && q % 2 != 0)) --q;
  const bool neg = q < 0;
  const std::uint64_t mag = neg ? 0 - static_cast<std::uint64_t>(q) : static_cast<std::uint64_t>(q);
  std::string digits = std::to_string(mag);
  std::string out;
  if (decimals < 0) {
    if (mag == 0) return "";
    out = grouping ? groupDigits(digits) : digits;
  } else {
    const auto du = static_cast<std::size_t>(d);
    // Pads so at least one integer digit exists: raw 500 with d 2 gives q 5, padded to "005", so
    // "0.05".
    if (digits.size() <= du) digits.insert(0, du + 1 - digits.size(), '0');
    const std::string intPart = digits.substr(0, digits.size() - du);
    out = (grouping ? groupDigits(intPart) : intPart) + "." + digits.substr(digits.size() - du);
  }
  return neg ? "-" + out : out;
}

// Integer defaults to the full int32 range and decimal to the full Fixed4 range. Any other format
// gets "0", which parseTextLimit reads as a limit of 0; normaliseSingle then applies no cut.
std::string defaultFormatString(std::int32_t maskFormat) {
  if (maskFormat == skPFMaskFmtInteger) return "-2,147,483,648;2,147,483,647";
  if (maskFormat == skPFMaskFmtDecimalFraction) return "-922,337,203,685,477.5808;922,337,203,685,477.5807";
  return "0";
}

// Splits into at most two parts at ';' and ignores anything after a second ';'. A string with no
// ';', or whose first part is not numeric, gives nullopt. Grouping follows whether the min text
// has a comma. For decimals, the places come from the characters after '.' in the min text, at
// most 4.
std::optional<NumberRange> parseRange(std::string_view formatString, std::int32_t maskFormat) {
  std::vector<std::string_view> parts;
  std::size_t at = 0;
  while (parts.size() < 2) {
    const std::size_t semi = formatString.find(';', at);
    parts.push_back(formatString.substr(at, semi == std::string_view::npos ? std::string_view::npos : semi - at));
    if (semi == std::string_view::npos) break;
    at = semi + 1;
  }
  if (parts.size() < 2 || !isNumeric(parts[0])) return std::nullopt;
  NumberRange r;
  r.minText = std::string(parts[0]);
  r.maxText = std::string(parts[1]);
  if (maskFormat == skPFMaskFmtInteger) {
    const auto lo = toInt32(parts[0]), hi = toInt32(parts[1]);
    if (!lo || !hi) return std::nullopt;
    r.min = *Fixed4::fromInteger(*lo);
    r.max = *Fixed4::fromInteger(*hi);
  } else if (maskFormat == skPFMaskFmtDecimalFraction) {
    const auto lo = Fixed4::parse(parts[0]), hi = Fixed4::parse(parts[1]);
    if (!lo || !hi) return std::nullopt;
    r.min = *lo;
    r.max = *hi;
  } else {
    return std::nullopt;
  }
  r.useThousands = r.minText.find(',') != std::string::npos;
  r.display.grouping = r.useThousands;
  if (maskFormat == skPFMaskFmtDecimalFraction) {
    const std::size_t point = r.minText.find('.');
    const std::size_t n = point == std::string::npos ? r.minText.size() : r.minText.size() - point - 1;
    r.display.decimals = static_cast<int>(std::min<std::size_t>(n, 4));
  }
  return r;
}

// Values above 65535 are refused, negatives become -1, and others round half to even: "10.5" gives
// 10.
std::optional<std::int32_t> parseTextLimit(std::string_view formatString) {
  const auto f = Fixed4::parse(formatString);
  if (!f || *f > *Fixed4::fromInteger(65535)) return std::nullopt;
  const std::int64_t v = f->roundedInteger();
  if (f->raw() < 0) return -1;
  return static_cast<std::int32_t>(v);
}

// --- formats -------------------------------------------------------------------------

int segmentCount(std::int32_t f) {
  // Counts the parts each format is split into; every format outside time, date and IP is one
  // segment.
  if (f == skPFMaskFmtTime || f == skPFMaskFmtDate) return 3;
  if (f == skPFMaskFmtIP) return 4;
  return 1;
}

bool isTextFormat(std::int32_t f) { return f >= 0 && f <= 4; }
bool isKnownFormat(std::int32_t f) { return isTextFormat(f) || (f >= 20 && f <= 24); }

// Per-segment maxima as digit text, used by the key filter and by stepping. Date segments are
// year, month and day in that order.
std::string segmentMax(std::int32_t f, int i) {
  if (f == skPFMaskFmtTime) return i == 0 ? "23" : "59";
  if (f == skPFMaskFmtDate) return i == 0 ? "9999" : i == 1 ? "12" : "31";
  if (f == skPFMaskFmtIP) return "255";
  return "";
}

// Most digits a segment may hold: two for time, four for the year and two for month and day, three
// for an IP part.
int segmentLimit(std::int32_t f, int i) {
  if (f == skPFMaskFmtTime) return 2;
  if (f == skPFMaskFmtDate) return i == 0 ? 4 : 2;
  if (f == skPFMaskFmtIP) return 3;
  return 0;
}

std::string separatorOf(std::int32_t f) {
  if (f == skPFMaskFmtTime) return ":";
  if (f == skPFMaskFmtDate) return "-";
  if (f == skPFMaskFmtIP) return ".";
  return "";
}

// Works on decoded code points, but only ASCII letters change case. The two "only" formats also
// drop anything that is not an ASCII letter after conversion, so "aB1é" under the capital-only
// rule gives "AB".
std::string applyCaseRule(std::int32_t f, std::string_view text) {
  std::u32string in = base::decodeUtf8(text), out;
  for (char32_t c : in) {
    switch (f) {
      case skPFMaskFmtCapitalLetter: toUpperAscii(c); break;
      case skPFMaskFmtCapitalLetterOnly:
        toUpperAscii(c);
        if (c < 'A' || c > 'Z') continue;
        break;
      case skPFMaskFmtSmallLetter: toLowerAscii(c); break;
      case skPFMaskFmtSmallLetterOnly:
        toLowerAscii(c);
        if (c < 'a' || c > 'z') continue;
        break;
      default: break;
    }
    out.push_back(c);
  }
  return base::encodeUtf8(out);
}

bool isValidDate(std::string_view year, std::string_view month, std::string_view day) {
  const auto y = segmentNumber(year), m = segmentNumber(month), d = segmentNumber(day);
  // The bounds are checked before the int casts, since segmentNumber can return up to 12 digits.
  // The last word on the day is dates::makeDate.
  if (!y || !m || !d || *y > 9999 || *m > 12 || *d > 31) return false;
  return dates::makeDate(static_cast<int>(*y), static_cast<int>(*m), static_cast<int>(*d)).has_value();
}

int daysOfMonth(std::string_view year, std::string_view month) {
  const auto y = segmentNumber(year), m = segmentNumber(month);
  // Returns 0 when the year is below 100 or the month is unreadable; stepSegment then wraps the
  // day to 31.
  if (!y || !m || *y < 100 || *y > 9999 || *m < 1 || *m > 12) return 0;
  return dates::daysInMonth(static_cast<int>(*y), static_cast<int>(*m));
}

namespace {
std::string todayText(Today t) { return std::to_string(t.year) + "-" + twoDigits(t.month) + "-" + twoDigits(t.day); }
}  // namespace

ValueLet letValue(std::int32_t f, std::string_view text, const NumberRange* range, Today today) {
  ValueLet r;
  r.text = std::string(text);
  if (isTextFormat(f)) {
    r.accepted = true;
    r.segments = {applyCaseRule(f, text)};
    return r;
  }
  switch (f) {
    case skPFMaskFmtInteger: {
      if (r.text.empty()) r.text = "0";
      const auto v = toInt32(r.text);
      // The range bounds are rounded to whole numbers here.
      const std::int32_t lo = range ? static_cast<std::int32_t>(range->min.roundedInteger())
                                    : std::numeric_limits<std::int32_t>::min();
      const std::int32_t hi = range ? static_cast<std::int32_t>(range->max.roundedInteger())
                                    : std::numeric_limits<std::int32_t>::max();
      r.accepted = v && lo <= *v && *v <= hi;
      r.segments = {r.text};
      break;
    }
    case skPFMaskFmtDecimalFraction: {
      if (r.text.empty()) r.text = "0";
      const auto v = Fixed4::parse(r.text);
      r.accepted = v && (!range || range->contains(*v));
      r.segments = {r.text};
      break;
    }
    case skPFMaskFmtTime: {
      if (r.text.empty()) r.text = "00:00:00";
      if (const auto t = dates::parseTime(r.text)) {
        const auto tod = dates::toTimeOfDay(*t);
        r.accepted = true;
        r.segments = {std::to_string(tod.hour), twoDigits(tod.minute), twoDigits(tod.second)};
      }
      break;
    }
    case skPFMaskFmtDate: {
      if (r.text.empty()) r.text = todayText(today);
      if (const auto d = dates::parseDate(r.text)) {
        const auto ymd = dates::toYearMonthDay(*d);
        r.accepted = true;
        r.segments = {std::to_string(ymd.year), twoDigits(ymd.month), twoDigits(ymd.day)};
      }
      break;
    }
    case skPFMaskFmtIP: {
      if (r.text.empty()) r.text = "0.0.0.0";
      std::vector<std::string> parts;
      std::size_t at = 0;
      for (;;) {
        const std::size_t dot = r.text.find('.', at);
        parts.push_back(r.text.substr(at, dot == std::string::npos ? std::string::npos : dot - at));
        if (dot == std::string::npos) break;
        at = dot + 1;
      }
      // Each part plain digits (as the key filter lets them be typed), 0..255.
      const bool ok = parts.size() == 4 && std::all_of(parts.begin(), parts.end(), [](const std::string& p) {
                        const auto v = segmentNumber(p);
                        return v && p.size() <= 3 && p == trimBlanks(p) && *v <= 255;
                      });
      if (ok) {
        r.accepted = true;
        r.segments = parts;
      }
      break;
    }
    default: break;
  }
  // A rejected value never carries segments, so callers can rely on an empty list.
  if (!r.accepted) r.segments.clear();
  return r;
}

// Default segments for an empty field. The time hour is padded here, while letValue does not pad
// it.
std::vector<std::string> emptySegments(std::int32_t f, Today today) {
  switch (f) {
    case skPFMaskFmtInteger:
    case skPFMaskFmtDecimalFraction: return {"0"};
    case skPFMaskFmtTime: return {"00", "00", "00"};
    case skPFMaskFmtDate: return {std::to_string(today.year), twoDigits(today.month), twoDigits(today.day)};
    case skPFMaskFmtIP: return {"0", "0", "0", "0"};
    default: return {""};
  }
}

std::string composeValue(std::int32_t f, const std::vector<std::string>& s) {
  const int n = segmentCount(f);
  if (static_cast<int>(s.size()) < n) return "";
  if (n == 1) return s[0];
  const std::string sep = separatorOf(f);
  std::string out = s[0];
  for (int i = 1; i < n; ++i) out += sep + s[static_cast<std::size_t>(i)];
  return out;
}

// --- keys ------------------------------------------------------------------------------

std::string insertAtSelection(const SegmentView& v, std::string_view s) {
  const std::string& text =
      v.index >= 0 && static_cast<std::size_t>(v.index) < v.segments.size() ? v.segments[static_cast<std::size_t>(v.index)]
                                                                             : std::string();
  const std::size_t len = base::utf8Length(text);
  const std::size_t start = std::min(static_cast<std::size_t>(std::max(v.selStart, 0)), len);
  const std::size_t end = std::min(start + static_cast<std::size_t>(std::max(v.selLength, 0)), len);
  const std::size_t a = base::utf8Offset(text, start), b = base::utf8Offset(text, end);
  return text.substr(0, a) + std::string(s) + text.substr(b);
}

// Reads every typed digit as part of a fixed-point number with `decimals` places: "12.345" with 2
// gives "123.45", and "5" with 2 gives "0.05". A '-' is only recognised at the front.
std::string placeDecimalPoint(std::string_view text, int decimals) {
  std::string digits = withoutChars(text, ".,");
  std::string sign;
  if (!digits.empty() && digits.front() == '-') {
    sign = "-";
    digits.erase(0, 1);
  }
  const auto d = static_cast<std::size_t>(std::max(decimals, 0));
  if (d == 0) return sign + digits;
  if (digits.size() > d) return sign + digits.substr(0, digits.size() - d) + "." + digits.substr(digits.size() - d);
  return sign + "0." + std::string(d - digits.size(), '0') + digits;
}

namespace {

// A digit typed into an integer or decimal: accepted while the text can still
// become a number in range by typing on (the range itself is enforced when
// the segment is left).
bool numberDigitFits(const SegmentView& v, const std::string& n) {
  if (!v.range) return false;
  const bool decimal = v.maskFormat == skPFMaskFmtDecimalFraction;
  std::string digits = withoutChars(n, decimal ? ".," : ",");
  bool negative = false;
  if (!digits.empty() && digits.front() == '-') {
    negative = true;
    digits.erase(0, 1);
  }
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit)) return false;
  // Leading zeros carry no value; very long texts cannot fit anyway.
  const std::size_t nz = digits.find_first_not_of('0');
  const std::string_view sig = nz == std::string::npos ? std::string_view("0") : std::string_view(digits).substr(nz);
  if (sig.size() > 19) return false;
  std::uint64_t val = 0;
  for (char c : sig) val = val * 10 + static_cast<std::uint64_t>(digitOf(c));
  std::int64_t unit = Fixed4::kScale;
  if (decimal) {
    unit = 1;
    for (int i = 0; i < 4 - std::clamp(v.range->display.decimals, 0, 4); ++i) unit *= 10;
  }
  if (canReach(val, negative, unit, v.range->min, v.range->max)) return true;
  // The minus sign may still come: an unsigned text may become negative.
  return !negative && v.range->min.raw() < 0 && canReach(val, true, unit, v.range->min, v.range->max);
}

}  // namespace

// Returns the key to pass on, with 0 meaning swallowed, plus any replacement text or segment move.
// Letter formats shift ASCII letters by 32. The "only" formats swallow everything but letters and
// key 8, and unknown formats swallow every key.
KeyPressResult filterKeyPress(const SegmentView& v, std::int16_t key) {
  KeyPressResult r;
  r.key = key;
  const std::int32_t f = v.maskFormat;
  const bool digit = key >= '0' && key <= '9';
  const bool lower = key >= 'a' && key <= 'z';
  const bool upper = key >= 'A' && key <= 'Z';
  const int count = segmentCount(f);
  const std::string text =
      v.index >= 0 && static_cast<std::size_t>(v.index) < v.segments.size() ? v.segments[static_cast<std::size_t>(v.index)]
                                                                             : std::string();
  switch (f) {
    case skPFMaskFmtNone: return r;
    case skPFMaskFmtCapitalLetter:
      if (lower) r.key = static_cast<std::int16_t>(key - 32);
      return r;
    case skPFMaskFmtCapitalLetterOnly:
      if (lower) r.key = static_cast<std::int16_t>(key - 32);
      else if (!upper && key != 8) r.key = 0;
      return r;
    case skPFMaskFmtSmallLetter:
      if (upper) r.key = static_cast<std::int16_t>(key + 32);
      return r;
    case skPFMaskFmtSmallLetterOnly:
      if (upper) r.key = static_cast<std::int16_t>(key + 32);
      else if (!lower && key != 8) r.key = 0;
      return r;
    case skPFMaskFmtInteger:
    case skPFMaskFmtDecimalFraction: {
      if (digit) {
        const bool fits = numberDigitFits(v, insertAtSelection(v, std::string(1, static_cast<char>(key))));
        r.keyAccepted = fits;
        if (!fits) r.key = 0;
      } else if (key == 8) {
        // passes
      } else if (key == '-') {
        // A '-' typed anywhere removes any existing minus and prefixes one, so the sign always
        // lands at the front; the key itself is swallowed and the new text goes out through
        // setText.
        const std::string t = "-" + withoutChars(text, "-");
        const auto tv = Fixed4::parse(t);
        // As for digits: a sign that can still lead into the range is taken.
        const bool ok = tv && v.range && (v.range->contains(*tv) || numberDigitFits(v, t));
        if (ok) r.setText = t;
        r.keyAccepted = ok;
        r.key = 0;
      } else {
        r.key = 0;
      }
      // Tells the caller whether the key still goes to the numeric text.
      r.passedToNumber = r.key != 0;
      return r;
    }
    case skPFMaskFmtTime:
    case skPFMaskFmtIP:
    case skPFMaskFmtDate: {
      if (digit) {
        const std::string n = insertAtSelection(v, std::string(1, static_cast<char>(key)));
        const auto nv = segmentNumber(n);
        const auto maxv = segmentNumber(segmentMax(f, v.index));
        // A digit must keep the segment within its maximum and digit count: typing "4" after "2"
        // in a time hour gives 24 > 23, so it is refused.
        bool ok = nv && maxv && *nv <= *maxv && base::utf8Length(n) <= static_cast<std::size_t>(segmentLimit(f, v.index));
        // IP parts may not gain leading zeros: "05" differs from "5" and is refused, while "0"
        // alone passes.
        if (ok && f == skPFMaskFmtIP) ok = n == std::to_string(*nv);
        // A month may not read 0, so typing "0" into an empty month is refused.
        if (ok && f == skPFMaskFmtDate && v.index == 1) ok = *nv != 0;
        if (ok && f == skPFMaskFmtDate && v.index == 2 && v.segments.size() >= 3)
          ok = isValidDate(v.segments[0], v.segments[1], n);
        r.keyAccepted = ok;
        if (!ok) r.key = 0;
      } else if (key == '.' || key == ' ') {
        r.key = 0;
        // '.' or space jumps to the next segment; for a date, only once the current one is
        // non-empty. In the last segment, autoTab asks the caller to tab past the field.
        const bool moveOn = f == skPFMaskFmtDate ? v.index < 2 && !text.empty() : v.index < count - 1;
        if (moveOn) r.move = KeyMove::NextSegment;
        else if (v.autoTab) r.move = KeyMove::TabEnd;
      } else if (key == 8) {
        // Backspace at the very start of a segment other than the first, with nothing selected,
        // moves into the previous segment; the key itself still passes.
        if (v.index >= 1 && v.selStart == 0 && v.selLength == 0) r.move = KeyMove::BackIntoPrevious;
      } else {
        r.key = 0;
      }
      return r;
    }
    default: r.key = 0; return r;
  }
}

// --- change handling and focus exit -------------------------------------------------

Normalised normaliseSingle(std::int32_t f, std::string_view text, int caret, bool digitTyped, const NumberRange* range,
                           std::int32_t textLimit) {
  // Rewrites a single-segment text after a change and keeps the caret at the same distance from
  // the end: "1234" with caret 4 grouped to "1,234" gives caret 4 + (5 − 4) = 5. value is the form
  // the caller stores, without grouping commas for integers.
  Normalised r;
  r.text = std::string(text);
  r.caret = caret;
  const int m = static_cast<int>(base::utf8Length(text));
  auto placeCaret = [&] {
    const int n = static_cast<int>(base::utf8Length(r.text));
    r.caret = std::clamp(caret + (n - m), 0, n);
  };
  if (isTextFormat(f) || !isKnownFormat(f)) {
    // limitReached is set once the length reaches the limit; longer text is cut to textLimit code
    // points with the caret at the end.
    r.limitReached = textLimit > 0 && m >= textLimit;
    if (textLimit > 0 && m > textLimit) {
      r.text = std::string(base::utf8Substr(text, 0, static_cast<std::size_t>(textLimit)));
      r.caret = textLimit;
    }
    r.value = r.text;
    return r;
  }
  if (f == skPFMaskFmtInteger) {
    if (r.text.empty()) r.text = "0";
    const auto v = Fixed4::parse(r.text);
    const bool grouped = range && range->useThousands;
    // With grouping on, the number is rounded to an integer and rendered through the range's
    // display format. The bare "0" is left as is, and an empty render is turned back into "0".
    if (v && grouped && r.text != "0") {
      std::int64_t i = v->roundedInteger();
      const auto fi = Fixed4::fromInteger(i);
      r.text = range->display.render(fi ? *fi : *v);
      if (r.text.empty()) r.text = "0";
      r.value = withoutChars(r.text, ",");
    } else if (const auto i = toInt32(r.text)) {
      r.text = std::to_string(*i);
      r.value = r.text;
    } else {
      r.value = withoutChars(r.text, ",");
    }
    placeCaret();
    return r;
  }
  if (f == skPFMaskFmtDecimalFraction) {
    // The fallback display {true, 4} applies when no range is given. Only a typed digit moves the
    // point again, and unreadable text is left unrendered.
    const DisplayFormat df = range ? range->display : DisplayFormat{true, 4};
    std::string t = r.text;
    if (digitTyped) t = placeDecimalPoint(t, df.decimals);
    if (t.empty()) t = "0";
    if (const auto v = Fixed4::parse(t)) r.text = df.render(*v);
    placeCaret();
    r.value = r.text;
    return r;
  }
  return r;
}

// Completes a segment when focus leaves it. Time segments are padded to two digits. A one- or
// two-digit year gets doubleDigit as its prefix: 20 with "5" gives "2005". Empty month or day
// becomes "01", and an empty IP part becomes "0". Non-numeric text is returned unchanged.
std::string normaliseOnExit(std::int32_t f, int i, std::string_view text, std::int32_t doubleDigit, Today today) {
  const std::string t(text);
  auto atLeastTwo = [](const std::string& s) {
    const auto v = segmentNumber(s);
    return v && s.size() < 2 ? "0" + std::to_string(*v) : s;
  };
  switch (f) {
    case skPFMaskFmtTime: return t.empty() ? "00" : atLeastTwo(t);
    case skPFMaskFmtDate:
      if (i == 0) {
        if (t.empty()) return std::to_string(today.year);
        if (t.size() > 2) return t;
        const auto v = segmentNumber(t);
        return v ? std::to_string(doubleDigit) + twoDigits(static_cast<int>(*v)) : t;
      }
      return atLeastTwo(t.empty() ? "01" : t);
    case skPFMaskFmtIP: return t.empty() ? "0" : t;
    default: return t;
  }
}

// --- stepping -------------------------------------------------------------------------

Fixed4 stepAmount(std::int32_t f, float step) {
  double s = static_cast<double>(step);
  if (f != skPFMaskFmtDecimalFraction) s = std::nearbyint(s);
  if (const auto v = Fixed4::fromFloat(s)) return *v;
  return Fixed4::fromRaw(s < 0 ? kMinRaw : kMaxRaw);
}

// Returns the new text of segment k, or nullopt when the step is refused. For numbers, a result
// inside the range comes back as plain text without grouping. Otherwise, with wrap, going up gives
// the min text and going down the max text; unreadable text or an overflowing sum is also treated
// as outside the range.
std::optional<std::string> stepSegment(std::int32_t f, int k, const std::vector<std::string>& segs, bool up,
                                       Fixed4 step, const NumberRange* range, bool wrap) {
  if (k < 0 || k >= segmentCount(f) || static_cast<std::size_t>(k) >= segs.size()) return std::nullopt;
  const std::string& text = segs[static_cast<std::size_t>(k)];
  std::optional<Fixed4> v = Fixed4::parse(text);
  if (f == skPFMaskFmtInteger || f == skPFMaskFmtDecimalFraction) {
    if (!range) return std::nullopt;
    if (v) v = up ? v->plus(step) : v->minus(step);
    if (v && range->contains(*v)) return v->plain();
    if (!wrap) return std::nullopt;
    return up ? range->minText : range->maxText;
  }
  if (f != skPFMaskFmtTime && f != skPFMaskFmtDate && f != skPFMaskFmtIP) return std::nullopt;
  // An unreadable segment (emptied) steps from 0.
  if (!v || !segmentNumber(text)) v = Fixed4();
  v = up ? v->plus(step) : v->minus(step);
  // For these three formats segmentMax always returns digit text, so the parse has a value.
  const Fixed4 maxv = *Fixed4::parse(segmentMax(f, k));
  if (f == skPFMaskFmtDate && k == 2) {
    const int days = daysOfMonth(segs[0], segs[1]);
    // The day is bounded by the days of the entered year and month. Wrapping up gives "1", and
    // wrapping down gives the month's last day, or 31 when that is unknown.
    const bool fits = v && v->raw() > 0 && days > 0 && *v <= *Fixed4::fromInteger(days);
    if (fits) return v->plain();
    if (!wrap) return std::nullopt;
    return up ? std::string("1") : std::to_string(days > 0 ? days : 31);
  }
  // Month and year start at 1, and time and IP parts at 0. A time minute "59" stepped up by 1
  // reaches 60, so with wrap it becomes "0", which normaliseOnExit later pads.
  const Fixed4 lo = f == skPFMaskFmtDate ? *Fixed4::fromInteger(1) : Fixed4();
  if (v && lo <= *v && *v <= maxv) return v->plain();
  if (!wrap) return std::nullopt;
  if (up) return f == skPFMaskFmtDate ? std::string("1") : std::string("0");
  return segmentMax(f, k);
}

// --- pasting ---------------------------------------------------------------------------

PastePlan planPaste(const SegmentView& field, std::string_view clip, Today today) {
  PastePlan p;
  const std::int32_t f = field.maskFormat;
  if (isTextFormat(f)) {
    p.kind = PastePlan::InsertText;
    p.text = applyCaseRule(f, clip);
    return p;
  }
  switch (f) {
    case skPFMaskFmtInteger:
    case skPFMaskFmtDecimalFraction: {
      if (!isNumeric(clip)) return p;
      std::string s(trimBlanks(clip));
      // Integer pastes lose their fraction and commas: "12.9" gives "12" and "-3.7" gives "-3".
      if (f == skPFMaskFmtInteger) {
        const auto v = Fixed4::parse(s);
        if (!v) return p;
        s = std::to_string(v->raw() / Fixed4::kScale);  // the fraction cut off toward zero
      }
      // The trial insert at the current selection decides acceptance: "12" with the caret at the
      // end and a pasted "3" is checked as "123".
      const std::string n = insertAtSelection(field, s);
      const auto nv = Fixed4::parse(n);
      if (!nv) {
        p.kind = PastePlan::Unreadable;
        return p;
      }
      if (!field.range || !field.range->contains(*nv)) return p;
      p.kind = PastePlan::InsertText;
      p.text = s;
      return p;
    }
    case skPFMaskFmtTime:
    case skPFMaskFmtDate:
    case skPFMaskFmtIP: {
      if (clip.empty()) return p;  // the empty value is no paste
      // No range is passed, so time, date and IP are checked only by their own rules.
      const ValueLet l = letValue(f, clip, nullptr, today);
      if (!l.accepted) return p;
      p.kind = PastePlan::ReplaceSegments;
      p.segments = l.segments;
      return p;
    }
    default: return p;
  }
}

}  // namespace skPatternFieldLib::pattern
