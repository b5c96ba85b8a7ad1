/*
 * Checks the dates library against serial numbers worked out by hand. It covers days and weekdays
 * with their inverse, days that do not exist, leap years, arithmetic, pattern formatting, locale
 * forms and reading order, and parsing. Tests that switch the process-wide locale save it first
 * and restore it at the end, since formatting and parsing both read it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "dates/dates.h"

namespace dates {
namespace {

// value() throws for a day that does not exist, so every case must name a real day.
Date date(int y, int m, int d) { return makeDate(y, m, d).value(); }

TEST(Dates, DayNumbersAndTheirParts) {
  struct Case {
    int y, m, d;
    double serial;
    int weekday;
  };
  // Worked examples: 1900-03-01 is 2 + 31 + 28 = 61 because 1900 is not a leap year. Day 0 is a
  // Saturday (7), so day 1 is a Sunday (1).
  const Case cases[] = {
      {1899, 12, 30, 0, 7},  {1899, 12, 31, 1, 1},  {1900, 1, 1, 2, 2},
      {1900, 3, 1, 61, 5},   {2000, 2, 29, 36585, 3}, {2026, 12, 10, 46366, 5},
      {2026, 12, 1, 46357, 3}, {9999, 12, 31, 2958465, 6}, {100, 1, 1, -657434, 6},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(makeDate(c.y, c.m, c.d), c.serial) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(toYearMonthDay(c.serial), (YearMonthDay{c.y, c.m, c.d}));
    EXPECT_EQ(weekday(c.serial), c.weekday);
  }
  // Each triple breaks one rule of makeDate: 31 April, 29 February in 2023, month 13 or 0, a year
  // outside 100..9999, or day 0.
  for (auto [y, m, d] : {std::array{2023, 4, 31}, {2023, 2, 29}, {2024, 13, 1}, {2024, 0, 1},
                         {99, 1, 1}, {10000, 1, 1}, {2024, 1, 0}})
    EXPECT_EQ(makeDate(y, m, d), std::nullopt) << y << "-" << m << "-" << d;
  // Before day 0 the time still counts forward: -1.25 is 29 Dec 1899, 6:00.
  EXPECT_EQ(toYearMonthDay(-1.25), (YearMonthDay{1899, 12, 29}));
  EXPECT_EQ(toTimeOfDay(-1.25), (TimeOfDay{6, 0, 0}));
  // A NaN reads as day 0.
  EXPECT_EQ(toYearMonthDay(std::nan("")), (YearMonthDay{1899, 12, 30}));
}

TEST(Dates, LeapYearsAndMonthLengths) {
  EXPECT_TRUE(isLeapYear(2024));
  EXPECT_TRUE(isLeapYear(2000));
  EXPECT_FALSE(isLeapYear(1900));
  EXPECT_FALSE(isLeapYear(2026));
  EXPECT_EQ(daysInMonth(2024, 2), 29);
  EXPECT_EQ(daysInMonth(2023, 2), 28);
  EXPECT_EQ(daysInMonth(2026, 4), 30);
  EXPECT_EQ(daysInMonth(2026, 13), 0);
}

TEST(Dates, ArithmeticKeepsTheDayWhereTheMonthAllows) {
  struct Case {
    Date from;
    Date (*op)(Date, int);
    int n;
    Date expected;
  };
  // The first cases reduce the day to the shorter month. The last would reach year 10000, so
  // addMonths returns its input.
  const Case cases[] = {
      {date(2024, 1, 31), addMonths, 1, date(2024, 2, 29)},
      {date(2023, 1, 31), addMonths, 1, date(2023, 2, 28)},
      {date(2024, 3, 31), addMonths, -1, date(2024, 2, 29)},
      {date(2026, 12, 10), addMonths, 1, date(2027, 1, 10)},
      {date(2026, 1, 10), addMonths, -13, date(2024, 12, 10)},
      {date(2024, 2, 29), addYears, 1, date(2025, 2, 28)},
      {date(2026, 12, 31), addDays, 1, date(2027, 1, 1)},
      {date(2024, 3, 1), addDays, -1, date(2024, 2, 29)},
      {date(9999, 12, 1), addMonths, 1, date(9999, 12, 1)},  // out of range: unchanged
  };
  for (const Case& c : cases) EXPECT_EQ(c.op(c.from, c.n), c.expected) << c.from << " " << c.n;
  EXPECT_DOUBLE_EQ(addDays(46366.5, 1), 46367.5);  // the time of day is kept
  // Day 0 at 6:00 less one day is day -1 at 6:00, stored as -1.25 because before day 0 the
  // fraction still counts forward.
  EXPECT_DOUBLE_EQ(addDays(0.25, -1), -1.25);
}

TEST(Dates, FormatsWithPatternTokens) {
  const Date d = date(2026, 12, 10) + (13 * 3600 + 5 * 60 + 9) / 86400.0;  // a Thursday, 13:05:09
  struct Case {
    const char* pattern;
    const char* expected;
  };
  // 10 December 2026 is day 344 of the year, in week 50 and quarter 4. The AM/PM token turns 13
  // into 1, quoted text and the escaped d are copied, and x is no token.
  const Case cases[] = {
      {"yyyy-mm-dd", "2026-12-10"},
      {"yyyy 年 mm 月", "2026 年 12 月"},
      {"YYYY/M/D", "2026/12/10"},
      {"yy.m.d", "26.12.10"},
      {"mmmm mmm", "十二月 十二月"},
      {"dddd ddd aaaa aaa", "星期四 周四 星期四 周四"},
      {"ddddd|dddddd", "2026/12/10|2026年12月10日"},
      {"w ww q y", "5 50 4 344"},
      {"hh:nn:ss h:n:s", "13:05:09 13:5:9"},
      {"h:nn AM/PM a/p", "1:05 PM p"},
      {"\"yyyy\" \\d d", "yyyy d 10"},
      {"[x]", "[x]"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatDate(d, c.pattern), c.expected) << c.pattern;
  EXPECT_EQ(formatDate(date(2026, 1, 5), "m-d mm-dd"), "1-5 01-05");
  EXPECT_EQ(formatShortDate(d), "2026/12/10");
  EXPECT_EQ(formatLongDate(d), "2026年12月10日");
}

TEST(Dates, LocaleChangesTheFormsAndReadingOrder) {
  const DateLocale saved = DateLocale::current();
  DateLocale us;
  us.shortPattern = "m/d/yyyy";
  us.longPattern = "mmmm d, yyyy";
  us.monthNames[11] = "December";
  DateLocale::setCurrent(us);
  EXPECT_EQ(formatShortDate(date(2026, 12, 10)), "12/10/2026");
  EXPECT_EQ(formatLongDate(date(2026, 12, 10)), "December 10, 2026");
  // Under "m/d/yyyy" a first number of two digits is read as the month.
  EXPECT_EQ(parseDate("12/10/2026"), date(2026, 12, 10));
  EXPECT_EQ(parseDate("2026/12/10"), date(2026, 12, 10));  // a year first is still a year
  DateLocale::setCurrent(saved);
}

// "C" and the empty name fall back to the Chinese forms. "de_DE.UTF-8@euro" reads as German
// because only the text before the first '_' or '.' picks the language. Each short form must read
// back to the same day under its own locale, day first for en_GB, de and fr.
TEST(Dates, LocalesByName) {
  const DateLocale saved = DateLocale::current();
  struct Case {
    const char* name;
    const char* shortForm;
    const char* longForm;
  } cases[] = {
      {"zh_CN.UTF-8", "2026/3/10", "2026年3月10日"},
      {"C", "2026/3/10", "2026年3月10日"},
      {"", "2026/3/10", "2026年3月10日"},
      {"en_US.UTF-8", "3/10/2026", "Tuesday, March 10, 2026"},
      {"en_GB", "10/03/2026", "10 March 2026"},
      {"de_DE.UTF-8@euro", "10.03.2026", "Dienstag, 10. März 2026"},
      {"fr_FR", "10/03/2026", "mardi 10 mars 2026"},
      {"ja_JP.UTF-8", "2026/03/10", "2026年3月10日"},
  };
  for (const Case& c : cases) {
    DateLocale::setCurrent(DateLocale::forName(c.name));
    EXPECT_EQ(formatShortDate(date(2026, 3, 10)), c.shortForm) << c.name;
    EXPECT_EQ(formatLongDate(date(2026, 3, 10)), c.longForm) << c.name;
    EXPECT_EQ(parseDate(c.shortForm), date(2026, 3, 10)) << c.name;
  }
  DateLocale::setCurrent(saved);
}

TEST(Dates, ReadsDatesAndTimes) {
  struct Case {
    const char* text;
    std::optional<Date> expected;
  };
  // Two-digit years use the window, so 26 is 2026 and 98 is 1998. "12:30" fails because a time
  // must follow a date and a blank, and "2026-12-10-1" has a fourth number.
  const Case cases[] = {
      {"2026-12-10", date(2026, 12, 10)},
      {"2026/12/10", date(2026, 12, 10)},
      {"2026.1.5", date(2026, 1, 5)},
      {"2026年12月10日", date(2026, 12, 10)},
      {" 2026 年 12 月 10 日 ", date(2026, 12, 10)},
      {"26-12-10", date(2026, 12, 10)},
      {"98/1/2", date(1998, 1, 2)},
      {"2026-12-10 12:00", date(2026, 12, 10) + 0.5},
      {"2023-04-31", std::nullopt},
      {"2026-12", std::nullopt},
      {"2026-12-10-1", std::nullopt},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"12:30", std::nullopt},
      {"2026x12x10", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parseDate(c.text), c.expected) << c.text;

  EXPECT_EQ(parseTime("12:30:45"), makeTime(12, 30, 45));
  EXPECT_EQ(parseTime("7:05"), makeTime(7, 5, 0));
  EXPECT_EQ(parseTime("25:00:00"), std::nullopt);
  EXPECT_EQ(parseTime("12:60"), std::nullopt);
  EXPECT_EQ(parseTime("12"), std::nullopt);
  // The loop stops after three fields, so the fourth leaves text unread and the time is refused.
  EXPECT_EQ(parseTime("1:2:3:4"), std::nullopt);
  EXPECT_EQ(toTimeOfDay(*makeTime(23, 59, 59)), (TimeOfDay{23, 59, 59}));
}

}  // namespace
}  // namespace dates
