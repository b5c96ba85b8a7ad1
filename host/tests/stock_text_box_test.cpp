// The stock VB.TextBox: typing through its events (by-reference arguments
// reach the edit), Change, its properties, the design-time ones, what it
// draws and what it saves.

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "host/form_file.h"
#include "host/stock_controls.h"
#include "test_control.h"
#include "text/font.h"
#include "win/menu.h"
#include "win/edit.h"

namespace probe {
namespace {

using foundation::getProperty;
using foundation::letProperty;

struct TextBoxTest : ::testing::Test {
  Desk d;
  TextBoxTest() {
    host::registerStockControls(d.registry);
    text::FontSpec spec;
    spec.face = text::kTestFace;  // 9 pt: lines 12 high, characters 6 wide
    d.form->setAmbientFont(foundation::Font::create(spec));
  }
  host::ControlSite& make(const char* name, gfx::Rect r = gfx::Rect::xywh(10, 10, 100, 20)) {
    return d.place(name, r, {}, "VB.TextBox");
  }
  static void let(host::ControlSite& s, const char* prop, Variant v) { letProperty(*s.extenderObject(), prop, v); }
  static Variant get(host::ControlSite& s, const char* prop) { return getProperty(*s.extenderObject(), prop); }
  gfx::Rgb at(int x, int y) const { return d.form->compose()->pixel(x, y) & 0xFFFFFF; }
};

TEST_F(TextBoxTest, ShowsItsNameAndTypingRaisesKeyEventsAndChange) {
  auto& a = d.place("A", gfx::Rect::xywh(200, 10, 20, 20));
  auto& t = make("T");
  EXPECT_EQ(get(t, "Text").toString(), "T");
  a.setFocus();
  d.events.clear();
  d.moveTo(15, 15);
  d.press();
  d.release();
  d.windows.sendKeys("{End}x");
  EXPECT_EQ(get(t, "Text").toString(), "Tx");
  EXPECT_EQ(only(d.events, {"T."}),
            "T.MouseMove(0, 0, 75, 75) | T.GotFocus | T.MouseDown(1, 0, 75, 75) | T.MouseUp(1, 0, 75, 75) | "
            "T.Click | T.KeyDown(35, 0) | T.KeyUp(35, 0) | T.KeyDown(88, 0) | T.KeyPress(120) | T.Change | "
            "T.KeyUp(88, 0)");
  d.events.clear();
  let(t, "Text", Variant("Tx"));  // the same text: no change
  let(t, "Text", Variant("new"));
  EXPECT_EQ(only(d.events, {"T.Change"}), "T.Change");
}

TEST_F(TextBoxTest, KeyHandlersChangeOrSwallowWhatTheEditGets) {
  auto& t = make("T");
  let(t, "Text", Variant(""));
  t.setFocus();
  d.onEvent = [](host::ControlSite&, const foundation::EventInfo& e, std::span<Variant> args) {
    if (e.name == "KeyPress") {
      const auto k = args[0].toInt16();
      if (k == 'q') args[0] = Variant(std::int16_t{0});
      else if (k >= 'a' && k <= 'z') args[0] = Variant(static_cast<std::int16_t>(k - 32));
    }
    if (e.name == "KeyDown" && args[0].toInt16() == win::VK_HOME) args[0] = Variant(std::int16_t{0});
  };
  d.windows.sendKeys("abqc{Home}d");
  EXPECT_EQ(get(t, "Text").toString(), "ABCD");
  // Characters beyond 16 bits pass whole when nobody changes them.
  d.onEvent = nullptr;
  d.windows.inputChar(U'😀');
  EXPECT_EQ(get(t, "Text").toString(), "ABCD😀");
}

TEST_F(TextBoxTest, SelectionPropertiesLimitAndLocked) {
  auto& t = make("T");
  let(t, "Text", Variant("hello world"));
  let(t, "SelStart", Variant(6));
  let(t, "SelLength", Variant(5));
  EXPECT_EQ(get(t, "SelText").toString(), "world");
  let(t, "SelText", Variant("there"));
  EXPECT_EQ(get(t, "Text").toString(), "hello there");
  EXPECT_EQ(get(t, "SelStart").toInt32(), 11);
  EXPECT_EQ(get(t, "SelLength").toInt32(), 0);

  EXPECT_EQ(errorOf([&] { let(t, "MaxLength", Variant(-1)); }), 380);
  EXPECT_EQ(get(t, "MaxLength").toInt32(), 0);
  let(t, "MaxLength", Variant(12));
  t.setFocus();
  d.windows.sendKeys("{End}!?");
  EXPECT_EQ(get(t, "Text").toString(), "hello there!");
  let(t, "Locked", Variant(true));
  d.windows.sendKeys("{BS}");
  EXPECT_EQ(get(t, "Text").toString(), "hello there!");

  EXPECT_EQ(errorOf([&] { let(t, "MultiLine", Variant(true)); }), 382);
  EXPECT_EQ(errorOf([&] { let(t, "ScrollBars", Variant(std::int16_t{2})); }), 382);
}

TEST_F(TextBoxTest, PasteFromItsContextMenu) {
  auto& t = make("T");
  let(t, "Text", Variant("ab"));
  t.setFocus();
  d.windows.setClipboardText("XY");
  d.windows.sendKeys("{End}+{F10}");
  ASSERT_TRUE(win::chooseMenuItem(d.windows, "paste"));
  EXPECT_EQ(get(t, "Text").toString(), "abXY");
}

TEST_F(TextBoxTest, DrawsItsTextInItsColoursAndTheDisabledLook) {
  auto& t = make("T", gfx::Rect::xywh(10, 10, 100, 20));
  let(t, "Text", Variant("W"));
  let(t, "BackColor", Variant::color(0x00336699));  // 0x00BBGGRR
  let(t, "ForeColor", Variant::color(0x000000FF));
  d.windows.processPending();
  EXPECT_EQ(at(50, 15), 0x996633u);
  EXPECT_EQ(at(12, 14), 0xFF0000u);  // "W" from x = 1 of the edit
  let(t, "Enabled", Variant(false));
  d.windows.processPending();
  EXPECT_EQ(at(12, 14), 0x808080u);
  let(t, "Alignment", Variant(std::int16_t{1}));
  let(t, "Enabled", Variant(true));
  d.windows.processPending();
  EXPECT_EQ(at(10 + 99 - 6 + 1, 14), 0xFF0000u);  // right-aligned
  EXPECT_EQ(at(12, 14), 0x996633u);
}

TEST_F(TextBoxTest, SavesWhatDiffersAndComesBackFromAFormFile) {
  auto& t = make("T");
  EXPECT_TRUE(d.form->save("T").entries().empty());
  let(t, "Text", Variant("line"));
  let(t, "Alignment", Variant(std::int16_t{2}));
  let(t, "MaxLength", Variant(20));
  let(t, "PasswordChar", Variant("*x"));
  EXPECT_EQ(get(t, "PasswordChar").toString(), "*");
  std::string saved;
  const host::PropertyStore written = d.form->save("T");
  for (const auto& entry : written.entries()) saved += (saved.empty() ? "" : " ") + entry.first;
  EXPECT_EQ(saved, "Alignment MaxLength PasswordChar Text");

  // A multi-line box with scroll bars comes from a form file.
  host::PropertyStore store = d.form->save("T");
  store.set("MultiLine", Variant(true));
  store.set("ScrollBars", Variant(std::int16_t{2}));
  store.set("PasswordChar", Variant(""));
  const auto dir = std::filesystem::temp_directory_path() / ("text_box_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  d.form->destroy("T");
  d.form->load("M", "VB.TextBox", gfx::Rect::xywh(10, 10, 100, 60), store);
  host::saveForm(*d.form, dir / "f.skform");
  Desk other;
  host::registerStockControls(other.registry);
  host::loadForm(*other.form, dir / "f.skform");
  host::ControlSite* back = other.form->find("M");
  ASSERT_TRUE(back);
  EXPECT_TRUE(get(*back, "MultiLine").toBool());
  EXPECT_EQ(get(*back, "ScrollBars").toInt32(), 2);
  EXPECT_EQ(get(*back, "MaxLength").toInt32(), 20);
  back->setFocus();
  other.windows.sendKeys("^{End}~more");
  EXPECT_EQ(get(*back, "Text").toString(), "line\r\nmore");
  std::filesystem::remove_all(dir);
}

// The classic vertical bar of a multi-line box, through the pointer and the
// clock: the thumb drags the text with it, a held arrow repeats after 400 ms
// and then every 50 ms, a held track pages until the thumb is under the
// pointer. 30 lines, 8 rows in view, the bar 96 high: arrows of 17, a track
// of 62 and a thumb of 62 * 8 / 30 = 16, so 46 pixels carry 22 rows.
TEST_F(TextBoxTest, ClassicScrollBarDragsRepeatsAndLooksPressed) {
  struct Step {
    char op;  // p press, m move, r release, w wait (ms)
    int v;    // y in the box for p and m, milliseconds for w
    long long first;  // the first visible line after the step
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const int bar = 96;
  const std::vector<Case> cases = {
      {"thumb drag: the text follows while dragging",
       {{'p', 17 + 8, 0}, {'m', 17 + 8 + 23, 11}, {'m', 17 + 8 + 46, 22}, {'m', 17 + 8 + 12, 6}, {'r', 17 + 8 + 12, 6},
        {'w', 500, 6}}},
      {"thumb dragged past the end stops at the last page", {{'p', 17 + 8, 0}, {'m', 400, 22}, {'r', 400, 22}}},
      {"held down arrow: one at once, then after 400 ms and every 50 ms",
       {{'p', bar - 5, 1}, {'w', 399, 1}, {'w', 1, 2}, {'w', 100, 4}, {'r', bar - 5, 4}, {'w', 500, 4}}},
      {"held arrow left by the pointer pauses", {{'p', bar - 5, 1}, {'m', 40, 1}, {'w', 500, 1}, {'m', bar - 5, 1},
                                                 {'w', 50, 2}, {'r', bar - 5, 2}}},
      {"held track pages until the thumb reaches the pointer",
       {{'p', 52, 8}, {'w', 399, 8}, {'w', 1, 16}, {'w', 1000, 16}, {'r', 52, 16}}},
  };
  d.windows.setWindowPos(d.form->hwnd(), 0, 0, 0, 300, 200, win::SWP_NOMOVE | win::SWP_NOZORDER);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host::PropertyStore store;
    store.set("MultiLine", Variant(true));
    store.set("ScrollBars", Variant(std::int16_t{2}));
    std::string text;
    for (int i = 0; i < 30; ++i) text += (i ? "\r\n" : "") + std::to_string(i);
    store.set("Text", Variant(text));
    host::ControlSite& t = d.form->load("M", "VB.TextBox", gfx::Rect::xywh(10, 10, 100, bar), store);
    const win::Hwnd h = t.hwnd();
    ASSERT_EQ(d.windows.clientRect(h).height(), bar);
    const int x = d.windows.clientRect(h).right - 8;
    auto pointAt = [&](int y) { d.windows.inputMouseMove(d.windows.clientToScreen(h, {x, y})); };
    for (const Step& s : c.steps) {
      switch (s.op) {
        case 'p': pointAt(s.v); d.press(); break;
        case 'm': pointAt(s.v); break;
        case 'r': pointAt(s.v); d.release(); break;
        default: d.windows.advance(static_cast<std::uint64_t>(s.v)); break;
      }
      EXPECT_EQ(d.windows.sendMessage(h, win::EM_GETFIRSTVISIBLELINE), s.first) << s.op << " " << s.v;
    }
    EXPECT_EQ(get(t, "SelStart").toInt32(), 0);  // the bar moved neither the caret
    d.form->destroy("M");
  }
}

// A held arrow is drawn flat in the shadow colour with its glyph one pixel
// right and down; released, it is raised again (white top-left edge).
TEST_F(TextBoxTest, HeldScrollArrowLooksPressed) {
  host::PropertyStore store;
  store.set("MultiLine", Variant(true));
  store.set("ScrollBars", Variant(std::int16_t{2}));
  store.set("Text", Variant("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj"));
  host::ControlSite& t = d.form->load("M", "VB.TextBox", gfx::Rect::xywh(10, 10, 100, 60), store);
  const win::Hwnd h = t.hwnd();
  const gfx::Point o = d.windows.screenToClient(d.form->hwnd(), d.windows.clientToScreen(h, {0, 0}));
  const int left = o.x + d.windows.clientRect(h).right - win::kScrollBarSize, top = o.y;
  // The up arrow's glyph: its apex two rows above the middle, its base of 7
  // two rows lower.
  const int cx = left + 8, apex = top + 8 - 2, base = top + 8 + 1;
  d.windows.processPending();
  EXPECT_EQ(at(left, top), 0xFFFFFFu);          // raised: the light edge
  EXPECT_EQ(at(cx, apex), 0x000000u);           // the apex
  EXPECT_EQ(at(cx + 4, base + 1), 0xD4D0C8u);   // below the base's right end: face
  d.moveTo(cx, top + 8);
  d.press();
  d.windows.processPending();
  EXPECT_EQ(at(left, top), 0x808080u);          // pressed: the shadow edge
  EXPECT_EQ(at(cx, apex), 0xD4D0C8u);           // the glyph moved away ...
  EXPECT_EQ(at(cx + 4, base + 1), 0x000000u);   // ... one right and down
  d.moveTo(cx, top + 40);                       // off the arrow it rises
  d.windows.processPending();
  EXPECT_EQ(at(left, top), 0xFFFFFFu);
  d.moveTo(cx, top + 8);
  d.release();
  d.windows.processPending();
  EXPECT_EQ(at(left, top), 0xFFFFFFu);
  EXPECT_EQ(at(cx, apex), 0x000000u);
}

}  // namespace
}  // namespace probe
