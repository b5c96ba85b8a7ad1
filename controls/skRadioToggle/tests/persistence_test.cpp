// Persistence: what a new button stores, the key order, round trips, the
// defaults of an empty bag, and loading without the group exclusion.

#include <gtest/gtest.h>

#include "control_testing/read_sequence.h"
#include "foundation/type_info.h"
#include "harness.h"
#include "host/property_store.h"

namespace skRadioToggleLib::testing {
namespace {

using foundation::Variant;

using control_testing::keys;

const gfx::Rect kRect = gfx::Rect::xywh(10, 10, 100, 20);

TEST(RadioPersistence, NewButtonStoresOnlyWhatDiffersFromTheBagDefaults) {
  Harness h;
  h.place("r", kRect);
  // Every property equals its bag default except Caption and Skin, so a new button saves only
  // those two. Caption holds the ambient display name where the default is empty.
  EXPECT_EQ(keys(h.form->save("r")), (std::vector<std::string>{"Caption", "Skin"}));
}

TEST(RadioPersistence, EveryKeyInOrderAndStableRoundTrip) {
  Harness h;
  auto& b = Harness::control(h.place("r", kRect));
  // Every property is moved off its default so that every key, AccessKey included, must be saved.
  b.setBackColor(0x00123456);
  b.setEnabled(false);
  b.setFont(foundation::Font::create({text::kTestFace, 12.0}));
  b.setValue(true);
  b.setAlignment(AlignRight);
  b.setSingleLine(true);
  b.setCaption("&Radio");
  b.setID(true);
  b.setSkin(cellColourSkin());
  b.setFocusRectEffect(false);
  b.setMaskColor(0x00070809);
  b.setMousePointer(2);
  b.setMouseIcon(cellColourSkin());
  b.setForeColor(0x00040506);
  b.setDisableTextColor(0x00010203);
  b.setUseMaskColor(false);
  b.setBackStyle(skRDBackOpaque);

  const host::PropertyStore first = h.form->save("r");
  EXPECT_EQ(keys(first),
            (std::vector<std::string>{"BackColor", "Enabled", "Font", "Value", "Alignment",
                                      "SingleLine", "Caption", "AccessKey", "ID", "Skin",
                                      "FocusRectEffect", "MaskColor", "MousePointer", "MouseIcon",
                                      "ForeColor", "DisableTextColor", "UseMaskColor",
                                      "BackStyle"}));
  h.log.clear();
  auto& copy = Harness::control(h.form->load("s", "skRadioToggle", kRect, first));
  // Loading sets Value without the group exclusion, so b stays selected and nothing is raised.
  EXPECT_EQ(h.joinedLog(), "");  // no ValueChange, no exclusion
  EXPECT_TRUE(b.Value());
  EXPECT_TRUE(copy.Value());
  EXPECT_EQ(copy.glyphPosition(), (gfx::Point{87, 1}));
  // Enabled False is restored, so the copy shows LookDisabled.
  EXPECT_EQ(copy.look(), LookDisabled);
  const host::PropertyStore second = h.form->save("s");
  ASSERT_EQ(keys(second), keys(first));
  for (std::size_t i = 0; i < first.entries().size(); ++i)
    EXPECT_TRUE(first.entries()[i].second.sameAs(second.entries()[i].second))
        << first.entries()[i].first;
}

TEST(RadioPersistence, LoadingTwoSelectedKeepsBoth) {
  Harness h;
  host::PropertyStore bag;
  bag.set("Value", Variant(true));
  auto& a = Harness::control(h.form->load("a", "skRadioToggle", kRect, bag));
  auto& b = Harness::control(h.form->load("b", "skRadioToggle", gfx::Rect::xywh(10, 40, 100, 20), bag));
  EXPECT_TRUE(a.Value());
  EXPECT_TRUE(b.Value());
  // Loading two selected buttons raises no ValueChange and clears neither.
  EXPECT_EQ(h.joinedLog(), "");
}

TEST(RadioPersistence, EmptyBagGivesTheDefaults) {
  Harness h;
  host::PropertyStore empty;
  auto& b = Harness::control(h.form->load("r", "skRadioToggle", kRect, empty));
  EXPECT_EQ(b.BackColor(), 0x8000000Fu);
  EXPECT_TRUE(b.Enabled());
  EXPECT_FALSE(b.Value());
  EXPECT_EQ(b.Alignment(), AlignLeft);
  EXPECT_FALSE(b.SingleLine());
  // The empty Caption shows that loading takes the bag default, not the display name a new control
  // starts with.
  EXPECT_EQ(b.Caption(), "");
  EXPECT_FALSE(b.ID());
  EXPECT_EQ(b.Skin(), nullptr);
  EXPECT_TRUE(b.FocusRectEffect());
  EXPECT_EQ(b.MaskColor(), 0x00FF00FFu);
  EXPECT_EQ(b.MousePointer(), 0);
  EXPECT_EQ(b.ForeColor(), 0u);
  EXPECT_EQ(b.DisableTextColor(), 0x00808080u);
  EXPECT_TRUE(b.UseMaskColor());
  EXPECT_EQ(b.BackStyle(), skRDBackTransparent);
  // Every value equals its bag default, so nothing is saved.
  EXPECT_TRUE(h.form->save("r").entries().empty());
}

// ReadProperties is written out (setters and layout run between its keys); it
// reads the keys of the class table, in its read order, with its defaults.
TEST(RadioPersistence, ReadSequenceAgreesWithTheClassTable) {
  Harness h;
  auto& placed = Harness::control(h.place("c", gfx::Rect::xywh(10, 10, 100, 20)));
  // An empty string means ReadProperties and the class table agree on keys, read order and
  // defaults.
  EXPECT_EQ(control_testing::readSequenceMismatch(placed), "");
}

TEST(RadioTypeInfo, NamesIdsAndEnumerations) {
  const auto& info = skRadioToggleClassInfo();
  EXPECT_EQ(info.progId(), "skRadioToggleLib.skRadioToggle");
  EXPECT_EQ(info.defaultInterface, "_skRadioToggle");
  EXPECT_EQ(info.eventInterface, "__skRadioToggle");
  const char* events[] = {"MouseInto", "MouseLeave", "ValueChange", "Click",     "DblClick", "KeyDown",
                          "KeyPress",  "KeyUp",      "MouseDown",   "MouseMove", "MouseUp"};
  ASSERT_EQ(info.events.size(), std::size(events));
  for (std::size_t i = 0; i < info.events.size(); ++i) {
    EXPECT_EQ(info.events[i].name, events[i]);
    // Event ids are 1 to 11 in registration order.
    EXPECT_EQ(info.events[i].id, static_cast<foundation::DispId>(i + 1));
  }
  const auto* change = info.findEvent("ValueChange");
  ASSERT_EQ(change->params.size(), 1u);
  EXPECT_EQ(change->params[0].type, foundation::VarType::Bool);
  // ValueChange's one parameter is a Bool passed by reference.
  EXPECT_TRUE(change->params[0].byRef);
  EXPECT_EQ(info.enums[0].members[0].first, "左对齐");
  EXPECT_EQ(info.enums[1].name, "skRDBackStyleConst");
}

}  // namespace
}  // namespace skRadioToggleLib::testing
