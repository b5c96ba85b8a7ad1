// VB.HScrollBar and VB.VScrollBar: the window system's classic scroll bar on
// the control's window. The arrows step by SmallChange and repeat while held,
// the track pages by LargeChange until the thumb reaches the pointer, the
// thumb drags (Scroll while it moves, Change when it is let go); the arrow
// keys, Page Up/Down, Home and End do the same from the keyboard. Min may
// exceed Max: the values then run the other way.

#include <algorithm>
#include <memory>

#include "host/form.h"
#include "host/stock_controls.h"
#include "site_impl.h"
#include "stock_control.h"
#include "win/scroll_bar.h"

namespace host {
namespace {

using foundation::Variant;

// Id under which the tracker registers its repeat timer on the control's window. The tick callback
// built in tracker() is bound to this id.
constexpr std::uint32_t kRepeatTimer = 0x5C01;

// Property dispatch ids used by scrollBarTable. Value is 0 and Min is 1; the others count up from
// there.
enum : foundation::DispId {
  kIdValue = 0, kIdMin = 1, kIdMax, kIdSmallChange, kIdLargeChange,
};
// The key events use negative ids. The control's own events count up from 1: Change 1, Scroll 2,
// GotFocus 3, LostFocus 4.
enum : foundation::DispId {
  EvKeyDown = -602, EvKeyPress = -603, EvKeyUp = -604, EvChange = 1, EvScroll, EvGotFocus, EvLostFocus,
};

// Serves both orientations. vertical_ only changes how geometry() lays the bar out; values, keys
// and events behave the same.
class ScrollBar : public stock::StockControl {
 public:
  explicit ScrollBar(bool vertical) : vertical_(vertical) {}

  std::int16_t value() const { return value_; }
  // The check uses lo() and hi(), so with Min 10 and Max 0 a Value of 5 is accepted. change()
  // raises Change only when v differs from the present value.
  void setValue(std::int16_t v) {
    if (v < lo() || v > hi()) stock::invalidValue();
    notify("Value");
    change(v);
  }
  std::int16_t min() const { return min_; }
  // Min and Max accept any value. rangeChanged() then pulls Value into the new range: Value 50
  // with Max set to 20 becomes 20 and raises Change.
  void setMin(std::int16_t v) {
    min_ = v;
    notify("Min");
    rangeChanged();
  }
  std::int16_t max() const { return max_; }
  void setMax(std::int16_t v) {
    max_ = v;
    notify("Max");
    rangeChanged();
  }
  std::int16_t smallChange() const { return small_; }
  // Steps below 1 are refused, so an arrow or a page always moves the value unless it already sits
  // at an end.
  void setSmallChange(std::int16_t v) {
    if (v < 1) stock::invalidValue();
    small_ = v;
    notify("SmallChange");
  }
  std::int16_t largeChange() const { return large_; }
  void setLargeChange(std::int16_t v) {
    if (v < 1) stock::invalidValue();
    large_ = v;
    notify("LargeChange");
  }

  // Fields are set directly, so no notification or Change fires while loading. Value is clamped
  // after Min and Max are read, so a stored value outside them becomes the nearer end. A stored
  // change below 1 becomes 1.
  void onReadProperties(foundation::PropertyBag& bag) override {
    site().surface().setEnabled(bag.readBool("Enabled", true));
    large_ = std::max<std::int16_t>(1, bag.readInt16("LargeChange", 1));
    max_ = bag.readInt16("Max", 32767);
    min_ = bag.readInt16("Min", 0);
    small_ = std::max<std::int16_t>(1, bag.readInt16("SmallChange", 1));
    value_ = std::clamp<std::int16_t>(bag.readInt16("Value", 0), lo(), hi());
  }
  // Enabled comes from the surface and the rest from the fields. Each default matches the one
  // onReadProperties falls back to.
  void onWriteProperties(foundation::PropertyBag& bag) override {
    bag.write("Enabled", Variant(Enabled()), Variant(true));
    bag.write("LargeChange", Variant(large_), Variant(std::int16_t{1}));
    bag.write("Max", Variant(max_), Variant(std::int16_t{32767}));
    bag.write("Min", Variant(min_), Variant(std::int16_t{0}));
    bag.write("SmallChange", Variant(small_), Variant(std::int16_t{1}));
    bag.write("Value", Variant(value_), Variant(std::int16_t{0}));
  }

  void onPaint() override {
    // The pressed part comes from the tracker. Before the first mouse press there is no tracker,
    // so the bar is drawn with no part pressed.
    win::drawScrollBar(site().surface().dc(), geometry(), tracker_ ? tracker_->shownPressed() : win::ScrollPart::None);
  }

  // The host keeps the old pixels where they fit; all of it is drawn again.
  void onResize() override { refresh(); }

  // Only button 1 starts tracking. dragStart_ keeps the value from before the press, so a thumb
  // release can tell whether the drag ended anywhere new. tracker() builds the tracker on the
  // first press.
  void onMouseDown(std::int16_t button, std::int16_t, float x, float y) override {
    if (button != 1) return;
    dragStart_ = value_;
    tracker().press(at(x, y));
  }
  void onMouseMove(std::int16_t, std::int16_t, float x, float y) override {
    // Moves before any press find no tracker and are ignored.
    if (tracker_) tracker_->move(at(x, y));
  }
  void onMouseUp(std::int16_t button, std::int16_t, float x, float y) override {
    if (button == 1 && tracker_) tracker_->release(at(x, y));
  }
  // Empty bodies: the bar registers no Click or DblClick events in its table.
  void onClick() override {}
  void onDblClick() override {}

  void onKeyDown(std::int16_t& keyCode, std::int16_t shift) override {
    // The switch reads keyCode after KeyDown is raised, so a handler that changes keyCode decides
    // what the key does. A code the switch doesn't list, such as 0, does nothing.
    raise(EvKeyDown, keyCode, shift);
    // dir reverses the steps when Min is above Max. With Min 100, Max 0 and Value 50, Left gives
    // 50 - (-1)*1 = 51, which moves toward Min.
    const int dir = min_ <= max_ ? 1 : -1;
    switch (keyCode) {
      case win::VK_LEFT: case win::VK_UP: change(clampValue(value_ - dir * small_)); break;
      case win::VK_RIGHT: case win::VK_DOWN: change(clampValue(value_ + dir * small_)); break;
      case win::VK_PRIOR: change(clampValue(value_ - dir * large_)); break;
      case win::VK_NEXT: change(clampValue(value_ + dir * large_)); break;
      // Home and End go to Min and Max as set, whichever of the two is larger.
      case win::VK_HOME: change(min_); break;
      case win::VK_END: change(max_); break;
      default: break;
    }
  }
  void onKeyPress(std::int16_t& keyAscii) override { raise(EvKeyPress, keyAscii); }
  void onKeyUp(std::int16_t& keyCode, std::int16_t shift) override { raise(EvKeyUp, keyCode, shift); }
  void onEnterFocus() override { raise(EvGotFocus); }
  void onExitFocus() override {
    // Losing focus cancels a drag or a held repeat before LostFocus is raised.
    if (tracker_) tracker_->cancel();
    raise(EvLostFocus);
  }
  void onTerminate() override {
    if (tracker_) tracker_->cancel();  // kills a held repeat
    tracker_.reset();
    StockControl::onTerminate();
  }

 protected:
  void surfaceChanged(foundation::SurfaceProperty) override { refresh(); }
  // Empty: the bar raises no mouse events.
  void raiseMouse(foundation::DispId, std::int16_t, std::int16_t, float, float) override {}

 private:
  // lo() and hi() give the ordered range, whichever way round Min and Max are set.
  std::int16_t lo() const { return std::min(min_, max_); }
  std::int16_t hi() const { return std::max(min_, max_); }
  // The sum is clamped as an int, so stepping past an end never wraps in 16 bits. Value 32767 plus
  // SmallChange 1 gives 32768, which clamps back to hi().
  std::int16_t clampValue(int v) const { return static_cast<std::int16_t>(std::clamp<int>(v, lo(), hi())); }
  // Pointer coordinates are truncated toward zero.
  static gfx::Point at(float x, float y) { return {static_cast<int>(x), static_cast<int>(y)}; }

  // The bar's positions run from 0 (Min) to |Max - Min| (Max).
  win::ScrollGeometry geometry() const {
    const auto& s = site().surface();
    win::ScrollValues v;
    // The difference is taken in int, so Min -32768 and Max 32767 give 65535 without wrapping.
    // With Min 100, Max 0 and Value 75, max is 100 and pos is 25, which puts the thumb a quarter
    // of the way from the Min end.
    v.max = std::abs(max_ - min_);
    v.pos = std::abs(value_ - min_);
    // The bar fills the surface's scale width and height from the origin.
    return win::scrollGeometry({0, 0, static_cast<int>(s.scaleWidth()), static_cast<int>(s.scaleHeight())},
                               vertical_, v);
  }

  // Built on first use. Its hooks take the geometry from geometry(), send scroll codes to
  // request() and repaint through refresh().
  win::ScrollBarTracker& tracker() {
    if (!tracker_) {
      auto& ws = static_cast<SiteImpl&>(site()).form().windows();
      win::ScrollBarTracker::Hooks hooks;
      hooks.geometry = [this] { return geometry(); };
      hooks.request = [this](win::WParam code, long long pos) { request(code, pos); };
      hooks.redraw = [this] { refresh(); };
      // The tick reaches the tracker only while this control still has it.
      auto alive = alive_;
      // The tick captures its own copy of alive_, which the destructor sets to false. A tick that
      // arrives after the control is gone therefore does nothing.
      tracker_ = std::make_unique<win::ScrollBarTracker>(ws, site().surface().hWnd(), kRepeatTimer, std::move(hooks),
                                                         [this, alive](win::Hwnd, std::uint32_t) {
                                                           if (*alive && tracker_) tracker_->tick();
                                                         });
    }
    return *tracker_;
  }

  // Line and page codes step the same way the keys do. Thumb positions map back through Min and
  // dir: with Min 100, Max 0 and pos 30, the value is 100 - 30 = 70.
  void request(win::WParam code, long long pos) {
    const int dir = min_ <= max_ ? 1 : -1;
    switch (code) {
      case win::SB_LINEUP: change(clampValue(value_ - dir * small_)); break;
      case win::SB_LINEDOWN: change(clampValue(value_ + dir * small_)); break;
      case win::SB_PAGEUP: change(clampValue(value_ - dir * large_)); break;
      case win::SB_PAGEDOWN: change(clampValue(value_ + dir * large_)); break;
      // While dragging, each new value repaints and raises Scroll but not Change. An unchanged
      // value raises nothing.
      case win::SB_THUMBTRACK: {
        const auto v = clampValue(static_cast<int>(min_ + dir * pos));
        if (v == value_) break;
        value_ = v;
        refresh();
        raise(EvScroll);
        break;
      }
      case win::SB_THUMBPOSITION:
        // Change fires on release only if the value differs from dragStart_. A drag that returns
        // to its start raises no Change, even though Scroll fired along the way.
        value_ = clampValue(static_cast<int>(min_ + dir * pos));
        refresh();
        if (value_ != dragStart_) raise(EvChange);
        break;
      default: break;
    }
  }

  // A new value shows and raises Change; the same value does nothing.
  void change(std::int16_t v) {
    if (v == value_) return;
    value_ = v;
    refresh();
    raise(EvChange);
  }
  // The bar repaints even when Value stays put, because the thumb's place also depends on Min and
  // Max. change() raises Change only if clamping moved the value.
  void rangeChanged() {
    const std::int16_t v = clampValue(value_);
    refresh();
    change(v);
  }

  bool vertical_;
  // These defaults match the ones read and written in the property bag.
  std::int16_t min_ = 0, max_ = 32767, small_ = 1, large_ = 1, value_ = 0, dragStart_ = 0;
  std::unique_ptr<win::ScrollBarTracker> tracker_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

 public:
  // Marks alive_ false so that a pending tick callback does nothing.
  ~ScrollBar() override { *alive_ = false; }
};

class HScrollBar final : public ScrollBar {
 public:
  HScrollBar() : ScrollBar(false) {}
  const foundation::ClassInfo& classInfo() const override { return hScrollBarClassInfo(); }
};
class VScrollBar final : public ScrollBar {
 public:
  VScrollBar() : ScrollBar(true) {}
  const foundation::ClassInfo& classInfo() const override { return vScrollBarClassInfo(); }
};

// Builds the class table for either subclass. The members are registered through ScrollBar, so one
// set serves both orientations.
template <class C>
foundation::ClassInfo scrollBarTable(const char* name) {
  foundation::ClassBuilder<C> b("VB", name);
  b.template prop<std::int16_t, std::int16_t>("Value", kIdValue, &ScrollBar::value, &ScrollBar::setValue);
  stock::addEnabled(b)
      .template prop<std::int16_t, std::int16_t>("LargeChange", kIdLargeChange, &ScrollBar::largeChange,
                                                 &ScrollBar::setLargeChange)
      .template prop<std::int16_t, std::int16_t>("Max", kIdMax, &ScrollBar::max, &ScrollBar::setMax)
      .template prop<std::int16_t, std::int16_t>("Min", kIdMin, &ScrollBar::min, &ScrollBar::setMin)
      .template prop<std::int16_t, std::int16_t>("SmallChange", kIdSmallChange, &ScrollBar::smallChange,
                                                 &ScrollBar::setSmallChange)
      .event("Change", EvChange)
      .event("Scroll", EvScroll)
      .event("GotFocus", EvGotFocus)
      .event("LostFocus", EvLostFocus)
      .event("KeyDown", EvKeyDown, foundation::keyEventParams())
      .event("KeyPress", EvKeyPress, foundation::keyPressParams())
      .event("KeyUp", EvKeyUp, foundation::keyEventParams());
  stock::addRefresh(b);
  return b.build();
}

}  // namespace

const foundation::ClassInfo& hScrollBarClassInfo() {
  // The function-local static builds the table once, on the first call.
  static const foundation::ClassInfo info = scrollBarTable<HScrollBar>("HScrollBar");
  return info;
}
const foundation::ClassInfo& vScrollBarClassInfo() {
  static const foundation::ClassInfo info = scrollBarTable<VScrollBar>("VScrollBar");
  return info;
}

}  // namespace host
