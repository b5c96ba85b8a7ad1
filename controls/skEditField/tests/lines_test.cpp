// The kept line lengths agree with measuring the text afresh after any
// change: typing, line breaks made and removed (also a CR and an LF meeting),
// pastes and deletions anywhere, and multi-byte characters.

#include <gtest/gtest.h>

#include <random>

#include "skEditField/skEditField.h"
#include "src/lines.h"

namespace skEditFieldLib {
namespace {

TEST(LineLengths, CountsCharactersOfLinesBrokenByCrLf) {
  struct Case {
    const char* text;
    std::int32_t longest;
    std::size_t lines;
  };
  for (const Case& c : {Case{"", 0, 1}, Case{"abc", 3, 1}, Case{"ab\r\ncdef", 4, 2}, Case{"ab\r\n", 2, 2},
                        Case{"a\nbc", 4, 1}, Case{"a\rb", 3, 1}, Case{"中文字\r\nab", 3, 2}, Case{"\r\n\r\n", 0, 3}}) {
    LineLengths l;
    l.reset(c.text);
    EXPECT_EQ(l.longest(), c.longest) << c.text;
    EXPECT_EQ(l.lineCount(), c.lines) << c.text;
  }
}

TEST(LineLengths, KeptLengthsMatchAFreshMeasureAfterEveryChange) {
  struct Edit {
    const char* before;
    const char* after;
  };
  const Edit edits[] = {
      {"abc\r\ndef", "abcx\r\ndef"},      {"abc\r\ndef", "abc\r\ndefgh"}, {"abc\r\ndefgh", "abc\r\nd"},
      {"abc\r\ndef", "abcdef"},           {"abcdef", "abc\r\ndef"},       {"ab\r", "ab\r\n"},
      {"ab\r\ncd", "ab\rcd"},             {"ab\r\ncd", "ab\ncd"},         {"x\r\n\r\n\r\ny", "x\r\ny"},
      {"longest line\r\na", "l\r\na"},    {"", "a\r\nbb\r\nccc"},         {"a\r\nbb\r\nccc", ""},
      {"中\r\n文", "中文字\r\n文"},       {"a\r\nb\r\nc", "a\r\nXYZW\r\nc"},
  };
  for (const Edit& e : edits) {
    LineLengths l;
    l.reset(e.before);
    l.update(e.before, e.after);
    LineLengths fresh;
    fresh.reset(e.after);
    EXPECT_EQ(l.lengths(), fresh.lengths()) << e.before << " -> " << e.after;
    EXPECT_EQ(l.longest(), fresh.longest()) << e.before << " -> " << e.after;
  }

  // Random edits of a text made of few characters, so that CR and LF meet often.
  std::mt19937 rng(7);
  const std::string alphabet[] = {"a", "b", "\r", "\n", "\r\n", "中", " "};
  std::string text = "start\r\nof\r\ntext";
  LineLengths kept;
  kept.reset(text);
  for (int i = 0; i < 3000; ++i) {
    std::string next = text;
    const std::size_t at = rng() % (next.size() + 1);
    const std::size_t cut = std::min<std::size_t>(rng() % 6, next.size() - at);
    std::string insert;
    for (unsigned k = rng() % 4; k > 0; --k) insert += alphabet[rng() % 7];
    // Keep the cut on character boundaries.
    std::size_t from = at, to = at + cut;
    while (from > 0 && (static_cast<unsigned char>(next[from]) & 0xC0) == 0x80) --from;
    while (to < next.size() && (static_cast<unsigned char>(next[to]) & 0xC0) == 0x80) ++to;
    next.replace(from, to - from, insert);
    kept.update(text, next);
    LineLengths fresh;
    fresh.reset(next);
    ASSERT_EQ(kept.lengths(), fresh.lengths()) << i;
    ASSERT_EQ(kept.longest(), fresh.longest()) << i;
    text = std::move(next);
  }
}

}  // namespace
}  // namespace skEditFieldLib
