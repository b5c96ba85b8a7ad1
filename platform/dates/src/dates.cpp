// Dates on the platform's date type: days since 1899-12-30, the time of day
// as the fraction. Before day 0 the whole part counts days back and the
// fraction still counts forward (-1.25 is 29 Dec 1899, 6:00), so the day of a
// date is its value truncated toward zero and its time the fraction's size.

#include "dates/dates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/utf8.h"

namespace dates {
namespace {

constexpr std::int64_t kEpochOffset = 25569;  // days from 1899-12-30 to 1970-01-01
constexpr std::int64_t kMinDay = -657434;     // 100-01-01
constexpr std::int64_t kMaxDay = 2958465;     // 9999-12-31

// Days since 1970-01-01 of a proleptic Gregorian date (eras of 400 years).
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
  // Counting years from March puts 29 February at the end of a year, so the leap day needs no
  // special case. For example, 1970-01-01 becomes year 1969, month index 10 and day of year 306;
  // the day of the era is 135080, and 4 × 146097 + 135080 = 719468, so the result is 0.
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Inverse of daysFromCivil. It finds the 400-year era, then the year within it (the divisions by
// 1460, 36524 and 146096 take out the leap days), then the March-based month and day. Finally it
// moves January and February into the next civil year.
YearMonthDay civilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const auto d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const auto m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0)), m, d};
}

struct Parts {
  std::int64_t day;
  double time;  // 0 <= time < 1
};

// Non-finite values read as day 0; days outside 100..9999 are clamped.
Parts split(Date d) {
  // NaN and infinities read as day 0 at midnight instead of reaching the integer cast.
  if (!std::isfinite(d)) return {0, 0.0};
  const double whole = std::trunc(d);
  // The size of the fraction is the time even for negative dates: -1.25 splits into day -1 and
  // time 0.25.
  double time = std::fabs(d - whole);
  if (time >= 1.0) time = 0.0;
  // Clamping before the cast keeps the cast in range and every day between 100-01-01 and
  // 9999-12-31.
  const double clamped = std::clamp(whole, static_cast<double>(kMinDay), static_cast<double>(kMaxDay));
  return {static_cast<std::int64_t>(clamped), time};
}

// Inverse of split: for days before 0 the time is subtracted, so day -1 with time 0.25 gives
// -1.25.
Date join(std::int64_t day, double time) {
  const auto d = static_cast<double>(day);
  return day >= 0 ? d + time : d - time;
}

int weekdayOfDay(std::int64_t day) {  // 1 = Sunday; day 0 was a Saturday
  // Adding 6 maps day 0 to Saturday (7) and day 1 to Sunday (1). The second modulo keeps negative
  // days in 0..6, so day -1 gives 6, a Friday.
  return static_cast<int>(((day + 6) % 7 + 7) % 7) + 1;
}

// One locale per process, built with the Chinese defaults on first use. current() hands out
// references to it, so setCurrent changes what those references see.
DateLocale& localeStorage() {
  static DateLocale locale;
  return locale;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// Counts how many characters from i equal the given lowercase letter in either case: "YyyY-" from
// 0 gives 4.
std::size_t runOf(std::string_view s, std::size_t i, char letter) {
  std::size_t n = 0;
  while (i + n < s.size() && lower(s[i + n]) == letter) ++n;
  return n;
}

bool startsWithNoCase(std::string_view s, std::size_t i, std::string_view word) {
  if (s.size() - i < word.size()) return false;
  for (std::size_t k = 0; k < word.size(); ++k)
    if (lower(s[i + k]) != lower(word[k])) return false;
  return true;
}

std::string twoDigits(int v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string formatWith(Date d, std::string_view pattern, int depth);

}  // namespace

// --- arithmetic --------------------------------------------------------------------

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // A month outside 1..12 has 0 days, which also makes makeDate refuse every day in it.
  if (month < 1 || month > 12) return 0;
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<Date> makeDate(int year, int month, int day) {
  if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > daysInMonth(year, month))
    return std::nullopt;
  // Example: 1900-01-01 is 25567 days before 1970-01-01, so -25567 + 25569 gives serial 2.
  return static_cast<Date>(daysFromCivil(year, month, day) + kEpochOffset);
}

YearMonthDay toYearMonthDay(Date d) { return civilFromDays(split(d).day - kEpochOffset); }

int weekday(Date d) { return weekdayOfDay(split(d).day); }

// Out of the date type's range the date stays as it was.
Date addMonths(Date d, int months) {
  const Parts p = split(d);
  const YearMonthDay ymd = civilFromDays(p.day - kEpochOffset);
  // Months are counted from year 0 as one total, so carries cross years. 2026-01 minus 13 months
  // gives 24299, which is year 2024 and month 24299 - 24288 + 1 = 12.
  const std::int64_t total = std::int64_t{ymd.year} * 12 + (ymd.month - 1) + months;
  const std::int64_t year = total >= 0 ? total / 12 : (total - 11) / 12;
  const auto month = static_cast<int>(total - year * 12) + 1;
  if (year < 100 || year > 9999) return d;
  const auto y = static_cast<int>(year);
  // The day is kept but reduced to the length of the target month: 31 January 2023 plus one month
  // gives 28 February.
  const int day = std::min(ymd.day, daysInMonth(y, month));
  return join(daysFromCivil(y, month, day) + kEpochOffset, p.time);
}

Date addYears(Date d, int years) {
  // Multiplying in 64 bits avoids int overflow. More than 120000 months (10000 years) cannot stay
  // within 100..9999, so the date is returned as it was, and the cast to int below cannot
  // overflow.
  const std::int64_t months = std::int64_t{years} * 12;
  if (months > 120000 || months < -120000) return d;
  return addMonths(d, static_cast<int>(months));
}

Date addDays(Date d, int days) {
  const Parts p = split(d);
  const std::int64_t day = p.day + days;
  // Out of range the date comes back unchanged, not clamped.
  if (day < kMinDay || day > kMaxDay) return d;
  return join(day, p.time);
}

std::optional<Date> makeTime(int hour, int minute, int second) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    return std::nullopt;
  return (hour * 3600 + minute * 60 + second) / 86400.0;
}

TimeOfDay toTimeOfDay(Date d) {
  // Rounding to the nearest second can give 86400 just before midnight. Capping at 86399 keeps the
  // hour at 23 instead of 24.
  const auto seconds = std::min<long long>(std::llround(split(d).time * 86400.0), 86399);
  return {static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
          static_cast<int>(seconds % 60)};
}

// --- locale ------------------------------------------------------------------------

const DateLocale& DateLocale::current() { return localeStorage(); }
void DateLocale::setCurrent(DateLocale locale) { localeStorage() = std::move(locale); }

DateLocale DateLocale::forName(std::string_view name) {
  // The language is the text before the first '_' or '.', or the whole name when neither occurs
  // ("C"). "de_DE.UTF-8@euro" gives "de".
  const std::string_view lang = name.substr(0, std::min(name.find('_'), name.find('.')));
  // The region is the two characters after an underscore at position 2, so "en_GB" gives "GB"
  // while "en" and "en.UTF-8" give none.
  const std::string_view region = name.size() > 3 && name[2] == '_' ? name.substr(3, 2) : std::string_view{};
  DateLocale l;
  auto latin = [&l](std::array<std::string, 12> months, std::array<std::string, 7> days) {
    l.monthNames = months;
    l.dayNames = days;
    // substr counts bytes, so the German and French branches set the short names whose first three
    // letters are not all ASCII themselves ("März" would give "Mä").
    for (std::size_t i = 0; i < 12; ++i) l.shortMonthNames[i] = months[i].substr(0, 3);
    for (std::size_t i = 0; i < 7; ++i) l.shortDayNames[i] = days[i].substr(0, 3);
  };
  if (lang == "en") {
    latin({"January", "February", "March", "April", "May", "June", "July", "August", "September",
           "October", "November", "December"},
          {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"});
    if (region == "US" || region.empty()) {
      l.shortPattern = "m/d/yyyy";
      l.longPattern = "dddd, mmmm d, yyyy";
    } else {
      l.shortPattern = "dd/mm/yyyy";
      l.longPattern = "d mmmm yyyy";
    }
  } else if (lang == "de") {
    latin({"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September",
           "Oktober", "November", "Dezember"},
          {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"});
    l.shortMonthNames[2] = "Mär";
    l.shortDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    l.shortPattern = "dd.mm.yyyy";
    l.longPattern = "dddd, d. mmmm yyyy";
  } else if (lang == "fr") {
    latin({"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre",
           "octobre", "novembre", "décembre"},
          {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"});
    l.shortMonthNames = {"janv.", "févr.", "mars", "avr.", "mai", "juin",
                         "juil.", "août", "sept.", "oct.", "nov.", "déc."};
    l.shortPattern = "dd/mm/yyyy";
    l.longPattern = "dddd d mmmm yyyy";
  } else if (lang == "ja") {
    for (std::size_t i = 0; i < 12; ++i) l.monthNames[i] = l.shortMonthNames[i] = std::to_string(i + 1) + "月";
    l.dayNames = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};
    l.shortDayNames = {"日", "月", "火", "水", "木", "金", "土"};
    l.shortPattern = "yyyy/mm/dd";
    l.longPattern = "yyyy\"年\"m\"月\"d\"日\"";
  }
  // Any other language keeps the Chinese defaults of a fresh DateLocale.
  return l;
}

DateLocale DateLocale::fromEnvironment() {
  for (const char* var : {"LC_ALL", "LC_TIME", "LANG"})
    if (const char* v = std::getenv(var); v && *v) return forName(v);
  return DateLocale{};
}

// --- formatting ----------------------------------------------------------------------

namespace {

// depth limits recursion through ddddd and dddddd. A locale pattern that contains them expands at
// most two levels deep, and below that those tokens produce nothing.
std::string formatWith(Date d, std::string_view pattern, int depth) {
  const DateLocale& loc = DateLocale::current();
  const Parts p = split(d);
  const YearMonthDay ymd = civilFromDays(p.day - kEpochOffset);
  const int wd = weekdayOfDay(p.day);
  const TimeOfDay tod = toTimeOfDay(d);
  const std::int64_t jan1 = daysFromCivil(ymd.year, 1, 1) + kEpochOffset;
  const auto dayOfYear = static_cast<int>(p.day - jan1) + 1;
  // Shifting by the weekday of 1 January makes weeks start on Sunday with week 1 holding 1
  // January. For 10 December 2026, (343 + 4) / 7 + 1 = 50.
  const int weekOfYear = (dayOfYear - 1 + weekdayOfDay(jan1) - 1) / 7 + 1;

  // An AM/PM token anywhere puts the hours on the 12-hour clock.
  bool twelveHour = false;
  // The whole pattern is scanned first because the hour token usually comes before the AM/PM
  // marker.
  for (std::size_t i = 0; i < pattern.size(); ++i)
    if (startsWithNoCase(pattern, i, "am/pm") || startsWithNoCase(pattern, i, "a/p")) twelveHour = true;
  // On the 12-hour clock, hour 0 becomes 12 and hour 13 becomes 1.
  const int hour = twelveHour ? (tod.hour % 12 == 0 ? 12 : tod.hour % 12) : tod.hour;

  std::string out;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    const char l = lower(c);
    if (c == '"') {
      const std::size_t close = pattern.find('"', i + 1);
      const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
      out.append(pattern.substr(i + 1, end - i - 1));
      i = end == pattern.size() ? end : end + 1;
      continue;
    }
    if (c == '\\') {
      if (i + 1 < pattern.size()) {
        // The whole next UTF-8 character is copied, so an escaped multi-byte character is not
        // split. A trailing backslash produces nothing.
        const std::size_t n = base::decodeUtf8At(pattern, i + 1).bytes;
        out.append(pattern.substr(i + 1, n));
        i += 1 + n;
      } else {
        ++i;
      }
      continue;
    }
    const std::size_t run = (l >= 'a' && l <= 'z') ? runOf(pattern, i, l) : 0;
    switch (l) {
      case 'y':
        // A run longer than a token consumes only the token: "yyyyy" is the year followed by "y",
        // the day of the year.
        if (run >= 4) {
          out += std::to_string(ymd.year);
          i += 4;
        } else if (run >= 2) {
          out += twoDigits(ymd.year % 100);
          i += 2;
        } else {
          out += std::to_string(dayOfYear);
          i += 1;
        }
        continue;
      case 'm':
        if (run >= 4) {
          out += loc.monthNames[static_cast<std::size_t>(ymd.month - 1)];
          i += 4;
        } else if (run == 3) {
          out += loc.shortMonthNames[static_cast<std::size_t>(ymd.month - 1)];
          i += 3;
        } else if (run == 2) {
          out += twoDigits(ymd.month);
          i += 2;
        } else {
          out += std::to_string(ymd.month);
          i += 1;
        }
        continue;
      case 'd':
        if (run >= 6) {
          if (depth < 2) out += formatWith(d, loc.longPattern, depth + 1);
          i += 6;
        } else if (run == 5) {
          if (depth < 2) out += formatWith(d, loc.shortPattern, depth + 1);
          i += 5;
        } else if (run == 4) {
          out += loc.dayNames[static_cast<std::size_t>(wd - 1)];
          i += 4;
        } else if (run == 3) {
          out += loc.shortDayNames[static_cast<std::size_t>(wd - 1)];
          i += 3;
        } else if (run == 2) {
          out += twoDigits(ymd.day);
          i += 2;
        } else {
          out += std::to_string(ymd.day);
          i += 1;
        }
        continue;
      case 'a':
        // The AM/PM forms are tried before the aaa runs because both start with a. Only the case
        // of the first letter picks upper or lower case.
        if (startsWithNoCase(pattern, i, "am/pm")) {
          const bool upper = c == 'A';
          out += tod.hour < 12 ? (upper ? "AM" : "am") : (upper ? "PM" : "pm");
          i += 5;
        } else if (startsWithNoCase(pattern, i, "a/p")) {
          const bool upper = c == 'A';
          out += tod.hour < 12 ? (upper ? "A" : "a") : (upper ? "P" : "p");
          i += 3;
        } else if (run >= 4) {
          out += loc.dayNames[static_cast<std::size_t>(wd - 1)];
          i += 4;
        } else if (run == 3) {
          out += loc.shortDayNames[static_cast<std::size_t>(wd - 1)];
          i += 3;
        } else {
          out.append(pattern.substr(i, run));
          i += run;
        }
        continue;
      case 'w':
        // ww is the week of the year; w is the weekday, 1..7.
        if (run >= 2) {
          out += std::to_string(weekOfYear);
          i += 2;
        } else {
          out += std::to_string(wd);
          i += 1;
        }
        continue;
      case 'q':
        // Quarter: December gives 11 / 3 + 1 = 4.
        out += std::to_string((ymd.month - 1) / 3 + 1);
        i += 1;
        continue;
      case 'h':
      case 'n':
      case 's': {
        // hour is already on the 12-hour clock when the pattern has an AM/PM token. Runs longer
        // than two consume only two letters.
        const int v = l == 'h' ? hour : l == 'n' ? tod.minute : tod.second;
        out += run >= 2 ? twoDigits(v) : std::to_string(v);
        i += run >= 2 ? 2 : 1;
        continue;
      }
      default:
        // Other bytes are copied one at a time, so multi-byte text passes through unchanged.
        out += c;
        ++i;
    }
  }
  return out;
}

}  // namespace

std::string formatDate(Date d, std::string_view pattern) { return formatWith(d, pattern, 0); }
// Both read the current locale on each call, so setCurrent takes effect at once.
std::string formatShortDate(Date d) { return formatDate(d, DateLocale::current().shortPattern); }
std::string formatLongDate(Date d) { return formatDate(d, DateLocale::current().longPattern); }

// --- reading -------------------------------------------------------------------------

std::optional<Date> parseTime(std::string_view text) {
  text = trim(text);
  int fields[3] = {0, 0, 0};
  int count = 0;
  std::size_t i = 0;
  while (count < 3) {
    std::size_t digits = 0;
    int v = 0;
    // At most two digits per field, so "123:00" fails: its third digit sits where a colon must be.
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 2) {
      v = v * 10 + (text[i] - '0');
      ++i;
      ++digits;
    }
    // An empty field, as in "12::30" or after a trailing colon, is refused.
    if (digits == 0) return std::nullopt;
    fields[count++] = v;
    if (i == text.size()) break;
    if (text[i] != ':') return std::nullopt;
    ++i;
  }
  // Fewer than two fields is refused ("12"), and so is any text left over after three fields
  // ("1:2:3:4"). Missing seconds stay 0.
  if (count < 2 || i != text.size()) return std::nullopt;
  // makeTime applies the ranges, refusing "25:00:00" and "12:60".
  return makeTime(fields[0], fields[1], fields[2]);
}

std::optional<Date> parseDate(std::string_view text) {
  text = trim(text);
  // A time may follow the date after a blank.
  double time = 0.0;
  if (const auto colon = text.find(':'); colon != std::string_view::npos) {
    // The time is everything after the last blank before the first colon. A time alone, such as
    // "12:30", has no blank and is refused.
    const auto blank = text.rfind(' ', colon);
    if (blank == std::string_view::npos) return std::nullopt;
    const auto t = parseTime(text.substr(blank + 1));
    if (!t) return std::nullopt;
    time = *t;
    text = trim(text.substr(0, blank));
  }

  // Separators compare as byte strings, the Chinese characters included. Any mix and any
  // repetition is accepted, so " 2026 年 12 月 10 日 " reads.
  static constexpr std::string_view kSeparators[] = {"-", "/", ".", " ", "年", "月", "日"};
  std::vector<std::pair<int, std::size_t>> numbers;  // value, digit count
  std::size_t i = 0;
  bool separated = true;
  while (i < text.size()) {
    if (text[i] >= '0' && text[i] <= '9') {
      if (!separated || numbers.size() == 3) return std::nullopt;
      int v = 0;
      std::size_t digits = 0;
      while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        // Six or more digits are refused, which also keeps v within int.
        if (++digits > 5) return std::nullopt;
        v = v * 10 + (text[i] - '0');
        ++i;
      }
      numbers.emplace_back(v, digits);
      separated = false;
      continue;
    }
    bool matched = false;
    for (std::string_view sep : kSeparators) {
      if (text.substr(i, sep.size()) == sep) {
        if (numbers.empty()) return std::nullopt;
        i += sep.size();
        separated = true;
        matched = true;
        break;
      }
    }
    if (!matched) return std::nullopt;
  }
  if (numbers.size() != 3) return std::nullopt;

  // Year first when the first number looks like a year, else the order of the
  // locale's short pattern.
  int order[3] = {0, 1, 2};  // positions of year, month, day
  // A first number of three or more digits is taken as the year, in y-m-d order. Otherwise the
  // order follows where y, m and d first occur outside double quotes in the short pattern. A
  // pattern lacking any of the three keeps y-m-d.
  if (numbers[0].second < 3) {
    const std::string& pattern = DateLocale::current().shortPattern;
    std::size_t at[3] = {std::string::npos, std::string::npos, std::string::npos};
    bool quoted = false;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
      if (pattern[k] == '"') quoted = !quoted;
      if (quoted) continue;
      const char l = lower(pattern[k]);
      const int slot = l == 'y' ? 0 : l == 'm' ? 1 : l == 'd' ? 2 : -1;
      if (slot >= 0 && at[slot] == std::string::npos) at[slot] = k;
    }
    if (at[0] != std::string::npos && at[1] != std::string::npos && at[2] != std::string::npos) {
      // order[s] is the rank of the position of slot s. For "m/d/yyyy", at is {4, 0, 2}, giving
      // year 2, month 0 and day 1, so "12/10/2026" reads as 10 December 2026.
      for (int s = 0; s < 3; ++s) {
        order[s] = 0;
        for (int o = 0; o < 3; ++o)
          if (at[o] < at[s]) ++order[s];
      }
    }
  }
  const auto& yearPart = numbers[static_cast<std::size_t>(order[0])];
  int year = yearPart.first;
  // One- or two-digit years below 30 fall in the 2000s and the rest in the 1900s, so 26 gives 2026
  // and 98 gives 1998. Longer years are taken as written.
  if (yearPart.second <= 2) year += year < 30 ? 2000 : 1900;  // the platform's two-digit window
  const auto date = makeDate(year, numbers[static_cast<std::size_t>(order[1])].first,
                             numbers[static_cast<std::size_t>(order[2])].first);
  if (!date) return std::nullopt;
  return join(static_cast<std::int64_t>(*date), time);
}

}  // namespace dates
