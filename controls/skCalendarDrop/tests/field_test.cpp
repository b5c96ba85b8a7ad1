// The field: its height by the digit height and its minimum width, the text
// in each format with Change, persistence and Load showing today, and what
// the user sees of the border, the text and the skinned drop button.

#include <gtest/gtest.h>

#include "control_testing/read_sequence.h"
#include "foundation/color.h"
#include "harness.h"
#include "host/property_store.h"

namespace skCalendarDropLib::testing {
namespace {

using control_testing::keys;
using foundation::rgbFromOle;

// Form back colour for every Harness that Placed builds. kX and kY put the field's top-left corner
// at form pixel (10, 10).
constexpr foundation::OleColor kFormBack = 0x00C08040;
constexpr int kX = 10, kY = 10;

// Places one field named "d" at (kX, kY) with the given pixel size. It gives the field the
// cell-colour skin so that button pixels can be matched to cells, then clears the log.
struct Placed {
  Harness h{kFormBack};
  host::ControlSite* site = nullptr;
  skCalendarDrop* field = nullptr;
  explicit Placed(int width = 120, int height = 20) {
    site = &h.place("d", gfx::Rect::xywh(kX, kY, width, height));
    field = &Harness::control(*site);
    field->setSkin(cellColourSkin());
    // Cleared after setSkin, so events raised while placing and skinning never appear in a test's
    // expected log.
    h.log.clear();
  }
  // Field-relative to form pixels: at(0, 0) reads form pixel (10, 10), and at(99, 19) reads (109,
  // 29).
  gfx::Rgb at(int x, int y) { return h.pixel(kX + x, kY + y); }  // field pixels
  // The surface's scale size cast to int; the tests compare it as pixels.
  int width() const { return static_cast<int>(site->surface().scaleWidth()); }
  int height() const { return static_cast<int>(site->surface().scaleHeight()); }
};

// --- layout ----------------------------------------------------------------------------------

TEST(CalendarFieldLayout, HeightFollowsTheDigitHeight) {
  // Font size in points, then the expected digit height, field height and label top.
  struct Case {
    double points;  // SkTest: 9 pt gives a 12-pixel "0", 15 pt a 20-pixel one
    int digit, height, labelTop;
  };
  // Traced: a 12-pixel digit keeps the height at 20 with the label centred at top 4; 16 keeps 20
  // with top 2; 20 gives 24 with top 2. The label is always 120 - 17 - 4 = 99 wide: the width less
  // the button area and the 4-pixel left inset.
  for (const Case c : {Case{9, 12, 20, 4}, Case{12, 16, 20, 2}, Case{15, 20, 24, 2}}) {
    // Placed 40 high, so the height checks show the field sizing itself rather than keeping the
    // 40.
    Placed p(120, 40);
    p.field->setFont(control_testing::testFont(c.points));
    EXPECT_EQ(p.field->digitHeight(), c.digit) << c.points;
    EXPECT_EQ(p.height(), c.height) << c.points;
    EXPECT_EQ(p.field->labelRect(), gfx::Rect::xywh(4, c.labelTop, 120 - 17 - 4, c.digit)) << c.points;
  }
}

// The extender takes twips at 15 per pixel, so 20 * 15 asks for 20 pixels. The field widens itself
// to 30, and the button sits at 30 - 17 = 13, inset 2, 15 x 16.
TEST(CalendarFieldLayout, NarrowFieldBecomesThirtyPixelsWide) {
  Placed p;
  p.site->extender().move(p.site->extender().left(), p.site->extender().top(), 20 * 15, 20 * 15);
  EXPECT_EQ(p.width(), 30);
  EXPECT_EQ(p.field->buttonRect(), gfx::Rect::xywh(13, 2, 15, 16));
  p.site->extender().move(p.site->extender().left(), p.site->extender().top(), 24 * 15, 20 * 15);
  // A request for 24 pixels is kept as it is.
  EXPECT_EQ(p.width(), 24);  // 24 is wide enough
}

TEST(CalendarFieldLayout, ButtonStyleMovesTheDropButton) {
  Placed p(100, 20);
  // Normal style: the button starts at 100 - 17 = 83, and the label is 100 - 17 - 4 = 79 wide.
  // OfficeXP: the button starts at 82 with inset 1, is 17 x 18 (the height less 2), and the label
  // is 78 wide.
  EXPECT_EQ(p.field->buttonRect(), gfx::Rect::xywh(83, 2, 15, 16));
  EXPECT_EQ(p.field->labelRect().width(), 79);
  p.field->setButtonStyle(OfficeXP);
  EXPECT_EQ(p.field->buttonRect(), gfx::Rect::xywh(82, 1, 17, 18));
  EXPECT_EQ(p.field->labelRect().width(), 78);
  // The button's top row shows the face's top slice of cell 0; mid-height at its right column
  // shows the middle slice stretched across 17 pixels.
  EXPECT_EQ(p.at(82, 1), faceTopColour(0));
  EXPECT_EQ(p.at(98, 10), faceColour(0));
}

// --- the text --------------------------------------------------------------------------------

TEST(CalendarFieldText, FormatsAndChange) {
  struct Case {
    std::int32_t format;
    const char* pattern;
    const char* text;
  };
  // Short and long texts come from the harness's date formatting, and DateCustom uses the pattern.
  // In the last case dddd, d, mmmm, yy and ww become the weekday, day, month name, two-digit year
  // and week 52, while the quoted "week" stays literal.
  const Case cases[] = {
      {DateShort, "yyyy-mm-dd", "2026/12/25"},
      {DateLong, "yyyy-mm-dd", "2026年12月25日"},
      {DateCustom, "yyyy-mm-dd", "2026-12-25"},
      {DateCustom, "今天是公元 yyyy 年 mm 月 dd 日", "今天是公元 2026 年 12 月 25 日"},
      {DateCustom, "dddd, d mmmm yy, \"week\" ww", "星期五, 25 十二月 26, week 52"},
  };
  for (const Case& c : cases) {
    Placed p;
    p.field->setValue({day(2026, 12, 25)});
    p.field->setFormatString(c.pattern);
    // The pattern is set before the format and the log is cleared, so only the format change's
    // events count. The value already shows in short form, so DateShort changes no text and raises
    // no Change.
    p.h.log.clear();
    p.field->setDateFormat(c.format);
    EXPECT_EQ(p.field->text(), c.text);
    // a new text raises Change once; the same text again raises nothing
    EXPECT_EQ(p.h.joinedLog(), c.format == DateShort ? "" : "d.Change") << c.text;
    p.h.log.clear();
    // The same day again yields the same text, so no event is raised.
    p.field->setValue({day(2026, 12, 25)});
    EXPECT_EQ(p.h.joinedLog(), "");
  }
}

TEST(CalendarFieldText, ValueGivesYearMonthDayAndAFormatOutsideTheThreeKeepsTheText) {
  Placed p;
  // Today is the harness's fixed 10 December 2026.
  EXPECT_EQ(p.field->text(), "2026/12/10");  // a new field shows today, short
  p.field->setDateFormat(DateCustom);
  p.field->setValue({day(2024, 2, 29)});
  EXPECT_EQ(p.field->text(), "2024-02-29");
  EXPECT_EQ(p.field->Year(), 2024);
  EXPECT_EQ(p.field->Month(), 2);
  EXPECT_EQ(p.field->Day(), 29);
  p.h.log.clear();
  // A format of 7, outside the three constants, leaves the old text in place even after the value
  // changes, and raises nothing.
  p.field->setDateFormat(7);
  p.field->setValue({day(2025, 1, 1)});
  EXPECT_EQ(p.field->text(), "2024-02-29");
  EXPECT_EQ(p.h.joinedLog(), "");
}

// --- persistence -----------------------------------------------------------------------------

TEST(CalendarFieldPersistence, KeysInOrderAndLoadShowsToday) {
  Placed p;
  auto& f = *p.field;
  // Each property gets a distinct non-default value, so the save writes a key for each. Skin comes
  // from Placed's setSkin and is written between FormatString and MouseIcon.
  f.setBackColor(0x00010101);
  f.setForeColor(0x00020202);
  f.setEnabled(false);
  f.setFont(control_testing::testFont(12));
  f.setValue({day(2000, 1, 1)});
  f.setBorderColor(1);
  f.setHeightColor(2);
  f.setDynamicBorder(true);
  f.setBorderShadowColor(3);
  f.setBorderHeightColor(4);
  f.setTitelTextColor(5);
  f.setDateFormat(DateCustom);
  f.setTitelBackColor(6);
  f.setFormatString("yyyy.mm.dd");
  f.setMouseIcon(cellColourSkin());
  f.setMousePointer(2);
  f.setButtonStyle(OfficeXP);
  const host::PropertyStore bag = p.h.form->save("d");
  EXPECT_EQ(keys(bag), (std::vector<std::string>{
                           "BackColor", "ForeColor", "Enabled", "Font", "Value", "BorderColor",
                           "HeightColor", "DynamicBorder", "BorderShadowColor", "BorderHeightColor",
                           "TitelTextColor", "DateFormat", "TitelBackColor", "FormatString", "Skin",
                           "MouseIcon", "MousePointer", "ButtonStyle"}));

  p.h.log.clear();
  // Loaded as a second field "e" below the first; the empty log shows that loading raises no
  // events.
  auto& copy = Harness::control(p.h.form->load("e", "skCalendarDrop", gfx::Rect::xywh(10, 40, 120, 20), bag));
  EXPECT_EQ(p.h.joinedLog(), "");
  // 1 January 2000 was saved; a loaded field shows today
  EXPECT_EQ(copy.Value().days, day(2026, 12, 10));
  EXPECT_EQ(copy.calendarDate(), day(2026, 12, 10));
  EXPECT_EQ(copy.text(), "2026.12.10");
  EXPECT_EQ(copy.ButtonStyle(), OfficeXP);
  EXPECT_FALSE(copy.Enabled());
  EXPECT_EQ(copy.TitelBackColor(), 6u);
  EXPECT_EQ(control_testing::readSequenceMismatch(copy), "");
}

TEST(CalendarFieldPersistence, NewFieldStoresTodayAndTheSkinAndEmptyBagHasNoSkin) {
  Placed p;
  // A second form whose field "n" is never skinned by the test; a fresh field writes only Value
  // and Skin.
  Harness h;
  h.place("n", gfx::Rect::xywh(0, 0, 120, 20));
  EXPECT_EQ(keys(h.form->save("n")), (std::vector<std::string>{"Value", "Skin"}));  // today
  // An empty bag gives no skin, the pattern "yyyy-mm-dd" and the default border colour 12164479.
  auto& empty = Harness::control(h.form->load("m", "skCalendarDrop", gfx::Rect::xywh(0, 30, 120, 20), {}));
  EXPECT_EQ(empty.Skin(), nullptr);
  EXPECT_EQ(empty.FormatString(), "yyyy-mm-dd");
  EXPECT_EQ(empty.BorderColor(), 12164479u);
  // a null skin is ignored
  empty.setSkin(nullptr);
  EXPECT_EQ(empty.Skin(), nullptr);
}

// --- what the user sees ------------------------------------------------------------------------

TEST(CalendarFieldPaint, BorderTextAndDropButton) {
  Placed p(100, 20);
  // The default border colour, also checked on an empty load.
  const gfx::Rgb border = rgbFromOle(12164479);
  EXPECT_EQ(p.at(0, 0), border);
  EXPECT_EQ(p.at(99, 19), border);
  // Inside the one-pixel border the background is white.
  EXPECT_EQ(p.at(50, 1), gfx::rgb(255, 255, 255));
  // the text "2026/12/10" in SkTest: black cells from (4, 4)
  EXPECT_EQ(p.at(5, 8), gfx::rgb(0, 0, 0));
  // the button at (83, 2) 15 x 16: slices of cell 0 and the drop arrow (cell 4)
  EXPECT_EQ(p.at(83, 2), faceTopColour(0));
  EXPECT_EQ(p.at(83, 10), faceColour(0));
  EXPECT_EQ(p.at(97, 17), faceBottomColour(0));
  // The arrow block spans x 2..11 and y 3..12 of the cell, so it lands at those offsets in the
  // button. Offset (1, 3) is magenta in the cell and shows the face beneath.
  EXPECT_EQ(p.at(83 + 2, 2 + 3), arrowColour(4));
  EXPECT_EQ(p.at(83 + 11, 2 + 12), arrowColour(4));
  EXPECT_EQ(p.at(83 + 1, 2 + 3), faceColour(0));  // magenta is transparent
}

TEST(CalendarFieldPaint, ButtonStatesFollowTheMouseAndEnabled) {
  Placed p(100, 20);
  // Form (100, 20) is field (90, 10), inside the button's columns 83..97.
  p.h.run("move 100 20");  // over the button
  // Face cells follow the state: 1 hover, 2 pressed, 0 normal and 3 disabled. Disabled also
  // switches the arrow to cell 5.
  EXPECT_EQ(p.at(84, 10), faceColour(1));
  p.h.run("down");
  EXPECT_EQ(p.at(84, 10), faceColour(2));
  p.h.run("up; key Esc");  // the click opened the calendar
  EXPECT_EQ(p.at(84, 10), faceColour(0));
  // Waiting 60 ms after leaving gives any hover polling time to end; the face stays 0.
  p.h.run("move 300 300; wait 60");
  EXPECT_EQ(p.at(84, 10), faceColour(0));
  p.field->setEnabled(false);
  EXPECT_EQ(p.at(84, 10), faceColour(3));
  EXPECT_EQ(p.at(83 + 5, 2 + 5), arrowColour(5));
  // greyed text: the shadow grey where enabled text is black
  EXPECT_EQ(p.at(5, 8), gfx::rgb(128, 128, 128));
  p.field->setEnabled(true);
  EXPECT_EQ(p.at(83 + 5, 2 + 5), arrowColour(4));
}

TEST(CalendarFieldPaint, HoverAndTheDynamicBorder) {
  Placed p(100, 20);
  p.field->setDynamicBorder(true);
  // In OLE colours the low byte is red, so 0x000000AA reads back as rgb(0xAA, 0, 0) and 0x0000BB00
  // as green.
  p.field->setBorderShadowColor(0x000000AA);
  p.field->setBorderHeightColor(0x0000BB00);
  // Form (20, 20) is field (10, 10), over the text.
  p.h.run("move 20 20");  // over the text
  EXPECT_EQ(p.h.joinedLog(), "d.MouseInto");
  EXPECT_EQ(p.at(0, 0), gfx::rgb(255, 255, 255));    // outer top-left stays background
  EXPECT_EQ(p.at(1, 1), gfx::rgb(0xAA, 0, 0));       // inner box
  EXPECT_EQ(p.at(98, 18), gfx::rgb(0xAA, 0, 0));
  EXPECT_EQ(p.at(50, 19), gfx::rgb(0, 0xBB, 0));     // outer bottom
  EXPECT_EQ(p.at(99, 10), gfx::rgb(0, 0xBB, 0));     // outer right
  // on the window's edge the hover stays; beyond it, it ends
  p.h.run("move 110 30; wait 60");
  EXPECT_EQ(p.h.joinedLog(), "d.MouseInto");
  p.h.run("move 111 31; wait 60");
  EXPECT_EQ(p.h.joinedLog(), "d.MouseInto d.MouseLeave");
  EXPECT_EQ(p.at(0, 0), rgbFromOle(12164479));
  EXPECT_EQ(p.at(84, 10), faceColour(0));
}

TEST(CalendarFieldMouse, SurfaceClickRaisesClickAfterOpening) {
  struct Case {
    int x, y;
    const char* log;
  };
  // the surface (below the text), the text, the button
  for (const Case c : {Case{12, 28, "d.MouseDown d.MouseUp d.Click"}, Case{20, 20, "d.MouseInto"},
                       Case{100, 20, "d.MouseInto"}}) {
    Placed p(100, 20);
    p.h.run("move " + std::to_string(c.x) + " " + std::to_string(c.y));
    p.h.run("click");
    EXPECT_TRUE(p.field->calendarOpen()) << c.log;
    EXPECT_EQ(p.h.joinedLog(), c.log);
  }
}

}  // namespace
}  // namespace skCalendarDropLib::testing
