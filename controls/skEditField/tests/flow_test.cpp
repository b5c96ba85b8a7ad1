// The text flow and the skinned bars: VS following the line count, the bars
// scrolling the editor, and the hover events of the active editor.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "harness.h"
#include "win/edit.h"

namespace skEditFieldLib::testing {
namespace {

// 150 x 100 at (20, 30): in mode 2 the editor is 129 x 96 (8 rows of 12
// pixels) and VS stands at box x 131..147, y 2..97.
const gfx::Rect kAt = gfx::Rect::xywh(20, 30, 150, 100);
constexpr int kVsX = 20 + 139;  // form x of VS's middle
constexpr int kTop = 30 + 2;    // form y of VS's top

std::string lines(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? "\r\n" : "") + std::string("L") + std::to_string(i);
  return s;
}

struct Flow : ::testing::Test {
  Harness h;
  std::int64_t firstVisible(skEditField& box) {
    return h.windows.sendMessage(static_cast<win::Hwnd>(box.hwnd()), win::EM_GETFIRSTVISIBLELINE, 0, 0);
  }
  // A press held long enough for the bar's first step only.
  void press(int x, int y) {
    h.move(x, y);
    h.down();
    h.wait(20);
    h.up();
  }
};

// Typing lines past what fits enables VS with max = lines - visible; the
// bar follows the editor's first visible line; deleting them disables it.
TEST_F(Flow, VerticalBarFollowsTheLineCountAsLinesAreTypedAndDeleted) {
  skEditField& box = h.load("e", kAt, true, 2, "");
  ASSERT_EQ(box.VisibleLines(), 8);
  const auto vs = box.constituent("VS");
  struct Step {
    const char* keys;
    std::int32_t lineCount;
    bool enabled;
    std::int32_t max;
  };
  const Step steps[] = {
      {"1{Enter}2{Enter}3{Enter}4{Enter}5{Enter}6{Enter}7", 7, false, 100},
      {"{Enter}8", 8, false, 100},
      {"{Enter}9", 9, true, 1},
      {"{Enter}a{Enter}b{Enter}c", 12, true, 4},
      {"{Backspace}{Backspace}", 11, true, 3},
      {"{Backspace}{Backspace}{Backspace}{Backspace}", 9, true, 1},
      {"{Backspace}{Backspace}", 8, false, 1},
  };
  for (const Step& s : steps) {
    h.type(box, s.keys);
    SCOPED_TRACE(s.keys);
    EXPECT_EQ(h.windows.sendMessage(static_cast<win::Hwnd>(box.hwnd()), win::EM_GETLINECOUNT, 0, 0), s.lineCount);
    EXPECT_EQ(Harness::get(vs, "Enabled").toBool(), s.enabled);
    EXPECT_EQ(Harness::get(vs, "max").toInt32(), s.max);
    // The bar stands at the editor's first visible line.
    EXPECT_EQ(Harness::get(vs, "Value").toInt32(), firstVisible(box));
    // What the user sees: the up arrow enabled or greyed.
    EXPECT_EQ(h.shot()->pixel(kVsX, kTop + 8), kVSkin.decArrow(s.enabled ? 0 : 3));
  }
}

// An arrow scrolls the editor by one line, the track by a page. LargeChange
// is one less than the visible lines, so a page parts the bar from the
// editor by a line; the editor then moves by a line only when the bar's new
// value is one from the editor's first line, else by a page.
TEST_F(Flow, ArrowScrollsByALineAndTrackByAPage) {
  skEditField& box = h.load("e", kAt, true, 2, lines(30));
  const auto vs = box.constituent("VS");
  ASSERT_EQ(Harness::get(vs, "max").toInt32(), 22);
  ASSERT_EQ(Harness::get(vs, "LargeChange").toInt32(), 7);
  struct Step {
    const char* what;
    int y;  // form y on VS
    std::int32_t value;
    std::int64_t first;
  };
  const Step steps[] = {
      {"down arrow", kTop + 96 - 8, 1, 1},
      {"down arrow again", kTop + 96 - 8, 2, 2},
      {"track below the thumb", kTop + 70, 9, 10},
      {"up arrow, two from the editor", kTop + 8, 8, 2},
      {"track above the thumb", kTop + 20, 1, 1},
      {"track above at the top", kTop + 18, 0, 0},
  };
  for (const Step& s : steps) {
    h.clear();
    press(kVsX, s.y);
    SCOPED_TRACE(s.what);
    EXPECT_EQ(Harness::get(vs, "Value").toInt32(), s.value);
    EXPECT_EQ(firstVisible(box), s.first);
    // The editor shows line `first` at its top: "L<first>" ink at (3, 2).
    EXPECT_NE(h.shot()->pixel(20 + 4, 30 + 2 + 4), kWhite);
  }
  // Releasing on the bar gives the editor the focus.
  EXPECT_EQ(h.windows.focus(), static_cast<win::Hwnd>(box.hwnd()));
  EXPECT_EQ(h.joinedLog(), "");  // the bars' events are not the box's
}

// Dragging the thumb scrolls the editor by the lines the value moved.
TEST_F(Flow, DraggingTheThumbScrollsTheEditorWithIt) {
  skEditField& box = h.load("e", kAt, true, 2, lines(30));
  const auto vs = box.constituent("VS");
  h.move(kVsX, kTop + 20);
  h.down();
  for (int y = kTop + 30; y <= kTop + 90; y += 10) {
    h.move(kVsX, y);
    EXPECT_EQ(firstVisible(box), Harness::get(vs, "Value").toInt32()) << y;
  }
  h.up();
  EXPECT_EQ(Harness::get(vs, "Value").toInt32(), 22);
}

// HS: one step right scrolls by one average character, a page by the
// characters the value moved.
TEST_F(Flow, HorizontalBarScrollsByCharacters) {
  // Mode 1: the editor is 146 x 79, HS along its bottom at box y 81..97.
  skEditField& box = h.load("e", kAt, true, 1, "a bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");
  const auto hs = box.constituent("HS");
  ASSERT_EQ(box.VisibleColumns(), 24);  // (146 - 2) / 6
  EXPECT_TRUE(Harness::get(hs, "Enabled").toBool());
  EXPECT_EQ(Harness::get(hs, "max").toInt32(), 52 - 24);
  const auto ink = [&](int x) { return h.shot()->pixel(20 + 2 + x, 30 + 2 + 4) != kWhite; };
  EXPECT_TRUE(ink(3));  // "a" at 1..5
  press(20 + 146 - 8, 30 + 89);  // the right arrow
  EXPECT_EQ(Harness::get(hs, "Value").toInt32(), 1);
  EXPECT_FALSE(ink(3));  // the blank after it now
  EXPECT_TRUE(ink(8));
  press(20 + 146 - 30, 30 + 89);  // the track: LargeChange 23 characters
  EXPECT_EQ(Harness::get(hs, "Value").toInt32(), 24);
  EXPECT_TRUE(ink(3));  // inside the b's
}

// The first move over the editor raises MouseInto and no MouseMove; moving
// onto the embedded bar raises MouseLeave at the next tick; coming back
// enters again.
TEST_F(Flow, MouseIntoWithoutMouseMoveAndMouseLeaveOnTheEmbeddedBar) {
  skEditField& box = h.load("e", kAt, true, 2, "x");
  foundation::letProperty(*h.form->find("e")->extenderObject(), "ToolTipText", Variant(std::string("tip")));
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* log;
  };
  const Step steps[] = {
      {"onto the editor", [&] { h.move(60, 60); }, "e.MouseInto"},
      {"over it", [&] { h.move(62, 61); }, "e.MouseMove"},
      {"a tick over it", [&] { h.wait(60); }, ""},
      {"onto VS", [&] { h.move(kVsX, 60); }, ""},
      {"a tick over VS", [&] { h.wait(60); }, "e.MouseLeave"},
      {"more ticks", [&] { h.wait(200); }, ""},
      {"back onto the editor", [&] { h.move(60, 60); }, "e.MouseInto"},
      {"press and drag out onto the border", [&] { h.down(), h.move(20, 60), h.wait(60); }, "e.MouseDown e.MouseMove e.MouseLeave"},
      {"back in with the button held", [&] { h.move(60, 60), h.wait(60); }, "e.MouseMove e.MouseInto"},
      {"release", [&] { h.up(); }, "e.MouseUp"},
  };
  for (const Step& s : steps) {
    h.clear();
    s.act();
    EXPECT_EQ(h.joinedLog(), s.log) << s.what;
  }
  EXPECT_EQ(foundation::getProperty(*h.form->find("e")->extenderObject(), "ToolTipText").toString(), "tip");
  EXPECT_EQ(box.site().constituentExtender(box.ActiveEditor())->toolTipText(), "tip");
}

TEST_F(Flow, KeysOfTheEditorAreTheBoxsKeys) {
  skEditField& box = h.load("e", kAt, true, 0, "");
  h.withArgs = true;
  h.clear();
  h.type(box, "a");
  EXPECT_EQ(h.joinedLog(), "e.KeyDown(65, 0) e.KeyPress(97) e.Change e.KeyUp(65, 0)");
}

// The longest line, kept from the editor's reports of its changes, agrees
// with counting the text afresh after random edits of every kind: typing,
// line breaks, Backspace and Delete over selections, pastes that bring CRs
// and LFs to meet or part, undo, and the box's Text being read or set in
// between (after which the editor's report no longer follows on).
TEST_F(Flow, LongestLineFollowsRandomEditsAsAFreshCountWould) {
  skEditField& box = h.load("e", kAt, true, 3, "first line\r\nsecond\r\n\r\nlast");
  const auto editor = static_cast<win::Hwnd>(box.hwnd());
  h.windows.setFocus(editor);
  const auto fresh = [](const std::string& text) {
    std::int32_t longest = 0, chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text.compare(i, 2, "\r\n") == 0) {
        longest = std::max(longest, chars);
        chars = 0;
        ++i;
      } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
        ++chars;
      }
    }
    return std::max(longest, chars) + 1;
  };
  const char* pastes[] = {"\r", "\n", "\r\n", "ab\r\ncd\r\n", "中文", "\n\r", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"};
  std::mt19937 rng(11);
  for (int i = 0; i < 1500; ++i) {
    const auto length = static_cast<std::uint64_t>(h.windows.sendMessage(editor, win::WM_GETTEXTLENGTH));
    const std::uint64_t a = rng() % (length + 1), b = rng() % 3 ? a : rng() % (length + 1);
    h.windows.sendMessage(editor, win::EM_SETSEL, a, static_cast<win::LParam>(b));
    switch (rng() % 8) {
      case 0: h.windows.inputChar(U'\r'); break;
      case 1: h.windows.sendKeys("{BS}"); break;
      case 2: h.windows.sendKeys("{Del}"); break;
      case 3: {
        const std::string p = pastes[rng() % std::size(pastes)];
        h.windows.sendMessage(editor, win::EM_REPLACESEL, 1, reinterpret_cast<win::LParam>(p.c_str()));
        break;
      }
      case 4: h.windows.sendKeys("^z"); break;
      case 5:
        if (rng() % 4 == 0) {
          box.setText(box.Text() + "\r\n" + std::string(rng() % 90, 'w'));
        } else if (rng() % 2) {
          ASSERT_EQ(box.Text().size(), length);
        }
        break;
      default: h.windows.inputChar(rng() % 5 ? U'x' : U'中'); break;
    }
    std::string now(static_cast<std::size_t>(h.windows.sendMessage(editor, win::WM_GETTEXTLENGTH)) + 1, '\0');
    now.resize(static_cast<std::size_t>(
        h.windows.sendMessage(editor, win::WM_GETTEXT, now.size(), reinterpret_cast<win::LParam>(now.data()))));
    ASSERT_EQ(box.LongestLineChars(), fresh(now)) << i;
  }
}

}  // namespace
}  // namespace skEditFieldLib::testing
