#pragma once
// Character classes the layout needs.

namespace text::detail {

// East Asian wide characters (Chinese, Japanese, Korean and full-width forms):
// a line may break on either side of one.
constexpr bool isWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
         (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x2FFFD) ||
         (c >= 0x30000 && c <= 0x3FFFD);
}

constexpr bool isBlank(char32_t c) { return c == U' ' || c == U'\t'; }
constexpr bool isLineBreak(char32_t c) { return c == U'\r' || c == U'\n'; }
// Zero-width, never drawn (tab is handled apart).
constexpr bool isControl(char32_t c) {
  return (c < 0x20 && c != U'\t') || (c >= 0x7F && c <= 0x9F);
}

// Punctuation that must not start a line (so no break before it) ...
constexpr bool noBreakBefore(char32_t c) {
  switch (c) {
    case U',': case U'.': case U';': case U':': case U'!': case U'?': case U')':
    case U']': case U'}': case U'\u3001': case U'\u3002': case U'\uFF0C': case U'\uFF0E':
    case U'\uFF1B': case U'\uFF1A': case U'\uFF01': case U'\uFF1F': case U'\uFF09':
    case U'\u300D': case U'\u300F': case U'\u300B': case U'\u3009': case U'\u3011':
    case U'\u201D': case U'\u2019':
      return true;
    default:
      return false;
  }
}
// ... and punctuation that must not end one.
constexpr bool noBreakAfter(char32_t c) {
  switch (c) {
    case U'(': case U'[': case U'{': case U'\uFF08': case U'\u300C': case U'\u300E':
    case U'\u300A': case U'\u3008': case U'\u3010': case U'\u201C': case U'\u2018':
      return true;
    default:
      return false;
  }
}

}  // namespace text::detail
