#pragma once
// Date services on the platform's date type: a count of days (fractions are
// the time of day) with 1899-12-30 as day 0, on the Gregorian calendar.

#pragma GCC visibility push(default)

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace dates {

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

// The user's date formats. Chinese forms by default: short "yyyy/m/d", long
// "yyyy年m月d日"; overridable for a locale. One per process (the UI thread's).
struct DateLocale {
  std::string shortPattern = "yyyy/m/d";
  std::string longPattern = "yyyy\"年\"m\"月\"d\"日\"";
  // mmmm / mmm, January first; dddd, aaaa / ddd, aaa, Sunday first.
  std::array<std::string, 12> monthNames{"一月", "二月", "三月", "四月", "五月", "六月",
                                         "七月", "八月", "九月", "十月", "十一月", "十二月"};
  std::array<std::string, 12> shortMonthNames = monthNames;
  std::array<std::string, 7> dayNames{"星期日", "星期一", "星期二", "星期三",
                                      "星期四", "星期五", "星期六"};
  std::array<std::string, 7> shortDayNames{"周日", "周一", "周二", "周三", "周四", "周五", "周六"};
  static const DateLocale& current();
  static void setCurrent(DateLocale locale);
  // The forms of a POSIX locale name ("en_US.UTF-8", "de_DE"): Chinese, English
  // (US and others), German, French, Japanese; the Chinese forms for any other
  // name, "C" and "POSIX" included.
  static DateLocale forName(std::string_view posixName);
  // forName of the user's environment (LC_ALL, else LC_TIME, else LANG), for
  // live windows; scripts and tests keep the Chinese forms.
  static DateLocale fromEnvironment();
};

// Formats with the platform's date pattern tokens: yyyy, yy, y (day of the
// year), mmmm, mmm, mm, m, dddddd (long date), ddddd (short date), dddd, ddd,
// dd, d, aaaa/aaa (Chinese weekday names), w, ww, q; for times h, hh, n, nn,
// s, ss and AM/PM, am/pm, A/P, a/p (12-hour clock). Letters of tokens in any
// case; "mm" is always the month (minutes are "nn"). Text in double quotes and
// \x copied as is; anything else copied. Weeks start on Sunday, week 1 holds
// January 1.
std::string formatDate(Date d, std::string_view pattern);
std::string formatShortDate(Date d);
std::string formatLongDate(Date d);
// Reads a date written y-m-d, y/m/d, y.m.d, y年m月d日, or in the order of the
// locale's short pattern, optionally followed by a time; nullopt when not a date.
std::optional<Date> parseDate(std::string_view text);

// Times of day are the fraction of a date.
struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
  friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};
std::optional<Date> makeTime(int hour, int minute, int second);  // nullopt outside 0:00:00..23:59:59
TimeOfDay toTimeOfDay(Date d);  // to the nearest second
// Reads h:mm or h:mm:ss on the 24-hour clock; nullopt when not a time of day.
std::optional<Date> parseTime(std::string_view text);

}  // namespace dates

#pragma GCC visibility pop
