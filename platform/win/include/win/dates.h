#pragma once
// Date services on the platform's date type: a count of days (fractions are
// the time of day) with 1899-12-30 as day 0, on the Gregorian calendar.

#include <optional>
#include <string>
#include <string_view>

namespace win {

using Date = double;

struct YearMonthDay {
  int year = 1899;
  int month = 12;
  int day = 30;
  friend bool operator==(const YearMonthDay&, const YearMonthDay&) = default;
};

// nullopt for a day that does not exist (month 13, 31 April, year outside 100..9999).
std::optional<Date> makeDate(int year, int month, int day);
YearMonthDay toYearMonthDay(Date d);  // the whole-day part
int weekday(Date d);                   // 1 = Sunday .. 7 = Saturday
int daysInMonth(int year, int month);
bool isLeapYear(int year);
// Months and years keep the day, reduced to the last day of a shorter month.
Date addMonths(Date d, int months);
Date addYears(Date d, int years);
Date addDays(Date d, int days);

// The user's date formats. Chinese forms by default: short "yyyy-m-d"-like
// (see the implementation), long "yyyy年m月d日"; overridable for a locale.
struct DateLocale {
  std::string shortPattern = "yyyy/m/d";
  std::string longPattern = "yyyy\"年\"m\"月\"d\"日\"";
  static const DateLocale& current();
  static void setCurrent(DateLocale locale);
};

// Formats with the platform's date pattern tokens: yyyy, yy, mmmm, mmm, mm, m,
// dddd, ddd, dd, d, aaaa/aaa (Chinese weekday names), w, ww, q, text in double
// quotes and \x copied as is; anything else copied. Weeks start on Sunday.
std::string formatDate(Date d, std::string_view pattern);
std::string formatShortDate(Date d);
std::string formatLongDate(Date d);
// Reads a date written y-m-d, y/m/d, or in the locale's forms; nullopt when not a date.
std::optional<Date> parseDate(std::string_view text);

}  // namespace win
