#pragma once
// UTF-8 decoding that never fails: every maximal ill-formed subsequence
// becomes one U+FFFD, as Unicode recommends.

#include <string_view>
#include <vector>

namespace text::detail {

inline constexpr char32_t kReplacement = 0xFFFD;

std::u32string decodeUtf8(std::string_view s);

}  // namespace text::detail
