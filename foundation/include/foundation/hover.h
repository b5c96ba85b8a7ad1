#pragma once
// Hover and press tracking, written once for every control that reports
// MouseInto / MouseLeave: the move that enters, the timer tick with its
// window or rectangle test, the pressed flag kept while the left button is
// held, and leaving. What differs between controls is declared in a
// HoverPolicy; what the control shows and raises comes through HoverHooks.
//
//   hover_(*this, kPolicy, {.showHover = ..., .showNormal = ..., ...})
//   void onMouseMove(b, s, x, y) { if (hover_.mouseMove(b)) raise(EvMouseMove, ...); }

#pragma GCC visibility push(default)

#include <cstdint>
#include <functional>

#include "foundation/timer.h"
#include "foundation/keys.h"

namespace foundation {

class Control;
class Site;

// How a tick tells whether the pointer is still over the control.
enum class HoverTest : std::uint8_t {
  Window,        // the window under the cursor is the tested window
  ExtenderRect,  // the cursor lies in the control's extender rectangle
  Custom,        // the control's own test (HoverHooks::over)
};

// What marks the pointer as outside, so that the next move enters.
enum class HoverEntry : std::uint8_t {
  TimerOff,     // the timer is off
  OutsideFlag,  // a flag set at creation and by leaving
};

// The tick's order: the left button first (the pressed flag is dropped on
// release even over the control), or the test first (the flag is only
// dropped once the pointer is outside).
enum class HoverTickOrder : std::uint8_t { ButtonFirst, TestFirst };

struct HoverPolicy {
  std::uint32_t intervalMs = 50;
  HoverTest test = HoverTest::Window;
  HoverEntry entry = HoverEntry::TimerOff;
  HoverTickOrder order = HoverTickOrder::ButtonFirst;
  // Every move with no button held starts the count afresh (the timer is
  // "enabled" again on each such move).
  bool restartOnMove = false;
  // The move that enters also raises MouseMove.
  bool enteringRaisesMove = true;
  // Entering with the press held still shows the hover look and raises
  // MouseInto; otherwise that move neither shows it nor raises.
  bool enterWhileHeld = false;
  // A tick that finds the pointer outside shows the normal look at once,
  // before the button-down exception (then only MouseLeave waits for the
  // release).
  bool normalLookBeforeHeld = false;
  // Leaving and coming back are told even while the press is held: a tick
  // outside shows the normal look and raises MouseLeave once, a tick over the
  // control after that shows the hover look and raises MouseInto again; the
  // timer stops once the pointer is outside with the button up (editors).
  bool leaveWhileHeld = false;
};

// What the control does at each step. Empty hooks do nothing.
struct HoverHooks {
  std::function<void()> showHover{};   // the move that enters
  std::function<void()> showHeld{};    // a move while the press is held (after entering)
  std::function<void()> showNormal{};  // leaving
  std::function<void()> tickOver{};    // a tick that finds the pointer over the control
  std::function<void()> raiseInto{};
  std::function<void()> raiseLeave{};
  // An extra condition for entering (HoverEntry::OutsideFlag only).
  std::function<bool()> mayEnter{};
  // HoverTest::Custom.
  std::function<bool()> over{};
};

class HoverTracker {
 public:
  HoverTracker(Control& owner, const HoverPolicy& policy, HoverHooks hooks);
  HoverTracker(const HoverTracker&) = delete;
  HoverTracker& operator=(const HoverTracker&) = delete;

  // A mouse move on the control; true when the control raises MouseMove.
  bool mouseMove(std::int16_t button);

  // The press the button-down exception keeps while the left button is held.
  bool held() const { return held_; }
  void setHeld(bool v) { held_ = v; }

  // Whether the timer runs (the pointer may be over the control).
  bool running() const { return timer_.enabled(); }
  // Whether the pointer counts as outside (the flag of HoverEntry::OutsideFlag
  // and leaveWhileHeld).
  bool outside() const { return outside_; }
  // Stops tracking without leaving (no look, no MouseLeave).
  void stop() { timer_.setEnabled(false); }

  // The window the window test looks for; 0 (the default) is the control's
  // own window. Editors embedded in a control test theirs.
  void setTestWindow(Hwnd hwnd) { testWindow_ = hwnd; }

  const HoverPolicy& policy() const { return policy_; }

 private:
  void tick();
  void start();
  void restart();
  void armAt(std::uint64_t now, std::uint64_t due);
  void step();
  bool pointerOver();
  void leave();
  std::uint64_t now() const;
  static void call(const std::function<void()>& f) {
    if (f) f();
  }

  Control& owner_;
  const HoverPolicy policy_;
  HoverHooks hooks_;
  Timer timer_;
  Hwnd testWindow_ = 0;
  bool held_ = false;
  bool outside_ = true;
  // With restartOnMove: the time the count, restarted at the last move, comes
  // due (wanted_), and the time the timer really ticks next (due_). The timer
  // is only moved at a tick or when it would tick too late to be moved then.
  std::uint64_t wanted_ = 0;
  std::uint64_t due_ = 0;
};

}  // namespace foundation

#pragma GCC visibility pop
