#include "foundation/hover.h"

#include "foundation/control.h"
#include "foundation/helpers.h"

namespace foundation {
namespace {

// The shortest interval the desktop's timers keep (shorter ones are raised to
// it), so a timer can only be moved to a time at least this far ahead.
constexpr std::uint64_t kMinStep = 10;

}  // namespace

HoverTracker::HoverTracker(Control& owner, const HoverPolicy& policy, HoverHooks hooks)
    : owner_(owner),
      policy_(policy),
      hooks_(std::move(hooks)),
      timer_(owner, policy.intervalMs, [this] { tick(); }) {}

bool HoverTracker::mouseMove(std::int16_t button) {
  if (policy_.entry == HoverEntry::TimerOff) {
    if (!running()) {
      start();
      outside_ = false;
      if (!held_ || policy_.enterWhileHeld) {
        call(hooks_.showHover);
        call(hooks_.raiseInto);
      }
      return policy_.enteringRaisesMove;
    }
    if (policy_.restartOnMove && button == 0) restart();
    if (held_) call(hooks_.showHeld);
    return true;
  }
  if (policy_.restartOnMove && button == 0) restart();
  if (held_) {
    call(hooks_.showHeld);
  } else if (outside_ && (!hooks_.mayEnter || hooks_.mayEnter())) {
    outside_ = false;
    call(hooks_.showHover);
    call(hooks_.raiseInto);
    return policy_.enteringRaisesMove;
  }
  return true;
}

std::uint64_t HoverTracker::now() const {
  return owner_.attached() ? owner_.site().desktop().now() : 0;
}

void HoverTracker::start() {
  if (timer_.interval() != policy_.intervalMs) timer_.setInterval(policy_.intervalMs);
  timer_.setEnabled(true);
  wanted_ = due_ = now() + policy_.intervalMs;
}

// The count starts again from now. Rather than killing and setting the timer
// on every move, only the time it is wanted moves; the tick that comes
// earlier moves the timer there. Only a timer due too soon to be moved at its
// tick is moved now, to well before the wanted time.
void HoverTracker::restart() {
  if (!running()) {
    start();
    return;
  }
  const std::uint64_t t = now();
  wanted_ = t + policy_.intervalMs;
  if (wanted_ == due_ || wanted_ >= due_ + kMinStep) return;
  armAt(t, policy_.intervalMs >= 2 * kMinStep ? wanted_ - kMinStep : wanted_);
}

void HoverTracker::armAt(std::uint64_t t, std::uint64_t due) {
  due_ = due;
  timer_.setInterval(static_cast<std::uint32_t>(due - t));
}

void HoverTracker::tick() {
  if (policy_.restartOnMove) {
    const std::uint64_t t = now();
    if (t < wanted_) {
      // Restarted since: not a tick of the control's schedule.
      const std::uint64_t next = wanted_ - t >= 2 * kMinStep ? wanted_ - kMinStep : wanted_;
      if (next - t == timer_.interval()) due_ = next;
      else armAt(t, next);
      return;
    }
    wanted_ = t + policy_.intervalMs;
    if (timer_.interval() == policy_.intervalMs) due_ = wanted_;
    else armAt(t, wanted_);
  }
  step();
}

bool HoverTracker::pointerOver() {
  Site& site = owner_.site();
  switch (policy_.test) {
    case HoverTest::Window:
      if (testWindow_ == 0) return cursorOverWindow(site);
      return site.desktop().windowFromPoint(site.desktop().cursorPos()) == testWindow_;
    case HoverTest::ExtenderRect:
      return cursorInExtenderRect(site);
    case HoverTest::Custom:
      return hooks_.over && hooks_.over();
  }
  return false;
}

void HoverTracker::step() {
  if (!owner_.attached()) return;
  if (policy_.order == HoverTickOrder::ButtonFirst) {
    if (!leftButtonDown(owner_.site())) held_ = false;
    if (held_ || pointerOver()) return;
    leave();
    return;
  }
  if (pointerOver()) {
    if (policy_.leaveWhileHeld && outside_) {
      outside_ = false;
      call(hooks_.showHover);
      call(hooks_.raiseInto);
    }
    call(hooks_.tickOver);
    return;
  }
  if (policy_.leaveWhileHeld) {
    if (!outside_) {
      outside_ = true;
      call(hooks_.showNormal);
      call(hooks_.raiseLeave);
    }
    if (!leftButtonDown(owner_.site())) held_ = false;
    if (!held_) stop();
    return;
  }
  if (policy_.normalLookBeforeHeld) call(hooks_.showNormal);
  if (!leftButtonDown(owner_.site())) held_ = false;
  if (held_) return;
  leave();
}

void HoverTracker::leave() {
  stop();
  if (!policy_.normalLookBeforeHeld) call(hooks_.showNormal);
  outside_ = true;
  call(hooks_.raiseLeave);
}

}  // namespace foundation
