// Persistence: what a new button stores, the key order, round trips, and the
// defaults an empty bag gives.

#include <gtest/gtest.h>

#include "control_testing/read_sequence.h"
#include "foundation/type_info.h"
#include "harness.h"
#include "host/property_store.h"

namespace skShapePadLib::testing {
namespace {

using foundation::Variant;

using control_testing::keys;

// Larger than any test cell, so a resize to one cell on load shows in the site's rect.
const gfx::Rect kRect = gfx::Rect::xywh(10, 10, 150, 60);

// A save stores only keys whose values differ from the bag defaults in describe. A new button
// starts with a white MaskColor, the built-in skin and the ambient display name as caption, so
// those three keys remain.
TEST(ShapePersistence, NewButtonStoresOnlyWhatDiffersFromTheBagDefaults) {
  Harness h;
  h.place("s", kRect);
  // a new button's MaskColor is white, the bag's default magenta
  EXPECT_EQ(keys(h.form->save("s")), (std::vector<std::string>{"MaskColor", "Skin", "Caption"}));
}

// Every property is moved off its bag default so that every key is written, in the write order
// given in describe, with Font first.
TEST(ShapePersistence, EveryKeyInOrderAndStableRoundTrip) {
  Harness h;
  auto& pad = Harness::control(h.place("s", kRect));
  pad.setFont(foundation::Font::create({text::kTestFace, 12.0}));
  pad.setBackColor(0x00123456);
  pad.setEnabled(false);
  pad.setMaskColor(0x00070809);
  pad.setMouseIcon(cellColourSkin());
  pad.setMousePointer(2);
  pad.setBackStyle(BackTransparent);
  pad.setSpeed(30);
  pad.setStyle(StyleAnimation);
  pad.setFrameCount(4);
  pad.setSkin(cellColourSkin(5));
  pad.setCaption("Go");
  pad.setAccessKey("q");
  pad.setDisableCaptionColor(0x00010203);
  pad.setForeColor(0x00040506);

  const host::PropertyStore first = h.form->save("s");
  EXPECT_EQ(keys(first), (std::vector<std::string>{
                             "Font", "BackColor", "Enabled", "MaskColor", "MouseIcon",
                             "MousePointer", "BackStyle", "Speed", "FrameCount", "AccessKey",
                             "Skin", "Style", "Caption", "DisableCaptionColor", "ForeColor"}));

  auto& copySite = h.form->load("t", "skShapePad", kRect, first);
  auto& copy = Harness::control(copySite);
  // In style 2 the cell height is the skin height over FrameCount + 1: five cells of 10 make 50,
  // and 50 / (4 + 1) = 10.
  EXPECT_EQ(copySite.rect(), gfx::Rect::xywh(10, 10, 20, 10));  // sized on load
  EXPECT_EQ(copy.Speed(), 30);
  EXPECT_EQ(copy.AccessKey(), "q");
  // The frames are cells 0 to 3, so the disabled face is cell 4.
  EXPECT_EQ(facePixel(copySite, 10, 5), cellColour(4));  // disabled in style 2: cell FrameCount
  const host::PropertyStore second = h.form->save("t");
  ASSERT_EQ(keys(second), keys(first));
  // Entries are compared by position, which holds only because the two key lists were just
  // asserted equal.
  for (std::size_t i = 0; i < first.entries().size(); ++i)
    EXPECT_TRUE(first.entries()[i].second.sameAs(second.entries()[i].second))
        << first.entries()[i].first;
}

// ReadProperties is written out (Speed and Enabled through their setters,
// the size and the mask between); it reads the keys of the class table, in
// its read order, with its defaults.
TEST(ShapePersistence, ReadSequenceAgreesWithTheClassTable) {
  Harness h;
  // An empty string means the control's read order and defaults agree with the class table.
  EXPECT_EQ(control_testing::readSequenceMismatch(Harness::control(h.place("s", kRect))), "");
}

TEST(ShapePersistence, EmptyBagGivesTheDefaults) {
  Harness h;
  host::PropertyStore empty;
  auto& site = h.form->load("s", "skShapePad", kRect, empty);
  auto& pad = Harness::control(site);
  // No key is present, so each value is the bag default from describe, not the new-button value:
  // Caption is empty rather than the display name, and Skin is null.
  EXPECT_EQ(pad.BackColor(), 0x8000000Fu);
  EXPECT_TRUE(pad.Enabled());
  EXPECT_EQ(pad.MaskColor(), 0x00FF00FFu);
  EXPECT_EQ(pad.MousePointer(), 0);
  EXPECT_EQ(pad.BackStyle(), BackOpaque);
  EXPECT_EQ(pad.Speed(), 50);
  EXPECT_EQ(pad.FrameCount(), 1);
  EXPECT_EQ(pad.AccessKey(), "");
  EXPECT_EQ(pad.Skin(), nullptr);
  EXPECT_EQ(pad.Style(), StyleNormal);
  EXPECT_EQ(pad.Caption(), "");
  EXPECT_EQ(pad.DisableCaptionColor(), 0u);
  EXPECT_EQ(pad.ForeColor(), 0u);
  EXPECT_EQ(site.surface().picture(), nullptr);  // no skin, no face
  // Nothing differs from a default, so nothing is written.
  EXPECT_TRUE(h.form->save("s").entries().empty());
}

TEST(ShapePersistence, StoredSpeedOfZeroKeepsTheCurrentOne) {
  Harness h;
  host::PropertyStore bag;
  // Speed is read through its setter, which ignores zero, so the value stays 50.
  bag.set("Speed", Variant(std::int32_t{0}));
  auto& pad = Harness::control(h.form->load("s", "skShapePad", kRect, bag));
  EXPECT_EQ(pad.Speed(), 50);
}

TEST(ShapeTypeInfo, NamesIdsAndEnumerations) {
  const auto& info = skShapePadClassInfo();
  // The library and class names as given to the ClassBuilder, joined with a dot.
  EXPECT_EQ(info.progId(), "skShapePadLib.skShapePad");
  EXPECT_EQ(info.defaultInterface, "_skShapePad");
  EXPECT_EQ(info.eventInterface, "__skShapePad");
  const char* events[] = {"Click",     "DblClick",  "KeyDown", "KeyPress",  "KeyUp",
                          "MouseDown", "MouseMove", "MouseUp", "MouseInto", "MouseLeave"};
  ASSERT_EQ(info.events.size(), std::size(events));
  // Ids run from 1 in declaration order, and the six events between DblClick and MouseInto come
  // from keyAndMouseEvents.
  for (std::size_t i = 0; i < info.events.size(); ++i) {
    EXPECT_EQ(info.events[i].name, events[i]);
    EXPECT_EQ(info.events[i].id, static_cast<foundation::DispId>(i + 1));
  }
  ASSERT_NE(info.findMethod("Refresh"), nullptr);
  EXPECT_EQ(info.findProperty("Style")->enumName, "skSPStyle");
  // Two enumerations, in the order they are declared in describe.
  ASSERT_EQ(info.enums.size(), 2u);
  EXPECT_EQ(info.enums[0].name, "skBackStyle");
  EXPECT_EQ(info.enums[0].members[0].first, "透明");
  EXPECT_EQ(info.enums[0].members[1].first, "不透明");
  EXPECT_EQ(info.enums[1].members[2].first, "动画");
}

}  // namespace
}  // namespace skShapePadLib::testing
