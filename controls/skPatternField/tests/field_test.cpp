// The field on a form: segments made by the format, values in and out,
// typing through the real edit windows, focus and leaving, the spin buttons
// with their repeat, painting and persistence.

#include <gtest/gtest.h>

#include "control_testing/harness.h"
#include "control_testing/read_sequence.h"
#include "foundation/messages.h"
#include "foundation/type_info.h"
#include "host/stock_controls.h"
#include "skPatternField/skPatternField.h"

namespace skPatternFieldLib {
namespace {

using foundation::Variant;

struct Field : ::testing::Test {
  control_testing::FormHarness h{{&skPatternFieldClassInfo()}};
  std::vector<std::string> events;
  void SetUp() override {
    host::registerStockControls(h.registry);
    h.listen([this](host::ControlSite& s, const foundation::EventInfo& e, std::span<Variant> args) {
      if (e.name == "MouseMove") return;
      std::string line = s.name() + "." + e.name;
      if (e.name == "FormatError") line += "(" + args[0].toString() + ")";
      events.push_back(line);
    });
  }
  host::ControlSite& place(const std::string& name = "pf", gfx::Rect r = gfx::Rect::xywh(10, 10, 120, 22)) {
    return h.form->create(name, "skPatternField", r);
  }
  static skPatternField& field(host::ControlSite& s) { return static_cast<skPatternField&>(s.control()); }
  std::vector<std::string> texts(skPatternField& f) {
    std::vector<std::string> t;
    for (int i = 0; i < f.segmentCountNow(); ++i) t.push_back(f.segmentText(i));
    return t;
  }
  // The focus into segment i with its text selected, as a click and a
  // drag over it leave it.
  void focus(skPatternField& f, int i) {
    h.windows.setFocus(f.segment(i)->site().surface().hWnd());
    h.settle();
    foundation::letProperty(*f.segment(i), "SelStart", Variant(std::int32_t{0}));
    foundation::letProperty(*f.segment(i), "SelLength", Variant(std::int32_t{99}));
  }
  void type(std::string_view keys) {
    h.windows.sendKeys(keys);
    h.settle();
  }
  std::string joined() {
    std::string s;
    for (const auto& e : events) s += (s.empty() ? "" : " | ") + e;
    events.clear();
    return s;
  }
};

TEST_F(Field, TheFormatMakesItsSegments) {
  auto& f = field(place());
  EXPECT_EQ(f.Value(), "");  // a new field is empty
  struct Case {
    std::int32_t format;
    int segments;
    const char* value;
  };
  const Case cases[] = {{22, 3, "0:00:00"}, {24, 4, "0.0.0.0"}, {20, 1, "0"}, {23, 3, "2024-03-07"}, {0, 1, ""}};
  for (const Case& c : cases) {
    f.setMaskFormat(c.format);
    EXPECT_EQ(f.segmentCountNow(), c.segments) << c.format;
    if (c.format != 23) {
      EXPECT_EQ(f.Value(), c.value) << c.format;
    }
  }
}

// Typing through the segment's own edit window: the key filter, the
// normalisation and one Change for each key that changed the value.
TEST_F(Field, TypingAnInteger) {
  auto& f = field(place());
  f.setMaskFormat(20);
  focus(f, 0);
  events.clear();
  struct Step {
    const char* keys;
    const char* shown;
    const char* raised;
  };
  const Step steps[] = {
      {"0", "0", ""},        {"0", "0", ""},           {"7", "7", "pf.Change"},
      {"-", "-7", "pf.Change"}, {"-", "-7", ""},       {"x", "-7", ""},
  };
  for (const Step& s : steps) {
    type(s.keys);
    EXPECT_EQ(f.segmentText(0), s.shown) << s.keys;
    std::string raised;
    for (const auto& e : events)
      if (e == "pf.Change") raised += (raised.empty() ? "" : " | ") + e;
    EXPECT_EQ(raised, s.raised) << s.keys;
    events.clear();
  }
}

TEST_F(Field, TypingADecimalShiftsItsDigitsIn) {
  auto& f = field(place());
  f.setMaskFormat(21);
  f.setFormatString("0.00;100");
  f.setValue("0");
  focus(f, 0);
  type("{END}");
  std::vector<std::string> shown;
  for (const char* k : {"1", "2", "3", "{BS}", "9", "9", "9"}) {
    type(k);
    shown.push_back(f.segmentText(0));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"0.01", "0.12", "1.23", "0.12", "1.29", "12.99", "12.99"}));
}

TEST_F(Field, TypingMovesThroughTheSegments) {
  auto& f = field(place());
  f.setMaskFormat(22);
  focus(f, 0);
  type("12");
  EXPECT_EQ(f.CurrentSegment(), 1);  // a full hour moves on
  type("3");
  EXPECT_EQ(texts(f), (std::vector<std::string>{"12", "3", "00"}));
  type(".");
  EXPECT_EQ(f.CurrentSegment(), 2);
  EXPECT_EQ(texts(f)[1], "03");  // left with two digits
  EXPECT_EQ(f.Value(), "12:03:00");
  // Backspace at the start of a segment takes the last digit of the one before.
  h.windows.setFocus(f.segment(1)->site().surface().hWnd());
  h.settle();
  foundation::letProperty(*f.segment(1), "SelStart", Variant(std::int32_t{0}));
  foundation::letProperty(*f.segment(1), "SelLength", Variant(std::int32_t{0}));
  type("{BS}");
  EXPECT_EQ(f.CurrentSegment(), 0);
  EXPECT_EQ(texts(f)[0], "1");
  EXPECT_EQ(texts(f)[1], "03");
}

TEST_F(Field, AddressAndDateFilters) {
  auto& f = field(place());
  f.setMaskFormat(24);
  focus(f, 0);
  type("{BS}01");  // the selected 0 replaced; a leading zero refused
  EXPECT_EQ(texts(f)[0], "0");
  f.setValue("1.2.3.4");
  focus(f, 1);
  type("256");
  EXPECT_EQ(texts(f)[1], "25");

  f.setMaskFormat(23);
  f.setValue("2024-01-31");
  focus(f, 1);
  type("2");  // 31 February: the day follows the month
  EXPECT_EQ(texts(f), (std::vector<std::string>{"2024", "2", "29"}));
  f.setValue("2023-04-01");
  focus(f, 2);
  type("31");
  EXPECT_EQ(texts(f)[2], "3");
}

TEST_F(Field, YearsOfOneOrTwoDigitsTakeTheCentury) {
  auto& f = field(place());
  f.setMaskFormat(23);
  f.setDoubleDigit(19);
  f.setValue("2024-03-07");
  focus(f, 0);
  type("98 ");
  EXPECT_EQ(texts(f)[0], "1998");
  EXPECT_EQ(f.Value(), "1998-03-07");
}

TEST_F(Field, RefusedValuesFollowErrorProcessing) {
  auto& f = field(place());
  f.setMaskFormat(22);
  f.setValue("9:05");
  f.setErrorProcessing(skPFErrProceRaiseEvent);
  events.clear();
  f.setValue("25:00:00");
  EXPECT_EQ(joined(), "pf.FormatError(25:00:00)");
  EXPECT_EQ(f.Value(), "9:05:00");
  f.setErrorProcessing(skPFErrProceNoChange);
  f.setValue("x");
  EXPECT_EQ(f.Value(), "9:05:00");
  EXPECT_EQ(joined(), "");
  f.setErrorProcessing(skPFErrProceNull);
  f.setValue("x");
  EXPECT_EQ(f.Value(), "00:00:00");

  f.setMaskFormat(20);
  f.setFormatString("10;99");
  f.setErrorProcessing(skPFErrProceNull);
  f.setValue("5");
  EXPECT_EQ(f.segmentText(0), "0");
  f.setFormatString("-1,000;1,000");
  f.setValue("1000");
  EXPECT_EQ(f.segmentText(0), "1,000");
  f.setValue("1500");
  EXPECT_EQ(f.segmentText(0), "0");
}

// The range of 10..99 can be typed from its first digit; leaving the
// segment enforces it.
TEST_F(Field, LeavingANumberEnforcesTheRange) {
  auto& a = field(place("a"));
  field(place("b", gfx::Rect::xywh(10, 60, 120, 22)));
  a.setMaskFormat(20);
  a.setFormatString("10;99");
  a.setValue("42");
  a.setErrorProcessing(skPFErrProceRaiseEvent);
  focus(a, 0);
  type("5");
  EXPECT_EQ(a.segmentText(0), "5");
  type("{Tab}");
  EXPECT_EQ(a.segmentText(0), "42");
  EXPECT_NE(joined().find("a.FormatError(5)"), std::string::npos);
}

TEST_F(Field, DoubleDigitOutsideTenTo99ShowsItsMessage) {
  auto& f = field(place());
  f.setDoubleDigit(100);
  EXPECT_EQ(f.DoubleDigit(), 20);
  ASSERT_EQ(h.windows.recordedMessageBoxes().size(), 1u);
  EXPECT_EQ(h.windows.recordedMessageBoxes()[0].text, "请输入一个10到99之间的整数");
  EXPECT_EQ(h.windows.recordedMessageBoxes()[0].style, 64u);
  f.setDoubleDigit(19);
  EXPECT_EQ(f.DoubleDigit(), 19);
}

TEST_F(Field, ArrowKeysStepWithoutSpinButtons) {
  auto& f = field(place());
  f.setMaskFormat(20);
  f.setFormatString("0;10");
  f.setValue("10");
  focus(f, 0);
  type("{UP}");
  EXPECT_EQ(f.segmentText(0), "0");
  f.setWrap(false);
  type("{DOWN}");
  EXPECT_EQ(f.segmentText(0), "0");
  f.setStep(2.5F);  // steps by 2 here, never by 25
  type("{UP}");
  EXPECT_EQ(f.segmentText(0), "2");
}

TEST_F(Field, CtrlVPastesByTheFormat) {
  auto& f = field(place());
  f.setMaskFormat(2);
  focus(f, 0);
  h.windows.setClipboardText("hello");
  type("^v");
  EXPECT_EQ(f.Value(), "HELLO");
  f.setMaskFormat(22);
  focus(f, 0);
  h.windows.setClipboardText("12:30:45");
  type("^v");
  EXPECT_EQ(f.Value(), "12:30:45");
  f.setMaskFormat(20);
  focus(f, 0);
  h.windows.setClipboardText("3.9");
  type("^v");
  EXPECT_EQ(f.Value(), "3");
}

TEST_F(Field, PersistenceReadsInTheTablesOrder) {
  auto& s = place();
  EXPECT_EQ(control_testing::readSequenceMismatch(s.control()), "");
  // AutoTab's bag default is the integer 1, so it is always stored; the skin too.
  EXPECT_EQ(control_testing::keys(h.form->save("pf")), (std::vector<std::string>{"AutoTab", "Skin"}));
}

TEST_F(Field, ATextLimitCutsAndMovesOn) {
  auto& f = field(place("a"));
  auto& next = place("b", gfx::Rect::xywh(10, 60, 120, 22));
  f.setFormatString("5");
  focus(f, 0);
  type("abcd");
  EXPECT_EQ(h.windows.focus(), f.segment(0)->site().surface().hWnd());
  type("e");  // the fifth character moves on to the next control
  EXPECT_EQ(f.Value(), "abcde");
  EXPECT_NE(h.windows.focus(), f.segment(0)->site().surface().hWnd());
  EXPECT_TRUE(h.windows.isChild(next.hwnd(), h.windows.focus()));
  f.setAutoTab(false);
  f.setValue("abcdefg");
  EXPECT_EQ(f.Value(), "abcde");
}

TEST_F(Field, LockedSegmentsRefuseTypingButStep) {
  auto& f = field(place());
  f.setMaskFormat(22);
  f.setLocked(true);
  focus(f, 1);
  type("3");
  EXPECT_EQ(f.Value(), "0:00:00");
  type("{UP}");
  EXPECT_EQ(f.Value(), "0:1:00");
}

TEST_F(Field, CtrlASelectsTheFocusedSegmentOnly) {
  auto& f = field(place());
  f.setMaskFormat(24);
  f.setValue("10.20.30.40");
  focus(f, 2);
  type("{END}^a");
  EXPECT_EQ(foundation::getProperty(*f.segment(2), "SelLength").toInt32(), 2);
  EXPECT_EQ(foundation::getProperty(*f.segment(1), "SelLength").toInt32(), 0);
}

TEST_F(Field, AFormatOutsideTheListRefusesEveryValue) {
  auto& f = field(place());
  f.setMaskFormat(7);
  EXPECT_EQ(f.segmentCountNow(), 1);
  f.setErrorProcessing(skPFErrProceRaiseEvent);
  events.clear();
  f.setValue("x");
  EXPECT_EQ(joined(), "pf.FormatError(x)");
}

TEST_F(Field, ThePointerOverASegmentIsStillInside) {
  place();
  h.move(10 + 60, 10 + 1);  // the surface, above the segment
  h.move(10 + 60, 10 + 10);  // the segment
  h.wait(200);
  EXPECT_EQ(joined(), "pf.MouseInto");
  h.move(300, 300);
  h.wait(60);
  EXPECT_EQ(joined(), "pf.MouseLeave");
}

TEST_F(Field, AlignmentAndFormatStringFollowTheFormat) {
  auto& f = field(place());
  f.setAlignment(skPFAlignmentAverage);  // one segment: ignored
  EXPECT_EQ(f.Alignment(), skPFAlignmentLeft);
  f.setMaskFormat(22);
  f.setAlignment(skPFAlignmentAverage);
  f.setValue("9:30");
  f.setMaskFormat(0);
  EXPECT_EQ(f.Alignment(), skPFAlignmentLeft);
  EXPECT_EQ(f.FormatString(), "0");
  EXPECT_EQ(f.Value(), "");
  f.setAlignment(skPFAlignmentRight);
  EXPECT_EQ(foundation::getProperty(*f.segment(0), "Alignment").toInt32(), 1);
  f.setMaskFormat(21);
  EXPECT_EQ(f.FormatString(), "-922,337,203,685,477.5808;922,337,203,685,477.5807");
  EXPECT_EQ(f.Value(), "0.0000");
  f.setFormatString("0;100");
  f.setValue("12.5");
  EXPECT_EQ(f.Value(), "12.5");  // one decimal: the minimum has one character
  f.setFormatString("0.00;10");  // clamps the value into the new range
  EXPECT_EQ(f.Value(), "10.00");
}

// --- layout and painting of the segments (test font: digits 6 wide, 12 high) --------------------

TEST_F(Field, SegmentsAreArrangedByAlignment) {
  auto& f = field(place());  // 120 x 22: segments on row 5, 116 pixels to share
  f.setMaskFormat(22);
  struct Case {
    std::int32_t alignment;
    std::vector<int> lefts;  // segment 0, separator 0, segment 1, separator 1, segment 2
    int width;
  };
  const Case cases[] = {
      {skPFAlignmentLeft, {2, 14, 20, 32, 38}, 12},
      {skPFAlignmentRight, {68, 80, 86, 98, 104}, 12},
      {skPFAlignmentCenter, {34, 46, 52, 64, 70}, 12},
      {skPFAlignmentAverage, {2, 37, 43, 78, 84}, 35},
  };
  for (const Case& c : cases) {
    f.setAlignment(c.alignment);
    auto rect = [&](const foundation::ControlPtr& k) { return h.windows.rectInParent(k->site().surface().hWnd()); };
    const auto s0 = rect(f.segment(0)), s1 = rect(f.segment(1)), s2 = rect(f.segment(2));
    EXPECT_EQ((std::vector<int>{s0.left, s1.left, s2.left}), (std::vector<int>{c.lefts[0], c.lefts[2], c.lefts[4]}))
        << c.alignment;
    EXPECT_EQ(s1.width(), c.width) << c.alignment;
    EXPECT_EQ(s0.top, 5);
    EXPECT_EQ(s0.height(), 12);
  }
}

TEST_F(Field, HeightIsEvenAndFitsTheText) {
  auto& s = place("pf", gfx::Rect::xywh(10, 10, 120, 13));
  h.settle();
  EXPECT_EQ(gfx::roundHalfEven(s.surface().scaleHeight()), 16);  // the segment's 12 + 4
  auto& odd = place("odd", gfx::Rect::xywh(10, 40, 120, 23));
  h.settle();
  EXPECT_EQ(gfx::roundHalfEven(odd.surface().scaleHeight()), 24);
}

TEST_F(Field, SegmentsAndSeparatorsShowTheirColours) {
  auto& f = field(place());
  f.setMaskFormat(22);
  f.setValue("9:00:00");
  h.settle();
  auto pixel = [&](int x, int y) { return h.form->compose()->pixel(10 + x, 10 + y); };
  // Separator ":" at 14 and the minute "00" at 20, both drawn from row 5.
  EXPECT_EQ(pixel(16, 9), gfx::rgb(0, 0, 0));
  EXPECT_EQ(pixel(22, 9), gfx::rgb(0, 0, 0));
  EXPECT_EQ(pixel(22, 15), gfx::rgb(255, 255, 255));  // below the digits: BackColor
  EXPECT_EQ(pixel(0, 0), gfx::rgb(0x5F, 0x9E, 0xD1));   // the outline in BorderColor
  f.setForeColor(0x000000FF);
  f.setBackColor(0x00E0FFE0);
  h.settle();
  EXPECT_EQ(pixel(16, 9), gfx::rgb(255, 0, 0));
  EXPECT_EQ(pixel(22, 9), gfx::rgb(255, 0, 0));
  EXPECT_EQ(pixel(22, 15), gfx::rgb(0xE0, 0xFF, 0xE0));
  EXPECT_EQ(pixel(60, 2), gfx::rgb(0xE0, 0xFF, 0xE0));  // the surface's fill
  f.setEnabled(false);
  h.settle();
  EXPECT_EQ(pixel(16, 9), gfx::rgb(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(pixel(22, 9), gfx::rgb(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(pixel(0, 0), gfx::rgb(0xC0, 0xC0, 0xC0));
}

// --- spin buttons -------------------------------------------------------------------------

// A skin whose every face cell is a flat colour of its own; the glyph cells
// are magenta with one pixel of their own colour in the middle.
gfx::Rgb faceColour(int orientation, int state, int button) {
  return gfx::rgb(static_cast<std::uint8_t>(40 + 50 * state), static_cast<std::uint8_t>(60 + 100 * button),
                  static_cast<std::uint8_t>(orientation == 1 ? 30 : 200));
}
constexpr gfx::Rgb kGlyph = gfx::rgb(1, 2, 3), kPaleGlyph = gfx::rgb(4, 5, 6);

foundation::PicturePtr testSkin() {
  auto bmp = std::make_shared<gfx::Bitmap>(kSkinWidth, kSkinHeight);
  bmp->fill(gfx::rgb(255, 0, 255));
  for (int s = 0; s < 4; ++s)
    for (int b = 0; b < 2; ++b) {
      for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 18; ++x) bmp->setPixel(18 * s + x, 9 * b + y, faceColour(1, s, b));
      for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 9; ++x) bmp->setPixel(18 * s + 9 * (1 - b) + x, 18 + y, faceColour(2, s, b));
    }
  for (int g = 0; g < 2; ++g) {
    const gfx::Rgb c = g == 0 ? kGlyph : kPaleGlyph;
    bmp->setPixel(72 + 18 * g + 9, 4, c);
    bmp->setPixel(72 + 18 * g + 9, 13, c);
    bmp->setPixel(72 + 18 * g + 4, 27, c);
    bmp->setPixel(72 + 18 * g + 13, 27, c);
  }
  return gfx::Picture::fromBitmap(std::move(bmp));
}

struct Spin : Field {
  // A field at form (10, 10), 120 x 22: vertical buttons from x 111 to 128,
  // the up one on rows 11..20, the down one on rows 21..30.
  skPatternField& spinField(std::int32_t orientation = 1) {
    auto& f = field(place());
    f.setSkin(testSkin());
    f.setMaskFormat(20);
    f.setFormatString("0;100");
    f.setOrientation(orientation);
    h.settle();
    return f;
  }
  gfx::Rgb pixel(int x, int y) { return h.form->compose()->pixel(x, y); }
};

TEST_F(Spin, RectanglesFollowTheLayout) {
  auto& f = spinField(1);
  ASSERT_NE(f.upDown(), nullptr);
  EXPECT_EQ(f.upDown()->GetButtonRect(0), (UpDownButton::Rect{101, 1, 119, 11}));
  EXPECT_EQ(f.upDown()->GetButtonRect(1), (UpDownButton::Rect{101, 11, 119, 21}));
  f.setOrientation(2);
  EXPECT_EQ(f.upDown()->GetButtonRect(1), (UpDownButton::Rect{101, 1, 110, 21}));
  EXPECT_EQ(f.upDown()->GetButtonRect(0), (UpDownButton::Rect{110, 1, 119, 21}));
}

TEST_F(Spin, ButtonsShowTheirStatesFromTheSkin) {
  auto& f = spinField(1);
  const int upX = 10 + 105, upY = 10 + 3, downY = 10 + 18;
  EXPECT_EQ(pixel(upX, upY), faceColour(1, 0, 0));
  EXPECT_EQ(pixel(upX, downY), faceColour(1, 0, 1));
  EXPECT_EQ(pixel(10 + 101 + 9, 10 + 2 + 4), kGlyph);  // the glyph, centred on the face
  h.move(upX, upY);
  EXPECT_EQ(pixel(upX, upY), faceColour(1, 1, 0));
  h.down();
  EXPECT_EQ(pixel(upX, upY), faceColour(1, 2, 0));
  h.up();
  EXPECT_EQ(pixel(upX, upY), faceColour(1, 1, 0));
  h.move(upX, downY);
  EXPECT_EQ(pixel(upX, upY), faceColour(1, 0, 0));
  EXPECT_EQ(pixel(upX, downY), faceColour(1, 1, 1));
  f.setEnabled(false);
  h.settle();
  EXPECT_EQ(pixel(upX, upY), faceColour(1, 3, 0));
  EXPECT_EQ(pixel(10 + 101 + 9, 10 + 2 + 4), kPaleGlyph);
  // The outline in DisabledTextColor (C0C0C0).
  EXPECT_EQ(pixel(10, 10), gfx::rgb(0xC0, 0xC0, 0xC0));
  f.setEnabled(true);
  h.settle();
  EXPECT_EQ(pixel(10, 10), gfx::rgb(0x5F, 0x9E, 0xD1));
  h.move(0, 0);
  h.wait(60);  // the hover tick finds the pointer gone
  f.setOrientation(2);
  h.settle();
  EXPECT_EQ(pixel(10 + 105, 10 + 10), faceColour(2, 0, 1));  // left: down
  EXPECT_EQ(pixel(10 + 114, 10 + 10), faceColour(2, 0, 0));  // right: up
}

// A held button steps 500 ms after the press, then every 100 ms; the click
// of the release steps once more.
TEST_F(Spin, HoldingRepeats) {
  struct Case {
    std::uint64_t heldMs;
    const char* value;
  };
  const Case cases[] = {{100, "1"}, {499, "1"}, {500, "2"}, {1000, "7"}};
  for (const Case& c : cases) {
    auto& f = spinField(1);
    f.setValue("0");
    h.move(10 + 105, 10 + 3);
    h.down();
    h.wait(c.heldMs);
    h.up();
    EXPECT_EQ(f.Value(), c.value) << c.heldMs;
    h.form->destroy("pf");
  }
}

TEST_F(Spin, DraggingOffStopsTheRepeatAndADoubleClickStepsTwice) {
  auto& f = spinField(1);
  f.setValue("0");
  h.move(10 + 105, 10 + 3);
  h.down();
  h.wait(600);  // two steps
  h.move(10 + 50, 10 + 3);
  h.wait(1000);
  EXPECT_EQ(f.Value(), "2");
  h.up();
  f.setValue("0");
  h.move(10 + 105, 10 + 18);
  h.dblclick();
  EXPECT_EQ(f.Value(), "99");  // wraps below 0 to 100, then steps down again
}

TEST_F(Spin, PaintingReleasesWhatItMade) {
  auto& f = spinField(1);
  h.settle();
  const auto before = gfx::liveCounts();
  f.setOrientation(2);
  h.settle();
  h.move(10 + 105, 10 + 3);
  h.down();
  h.up();
  (void)h.form->compose();
  EXPECT_EQ(gfx::liveCounts(), before);
}

// --- the paste watcher ------------------------------------------------------------------------

struct Watch : Field {
  win::Hwnd hwndOf(skPatternField& f, int i) { return f.segment(i)->site().surface().hWnd(); }
  // The edit's own paste command, as its context menu sends it.
  void menuPaste(skPatternField& f, int i) {
    h.windows.sendMessage(hwndOf(f, i), foundation::WM_PASTE, 0, 0);
    h.settle();
  }
};

TEST_F(Watch, EachFieldPastesOnlyIntoItselfAndGivesTheProcedureBack) {
  auto& a = field(place("a"));
  auto& b = field(place("b", gfx::Rect::xywh(10, 60, 120, 22)));
  a.setMaskFormat(2);
  b.setMaskFormat(2);
  h.windows.setClipboardText("hello 1");
  focus(a, 0);
  EXPECT_EQ(a.watcher()->hWndTarget(), hwndOf(a, 0));
  menuPaste(a, 0);
  focus(b, 0);
  EXPECT_EQ(a.watcher()->hWndTarget(), 0u);
  menuPaste(b, 0);
  EXPECT_EQ(a.Value(), "HELLO");
  EXPECT_EQ(b.Value(), "HELLO");
  // Unwatched, the segment's own procedure pastes as an edit does.
  menuPaste(a, 0);
  EXPECT_EQ(b.Value(), "HELLO");
  EXPECT_NE(a.segmentText(0).find("hello 1"), std::string::npos);
}

TEST_F(Watch, ThePasteCommandGoesThroughTheFormat) {
  auto& f = field(place());
  struct Case {
    std::int32_t format;
    const char* clip;
    const char* value;
  };
  const Case cases[] = {
      {22, "12:30:45", "12:30:45"}, {24, "1.2.3.4", "1.2.3.4"}, {24, "1.2.3", "1.2.3.4"},  // refused: kept
      {20, "3.9", "3"},             {20, "abc", "3"},
  };
  for (const Case& c : cases) {
    f.setMaskFormat(c.format);
    focus(f, 0);
    h.windows.setClipboardText(c.clip);
    type("+{INSERT}");  // Shift+Insert: the edit's own paste
    EXPECT_EQ(f.Value(), c.value) << c.format << " " << c.clip;
  }
  f.setMaskFormat(20);
  f.setFormatString("0;100");
  f.setValue("100");
  focus(f, 0);
  type("{END}");
  h.windows.setClipboardText("0");
  menuPaste(f, 0);  // 1000 would leave the range
  EXPECT_EQ(f.Value(), "100");
}

// A paste that cannot be read leaves the text, the value and the clipboard
// as they were; Ctrl+V reports it, the edit's own paste command does not.
TEST_F(Watch, AnUnreadablePasteChangesNothing) {
  auto& f = field(place());
  f.setMaskFormat(21);
  f.setFormatString("0.00;100");
  f.setValue("0.5");
  focus(f, 0);
  type("{END}");
  h.windows.setClipboardText("1.2");
  events.clear();
  type("^v");
  EXPECT_EQ(f.segmentText(0), "0.50");
  EXPECT_EQ(h.windows.clipboardText(), std::optional<std::string>("1.2"));
  ASSERT_EQ(h.windows.recordedMessageBoxes().size(), 1u);
  EXPECT_EQ(h.windows.recordedMessageBoxes()[0].title, "错误");
  EXPECT_EQ(h.windows.recordedMessageBoxes()[0].style, 16u);
  menuPaste(f, 0);
  EXPECT_EQ(f.segmentText(0), "0.50");
  EXPECT_EQ(h.windows.recordedMessageBoxes().size(), 1u);
  EXPECT_EQ(joined().find("Change"), std::string::npos);
}

TEST_F(Watch, DestroyingTheFirstOfThreeKeepsTheOthersIndexed) {
  const std::size_t before = XWatcher::WatcherList().size();
  field(place("a"));
  auto& b = field(place("b", gfx::Rect::xywh(10, 40, 120, 22)));
  auto& c = field(place("c", gfx::Rect::xywh(10, 70, 120, 22)));
  ASSERT_EQ(XWatcher::WatcherList().size(), before + 3);
  h.form->destroy("a");
  EXPECT_EQ(XWatcher::WatcherList().size(), before + 2);
  EXPECT_EQ(c.watcher()->hWndIndex(), static_cast<std::int32_t>(before));
  EXPECT_EQ(b.watcher()->hWndIndex(), static_cast<std::int32_t>(before + 1));
  EXPECT_EQ(XWatcher::WatcherList()[before], c.watcher());
  // The survivors still paste.
  c.setMaskFormat(1);
  focus(c, 0);
  h.windows.setClipboardText("x");
  menuPaste(c, 0);
  EXPECT_EQ(c.Value(), "X");
}

}  // namespace
}  // namespace skPatternFieldLib
