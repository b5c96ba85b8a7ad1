/*
 * Wraps a desktop timer on the window of a control's surface. It is armed when enabled, but only
 * with a non-zero interval, an attached control and a window to use. It is killed before each
 * re-arm, on disable and on destruction.
 */
#include "foundation/timer.h"

#include "foundation/control.h"

namespace foundation {
namespace {

// Timer ids are unique in the process, so two timers on one window never meet.
std::uint32_t nextTimerId() {
  // Every timer takes its id from this one counter shared by the process.
  static std::uint32_t next = 0x5C00;
  return ++next;
}

}  // namespace

Timer::Timer(Control& owner, std::uint32_t intervalMs, std::function<void()> tick)
    : owner_(owner), interval_(intervalMs), tick_(std::move(tick)), id_(nextTimerId()) {}

Timer::~Timer() { disarm(); }

void Timer::setEnabled(bool on) {
  enabled_ = on;
  if (on) arm();
  else disarm();
}

void Timer::setInterval(std::uint32_t ms) {
  interval_ = ms;
  if (enabled_) arm();
}

void Timer::arm() {
  disarm();
  if (interval_ == 0 || !owner_.attached()) return;
  hwnd_ = owner_.site().surface().hWnd();
  if (hwnd_ == 0) return;
  owner_.site().desktop().setTimer(hwnd_, id_, interval_, [this] {
    if (tick_) tick_();
  });
}

void Timer::disarm() {
  if (hwnd_ != 0 && owner_.attached()) owner_.site().desktop().killTimer(hwnd_, id_);
  hwnd_ = 0;
}

}  // namespace foundation
