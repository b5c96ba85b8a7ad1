// Mouse, keyboard and focus as the container turns them into notifications.

#include <gtest/gtest.h>

#include <functional>

#include "test_control.h"

namespace probe {
namespace {

struct Input : ::testing::Test {
  Desk d;
  host::ControlSite* a = nullptr;
  void SetUp() override { a = &d.place("A", gfx::Rect::xywh(10, 10, 40, 20)); }
  Probe& pa() { return probeOf(*a); }
};

TEST_F(Input, PressAndReleaseOnTheControlIsAClick) {
  d.moveTo(15, 12);
  d.press();
  d.release();
  EXPECT_EQ(only(pa().log, {"Mouse", "Click", "EnterFocus"}),
            "MouseMove 0 5,2 | EnterFocus | MouseDown 1 5,2 | MouseUp 1 5,2 | Click");
  // MouseDown is re-raised in twips, rounded down.
  EXPECT_EQ(only(d.events, {"A.MouseDown", "A.Click"}), "A.MouseDown(1, 0, 75, 30) | A.Click");
  EXPECT_EQ(only(d.events, {"focus"}), "focus A");
}

TEST_F(Input, ReleasingOutsideIsNoClickAndThePressKeepsTheMouse) {
  auto& b = d.place("B", gfx::Rect::xywh(100, 10, 40, 20));
  d.moveTo(15, 12);
  d.press();
  d.moveTo(110, 15);  // over B, but A holds the capture
  d.release();
  EXPECT_EQ(only(pa().log, {"MouseMove 1", "MouseUp", "Click"}), "MouseMove 1 100,5 | MouseUp 1 100,5");
  EXPECT_EQ(only(probeOf(b).log, {"Mouse", "Click"}), "");
  // Out and back over the control before the release: a click after all.
  d.moveTo(15, 12);
  d.press();
  d.moveTo(110, 15);
  d.moveTo(16, 12);
  d.release();
  EXPECT_EQ(only(pa().log, {"Click"}), "Click");
  EXPECT_EQ(only(probeOf(b).log, {"Mouse", "Click"}), "");
}

TEST_F(Input, DoubleClickFollowsThePlatformsSequence) {
  d.moveTo(15, 12);
  d.press();
  d.release();
  d.windows.inputDoubleClick(win::VK_LBUTTON);
  d.release();
  EXPECT_EQ(only(pa().log, {"MouseDown", "MouseUp", "Click", "DblClick"}),
            "MouseDown 1 5,2 | MouseUp 1 5,2 | Click | DblClick | MouseUp 1 5,2");
}

TEST_F(Input, OtherButtonsGiveNoClickAndNoFocus) {
  d.moveTo(15, 12);
  d.press(win::VK_RBUTTON);
  d.release(win::VK_RBUTTON);
  EXPECT_EQ(only(pa().log, {"MouseDown", "MouseUp", "Click", "EnterFocus"}), "MouseDown 2 5,2 | MouseUp 2 5,2");
}

TEST_F(Input, DisabledControlsGetNoInput) {
  foundation::letProperty(*a->extenderObject(), "Enabled", Variant(false));
  d.moveTo(15, 12);
  d.press();
  d.release();
  EXPECT_EQ(only(pa().log, {"Mouse", "Click"}), "");
}

TEST_F(Input, KeysAndAHandlerThatCancelsTheKeyPress) {
  a->setFocus();
  d.onEvent = [](host::ControlSite&, const foundation::EventInfo& e, std::span<Variant> args) {
    if (e.name == "KeyPress" && args[0].toInt32() == 'x') args[0] = Variant(std::int16_t{0});
  };
  d.windows.sendKeys("ax");
  EXPECT_EQ(only(pa().log, {"KeyPress"}), "KeyPress 97 | KeyPress 0");
  d.windows.inputKey(win::VK_SHIFT, true);
  d.key('B');
  d.windows.inputKey(win::VK_SHIFT, false);
  EXPECT_EQ(only(pa().log, {"KeyDown 66", "KeyUp 66"}), "KeyDown 66 1 | KeyUp 66 1");
}

TEST_F(Input, TabMovesThroughTheTabOrderAndFocusIsNotified) {
  auto& b = d.place("B", gfx::Rect::xywh(60, 10, 20, 20));
  auto& c = d.place("C", gfx::Rect::xywh(90, 10, 20, 20));
  a->setFocus();
  d.key(win::VK_TAB);
  EXPECT_EQ(d.form->focused(), &b);
  d.key(win::VK_TAB);
  EXPECT_EQ(d.form->focused(), &c);
  d.windows.inputKey(win::VK_SHIFT, true);
  d.key(win::VK_TAB);
  d.windows.inputKey(win::VK_SHIFT, false);
  EXPECT_EQ(d.form->focused(), &b);
  // The Tab keys themselves reach nobody.
  EXPECT_EQ(only(probeOf(b).log, {"EnterFocus", "ExitFocus", "KeyDown 9", "KeyUp 9"}),
            "EnterFocus | ExitFocus | EnterFocus");
  EXPECT_EQ(only(d.events, {"focus"}), "focus A | focus B | focus C | focus B");
}

// A control and its constituents are one place for the focus: moving inside
// it raises neither ExitFocus nor EnterFocus on the owner, and the form
// reports the owner.
TEST_F(Input, FocusInsideAControlAndItsConstituentsIsTheControls) {
  auto& b = d.place("B", gfx::Rect::xywh(60, 10, 20, 20));
  pa().embed();  // pbxInner at (10, 0) in A: form pixels (20, 10) to (30, 20)
  auto& trail = Probe::focusTrail();
  trail.clear();
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* trail;
    host::ControlSite* focused;
  };
  auto pressAt = [&](int x, int y) {
    d.moveTo(x, y);
    d.press();
    d.release();
  };
  auto shiftTab = [&] {
    d.windows.inputKey(win::VK_SHIFT, true);
    d.key(win::VK_TAB);
    d.windows.inputKey(win::VK_SHIFT, false);
  };
  const Step steps[] = {
      {"focus to A", [&] { a->setFocus(); }, "A EnterFocus", a},
      {"press on the constituent", [&] { pressAt(22, 12); }, "pbxInner EnterFocus", a},
      {"press on A itself", [&] { pressAt(15, 25); }, "pbxInner ExitFocus", a},
      {"Tab into the constituent", [&] { d.key(win::VK_TAB); }, "pbxInner EnterFocus", a},
      {"Tab out to B", [&] { d.key(win::VK_TAB); }, "pbxInner ExitFocus | A ExitFocus | B EnterFocus", &b},
      {"Shift+Tab back into the constituent", shiftTab, "B ExitFocus | A EnterFocus | pbxInner EnterFocus", a},
      {"focus to the form", [&] { d.windows.setFocus(d.form->hwnd()); }, "pbxInner ExitFocus | A ExitFocus",
       nullptr},
  };
  for (const auto& s : steps) {
    trail.clear();
    s.act();
    EXPECT_EQ(join(trail), s.trail) << s.what;
    EXPECT_EQ(d.form->focused(), s.focused) << s.what;
  }
  EXPECT_EQ(only(d.events, {"focus"}), "focus A | focus B | focus A | focus -");
}

// The focus going with a constituent's window: its owner loses it, once.
TEST(InputFocus, AFocusedConstituentDestroyedTakesTheFocusFromItsOwner) {
  for (bool ownerGoes : {false, true}) {
    Desk d;
    auto& a = d.place("A", gfx::Rect::xywh(10, 10, 40, 20));
    probeOf(a).embed();
    d.moveTo(22, 12);
    d.press();
    d.release();
    ASSERT_EQ(d.form->focused(), &a);
    Probe::focusTrail().clear();
    d.events.clear();
    if (ownerGoes) d.form->destroy("A");
    else probeOf(a).site().destroyConstituent(probeOf(a).child);
    EXPECT_EQ(join(Probe::focusTrail()), ownerGoes ? "" : "A ExitFocus") << ownerGoes;
    EXPECT_EQ(only(d.events, {"focus"}), "focus -") << ownerGoes;
    EXPECT_EQ(d.form->focused(), nullptr);
  }
}

TEST_F(Input, AltAndAnAccessKeyFocusesAndActivatesItsControl) {
  auto& b = d.place("B", gfx::Rect::xywh(60, 10, 20, 20));
  foundation::letProperty(*b.extenderObject(), "Caption", Variant("&Save"));
  a->setFocus();
  d.windows.inputKey(win::VK_MENU, true);
  d.key('S');
  d.windows.inputChar(U's');
  d.key('Q');  // nobody's access key: the focused control gets it, with Alt
  d.windows.inputKey(win::VK_MENU, false);
  EXPECT_EQ(d.form->focused(), &b);
  EXPECT_EQ(only(probeOf(b).log, {"EnterFocus", "AccessKeyPress", "Key"}),
            "EnterFocus | AccessKeyPress 115 | KeyDown 81 4 | KeyUp 81 4");
  EXPECT_EQ(only(pa().log, {"Key"}), "");
}

// With no control focused (a fresh form, or the focused control gone) the
// form holds the focus and still hands Alt plus an access key to its control,
// exactly as when another control has the focus.
TEST(InputFocus, AccessKeysWorkWhoeverHoldsTheFocus) {
  struct Case {
    const char* what;
    std::function<void(Desk&)> before;
  };
  const Case cases[] = {
      {"another control", [](Desk& d) { d.form->find("A")->setFocus(); }},
      {"a fresh form", [](Desk&) {}},
      {"the focused control gone",
       [](Desk& d) {
         d.form->find("A")->setFocus();
         d.form->destroy("A");
       }},
  };
  for (const auto& c : cases) {
    Desk d;
    d.place("A", gfx::Rect::xywh(10, 10, 40, 20));
    auto& b = d.place("B", gfx::Rect::xywh(60, 10, 20, 20));
    foundation::letProperty(*b.extenderObject(), "Caption", Variant("&Save"));
    c.before(d);
    probeOf(b).log.clear();
    d.windows.inputKey(win::VK_MENU, true);
    d.key('S');
    d.windows.inputChar(U's');
    d.windows.inputKey(win::VK_MENU, false);
    EXPECT_EQ(d.form->focused(), &b) << c.what;
    EXPECT_EQ(only(probeOf(b).log, {"EnterFocus", "AccessKeyPress", "Key"}), "EnterFocus | AccessKeyPress 115")
        << c.what;
  }
}

TEST_F(Input, EnterAndEscGoToTheDefaultAndCancelControls) {
  auto& ok = d.place("OK", gfx::Rect::xywh(60, 10, 20, 20));
  auto& cancel = d.place("Cancel", gfx::Rect::xywh(90, 10, 20, 20));
  foundation::letProperty(*ok.extenderObject(), "Default", Variant(true));
  foundation::letProperty(*cancel.extenderObject(), "Cancel", Variant(true));
  foundation::letProperty(*a->extenderObject(), "Default", Variant(false));  // not A's to clear
  EXPECT_TRUE(foundation::getProperty(*ok.extenderObject(), "Default").toBool());
  EXPECT_FALSE(foundation::getProperty(*a->extenderObject(), "Cancel").toBool());
  a->setFocus();
  d.windows.sendKeys("{Enter}{Esc}");
  EXPECT_EQ(only(probeOf(ok).log, {"AccessKeyPress"}), "AccessKeyPress 13");
  EXPECT_EQ(only(probeOf(cancel).log, {"AccessKeyPress"}), "AccessKeyPress 27");
  EXPECT_EQ(only(pa().log, {"Key"}), "");  // the focused control saw none of them
  EXPECT_EQ(d.form->focused(), a);
  // The default control with the focus handles Enter itself.
  ok.setFocus();
  d.windows.sendKeys("{Enter}");
  EXPECT_EQ(only(probeOf(ok).log, {"AccessKeyPress", "KeyPress"}), "AccessKeyPress 13 | KeyPress 13");
}

TEST_F(Input, TimersAndBothHoverTestsWithTheButtonDownException) {
  pa().startTimer(30);
  d.moveTo(15, 12);
  d.windows.advance(29);
  EXPECT_TRUE(pa().hovers.empty());
  d.windows.advance(1);
  ASSERT_EQ(pa().hovers.size(), 1u);
  EXPECT_TRUE(pa().hovers[0].overWindow);
  EXPECT_TRUE(pa().hovers[0].inRect);
  EXPECT_FALSE(pa().hovers[0].buttonDown);
  // Pressed inside and dragged out: both tests say outside, the button is held.
  d.press();
  d.moveTo(150, 80);
  d.windows.advance(30);
  ASSERT_EQ(pa().hovers.size(), 2u);
  EXPECT_FALSE(pa().hovers[1].overWindow);
  EXPECT_FALSE(pa().hovers[1].inRect);
  EXPECT_TRUE(pa().hovers[1].buttonDown);
  d.release();
  // The last pixel row and column of the rectangle: right and bottom are outside.
  d.moveTo(49, 29);
  d.windows.advance(30);
  EXPECT_TRUE(pa().hovers[2].inRect);
  d.moveTo(50, 29);
  d.windows.advance(30);
  EXPECT_FALSE(pa().hovers[3].inRect);
  EXPECT_FALSE(pa().hovers[3].overWindow);
  EXPECT_EQ(only(d.events, {"A.Tick"}), "A.Tick | A.Tick | A.Tick | A.Tick");

  // A new interval restarts the count; 0 stops; enabling again restarts.
  pa().timer->setInterval(100);
  d.windows.advance(99);
  EXPECT_EQ(pa().hovers.size(), 4u);
  d.windows.advance(1);
  EXPECT_EQ(pa().hovers.size(), 5u);
  pa().timer->setInterval(0);
  d.windows.advance(500);
  EXPECT_EQ(pa().hovers.size(), 5u);
  pa().timer->setInterval(50);
  pa().timer->setEnabled(false);
  d.windows.advance(500);
  EXPECT_EQ(pa().hovers.size(), 5u);
  pa().timer->setEnabled(true);
  d.windows.advance(50);
  EXPECT_EQ(pa().hovers.size(), 6u);
  // Destroyed with the control.
  d.form->destroy("A");
  d.windows.advance(500);
}

}  // namespace
}  // namespace probe

#include "host/input.h"

namespace probe {
namespace {

// Several handlers of one control's event, in the order subscribed, each
// gone with its subscription; other controls' events do not reach them.
TEST(Subscriptions, SeveralPerEventAndEachRemovable) {
  Desk d;
  d.place("A", gfx::Rect::xywh(10, 10, 40, 20));
  d.place("B", gfx::Rect::xywh(60, 10, 40, 20));
  std::vector<std::string> heard;
  auto first = d.form->on("A", "click", [&](host::ControlSite& s, auto) { heard.push_back("1:" + s.name()); });
  auto second = std::make_unique<host::EventSubscription>(
      d.form->on("A", "Click", [&](host::ControlSite& s, auto) { heard.push_back("2:" + s.name()); }));
  host::input::click(*d.form, "A");
  host::input::click(*d.form, "B");
  EXPECT_EQ(heard, (std::vector<std::string>{"1:A", "2:A"}));
  first.reset();
  host::input::click(*d.form, "A");
  second.reset();
  host::input::click(*d.form, "A");
  EXPECT_EQ(heard, (std::vector<std::string>{"1:A", "2:A", "2:A"}));
  // The form's listener still hears every click.
  EXPECT_EQ(only(d.events, {"A.Click"}), "A.Click | A.Click | A.Click");
}

TEST(Subscriptions, TypedAccessAndKeys) {
  Desk d;
  d.place("A", gfx::Rect::xywh(10, 10, 40, 20));
  Probe& p = d.form->control<Probe>("A");
  EXPECT_EQ(&p, &probeOf(*d.form->find("A")));
  EXPECT_THROW((void)d.form->control<Probe>("Nope"), foundation::DispatchError);
  std::vector<std::string> keys;
  auto sub = d.form->on("A", "KeyPress", [&](host::ControlSite&, std::span<Variant> a) {
    keys.push_back(std::to_string(a[0].toInt32()));
  });
  host::input::click(*d.form, "A");  // takes the focus
  host::input::typeText(*d.form, "a,");
  host::input::pressKey(*d.form, win::VK_RETURN, U'\r');
  EXPECT_EQ(keys, (std::vector<std::string>{"97", "44", "13"}));
  EXPECT_EQ(only(p.log, {"KeyDown"}), "KeyDown 65 0 | KeyDown 188 0 | KeyDown 13 0");
}

}  // namespace
}  // namespace probe
