// Persistence: the keys in their order with defaults left out, and round
// trips through form files in every mode.

#include <gtest/gtest.h>

#include <filesystem>

#include "host/form_file.h"
#include "harness.h"

namespace skEditFieldLib::testing {
namespace {

// Large enough for the multi-line editors and both bars; the round-trip test samples this
// rectangle every third pixel.
const gfx::Rect kAt = gfx::Rect::xywh(20, 30, 150, 100);

// Properties at their defaults are left out, so a new box writes only Text, holding its name, and
// the two skins.
TEST(EditFieldPersistence, ANewBoxSavesItsTextAndTheBarSkinsOnly) {
  Harness h;
  h.create("Edit1", kAt);
  // The bars' skins are pictures: always written.
  EXPECT_EQ(control_testing::keys(h.form->save("Edit1")),
            (std::vector<std::string>{"Text", "VSSkin", "HSSkin"}));
  EXPECT_EQ(h.form->save("Edit1").read("Text", Variant(std::string())).toString(), "Edit1");
}

TEST(EditFieldPersistence, EveryKeyInItsOrder) {
  Harness h;
  // Design time, so the load can set MultiLine and ScrollBars, and every setter below gives a
  // non-default value. IMEMode is expected last, after the bar skins.
  h.form->setUserMode(false);
  skEditField& box = h.load("e", kAt, true, 3, "one\r\ntwo");
  box.setBackColor(0x00112233);
  box.setForeColor(0x00445566);
  auto font = control_testing::testFont(12);
  box.setFont(font);
  box.setAlignment(2);
  box.setLocked(true);
  box.setMaxLength(50);
  box.setMouseIcon(kHSkin.make());
  box.setMousePointer(3);
  box.setPasswordChar("*");
  box.setSelLength(2);
  box.setSelStart(1);
  box.setSelText("ne");
  box.setBorderColor(0x00778899);
  box.setIMEMode(IMEOff);
  // Enabled is set last, because Alignment and other setters called on a disabled box have no
  // effect.
  box.setEnabled(false);
  EXPECT_EQ(control_testing::keys(h.form->save("e")),
            (std::vector<std::string>{"BackColor", "ForeColor", "Enabled", "Font", "Alignment", "Locked",
                                      "MaxLength", "MouseIcon", "MousePointer", "PasswordChar", "SelLength",
                                      "SelStart", "SelText", "Text", "BorderColor", "MultiLine", "ScrollBars",
                                      "VSSkin", "HSSkin", "IMEMode"}));
}

// Saved by one form, loaded by another: the same values, the same look.
TEST(EditFieldPersistence, RoundTripsThroughFormFilesInEveryMode) {
  const auto dir = std::filesystem::temp_directory_path() / "skEditField_round_trip";
  std::filesystem::create_directories(dir);
  struct Case {
    bool multiLine;
    std::int32_t scrollBars;
  };
  // One case per editor mode: single-line, then multi-line with ScrollBars 0 to 3. Each case uses
  // its own file, named from the two values.
  for (const Case& c : {Case{false, 0}, Case{true, 0}, Case{true, 1}, Case{true, 2}, Case{true, 3}}) {
    const auto file = dir / ("form" + std::to_string(c.multiLine) + std::to_string(c.scrollBars) + ".json");
    SCOPED_TRACE(file.string());
    std::string text;
    // Twenty CRLF-terminated lines, far more text than the box shows at once.
    for (int i = 0; i < 20; ++i) text += "line " + std::to_string(i) + " of the text that runs long\r\n";
    gfx::BitmapPtr before;
    {
      Harness h;
      skEditField& box = h.load("e", kAt, c.multiLine, c.scrollBars, text);
      box.setBackColor(0x00CCFFFF);
      box.setBorderColor(0x000000FF);
      box.setAlignment(1);
      box.setMaxLength(2000);
      box.setIMEMode(IMEOn);
      box.setSelStart(4);
      host::saveForm(*h.form, file);
      before = h.shot();
    }
    Harness h2;
    host::loadForm(*h2.form, file);
    skEditField& box = h2.form->control<skEditField>("e");
    EXPECT_EQ(box.Text(), text);
    EXPECT_EQ(box.MultiLine(), c.multiLine);
    EXPECT_EQ(box.ScrollBars(), c.scrollBars);
    // A multi-line box's EditorMode equals its ScrollBars; a single-line box is always ModeSingle.
    EXPECT_EQ(box.EditorMode(), c.multiLine ? c.scrollBars : ModeSingle);
    EXPECT_EQ(box.BackColor(), 0x00CCFFFFU);
    EXPECT_EQ(box.BorderColor(), 0x000000FFU);
    EXPECT_EQ(box.Alignment(), 1);
    EXPECT_EQ(box.MaxLength(), 2000);
    EXPECT_EQ(box.IMEMode(), IMEOn);
    EXPECT_EQ(box.SelStart(), 4);
    const auto after = h2.shot();
    // Every third pixel inside the box, offset by its position 20,30, must match between the
    // saving form and the loading form.
    for (int y = 0; y < 100; y += 3)
      for (int x = 0; x < 150; x += 3)
        ASSERT_EQ(after->pixel(20 + x, 30 + y), before->pixel(20 + x, 30 + y)) << x << "," << y;
  }
  std::filesystem::remove_all(dir);
}

// A bag without a skin leaves the bar's built-in one; a stored skin comes
// back to the bar.
TEST(EditFieldPersistence, BarSkinsGoToTheBars) {
  Harness h;
  host::PropertyStore bag;
  // The bag holds MultiLine and ScrollBars but no skins, so the HS bar keeps its built-in skin and
  // HSSkin returns that bar's own picture.
  bag.set("MultiLine", Variant(true));
  bag.set("ScrollBars", Variant(std::int32_t{3}));
  h.form->load("plain", "skEditField", kAt, bag);
  skEditField& plain = h.form->control<skEditField>("plain");
  EXPECT_NE(plain.HSSkin(), nullptr);
  EXPECT_EQ(plain.HSSkin(), Harness::get(plain.constituent("HS"), "Skin").toPicture());
  skEditField& box = h.load("e", gfx::Rect::xywh(200, 30, 150, 100), true, 3);
  // A stored skin comes back to the bar: a pixel on the horizontal bar's decrement arrow has
  // kHSkin's colour.
  EXPECT_EQ(h.shot()->pixel(200 + 10, 30 + 85), kHSkin.decArrow(3));
  // None leaves the skin and notifies nothing.
  const auto skin = box.VSSkin();
  h.clear();
  // Null is ignored: VSSkin still returns the same picture and no change is recorded.
  box.setVSSkin(nullptr);
  EXPECT_EQ(box.VSSkin(), skin);
  EXPECT_TRUE(h.changes.empty());
}

}  // namespace
}  // namespace skEditFieldLib::testing
