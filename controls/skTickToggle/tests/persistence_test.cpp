// Persistence: what a new box stores, the key order, round trips, and the
// defaults an empty bag gives.

#include <gtest/gtest.h>

#include "control_testing/read_sequence.h"
#include "foundation/type_info.h"
#include "harness.h"
#include "host/property_store.h"

namespace skTickToggleLib::testing {
namespace {

using control_testing::keys;

// Key order is asserted first and the assert stops the test on a mismatch, so the loop only
// indexes stores of equal length; each value is then compared with sameAs, and a failing entry is
// reported by its key.
void expectSameEntries(const host::PropertyStore& a, const host::PropertyStore& b) {
  ASSERT_EQ(keys(a), keys(b));
  for (std::size_t i = 0; i < a.entries().size(); ++i)
    EXPECT_TRUE(a.entries()[i].second.sameAs(b.entries()[i].second)) << a.entries()[i].first;
}

// The same 100 x 20 rectangle is used for placing and for loading, so layout results such as
// glyphPosition are compared on boxes of equal size.
const gfx::Rect kRect = gfx::Rect::xywh(10, 10, 100, 20);

// A placed box, saved at once, differs from an empty bag's defaults only in its Caption and its
// Skin; every other property stays out of the store.
TEST(TickPersistence, NewBoxStoresOnlyWhatDiffersFromTheBagDefaults) {
  Harness h;
  h.place("c", kRect);
  // the caption is the display name; the built-in skin is a picture, and
  // pictures are always stored
  EXPECT_EQ(keys(h.form->save("c")), (std::vector<std::string>{"Caption", "Skin"}));
}

// Each stored property is set away from its default, so the save must list all 17 keys in the
// class's write order; loading that store and saving again must give back the same entries.
TEST(TickPersistence, EveryKeyInOrderAndStableRoundTrip) {
  Harness h;
  auto& site = h.place("c", kRect);
  auto& box = Harness::control(site);
  auto font = foundation::Font::create({text::kTestFace, 12.0});
  box.setBackColor(0x00123456);
  box.setEnabled(false);
  // The ampersand makes T the access key: the save stores it under its own AccessKey key, ahead of
  // Font, and the loaded surface reports "T".
  box.setCaption("&Tick");
  box.setFont(font);
  box.setSingleLine(true);
  box.setFocusRectEffect(false);
  box.setSkin(cellColourSkin());
  box.setAlignment(AlignRight);
  box.setValue(Grayed);
  box.setDisableTextColor(0x00010203);
  box.setForeColor(0x00040506);
  box.setMaskColor(0x00070809);
  box.setMouseIcon(cellColourSkin());
  box.setMousePointer(2);
  box.setUseMaskColor(false);
  box.setBackStyle(skTKBackOpaque);

  // The key order follows the order in which the class writes its properties, not the order of the
  // setters above: AccessKey comes before Font although Caption was set first.
  const host::PropertyStore first = h.form->save("c");
  EXPECT_EQ(keys(first),
            (std::vector<std::string>{"BackColor", "Enabled", "AccessKey", "Font", "Caption",
                                      "SingleLine", "FocusRectEffect", "Skin", "Alignment",
                                      "Value", "DisableTextColor", "ForeColor", "MaskColor",
                                      "MouseIcon", "MousePointer", "UseMaskColor", "BackStyle"}));

  // Clearing the log first means that any event raised while loading would show up in joinedLog.
  h.log.clear();
  auto& copySite = h.form->load("d", "skTickToggle", kRect, first);
  auto& copy = Harness::control(copySite);
  EXPECT_EQ(h.joinedLog(), "");  // Value is stored directly: no Click
  EXPECT_EQ(copy.Value(), Grayed);
  EXPECT_EQ(copy.Alignment(), AlignRight);
  EXPECT_EQ(copy.glyphPosition(), (gfx::Point{87, 1}));
  EXPECT_FALSE(copy.Enabled());
  // Enabled false is restored from the store, so the copy draws with the disabled look.
  EXPECT_EQ(copy.look(), LookDisabled);
  EXPECT_EQ(copySite.surface().accessKeys(), "T");
  EXPECT_EQ(copy.Font()->size(), 12.0);
  // A second save, made from the loaded copy, must match the first entry for entry, so save, load
  // and save again is stable.
  expectSameEntries(h.form->save("d"), first);
}

// A store with no entries gives each default checked below, and saving then writes nothing,
// because every value equals its bag default; a placed box instead writes Caption and Skin.
TEST(TickPersistence, EmptyBagGivesTheDefaults) {
  Harness h;
  host::PropertyStore empty;
  auto& site = h.form->load("c", "skTickToggle", kRect, empty);
  auto& box = Harness::control(site);
  EXPECT_EQ(box.BackColor(), 0x8000000Fu);
  EXPECT_TRUE(box.Enabled());
  EXPECT_EQ(box.Caption(), "");
  EXPECT_FALSE(box.SingleLine());
  EXPECT_TRUE(box.FocusRectEffect());
  // A load from an empty bag leaves Skin null, whereas a placed box starts with the built-in skin.
  EXPECT_EQ(box.Skin(), nullptr);
  EXPECT_EQ(box.Alignment(), AlignLeft);
  EXPECT_EQ(box.Value(), Unchecked);
  EXPECT_EQ(box.DisableTextColor(), 0x00808080u);
  EXPECT_EQ(box.ForeColor(), 0u);
  EXPECT_EQ(box.MaskColor(), 0x00FF00FFu);
  EXPECT_EQ(box.MousePointer(), 0);
  EXPECT_TRUE(box.UseMaskColor());
  EXPECT_EQ(box.BackStyle(), skTKBackTransparent);
  EXPECT_TRUE(h.form->save("c").entries().empty());
}

// The font read on Load is listened to: changing it gives it to the surface
// again (notified, repainted). The font of a new box is not listened to.
TEST(TickPersistence, LoadedFontIsListenedTo) {
  Harness h;
  host::PropertyStore bag;
  // The font comes from the bag, so Load installs it and listens to it; the box placed below keeps
  // a font that is not listened to.
  bag.set("Font", foundation::Variant(foundation::Font::create({text::kTestFace, 9.0})));
  bag.set("Caption", foundation::Variant("A"));
  auto& loaded = Harness::control(h.form->load("c", "skTickToggle", kRect, bag));
  auto& placed = Harness::control(h.place("d", gfx::Rect::xywh(10, 40, 100, 20)));
  std::vector<std::string> changed;
  // The form's current listener is copied and only propertyChanged is replaced, so its other
  // handlers stay as they were.
  auto listener = h.form->listener();
  listener.propertyChanged = [&](host::ControlSite& site, std::string_view p) {
    changed.push_back(site.name() + "." + std::string(p));
  };
  h.form->setListener(listener);

  loaded.Font()->setSize(18.0);
  placed.Font()->setSize(18.0);
  // Both fonts changed size, but only the loaded box reports a Font change.
  EXPECT_EQ(changed, (std::vector<std::string>{"c.Font"}));
  EXPECT_EQ(loaded.Font()->size(), 18.0);
}

// ReadProperties is written out (setters and layout run between its keys); it
// reads the keys of the class table, in its read order, with its defaults.
TEST(TickPersistence, ReadSequenceAgreesWithTheClassTable) {
  Harness h;
  auto& placed = Harness::control(h.place("c", gfx::Rect::xywh(10, 10, 100, 20)));
  // An empty string means agreement; otherwise the message names the first read that differs.
  EXPECT_EQ(control_testing::readSequenceMismatch(placed), "");
}

// Checks the type library: the names, the order and ids of the nine events, KeyDown's parameters,
// the read-only hwnd and the two enumerations.
TEST(TickTypeInfo, NamesIdsAndEnumerations) {
  const auto& info = skTickToggleClassInfo();
  EXPECT_EQ(info.progId(), "skTickToggleLib.skTickToggle");
  EXPECT_EQ(info.defaultInterface, "_skTickToggle");
  EXPECT_EQ(info.eventInterface, "__skTickToggle");
  const char* events[] = {"MouseInto", "MouseLeave", "Click",     "KeyDown", "KeyPress",
                          "KeyUp",     "MouseDown",  "MouseMove", "MouseUp"};
  ASSERT_EQ(info.events.size(), std::size(events));
  for (std::size_t i = 0; i < info.events.size(); ++i) {
    EXPECT_EQ(info.events[i].name, events[i]);
    // Event ids are one-based in list order, so MouseInto is 1 and MouseUp is 9.
    EXPECT_EQ(info.events[i].id, static_cast<foundation::DispId>(i + 1));
  }
  // DblClick is not one of the events, so the lookup finds nothing.
  EXPECT_EQ(info.findEvent("DblClick"), nullptr);
  ASSERT_EQ(info.findEvent("KeyDown")->params.size(), 2u);
  EXPECT_TRUE(info.findEvent("KeyDown")->params[0].byRef);
  ASSERT_NE(info.findProperty("hwnd"), nullptr);
  // hwnd can only be read: its access is get alone.
  EXPECT_EQ(info.findProperty("hwnd")->access, unsigned{foundation::kGet});
  EXPECT_EQ(info.findProperty("Alignment")->enumName, "EnumAlignment");
  ASSERT_EQ(info.enums.size(), 2u);
  EXPECT_EQ(info.enums[0].members[0].first, "左对齐");
  EXPECT_EQ(info.enums[0].members[1].first, "右对齐");
  EXPECT_EQ(info.enums[1].name, "skTKBackStyleConst");
}

}  // namespace
}  // namespace skTickToggleLib::testing
