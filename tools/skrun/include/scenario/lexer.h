#pragma once
// The lexical rules of scenario scripts: one command a line, blank-separated
// tokens, double-quoted strings with \" \\ \n \r \t, "#" comments outside
// strings. Numbers, dates and names are words that the commands read with the
// helpers below.

#pragma GCC visibility push(default)

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

// What is wrong with a line; the runner adds the script name and line.
struct SyntaxError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Token {
  enum Kind { Word, String } kind = Word;
  std::string text;  // a string's text with its escapes resolved
  bool operator==(const Token&) const = default;
};

// The tokens of one line (none for a blank or comment line).
std::vector<Token> tokenize(std::string_view line);

struct Number {
  bool integer = true;  // decimal or hexadecimal integer in 32 bits
  std::int32_t i = 0;   // hexadecimal gives its bit pattern: &HFFFFFFFF& is -1
  double d = 0;
  bool hex = false;
};
// "-12", "2.5", "&H00FF00FF&" (trailing "&" optional); nullopt otherwise.
std::optional<Number> parseNumber(std::string_view word);

struct YearMonthDay {
  int year = 0, month = 0, day = 0;
};
// "YYYY-MM-DD" naming a day that exists; nullopt otherwise.
std::optional<YearMonthDay> parseDateWord(std::string_view word);

// A string as the log prints it: quoted, with the script's escapes.
std::string quote(std::string_view s);

}  // namespace scenario

#pragma GCC visibility pop
