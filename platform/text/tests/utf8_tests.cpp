// Decoding never fails; ill-formed input becomes U+FFFD per maximal subpart.

#include <gtest/gtest.h>

#include "utf8.h"

namespace text::detail {
namespace {

// A truncated but valid prefix such as E7 A1 is one maximal subpart and gives one U+FFFD;
// overlong, surrogate, above-range and five-byte leads admit no valid continuation, so each byte
// gives its own U+FFFD.
TEST(Utf8, Decoding) {
  struct Case {
    std::string in;
    std::u32string out;
  } cases[] = {
      {"", U""},
      {"ab", U"ab"},
      {"\xE7\xA1\xAE\xE5\xAE\x9A", U"确定"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"\x80", U"\uFFFD"},
      {"\xE7\xA1", U"\uFFFD"},
      {"\xE7\xA1x", U"\uFFFDx"},
      {"\xC0\x80", U"\uFFFD\uFFFD"},
      {"\xE0\x80\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"\xED\xBF\xBF", U"\uFFFD\uFFFD\uFFFD"},
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xF8\x88\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.in));
    EXPECT_EQ(decodeUtf8(c.in), c.out);
  }
}

}  // namespace
}  // namespace text::detail
