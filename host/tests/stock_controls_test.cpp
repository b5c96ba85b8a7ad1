// The stock VB.PictureBox and VB.Label: what they draw, the events they
// raise, what they save, and both as constituents of a control.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <unistd.h>

#include "foundation/color.h"
#include "gfx/draw.h"
#include "host/form_file.h"
#include "host/stock_controls.h"
#include "test_control.h"
#include "text/font.h"

namespace probe {
namespace {

using foundation::getProperty;
using foundation::letProperty;
using foundation::translateColor;

constexpr gfx::Rgb kFace = 0xD4D0C8;    // button face, the default back colour
constexpr gfx::Rgb kText = 0x000000;    // button text, the default fore colour
constexpr gfx::Rgb kFrame = 0x000000;   // window frame
constexpr gfx::Rgb kForm = 0x996633;    // the desk's form
constexpr gfx::Rgb kInk = 0x1020E0;     // what the tests draw

// A picture whose every pixel has its own colour.
gfx::PicturePtr testPicture(int w, int h) {
  auto b = std::make_shared<gfx::Bitmap>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b->setPixel(x, y, gfx::rgb(static_cast<std::uint8_t>(40 + 30 * x), static_cast<std::uint8_t>(90 + 50 * y), 7));
  return gfx::Picture::fromBitmap(b);
}

struct Stock : ::testing::Test {
  Desk d;
  Stock() {
    host::registerStockControls(d.registry);
    text::FontSpec spec;
    spec.face = text::kTestFace;  // 9 pt: lines 12 high, characters 6 wide, glyphs 5 x 9
    d.form->setAmbientFont(foundation::Font::create(spec));
  }
  host::ControlSite& make(const char* name, const char* cls, gfx::Rect r) { return d.place(name, r, {}, cls); }
  static void let(host::ControlSite& s, const char* prop, Variant v) { letProperty(*s.extenderObject(), prop, v); }
  static Variant get(host::ControlSite& s, const char* prop) { return getProperty(*s.extenderObject(), prop); }
  static void call(host::ControlSite& s, const char* method) {
    std::vector<Variant> none;
    foundation::callMethod(*s.extenderObject(), method, none);
  }
  gfx::Rgb at(int x, int y) const { return d.form->compose()->pixel(x, y) & 0xFFFFFF; }
  // Draws through the handle an owner or a handler gets from hDC.
  static void drawThroughHdc(host::ControlSite& s, gfx::Rect r) {
    auto* dc = gfx::fromHandle<gfx::Dc>(static_cast<gfx::Handle>(get(s, "hDC").toInt32()));
    ASSERT_TRUE(dc);
    gfx::fillRect(*dc, r, gfx::Brush(kInk));
  }
};

// ------------------------------------------------------------------ PictureBox

TEST_F(Stock, PictureBoxDrawsItsPictureInsideItsFrame) {
  const auto picture = testPicture(3, 2);
  struct Case {
    std::int16_t border;
    int inset;  // where the drawing area starts
  } cases[] = {{1, 1}, {0, 0}};
  for (const auto& c : cases) {
    auto& p = make("P", "VB.PictureBox", gfx::Rect::xywh(10, 10, 30, 20));
    let(p, "BorderStyle", Variant(c.border));
    let(p, "Picture", Variant(picture));
    const int o = 10 + c.inset;
    EXPECT_EQ(at(10, 10), c.border ? kFrame : picture->bitmap()->pixel(0, 0) & 0xFFFFFF) << c.border;
    EXPECT_EQ(at(39, 29), c.border ? kFrame : kFace) << c.border;
    EXPECT_EQ(at(o, o), picture->bitmap()->pixel(0, 0) & 0xFFFFFF) << c.border;
    EXPECT_EQ(at(o + 2, o + 1), picture->bitmap()->pixel(2, 1) & 0xFFFFFF) << c.border;  // not stretched
    EXPECT_EQ(at(o + 3, o), kFace) << c.border;
    EXPECT_EQ(at(o, o + 2), kFace) << c.border;
    EXPECT_EQ(get(p, "ScaleWidth").toFloat(), 30 - 2 * c.inset);
    EXPECT_EQ(get(p, "ScaleHeight").toFloat(), 20 - 2 * c.inset);
    EXPECT_EQ(get(p, "hWnd").toInt32(), static_cast<std::int32_t>(p.hwnd()));
    d.form->destroy("P");
  }
}

// Drawing through hDC lands inside the frame; AutoRedraw keeps it when the
// window is painted again, without it the Paint handler has to draw again.
TEST_F(Stock, PictureBoxKeepsWhatIsDrawnOnlyWithAutoRedraw) {
  for (bool autoRedraw : {false, true}) {
    const auto before = gfx::liveCounts();
    auto& p = make("P", "VB.PictureBox", gfx::Rect::xywh(10, 10, 30, 20));
    let(p, "AutoRedraw", Variant(autoRedraw));
    d.events.clear();
    drawThroughHdc(p, {-5, -5, 4, 100});  // the left part and beyond the frame
    EXPECT_EQ(at(11, 11), kInk) << autoRedraw;
    EXPECT_EQ(at(14, 28), kInk) << autoRedraw;
    EXPECT_EQ(at(15, 11), kFace) << autoRedraw;
    EXPECT_EQ(at(10, 11), kFrame) << autoRedraw;  // the frame is not the drawing area's
    EXPECT_EQ(at(12, 29), kFrame) << autoRedraw;

    call(p, "Refresh");
    EXPECT_EQ(at(11, 11), autoRedraw ? kInk : kFace) << autoRedraw;
    EXPECT_EQ(only(d.events, {"P.Paint"}), autoRedraw ? "" : "P.Paint") << autoRedraw;

    // Cls clears the persistent image too, and the frame stays.
    drawThroughHdc(p, {0, 0, 4, 4});
    call(p, "Cls");
    EXPECT_EQ(at(11, 11), kFace) << autoRedraw;
    EXPECT_EQ(at(10, 10), kFrame) << autoRedraw;
    d.form->destroy("P");
    EXPECT_EQ(gfx::liveCounts(), before) << autoRedraw;  // nothing left behind
  }
}

TEST_F(Stock, PictureBoxGrowingWithAutoRedrawMovesItsFrameAndKeepsTheDrawing) {
  auto& p = make("P", "VB.PictureBox", gfx::Rect::xywh(10, 10, 30, 20));
  let(p, "AutoRedraw", Variant(true));
  drawThroughHdc(p, {0, 0, 3, 3});
  p.setRect(gfx::Rect::xywh(10, 10, 40, 30));
  EXPECT_EQ(at(11, 11), kInk);
  EXPECT_EQ(at(39, 20), kFace);  // where the old frame ran
  EXPECT_EQ(at(20, 29), kFace);
  EXPECT_EQ(at(49, 20), kFrame);
  EXPECT_EQ(at(20, 39), kFrame);
  EXPECT_EQ(get(p, "ScaleWidth").toFloat(), 38);
  // Without a frame the drawing stays where it was on the window.
  let(p, "BorderStyle", Variant(std::int16_t{0}));
  EXPECT_EQ(at(10, 10), kFace);
  EXPECT_EQ(at(11, 11), kInk);
  EXPECT_EQ(only(d.events, {"P.Resize"}), "P.Resize | P.Resize | P.Resize");  // placed, grown, unframed
}

TEST_F(Stock, PictureBoxEventsArePixelsInsideTheFrame) {
  auto& a = d.place("A", gfx::Rect::xywh(100, 10, 20, 20));
  auto& p = make("P", "VB.PictureBox", gfx::Rect::xywh(10, 10, 30, 20));
  a.setFocus();
  d.events.clear();
  d.moveTo(15, 14);
  d.press();
  d.release();
  d.windows.sendKeys("x");
  EXPECT_EQ(d.form->focused(), &p);
  EXPECT_EQ(only(d.events, {"P.", "focus"}),
            "P.MouseMove(0, 0, 4, 3) | P.GotFocus | focus P | P.MouseDown(1, 0, 4, 3) | "
            "P.MouseUp(1, 0, 4, 3) | P.Click | P.KeyDown(88, 0) | P.KeyPress(120) | P.KeyUp(88, 0)");
  d.events.clear();
  a.setFocus();
  EXPECT_EQ(only(d.events, {"P.", "focus"}), "P.LostFocus | focus A");
}

// Controls placed on it sit in its window's pixels and follow its Enabled.
TEST_F(Stock, PictureBoxContainsControls) {
  auto& p = make("P", "VB.PictureBox", gfx::Rect::xywh(10, 10, 60, 40));
  auto& in = d.place("In", gfx::Rect::xywh(5, 5, 20, 20), "P");
  EXPECT_EQ(d.windows.parent(in.hwnd()), p.hwnd());
  EXPECT_EQ(p.control().site().containedControls().size(), 1u);
  EXPECT_EQ(at(17, 17), kSquare);  // the probe's square at (2, 2) of (5, 5)
  let(p, "Enabled", Variant(false));
  d.moveTo(20, 20);
  d.press();
  d.release();
  EXPECT_EQ(only(probeOf(in).log, {"MouseDown", "Click"}), "");
}

// ----------------------------------------------------------------------- Label

// Caption "&Ab" in a 60 x 20 label: "A" and "b" are 5 x 9 blocks 6 apart.
TEST_F(Stock, LabelDrawsItsCaptionAlignedWithTheAccessKeyUnderlined) {
  struct Case {
    std::int16_t alignment;
    bool mnemonic;
    int textLeft;  // in the label
  } cases[] = {
      {0, true, 0}, {1, true, 48}, {2, true, 24},
      {0, false, 0},  // "&" drawn as a character, nothing underlined
  };
  for (const auto& c : cases) {
    auto& l = make("L", "VB.Label", gfx::Rect::xywh(10, 40, 60, 20));
    let(l, "Caption", Variant("&Ab"));
    let(l, "Alignment", Variant(c.alignment));
    let(l, "UseMnemonic", Variant(c.mnemonic));
    const int x = 10 + c.textLeft;
    EXPECT_EQ(at(x + 2, 44), kText) << c.alignment << c.mnemonic;
    EXPECT_EQ(at(x + 5, 44), kFace) << c.alignment << c.mnemonic;   // the gap after a glyph
    EXPECT_EQ(at(x + 8, 44), kText) << c.alignment << c.mnemonic;   // the second character
    EXPECT_EQ(at(x + 2, 50), c.mnemonic ? kText : kFace) << c.alignment << c.mnemonic;  // underline
    if (c.mnemonic) {
      EXPECT_EQ(at(x + 11, 44), kFace) << c.alignment;  // two characters only
      if (c.textLeft > 0) {
        EXPECT_EQ(at(x - 1, 44), kFace) << c.alignment;
      }
    } else {
      EXPECT_EQ(at(x + 14, 44), kText);  // "&", "A", "b"
    }
    d.form->destroy("L");
  }
}

TEST_F(Stock, LabelBackgroundAndDisabledLook) {
  auto& l = make("L", "VB.Label", gfx::Rect::xywh(10, 40, 60, 20));
  let(l, "Caption", Variant("A"));
  let(l, "BackColor", Variant::color(0x00FFFF00));
  EXPECT_EQ(at(40, 50), 0x00FFFF);
  let(l, "BackStyle", Variant(std::int16_t{0}));
  EXPECT_EQ(at(40, 50), kForm);
  EXPECT_EQ(at(12, 44), kText);
  // Disabled: grey over a light copy one pixel down and right.
  let(l, "Enabled", Variant(false));
  EXPECT_EQ(at(12, 44), 0x808080);
  EXPECT_EQ(at(15, 45), 0xFFFFFF);
  EXPECT_EQ(at(16, 45), kForm);
}

TEST_F(Stock, LabelAutoSizeTakesTheTextsSize) {
  auto& l = make("L", "VB.Label", gfx::Rect::xywh(10, 40, 100, 50));
  struct Case {
    const char* caption;
    bool wordWrap;
    int width, height;  // pixels
  } cases[] = {
      {"abcd", false, 24, 12},
      {"ab\ncdefg", false, 30, 24},
      {"", false, 0, 12},
      {"ab cd ef", true, 20, 36},  // the width stays, the words wrap
  };
  for (const auto& c : cases) {
    let(l, "AutoSize", Variant(false));
    l.setRect(gfx::Rect::xywh(10, 40, 20, 50));
    let(l, "WordWrap", Variant(c.wordWrap));
    let(l, "Caption", Variant(c.caption));
    let(l, "AutoSize", Variant(true));
    EXPECT_EQ(l.rect(), gfx::Rect::xywh(10, 40, c.width, c.height)) << c.caption;
    EXPECT_EQ(get(l, "Width").toFloat(), 15.0f * static_cast<float>(c.width)) << c.caption;
  }
  // The container sets only what the text does not: with WordWrap the width,
  // and the height follows the wrapped text; without, neither.
  l.setRect(gfx::Rect::xywh(5, 5, 80, 80));
  EXPECT_EQ(l.rect(), gfx::Rect::xywh(5, 5, 80, 12));
  let(l, "WordWrap", Variant(false));
  l.setRect(gfx::Rect::xywh(5, 5, 10, 80));
  EXPECT_EQ(l.rect(), gfx::Rect::xywh(5, 5, 48, 12));
}

TEST_F(Stock, LabelTakesNoFocusAndItsAccessKeyFocusesTheControlAfterIt) {
  auto& a = d.place("A", gfx::Rect::xywh(100, 10, 20, 20));
  auto& l = make("L", "VB.Label", gfx::Rect::xywh(10, 40, 60, 20));
  auto& b = d.place("B", gfx::Rect::xywh(100, 40, 20, 20));
  let(l, "Caption", Variant("Fish && &Chips"));
  let(l, "BackStyle", Variant(std::int16_t{0}));  // transparent, still clicked anywhere
  a.setFocus();
  d.events.clear();
  d.moveTo(60, 55);
  d.press();
  d.release();
  EXPECT_EQ(only(d.events, {"L.", "focus"}),
            "L.MouseMove(0, 0, 750, 225) | L.MouseDown(1, 0, 750, 225) | L.MouseUp(1, 0, 750, 225) | L.Click");
  EXPECT_EQ(d.form->focused(), &a);
  d.windows.inputKey(win::VK_MENU, true);
  d.key('C');
  d.windows.inputKey(win::VK_MENU, false);
  EXPECT_EQ(d.form->focused(), &b);
}

TEST_F(Stock, StockControlsRefuseValuesOutOfRange) {
  auto& l = make("L", "VB.Label", gfx::Rect::xywh(10, 40, 60, 20));
  auto& p = make("P", "VB.PictureBox", gfx::Rect::xywh(10, 10, 30, 20));
  EXPECT_EQ(errorOf([&] { let(l, "Alignment", Variant(std::int16_t{3})); }), 380);
  EXPECT_EQ(errorOf([&] { let(l, "BackStyle", Variant(std::int16_t{2})); }), 380);
  EXPECT_EQ(errorOf([&] { let(p, "BorderStyle", Variant(std::int16_t{2})); }), 380);
  EXPECT_EQ(errorOf([&] { let(p, "ScaleWidth", Variant(5)); }), 383);
  EXPECT_EQ(get(l, "Alignment").toInt32(), 0);
  EXPECT_EQ(get(p, "BorderStyle").toInt32(), 1);
}

// ----------------------------------------------------------------- persistence

TEST_F(Stock, StockControlsSaveWhatDiffersAndComeBackFromAFormFile) {
  struct Prop {
    const char* name;
    Variant value;
  };
  struct Case {
    const char* cls;
    std::vector<Prop> props;  // in the order they are saved
  } cases[] = {
      {"VB.PictureBox",
       {{"AutoRedraw", Variant(true)},
        {"BackColor", Variant::color(0x00112233)},
        {"BorderStyle", Variant(std::int16_t{0})},
        {"Enabled", Variant(false)},
        {"ForeColor", Variant::color(0x00445566)},
        {"Picture", Variant(testPicture(2, 2))}}},
      {"VB.Label",
       {{"Alignment", Variant(std::int16_t{2})},
        {"AutoSize", Variant(true)},
        {"BackColor", Variant::color(0x00112233)},
        {"BackStyle", Variant(std::int16_t{0})},
        {"Caption", Variant("&Name:")},
        {"Enabled", Variant(false)},
        {"ForeColor", Variant::color(0x00445566)},
        {"UseMnemonic", Variant(false)},
        {"WordWrap", Variant(true)}}},
  };
  const auto dir = std::filesystem::temp_directory_path() / ("stock_controls_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  for (const auto& c : cases) {
    auto& s = make("S", c.cls, gfx::Rect::xywh(10, 10, 40, 30));
    EXPECT_TRUE(d.form->save("S").entries().empty()) << c.cls;  // a fresh one holds only defaults
    std::string keys;
    for (const auto& p : c.props) {
      let(s, p.name, p.value);
      keys += std::string(keys.empty() ? "" : " ") + p.name;
    }
    std::string saved;
    const host::PropertyStore store = d.form->save("S");
    for (const auto& entry : store.entries()) saved += (saved.empty() ? "" : " ") + entry.first;
    EXPECT_EQ(saved, keys) << c.cls;

    host::saveForm(*d.form, dir / "f.skform");
    Desk other;
    host::registerStockControls(other.registry);
    host::loadForm(*other.form, dir / "f.skform");
    host::ControlSite* back = other.form->find("S");
    ASSERT_TRUE(back) << c.cls;
    for (const auto& p : c.props) {
      const Variant v = getProperty(*back->extenderObject(), p.name);
      if (p.value.type() == foundation::VarType::Picture)
        EXPECT_EQ(v.toPicture()->bitmap()->pixel(1, 1), p.value.toPicture()->bitmap()->pixel(1, 1));
      else
        EXPECT_TRUE(v.sameAs(p.value)) << c.cls << " " << p.name << " " << v.toString();
    }
    d.form->destroy("S");
  }
  std::filesystem::remove_all(dir);
}

// ---------------------------------------------------------------- constituents

TEST_F(Stock, StockControlsAsConstituentsDrawInTheirOwnerAndTalkToItOnly) {
  auto& a = d.place("A", gfx::Rect::xywh(10, 10, 100, 60));
  auto& owner = probeOf(a);
  auto pic = owner.site().createConstituent("VB.PictureBox", "picList", gfx::Rect::xywh(5, 20, 40, 30));
  auto lab = owner.site().createConstituent("VB.Label", "labCaption", gfx::Rect::xywh(50, 20, 40, 12));
  ASSERT_TRUE(pic && lab);
  std::vector<std::string> heard;
  for (const auto& c : {pic, lab})
    owner.site().setConstituentEventHandler(c, [&heard, c](const foundation::EventInfo& e, std::span<Variant>) {
      heard.push_back(c->classInfo().name + "." + e.name);
    });
  letProperty(*pic, "BackColor", Variant::color(0x0000FF00));
  letProperty(*lab, "Caption", Variant("Hi"));
  auto* dc = gfx::fromHandle<gfx::Dc>(static_cast<gfx::Handle>(getProperty(*pic, "hDC").toInt32()));
  ASSERT_TRUE(dc);
  gfx::fillRect(*dc, {0, 0, 2, 2}, gfx::Brush(kInk));
  EXPECT_EQ(at(15, 30), kFrame);
  EXPECT_EQ(at(16, 31), kInk);
  EXPECT_EQ(at(18, 33), 0x00FF00);
  EXPECT_EQ(at(62, 32), kText);  // "H" at the label's corner
  EXPECT_EQ(getProperty(*lab, "Caption").toString(), "Hi");

  d.events.clear();
  heard.clear();
  d.moveTo(20, 35);
  d.press();
  d.release();
  d.moveTo(63, 33);
  d.press();
  d.release();
  EXPECT_EQ(join(heard),
            "PictureBox.MouseMove | PictureBox.GotFocus | PictureBox.MouseDown | PictureBox.MouseUp | "
            "PictureBox.Click | Label.MouseMove | Label.MouseDown | Label.MouseUp | Label.Click");
  // The form hears of the owner only.
  EXPECT_EQ(only(d.events, {"focus", "picList", "labCaption"}), "focus A");
  EXPECT_EQ(d.form->focused(), &a);
}

}  // namespace
}  // namespace probe
