// The clock, window timers and today's date.

#include <algorithm>
#include <cmath>

#include "impl.h"

namespace win {
namespace {

// The platform raises shorter intervals to this (USER_TIMER_MINIMUM), which
// also keeps every advance finite: each tick moves its timer at least 10 ms on.
constexpr std::uint32_t kMinInterval = 10;
constexpr std::uint32_t kMaxInterval = 0x7FFFFFFF;
constexpr std::int64_t kMsPerDay = 86'400'000;
// After this many ticks in one advance the rest are merged, as the platform
// merges the ticks a busy thread missed: every overdue timer ticks once more at
// the end of the advance and is next due one interval after it.
constexpr long kMaxTicksPerAdvance = 1'000'000;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

// One tick of `t`, which is next due one interval after `at` unless the tick
// re-arms it. `t` may be gone when this returns.
void WindowSystem::Impl::fireTimer(Timer& t, std::uint64_t at) {
  const Hwnd hwnd = t.hwnd;
  const std::uint32_t id = t.id;
  const std::shared_ptr<const TimerProc> proc = t.proc;
  t.due = at + t.interval;
  if (proc) {
    DispatchScope scope(*this);
    (*proc)(hwnd, id);
  } else if (Window* w = find(hwnd)) {
    send(w, WM_TIMER, id, 0);
  }
}

std::uint64_t WindowSystem::now() const { return impl_->now; }

void WindowSystem::setTimer(Hwnd hwnd, std::uint32_t id, std::uint32_t intervalMs, TimerProc proc) {
  Impl& I = *impl_;
  if (hwnd && !I.find(hwnd)) return;
  if (!hwnd && !proc) return;  // a timer of no window has nowhere else to go
  const std::uint32_t interval = std::clamp(intervalMs, kMinInterval, kMaxInterval);
  auto fn = proc ? std::make_shared<const TimerProc>(std::move(proc)) : nullptr;
  for (Timer& t : I.timers) {
    if (t.hwnd == hwnd && t.id == id) {
      // Re-armed: restarts from now, also inside its own tick.
      t.interval = interval;
      t.due = I.now + interval;
      t.proc = std::move(fn);
      return;
    }
  }
  I.timers.push_back({hwnd, id, interval, I.now + interval, ++I.timerCounter, std::move(fn)});
}

bool WindowSystem::killTimer(Hwnd hwnd, std::uint32_t id) {
  auto& timers = impl_->timers;
  auto it = std::find_if(timers.begin(), timers.end(),
                         [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
  if (it == timers.end()) return false;
  timers.erase(it);
  return true;
}

bool WindowSystem::hasTimer(Hwnd hwnd, std::uint32_t id) const {
  const auto& timers = impl_->timers;
  return std::any_of(timers.begin(), timers.end(),
                     [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
}

std::optional<std::uint64_t> WindowSystem::nextDue() const {
  std::optional<std::uint64_t> due;
  for (const Timer& t : impl_->timers)
    if (!due || t.due < *due) due = t.due;
  return due;
}

void WindowSystem::advance(std::uint64_t ms) {
  Impl& I = *impl_;
  // A tick that advances the clock itself is ignored: time moves from outside.
  if (I.advancing) return;
  I.advancing = true;
  // The clock stops at 2^62 ms (some hundred million years), where due times
  // (now + an interval below 2^31) still cannot overflow.
  constexpr std::uint64_t kClockLimit = std::uint64_t{1} << 62;
  const std::uint64_t target = ms > kClockLimit - I.now ? kClockLimit : I.now + ms;
  for (long ticks = 0;; ++ticks) {
    if (ticks == kMaxTicksPerAdvance) {
      I.now = target;
      std::vector<std::pair<Hwnd, std::uint32_t>> merged;
      for (Timer& t : I.timers)
        if (t.due <= target) merged.emplace_back(t.hwnd, t.id);
      for (const auto& m : merged) {
        // An earlier merged tick may have killed or re-armed this one.
        auto it = std::find_if(I.timers.begin(), I.timers.end(),
                               [&m](const Timer& t) { return t.hwnd == m.first && t.id == m.second; });
        if (it == I.timers.end() || it->due > target) continue;
        I.fireTimer(*it, target);
      }
      break;
    }
    Timer* next = nullptr;
    for (Timer& t : I.timers)
      if (t.due <= target && (!next || t.due < next->due || (t.due == next->due && t.order < next->order)))
        next = &t;
    if (!next) break;
    I.now = std::max(I.now, next->due);
    I.fireTimer(*next, next->due);
  }
  I.now = target;
  I.advancing = false;
}

Date WindowSystem::today() const {
  const Impl& I = *impl_;
  const std::int64_t ms = I.todayBaseMs + static_cast<std::int64_t>(I.now - I.todaySetAt);
  return static_cast<Date>(floorDiv(ms, kMsPerDay));
}

Date WindowSystem::nowDate() const {
  const Impl& I = *impl_;
  const std::int64_t ms = I.todayBaseMs + static_cast<std::int64_t>(I.now - I.todaySetAt);
  const std::int64_t day = floorDiv(ms, kMsPerDay);
  const double time = static_cast<double>(ms - day * kMsPerDay) / static_cast<double>(kMsPerDay);
  // Dates before day 0 keep the time of day positive: -1.25 is 29 Dec 1899, 6:00.
  return day >= 0 ? static_cast<double>(day) + time : static_cast<double>(day) - time;
}

void WindowSystem::setToday(Date today) {
  Impl& I = *impl_;
  if (!std::isfinite(today) || std::fabs(today) > 4e6) return;
  const double day = std::trunc(today);
  const double time = std::fabs(today - day);
  I.todayBaseMs = static_cast<std::int64_t>(day) * kMsPerDay +
                  static_cast<std::int64_t>(std::llround(time * static_cast<double>(kMsPerDay)));
  I.todaySetAt = I.now;
}

}  // namespace win
