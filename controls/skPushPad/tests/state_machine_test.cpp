// The state machine, driven through the window system's input: each row is a
// sequence of inputs with the cells that must show on the way ("=N") and the
// events the button raises.

#include <map>

#include "pushpad_fixture.h"

namespace skPushPadLib::testing {
namespace {

// One table case: steps run in order, a step beginning with '=' checks the shown cell instead of
// giving input, and events is the expected log after each line has gone through brief().
struct Row {
  const char* name;
  std::vector<std::string> steps;
  std::vector<std::string> events;
};

// Events as the table writes them: the name, with the key code or the mouse
// button; MouseMove as "Move".
std::string brief(const std::string& line) {
  // For example "MouseDown(1, 0, 750, 225)" gives name "MouseDown", then the text up to the first
  // comma, so "MouseDown 1"; "Click" has no parenthesis and substr to npos keeps it whole.
  const auto paren = line.find('(');
  const std::string name = line.substr(0, paren);
  // Checked before the parenthesis, so every MouseMove collapses to "Move" whatever its arguments.
  if (name == "MouseMove") return "Move";
  if (paren == std::string::npos) return name;
  // Stopping at ')' as well as ',' serves one-argument events: "KeyPress(32)" gives "KeyPress 32".
  const auto end = line.find_first_of(",)", paren);
  return name + " " + line.substr(paren + 1, end - paren - 1);
}

class StateMachine : public PushPadTest, public ::testing::WithParamInterface<Row> {
 protected:
  // Each word maps to one input and returns at once; "in" and "in2" are two points inside the
  // button, so the second gives a further move without leaving, and "tick" is the wait the rows
  // need after "out" before hover ends.
  void run(const std::string& step) {
    auto& pad = static_cast<skPushPad&>(site().control());
    static const std::map<std::string, int> keys{{"space", win::VK_SPACE}, {"enter", win::VK_RETURN}};
    if (step == "in") return moveTo(50, 15);
    if (step == "in2") return moveTo(60, 16);
    if (step == "out") return moveOut();
    if (step == "down") return button(win::VK_LBUTTON, true);
    if (step == "up") return button(win::VK_LBUTTON, false);
    if (step == "rdown") return button(win::VK_RBUTTON, true);
    if (step == "rup") return button(win::VK_RBUTTON, false);
    if (step == "tick") return wait(30);
    if (step == "dblpress") return windows.inputDoubleClick(win::VK_LBUTTON);
    if (step == "focus") return site().setFocus();
    // Needs the button "other" that the test places first; giving it the focus takes the focus
    // from "b".
    if (step == "blur") return site("other").setFocus();
    if (step == "disable") return pad.setEnabled(false);
    if (step == "enable") return pad.setEnabled(true);
    if (step == "value false") return pad.setValue(false);
    if (step == "value true") return pad.setValue(true);
    if (step == "hfb off") return pad.setHasFocusBackground(false);
    // Marks the back buffer: a repaint wipes the mark.
    if (step == "stamp") return gfx::setPixel(site().surface().dc(), 1, 1, 0x010203);
    // Two-word steps such as "space down" or "enter char": the first word picks the key, the
    // second the input; "char" sends '\r' for enter and ' ' for space.
    const auto space = step.find(' ');
    if (space != std::string::npos && keys.count(step.substr(0, space))) {
      const int vk = keys.at(step.substr(0, space));
      const std::string what = step.substr(space + 1);
      if (what == "down") return key(vk, true);
      if (what == "up") return key(vk, false);
      if (what == "char") return character(vk == win::VK_RETURN ? U'\r' : U' ');
    }
    // FAIL only returns from run, so the remaining steps of the row still execute after an unknown
    // word.
    FAIL() << "unknown step " << step;
  }
};

TEST_P(StateMachine, CellsAndEvents) {
  const Row& row = GetParam();
  // "other" goes first because place() clears the log; placing "b" last starts each row with an
  // empty events list.
  place("other", gfx::Rect::xywh(20, 100, 100, 30));
  place();
  std::string trail;
  for (const std::string& step : row.steps) {
    // The trail names every step so far, so a failed cell check shows where in the row it
    // happened.
    trail += step + " ";
    // "=-1" means the corner matched no test-skin cell, which after "stamp" shows that the back
    // buffer was not repainted.
    if (step[0] == '=') {
      EXPECT_EQ(cellShown(), std::stoi(step.substr(1))) << "after: " << trail;
      continue;
    }
    run(step);
  }
  std::vector<std::string> got;
  // Full lines are shortened so rows can state only names and the first argument.
  for (const auto& e : events) got.push_back(brief(e));
  EXPECT_EQ(got, row.events);
}

// Clicks give the button the focus first, as on the platform.
const Row kRows[] = {
    {"HoverEntersAndLeaves",
     {"=0", "in", "=3", "tick", "=3", "in2", "=3", "out", "=3", "tick", "=0", "tick"},
     {"MouseInto", "Move", "Move", "MouseLeave"}},
    {"ClickLeavesTheFocusCellUntilLeaveAndReenter",
     {"in", "down", "=1", "up", "=4", "in2", "=4", "out", "tick", "=4", "in", "=3"},
     {"MouseInto", "Move", "MouseDown 1", "MouseUp 1", "Click", "Move", "MouseLeave",
      "MouseInto", "Move"}},
    {"ClickWithoutFocusBackgroundShowsHover",
     {"hfb off", "in", "down", "up", "=3", "out", "tick", "=0"},
     {"MouseInto", "Move", "MouseDown 1", "MouseUp 1", "Click", "MouseLeave"}},
    {"DragOutsideKeepsPressedUntilRelease",
     {"in", "down", "out", "=1", "tick", "tick", "=1", "up", "=4", "tick", "=4"},
     {"MouseInto", "Move", "MouseDown 1", "Move", "MouseUp 1", "MouseLeave"}},
    // The second press of a double click shows the pressed look without pressing.
    {"DoubleClick",
     {"in", "down", "up", "=4", "dblpress", "=1", "up", "=4", "out", "tick", "=4"},
     {"MouseInto", "Move", "MouseDown 1", "MouseUp 1", "Click", "DblClick", "MouseUp 1",
      "MouseLeave"}},
    {"RightButtonOnlyRaises",
     {"focus", "in", "=3", "rdown", "=3", "rup", "=3"},
     {"MouseInto", "Move", "MouseDown 2", "MouseUp 2"}},
    {"SpaceHeldPressesReleaseClicksOnce",
     {"focus", "=4", "space down", "=1", "space char", "=1", "space up", "=4"},
     {"KeyDown 32", "KeyPress 32", "Click", "KeyUp 32"}},
    {"SpaceWithPointerOverEndsInHover",
     {"in", "focus", "space down", "=1", "space up", "=3"},
     {"MouseInto", "Move", "KeyDown 32", "Click", "KeyUp 32"}},
    // The tick clears a press that no mouse button holds.
    {"SpaceHeldWhileThePointerLeaves",
     {"focus", "in", "=3", "space down", "=1", "out", "tick", "=4", "space up", "=4"},
     {"MouseInto", "Move", "KeyDown 32", "MouseLeave", "Click", "KeyUp 32"}},
    {"EnterClicksBeforeKeyPressWithoutPressedCell",
     {"focus", "enter down", "=4", "enter char", "=4", "enter up", "=4"},
     {"KeyDown 13", "Click", "KeyPress 13", "KeyUp 13"}},
    {"ValueFalseRaisesNothing", {"stamp", "value false", "=-1"}, {}},
    {"ValueTrueClicksWithoutRepaint", {"stamp", "value true", "=-1"}, {"Click"}},
    {"DisabledShowsAtOnceAndStopsHover",
     {"in", "=3", "disable", "=2", "out", "tick", "tick", "=2"},
     {"MouseInto", "Move"}},
    {"EnabledShowsNormalEvenWithPointerOver",
     {"in", "disable", "enable", "=0", "in2", "=0"},
     {"MouseInto", "Move", "Move"}},
    {"FocusCellAndBack", {"focus", "=4", "blur", "=0"}, {}},
    {"FocusWithoutFocusBackgroundKeepsNormal", {"hfb off", "focus", "=0"}, {}},
    {"ExitFocusWhileDisabledShowsDisabled", {"focus", "disable", "blur", "=2"}, {}},
};

// Each row's name becomes the test name, so names must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(Rows, StateMachine, ::testing::ValuesIn(kRows),
                         [](const auto& row) { return std::string(row.param.name); });

// Mouse events carry the position in the container's units (twips), rounded down.
TEST_F(PushPadTest, MouseEventsCarryContainerUnits) {
  place();
  moveTo(50, 15);
  button(win::VK_LBUTTON, true);
  button(win::VK_LBUTTON, false);
  // With 15 twips per pixel, the point (50, 15) gives 750 and 225; the arguments are button,
  // shift, x and y, and MouseMove reports button 0.
  EXPECT_EQ(events, (std::vector<std::string>{"MouseInto", "MouseMove(0, 0, 750, 225)",
                                              "MouseDown(1, 0, 750, 225)",
                                              "MouseUp(1, 0, 750, 225)", "Click"}));
}

TEST_F(PushPadTest, BorderWidthIsChecked) {
  struct Case {
    std::int32_t value;
    std::int32_t stored;
    bool message;
  };
  // A 60 x 20 button: twice the value must stay below both sides.
  const Case cases[] = {{0, 3, true}, {-4, 3, true}, {10, 3, true},
                        {30, 3, true}, {9, 9, false}, {1, 1, false}};
  // A 60 x 20 button: 2 * 9 = 18 stays below 20 and is stored, 2 * 10 = 20 does not; zero and
  // negatives are rejected too.
  auto& pad = place("b", gfx::Rect::xywh(10, 10, 60, 20));
  for (const Case& c : cases) {
    // Each case starts from a valid 7, so the table shows that a rejected value leaves 3 rather
    // than the width it had.
    pad.setBorderWidth(7);
    // The count before the call lets the check see only the message box this call shows.
    const std::size_t before = windows.recordedMessageBoxes().size();
    pad.setBorderWidth(c.value);
    EXPECT_EQ(pad.BorderWidth(), c.stored) << c.value;
    const auto& boxes = windows.recordedMessageBoxes();
    ASSERT_EQ(boxes.size(), before + (c.message ? 1 : 0)) << c.value;
    if (c.message) {
      EXPECT_EQ(boxes.back().text, "非法的边框值!");
      EXPECT_EQ(boxes.back().style, 16u);
    }
  }
}

TEST_F(PushPadTest, AccessKeyComesFromTheFirstAmpersandAndIsKept) {
  auto& pad = place();
  std::vector<std::string> changed;
  // The listener is copied, extended and set back, so the fixture's event logger stays in place.
  host::FormListener listener = form->listener();
  listener.propertyChanged = [&](host::ControlSite&, std::string_view p) {
    changed.emplace_back(p);
  };
  form->setListener(listener);
  auto& surface = site().surface();

  pad.setCaption("&OK");
  EXPECT_EQ(surface.accessKeys(), "O");
  // A caption that yields a key reports AccessKey after Caption.
  EXPECT_EQ(changed, (std::vector<std::string>{"Caption", "AccessKey"}));
  // When nothing usable follows the first ampersand (no ampersand, a second ampersand or a space),
  // the previous key stays and only Caption is reported.
  for (const char* keeps : {"Plain", "&& both", "& space"}) {
    changed.clear();
    pad.setCaption(keeps);
    EXPECT_EQ(surface.accessKeys(), "O") << keeps;
    EXPECT_EQ(changed, (std::vector<std::string>{"Caption"})) << keeps;
  }
  // A multi-byte character after the ampersand becomes the key whole.
  pad.setCaption("确&定");
  EXPECT_EQ(surface.accessKeys(), "定");
}

TEST_F(PushPadTest, AccessKeyClicksOnlyWhenEnabled) {
  auto& pad = place();
  // The key is not compared with the caption, which place() left empty: any key clicks while the
  // button is enabled, and nothing after it is disabled.
  pad.onAccessKeyPress('O');
  pad.setEnabled(false);
  pad.onAccessKeyPress('O');
  EXPECT_EQ(events, (std::vector<std::string>{"Click"}));
}

// A key handler's change to a by-reference argument comes back.
TEST_F(PushPadTest, KeyEventsPassByReference) {
  auto& pad = place();
  host::FormListener listener = form->listener();
  // The fixture's logger is kept and called first, so events still records each line.
  auto logEvent = listener.event;
  listener.event = [logEvent](host::ControlSite& s, const foundation::EventInfo& e,
                              std::span<foundation::Variant> args) {
    logEvent(s, e, args);
    // The handler writes 0 into the first KeyPress argument; the control copies it back to the
    // caller's variable, so ascii goes from 'a' to 0.
    if (e.name == "KeyPress") args[0] = foundation::Variant(std::int16_t{0});
  };
  form->setListener(listener);
  std::int16_t ascii = 'a';
  pad.onKeyPress(ascii);
  EXPECT_EQ(ascii, 0);
}

}  // namespace
}  // namespace skPushPadLib::testing
