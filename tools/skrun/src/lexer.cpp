/*
 * Splits one script line into word and quoted-string tokens and reads number and date words for
 * the command readers; malformed input throws SyntaxError, which the runner prefixes with the
 * script name and line. tokenize walks the line once by index, parseNumber tries hexadecimal, then
 * a 32-bit integer, then a finite real, and parseDateWord checks a fixed YYYY-MM-DD layout against
 * the calendar.
 */
#include "scenario/lexer.h"

#include <charconv>
#include <cmath>

#include "host/log_format.h"

namespace scenario {

std::vector<Token> tokenize(std::string_view line) {
  std::vector<Token> out;
  std::size_t i = 0;
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (i < line.size()) {
    const char c = line[i];
    if (blank(c)) {
      ++i;
      continue;
    }
    // A "#" outside a string ends the line; inside a string it is plain text.
    if (c == '#') break;
    if (c == '"') {
      Token t{Token::String, {}};
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char s = line[i++];
        if (s == '"') {
          closed = true;
          break;
        }
        if (s != '\\') {
          t.text += s;
          continue;
        }
        // A backslash as the last character leaves closed false, so the string is reported as
        // unclosed.
        if (i >= line.size()) break;
        switch (const char e = line[i++]) {
          case '"': t.text += '"'; break;
          case '\\': t.text += '\\'; break;
          case 'n': t.text += '\n'; break;
          case 'r': t.text += '\r'; break;
          case 't': t.text += '\t'; break;
          default: throw SyntaxError(std::string("unknown escape \\") + e + " in a string");
        }
      }
      if (!closed) throw SyntaxError("string without its closing \"");
      // A string must be followed by a blank, a comment or the line's end: "a"b is refused.
      if (i < line.size() && !blank(line[i]) && line[i] != '#')
        throw SyntaxError("blank expected after a string");
      out.push_back(std::move(t));
      continue;
    }
    Token t{Token::Word, {}};
    while (i < line.size() && !blank(line[i]) && line[i] != '#') {
      if (line[i] == '"') throw SyntaxError("\" inside a word: " + t.text + "\"");
      t.text += line[i++];
    }
    out.push_back(std::move(t));
  }
  return out;
}

std::optional<Number> parseNumber(std::string_view w) {
  Number n;
  if (w.size() >= 2 && w[0] == '&' && (w[1] == 'H' || w[1] == 'h')) {
    w.remove_prefix(2);
    if (!w.empty() && w.back() == '&') w.remove_suffix(1);
    // At most eight hex digits, so the value fits 32 bits; &HFFFFFFFF& gives the bit pattern -1.
    if (w.empty() || w.size() > 8) return std::nullopt;
    std::uint32_t v = 0;
    auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v, 16);
    if (ec != std::errc{} || p != w.data() + w.size()) return std::nullopt;
    n.i = static_cast<std::int32_t>(v);
    n.d = n.i;
    n.hex = true;
    return n;
  }
  if (w.empty()) return std::nullopt;
  const std::string_view digits = (w[0] == '-' || w[0] == '+') ? w.substr(1) : w;
  // After an optional sign the word must start with a digit or ".", which keeps words such as
  // "inf" or "nan" from reaching from_chars.
  if (digits.empty() || !((digits[0] >= '0' && digits[0] <= '9') || digits[0] == '.')) return std::nullopt;
  // from_chars refuses a leading "+", so it is dropped here; a "-" stays for from_chars to read.
  if (w[0] == '+') w.remove_prefix(1);
  std::int64_t iv = 0;
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), iv);
  // "3000000000" parses as a 64-bit integer but exceeds INT32_MAX, so it falls through and comes
  // back as the real 3e9 with integer false.
  if (ec == std::errc{} && p == w.data() + w.size() && iv >= INT32_MIN && iv <= INT32_MAX) {
    n.i = static_cast<std::int32_t>(iv);
    n.d = static_cast<double>(iv);
    return n;
  }
  double dv = 0;
  auto [q, ec2] = std::from_chars(w.data(), w.data() + w.size(), dv);
  if (ec2 != std::errc{} || q != w.data() + w.size() || !std::isfinite(dv)) return std::nullopt;
  n.integer = false;
  n.d = dv;
  return n;
}

std::optional<YearMonthDay> parseDateWord(std::string_view w) {
  if (w.size() != 10 || w[4] != '-' || w[7] != '-') return std::nullopt;
  auto part = [&](std::size_t at, std::size_t len, int& out) {
    auto [p, ec] = std::from_chars(w.data() + at, w.data() + at + len, out);
    return ec == std::errc{} && p == w.data() + at + len;
  };
  YearMonthDay d;
  if (!part(0, 4, d.year) || !part(5, 2, d.month) || !part(8, 2, d.day)) return std::nullopt;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Years below 100 are refused, so the four digits must name a full year.
  if (d.year < 100 || d.month < 1 || d.month > 12 || d.day < 1) return std::nullopt;
  // Gregorian rule: 1900 is not a leap year, 2000 is.
  const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
  const int last = kDays[d.month - 1] + (d.month == 2 && leap ? 1 : 0);
  if (d.day > last) return std::nullopt;
  return d;
}

std::string quote(std::string_view s) { return host::logQuote(s); }

}  // namespace scenario
