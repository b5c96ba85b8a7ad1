// The calendar's month and its keys: where the days of a month stand, the
// date arithmetic of the keys (month ends, leap years), redrawing only when
// the month changes, Enter with the calendar closed, and a Value from code
// that the calendar follows.

#include <gtest/gtest.h>

#include "harness.h"

namespace skCalendarDropLib::testing {
namespace {

struct Focused {
  Harness h;
  host::ControlSite* site = nullptr;
  skCalendarDrop* field = nullptr;
  Focused() {
    site = &h.place("d", gfx::Rect::xywh(10, 10, 120, 20));
    field = &Harness::control(*site);
    h.windows.setFocus(site->surface().hWnd());
    h.settle();
    h.log.clear();
  }
  void keys(const std::string& steps) { h.run(steps); }
};

TEST(CalendarMonth, CellsOfAMonth) {
  struct Case {
    double date;
    int firstCell, endCell;
    int dayOne[2], lastDay[2];
    const char* title;
  };
  const Case cases[] = {
      // December 2026 starts on a Tuesday
      {day(2026, 12, 10), 3, 34, {99, 53}, {183, 125}, "2026 年 12 月"},
      // August 2026 starts on a Saturday: 31 days take six rows
      {day(2026, 8, 5), 7, 38, {267, 53}, {57, 143}, "2026 年 08 月"},
      // February 2026 starts on a Sunday and fills four rows
      {day(2026, 2, 1), 1, 29, {15, 53}, {267, 107}, "2026 年 02 月"},
  };
  for (const Case& c : cases) {
    Focused f;
    f.field->setValue({c.date});
    EXPECT_EQ(f.field->firstCell(), c.firstCell) << c.title;
    EXPECT_EQ(f.field->endCell(), c.endCell) << c.title;
    EXPECT_EQ(f.field->dayTextOrigin(1), (gfx::Point{c.dayOne[0], c.dayOne[1]})) << c.title;
    const int n = c.endCell - c.firstCell;
    EXPECT_EQ(f.field->dayTextOrigin(n), (gfx::Point{c.lastDay[0], c.lastDay[1]})) << c.title;
    EXPECT_EQ(f.field->monthTitle(), c.title);
  }
}

TEST(CalendarKeys, MoveTheCalendarDate) {
  struct Case {
    const char* keys;
    double from, to;
    int marker[2];
    const char* title;
  };
  const Case cases[] = {
      // a month on from 31 January 2024 is the last day of February; Right then
      // crosses into March
      {"key PageDown", day(2024, 1, 31), day(2024, 2, 29), {169, 122}, "2024 年 02 月"},
      {"key PageDown; key Right", day(2024, 1, 31), day(2024, 3, 1), {211, 50}, "2024 年 03 月"},
      {"key PageUp", day(2024, 3, 31), day(2024, 2, 29), {169, 122}, "2024 年 02 月"},
      // Left on the first of a month shows the previous one, marker on its last day
      {"key Left", day(2026, 12, 1), day(2026, 11, 30), {43, 122}, "2026 年 11 月"},
      {"key Right", day(2026, 12, 10), day(2026, 12, 11), {211, 68}, "2026 年 12 月"},
      {"key Up", day(2026, 12, 10), day(2026, 12, 3), {169, 50}, "2026 年 12 月"},
      {"key Down", day(2026, 12, 10), day(2026, 12, 17), {169, 86}, "2026 年 12 月"},
      {"key End", day(2024, 2, 29), day(2025, 2, 28), {211, 122}, "2025 年 02 月"},
      {"key Home", day(2026, 12, 10), day(2025, 12, 10), {127, 68}, "2025 年 12 月"},
  };
  for (const Case& c : cases) {
    Focused f;
    f.field->setValue({c.from});
    f.h.log.clear();
    f.keys(c.keys);
    EXPECT_EQ(f.field->calendarDate(), c.to) << c.keys;
    EXPECT_EQ(f.field->markerOrigin(), (gfx::Point{c.marker[0], c.marker[1]})) << c.keys;
    EXPECT_EQ(f.field->monthTitle(), c.title) << c.keys;
    // keys move the calendar only; Value waits for Enter
    EXPECT_EQ(f.field->Value().days, c.from) << c.keys;
    EXPECT_EQ(f.h.joinedLog().find("d.Change"), std::string::npos) << c.keys;
  }
}

TEST(CalendarKeys, EnterWhileClosedCommitsAndRaisesCloseUp) {
  Focused f;
  f.keys("key Right; key Right");
  EXPECT_FALSE(f.field->calendarOpen());
  f.h.log.clear();
  f.keys("key Enter");
  EXPECT_EQ(f.field->Value().days, day(2026, 12, 12));
  EXPECT_EQ(f.field->text(), "2026/12/12");
  EXPECT_EQ(f.h.joinedLog(), "d.Change d.CloseUp d.KeyDown d.KeyUp");
  f.h.log.clear();
  f.keys("key Esc");
  EXPECT_EQ(f.h.joinedLog(), "d.CloseUp d.KeyDown d.KeyUp");
}

// A Value from code moves the calendar with it: Enter keeps it, and the
// calendar opens on its month.
TEST(CalendarKeys, ValueFromCodeIsNotReplacedByAnOlderCalendarDate) {
  Focused f;
  f.keys("key Right");  // the calendar on 11 December
  f.field->setValue({day(2025, 6, 15)});
  EXPECT_EQ(f.field->calendarDate(), day(2025, 6, 15));
  f.h.run("move 120 20; click");  // opened by the mouse: the month of Value
  EXPECT_TRUE(f.field->calendarOpen());
  EXPECT_EQ(f.field->monthTitle(), "2025 年 06 月");
  EXPECT_EQ(f.field->markerOrigin(), (gfx::Point{1, 2 * 18 + 50}));  // Sunday 15 June
  f.keys("key Enter");
  EXPECT_EQ(f.field->Value().days, day(2025, 6, 15));
}

TEST(CalendarKeys, AltDownOpensOnTheShownDate) {
  Focused f;
  f.field->setDateFormat(DateCustom);
  f.field->setFormatString("yyyy-mm-dd");
  f.field->setValue({day(2026, 3, 4)});
  f.keys("key Right");
  f.keys("key Down alt");
  EXPECT_TRUE(f.field->calendarOpen());
  EXPECT_EQ(f.field->calendarDate(), day(2026, 3, 4));
  // a text that is no date keeps the calendar's date
  f.keys("key Esc");
  f.field->setFormatString("dddd");
  f.keys("key Right; key Down alt");
  EXPECT_EQ(f.field->calendarDate(), day(2026, 3, 5));
}

}  // namespace
}  // namespace skCalendarDropLib::testing
