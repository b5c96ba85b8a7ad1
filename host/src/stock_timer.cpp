// VB.Timer: raises Timer every Interval milliseconds on the window system's
// clock while Enabled, at run time only; a form shows no window for it.

#include "foundation/class_builder.h"
#include "foundation/timer.h"
#include "host/stock_controls.h"
#include "stock_control.h"

namespace host {
namespace {

using foundation::Variant;

enum : foundation::DispId { kIdInterval = 1 };
enum : foundation::DispId { EvTimer = 1 };

// Derives from Control, not StockControl, and never takes focus.
class StockTimer final : public foundation::Control {
 public:
  const foundation::ClassInfo& classInfo() const override { return timerClassInfo(); }

  SurfaceDefaults surfaceDefaults() const override {
    SurfaceDefaults d;
    d.canGetFocus = false;
    return d;
  }

  bool enabled() const { return enabled_; }
  // apply() starts or stops the timer as soon as Enabled changes.
  void setEnabled(bool v) {
    enabled_ = v;
    notify("Enabled");
    apply();
  }
  std::int32_t interval() const { return interval_; }
  void setInterval(std::int32_t v) {
    // Interval accepts 0 to 65535. An interval of 0 keeps the timer stopped.
    if (v < 0 || v > 65535) stock::invalidValue();
    interval_ = v;
    notify("Interval");
    apply();
  }

  void onInitProperties() override { apply(); }
  void onReadProperties(foundation::PropertyBag& bag) override {
    enabled_ = bag.readBool("Enabled", true);
    // A stored interval out of range is clamped rather than refused.
    interval_ = std::clamp(bag.readInt32("Interval", 0), 0, 65535);
    apply();
  }
  void onWriteProperties(foundation::PropertyBag& bag) override {
    bag.write("Enabled", Variant(enabled_), Variant(true));
    bag.write("Interval", Variant(interval_), Variant(std::int32_t{0}));
  }
  void onTerminate() override { timer_.reset(); }

 private:
  // Runs only at run time, while Enabled with an Interval above 0.
  void apply() {
    // Before attaching, settings are only stored; onInitProperties and onReadProperties call
    // apply() again later. The timer is created once, with interval 0, and stays disabled until it
    // should run.
    if (!attached()) return;
    if (!timer_) timer_ = std::make_unique<foundation::Timer>(*this, 0, [this] { raise(EvTimer); });
    // In design mode the timer never runs.
    const bool run = enabled_ && interval_ > 0 && site().ambient().userMode();
    if (!run) {
      timer_->setEnabled(false);
      return;
    }
    // The interval is set before the timer is enabled, so the first tick already uses it.
    timer_->setInterval(static_cast<std::uint32_t>(interval_));
    timer_->setEnabled(true);
  }

  std::unique_ptr<foundation::Timer> timer_;
  bool enabled_ = true;
  std::int32_t interval_ = 0;
};

}  // namespace

const foundation::ClassInfo& timerClassInfo() {
  static const foundation::ClassInfo info = [] {
    foundation::ClassBuilder<StockTimer> b("VB", "Timer");
    b.prop("Enabled", foundation::kDispIdEnabled, &StockTimer::enabled, &StockTimer::setEnabled)
        .prop("Interval", kIdInterval, &StockTimer::interval, &StockTimer::setInterval)
        .event("Timer", EvTimer)
        .invisibleAtRunTime();
    return b.build();
  }();
  return info;
}

}  // namespace host
