// The stock controls in the classic look: what they draw (with the test
// font: lines 12 high, characters 6 wide, glyphs 5 x 9), the events they
// raise and the values they keep, driven as a form and its user drive them.

#include <gtest/gtest.h>

#include "foundation/color.h"
#include "gfx/draw.h"
#include "host/compose.h"
#include "host/stock_controls.h"
#include "test_control.h"
#include "text/font.h"

namespace probe {
namespace {

using foundation::getProperty;
using foundation::letProperty;

constexpr gfx::Rgb kFace = 0xD4D0C8;
constexpr gfx::Rgb kShadow = 0x808080;
constexpr gfx::Rgb kLight = 0xFFFFFF;    // button highlight
constexpr gfx::Rgb kDark = 0x404040;     // 3-D dark shadow
constexpr gfx::Rgb kText = 0x000000;
constexpr gfx::Rgb kForm = 0x996633;

gfx::PicturePtr testPicture(int w, int h) {
  auto b = std::make_shared<gfx::Bitmap>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b->setPixel(x, y, gfx::rgb(static_cast<std::uint8_t>(40 + 30 * x), static_cast<std::uint8_t>(90 + 50 * y), 7));
  return gfx::Picture::fromBitmap(b);
}
gfx::Rgb pictureAt(const gfx::PicturePtr& p, int x, int y) { return p->bitmap()->pixel(x, y) & 0xFFFFFF; }

struct Classic : ::testing::Test {
  Desk d;
  Classic() {
    host::registerStockControls(d.registry);
    text::FontSpec spec;
    spec.face = text::kTestFace;
    d.form->setAmbientFont(foundation::Font::create(spec));
  }
  host::ControlSite& make(const char* name, const char* cls, gfx::Rect r, const std::string& in = {}) {
    return d.place(name, r, in, cls);
  }
  static void let(host::ControlSite& s, const char* prop, Variant v) { letProperty(*s.extenderObject(), prop, v); }
  static Variant get(host::ControlSite& s, const char* prop) { return getProperty(*s.extenderObject(), prop); }
  static Variant call(host::ControlSite& s, const char* method, std::vector<Variant> args = {}) {
    return foundation::callMethod(*s.extenderObject(), method, args);
  }
  gfx::Rgb at(int x, int y) const { return d.form->compose()->pixel(x, y) & 0xFFFFFF; }
  void clickAt(int x, int y) {
    d.moveTo(x, y);
    d.press();
    d.release();
  }
  std::string events(std::initializer_list<const char*> kinds) {
    std::string s = only(d.events, kinds);
    d.events.clear();
    return s;
  }
};

// ----------------------------------------------------------------------- Timer

TEST_F(Classic, TimerTicksOnTheClockOnlyAtRunTimeWhileEnabled) {
  struct Case {
    bool userMode, enabled;
    std::int32_t interval;
    int ticks;  // in 250 ms
  } cases[] = {
      {true, true, 100, 2}, {true, true, 0, 0}, {true, false, 100, 0}, {false, true, 100, 0},
  };
  for (const auto& c : cases) {
    d.form->setUserMode(c.userMode);
    auto& t = make("T", "VB.Timer", gfx::Rect::xywh(10, 10, 20, 20));
    let(t, "Enabled", Variant(c.enabled));
    let(t, "Interval", Variant(c.interval));
    d.events.clear();
    d.windows.advance(250);
    int ticks = 0;
    for (const auto& e : d.events) ticks += e == "T.Timer";
    EXPECT_EQ(ticks, c.ticks) << c.userMode << c.enabled << c.interval;
    EXPECT_EQ(get(t, "Visible").toBool(), !c.userMode);
    d.form->destroy("T");
  }
}

TEST_F(Classic, TimerStopsWhenDisabledAndRefusesANegativeInterval) {
  auto& t = make("T", "VB.Timer", gfx::Rect::xywh(10, 10, 20, 20));
  let(t, "Interval", Variant(std::int32_t{50}));
  d.windows.advance(120);
  let(t, "Enabled", Variant(false));
  d.windows.advance(200);
  EXPECT_EQ(events({"T.Timer"}), "T.Timer | T.Timer");
  EXPECT_EQ(errorOf([&] { let(t, "Interval", Variant(std::int32_t{-1})); }), 380);
  EXPECT_EQ(get(t, "Interval").toInt32(), 50);
}

// ----------------------------------------------------------------------- Image

TEST_F(Classic, ImageShowsItsPictureAtItsSizeOrStretched) {
  const auto pic = testPicture(3, 2);
  auto& i = make("I", "VB.Image", gfx::Rect::xywh(10, 10, 40, 40));
  let(i, "Picture", Variant(pic));
  EXPECT_EQ(i.rect(), gfx::Rect::xywh(10, 10, 3, 2));  // the image takes the picture's size
  EXPECT_EQ(at(12, 11), pictureAt(pic, 2, 1));
  EXPECT_EQ(at(13, 10), kForm);  // transparent beyond it

  let(i, "Stretch", Variant(true));
  i.setRect(gfx::Rect::xywh(10, 10, 30, 20));
  EXPECT_EQ(at(10, 10), pictureAt(pic, 0, 0));
  EXPECT_EQ(at(39, 29), pictureAt(pic, 2, 1));

  let(i, "BorderStyle", Variant(std::int16_t{1}));
  EXPECT_EQ(at(10, 10), 0x000000u);
  EXPECT_EQ(at(11, 11), pictureAt(pic, 0, 0));

  let(i, "Visible", Variant(false));  // a hidden holder keeps its picture for others
  EXPECT_EQ(at(20, 20), kForm);
  EXPECT_EQ(get(i, "Picture").toPicture(), pic);
}

// ----------------------------------------------------------------------- Frame

// Frame "&Ab" at (10, 10), 80 x 50: the groove runs 6 pixels down (half a
// line), the caption covers it from x 18.
TEST_F(Classic, FrameDrawsAnEtchedGrooveInterruptedByItsCaption) {
  struct Case {
    bool enabled;
    gfx::Rgb ink;
  } cases[] = {{true, kText}, {false, kShadow}};
  for (const auto& c : cases) {
    auto& f = make("F", "VB.Frame", gfx::Rect::xywh(10, 10, 80, 50));
    let(f, "Caption", Variant("&Ab"));
    let(f, "Enabled", Variant(c.enabled));
    EXPECT_EQ(at(14, 16), kShadow) << c.enabled;
    EXPECT_EQ(at(14, 17), kLight) << c.enabled;
    EXPECT_EQ(at(10, 30), kShadow) << c.enabled;
    EXPECT_EQ(at(11, 30), kLight) << c.enabled;
    EXPECT_EQ(at(40, 58), kShadow) << c.enabled;
    EXPECT_EQ(at(40, 59), kLight) << c.enabled;
    EXPECT_EQ(at(88, 30), kShadow) << c.enabled;
    EXPECT_EQ(at(30, 16), kFace) << c.enabled;  // after the text: the caption's background
    EXPECT_EQ(at(40, 16), kShadow) << c.enabled;
    EXPECT_EQ(at(20, 14), c.ink) << c.enabled;
    EXPECT_EQ(at(20, 20), c.ink) << c.enabled;  // the access key underlined
    d.form->destroy("F");
  }
}

TEST_F(Classic, DisablingAFrameDisablesWhatItHolds) {
  auto& f = make("F", "VB.Frame", gfx::Rect::xywh(10, 10, 80, 50));
  auto& in = d.place("In", gfx::Rect::xywh(10, 20, 20, 20), "F");
  EXPECT_EQ(d.windows.parent(in.hwnd()), f.hwnd());
  let(f, "Enabled", Variant(false));
  clickAt(24, 34);
  EXPECT_EQ(only(probeOf(in).log, {"MouseDown"}), "");
  let(f, "Enabled", Variant(true));
  clickAt(24, 34);
  EXPECT_NE(only(probeOf(in).log, {"MouseDown"}), "");
}

// --------------------------------------------------------------- CommandButton

// Button "&Go" at (10, 10), 60 x 24: the caption "Go" is centred at (34, 16),
// its "G" a block from x 34 to 38.
TEST_F(Classic, CommandButtonDrawsItsClassicLooks) {
  constexpr gfx::Rgb kFocusDot = kFace ^ 0xFFFFFF;
  struct Case {
    const char* state;
    gfx::Rgb outer, inner, innerBottom, glyphLeft, glyphRight, focusCorner;
  } cases[] = {
      {"normal", kLight, kFace, kShadow, kText, kFace, kFace},
      {"focused", kText, kLight, kDark, kText, kFace, kFocusDot},
      {"pushed", kText, kShadow, kShadow, kFace, kText, kFocusDot},
      {"disabled", kLight, kFace, kShadow, kShadow, kLight, kFace},  // etched: highlight a pixel right
  };
  auto& other = make("Other", "VB.CommandButton", gfx::Rect::xywh(120, 10, 60, 24));
  for (const auto& c : cases) {
    auto& b = make("B", "VB.CommandButton", gfx::Rect::xywh(10, 10, 60, 24));
    let(b, "Caption", Variant("&Go"));
    other.setFocus();
    const std::string state = c.state;
    if (state == "focused") b.setFocus();
    if (state == "pushed") {
      d.moveTo(40, 20);
      d.press();
    }
    if (state == "disabled") let(b, "Enabled", Variant(false));
    EXPECT_EQ(at(10, 10), c.outer) << state;
    EXPECT_EQ(at(69, 33), state == "normal" || state == "disabled" ? kDark : c.outer) << state;
    EXPECT_EQ(at(11, 11), c.inner) << state;
    EXPECT_EQ(at(68, 32), c.innerBottom) << state;
    EXPECT_EQ(at(34, 20), c.glyphLeft) << state;
    EXPECT_EQ(at(39, 20), c.glyphRight) << state;
    EXPECT_EQ(at(14, 14), c.focusCorner) << state;
    if (state == "pushed") d.release();
    d.form->destroy("B");
  }
}

TEST_F(Classic, CommandButtonClicksByMouseKeysAccessKeyDefaultAndCancel) {
  auto& b = make("B", "VB.CommandButton", gfx::Rect::xywh(10, 10, 60, 24));
  auto& p = d.place("P", gfx::Rect::xywh(120, 10, 20, 20));
  let(b, "Caption", Variant("&Go"));
  struct Case {
    const char* how;
    std::function<void()> act;
    const char* expected;
  } cases[] = {
      {"click", [&] { clickAt(20, 20); }, "B.Click"},
      {"press, leave, release", [&] { d.moveTo(20, 20); d.press(); d.moveTo(100, 60); d.release(); }, ""},
      {"double click", [&] { clickAt(20, 20); d.windows.inputDoubleClick(win::VK_LBUTTON); d.release(); }, "B.Click | B.Click"},
      {"space", [&] { b.setFocus(); d.key(win::VK_SPACE); }, "B.Click"},
      {"enter on the button", [&] { b.setFocus(); d.key(win::VK_RETURN); }, "B.Click"},
      {"access key", [&] { p.setFocus(); d.windows.inputKey(win::VK_MENU, true); d.key('G'); d.windows.inputKey(win::VK_MENU, false); }, "B.Click"},
      {"enter elsewhere, not default", [&] { p.setFocus(); d.key(win::VK_RETURN); }, ""},
      {"enter elsewhere, default", [&] { d.form->setDefaultControl("B"); p.setFocus(); d.key(win::VK_RETURN); }, "B.Click"},
      {"esc, cancel", [&] { d.form->setCancelControl("B"); p.setFocus(); d.key(win::VK_ESCAPE); }, "B.Click"},
      {"value", [&] { let(b, "Value", Variant(true)); }, "B.Click"},
      {"disabled", [&] { let(b, "Enabled", Variant(false)); clickAt(20, 20); d.key(win::VK_RETURN); }, ""},
  };
  for (const auto& c : cases) {
    d.events.clear();
    c.act();
    EXPECT_EQ(only(d.events, {"B.Click"}), c.expected) << c.how;
  }
  EXPECT_FALSE(get(b, "Value").toBool());
  // The default button wears its black frame while no other button has the focus.
  let(b, "Enabled", Variant(true));
  auto& other = make("O", "VB.CommandButton", gfx::Rect::xywh(10, 60, 60, 24));
  p.setFocus();
  EXPECT_EQ(at(10, 10), kText);
  other.setFocus();
  EXPECT_EQ(at(10, 10), kLight);
  EXPECT_EQ(at(10, 60), kText);
  p.setFocus();
  d.form->setDefaultControl("");
  EXPECT_EQ(at(10, 10), kLight);
}

TEST_F(Classic, GraphicalCommandButtonShowsItsPictureForEachState) {
  const auto pic = testPicture(3, 2), down = testPicture(3, 2), off = testPicture(3, 2);
  down->bitmap()->setPixel(0, 0, 0x00FF00);
  off->bitmap()->setPixel(0, 0, 0x0000FF);
  auto& b = make("B", "VB.CommandButton", gfx::Rect::xywh(10, 10, 60, 24));
  let(b, "Caption", Variant(""));
  let(b, "Style", Variant(std::int16_t{1}));
  let(b, "Picture", Variant(pic));
  // Centred in the content area (14, 14)-(66, 30).
  EXPECT_EQ(at(38, 21), pictureAt(pic, 0, 0));
  EXPECT_EQ(at(40, 22), pictureAt(pic, 2, 1));
  let(b, "DownPicture", Variant(down));
  d.moveTo(40, 20);
  d.press();
  EXPECT_EQ(at(39, 22), 0x00FF00u);  // moved a pixel with the face
  d.release();
  let(b, "Enabled", Variant(false));
  EXPECT_EQ(at(38, 21), kFace);    // the corner pixel is the picture's background
  EXPECT_EQ(at(39, 21), kShadow);  // the rest embossed
  EXPECT_EQ(at(40, 22), kShadow);
  let(b, "DisabledPicture", Variant(off));
  EXPECT_EQ(at(38, 21), 0x0000FFu);
}

// ------------------------------------------------------ CheckBox, OptionButton

// Check box "&Ab" at (10, 10), 80 x 20: the box (10, 13)-(23, 26) on the
// left, or (77, 13)-(90, 26) on the right; the caption 4 pixels beside it,
// its "A" a block from row 14.
TEST_F(Classic, CheckBoxDrawsItsBoxTickAndCaption) {
  struct Case {
    std::int16_t value, alignment;
    bool enabled;
    gfx::Rgb inside, tick, ink;
  } cases[] = {
      {0, 0, true, kLight, kLight, kText},  {1, 0, true, kLight, kText, kText},
      {2, 0, true, kFace, kShadow, kText},  {1, 1, true, kLight, kText, kText},
      {1, 0, false, kFace, kShadow, kShadow},
  };
  for (const auto& c : cases) {
    auto& b = make("C", "VB.CheckBox", gfx::Rect::xywh(10, 10, 80, 20));
    let(b, "Caption", Variant("&Ab"));
    let(b, "Value", Variant(c.value));
    let(b, "Alignment", Variant(c.alignment));
    let(b, "Enabled", Variant(c.enabled));
    const int box = c.alignment ? 77 : 10, text = c.alignment ? 10 : 27;
    EXPECT_EQ(at(box, 13), kShadow) << c.value << c.alignment;
    EXPECT_EQ(at(box + 1, 14), kDark) << c.value << c.alignment;
    EXPECT_EQ(at(box + 12, 25), kLight) << c.value << c.alignment;
    EXPECT_EQ(at(box + 2, 15), c.inside) << c.value << c.alignment;
    EXPECT_EQ(at(box + 9, 16), c.tick) << c.value << c.alignment;  // the tick's top right
    EXPECT_EQ(at(text + 2, 18), c.ink) << c.value << c.alignment;
    EXPECT_EQ(at(text + 5, 18), c.enabled ? kFace : kLight) << c.value << c.alignment;  // etched when disabled
    d.form->destroy("C");
  }
}

TEST_F(Classic, CheckBoxTicksRoundAndRaisesClickOnEveryChange) {
  auto& b = make("C", "VB.CheckBox", gfx::Rect::xywh(10, 10, 80, 20));
  let(b, "Caption", Variant("&Ab"));
  struct Case {
    const char* how;
    std::function<void()> act;
    std::int16_t value;
    const char* expected;
  } cases[] = {
      {"click", [&] { clickAt(30, 20); }, 1, "C.Click"},
      {"click again", [&] { clickAt(15, 20); }, 0, "C.Click"},
      {"space", [&] { d.key(win::VK_SPACE); }, 1, "C.Click"},
      {"access key", [&] { d.windows.inputKey(win::VK_MENU, true); d.key('A'); d.windows.inputKey(win::VK_MENU, false); }, 0, "C.Click"},
      {"value 2", [&] { let(b, "Value", Variant(std::int16_t{2})); }, 2, "C.Click"},
      {"click from greyed", [&] { clickAt(30, 20); }, 0, "C.Click"},
      {"same value", [&] { let(b, "Value", Variant(std::int16_t{0})); }, 0, ""},
      {"press and leave", [&] { d.moveTo(30, 20); d.press(); d.moveTo(150, 80); d.release(); }, 0, ""},
  };
  for (const auto& c : cases) {
    d.events.clear();
    c.act();
    EXPECT_EQ(get(b, "Value").toInt16(), c.value) << c.how;
    EXPECT_EQ(only(d.events, {"C.Click"}), c.expected) << c.how;
  }
  EXPECT_EQ(errorOf([&] { let(b, "Value", Variant(std::int16_t{3})); }), 380);
}

// Option buttons A and B on the form, C in a frame: a selection clears only
// the buttons of its own container.
TEST_F(Classic, OptionButtonsAreExclusiveWithinTheirContainer) {
  auto& a = make("A", "VB.OptionButton", gfx::Rect::xywh(10, 10, 60, 16));
  auto& b = make("B", "VB.OptionButton", gfx::Rect::xywh(10, 30, 60, 16));
  make("F", "VB.Frame", gfx::Rect::xywh(100, 10, 90, 60));
  auto& c = make("C", "VB.OptionButton", gfx::Rect::xywh(10, 20, 60, 16), "F");
  let(a, "Value", Variant(true));
  let(c, "Value", Variant(true));
  d.events.clear();
  clickAt(20, 38);
  EXPECT_EQ(events({"A.Click", "B.Click", "C.Click"}), "B.Click");
  EXPECT_FALSE(get(a, "Value").toBool());
  EXPECT_TRUE(get(b, "Value").toBool());
  EXPECT_TRUE(get(c, "Value").toBool());
  clickAt(20, 38);  // the selected one clicked again
  EXPECT_EQ(events({"B.Click"}), "B.Click");
  let(a, "Value", Variant(true));
  EXPECT_EQ(events({"A.Click", "B.Click"}), "A.Click");
  EXPECT_FALSE(get(b, "Value").toBool());
  // The circle at (10, 12) of A: its dot, its inside, its rings.
  EXPECT_EQ(at(15, 16), kText);
  EXPECT_EQ(at(14, 14), kLight);
  EXPECT_EQ(at(14, 12), kShadow);
  EXPECT_EQ(at(15, 13), kDark);
  EXPECT_EQ(at(15, 36), kLight);  // B's inside where its dot would be
}

// ------------------------------------------------------------------ Scroll bars

// A vertical bar at (10, 10), 17 x 85, from -200 to 200: arrows 17 high at
// each end, a 17-pixel thumb with 34 pixels of room.
struct ScrollBars : Classic {
  host::ControlSite& bar = make("V", "VB.VScrollBar", gfx::Rect::xywh(10, 10, 17, 85));
  ScrollBars() {
    let(bar, "Min", Variant(std::int16_t{-200}));
    let(bar, "Max", Variant(std::int16_t{200}));
    let(bar, "LargeChange", Variant(std::int16_t{50}));
    d.events.clear();
  }
  std::int16_t value() { return get(bar, "Value").toInt16(); }
};

TEST_F(ScrollBars, ArrowsTrackThumbAndKeysMoveTheValue) {
  struct Case {
    const char* how;
    std::function<void()> act;
    std::int16_t value;
    const char* events;
  } cases[] = {
      {"down arrow", [&] { clickAt(18, 90); }, 1, "V.Change"},
      {"up arrow held", [&] { d.moveTo(18, 15); d.press(); d.windows.advance(475); d.release(); }, -2,
       "V.Change | V.Change | V.Change"},  // at the press, after 400 ms, then every 50
      {"track below the thumb", [&] { clickAt(18, 75); }, 48, "V.Change"},
      {"track held above the thumb", [&] { d.moveTo(18, 37); d.press(); d.windows.advance(2000); d.release(); }, -102,
       "V.Change | V.Change | V.Change"},  // until the thumb reaches the pointer
      {"thumb dragged 10 down", [&] { d.moveTo(18, 40); d.press(); d.moveTo(18, 45); d.moveTo(18, 50); d.release(); },
       12, "V.Scroll | V.Scroll | V.Change"},
      {"keys", [&] { bar.setFocus(); d.key(win::VK_DOWN); d.key(win::VK_NEXT); }, 63, "V.Change | V.Change"},
      {"end, home", [&] { d.key(win::VK_END); d.key(win::VK_HOME); }, -200, "V.Change | V.Change"},
      {"up arrow at Min", [&] { clickAt(18, 15); }, -200, ""},
      {"value by code", [&] { let(bar, "Value", Variant(std::int16_t{150})); }, 150, "V.Change"},
      {"max below the value", [&] { let(bar, "Max", Variant(std::int16_t{100})); }, 100, "V.Change"},
  };
  for (const auto& c : cases) {
    d.events.clear();
    c.act();
    EXPECT_EQ(value(), c.value) << c.how;
    EXPECT_EQ(only(d.events, {"V.Change", "V.Scroll"}), c.events) << c.how;
  }
  EXPECT_EQ(errorOf([&] { let(bar, "Value", Variant(std::int16_t{101})); }), 380);
  EXPECT_EQ(errorOf([&] { let(bar, "SmallChange", Variant(std::int16_t{0})); }), 380);
}

TEST_F(ScrollBars, MinAboveMaxRunsTheOtherWay) {
  let(bar, "Min", Variant(std::int16_t{10}));
  let(bar, "Max", Variant(std::int16_t{0}));
  EXPECT_EQ(value(), 10);
  clickAt(18, 90);  // the down arrow goes towards Max
  EXPECT_EQ(value(), 9);
  EXPECT_EQ(at(18, 30), kLight);  // the thumb a tenth down: its highlight row at 27 + 34 / 10
  EXPECT_EQ(at(18, 29), kFace);
}

// The classic look: raised arrow boxes with their glyphs, the raised thumb.
TEST_F(ScrollBars, HorizontalBarDrawsArrowsAndThumb) {
  auto& h = make("H", "VB.HScrollBar", gfx::Rect::xywh(40, 10, 100, 17));
  let(h, "Min", Variant(std::int16_t{-200}));
  let(h, "Max", Variant(std::int16_t{200}));
  EXPECT_EQ(at(40, 18), kLight);    // the left arrow's box
  EXPECT_EQ(at(56, 18), kShadow);
  EXPECT_EQ(at(47, 18), kText);     // its glyph's apex, pointing left
  EXPECT_EQ(at(81, 18), kLight);    // the thumb from 41 in
  EXPECT_EQ(at(80, 18), kFace);
  EXPECT_EQ(at(97, 18), kShadow);
  d.moveTo(135, 18);
  d.press();
  EXPECT_EQ(at(125, 10), kShadow);  // the right arrow held: flat
  d.release();
  EXPECT_EQ(at(125, 10), kLight);
}

// --------------------------------------------------------------------- ListBox

// A list at (10, 10), 80 x 52: rows 12 high inside the 2-pixel border, four
// in view, the bar's 17 pixels at the right from x 71 once they do not fit.
struct ListBoxes : Classic {
  host::ControlSite& list = make("L", "VB.ListBox", gfx::Rect::xywh(10, 10, 80, 52));
  ListBoxes() {
    for (int i = 0; i < 10; ++i) call(list, "AddItem", {Variant("i" + std::to_string(i))});
    d.events.clear();
  }
  std::int32_t num(const char* prop) { return get(list, prop).toInt32(); }
};

TEST_F(ListBoxes, SelectionByMouseKeysAndCodeRaisesClickOnChange) {
  EXPECT_EQ(num("ListCount"), 10);
  EXPECT_EQ(num("NewIndex"), 9);
  EXPECT_EQ(num("ListIndex"), -1);
  struct Case {
    const char* how;
    std::function<void()> act;
    std::int32_t listIndex, topIndex;
    const char* events;
  } cases[] = {
      {"press on the second row", [&] { clickAt(20, 30); }, 1, 0, "L.Click"},
      {"drag to the fourth", [&] { d.moveTo(20, 30); d.press(); d.moveTo(20, 50); d.release(); }, 3, 0, "L.Click"},
      {"down", [&] { d.key(win::VK_DOWN); }, 4, 1, "L.Click"},
      {"end", [&] { d.key(win::VK_END); }, 9, 6, "L.Click"},
      {"home", [&] { d.key(win::VK_HOME); }, 0, 0, "L.Click"},
      {"page down", [&] { d.key(win::VK_NEXT); }, 3, 0, "L.Click"},
      {"the bar's down arrow", [&] { clickAt(80, 55); }, 3, 1, "L.Scroll"},
      {"ListIndex by code", [&] { let(list, "ListIndex", Variant(std::int32_t{8})); }, 8, 5, "L.Click"},
      {"the same again", [&] { let(list, "ListIndex", Variant(std::int32_t{8})); }, 8, 5, ""},
      {"double click", [&] { clickAt(20, 18); d.windows.inputDoubleClick(win::VK_LBUTTON); d.release(); }, 5, 5,
       "L.Click | L.DblClick"},
  };
  for (const auto& c : cases) {
    d.events.clear();
    c.act();
    EXPECT_EQ(num("ListIndex"), c.listIndex) << c.how;
    EXPECT_EQ(num("TopIndex"), c.topIndex) << c.how;
    EXPECT_EQ(only(d.events, {"L.Click", "L.DblClick", "L.Scroll"}), c.events) << c.how;
  }
  EXPECT_EQ(get(list, "Text").toString(), "i5");
}

TEST_F(ListBoxes, ItemsFollowAddRemoveAndClear) {
  let(list, "ListIndex", Variant(std::int32_t{3}));
  call(list, "RemoveItem", {Variant(std::int32_t{1})});
  EXPECT_EQ(num("ListIndex"), 2);  // the selection follows its item
  EXPECT_EQ(num("NewIndex"), -1);
  call(list, "AddItem", {Variant("x"), Variant(std::int32_t{0})});
  EXPECT_EQ(num("NewIndex"), 0);
  EXPECT_EQ(get(list, "Text").toString(), "i3");
  letProperty(*list.extenderObject(), "ItemData", Variant(std::int32_t{7}), {Variant(std::int32_t{0})});
  EXPECT_EQ(getProperty(*list.extenderObject(), "ItemData", {Variant(std::int32_t{0})}).toInt32(), 7);
  EXPECT_EQ(getProperty(*list.extenderObject(), "List", {Variant(std::int32_t{99})}).toString(), "");
  EXPECT_EQ(errorOf([&] { letProperty(*list.extenderObject(), "ItemData", Variant(1), {Variant(std::int32_t{99})}); }),
            381);
  EXPECT_EQ(errorOf([&] { call(list, "RemoveItem", {Variant(std::int32_t{10})}); }), 5);
  EXPECT_EQ(errorOf([&] { call(list, "AddItem", {Variant("y"), Variant(std::int32_t{12})}); }), 5);
  EXPECT_EQ(errorOf([&] { let(list, "ListIndex", Variant(std::int32_t{10})); }), 380);
  call(list, "Clear");
  EXPECT_EQ(num("ListCount"), 0);
  EXPECT_EQ(num("ListIndex"), -1);
  let(list, "Sorted", Variant(true));
  for (const char* t : {"b", "A", "c"}) call(list, "AddItem", {Variant(t)});
  EXPECT_EQ(getProperty(*list.extenderObject(), "List", {Variant(std::int32_t{0})}).toString(), "A");
  EXPECT_EQ(getProperty(*list.extenderObject(), "List", {Variant(std::int32_t{1})}).toString(), "b");
  EXPECT_EQ(num("NewIndex"), 2);
}

TEST_F(ListBoxes, RowsBorderAndBarInTheClassicColours) {
  let(list, "ListIndex", Variant(std::int32_t{1}));
  EXPECT_EQ(at(10, 10), kShadow);  // sunken border
  EXPECT_EQ(at(11, 11), kDark);
  EXPECT_EQ(at(89, 61), kLight);
  EXPECT_EQ(at(14, 16), kText);    // "i0" from x 14 on its white row
  EXPECT_EQ(at(60, 16), kLight);
  EXPECT_EQ(at(14, 28), kLight);   // "i1" selected: white on the highlight
  EXPECT_EQ(at(60, 28), 0x0A246Au);
  EXPECT_EQ(at(71, 12), kLight);   // the bar's up arrow box
  EXPECT_EQ(at(70, 16), kLight);   // the rows end before it
  call(list, "Clear");
  EXPECT_EQ(at(75, 16), kLight);   // no bar without rows to scroll
}

// -------------------------------------------------------------------- ComboBox

// A combo box at (10, 10), 100 x 21 with "a0" to "a9": the drop button's 17
// pixels at the right inside the border; the list floats from y 31, rows 12
// high inside its one-pixel frame.
struct Combos : Classic {
  host::ControlSite& combo = make("C", "VB.ComboBox", gfx::Rect::xywh(10, 10, 100, 21));
  Combos() {
    for (int i = 0; i < 10; ++i) call(combo, "AddItem", {Variant("a" + std::to_string(i))});
    d.events.clear();
  }
  std::int32_t num(const char* prop) { return get(combo, prop).toInt32(); }
  std::string text() { return get(combo, "Text").toString(); }
  // What the user sees, the floating list included.
  gfx::Rgb seen(int x, int y) {
    auto out = d.form->compose();
    host::drawOwnedWindows(d.windows, d.form->hwnd(), *out, d.windows.clientToScreen(d.form->hwnd(), {0, 0}));
    return out->pixel(x, y) & 0xFFFFFF;
  }
  bool open() {
    for (win::Hwnd h : d.windows.topLevelWindows())
      if (d.windows.className(h) == "ComboLBox" && d.windows.isVisible(h)) return true;
    return false;
  }
};

TEST_F(Combos, DropDownListOpensBelowAndReturnsAChoice) {
  let(combo, "Style", Variant(std::int16_t{2}));
  EXPECT_EQ(text(), "");
  struct Case {
    const char* how;
    std::function<void()> act;
    bool open;
    std::int32_t listIndex;
    const char* events;
  } cases[] = {
      {"press on the box", [&] { clickAt(40, 20); }, true, -1, "C.DropDown"},
      {"click on the third row", [&] { d.moveTo(40, 62); d.press(); d.release(); }, false, 2, "C.Click"},
      {"down key", [&] { d.key(win::VK_DOWN); }, false, 3, "C.Click"},
      {"F4, down, enter", [&] { d.key(win::VK_F1 + 3); d.key(win::VK_DOWN); d.key(win::VK_RETURN); }, false, 4,
       "C.DropDown | C.Click"},
      {"open, click outside", [&] { clickAt(40, 20); clickAt(180, 20); }, false, 4, "C.DropDown"},
      {"open, esc", [&] { clickAt(100, 20); d.key(win::VK_ESCAPE); }, false, 4, "C.DropDown"},
      {"Text by code", [&] { let(combo, "Text", Variant("a7")); }, false, 7, "C.Click"},
      {"ListIndex by code", [&] { let(combo, "ListIndex", Variant(std::int32_t{1})); }, false, 1, "C.Click"},
  };
  for (const auto& c : cases) {
    d.events.clear();
    c.act();
    EXPECT_EQ(open(), c.open) << c.how;
    EXPECT_EQ(num("ListIndex"), c.listIndex) << c.how;
    EXPECT_EQ(only(d.events, {"C.Click", "C.Change", "C.DropDown"}), c.events) << c.how;
  }
  EXPECT_EQ(text(), "a1");
  EXPECT_EQ(errorOf([&] { let(combo, "Text", Variant("zz")); }), 383);
  EXPECT_EQ(errorOf([&] { call(combo, "RemoveItem", {Variant(std::int32_t{10})}); }), 5);
}

TEST_F(Combos, TheFloatingListAndTheBoxInTheClassicLook) {
  let(combo, "Style", Variant(std::int16_t{2}));
  let(combo, "ListIndex", Variant(std::int32_t{0}));
  EXPECT_EQ(seen(10, 10), kShadow);  // sunken box
  EXPECT_EQ(seen(11, 11), kDark);
  EXPECT_EQ(seen(91, 12), kLight);   // the raised drop button from x 91
  EXPECT_EQ(seen(100, 20), kText);   // its arrow
  EXPECT_EQ(seen(15, 20), kText);    // "a0" in the box
  clickAt(40, 20);                   // focused and open: the box's text in the highlight colours
  EXPECT_EQ(seen(40, 20), 0x0A246Au);
  EXPECT_EQ(seen(91, 12), kShadow);  // the button stays down while the list is open
  EXPECT_EQ(seen(10, 31), kText);    // the list's black frame
  EXPECT_EQ(seen(40, 38), 0x0A246Au);  // the chosen row lit
  EXPECT_EQ(seen(40, 50), kLight);
  d.moveTo(40, 50);
  EXPECT_EQ(seen(40, 50), 0x0A246Au);  // the row under the pointer lit
  EXPECT_EQ(seen(40, 38), kLight);
  EXPECT_EQ(seen(93, 32), kLight);  // ten rows, eight in view: the bar's up arrow box at the right
  EXPECT_EQ(seen(100, 40), kText);  // and its glyph
  clickAt(100, 120);                 // its down arrow: a row up, the list stays
  EXPECT_TRUE(open());
  EXPECT_EQ(seen(40, 38), 0x0A246Au);
  clickAt(180, 80);
  EXPECT_EQ(seen(40, 50), kForm);    // closed
}

TEST_F(Combos, DropDownComboEditsItsTextAndChoosesFromTheList) {
  auto& other = d.place("P", gfx::Rect::xywh(150, 10, 20, 20));
  EXPECT_EQ(text(), "C");  // a new combo shows its name
  clickAt(40, 20);         // on the edit: the focus goes into it
  d.events.clear();
  d.windows.sendKeys("{End}xy");
  EXPECT_EQ(text(), "Cxy");
  EXPECT_EQ(only(d.events, {"C.Change", "C.Click"}), "C.Change | C.Change");
  d.events.clear();
  d.key(win::VK_DOWN);  // the edit's keys reach the box first
  EXPECT_EQ(text(), "a0");
  EXPECT_EQ(only(d.events, {"C.Change", "C.Click"}), "C.Click");
  d.events.clear();
  clickAt(100, 20);  // the button
  d.moveTo(40, 50);
  d.press();
  d.release();
  EXPECT_EQ(text(), "a1");
  EXPECT_EQ(num("ListIndex"), 1);
  EXPECT_EQ(only(d.events, {"C.Change", "C.Click", "C.DropDown"}), "C.DropDown | C.Click");
  d.events.clear();
  let(combo, "Text", Variant("free"));
  EXPECT_EQ(only(d.events, {"C.Change", "C.Click"}), "C.Change");
  EXPECT_EQ(num("ListIndex"), 1);
  other.setFocus();
  let(combo, "Style", Variant(std::int16_t{2}));
  EXPECT_EQ(text(), "a1");
  call(combo, "Clear");
  EXPECT_EQ(num("ListCount"), 0);
  EXPECT_EQ(text(), "");
}

// ------------------------------------------------------------------- Resources

// Painting, changing and destroying each of them (the combo box with its
// list open, the scroll bar held) leaves no drawing object behind.
TEST_F(Classic, EveryStockControlReleasesWhatItMade) {
  const char* classes[] = {"VB.Timer", "VB.Image", "VB.Frame", "VB.CommandButton", "VB.CheckBox",
                           "VB.OptionButton", "VB.HScrollBar", "VB.VScrollBar", "VB.ListBox", "VB.ComboBox"};
  for (const char* cls : classes) {
    const auto before = gfx::liveCounts();
    auto& c = make("X", cls, gfx::Rect::xywh(10, 10, 60, 20));
    let(c, "Enabled", Variant(false));
    let(c, "Enabled", Variant(true));
    if (std::string(cls) == "VB.ListBox" || std::string(cls) == "VB.ComboBox")
      for (int i = 0; i < 12; ++i) call(c, "AddItem", {Variant("row")});
    d.moveTo(65, 15);
    d.press();  // holds a bar's arrow, opens the combo box's list
    d.windows.advance(500);
    d.form->destroy("X");
    d.release();
    d.windows.advance(500);
    EXPECT_EQ(gfx::liveCounts(), before) << cls;
  }
}

}  // namespace
}  // namespace probe
