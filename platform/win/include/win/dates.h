#pragma once
// The date services live in their own library below the window system
// (platform/dates, sk_dates, namespace dates). Code that still names them
// win::… through this header keeps compiling.

#pragma GCC visibility push(default)

#include "dates/dates.h"

namespace win {
using dates::addDays;
using dates::addMonths;
using dates::addYears;
using dates::Date;
using dates::DateLocale;
using dates::daysInMonth;
using dates::formatDate;
using dates::formatLongDate;
using dates::formatShortDate;
using dates::isLeapYear;
using dates::makeDate;
using dates::makeTime;
using dates::parseDate;
using dates::parseTime;
using dates::TimeOfDay;
using dates::toTimeOfDay;
using dates::toYearMonthDay;
using dates::weekday;
using dates::YearMonthDay;
}  // namespace win

#pragma GCC visibility pop
