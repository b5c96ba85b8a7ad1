// Persistence: what InitNew leaves, what Save writes (only values that differ
// from the bag defaults, in the fixed key order), what Load reads back, and
// the type library that late binding sees.

#include "control_testing/read_sequence.h"
#include "foundation/type_info.h"
#include "host/property_store.h"
#include "pushpad_fixture.h"

namespace skPushPadLib::testing {
namespace {

using foundation::Variant;

std::vector<std::string> keysOf(const host::PropertyStore& store) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : store.entries()) keys.push_back(key);
  return keys;
}

void expectSameEntries(const host::PropertyStore& a, const host::PropertyStore& b) {
  ASSERT_EQ(keysOf(a), keysOf(b));
  for (std::size_t i = 0; i < a.entries().size(); ++i)
    EXPECT_TRUE(a.entries()[i].second.sameAs(b.entries()[i].second)) << a.entries()[i].first;
}

const std::vector<std::string> kKeyOrder = {
    "Enabled", "Font", "Caption", "Picture", "TextAlignment", "PicPosition", "DisableTextColor",
    "EnableTextColor", "Skin", "Spacing", "AccessKey", "MaskColor", "PressDownEffect", "Brim",
    "BorderWidth", "FocusRectEffect", "MouseIcon", "MousePointer", "HasFocusBackground",
    "Caption3DFlag", "CaptionShadowColor"};

// Placed new: the caption is the name the form gives, the picture an empty
// picture object, the skin the built-in one; everything else is at its
// default and not written.
TEST_F(PushPadTest, InitNewSavesOnlyWhatDiffersFromTheDefaults) {
  form->create("Command1", "skPushPad", kRect);
  auto& pad = static_cast<skPushPad&>(form->find("Command1")->control());
  EXPECT_EQ(pad.Caption(), "Command1");
  ASSERT_TRUE(pad.Picture());
  EXPECT_EQ(pad.Picture()->type(), gfx::PictureType::None);
  ASSERT_TRUE(pad.Skin());
  EXPECT_EQ(pad.Skin()->pixelWidth(), 90);
  EXPECT_EQ(pad.Font()->name(), form->ambientFont()->name());

  const host::PropertyStore saved = form->save("Command1");
  std::vector<std::string> keys = keysOf(saved);
  // Whether the bag keeps an empty picture is the bag's affair.
  std::erase(keys, "Picture");
  EXPECT_EQ(keys, (std::vector<std::string>{"Caption", "Skin"}));
}

TEST_F(PushPadTest, SaveWritesChangedValuesInKeyOrder) {
  auto& pad = place();
  pad.setCaptionShadowColor(0x00123456);
  pad.setCaption3DFlag(Caption3DNormal);
  pad.setHasFocusBackground(false);
  pad.setMousePointer(11);
  pad.setMouseIcon(solidPicture(2, 2, 0));
  pad.setFocusRectEffect(false);
  pad.setBorderWidth(4);
  pad.setBrim(5);
  pad.setPressDownEffect(false);
  pad.setMaskColor(0x0000FF00);
  pad.setCaption("&Go");
  pad.setSpacing(6);
  pad.setEnableTextColor(0x00FF0000);
  pad.setDisableTextColor(0x80000011);
  pad.setPicPosition(PicAbove);
  pad.setTextAlignment(TextAlignRight);
  pad.setPicture(solidPicture(4, 4, 0x00FF00));
  pad.setFont(testFont(12));
  pad.setEnabled(false);
  EXPECT_EQ(keysOf(form->save("b")), kKeyOrder);
}

// Save, Load into a new button, Save again: the same bag; and the loaded
// button has the values back.
TEST_F(PushPadTest, SaveLoadSaveIsStable) {
  auto& pad = place();
  pad.setFont(testFont(12));
  pad.setCaption("&Save");
  pad.setPicture(solidPicture(4, 4, 0x00FF00));
  pad.setPicPosition(PicRight);
  pad.setCaption3DFlag(Caption3DNormal | Caption3DFocusRilievi);
  pad.setBorderWidth(4);
  pad.setHasFocusBackground(false);
  pad.setMousePointer(2);
  pad.setEnabled(false);
  const host::PropertyStore first = form->save("b");

  auto& loaded = static_cast<skPushPad&>(form->load("c", "skPushPad", kRect, first).control());
  expectSameEntries(form->save("c"), first);
  EXPECT_EQ(loaded.Caption(), "&Save");
  EXPECT_EQ(loaded.PicPosition(), PicRight);
  EXPECT_EQ(loaded.BorderWidth(), 4);
  EXPECT_FALSE(loaded.HasFocusBackground());
  EXPECT_EQ(loaded.MousePointer(), 2);
  EXPECT_FALSE(loaded.Enabled());
  EXPECT_EQ(loaded.Font()->size(), 12);
  EXPECT_EQ(form->find("c")->surface().accessKeys(), "S");
}

TEST_F(PushPadTest, EmptyBagGivesTheDefaults) {
  auto& pad = static_cast<skPushPad&>(
      form->load("b", "skPushPad", kRect, host::PropertyStore{}).control());
  EXPECT_TRUE(pad.Enabled());
  EXPECT_EQ(pad.Font()->name(), form->ambientFont()->name());
  EXPECT_EQ(pad.Caption(), "");
  EXPECT_FALSE(pad.Picture());
  EXPECT_EQ(pad.TextAlignment(), TextAlignCenter);
  EXPECT_EQ(pad.PicPosition(), PicLeft);
  EXPECT_EQ(pad.DisableTextColor(), 0x00808080u);
  EXPECT_EQ(pad.EnableTextColor(), 0u);
  // A bag without a skin has none; the button is painted on its back colour
  // (Painting.WithoutADrawableSkinEachPaintStartsFromTheBackColour).
  EXPECT_FALSE(pad.Skin());
  EXPECT_EQ(pad.Spacing(), 3);
  EXPECT_EQ(site().surface().accessKeys(), "");
  EXPECT_EQ(pad.MaskColor(), 0x00FF00FFu);
  EXPECT_TRUE(pad.PressDownEffect());
  EXPECT_EQ(pad.Brim(), 3);
  EXPECT_EQ(pad.BorderWidth(), 3);
  EXPECT_TRUE(pad.FocusRectEffect());
  EXPECT_FALSE(pad.MouseIcon());
  EXPECT_EQ(pad.MousePointer(), 0);
  EXPECT_TRUE(pad.HasFocusBackground());
  EXPECT_EQ(pad.Caption3DFlag(), 0);
  EXPECT_EQ(pad.CaptionShadowColor(), 0x00E0E0E0u);
  EXPECT_TRUE(form->save("b").entries().empty());
}

// Values come from the bag as they are: a BorderWidth the setter would refuse
// is kept, and no message is shown.
TEST_F(PushPadTest, LoadDoesNotValidate) {
  host::PropertyStore bag;
  bag.set("BorderWidth", Variant(std::int32_t{40}));
  auto& pad = static_cast<skPushPad&>(form->load("b", "skPushPad", kRect, bag).control());
  EXPECT_EQ(pad.BorderWidth(), 40);
  EXPECT_EQ(messages(), "");
}

// Loaded disabled, the button shows its disabled cell, at run time from Load
// and at design time from the host's first paint.
TEST_F(PushPadTest, LoadedDisabledShowsTheDisabledCell) {
  for (const bool userMode : {true, false}) {
    host::PropertyStore bag;
    bag.set("Enabled", Variant(false));
    bag.set("Skin", Variant(makeTestSkin()));
    form->setUserMode(userMode);
    const std::string name = userMode ? "run" : "design";
    auto& pad = static_cast<skPushPad&>(form->load(name, "skPushPad", kRect, bag).control());
    EXPECT_EQ(pad.visualState(), StateDisabled);
    EXPECT_EQ(cellShown(name), StateDisabled) << name;
    form->destroy(name);
  }
}

// The listened font: a change of one of its attributes sets it again, which
// repaints; a font given later through the setter is not listened to.
TEST_F(PushPadTest, LoadedFontIsListenedTo) {
  host::PropertyStore bag;
  bag.set("Font", Variant(testFont(9)));
  bag.set("Skin", Variant(makeTestSkin()));
  bag.set("Caption", Variant("A"));
  bag.set("TextAlignment", Variant(std::int32_t{0}));
  auto& pad = static_cast<skPushPad&>(form->load("b", "skPushPad", kRect, bag).control());
  std::vector<std::string> changed;
  auto listener = form->listener();
  listener.propertyChanged = [&](host::ControlSite&, std::string_view p) { changed.emplace_back(p); };
  form->setListener(listener);

  EXPECT_NE(pixel(3 + 10, 15), 0u);
  pad.Font()->setSize(18);  // 24-pixel font: the glyph is 11 wide
  EXPECT_EQ(changed, (std::vector<std::string>{"Font"}));
  EXPECT_EQ(pixel(3 + 10, 15), 0u);

  const auto later = testFont(9);
  pad.setFont(later);
  changed.clear();
  later->setBold(true);
  EXPECT_TRUE(changed.empty());
}

// ReadProperties is written out (the font is listened to, the picture
// measured, a paint follows); it reads the keys of the class table, in its
// read order, with its defaults.
TEST_F(PushPadTest, ReadSequenceAgreesWithTheClassTable) {
  EXPECT_EQ(control_testing::readSequenceMismatch(place()), "");
}

TEST(TypeLibrary, NamesIdsAndEnumerations) {
  const foundation::ClassInfo& info = skPushPadClassInfo();
  EXPECT_EQ(info.progId(), "skPushPadLib.skPushPad");
  EXPECT_EQ(info.defaultInterface, "_skPushPad");
  EXPECT_EQ(info.eventInterface, "__skPushPad");

  std::vector<std::string> names;
  for (const auto& p : info.properties) names.push_back(p.name);
  EXPECT_EQ(names, (std::vector<std::string>{
                       "Enabled", "Font", "Caption", "hdc", "hwnd", "Picture", "TextAlignment",
                       "PicPosition", "DisableTextColor", "EnableTextColor", "PressDownEffect",
                       "Brim", "BorderWidth", "Skin", "Spacing", "MaskColor", "FocusRectEffect",
                       "MouseIcon", "MousePointer", "Value", "HasFocusBackground",
                       "Caption3DFlag", "CaptionShadowColor"}));
  EXPECT_EQ(info.findProperty("Caption")->id, 0x68030014);
  EXPECT_EQ(info.findProperty("CaptionShadowColor")->id, 0x68030000);
  EXPECT_EQ(info.findProperty("Value")->access, unsigned{foundation::kLet});
  EXPECT_EQ(info.findProperty("hwnd")->access, unsigned{foundation::kGet});
  EXPECT_EQ(info.findProperty("Skin")->access, unsigned{foundation::kGet | foundation::kSet});
  EXPECT_EQ(info.findProperty("MousePointer")->type, foundation::VarType::I2);
  EXPECT_EQ(info.findProperty("MaskColor")->type, foundation::VarType::Color);

  const char* events[] = {"MouseLeave", "MouseInto", "Click", "DblClick", "KeyDown",
                          "KeyPress", "KeyUp", "MouseDown", "MouseMove", "MouseUp"};
  for (int id = 1; id <= 10; ++id) {
    const auto* e = info.findEvent(id);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->name, events[id - 1]);
    for (const auto& p : e->params) EXPECT_TRUE(p.byRef) << e->name << "." << p.name;
  }
  EXPECT_EQ(info.findEvent("MouseDown")->params.size(), 4u);

  ASSERT_EQ(info.enums.size(), 3u);
  EXPECT_EQ(info.enums[0].name, "EnumTextAlignment");
  EXPECT_EQ(info.enums[0].members[0], (std::pair<std::string, std::int32_t>{"左对齐", 0}));
  EXPECT_EQ(info.enums[1].members[4], (std::pair<std::string, std::int32_t>{"居中", 4}));
  EXPECT_EQ(info.enums[2].members[5],
            (std::pair<std::string, std::int32_t>{"Caption3DNormalRilievi", 256}));
}

// Late binding reaches the same setters: the BorderWidth check included.
TEST_F(PushPadTest, LateBoundPropertiesUseTheSetters) {
  place("b", gfx::Rect::xywh(10, 10, 60, 20));
  auto& obj = site().control();
  foundation::letProperty(obj, "borderwidth", Variant(std::int32_t{10}));
  EXPECT_EQ(foundation::getProperty(obj, "BorderWidth").toInt32(), 3);
  EXPECT_EQ(messages(), "16 非法的边框值!\n");
  foundation::letProperty(obj, "Value", Variant(true));
  EXPECT_EQ(events, (std::vector<std::string>{"Click"}));
}

}  // namespace
}  // namespace skPushPadLib::testing
