/*
 * Tests PropertyStore. A write is kept only when the value differs from its default. Entries stay
 * in first-write order, a rewrite replaces the entry in place, and a rewrite to the default
 * removes it. A read falls back to the default and records a warning when a stored value cannot
 * become the requested kind. Fonts are copied whenever they go in or come out.
 */
#include "host/property_store.h"

#include <gtest/gtest.h>

#include "foundation/font.h"

namespace host {
namespace {

using foundation::Variant;

// Of these eight writes only Caption, Picture and Brim differ from their defaults. The font clone
// matches by attributes, and int16 0 equals int32 0. An empty but set picture is not the same as a
// null one.
TEST(PropertyStore, WritesOnlyWhatDiffersInWriteOrder) {
  PropertyStore s;
  auto ambient = foundation::Font::create();
  auto pic = std::make_shared<gfx::Picture>();  // set, though empty
  s.write("Enabled", Variant(true), Variant(true));
  s.write("Caption", Variant("OK"), Variant(""));
  s.write("Font", Variant(ambient->clone()), Variant(ambient));  // equal attributes
  s.write("Picture", Variant(pic), Variant(foundation::PicturePtr{}));
  s.write("Skin", Variant(foundation::PicturePtr{}), Variant(foundation::PicturePtr{}));
  s.write("MousePointer", Variant(std::int16_t{0}), Variant(0));  // other width, same value
  s.write("MaskColor", Variant::color(0xFF00FF), Variant::color(0xFF00FF));
  s.write("Brim", Variant(5), Variant(3));
  ASSERT_EQ(s.entries().size(), 3u);
  EXPECT_EQ(s.entries()[0].first, "Caption");
  EXPECT_EQ(s.entries()[1].first, "Picture");
  EXPECT_EQ(s.entries()[2].first, "Brim");
  EXPECT_EQ(s.entries()[1].second.toPicture(), pic);
  // A rewrite replaces in place; a rewrite to the default removes the key.
  s.write("Caption", Variant("Cancel"), Variant(""));
  EXPECT_EQ(s.entries()[0].second.toString(), "Cancel");
  // Removing Caption moves Picture up to index 0, so removal shifts the later entries forward.
  s.write("Caption", Variant(""), Variant(""));
  EXPECT_FALSE(s.contains("Caption"));
  EXPECT_EQ(s.entries()[0].first, "Picture");
}

TEST(PropertyStore, ReadsDefaultsForMissingKeysAndWrongKinds) {
  PropertyStore s;
  s.set("Caption", Variant("Hi"));
  // The string "7" converts, and the read returns I4, the kind of the default, not the stored
  // string kind.
  s.set("Brim", Variant("7"));           // convertible
  s.set("BorderWidth", Variant("wide"));  // not
  // 70000 is above the int16 maximum of 32767, so readInt16 returns the default.
  s.set("MousePointer", Variant(70000));  // too big for 16 bits
  s.set("Skin", Variant(12));
  EXPECT_EQ(s.readString("Caption", ""), "Hi");
  EXPECT_EQ(s.readInt32("Brim", 3), 7);
  EXPECT_EQ(s.read("Brim", Variant(3)).type(), foundation::VarType::I4);
  EXPECT_EQ(s.readInt32("Missing", 9), 9);
  // A missing key, like a successful conversion, adds no warning.
  EXPECT_TRUE(s.warnings().empty());
  EXPECT_EQ(s.readInt32("BorderWidth", 3), 3);
  EXPECT_EQ(s.readInt16("MousePointer", 0), 0);
  EXPECT_EQ(s.readPicture("Skin"), nullptr);
  ASSERT_EQ(s.warnings().size(), 3u);
  EXPECT_EQ(s.warnings()[0], "property 'BorderWidth': expected Long, got String; using the default");
  EXPECT_EQ(s.warnings()[1], "property 'MousePointer': expected Integer, got Long; using the default");
  EXPECT_EQ(s.warnings()[2], "property 'Skin': expected Picture, got Long; using the default");
}

// readFont returns a new copy on every read, even when it falls back to the default. write stores
// a copy, so later changes to the caller's font are not seen.
TEST(PropertyStore, FontsAreNeverShared) {
  PropertyStore s;
  auto def = foundation::Font::create();
  auto missing = s.readFont("Font", def);
  EXPECT_NE(missing, def);
  EXPECT_EQ(missing->spec(), def->spec());
  auto mine = foundation::Font::create(text::FontSpec{text::kTestFace, 10});
  s.write("Font", Variant(mine), Variant(def));
  mine->setBold(true);  // after the save: the store is not touched
  auto a = s.readFont("Font", def), b = s.readFont("Font", def);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->name(), text::kTestFace);
  EXPECT_FALSE(a->bold());
}

}  // namespace
}  // namespace host
