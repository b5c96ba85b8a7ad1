// Persistence of the bar: what a new bar stores, the key order, a round trip,
// and values a bag gives that no setter would accept.

#include <gtest/gtest.h>

#include <limits>

#include "harness.h"
#include "host/property_store.h"
#include "skHorzScroller/skHorzScroller.h"

namespace skScroller::testing {
namespace {

using foundation::Variant;
using skHorzScrollerLib::skHorzScroller;

using control_testing::keys;

// Every bar uses the 279 x 17 rectangle, so its geometry matches the geometry tests: track
// 17..262.
const gfx::Rect kRect = gfx::Rect::xywh(kX, kY, 279, 17);

// place goes through the normal creation path; load builds the bar from a property bag.
struct Fixture {
  Harness h{{&skHorzScrollerLib::skHorzScrollerClassInfo()}};
  skHorzScroller& place(const char* name) {
    return static_cast<skHorzScroller&>(h.form->create(name, "skHorzScroller", kRect).control());
  }
  skHorzScroller& load(const char* name, const host::PropertyStore& bag) {
    return static_cast<skHorzScroller&>(h.form->load(name, "skHorzScroller", kRect, bag).control());
  }
};

// A freshly placed bar carries the built-in skin from its constructor, and that is the only key it
// saves.
TEST(HorzPersistence, NewBarStoresOnlyItsSkin) {
  Fixture f;
  f.place("b");
  EXPECT_EQ(keys(f.h.form->save("b")), (std::vector<std::string>{"Skin"}));
}

// Every property is set away from its default; the saved keys keep a fixed order with Enabled
// first, whatever order the setters ran in. The bar loaded from that bag is saved again and
// compared entry by entry with sameAs.
TEST(HorzPersistence, EveryKeyInOrderAndARoundTrip) {
  Fixture f;
  auto& bar = f.place("b");
  auto skin = TestSkin::make(Orientation::Horizontal);
  auto icon = TestSkin::make(Orientation::Horizontal);
  bar.setMax(500);
  bar.setMin(5);
  bar.setValue(50);
  bar.setSmallChange(2);
  bar.setLargeChange(20);
  bar.setSkin(skin);
  bar.setMousePointer(2);
  bar.setMouseIcon(icon);
  bar.setEnabled(false);
  const host::PropertyStore first = f.h.form->save("b");
  EXPECT_EQ(keys(first), (std::vector<std::string>{"Enabled", "Min", "Max", "Value", "SmallChange",
                                                   "LargeChange", "Skin", "MousePointer",
                                                   "MouseIcon"}));
  f.h.clear();
  auto& copy = f.load("c", first);
  EXPECT_EQ(f.h.joinedLog(), "");  // fields are restored directly: no Change
  EXPECT_EQ(copy.Min(), 5);
  EXPECT_EQ(copy.max(), 500);
  EXPECT_EQ(copy.Value(), 50);
  EXPECT_EQ(copy.SmallChange(), 2);
  EXPECT_EQ(copy.LargeChange(), 20);
  EXPECT_EQ(copy.Skin(), skin);
  EXPECT_EQ(copy.MousePointer(), 2);
  EXPECT_EQ(copy.MouseIcon(), icon);
  EXPECT_FALSE(copy.Enabled());
  EXPECT_EQ(copy.geometry().thumbLength, 10);  // round(20 / 515 * 245), computed on load
  const host::PropertyStore second = f.h.form->save("c");
  ASSERT_EQ(keys(second), keys(first));
  for (std::size_t i = 0; i < first.entries().size(); ++i)
    EXPECT_TRUE(first.entries()[i].second.sameAs(second.entries()[i].second)) << keys(first)[i];
}

// The bag puts Min 50 above max 10, Value 99 outside both and a negative LargeChange; all are kept
// as given, and the geometry still yields a thumb of at least kMinThumb.
TEST(HorzPersistence, ABagIsTakenWithoutChecks) {
  Fixture f;
  host::PropertyStore bag;
  bag.set("Min", Variant(std::int32_t{50}));
  bag.set("Max", Variant(std::int32_t{10}));
  bag.set("Value", Variant(std::int32_t{99}));
  bag.set("LargeChange", Variant(std::int32_t{-3}));
  auto& bar = f.load("b", bag);
  EXPECT_EQ(bar.Min(), 50);
  EXPECT_EQ(bar.max(), 10);
  EXPECT_EQ(bar.Value(), 99);
  EXPECT_EQ(bar.LargeChange(), -3);
  EXPECT_TRUE(bar.Enabled());
  EXPECT_GE(bar.geometry().thumbLength, kMinThumb);
  // The setters still keep their rules afterwards.
  bar.setMin(20);  // not below max: ignored
  EXPECT_EQ(bar.Min(), 50);
  EXPECT_EQ(f.h.joinedLog(), "");
}

// No setter would give these; whatever the bar then shows, nothing fails.
TEST(HorzPersistence, ExtremeValuesFromABagNeverFail) {
  // Each row gives Min, Max, Value, SmallChange and LargeChange. Pairs such as lo and hi make max
  // − Min exceed the 32-bit range; the test passes as long as the keys, held presses, drags,
  // setLargeChange and composing all complete.
  constexpr std::int32_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t hi = std::numeric_limits<std::int32_t>::max();
  const std::int32_t sets[][5] = {{lo, hi, hi, lo, lo}, {hi, lo, 0, hi, hi}, {0, 0, 0, 0, 0},
                                  {lo, hi, lo, 0, -1}};
  for (const auto& v : sets) {
    Fixture f;
    host::PropertyStore bag;
    const char* names[] = {"Min", "Max", "Value", "SmallChange", "LargeChange"};
    for (int i = 0; i < 5; ++i) bag.set(names[i], Variant(v[i]));
    auto& bar = f.load("b", bag);
    auto* site = f.h.form->find("b");
    site->setFocus();
    // Shift is held only with Right, so that one key steps by LargeChange.
    for (int key : {win::VK_LEFT, win::VK_RIGHT, win::VK_PRIOR, win::VK_NEXT, win::VK_HOME, win::VK_END})
      f.h.key(key, key == win::VK_RIGHT);
    // Presses on the decrement arrow (5), the track (100) and the increment arrow (270), each held
    // 600 ms so the repeat runs, then moved 40 pixels right before the release.
    for (int x : {5, 100, 270}) {
      f.h.move(kX + x, kY + 8);
      f.h.down();
      f.h.wait(600);
      f.h.move(kX + x + 40, kY + 8);
      f.h.up();
    }
    bar.setLargeChange(v[4]);
    f.h.frame();
  }
}

// An empty bag gives the defaults and, unlike a placed bar, no skin, so saving it stores no keys
// at all.
TEST(HorzPersistence, EmptyBagGivesTheDefaultsWithoutASkin) {
  Fixture f;
  auto& bar = f.load("b", host::PropertyStore{});
  EXPECT_EQ(bar.Min(), 0);
  EXPECT_EQ(bar.max(), 100);
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_EQ(bar.SmallChange(), 1);
  EXPECT_EQ(bar.LargeChange(), 10);
  EXPECT_TRUE(bar.Enabled());
  EXPECT_EQ(bar.Skin(), nullptr);
  EXPECT_TRUE(keys(f.h.form->save("b")).empty());
}

}  // namespace
}  // namespace skScroller::testing
