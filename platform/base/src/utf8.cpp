/*
 * Decodes and encodes UTF-8. decodeUtf8At is the one decoder, and every other reader walks the
 * string by the byte counts it returns, so lengths, offsets, substrings and validity checks split
 * text the same way. Encoding goes through appendUtf8, which writes one to four bytes per code
 * point.
 */
#include "base/utf8.h"

namespace base {

// The lead byte sets how many continuation bytes follow. lo/hi narrow only the second byte, where
// overlongs, surrogates and values above U+10FFFF show. For example, E0 80 80 fails at 0x80 < 0xA0
// and yields U+FFFD of 1 byte, and each 80 then becomes its own U+FFFD.
Utf8Char decodeUtf8At(std::string_view s, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned b0 = byte(at);
  if (b0 < 0x80) return {b0, 1};
  int need = 0;
  char32_t cp = 0;
  unsigned lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  // C0 and C1 are left out because they could only start overlong two-byte forms.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1;
    cp = b0 & 0x1Fu;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2;
    cp = b0 & 0x0Fu;
    if (b0 == 0xE0) lo = 0xA0;  // no overlongs
    if (b0 == 0xED) hi = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3;
    cp = b0 & 0x07u;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    return {kReplacementChar, 1};  // stray continuation or invalid lead byte
  }
  std::size_t j = at + 1;
  for (int k = 0; k < need; ++k, ++j) {
    // A sequence cut off by the end of the text counts the bytes seen so far, so a trailing E4 B8
    // becomes one U+FFFD of 2 bytes.
    if (j >= s.size()) return {kReplacementChar, j - at};
    const unsigned b = byte(j);
    const unsigned min = k == 0 ? lo : 0x80u, max = k == 0 ? hi : 0xBFu;
    if (b < min || b > max) return {kReplacementChar, j - at};  // resume at the breaking byte
    cp = (cp << 6) | (b & 0x3Fu);
  }
  // For E4 B8 AD, cp goes 0x4, then 0x138, then 0x4E2D, with bytes = 3.
  return {cp, j - at};
}

std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const Utf8Char c = decodeUtf8At(s, i);
    out.push_back(c.cp);
    i += c.bytes;
  }
  return out;
}

std::size_t utf8Length(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++n) {
    // ASCII runs are the common case.
    if (static_cast<unsigned char>(s[i]) < 0x80) ++i;
    else i += decodeUtf8At(s, i).bytes;
  }
  return n;
}

std::size_t utf8Offset(std::string_view s, std::size_t index) {
  std::size_t i = 0;
  // An index at or past the end stops when the bytes run out, giving s.size().
  for (; index > 0 && i < s.size(); --index)
    i += static_cast<unsigned char>(s[i]) < 0x80 ? 1 : decodeUtf8At(s, i).bytes;
  return i;
}

std::string_view utf8Substr(std::string_view s, std::size_t first, std::size_t count) {
  const std::size_t from = utf8Offset(s, first);
  const std::string_view rest = s.substr(from);
  // count is converted inside rest, so its offset is relative to `from`.
  return rest.substr(0, count == std::string_view::npos ? rest.size() : utf8Offset(rest, count));
}

void appendUtf8(std::string& out, char32_t cp) {
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacementChar;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string encodeUtf8(char32_t cp) {
  std::string out;
  appendUtf8(out, cp);
  return out;
}

std::string encodeUtf8(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (const char32_t cp : s) appendUtf8(out, cp);
  return out;
}

bool isValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    const Utf8Char c = decodeUtf8At(s, i);
    // A U+FFFD that is not spelled out in the text stands for bad bytes.
    if (c.cp == kReplacementChar && s.substr(i, c.bytes) != "\xEF\xBF\xBD") return false;
    i += c.bytes;
  }
  return true;
}

std::string toValidUtf8(std::string_view s) {
  // Valid text is copied as it is. Otherwise each decoded character, U+FFFD included, is written
  // again.
  if (isValidUtf8(s)) return std::string(s);
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const Utf8Char c = decodeUtf8At(s, i);
    appendUtf8(out, c.cp);
    i += c.bytes;
  }
  return out;
}

}  // namespace base
