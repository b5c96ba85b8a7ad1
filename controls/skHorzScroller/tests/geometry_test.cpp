// The bar's size, track and thumb, and the range setters with their order of
// effects and events.

#include <gtest/gtest.h>

#include "foundation/type_info.h"
#include "harness.h"
#include "skHorzScroller/skHorzScroller.h"

namespace skScroller::testing {
namespace {

using skHorzScrollerLib::skHorzScroller;
using Bar = Placed<skHorzScroller>;

// Each test or loop case builds its own Fixture, so every bar starts with the default settings, an
// empty log and its own form; make places a bar named "b" at (kX, kY), 17 pixels high unless told
// otherwise.
struct Fixture {
  Harness h{{&skHorzScrollerLib::skHorzScrollerClassInfo()}};
  Bar make(int width, int height = 17) { return Bar(h, "skHorzScroller", width, height); }
};

// --- size and geometry ---------------------------------------------------------------

TEST(HorzGeometry, ThicknessIsForcedAndLengthHasAMinimum) {
  // The height is always forced to 17, and a width below 34 (room for the two 17-pixel arrows) is
  // raised to 34, as the 20 x 5 case shows.
  struct Case {
    int width, height;
    gfx::Rect expected;  // in the form
  } cases[] = {
      {279, 17, gfx::Rect::xywh(kX, kY, 279, 17)},
      {279, 40, gfx::Rect::xywh(kX, kY, 279, 17)},
      {20, 5, gfx::Rect::xywh(kX, kY, 34, 17)},
  };
  for (const auto& c : cases) {
    Fixture f;
    Bar b = f.make(c.width, c.height);
    EXPECT_EQ(b.site->rect(), c.expected) << c.width << " x " << c.height;
  }
  Fixture f;
  Bar b = f.make(279);
  // The same rules hold when the site is resized after placement; trackEnd 83 is 100 − 17, where
  // the increment arrow begins.
  b.site->setRect(gfx::Rect::xywh(kX, kY, 100, 30));
  EXPECT_EQ(b.site->rect(), gfx::Rect::xywh(kX, kY, 100, 17));
  EXPECT_EQ(b.bar->geometry().trackEnd, 83);
}

TEST(HorzGeometry, TrackThumbLengthAndPosition) {
  // Expected values follow these rules: the track runs from 17 to width − 17; thumbLength =
  // round(LargeChange / (max − Min + LargeChange) × track length), never below 8; thumbStart =
  // trackStart + round((track length − thumbLength) × (Value − Min) / (max − Min)). For 279 pixels
  // the track is 245, so round(10 / 110 × 245) = round(22.27) = 22 and the end position is 17 +
  // 223 = 240.
  struct Case {
    const char* what;
    int width;
    std::int32_t largeChange, max, value;
    ScrollBar::Geometry expected;  // trackStart, trackEnd, thumbLength, thumbStart, thumbEnd
  } cases[] = {
      {"279 px at 0", 279, 10, 100, 0, {17, 262, 22, 17, 39}},
      // round(223 * 0.5 + 17) = round(128.5) = 128: half to even
      {"279 px at 50", 279, 10, 100, 50, {17, 262, 22, 128, 150}},
      {"279 px at the end", 279, 10, 100, 100, {17, 262, 22, 240, 262}},
      {"computed length below 8", 279, 1, 1000, 0, {17, 262, 8, 17, 25}},
      {"42 px still places the thumb", 42, 10, 100, 100, {17, 25, 8, 17, 25}},
  };
  // Value is set last so it is clamped against the case's max, not the default 100.
  for (const auto& c : cases) {
    Fixture f;
    Bar b = f.make(c.width);
    b.bar->setLargeChange(c.largeChange);
    b.bar->setMax(c.max);
    b.bar->setValue(c.value);
    EXPECT_EQ(b.bar->geometry(), c.expected) << c.what;
  }
}

// --- the value setter --------------------------------------------------------------

TEST(HorzValue, ClampsAndAnnouncesAClampedValueEvenWhenUnchanged) {
  // Steps run in order on one bar, so each expectation depends on the Value left by the step
  // before. An assignment that is clamped raises Change and a Value notification even when the
  // stored value does not move, e.g. 500 when Value is already 100.
  struct Step {
    std::int32_t assign;
    std::int32_t stored;
    const char* events;
  } steps[] = {
      {100, 100, "b.Change"},
      {100, 100, ""},          // the same value: nothing at all
      {500, 100, "b.Change"},  // clamped to max: announced again
      {-7, 0, "b.Change"},
      {-7, 0, "b.Change"},
      {0, 0, ""},
  };
  Fixture f;
  Bar b = f.make(279);
  for (const auto& s : steps) {
    f.h.clear();
    b.bar->setValue(s.assign);
    EXPECT_EQ(b.bar->Value(), s.stored) << s.assign;
    EXPECT_EQ(f.h.joinedLog(), s.events) << s.assign;
    // changes holds property notifications: exactly one "b.Value" is expected when an event was
    // raised, none otherwise.
    EXPECT_EQ(f.h.changes, std::vector<std::string>(*s.events ? 1 : 0, "b.Value")) << s.assign;
  }
}

// While disabled the value is stored but the thumb stays at trackStart 17; enabling moves it to
// 128, the Value 50 position from the geometry table, still without raising Change.
TEST(HorzValue, DisabledBarStoresButRaisesNothingAndShowsTheValueWhenEnabled) {
  Fixture f;
  Bar b = f.make(279);
  b.bar->setEnabled(false);
  f.h.clear();
  b.bar->setValue(50);
  EXPECT_EQ(b.bar->Value(), 50);
  EXPECT_EQ(f.h.joinedLog(), "");
  EXPECT_EQ(b.bar->geometry().thumbStart, 17);  // not moved
  b.bar->setEnabled(true);
  EXPECT_EQ(b.bar->geometry().thumbStart, 128);
  EXPECT_EQ(f.h.joinedLog(), "");
}

// --- Min and max -------------------------------------------------------------------

TEST(HorzRange, MinAndMaxLetsInTheirOrderOfEffects) {
  // Lowering max below Value first resets Value to Min, not to the new max, so the Value
  // notification comes before the Max one; raising Min above Value lifts Value to Min first. A max
  // equal to Min, or a Min equal to max, is ignored with no notification.
  struct Case {
    const char* what;
    std::int32_t value;
    bool setMin;
    std::int32_t n;
    std::int32_t min, max, valueAfter;
    const char* events;
    std::vector<std::string> changes;
  } cases[] = {
      {"max below Value goes back to Min first", 60, false, 40, 0, 40, 0, "b.Change",
       {"b.Value", "b.Max"}},
      {"max below Value already at Min", 0, false, 40, 0, 40, 0, "", {"b.Max"}},
      {"max at Min is ignored", 60, false, 0, 0, 100, 60, "", {}},
      {"Min above Value raises Value to it first", 10, true, 30, 30, 100, 30, "b.Change",
       {"b.Value", "b.Min"}},
      {"Min below Value leaves it", 50, true, 30, 30, 100, 50, "", {"b.Min"}},
      {"Min at max is ignored", 50, true, 100, 0, 100, 50, "", {}},
  };
  // The log is cleared after the initial setValue, so only the effects of setMin or setMax are
  // checked.
  for (const auto& c : cases) {
    Fixture f;
    Bar b = f.make(279);
    b.bar->setValue(c.value);
    f.h.clear();
    if (c.setMin) b.bar->setMin(c.n);
    else b.bar->setMax(c.n);
    EXPECT_EQ(b.bar->Min(), c.min) << c.what;
    EXPECT_EQ(b.bar->max(), c.max) << c.what;
    EXPECT_EQ(b.bar->Value(), c.valueAfter) << c.what;
    EXPECT_EQ(f.h.joinedLog(), c.events) << c.what;
    EXPECT_EQ(f.h.changes, c.changes) << c.what;
  }
}

// LargeChange enters the thumb proportion (range 100 + 100 = 200 over a 245-pixel track);
// SmallChange only raises its own notification.
TEST(HorzRange, LargeChangeSetsTheThumbProportionSmallChangeNothingVisible) {
  Fixture f;
  Bar b = f.make(279);
  b.bar->setLargeChange(100);  // round(100 / 200 * 245) = round(122.5) = 122
  EXPECT_EQ(b.bar->geometry().thumbLength, 122);
  b.bar->setSmallChange(7);
  EXPECT_EQ(b.bar->geometry().thumbLength, 122);
  EXPECT_EQ(f.h.changes.back(), "b.SmallChange");
}

// --- the same from code and from late binding -------------------------------------------

TEST(HorzInterface, LateBindingReachesTheSameMembers) {
  // Late binding goes by name through the extender object and keeps the setters' rules: Max 40
  // then Value 90 leaves Value clamped at 40.
  Fixture f;
  Bar b = f.make(279);
  auto& ext = *b.site->extenderObject();
  foundation::letProperty(ext, "Max", foundation::Variant(std::int32_t{40}));  // names ignore case
  foundation::letProperty(ext, "Value", foundation::Variant(std::int32_t{90}));
  EXPECT_EQ(b.bar->max(), 40);
  EXPECT_EQ(b.bar->Value(), 40);
  EXPECT_EQ(foundation::getProperty(ext, "max").toInt32(), 40);
  const auto& info = skHorzScrollerLib::skHorzScrollerClassInfo();
  EXPECT_EQ(info.findProperty("Enabled")->id, 0x68030009);
  EXPECT_EQ(info.findProperty("max")->name, "max");
  EXPECT_EQ(info.findProperty("hwnd")->id, 0x68030000);
  EXPECT_EQ(info.progId(), "skHorzScrollerLib.skHorzScroller");
  EXPECT_EQ(info.eventInterface, "__skHorzScroller");
  std::vector<std::string> events;
  for (const auto& e : info.events) events.push_back(e.name + "=" + std::to_string(e.id));
  EXPECT_EQ(events, (std::vector<std::string>{"KeyDown=1", "KeyPress=2", "KeyUp=3", "Change=4",
                                              "Scroll=5", "MouseUp=6"}));
}

// Embedding controls own a bar as a constituent and hear its events.
class Embedder final : public foundation::Control {
 public:
  // A minimal control: its class info only names it and creates it; when its properties are
  // initialised it creates a 200-pixel bar named "hsb" as a constituent and records the name of
  // every event the bar raises to it.
  const foundation::ClassInfo& classInfo() const override { return info(); }
  static const foundation::ClassInfo& info() {
    static const foundation::ClassInfo i = [] {
      foundation::ClassInfo c;
      c.library = "TestLib";
      c.name = "Embedder";
      c.create = [] { return std::make_shared<Embedder>(); };
      return c;
    }();
    return i;
  }
  void onInitProperties() override {
    auto c = site().createConstituent("skHorzScrollerLib.skHorzScroller", "hsb",
                                      gfx::Rect::xywh(0, 80, 200, 17));
    bar = std::static_pointer_cast<skHorzScroller>(c);
    site().setConstituentEventHandler(c, [this](const foundation::EventInfo& e, auto) {
      heard.push_back(e.name);
    });
  }
  std::shared_ptr<skHorzScroller> bar;
  std::vector<std::string> heard;
};

// Only setValue(500) is heard as Change: setValue(600) comes while the bar is disabled, so it is
// stored silently. The track is 200 − 34 = 166, giving round(100 / 1100 × 166) = round(15.09) =
// 15.
TEST(HorzInterface, AnEmbeddedBarWorksFromCode) {
  Harness h{{&skHorzScrollerLib::skHorzScrollerClassInfo(), &Embedder::info()}};
  auto& site = h.form->create("e", "Embedder", gfx::Rect::xywh(0, 0, 300, 100));
  auto& e = static_cast<Embedder&>(site.control());
  ASSERT_TRUE(e.bar);
  e.bar->setMax(1000);
  e.bar->setLargeChange(100);
  e.bar->setValue(500);
  e.bar->setEnabled(false);
  e.bar->setValue(600);
  EXPECT_EQ(e.heard, (std::vector<std::string>{"Change"}));
  EXPECT_EQ(e.bar->geometry().thumbLength, 15);  // round(100 / 1100 * 166)
  EXPECT_EQ(h.joinedLog(), "");  // a constituent's events do not reach the form
}

}  // namespace
}  // namespace skScroller::testing
