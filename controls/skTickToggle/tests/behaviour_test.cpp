// The state machine, driven through the form and the window system as a
// script drives it: input sequences against the events they raise.

#include <gtest/gtest.h>

#include "foundation/type_info.h"
#include "harness.h"

namespace skTickToggleLib::testing {
namespace {

// The box sits at (10, 10), 100 x 20; (20, 15) is inside, (200, 200) outside.
struct MachineCase {
  // The test name, also turned into the gtest parameter name.
  const char* name;
  // Applied with `setValue` before the log is cleared, so the Click that this raises is not
  // counted.
  std::int32_t startValue;
  // A script of harness steps separated by semicolons.
  const char* steps;
  // The expected log, as "site.Event" entries joined by spaces.
  const char* events;
  std::int32_t value;
  // The expected look (LookNormal, LookHover, LookPressed or LookDisabled) after the steps.
  std::int32_t look;
};

// Expected runs traced through `click` and `onDblClick`. A double click from 0 goes like this: the
// first press and release toggle to 1 with two Clicks; the second press toggles back to 0 with two
// more Clicks and then raises MouseUp. The hover poll runs every 10, so "wait 10" is enough to
// find the pointer outside. Releasing Space on a grayed box gives 0. An access key after Space
// keeps the pressed look because `accessKeyClick_` stops the reset.
const MachineCase kCases[] = {
    {"one click checks and raises Click twice", 0, "move 20 15; click",
     "c.MouseInto c.MouseDown c.MouseUp c.Click c.Click", 1, LookHover},
    {"a click on a checked box unchecks it", 1, "move 20 15; click",
     "c.MouseInto c.MouseDown c.MouseUp c.Click c.Click", 0, LookHover},
    {"a click on a grayed box unchecks it", 2, "move 20 15; click",
     "c.MouseInto c.MouseDown c.MouseUp c.Click c.Click", 0, LookHover},
    {"a double click toggles twice, Click four times", 0, "move 20 15; dblclick",
     "c.MouseInto c.MouseDown c.MouseUp c.Click c.Click c.Click c.Click c.MouseUp", 0,
     LookHover},
    {"the right button shows the pressed look", 0, "move 20 15; rdown",
     "c.MouseInto c.MouseDown", 0, LookPressed},
    {"a right click does not toggle", 0, "move 20 15; rdown; rup",
     "c.MouseInto c.MouseDown c.MouseUp", 0, LookPressed},
    {"leaving is found by the next tick", 0, "move 20 15; move 200 200; wait 10",
     "c.MouseInto c.MouseLeave", 0, LookNormal},
    {"no MouseLeave while the left button is held outside", 0,
     "move 20 15; down; move 200 200; wait 50", "c.MouseInto c.MouseDown", 0, LookPressed},
    {"released outside: no click, then MouseLeave", 0,
     "move 20 15; down; move 200 200; wait 50; up; wait 10",
     "c.MouseInto c.MouseDown c.MouseUp c.MouseLeave", 0, LookNormal},
    {"held Space shows the pressed look", 0, "keydown; keydown; keydown",
     "c.KeyDown c.KeyDown c.KeyDown", 0, LookPressed},
    {"releasing Space toggles once", 2, "keydown; keydown; keyup",
     "c.KeyDown c.KeyDown c.Click c.Click c.KeyUp", 0, LookNormal},
    {"the access key toggles and keeps the look", 0, "keydown; accesskey C",
     "c.KeyDown c.Click c.Click", 1, LookPressed},
};

class TickMachine : public ::testing::TestWithParam<MachineCase> {};

TEST_P(TickMachine, EventsValueAndLook) {
  const MachineCase& c = GetParam();
  // Parking the pointer outside at (200, 200) means the first "move 20 15" raises MouseInto. Focus
  // is set so that the Space steps reach this box.
  Harness h;
  auto& site = h.place("c", gfx::Rect::xywh(10, 10, 100, 20));
  auto& box = Harness::control(site);
  box.setCaption("&Check");
  box.setValue(c.startValue);
  site.setFocus();
  h.move(200, 200);
  h.log.clear();

  h.run(c.steps);

  // The whole sequence is compared, so any extra or missing event fails the case, not only a wrong
  // value or look.
  EXPECT_EQ(h.joinedLog(), c.events);
  EXPECT_EQ(box.Value(), c.value);
  EXPECT_EQ(box.look(), c.look);
}

// gtest parameter names may hold only letters, digits and underscores, so every other character of
// the case name becomes '_'.
INSTANTIATE_TEST_SUITE_P(Table, TickMachine, ::testing::ValuesIn(kCases),
                         [](const auto& param) {
                           std::string n;
                           for (const char* p = param.param.name; *p; ++p)
                             n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return n;
                         });

TEST(TickValue, LetFromCodeRaisesClickOnceAndNotifies) {
  Harness h;
  auto& site = h.place("c", gfx::Rect::xywh(10, 10, 100, 20));
  std::vector<std::string> changed;
  auto listener = h.form->listener();
  listener.propertyChanged = [&](host::ControlSite&, std::string_view p) {
    changed.emplace_back(p);
  };
  h.form->setListener(listener);
  h.log.clear();

  // A let through the extender, as a script makes it. `setValue` raises Click once and notifies
  // both Value and DateBind.
  foundation::letProperty(*site.extenderObject(), "Value", foundation::Variant(std::int32_t{1}));
  EXPECT_EQ(h.joinedLog(), "c.Click");
  EXPECT_EQ(changed, (std::vector<std::string>{"Value", "DateBind"}));
}

TEST(TickValue, DateBindReadsAnyMarkAndSetsChecked) {
  Harness h;
  auto& box = Harness::control(h.place("c", gfx::Rect::xywh(10, 10, 100, 20)));
  // DateBind is true for both Checked and Grayed: any value other than Unchecked.
  for (auto [value, bound] : {std::pair{0, false}, {1, true}, {2, true}}) {
    box.setValue(value);
    EXPECT_EQ(box.DateBind(), bound) << value;
  }
  h.log.clear();
  // `setDateBind(true)` goes through `setValue(1)`, so it raises exactly one Click.
  box.setDateBind(true);
  EXPECT_EQ(box.Value(), 1);
  EXPECT_EQ(h.joinedLog(), "c.Click");
  box.setDateBind(false);
  EXPECT_EQ(box.Value(), 0);
}

TEST(TickValue, OutOfRangeIsKept) {
  Harness h;
  auto& box = Harness::control(h.place("c", gfx::Rect::xywh(10, 10, 100, 20)));
  // `paintGlyph` widens the cell offset to 64 bits. 7 gives 13 * 28 = 364, past the 156-wide skin,
  // and INT32_MAX gives an offset beyond int32, which returns before any blit. In both cases
  // composing must not fail.
  for (std::int32_t v : {7, -1, INT32_MAX, INT32_MIN}) {
    box.setValue(v);
    EXPECT_EQ(box.Value(), v);
    h.form->compose();  // draws nothing sensible, but draws
  }
}

TEST(TickMouse, CoordinatesInContainerUnitsRoundedDown) {
  Harness h;
  h.place("c", gfx::Rect::xywh(10, 10, 100, 20));
  h.withArgs = true;
  h.run("move 20 15; rdown");
  // The right button is 2. The point (20, 15) lies 10 x 5 pixels inside the box at (10, 10), and
  // it is reported as 150, 75.
  EXPECT_EQ(h.joinedLog(), "c.MouseInto c.MouseDown(2, 0, 150, 75)");
}

// Pressed while the hover timer is off (it stopped with a disable), the next
// move starts the timer but raises no MouseInto and keeps the pressed look.
TEST(TickMouse, EnteringWithTheButtonHeldRaisesNoMouseInto) {
  Harness h;
  auto& box = Harness::control(h.place("c", gfx::Rect::xywh(10, 10, 100, 20)));
  h.run("move 20 15");
  // Disabling and enabling again stops the hover timer, so pressing and then moving find no timer
  // running.
  box.setEnabled(false);
  box.setEnabled(true);
  h.log.clear();
  h.withMoves = true;
  h.run("down; move 21 15");
  EXPECT_EQ(h.joinedLog(), "c.MouseDown c.MouseMove");
  EXPECT_EQ(box.look(), LookPressed);
}

TEST(TickEnabled, DisablingStopsHoverAndShowsDisabledLook) {
  Harness h;
  auto& box = Harness::control(h.place("c", gfx::Rect::xywh(10, 10, 100, 20)));
  h.run("move 20 15");
  box.setEnabled(false);
  EXPECT_EQ(box.look(), LookDisabled);
  h.log.clear();
  // With the timer off, leaving the box raises nothing.
  h.run("move 200 200; wait 50");
  EXPECT_EQ(h.joinedLog(), "");  // the hover timer is off: no MouseLeave
  box.setEnabled(true);
  // Once enabled again, the box shows the normal look, not the hover look.
  EXPECT_EQ(box.look(), LookNormal);
}

// Space pressed on one box and released after the focus moved to another:
// the first drops it and its pressed look and follows the pointer again; the
// second, which never saw the press, does not toggle. Space on it still does.
TEST(TickSpace, APressIsDroppedWhenTheFocusLeaves) {
  Harness h;
  // Box b sits below a, with no overlap, so moves to (20, 15) reach only a.
  auto& a = h.place("a", gfx::Rect::xywh(10, 10, 100, 20));
  auto& b = h.place("b", gfx::Rect::xywh(10, 40, 100, 20));
  for (auto* site : {&a, &b}) Harness::control(*site).setSkin(cellColourSkin());
  // The point is glyph pixel (3, 3), clear of the special pixel at (1, 1) and the mask pixel at
  // (6, 6). At Value 0 the cell index equals the look.
  const auto glyphOfA = [&] { return h.pixel(10 + 3, 11 + 3); };
  h.move(200, 200);
  a.setFocus();
  h.log.clear();

  h.run("keydown");
  EXPECT_EQ(glyphOfA(), cellColour(LookPressed));
  b.setFocus();
  EXPECT_EQ(glyphOfA(), cellColour(LookNormal));
  h.run("keyup");
  // b's `spaceDown_` was never set, so its KeyUp toggles nothing. a's `focusLost` already dropped
  // the press.
  EXPECT_EQ(h.joinedLog(), "a.KeyDown b.KeyUp");
  EXPECT_EQ(Harness::control(a).Value(), 0);
  EXPECT_EQ(Harness::control(b).Value(), 0);

  h.log.clear();
  h.run("move 20 15");
  EXPECT_EQ(glyphOfA(), cellColour(LookHover));
  h.run("move 200 200; wait 10");
  EXPECT_EQ(h.joinedLog(), "a.MouseInto a.MouseLeave");
  EXPECT_EQ(glyphOfA(), cellColour(LookNormal));

  h.log.clear();
  h.run("keydown; keyup");
  EXPECT_EQ(h.joinedLog(), "b.KeyDown b.Click b.Click b.KeyUp");
  EXPECT_EQ(Harness::control(b).Value(), 1);
}

TEST(TickCaption, AccessKeyKeptByCaptionWithoutOne) {
  Harness h;
  auto& site = h.place("c", gfx::Rect::xywh(10, 10, 100, 20));
  auto& box = Harness::control(site);
  // The caption's access key replaces the old one; "plain" and the doubled "&&" have none, so "S"
  // stays. The single "&" in "a & b" also leaves "S" in place.
  const std::pair<const char*, const char*> steps[] = {
      {"&Save", "S"}, {"plain", "S"}, {"a && b", "S"}, {"a & b", "S"}, {"x&Go", "G"}};
  for (auto [caption, key] : steps) {
    box.setCaption(caption);
    EXPECT_EQ(site.surface().accessKeys(), key) << caption;
  }
}

TEST(TickSkin, NoneKeepsTheSkinWithoutNotice) {
  Harness h;
  auto& box = Harness::control(h.place("c", gfx::Rect::xywh(10, 10, 100, 20)));
  auto before = box.Skin();
  int notices = 0;
  auto listener = h.form->listener();
  listener.propertyChanged = [&](host::ControlSite&, std::string_view) { ++notices; };
  h.form->setListener(listener);
  // Setting the skin to nullptr is ignored: Skin stays the same and no property change is
  // reported.
  box.setSkin(nullptr);
  EXPECT_EQ(box.Skin(), before);
  EXPECT_EQ(notices, 0);
}

}  // namespace
}  // namespace skTickToggleLib::testing
