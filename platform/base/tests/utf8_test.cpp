/*
 * Checks the base UTF-8 helpers. A table of valid and malformed byte strings must decode to the
 * listed code points, with malformed pieces becoming U+FFFD. The remaining tests cover character
 * offsets and substrings, encoding round trips, and validity checks with repair.
 */
#include "base/utf8.h"

#include <gtest/gtest.h>

namespace {

struct DecodeCase {
  const char* name;
  std::string_view bytes;
  std::u32string expected;
};

class DecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, DecodesAndCountsAlike) {
  const auto& c = GetParam();
  EXPECT_EQ(base::decodeUtf8(c.bytes), c.expected);
  EXPECT_EQ(base::utf8Length(c.bytes), c.expected.size());
  // Offsetting by the full character count must land exactly on the end, so counting, offsetting
  // and decoding must step over malformed bytes the same way.
  EXPECT_EQ(base::utf8Offset(c.bytes, c.expected.size()), c.bytes.size());
}

// A truncated prefix that is otherwise well formed yields one U+FFFD ("\xE4\xB8" then "a" gives
// two characters). Overlong forms, surrogates, values past U+10FFFF, five-byte leads and bytes
// that never lead yield one U+FFFD per byte.
INSTANTIATE_TEST_SUITE_P(
    Utf8, DecodeTest,
    testing::Values(
        DecodeCase{"ascii", "ab", U"ab"},
        DecodeCase{"chinese", "\xE4\xB8\xAD\xE6\x96\x87", U"中文"},
        DecodeCase{"four_bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
        DecodeCase{"stray_continuation", "a\x80" "b", U"a\uFFFDb"},
        DecodeCase{"truncated_sequence_then_ascii", "\xE4\xB8" "a", U"\uFFFDa"},
        DecodeCase{"overlong", "\xC0\xAF", U"\uFFFD\uFFFD"},
        DecodeCase{"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        DecodeCase{"past_max", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        DecodeCase{"truncated_at_end", "x\xF0\x9F\x98", U"x\uFFFD"},
        DecodeCase{"overlong_three_bytes", "\xE0\x80\x80", U"\uFFFD\uFFFD\uFFFD"},
        DecodeCase{"five_byte_lead", "\xF8\x88\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        DecodeCase{"no_lead_bytes_at_all", "\xFF\xFE", U"\uFFFD\uFFFD"},
        DecodeCase{"empty", "", U""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Utf8, OffsetsAndSubstringsCountCharacters) {
  // 中 takes three bytes, so character 2 starts at byte 4. A count past the end clamps to the size,
  // 5, and a substring starting past the end is empty.
  const std::string_view s = "a中b";
  EXPECT_EQ(base::utf8Offset(s, 0), 0u);
  EXPECT_EQ(base::utf8Offset(s, 1), 1u);
  EXPECT_EQ(base::utf8Offset(s, 2), 4u);
  EXPECT_EQ(base::utf8Offset(s, 9), s.size());
  EXPECT_EQ(base::utf8Substr(s, 1, 1), "中");
  EXPECT_EQ(base::utf8Substr(s, 1), "中b");
  EXPECT_EQ(base::utf8Substr(s, 5, 2), "");
}

TEST(Utf8, EncodingRoundTripsAndRefusesWhatIsNoCharacter) {
  const std::u32string text = U"a\u00E9中\U0001F600";
  EXPECT_EQ(base::decodeUtf8(base::encodeUtf8(text)), text);
  // Surrogates and code points above U+10FFFF encode as the three bytes of U+FFFD.
  EXPECT_EQ(base::encodeUtf8(char32_t{0xD800}), "\xEF\xBF\xBD");
  EXPECT_EQ(base::encodeUtf8(char32_t{0x110000}), "\xEF\xBF\xBD");
}

TEST(Utf8, ValidityAndRepair) {
  EXPECT_TRUE(base::isValidUtf8("中文\xEF\xBF\xBD"));  // a real U+FFFD is text
  EXPECT_FALSE(base::isValidUtf8("a\xFF"));
  EXPECT_FALSE(base::isValidUtf8("\xE4\xB8"));
  EXPECT_EQ(base::toValidUtf8("a\xFF" "b\xE4\xB8"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
}

}  // namespace
