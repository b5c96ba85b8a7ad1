// The state machine and the group exclusion, driven through the form and the
// window system as a script drives them.

#include <gtest/gtest.h>

#include "foundation/class_builder.h"
#include "foundation/type_info.h"
#include "harness.h"
#include "host/property_store.h"

namespace skRadioToggleLib::testing {
namespace {

// Three buttons one above the other, the first selected:
// r1 at (10, 10), r2 at (10, 40), r3 at (10, 70), each 100 x 20.
struct Trio {
  // Buttons are created in order r1, r2, r3 at y = 10, 40 and 70. A step such as "move 20 75"
  // therefore lands in r3, which covers y 70 to 89.
  Harness h;
  skRadioToggle* r[3]{};
  Trio() {
    for (int i = 0; i < 3; ++i) {
      auto& site = h.place("r" + std::to_string(i + 1), gfx::Rect::xywh(10, 10 + 30 * i, 100, 20));
      r[i] = &Harness::control(site);
    }
    // The "&T" prefix gives r2 the access key T, which the access-key case uses.
    r[1]->setCaption("&Two");
    r[0]->setValue(true);
    // Selecting r1 before the pointer is moved away makes "TFF" the starting state. Parking the
    // pointer at (300, 300), outside every button, makes the first move of each case raise
    // MouseInto.
    h.form->find("r1")->setFocus();  // keys, access keys included, need a focused window
    h.move(300, 300);
    // Setup events are dropped so that each case compares only what its own steps raise.
    h.log.clear();
  }
  std::string values() const {
    std::string s;
    // One letter per button in r1, r2, r3 order; "FTF" means only r2 is selected.
    for (auto* b : r) s += b->Value() ? 'T' : 'F';
    return s;
  }
};

struct MachineCase {
  const char* name;
  // Steps use Harness::run's language, with commands separated by ";".
  const char* steps;
  const char* events;
  const char* values;  // r1 r2 r3
};

// Only a change of selection raises ValueChange, old button first, then new, then Click. Clicking
// the already selected r1 raises only the mouse events. In the double-click case the trailing
// MouseUp comes from Harness::dblclick, which ends with up().
const MachineCase kCases[] = {
    {"clicking the third selects it and clears the first", "move 20 75; click",
     "r3.MouseInto r3.MouseDown r3.MouseUp r1.ValueChange(False) r3.ValueChange(True) r3.Click",
     "FFT"},
    {"clicking the selected button raises nothing more", "move 20 15; click",
     "r1.MouseInto r1.MouseDown r1.MouseUp", "TFF"},
    {"a double click selects once and raises DblClick", "move 20 45; dblclick",
     "r2.MouseInto r2.MouseDown r2.MouseUp r1.ValueChange(False) r2.ValueChange(True) r2.Click "
     "r2.DblClick r2.MouseUp",
     "FTF"},
    {"the access key selects", "accesskey T", "r1.ValueChange(False) r2.ValueChange(True) r2.Click",
     "FTF"},
    {"leaving is found by the next tick", "move 20 45; move 300 300; wait 50",
     "r2.MouseInto r2.MouseLeave", "TFF"},
    {"no MouseLeave while the left button is held outside",
     "move 20 45; down; move 300 300; wait 200", "r2.MouseInto r2.MouseDown", "TFF"},
    {"released outside: no click, then MouseLeave",
     "move 20 45; down; move 300 300; wait 100; up; wait 50",
     "r2.MouseInto r2.MouseDown r2.MouseUp r2.MouseLeave", "TFF"},
};

class RadioMachine : public ::testing::TestWithParam<MachineCase> {};

TEST_P(RadioMachine, EventsAndSelection) {
  const MachineCase& c = GetParam();
  Trio t;
  t.h.run(c.steps);
  EXPECT_EQ(t.h.joinedLog(), c.events);
  EXPECT_EQ(t.values(), c.values);
}

INSTANTIATE_TEST_SUITE_P(Table, RadioMachine, ::testing::ValuesIn(kCases),
                         [](const auto& param) {
                           std::string n;
                           for (const char* p = param.param.name; *p; ++p)
                             n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return n;
                         });

TEST(RadioKeys, SpaceAndArrowsDoNotSelect) {
  Trio t;
  auto* site = t.h.form->find("r2");
  site->setFocus();
  t.h.log.clear();
  t.h.run("space; arrow");
  EXPECT_EQ(t.values(), "TFF");
  // rfind(prefix, 0) == 0 is a prefix test, so every logged event must be one of r2's key events.
  for (const auto& line : t.h.log) EXPECT_EQ(line.rfind("r2.Key", 0), 0u) << line;
}

TEST(RadioLooks, HoverPressAndLeave) {
  Trio t;
  t.h.run("move 20 45");
  EXPECT_EQ(t.r[1]->look(), LookHover);
  t.h.run("down");
  EXPECT_EQ(t.r[1]->look(), LookPressed);
  t.h.run("move 300 300; wait 50");
  // A pressed button keeps LookPressed while the pointer is outside. Releasing over it returns it
  // to LookHover.
  EXPECT_EQ(t.r[1]->look(), LookPressed);  // held outside
  t.h.run("move 20 45; up");
  EXPECT_EQ(t.r[1]->look(), LookHover);  // the click
  t.h.run("move 300 300; wait 50");
  EXPECT_EQ(t.r[1]->look(), LookNormal);
}

TEST(RadioValue, FromCodeTrueClearsTheGroupWithoutClick) {
  Trio t;
  // Setting Value from code clears the sibling and raises ValueChange for both buttons. It raises
  // no Click.
  t.r[2]->setValue(true);
  EXPECT_EQ(t.h.joinedLog(), "r1.ValueChange(False) r3.ValueChange(True)");
  EXPECT_EQ(t.values(), "FFT");
}

TEST(RadioValue, FromCodeFalseSelectsNothingElse) {
  Trio t;
  t.r[0]->setValue(false);
  EXPECT_EQ(t.h.joinedLog(), "r1.ValueChange(False)");
  EXPECT_EQ(t.values(), "FFF");
}

TEST(RadioValue, ASiblingWithIdSetIsNotCleared) {
  Trio t;
  // r2 was already False, so only r4 shows the effect of ID. Loading r4 from a bag with Value True
  // leaves r1 selected too, because loading skips the exclusion.
  t.r[1]->setID(true);
  // r2 is made selected behind the group's back, as a load does
  host::PropertyStore bag;
  bag.set("Value", foundation::Variant(true));
  bag.set("ID", foundation::Variant(true));
  auto& r4 = Harness::control(t.h.form->load("r4", "skRadioToggle",
                                             gfx::Rect::xywh(10, 100, 100, 20), bag));
  EXPECT_TRUE(r4.Value());
  t.h.log.clear();

  t.r[2]->setValue(true);
  // r1 is cleared but r4, whose ID is True, stays selected.
  EXPECT_EQ(t.h.joinedLog(), "r1.ValueChange(False) r3.ValueChange(True)");
  EXPECT_TRUE(r4.Value());
  EXPECT_FALSE(t.r[2]->ID());  // selecting leaves the own ID False
}

// A bare container control, standing in for a frame.
class TestFrame final : public foundation::Control {
 public:
  const foundation::ClassInfo& classInfo() const override;
};
const foundation::ClassInfo& testFrameInfo() {
  static const foundation::ClassInfo info =
      foundation::ClassBuilder<TestFrame>("TestLib", "TestFrame").container().build();
  return info;
}
const foundation::ClassInfo& TestFrame::classInfo() const { return testFrameInfo(); }

TEST(RadioGroups, TwoContainersAreTwoGroups) {
  Harness h;
  h.registry.add(testFrameInfo());
  h.form->create("f1", "TestFrame", gfx::Rect::xywh(0, 0, 200, 100));
  h.form->create("f2", "TestFrame", gfx::Rect::xywh(200, 0, 200, 100));
  auto& a1 = Harness::control(h.place("a1", gfx::Rect::xywh(10, 10, 100, 20), "f1"));
  auto& a2 = Harness::control(h.place("a2", gfx::Rect::xywh(10, 40, 100, 20), "f1"));
  auto& b1 = Harness::control(h.place("b1", gfx::Rect::xywh(10, 10, 100, 20), "f2"));
  auto& b2 = Harness::control(h.place("b2", gfx::Rect::xywh(10, 40, 100, 20), "f2"));
  auto& c1 = Harness::control(h.place("c1", gfx::Rect::xywh(10, 150, 100, 20)));
  a1.setValue(true);
  b1.setValue(true);
  c1.setValue(true);
  EXPECT_TRUE(a1.Value() && b1.Value() && c1.Value());
  h.log.clear();

  // a click in the first frame, through the window system
  h.run("move 20 45; click");
  EXPECT_EQ(h.joinedLog(),
            "a2.MouseInto a2.MouseDown a2.MouseUp a1.ValueChange(False) a2.ValueChange(True) "
            "a2.Click");
  EXPECT_TRUE(b1.Value());
  EXPECT_TRUE(c1.Value());
  // Selecting b2 from code clears b1, in the same container, but leaves a2 selected.
  b2.setValue(true);
  EXPECT_FALSE(b1.Value());
  EXPECT_TRUE(a2.Value());
}

TEST(RadioEnabled, DisablingStopsHoverAndShowsDisabledLook) {
  Trio t;
  t.h.run("move 20 45");
  t.r[1]->setEnabled(false);
  EXPECT_EQ(t.r[1]->look(), LookDisabled);
  t.h.log.clear();
  t.h.run("move 300 300; wait 100");
  // A disabled button raises no MouseLeave when the pointer goes out.
  EXPECT_EQ(t.h.joinedLog(), "");
  t.r[1]->setEnabled(true);
  EXPECT_EQ(t.r[1]->look(), LookNormal);
}

TEST(RadioMouse, CoordinatesInContainerUnits) {
  Trio t;
  t.h.withArgs = true;
  t.h.run("move 21 47; rdown");
  // With arguments logged, rdown reports button 2 and shift 0. The pointer at form (21, 47) is
  // (11, 7) inside r2 at (10, 40), and 11 × 15 and 7 × 15 give the logged 165 and 105.
  EXPECT_EQ(t.h.joinedLog(), "r2.MouseInto r2.MouseDown(2, 0, 165, 105)");
}

}  // namespace
}  // namespace skRadioToggleLib::testing
