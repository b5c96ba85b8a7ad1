// The lexical rules of scenario scripts.

#include <gtest/gtest.h>

#include "scenario/lexer.h"

namespace scenario {
namespace {

// Builds an expected Word token; s below builds an expected String token, whose text is already
// unescaped and has no surrounding quotes.
Token w(std::string s) { return {Token::Word, std::move(s)}; }
Token s(std::string t) { return {Token::String, std::move(t)}; }

TEST(Lexer, SplitsWordsAndStringsAndDropsComments) {
  struct Case {
    const char* line;
    std::vector<Token> tokens;
  };
  // Blanks and tabs separate tokens, and a # starts a comment only outside a string. A trailing \r
  // is dropped. An empty literal still yields a String token, and UTF-8 text passes through as
  // bytes.
  const Case cases[] = {
      {"", {}},
      {"   \t  ", {}},
      {"# only a comment", {}},
      {"set c.Caption \"OK\"", {w("set"), w("c.Caption"), s("OK")}},
      {"  get   c.List(2)  # the second item", {w("get"), w("c.List(2)")}},
      {"expect \"a # not a comment\"# but this is", {w("expect"), s("a # not a comment")}},
      {"type \"\\\"q\\\" \\\\ \\n\\r\\t\"", {w("type"), s("\"q\" \\ \n\r\t")}},
      {"set c.Caption \"\"", {w("set"), w("c.Caption"), s("")}},
      {"set c.Caption \"确定\"", {w("set"), w("c.Caption"), s("确定")}},
      {"wait 30\r", {w("wait"), w("30")}},
  };
  // Streaming the line names the failing case in the report.
  for (const auto& c : cases) EXPECT_EQ(tokenize(c.line), c.tokens) << c.line;
}

TEST(Lexer, RefusesBadStrings) {
  struct Case {
    const char* line;
    const char* message;
  };
  // Messages must match exactly. A backslash ending the line counts as a missing closing quote, a
  // string must be followed by a blank, and a quote inside a word is reported with the word up to
  // that quote.
  const Case cases[] = {
      {"set c.Caption \"open", "string without its closing \""},
      {"set c.Caption \"a\\q\"", "unknown escape \\q in a string"},
      {"set c.Caption \"a\\", "string without its closing \""},
      {"set c.Caption \"a\"b", "blank expected after a string"},
      {"set c.Caption ab\"c\"", "\" inside a word: ab\""},
  };
  for (const auto& c : cases) {
    try {
      tokenize(c.line);
      // Reached only when tokenize returns without throwing SyntaxError.
      ADD_FAILURE() << "accepted: " << c.line;
    } catch (const SyntaxError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.line;
    }
  }
}

TEST(Lexer, ReadsNumbers) {
  struct Case {
    const char* word;
    bool integer;
    std::int32_t i;
    double d;
  };
  // An &H or &h number has up to eight hex digits and an optional trailing &, and it wraps into
  // int32, so &HFFFFFFFF& gives -1. A decimal outside int32, such as 3000000000, is read as the
  // non-integer double 3e9.
  const Case cases[] = {
      {"0", true, 0, 0},
      {"-12", true, -12, -12},
      {"+7", true, 7, 7},
      {"2.5", false, 0, 2.5},
      {"-0.25", false, 0, -0.25},
      {"&H00FF00FF&", true, 0x00FF00FF, 0x00FF00FF},
      {"&HFF", true, 255, 255},
      {"&h8000000F&", true, static_cast<std::int32_t>(0x8000000Fu), static_cast<std::int32_t>(0x8000000Fu)},
      {"&HFFFFFFFF&", true, -1, -1},
      {"3000000000", false, 0, 3e9},
  };
  for (const auto& c : cases) {
    auto n = parseNumber(c.word);
    ASSERT_TRUE(n) << c.word;
    EXPECT_EQ(n->integer, c.integer) << c.word;
    // i is compared only for integers, while d is checked for every case.
    if (c.integer) {
      EXPECT_EQ(n->i, c.i) << c.word;
    }
    EXPECT_DOUBLE_EQ(n->d, c.d) << c.word;
  }
  // Comma decimals, inf, nan, C-style 0x, nine hex digits and date-shaped words are all refused.
  for (const char* bad : {"", "-", "12a", "1,5", "&H", "&H&", "&H123456789&", "&HG1&", "abc", "inf", "nan", "0x10",
                          "2026-12-10"})
    EXPECT_FALSE(parseNumber(bad)) << bad;
}

TEST(Lexer, ReadsDatesOfDaysThatExist) {
  auto d = parseDateWord("2026-12-10");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->year, 2026);
  EXPECT_EQ(d->month, 12);
  EXPECT_EQ(d->day, 10);
  // 2024 is a leap year, so its February 29 exists, while 2023-02-29 fails. Months and days need
  // two digits and years need four.
  EXPECT_TRUE(parseDateWord("2024-02-29"));
  for (const char* bad : {"2023-02-29", "2026-13-01", "2026-04-31", "2026-00-10", "2026-1-10", "26-12-10",
                          "2026/12/10", "2026-12-1x"})
    EXPECT_FALSE(parseDateWord(bad)) << bad;
}

TEST(Lexer, QuotesWithTheScriptEscapes) {
  EXPECT_EQ(quote("a\"b\\c\nd\re\tf"), "\"a\\\"b\\\\c\\nd\\re\\tf\"");
  // Tokenizing quote's output returns the original text as the second token.
  EXPECT_EQ(tokenize("x " + quote("a\"b\\c\nd")).at(1).text, "a\"b\\c\nd");  // round trip
}

}  // namespace
}  // namespace scenario
