// The shared hover tracking, driven through a probe control whose policy each
// case sets: what every step shows and raises, and when the tick that leaves
// comes, on a form of a headless desktop.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "control_testing/harness.h"
#include "foundation/class_builder.h"
#include "foundation/hover.h"
#include "foundation/surface_control.h"

namespace {

using foundation::HoverEntry;
using foundation::HoverPolicy;
using foundation::HoverTest;
using foundation::HoverTickOrder;

// The probe logs each hook and each MouseMove it would raise, with the time.
std::vector<std::string>* gLog = nullptr;
HoverPolicy gPolicy;
win::WindowSystem* gWindows = nullptr;

class Probe final : public foundation::SurfaceControl {
 public:
  Probe()
      : hover_(*this, gPolicy,
               {.showHover = [this] { note("hover"); },
                .showHeld = [this] { note("held"); },
                .showNormal = [this] { note("normal"); },
                .tickOver = [this] { note("over"); },
                .raiseInto = [this] { note("into"); },
                .raiseLeave = [this] { note("leave"); }}) {}
  const foundation::ClassInfo& classInfo() const override;
  void onMouseMove(std::int16_t button, std::int16_t, float, float) override {
    if (hover_.mouseMove(button)) note("move");
  }
  void onMouseDown(std::int16_t, std::int16_t, float, float) override { hover_.setHeld(true); }
  foundation::HoverTracker hover_;

 private:
  void note(const char* what) {
    gLog->push_back(std::string(what) + "@" + std::to_string(gWindows->now()));
  }
};

const foundation::ClassInfo& probeInfo() {
  static const foundation::ClassInfo info = foundation::ClassBuilder<Probe>("ProbeLib", "Probe").build();
  return info;
}
const foundation::ClassInfo& Probe::classInfo() const { return probeInfo(); }

struct Fixture {
  std::vector<std::string> log;
  control_testing::FormHarness h{{&probeInfo()}};
  Probe* probe = nullptr;
  explicit Fixture(const HoverPolicy& policy) {
    gLog = &log;
    gPolicy = policy;
    gWindows = &h.windows;
    probe = &static_cast<Probe&>(h.form->create("p", "Probe", {20, 20, 80, 50}).control());
  }
  ~Fixture() { gLog = nullptr; }
  std::string joined() const { return control_testing::joinLog(log); }
};

constexpr HoverPolicy kButtonFirst{.intervalMs = 50,
                                   .test = HoverTest::ExtenderRect,
                                   .entry = HoverEntry::TimerOff,
                                   .order = HoverTickOrder::ButtonFirst};
constexpr HoverPolicy kRestarting{.intervalMs = 30,
                                  .test = HoverTest::Window,
                                  .entry = HoverEntry::OutsideFlag,
                                  .order = HoverTickOrder::TestFirst,
                                  .restartOnMove = true};
constexpr HoverPolicy kFaceFollows{.intervalMs = 10,
                                   .test = HoverTest::Window,
                                   .entry = HoverEntry::TimerOff,
                                   .order = HoverTickOrder::TestFirst,
                                   .enteringRaisesMove = false,
                                   .enterWhileHeld = true,
                                   .normalLookBeforeHeld = true};
constexpr HoverPolicy kEditor{.intervalMs = 50,
                              .test = HoverTest::Window,
                              .entry = HoverEntry::TimerOff,
                              .order = HoverTickOrder::TestFirst,
                              .enteringRaisesMove = false,
                              .leaveWhileHeld = true};

// Steps: "m X Y" move, "d"/"u" left button, "w MS" wait, "h" the probe's
// press held without a button; all separated by ';'.
void run(Fixture& f, const std::string& steps) {
  std::size_t at = 0;
  while (at < steps.size()) {
    std::size_t end = steps.find(';', at);
    if (end == std::string::npos) end = steps.size();
    const std::string step = steps.substr(at, end - at);
    at = end + 1;
    int a = 0, b = 0;
    if (std::sscanf(step.c_str(), " m %d %d", &a, &b) == 2) f.h.move(a, b);
    else if (std::sscanf(step.c_str(), " w %d", &a) == 1) f.h.wait(static_cast<std::uint64_t>(a));
    else if (step.find('h') != std::string::npos) f.probe->hover_.setHeld(true);
    else if (step.find('d') != std::string::npos) f.h.down();
    else if (step.find('u') != std::string::npos) f.h.up();
  }
}

struct Case {
  const char* name;
  HoverPolicy policy;
  const char* steps;
  const char* expected;
};

TEST(HoverTracker, PoliciesShowAndRaiseInTheirOrder) {
  const Case cases[] = {
      {"enter and leave", kButtonFirst, "m 30 30; m 40 40; w 20; m 5 5; w 100",
       "hover@0 into@0 move@0 move@0 normal@50 leave@50"},
      {"the entering move raises no MouseMove", kFaceFollows, "m 30 30; m 40 40; m 5 5; w 10",
       "hover@0 into@0 move@0 normal@10 leave@10"},
      // The press held outside: no MouseLeave until the release.
      {"held outside waits for the release", kButtonFirst, "m 30 30; d; m 5 5; w 200; u; w 50",
       "hover@0 into@0 move@0 held@0 move@0 normal@250 leave@250"},
      {"the face turns normal before the release", kFaceFollows, "m 30 30; d; m 5 5; w 30; u; w 10",
       "hover@0 into@0 held@0 move@0 normal@10 normal@20 normal@30 normal@40 leave@40"},
      // Entered with the press held (pressed before any move): no hover look,
      // no MouseInto.
      {"entered held", kButtonFirst, "h; m 30 30; m 40 40; w 60; m 5 5; w 50",
       "move@0 held@0 move@0 normal@100 leave@100"},
      {"entered held, shown anyway", kFaceFollows, "h; m 30 30; m 5 5; w 10",
       "hover@0 into@0 normal@10 leave@10"},
      // Leaving and coming back told while the press is held; the timer stops
      // after the release outside.
      {"left and back while held", kEditor, "m 30 30; d; m 5 5; w 50; m 30 30; w 50; m 5 5; u; w 100",
       "hover@0 into@0 held@0 move@0 normal@50 leave@50 held@50 move@50 hover@100 into@100 over@100 "
       "held@100 move@100 normal@150 leave@150"},
      {"outside flag: held moves show the press", kRestarting, "m 30 30; d; m 40 40; u; m 5 5; w 30",
       "hover@0 into@0 move@0 held@0 move@0 normal@30 leave@30"},
  };
  for (const Case& c : cases) {
    Fixture f(c.policy);
    run(f, c.steps);
    EXPECT_EQ(f.joined(), c.expected) << c.name;
  }
}

// A press released over the control: dropped at the next tick when the button
// is looked at first, kept until the pointer is outside otherwise.
TEST(HoverTracker, TickOrderDecidesWhenAReleasedPressIsDropped) {
  for (const auto& [policy, heldAfter] : {std::pair{kButtonFirst, false}, std::pair{kRestarting, true}}) {
    Fixture f(policy);
    run(f, "m 30 30; d");
    f.h.windows.inputMouseButton(win::VK_LBUTTON, false);  // released, no MouseUp for the probe
    run(f, "w 60");
    EXPECT_EQ(f.probe->hover_.held(), heldAfter);
  }
}

// Every move without a button starts the count afresh: the tick that leaves
// comes one interval after the last move over the control, however the moves
// fall against the timer's own ticks.
TEST(HoverTracker, RestartingCountLeavesOneIntervalAfterTheLastMove) {
  const std::vector<std::vector<int>> gaps = {
      {}, {5}, {9, 1}, {10}, {15, 15, 15}, {29}, {30}, {31}, {8, 8, 8, 8, 8, 8}, {25, 3, 40, 1, 19}, {59}};
  for (const auto& g : gaps) {
    Fixture f(kRestarting);
    run(f, "m 30 30");
    int t = 0;
    for (int gap : g) {
      f.h.wait(static_cast<std::uint64_t>(gap));
      t += gap;
      f.h.move(31 + (t % 7), 30);
    }
    f.h.move(5, 5);  // onto the form: the probe hears nothing more
    f.h.wait(200);
    ASSERT_FALSE(f.log.empty());
    EXPECT_EQ(f.log.back(), "leave@" + std::to_string(t + 30)) << "moves after " << g.size() << " gaps";
  }
}

// The window test can look for another window than the control's own (an
// editor inside it): over that window counts as over.
TEST(HoverTracker, WindowTestOnAChosenWindow) {
  Fixture f(kFaceFollows);
  f.probe->hover_.setTestWindow(f.h.form->hwnd());
  run(f, "m 30 30; m 5 5; w 30; m 30 30; w 10");
  EXPECT_EQ(f.joined(), "hover@0 into@0 over@10 over@20 over@30 move@30 normal@40 leave@40");
}

}  // namespace
