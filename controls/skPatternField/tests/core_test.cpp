// The masked edit formats without windows: numbers, ranges, values, key
// filters with the normalisation that follows them, stepping and pasting.

#include <gtest/gtest.h>

#include "base/utf8.h"
#include "skPatternField/pattern_core.h"

namespace skPatternFieldLib::pattern {
namespace {

// Fixed date handed to every call that fills or expands a date; the empty date cases expect 2024,
// 03 and 07 from it, and an empty year becomes its 2024.
constexpr Today kToday{2024, 3, 7};

// A format string that fails to parse is recorded as a failure here, but a default NumberRange is
// still returned, so the cases built on it run on and fail on their own expectations.
NumberRange rangeOf(std::int32_t format, std::string_view fs) {
  auto r = parseRange(fs, format);
  EXPECT_TRUE(r.has_value()) << fs;
  return r.value_or(NumberRange{});
}

// Fixed4 keeps the value times 10000: "1,234.5" is raw 12345000, and plain() drops separators and
// trailing zeros. The bounds are exactly the int64 range, so one step past either end is refused.
// A fifth decimal rounds half to even: 1.00005 is raw 10000.5, a tie, and goes to the even 10000;
// 1.00015 goes to 10002; 1.000051 lies above the half and gives 10001. Misplaced commas or signs,
// exponents and full-width digits all fail.
TEST(Fixed4, ReadsAndWritesTheFourDecimalType) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> raw;
    const char* plain;
  };
  const Case cases[] = {
      {"1,234.5", 12345000, "1234.5"},
      {" -7 ", -70000, "-7"},
      {"0.5", 5000, "0.5"},
      {".25", 2500, "0.25"},
      {"-922,337,203,685,477.5808", INT64_MIN, "-922337203685477.5808"},
      {"922337203685477.5807", INT64_MAX, "922337203685477.5807"},
      {"922337203685477.5808", std::nullopt, ""},
      {"-922337203685477.5809", std::nullopt, ""},
      {"99999999999999999999", std::nullopt, ""},
      {"1.00005", 10000, "1"},   // half to even: stays
      {"1.00015", 10002, "1.0002"},
      {"1.000051", 10001, "1.0001"},
      {"", std::nullopt, ""},
      {"-", std::nullopt, ""},
      {".", std::nullopt, ""},
      {"1.2.3", std::nullopt, ""},
      {"1,", std::nullopt, ""},
      {",1", std::nullopt, ""},
      {"1-", std::nullopt, ""},
      {"1e5", std::nullopt, ""},
      {"１２", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    const auto v = Fixed4::parse(c.text);
    // ASSERT ends the test on a presence mismatch, so the dereferences below never run on an empty
    // result.
    ASSERT_EQ(v.has_value(), c.raw.has_value()) << c.text;
    if (!v) continue;
    EXPECT_EQ(v->raw(), *c.raw) << c.text;
    EXPECT_EQ(v->plain(), c.plain) << c.text;
  }
}

// roundedInteger ties to even in both signs (2.5 to 2, 3.5 to 4, -2.5 to -2); only a value past
// the half, such as -2.5001, moves away to -3. fromFloat refuses 1e30 because it lies outside the
// raw range.
TEST(Fixed4, ArithmeticReportsOverflowAndRoundsHalfToEven) {
  const Fixed4 top = Fixed4::fromRaw(INT64_MAX), bottom = Fixed4::fromRaw(INT64_MIN);
  const Fixed4 one = *Fixed4::fromInteger(1);
  EXPECT_FALSE(top.plus(one).has_value());
  EXPECT_FALSE(bottom.minus(one).has_value());
  EXPECT_EQ(top.minus(one)->plus(one), top);
  EXPECT_EQ(Fixed4::parse("2.5")->roundedInteger(), 2);
  EXPECT_EQ(Fixed4::parse("3.5")->roundedInteger(), 4);
  EXPECT_EQ(Fixed4::parse("-2.5")->roundedInteger(), -2);
  EXPECT_EQ(Fixed4::parse("-2.5001")->roundedInteger(), -3);
  EXPECT_FALSE(Fixed4::fromFloat(1e30).has_value());
}

// toInt32 drops commas and stops at the int32 bounds, and "2.5" reads as 2. parseTextLimit accepts
// 0 to 65535. It gives -1 for a negative number and nothing for non-numbers or values above 65535.
TEST(Numbers, Int32ConversionAndTextLimits) {
  EXPECT_EQ(toInt32("2,147,483,647"), 2147483647);
  EXPECT_FALSE(toInt32("2147483648").has_value());
  EXPECT_EQ(toInt32("-2147483648"), INT32_MIN);
  EXPECT_EQ(toInt32("2.5"), 2);
  EXPECT_FALSE(toInt32("x").has_value());
  EXPECT_EQ(parseTextLimit("5"), 5);
  EXPECT_EQ(parseTextLimit("0"), 0);
  EXPECT_EQ(parseTextLimit("65535"), 65535);
  EXPECT_FALSE(parseTextLimit("65536").has_value());
  EXPECT_FALSE(parseTextLimit("abc").has_value());
  EXPECT_EQ(parseTextLimit("-3"), -1);  // the edit's invalid-value error
}

// Each DisplayFormat is {thousands separators, decimals}. With decimals -1 a zero renders empty;
// with fixed decimals it is padded, so "0" becomes "0.00". Rounding to the shown places decides
// the sign: -0.04 at one place is zero and shows "0.0" unsigned, while -0.06 shows "-0.1". Zero
// decimals still leave the point, as "7.".
TEST(Numbers, DisplayFormatsRender) {
  struct Case {
    DisplayFormat f;
    const char* value;
    const char* shown;
  };
  const Case cases[] = {
      {{false, -1}, "0", ""},
      {{true, -1}, "0", ""},
      {{false, -1}, "1234", "1234"},
      {{true, -1}, "1000", "1,000"},
      {{true, -1}, "-1234567", "-1,234,567"},
      {{false, 2}, "12.5", "12.50"},
      {{false, 2}, "0", "0.00"},
      {{false, 1}, "-0.04", "0.0"},
      {{false, 1}, "-0.06", "-0.1"},
      {{true, 4}, "1234.5", "1,234.5000"},
      {{true, 4}, "-922337203685477.5808", "-922,337,203,685,477.5808"},
      {{false, 0}, "7", "7."},
  };
  // Every value in the table must parse, since the result is dereferenced without a check.
  for (const Case& c : cases) EXPECT_EQ(c.f.render(*Fixed4::parse(c.value)), c.shown) << c.value << " " << c.f.text();
}

// A range is "minimum;maximum". For format 20 the display pattern is "#,###" when a bound is
// written with separators and "#" otherwise. Fields after the second are ignored and the bounds
// need not be ordered. A bound outside the format's type refuses the whole string, and format 22
// takes no range.
TEST(Ranges, FormatStringGrammar) {
  struct Case {
    std::int32_t format;
    const char* text;
    bool valid;
    const char* display;
  };
  const Case cases[] = {
      {20, "-1,000;1,000", true, "#,###"},
      {20, "0;100", true, "#"},
      {20, "-2,147,483,648;2,147,483,647", true, "#,###"},
      {20, "0;3000000000", false, ""},
      {20, "abc;1", false, ""},
      {20, "1", false, ""},
      {20, "1;2;x", true, "#"},
      {20, "99;10", true, "#"},  // the minimum need not be below the maximum
      {21, "0.00;100", true, "0.00"},
      {21, "0;100", true, "0.0"},
      {21, "-100;100", true, "0.0000"},
      {21, "-922,337,203,685,477.5808;922,337,203,685,477.5807", true, "#,##0.0000"},
      {21, "0;922337203685477.5808", false, ""},
      {21, "1;x", false, ""},
      {22, "0;1", false, ""},
  };
  for (const Case& c : cases) {
    const auto r = parseRange(c.text, c.format);
    ASSERT_EQ(r.has_value(), c.valid) << c.text;
    if (r) {
      EXPECT_EQ(r->display.text(), c.display) << c.text;
    }
  }
  // The bounds are kept as written, separators included, and a separator in them sets
  // useThousands.
  const auto r = parseRange("-1,000;1,000", 20);
  EXPECT_EQ(r->minText, "-1,000");
  EXPECT_EQ(r->maxText, "1,000");
  EXPECT_TRUE(r->useThousands);
  // The default strings must parse under their own formats, since other tests build ranges from
  // them.
  EXPECT_TRUE(parseRange(defaultFormatString(20), 20).has_value());
  EXPECT_TRUE(parseRange(defaultFormatString(21), 21).has_value());
}

// letValue decides whether a whole text may become the value and returns it split into segments.
// Formats 1 to 4 map case, and 2 and 4 also drop non-letters. Format 20 reads empty as 0 and keeps
// an accepted fraction as typed. Format 21 checks the range after rounding to four decimals, so
// 100.00001 passes a maximum of 100 while 100.001 does not. Empty time, date and address texts
// take their empty segments, and unknown formats 7 and 25 are refused.
TEST(Values, LetByFormat) {
  const NumberRange thousand = rangeOf(20, "-1,000;1,000");
  const NumberRange tenTo99 = rangeOf(20, "10;99");
  const NumberRange dec = rangeOf(21, "0.00;100");
  const NumberRange wide = rangeOf(21, defaultFormatString(21));
  struct Case {
    std::int32_t format;
    const NumberRange* range;
    const char* text;
    bool accepted;
    std::vector<std::string> segments;
  };
  const std::vector<Case> cases = {
      {0, nullptr, "Hello 1", true, {"Hello 1"}},
      {1, nullptr, "ab1", true, {"AB1"}},
      {2, nullptr, "ab1C", true, {"ABC"}},
      {3, nullptr, "AB1", true, {"ab1"}},
      {4, nullptr, "Ab1c", true, {"abc"}},
      {20, &thousand, "999", true, {"999"}},
      {20, &thousand, "1500", false, {}},
      {20, &thousand, "", true, {"0"}},
      {20, &thousand, "1000.4", true, {"1000.4"}},
      {20, &tenTo99, "5", false, {}},
      {20, &thousand, "abc", false, {}},
      {21, &dec, "12.5", true, {"12.5"}},
      {21, &dec, "100.00001", true, {"100.00001"}},  // rounds into range in four decimals
      {21, &dec, "100.001", false, {}},
      // Single precision would call this equal to the limit; the fixed-point check refuses it.
      {21, &wide, "922337203685477.5808", false, {}},
      {22, nullptr, "9:05", true, {"9", "05", "00"}},
      {22, nullptr, "", true, {"0", "00", "00"}},
      {22, nullptr, "25:00:00", false, {}},
      {23, nullptr, "2024-03-07", true, {"2024", "03", "07"}},
      {23, nullptr, "", true, {"2024", "03", "07"}},
      {23, nullptr, "2023-02-29", false, {}},
      {24, nullptr, "010.0.0.1", true, {"010", "0", "0", "1"}},
      {24, nullptr, "1.2.3", false, {}},
      {24, nullptr, "1.2.3.256", false, {}},
      {24, nullptr, "1.2.3.4.5", false, {}},
      {24, nullptr, "1.2.-3.4", false, {}},
      {24, nullptr, "", true, {"0", "0", "0", "0"}},
      {7, nullptr, "x", false, {}},
      {25, nullptr, "", false, {}},
  };
  for (const Case& c : cases) {
    const ValueLet l = letValue(c.format, c.text, c.range, kToday);
    EXPECT_EQ(l.accepted, c.accepted) << c.format << " " << c.text;
    EXPECT_EQ(l.segments, c.segments) << c.format << " " << c.text;
  }
  // The empty time's text is zero-padded, while composeValue joins the given segments with the
  // format's separator and leaves "9" unpadded.
  EXPECT_EQ(letValue(22, "", nullptr, kToday).text, "00:00:00");
  EXPECT_EQ(composeValue(22, {"9", "05", "00"}), "9:05:00");
  EXPECT_EQ(composeValue(23, {"2024", "03", "07"}), "2024-03-07");
  EXPECT_EQ(composeValue(24, {"1", "2", "3", "4"}), "1.2.3.4");
  EXPECT_EQ(emptySegments(23, kToday), (std::vector<std::string>{"2024", "03", "07"}));
  EXPECT_EQ(emptySegments(20, kToday), (std::vector<std::string>{"0"}));
}

// A segment with a caret, driven as a user types: the key filter, the edit's
// own insertion and the change handling's normalisation.
struct Typist {
  // Picks the key rules and decides whether per-key normalisation runs.
  std::int32_t format;
  // Left null for formats whose cases give no range.
  const NumberRange* range = nullptr;
  // One string per segment; index selects the one receiving keys.
  std::vector<std::string> segs;
  int index = 0;
  int caret = -1;  // -1: at the end
  // Passed into every SegmentView; the last segment's '.' tabs on only when it is set.
  bool autoTab = true;
  // Kept so a case can check where the last key asked to move.
  KeyMove lastMove = KeyMove::None;

  // No bounds check: index must stay inside segs, including after a NextSegment move.
  std::string& text() { return segs[static_cast<std::size_t>(index)]; }
  // Counts UTF-8 characters, not bytes, so caret is a character position and has to go through
  // utf8Offset before it touches the string.
  int len() { return static_cast<int>(base::utf8Length(text())); }
  // Follows the control's order: clamp the caret, let the filter judge the key, apply a whole-text
  // replacement, honour a move to the next segment, let the edit insert or erase the passed key,
  // then normalise one-segment formats.
  void type(char c) {
    if (caret < 0 || caret > len()) caret = len();
    SegmentView v{format, index, segs, caret, 0, range, autoTab};
    // Going through unsigned char keeps bytes above 127 from becoming negative key codes.
    const KeyPressResult r = filterKeyPress(v, static_cast<std::int16_t>(static_cast<unsigned char>(c)));
    lastMove = r.move;
    // A replacement, as for the minus sign turning "7" into "-7", puts the caret at the end before
    // any passed key is inserted.
    if (r.setText) {
      text() = *r.setText;
      caret = len();
    }
    // The key that moved on is not inserted, and caret -1 makes the next key append to the new
    // segment.
    if (r.move == KeyMove::NextSegment) {
      ++index;
      caret = -1;
      return;
    }
    // Key 0 means the filter swallowed the key.
    if (r.key == 0) return;
    // Key 8 is backspace: the character before the caret is erased by its UTF-8 byte span, and
    // nothing happens at the start.
    if (r.key == 8) {
      if (caret == 0) return;
      const std::size_t a = base::utf8Offset(text(), static_cast<std::size_t>(caret - 1));
      const std::size_t b = base::utf8Offset(text(), static_cast<std::size_t>(caret));
      text().erase(a, b - a);
      --caret;
    } else {
      text().insert(base::utf8Offset(text(), static_cast<std::size_t>(caret)), 1, static_cast<char>(r.key));
      ++caret;
    }
    // Segmented formats are not normalised per key; their padding happens on leaving a segment,
    // which Typist does not model.
    if (segmentCount(format) == 1) {
      // A limit of 0 is passed; in the normalise cases below a 0 limit leaves the text
      // unshortened.
      const Normalised n = normaliseSingle(format, text(), caret, r.passedToNumber, range, 0);
      text() = n.text;
      caret = n.caret;
    }
  }
  // Records the segment being typed into after each key, so after a move the entries come from the
  // new segment.
  std::vector<std::string> typeAll(std::string_view keys) {
    std::vector<std::string> shown;
    for (char c : keys) {
      type(c);
      shown.push_back(text());
    }
    return shown;
  }
};

TEST(Keys, TypingSequencesShow) {
  const NumberRange ints = rangeOf(20, defaultFormatString(20));
  const NumberRange tenTo99 = rangeOf(20, "10;99");
  const NumberRange negOnly = rangeOf(20, "-99;-10");
  const NumberRange dec2 = rangeOf(21, "0.00;100");
  const NumberRange small = rangeOf(20, "0;100");
  struct Case {
    const char* what;
    std::int32_t format;
    const NumberRange* range;
    std::string start;
    std::string keys;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases = {
      {"capitals", 1, nullptr, "", "ab1", {"A", "AB", "AB1"}},
      {"capitals only", 2, nullptr, "", "a1b", {"A", "A", "AB"}},
      {"small letters", 3, nullptr, "", "AB1", {"a", "ab", "ab1"}},
      {"small letters only", 4, nullptr, "", "A1b", {"a", "a", "ab"}},
      {"leading zeros drop", 20, &ints, "0", "007", {"0", "0", "7"}},
      {"minus sign once", 20, &ints, "7", "--", {"-7", "-7"}},
      {"letters refused", 20, &ints, "0", "a.", {"0", "0"}},
      {"past the maximum", 20, &small, "", "1001", {"1", "10", "100", "100"}},
      // Every first digit of 10..99 can still become a number in range.
      {"minimum above zero", 20, &tenTo99, "", "57", {"5", "57"}},
      {"three digits never fit", 20, &tenTo99, "", "123", {"1", "12", "12"}},
      {"negative range typed before the sign", 20, &negOnly, "", "5-", {"5", "-5"}},
      {"decimal shifts in", 21, &dec2, "0.00", "123\b", {"0.01", "0.12", "1.23", "0.12"}},
      {"decimal past the maximum", 21, &dec2, "0.00", "10001", {"0.01", "0.10", "1.00", "10.00", "10.00"}},
  };
  for (const Case& c : cases) {
    // caret keeps its default of -1, so each sequence types at the end of the start text.
    Typist t{c.format, c.range, {c.start}};
    EXPECT_EQ(t.typeAll(c.keys), c.shown) << c.what;
  }
}

// Each case types into one segment. "25" leaves "2" because hour 25 is refused, and a leading zero
// in an address part is refused. "256" stops at "25". A '.' in an address and a space after a full
// year move on to the next segment. The day's upper bound follows month and year: 31 April 2023 is
// refused, 29 February 2024 kept.
TEST(Keys, SegmentedFormats) {
  struct Case {
    const char* what;
    std::int32_t format;
    std::vector<std::string> segs;
    int index;
    std::string keys;
    std::string shown;  // the segment typed into, at the end
    int indexAfter;
  };
  const std::vector<Case> cases = {
      {"hour 25 refused", 22, {"", "00", "00"}, 0, "25", "2", 0},
      {"hour 12", 22, {"", "00", "00"}, 0, "12", "12", 0},
      {"address leading zero refused", 24, {"", "0", "0", "0"}, 0, "01", "0", 0},
      {"address past 255", 24, {"", "0", "0", "0"}, 0, "256", "25", 0},
      {"address dot moves on", 24, {"", "", "0", "0"}, 0, "1.7", "7", 1},
      {"date month 0 refused", 23, {"2024", "", "01"}, 1, "0", "", 1},
      {"date 31 April refused", 23, {"2023", "04", ""}, 2, "31", "3", 2},
      {"date 29 February 2024", 23, {"2024", "02", ""}, 2, "29", "29", 2},
      {"date dot on empty year stays", 23, {"", "01", "01"}, 0, ".", "", 0},
      {"date space after year", 23, {"2024", "", "01"}, 0, " 5", "5", 1},
  };
  for (const Case& c : cases) {
    Typist t{c.format, nullptr, c.segs, c.index};
    t.typeAll(c.keys);
    EXPECT_EQ(t.text(), c.shown) << c.what;
    EXPECT_EQ(t.index, c.indexAfter) << c.what;
  }
  // The last segment tabs on with AutoTab, stays without.
  Typist last{24, nullptr, {"1", "2", "3", "4"}, 3};
  last.type('.');
  EXPECT_EQ(last.lastMove, KeyMove::TabEnd);
  last.autoTab = false;
  last.type(' ');
  EXPECT_EQ(last.lastMove, KeyMove::None);
  // Backspace at the start of a later segment goes back into the previous one.
  SegmentView atStart{22, 1, {"12", "30", "00"}, 0, 0, nullptr, true};
  EXPECT_EQ(filterKeyPress(atStart, 8).move, KeyMove::BackIntoPrevious);
  atStart.selLength = 2;  // a selection is deleted where it is
  EXPECT_EQ(filterKeyPress(atStart, 8).move, KeyMove::None);
}

// In both cases the '-' is withheld from the edit as a key (key 0); only a replacement text can
// carry the sign.
TEST(Keys, MinusSignOnUnreadableTextIsRefused) {
  const NumberRange ints = rangeOf(20, defaultFormatString(20));
  SegmentView v{20, 0, {"1-2"}, 3, 0, &ints, true};
  const KeyPressResult r = filterKeyPress(v, '-');
  EXPECT_EQ(r.key, 0);
  // "-" + "12" reads, so it is set; a text that cannot read is refused whole.
  v.segments = {"abc"};
  const KeyPressResult bad = filterKeyPress(v, '-');
  EXPECT_EQ(bad.key, 0);
  EXPECT_FALSE(bad.setText.has_value());
  EXPECT_EQ(bad.keyAccepted, false);
}

// Worked cases: "1000" gains a separator from the range, and the caret moves from 4 to 5 with it.
// "-0" becomes "0", and empty becomes "0" with the caret after it. "007" becomes "7" with the
// caret at 1. Decimals pad to the range's places, and with digitTyped "0.001" shifts to "0.01".
// value drops separators. A text format is cut to the limit, and limitReached is set once the
// length equals it.
TEST(Changes, NormaliseOneSegment) {
  const NumberRange thousand = rangeOf(20, "-1,000;1,000");
  const NumberRange ints = rangeOf(20, "0;100000");
  const NumberRange dec2 = rangeOf(21, "0.00;100");
  struct Case {
    std::int32_t format;
    const NumberRange* range;
    std::string text;
    int caret;
    bool digitTyped;
    std::int32_t limit;
    std::string shown;
    int caretAfter;
    std::string value;
  };
  const std::vector<Case> cases = {
      {20, &thousand, "1000", 4, false, 0, "1,000", 5, "1000"},
      {20, &thousand, "-0", 2, false, 0, "0", 1, "0"},
      {20, &thousand, "", 0, false, 0, "0", 1, "0"},
      {20, &ints, "007", 3, false, 0, "7", 1, "7"},
      {20, &ints, "99999999999", 11, false, 0, "99999999999", 11, "99999999999"},  // unreadable: left alone
      {21, &dec2, "12.5", 4, false, 0, "12.50", 5, "12.50"},
      {21, &dec2, "0.001", 5, true, 0, "0.01", 4, "0.01"},
      {0, nullptr, "abcdef", 6, false, 5, "abcde", 5, "abcde"},
      {0, nullptr, "abc", 3, false, 0, "abc", 3, "abc"},
  };
  for (const Case& c : cases) {
    const Normalised n = normaliseSingle(c.format, c.text, c.caret, c.digitTyped, c.range, c.limit);
    EXPECT_EQ(n.text, c.shown) << c.text;
    EXPECT_EQ(n.caret, c.caretAfter) << c.text;
    EXPECT_EQ(n.value, c.value) << c.text;
  }
  EXPECT_TRUE(normaliseSingle(0, "abcde", 5, false, nullptr, 5).limitReached);
  EXPECT_FALSE(normaliseSingle(0, "abcd", 4, false, nullptr, 5).limitReached);
}

// On leaving a segment, time, month and day parts pad to two digits and empty ones become "00" or
// "01". A year of one or two digits takes doubleDigit as its leading digits (19 with "98" gives
// 1998, 20 with "7" gives 2007), an empty year takes kToday's, and three digits stay. An empty
// address part becomes "0", and format 20 is left untouched.
TEST(Changes, NormaliseOnLeavingASegment) {
  struct Case {
    std::int32_t format;
    int index;
    const char* text;
    std::int32_t doubleDigit;
    const char* shown;
  };
  const Case cases[] = {
      {22, 1, "", 20, "00"},    {22, 0, "5", 20, "05"},     {22, 0, "12", 20, "12"},
      {23, 0, "98", 19, "1998"}, {23, 0, "7", 20, "2007"},  {23, 0, "", 20, "2024"},
      {23, 0, "123", 20, "123"}, {23, 1, "", 20, "01"},     {23, 2, "5", 20, "05"},
      {24, 2, "", 20, "0"},      {24, 2, "10", 20, "10"},   {20, 0, "", 20, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(normaliseOnExit(c.format, c.index, c.text, c.doubleDigit, kToday), c.shown)
        << c.format << " " << c.index << " " << c.text;
}

// stepSegment returns the new text of segment k, or nothing. With wrap set, passing an end lands
// on the other end; without it the step yields nothing. Unreadable text stepping down lands on the
// maximum, and an emptied second counts as 0. Results are not padded ("59" up gives "0"), and the
// day's bound follows month and year. Format 0 gives nothing either way.
TEST(Stepping, BothEndsOfEveryFormat) {
  const NumberRange zeroTo10 = rangeOf(20, "0;10");
  const NumberRange wide = rangeOf(21, defaultFormatString(21));
  const NumberRange dec2 = rangeOf(21, "0.00;100");
  const Fixed4 one = *Fixed4::fromInteger(1);
  struct Case {
    const char* what;
    std::int32_t format;
    const NumberRange* range;
    std::vector<std::string> segs;
    int k;
    bool up;
    Fixed4 step;
    std::optional<std::string> wrapped, unwrapped;
  };
  const std::vector<Case> cases = {
      {"integer top", 20, &zeroTo10, {"10"}, 0, true, one, "0", std::nullopt},
      {"integer bottom", 20, &zeroTo10, {"0"}, 0, false, one, "10", std::nullopt},
      {"integer inside", 20, &zeroTo10, {"4"}, 0, true, one, "5", "5"},
      {"integer unreadable", 20, &zeroTo10, {"x"}, 0, false, one, "10", std::nullopt},
      {"decimal quarter", 21, &dec2, {"1.00"}, 0, true, *Fixed4::parse("0.25"), "1.25", "1.25"},
      // At the limits of the type the step wraps or stops, never overflows.
      {"decimal type top", 21, &wide, {"922,337,203,685,477.5807"}, 0, true, one,
       "-922,337,203,685,477.5808", std::nullopt},
      {"decimal type bottom", 21, &wide, {"-922,337,203,685,477.5808"}, 0, false, one,
       "922,337,203,685,477.5807", std::nullopt},
      {"minute top", 22, nullptr, {"0", "59", "00"}, 1, true, one, "0", std::nullopt},
      {"hour bottom", 22, nullptr, {"0", "00", "00"}, 0, false, one, "23", std::nullopt},
      {"second emptied", 22, nullptr, {"0", "00", ""}, 2, true, one, "1", "1"},
      {"address top", 24, nullptr, {"255", "0", "0", "0"}, 0, true, one, "0", std::nullopt},
      {"address bottom", 24, nullptr, {"0", "0", "0", "0"}, 3, false, one, "255", std::nullopt},
      {"day 31 January", 23, nullptr, {"2024", "01", "31"}, 2, true, one, "1", std::nullopt},
      {"day 1 February 2024", 23, nullptr, {"2024", "02", "01"}, 2, false, one, "29", std::nullopt},
      {"month 12", 23, nullptr, {"2024", "12", "01"}, 1, true, one, "1", std::nullopt},
      {"month 1", 23, nullptr, {"2024", "01", "01"}, 1, false, one, "12", std::nullopt},
      {"year 9999", 23, nullptr, {"9999", "01", "01"}, 0, true, one, "1", std::nullopt},
      {"huge step", 22, nullptr, {"5", "00", "00"}, 0, true, Fixed4::fromRaw(INT64_MAX), "0", std::nullopt},
      {"text format", 0, nullptr, {"abc"}, 0, true, one, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    // Each case runs twice, the last argument choosing whether to wrap.
    EXPECT_EQ(stepSegment(c.format, c.k, c.segs, c.up, c.step, c.range, true), c.wrapped) << c.what;
    EXPECT_EQ(stepSegment(c.format, c.k, c.segs, c.up, c.step, c.range, false), c.unwrapped) << c.what;
  }
}

// Format 20 turns 2.5 into a step of 2, while format 21 keeps the fraction. 1e30 clamps to the
// largest raw value, unlike fromFloat, which refuses it.
TEST(Stepping, StepAmountByFormat) {
  // A fractional Step steps whole numbers outside decimals; it is never read
  // ten times too large.
  EXPECT_EQ(stepAmount(20, 2.5f), *Fixed4::fromInteger(2));
  EXPECT_EQ(stepAmount(22, 3.0f), *Fixed4::fromInteger(3));
  EXPECT_EQ(stepAmount(21, 2.5f), *Fixed4::parse("2.5"));
  EXPECT_EQ(stepAmount(21, 0.25f), *Fixed4::parse("0.25"));
  EXPECT_EQ(stepAmount(21, 1e30f).raw(), INT64_MAX);
}

// planPaste judges the clip as if it replaced the selection. Integer clips lose their fraction
// toward zero, and the result is range-checked: "0" after "100" would make 1000, over 100, so
// nothing is pasted, while after "10" it makes 100. A second decimal point is Unreadable, but
// replacing all of "0.50" is accepted. Segmented formats replace all segments, a date month padded
// to "02"; an invalid time or an empty clip gives Nothing.
TEST(Pasting, ByFormat) {
  const NumberRange ints = rangeOf(20, defaultFormatString(20));
  const NumberRange small = rangeOf(20, "0;100");
  const NumberRange dec2 = rangeOf(21, "0.00;100");
  struct Case {
    const char* what;
    std::int32_t format;
    const NumberRange* range;
    std::string text;
    int selStart, selLength;
    std::string clip;
    PastePlan::Kind kind;
    std::string inserted;
    std::vector<std::string> segments;
  };
  const std::vector<Case> cases = {
      {"capitals only", 2, nullptr, "", 0, 0, "hello", PastePlan::InsertText, "HELLO", {}},
      {"small letters only", 4, nullptr, "", 0, 0, "He-Y", PastePlan::InsertText, "hey", {}},
      {"integer cuts the fraction", 20, &ints, "0", 0, 1, "3.9", PastePlan::InsertText, "3", {}},
      {"negative fraction toward zero", 20, &ints, "0", 0, 1, "-3.9", PastePlan::InsertText, "-3", {}},
      {"integer refuses letters", 20, &ints, "0", 0, 1, "abc", PastePlan::Nothing, "", {}},
      {"integer past the range", 20, &small, "100", 3, 0, "0", PastePlan::Nothing, "", {}},
      {"integer inside the range", 20, &small, "10", 2, 0, "0", PastePlan::InsertText, "0", {}},
      {"decimal second point", 21, &dec2, "0.50", 4, 0, "1.2", PastePlan::Unreadable, "", {}},
      {"decimal over the selection", 21, &dec2, "0.50", 0, 4, "1.2", PastePlan::InsertText, "1.2", {}},
      {"time", 22, nullptr, "", 0, 0, "12:30:45", PastePlan::ReplaceSegments, "", {"12", "30", "45"}},
      {"not a time", 22, nullptr, "", 0, 0, "12:70", PastePlan::Nothing, "", {}},
      {"date", 23, nullptr, "", 0, 0, "2024-2-29", PastePlan::ReplaceSegments, "", {"2024", "02", "29"}},
      {"address", 24, nullptr, "", 0, 0, "1.2.3.4", PastePlan::ReplaceSegments, "", {"1", "2", "3", "4"}},
      {"empty address", 24, nullptr, "", 0, 0, "", PastePlan::Nothing, "", {}},
  };
  for (const Case& c : cases) {
    // Each case pastes into a single segment at index 0, with selStart serving as the caret.
    SegmentView v{c.format, 0, {c.text}, c.selStart, c.selLength, c.range, true};
    const PastePlan p = planPaste(v, c.clip, kToday);
    EXPECT_EQ(p.kind, c.kind) << c.what;
    EXPECT_EQ(p.text, c.inserted) << c.what;
    EXPECT_EQ(p.segments, c.segments) << c.what;
  }
}

}  // namespace
}  // namespace skPatternFieldLib::pattern
