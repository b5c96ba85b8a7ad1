/*
 * Checks EditText, a text buffer addressed by character position that keeps an index of line
 * starts, against plain u32string models. Each edit is applied both to the buffer and to a decoded
 * model. expectAgrees then compares the length, the UTF-8 text, every line's start, length and
 * content, and the line of every position. Table cases pin down how CR and LF halves join or split
 * breaks, and a seeded random run covers many more edits in both single-line and multi-line modes.
 */
#include "win/edit_text.h"

#include <gtest/gtest.h>

#include <random>

#include "base/utf8.h"

namespace win {
namespace {

// The index a plain scan of the whole text gives: line starts in characters.
std::vector<std::size_t> naiveStarts(const std::u32string& s, bool multi) {
  std::vector<std::size_t> out{0};
  if (!multi) return out;
  for (std::size_t i = 0; i + 1 < s.size(); ++i)
    if (s[i] == U'\r' && s[i + 1] == U'\n') out.push_back(i + 2), ++i;
  return out;
}

void expectAgrees(const EditText& t, const std::u32string& model) {
  ASSERT_EQ(t.length(), model.size());
  ASSERT_EQ(t.text(), base::encodeUtf8(model));
  const auto starts = naiveStarts(model, t.multiLine());
  ASSERT_EQ(t.lineCount(), starts.size());
  for (std::size_t l = 0; l < starts.size(); ++l) {
    ASSERT_EQ(t.lineStart(l), starts[l]) << "line " << l;
    // A line ends two characters before the next start, which leaves out its CR LF; the last line
    // runs to the end. For "ab\r\ncd" both lines have length 2.
    const std::size_t end = l + 1 < starts.size() ? starts[l + 1] - 2 : model.size();
    ASSERT_EQ(t.lineLength(l), end - starts[l]) << "line " << l;
    ASSERT_EQ(t.line(l), base::encodeUtf8(model.substr(starts[l], end - starts[l])));
  }
  for (std::size_t p = 0; p <= model.size(); ++p) {
    std::size_t expected = 0;
    while (expected + 1 < starts.size() && starts[expected + 1] <= p) ++expected;
    ASSERT_EQ(t.lineFromChar(p), expected) << "pos " << p;
  }
}

struct ReplaceCase {
  const char* name;
  const char* start;
  std::size_t from, to;
  const char* insert;
  const char* expected;
  std::size_t lines;
};

TEST(EditText, ReplacesAndKeepsTheLineIndex) {
  // Each case gives the start text, the replaced character range from..to, the UTF-8 insert, the
  // expected text and the line count. An edit on either side of a CR or LF can form or break a
  // pair, a range past the end is clamped, and each ill-formed byte becomes one three-byte
  // character.
  const ReplaceCase cases[] = {
      {"insert into empty", "", 0, 0, "ab", "ab", 1},
      {"insert a break", "abcd", 2, 2, "\r\n", "ab\r\ncd", 2},
      {"remove a break", "ab\r\ncd", 2, 4, "", "abcd", 1},
      {"remove only the CR", "ab\r\ncd", 2, 3, "", "ab\ncd", 1},
      {"remove only the LF", "ab\r\ncd", 3, 4, "", "ab\rcd", 1},
      {"LF completes a lone CR", "ab\rcd", 3, 3, "\n", "ab\r\ncd", 2},
      {"CR completes a lone LF", "ab\ncd", 2, 2, "\r", "ab\r\ncd", 2},
      {"split a pair", "ab\r\ncd", 3, 3, "x", "ab\rx\ncd", 1},
      {"join across lines", "a\r\nb\r\nc\r\nd", 1, 9, "-", "a-d", 1},
      {"many breaks pasted", "xy", 1, 1, "1\r\n2\r\n3\r\n", "x1\r\n2\r\n3\r\ny", 4},
      {"break at the end", "ab", 2, 2, "\r\n", "ab\r\n", 2},
      {"wide characters", "中文\r\n字", 1, 4, "😀", "中😀字", 1},
      {"range clamped", "abc", 2, 99, "Z", "abZ", 1},
      {"ill-formed bytes", "ab", 1, 1, "\xff\xc3", "a\xEF\xBF\xBD\xEF\xBF\xBD" "b", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditText t(true);
    t.assign(c.start);
    t.replace(c.from, c.to, c.insert);
    EXPECT_EQ(t.text(), c.expected);
    EXPECT_EQ(t.lineCount(), c.lines);
    expectAgrees(t, base::decodeUtf8(c.expected));
  }
}

TEST(EditText, SingleLineTextHasNoBreaks) {
  EditText t(false);
  t.assign("a\r\nb");
  EXPECT_EQ(t.lineCount(), 1u);
  EXPECT_EQ(t.lineLength(0), 4u);
  EXPECT_EQ(t.at(1), U'\r');
}

TEST(EditText, CharacterPositionsNotBytes) {
  EditText t(true);
  t.assign("日本\r\n語x");
  EXPECT_EQ(t.length(), 6u);
  // byteSize counts UTF-8 bytes: three three-byte characters, then CR, LF and x.
  EXPECT_EQ(t.byteSize(), 3u * 3 + 2 + 1);
  EXPECT_EQ(t.substr(1, 4), "本\r\n語");
  EXPECT_EQ(t.at(4), U'語');
  // Reading past the last character yields 0 rather than failing.
  EXPECT_EQ(t.at(6), 0u);
  EXPECT_EQ(t.lineFromChar(3), 0u);  // the LF belongs to the first line
  EXPECT_EQ(t.lineFromChar(4), 1u);
}

// Random edits of random pieces (breaks, halves of breaks, wide and bad
// bytes) against a plain string: the text and the index always agree.
TEST(EditText, RandomEditsAgreeWithAPlainString) {
  const char* pieces[] = {"\r\n", "\r", "\n", "a", "bc", "中", "\xF0\x9F\x98\x80", "\xE4\xB8", "x\r\ny"};
  for (bool multi : {true, false}) {
    // Fixed seeds make any failing step reproducible.
    std::mt19937 rng(multi ? 7 : 11);
    EditText t(multi);
    std::u32string model;
    for (int step = 0; step < 2000; ++step) {
      std::size_t a = model.empty() ? 0 : rng() % (model.size() + 1);
      std::size_t b = a + (rng() % 4 == 0 ? rng() % 5 : 0);
      b = std::min(b, model.size());
      std::string ins;
      for (int k = static_cast<int>(rng() % 3); k > 0; --k) ins += pieces[rng() % std::size(pieces)];
      t.replace(a, b, ins);
      // The model takes the decoded insert, so a lone half of a multibyte character is decoded the
      // same way on both sides.
      model.replace(a, b - a, base::decodeUtf8(ins));
      if (step % 50 == 0) expectAgrees(t, model);
    }
    expectAgrees(t, model);
  }
}

}  // namespace
}  // namespace win
