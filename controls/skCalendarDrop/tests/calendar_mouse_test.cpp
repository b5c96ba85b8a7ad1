// The open calendar: where it floats, what it shows, and the mouse on it:
// picks, releases elsewhere, the today line, the navigation buttons with
// their repeat, Ctrl and double clicks.

#include <gtest/gtest.h>

#include "foundation/color.h"
#include "harness.h"
#include "host/compose.h"

namespace skCalendarDropLib::testing {
namespace {

using foundation::rgbFromOle;

// The field at (10, 10) 120 x 20 of the form: the calendar's inside starts at
// form client (11, 32) when it opens below.
constexpr int kCalX = 11, kCalY = 32;

struct Open {
  Harness h;
  host::ControlSite* site = nullptr;
  skCalendarDrop* field = nullptr;
  explicit Open(bool open = true) {
    site = &h.place("d", gfx::Rect::xywh(10, 10, 120, 20));
    field = &Harness::control(*site);
    field->setSkin(cellColourSkin());
    if (open) {
      h.run("move 120 20; click");  // the drop button
      EXPECT_TRUE(field->calendarOpen());
    }
    h.log.clear();
  }
  // A step at a place of the calendar's inside.
  void at(const char* step, int x, int y) {
    h.run("move " + std::to_string(kCalX + x) + " " + std::to_string(kCalY + y) + "; " + step);
  }
  void moveTo(int x, int y) {
    h.run("move " + std::to_string(kCalX + x) + " " + std::to_string(kCalY + y));
  }
  // What the user sees of the calendar's inside.
  gfx::Rgb pixel(int x, int y) {
    h.settle();
    auto bmp = host::composeWindow(h.windows, field->calendarWindow());
    return bmp ? bmp->pixel(x + 1, y + 1) : 0xFFFFFFFF;
  }
};

TEST(CalendarWindow, FloatsBelowOrAboveTheField) {
  Open o;
  const gfx::Rect field = o.h.windows.windowRect(o.site->surface().hWnd());
  const foundation::Hwnd cal = o.field->calendarWindow();
  EXPECT_EQ(o.h.windows.parent(cal), 0u);
  EXPECT_NE(o.h.windows.exStyle(cal) & win::WS_EX_TOOLWINDOW, 0u);
  EXPECT_TRUE(o.h.windows.isVisible(cal));
  EXPECT_EQ(o.h.windows.windowRect(cal),
            gfx::Rect::xywh(field.left, field.bottom + 1, calendar::kOuterWidth, calendar::kOuterHeight));
  o.h.run("key Esc");
  EXPECT_FALSE(o.h.windows.isVisible(cal));
  EXPECT_EQ(o.h.windows.parent(cal), o.site->surface().hWnd());

  // 185 pixels no longer fit under the field: it opens above
  o.h.windows.setScreenSize({1024, field.bottom + 185 - 1});
  o.h.run("move 120 20; click");
  EXPECT_EQ(o.h.windows.windowRect(cal).top, field.top - 3 - 185);
  o.h.run("key Esc");
  o.h.windows.setScreenSize({1024, field.bottom + 185});
  o.h.run("move 120 20; click");
  EXPECT_EQ(o.h.windows.windowRect(cal).top, field.bottom + 1);
}

TEST(CalendarWindow, ShowsTheMonth) {
  Open o;
  o.field->setTitelBackColor(0x00112233);
  EXPECT_EQ(o.pixel(40, 2), rgbFromOle(0x00112233));       // title bar
  EXPECT_EQ(o.pixel(4 + 5, 5 + 5), arrowColour(6));          // previous arrow
  EXPECT_EQ(o.pixel(4 + 13, 5 + 8), faceColour(0));          // beside it, the face
  EXPECT_EQ(o.pixel(275 + 5, 5 + 5), arrowColour(7));        // next arrow
  EXPECT_EQ(o.pixel(100, 45), gfx::rgb(0, 0, 0));            // the header's line
  EXPECT_EQ(o.pixel(2, 27), gfx::rgb(255, 255, 255));        // header
  EXPECT_EQ(o.pixel(106, 55), gfx::rgb(0, 0, 0));            // day 1 at (99, 53): " 1"
  EXPECT_EQ(o.pixel(100, 55), gfx::rgb(255, 255, 255));      // its blank
  // the marker on 10 December at (169, 68): outline, fill, and the digits
  // under it inverted to white
  EXPECT_EQ(o.pixel(169, 68), rgbFromOle(12164479));
  EXPECT_EQ(o.pixel(208, 85), rgbFromOle(12164479));
  EXPECT_EQ(o.pixel(172, 70), rgbFromOle(11229727));
  EXPECT_EQ(o.pixel(184, 72), gfx::rgb(255, 255, 255));      // "1" of 10 at (183, 71)
  EXPECT_EQ(o.pixel(172, 88), gfx::rgb(255, 255, 255));      // below it
}

TEST(CalendarMouse, PickADay) {
  Open o;
  o.moveTo(100, 100);  // releases the capture
  o.moveTo(3 * 42 + 20, 3 * 18 + 55);  // Wednesday of row 3: 23 December
  EXPECT_EQ(o.field->markerOrigin(), (gfx::Point{3 * 42 + 1, 3 * 18 + 50}));
  EXPECT_EQ(o.field->calendarDate(), day(2026, 12, 10));  // the date waits for the release
  o.h.run("click");
  EXPECT_EQ(o.h.joinedLog(), "d.Change d.CloseUp");
  EXPECT_EQ(o.field->Value().days, day(2026, 12, 23));
  EXPECT_EQ(o.field->text(), "2026/12/23");
  EXPECT_FALSE(o.field->calendarOpen());
}

TEST(CalendarMouse, HitTestingTruncatesTowardZero) {
  struct Case {
    int x, y;
    int marker[2];  // where the marker ends: the cell, or 10 December where it was
  };
  const Case cases[] = {
      {100, 47, {85, 50}},    // just above the first row counts as row 0: 1 December
      {100, 50, {85, 50}},
      {20, 60, {169, 68}},    // before the first of the month
      {200, 122, {169, 122}}, // 31 December
      {230, 122, {169, 68}},  // after the last day
      {293, 140, {169, 68}},
  };
  for (const Case& c : cases) {
    Open o;
    o.moveTo(150, 150);  // releases the capture; (150, 150) names no day
    o.moveTo(c.x, c.y);
    EXPECT_EQ(o.field->markerOrigin(), (gfx::Point{c.marker[0], c.marker[1]})) << c.x << "," << c.y;
    EXPECT_EQ(o.field->calendarDate(), day(2026, 12, 10));
  }
}

TEST(CalendarMouse, ReleasesThatPickNothing) {
  struct Case {
    const char* name;
    std::function<void(Open&)> act;
    const char* log;
    bool stillOpen;
  };
  const Case cases[] = {
      // the capture held: a release anywhere closes
      {"outside, captured", [](Open& o) { o.h.run("click"); }, "d.CloseUp", false},
      {"title, captured",
       [](Open& o) {
         // closed, the pointer where the title bar will be, opened by the keys
         o.h.run("key Esc; move 100 40; key Down alt");
         o.h.log.clear();
         o.h.run("click");
       },
       "d.CloseUp", false},
      // the capture released: panels keep their releases
      {"title", [](Open& o) { o.moveTo(100, 10); o.at("click", 100, 12); }, "", true},
      {"header", [](Open& o) { o.moveTo(100, 30); o.at("click", 100, 32); }, "", true},
      // a cell with no day (before the first of December)
      {"empty cell", [](Open& o) { o.moveTo(20, 60); o.at("click", 20, 62); }, "d.CloseUp", false},
      // outside, after the tick took the capture back
      {"outside", [](Open& o) { o.moveTo(100, 100); o.h.run("move 400 400; wait 30; click"); },
       "d.CloseUp", false},
  };
  for (const Case& c : cases) {
    Open o;
    c.act(o);
    EXPECT_EQ(o.h.joinedLog(), c.log) << c.name;
    EXPECT_EQ(o.field->calendarOpen(), c.stillOpen) << c.name;
    EXPECT_EQ(o.field->Value().days, day(2026, 12, 10)) << c.name;
  }
}

TEST(CalendarMouse, TodayLinePicksToday) {
  Open o;
  o.h.run("key PageDown");  // the calendar in January
  o.field->setValue({day(2020, 5, 5)});
  o.moveTo(100, 170);
  o.h.log.clear();
  o.at("click", 100, 172);
  EXPECT_EQ(o.field->Value().days, day(2026, 12, 10));
  EXPECT_EQ(o.field->calendarDate(), day(2026, 12, 10));
  EXPECT_EQ(o.h.joinedLog(), "d.Change d.CloseUp");
}

TEST(CalendarMouse, NavigationButtons) {
  struct Case {
    const char* name;
    int x;              // previous or next
    const char* steps;  // after the pointer is on the button
    double to;
  };
  const Case cases[] = {
      {"click next", 280, "click", day(2027, 1, 10)},
      {"click previous", 8, "click", day(2026, 11, 10)},
      // holding just over a second: five repeats, a sixth at the release
      {"hold next", 280, "down; wait 1050; up", day(2027, 6, 10)},
      {"double click next", 280, "dblclick", day(2027, 2, 10)},
  };
  for (const Case& c : cases) {
    Open o;
    o.moveTo(c.x, 12);  // releases the capture
    o.at(c.steps, c.x, 12);
    EXPECT_EQ(o.field->calendarDate(), c.to) << c.name;
    EXPECT_TRUE(o.field->calendarOpen()) << c.name;
    EXPECT_EQ(o.field->Value().days, day(2026, 12, 10)) << c.name;
  }
}

TEST(CalendarMouse, CtrlClickMovesAYearAndTheButtonShowsItsStates) {
  Open o;
  o.moveTo(8, 12);
  o.moveTo(9, 12);
  EXPECT_EQ(o.pixel(4 + 13, 5 + 8), faceColour(1));  // hover
  o.h.key(win::VK_CONTROL, true);
  o.at("down", 9, 12);
  EXPECT_EQ(o.pixel(4 + 13, 5 + 8), faceColour(2));  // pressed
  o.at("up", 9, 12);
  o.h.key(win::VK_CONTROL, false);
  EXPECT_EQ(o.field->calendarDate(), day(2025, 12, 10));
  EXPECT_EQ(o.field->monthTitle(), "2025 年 12 月");
  EXPECT_EQ(o.pixel(4 + 13, 5 + 8), faceColour(1));
  o.moveTo(100, 30);  // over the header: both buttons normal again
  EXPECT_EQ(o.pixel(4 + 13, 5 + 8), faceColour(0));
}

TEST(CalendarMouse, PaintsAndClosingReleaseWhatTheyMade) {
  Open o(false);
  const auto before = gfx::liveCounts();
  o.h.run("move 120 20; click; move 50 100; move 60 110; key PageDown; key Right; key Esc");
  o.h.settle();
  EXPECT_EQ(gfx::liveCounts(), before);
}

}  // namespace
}  // namespace skCalendarDropLib::testing
