#pragma once
// A timer constituent: ticks on the desktop's clock while enabled.
// It runs as a timer on the owner's surface window, so it only ticks
// while the owner is attached to a site (enabling it earlier is remembered and
// takes effect at the next enable or interval change); it dies with the
// window and is killed by the destructor while the owner is still attached.

#pragma GCC visibility push(default)

#include <cstdint>
#include <functional>

#include "foundation/keys.h"

namespace foundation {

class Control;

class Timer {
 public:
  Timer(Control& owner, std::uint32_t intervalMs, std::function<void()> tick);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  bool enabled() const { return enabled_; }
  // Enabling (re)starts the count from now, as the platform's timer control does.
  void setEnabled(bool on);
  std::uint32_t interval() const { return interval_; }
  // A new interval restarts a running timer; 0 stops it.
  void setInterval(std::uint32_t ms);

 private:
  void arm();
  void disarm();
  Control& owner_;
  std::uint32_t interval_;
  std::function<void()> tick_;
  std::uint32_t id_;
  Hwnd hwnd_ = 0;  // the window it is set on, while armed
  bool enabled_ = false;
};

}  // namespace foundation

#pragma GCC visibility pop
