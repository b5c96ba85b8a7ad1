// Persistence of the progress bar: what a new one stores, the key order, a
// round trip, and a bag taken without checks.

#include <gtest/gtest.h>

#include <limits>

#include "control_testing/read_sequence.h"
#include "harness.h"
#include "host/property_store.h"

namespace skFillGaugeLib::testing {
namespace {

using foundation::Variant;

using control_testing::keys;

const gfx::Rect kRect = gfx::Rect::xywh(kX, kY, 100, 20);

TEST(GaugePersistence, NewGaugeStoresOnlyItsSkin) {
  Harness h;
  h.place("g");
  EXPECT_EQ(keys(h.form->save("g")), (std::vector<std::string>{"Skin"}));
}

TEST(GaugePersistence, EveryKeyInOrderAndARoundTrip) {
  Harness h;
  auto& g = h.place("g");
  auto skin = TestSkin::make();
  auto icon = TestSkin::make();
  g.setEnabled(false);
  g.setFont(foundation::Font::create({text::kTestFace, 12.0}));
  g.setMax(200);
  g.setMin(10);
  g.setValue(70);
  g.setStyle(StyleOrange);
  g.setMode(ModeSearch);
  g.setBorderWidth(4);
  g.setSkin(skin);
  g.setBarSpace(2);
  g.setMouseIcon(icon);
  g.setMousePointer(3);
  const host::PropertyStore first = h.form->save("g");
  EXPECT_EQ(keys(first), (std::vector<std::string>{"Enabled", "Font", "Max", "Min", "Value",
                                                   "Style", "Mode", "BorderWidth", "Skin",
                                                   "BarSpace", "MouseIcon", "MousePointer"}));
  h.clear();
  auto& copy = static_cast<skFillGauge&>(h.form->load("c", "skFillGauge", kRect, first).control());
  EXPECT_EQ(h.log, std::vector<std::string>{});  // Value is restored directly: no ChangValue
  EXPECT_FALSE(copy.Enabled());
  EXPECT_EQ(copy.Font()->size(), 12.0);
  EXPECT_EQ(copy.max(), 200);
  EXPECT_EQ(copy.Min(), 10);
  EXPECT_EQ(copy.Value(), 70);
  EXPECT_EQ(copy.Style(), StyleOrange);
  EXPECT_EQ(copy.Mode(), ModeSearch);
  EXPECT_EQ(copy.BorderWidth(), 4);
  EXPECT_EQ(copy.Skin(), skin);
  EXPECT_EQ(copy.BarSpace(), 2);
  EXPECT_EQ(copy.geometry(), g.geometry());
  EXPECT_EQ(copy.MouseIcon(), icon);
  EXPECT_EQ(copy.MousePointer(), 3);
  const host::PropertyStore second = h.form->save("c");
  ASSERT_EQ(keys(second), keys(first));
  for (std::size_t i = 0; i < first.entries().size(); ++i)
    EXPECT_TRUE(first.entries()[i].second.sameAs(second.entries()[i].second)) << keys(first)[i];
}

// ReadProperties is written out (the skin image is loaded and BarSpace goes
// through its setter between keys); it reads the keys of the class table, in
// its read order, with its defaults.
TEST(GaugePersistence, ReadSequenceAgreesWithTheClassTable) {
  Harness h;
  EXPECT_EQ(control_testing::readSequenceMismatch(h.place("g")), "");
}

TEST(GaugePersistence, ABagIsTakenWithoutChecksButBarSpaceGoesThroughItsSetter) {
  Harness h;
  host::PropertyStore bag;
  bag.set("Value", Variant(std::int32_t{500}));
  bag.set("BorderWidth", Variant(std::int32_t{40}));
  bag.set("Style", Variant(std::int32_t{9}));
  bag.set("BarSpace", Variant(std::int32_t{-4}));
  auto& g = static_cast<skFillGauge&>(h.form->load("g", "skFillGauge", kRect, bag).control());
  EXPECT_EQ(g.Value(), 500);
  EXPECT_EQ(g.BorderWidth(), 40);
  EXPECT_EQ(g.Style(), 9);
  EXPECT_EQ(g.BarSpace(), 1);  // a negative spacing is ignored
  EXPECT_TRUE(h.windows.recordedMessageBoxes().empty());
  EXPECT_EQ(g.Skin(), nullptr);
  h.form->compose();  // and it paints without failing
}

// No setter would give these; whatever the bar then shows, nothing fails.
TEST(GaugePersistence, ExtremeValuesFromABagNeverFail) {
  constexpr std::int32_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t hi = std::numeric_limits<std::int32_t>::max();
  const std::int32_t sets[][6] = {{hi, lo, hi, hi, 1, hi}, {lo, hi, lo, lo, lo, lo},
                                  {0, 0, 0, -1, 7, 0},     {100, 0, 50, 2, 1, 6}};
  for (const auto& v : sets)
    for (std::int32_t barSpace : {0, 6, 1000, hi}) {
      Harness h;
      host::PropertyStore bag;
      const char* names[] = {"Max", "Min", "Value", "Style", "Mode", "BorderWidth"};
      for (int i = 0; i < 6; ++i) bag.set(names[i], Variant(v[i]));
      bag.set("BarSpace", Variant(barSpace));
      auto& g = static_cast<skFillGauge&>(h.form->load("g", "skFillGauge", kRect, bag).control());
      g.setValue(v[2]);
      g.setValue(50);
      g.setMin(v[1]);
      h.form->find("g")->setRect(gfx::Rect::xywh(kX, kY, 300, 40));
      g.setMode(g.Mode() == ModeProgress ? ModeSearch : ModeProgress);
      g.setValue(lo);
      g.setValue(hi);
      h.form->compose();
    }
}

}  // namespace
}  // namespace skFillGaugeLib::testing
