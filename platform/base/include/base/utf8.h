#pragma once
// UTF-8, the one encoding of every string in the system. Decoding never
// fails: each maximal ill-formed subsequence becomes one U+FFFD, as Unicode
// recommends, so positions counted here agree everywhere they are counted.

#pragma GCC visibility push(default)

#include <cstddef>
#include <string>
#include <string_view>

namespace base {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// One character decoded at a byte position: its code point and its length in
// bytes (at least 1, so a loop always advances).
struct Utf8Char {
  char32_t cp;
  std::size_t bytes;
};

// The character starting at byte `at` (which must be < s.size()).
Utf8Char decodeUtf8At(std::string_view s, std::size_t at);

std::u32string decodeUtf8(std::string_view s);

// The number of characters.
std::size_t utf8Length(std::string_view s);

// The byte offset of character `index`; s.size() when index is at or past the end.
std::size_t utf8Offset(std::string_view s, std::size_t index);

// Characters [first, first + count) as a substring (clamped to the text).
std::string_view utf8Substr(std::string_view s, std::size_t first,
                            std::size_t count = std::string_view::npos);

// Appends a code point; surrogates and values past U+10FFFF become U+FFFD.
void appendUtf8(std::string& out, char32_t cp);
std::string encodeUtf8(char32_t cp);
std::string encodeUtf8(std::u32string_view s);

bool isValidUtf8(std::string_view s);
// The text with every ill-formed subsequence replaced by U+FFFD.
std::string toValidUtf8(std::string_view s);

}  // namespace base

#pragma GCC visibility pop
