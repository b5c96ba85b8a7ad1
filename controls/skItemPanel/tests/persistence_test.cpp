// Persistence: what a new list stores, every key in its order and back, the
// read sequence against the class table, and a form file saved and loaded.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "control_testing/read_sequence.h"
#include "foundation/color.h"
#include "harness.h"
#include "host/form_file.h"
#include "host/property_store.h"

namespace skItemPanelLib::testing {
namespace {

using control_testing::keys;
using foundation::Variant;

// Fills every pixel of a new w-by-h bitmap with c and wraps it as a picture. The tests use it as a
// uniform skin or icon.
foundation::PicturePtr flatPicture(int w, int h, gfx::Rgb c) {
  auto bmp = std::make_shared<gfx::Bitmap>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) bmp->setPixel(x, y, c);
  return gfx::Picture::fromBitmap(std::move(bmp));
}

// Property ids are printed as unpadded uppercase hex, so the list pins both the class table's
// order and each id. Method ids are compared as decimal offsets from 0x60030000, and event ids as
// plain numbers.
TEST(ItemPanelTypeLibrary, MembersIdsAndEvents) {
  const foundation::ClassInfo& info = skItemPanelClassInfo();
  std::vector<std::string> props;
  for (const auto& p : info.properties) {
    // Eight hex digits of a 32-bit id plus the terminator fit in 16 characters.
    char id[16];
    std::snprintf(id, sizeof id, "%X", static_cast<unsigned>(p.id));
    props.push_back(p.name + "=" + id);
  }
  EXPECT_EQ(props, (std::vector<std::string>{
                       "BackColor=68030010", "ForeColor=6803000F", "Enabled=6803000E", "Font=FFFFFE00",
                       "List=6803000D", "ListCount=6803000C", "ListIndex=6803000B", "NewIndex=6803000A",
                       "Text=68030009", "TopIndex=68030008", "HightColor=68030007", "HeightTextColor=68030006",
                       "DisableTextColor=68030005", "BorderColor=68030004", "MouseIcon=68030003",
                       "MousePointer=68030002", "VSSkin=68030001", "FocusStyle=68030000"}));
  std::vector<std::string> methods;
  for (const auto& m : info.methods) methods.push_back(m.name + "=" + std::to_string(m.id - 0x60030000));
  EXPECT_EQ(methods, (std::vector<std::string>{"AddItem=33", "RemoveItem=34", "Clear=35"}));
  std::vector<std::string> events;
  for (const auto& e : info.events) events.push_back(e.name + "=" + std::to_string(e.id));
  EXPECT_EQ(events, (std::vector<std::string>{"Scroll=1", "Click=2", "DblClick=3", "KeyDown=4", "KeyPress=5",
                                              "KeyUp=6", "MouseDown=7", "MouseMove=8", "MouseUp=9"}));
}

// AddItem's index may be left out; late binding reaches every member.
TEST(ItemPanelTypeLibrary, LateBinding) {
  Harness h;
  auto& l = h.place();
  std::vector<Variant> args{Variant(std::string("b"))};
  foundation::callMethod(l, "AddItem", args);
  // AddItem("b") without an index appended it. Inserting "a" at index 0 puts it in front, so
  // List(0) reads "a".
  args = {Variant(std::string("a")), Variant(std::int32_t{0})};
  foundation::callMethod(l, "AddItem", args);
  EXPECT_EQ(foundation::getProperty(l, "List", {Variant(std::int32_t{0})}).toString(), "a");
  foundation::letProperty(l, "FocusStyle", Variant(std::int32_t{FocusNone}));
  EXPECT_EQ(l.FocusStyle(), FocusNone);
  args = {Variant(std::int32_t{7})};
  // With two items, index 7 is out of range. RemoveItem reports false instead of raising.
  EXPECT_FALSE(foundation::callMethod(l, "RemoveItem", args).toBool());
  // ListCount is read-only through late binding, so letting it raises DispatchError.
  EXPECT_THROW(foundation::letProperty(l, "ListCount", Variant(std::int32_t{1})), foundation::DispatchError);
}

TEST(ItemPanelPersistence, ANewListStoresOnlyTheBarsSkin) {
  Harness h;
  auto& l = h.place();
  // keys() gives the store's entry names in their stored order. A freshly placed list writes
  // VSSkin alone.
  EXPECT_EQ(keys(h.form->save("l")), (std::vector<std::string>{"VSSkin"}));
  EXPECT_EQ(l.NewIndex(), -1);
  EXPECT_EQ(l.ListIndex(), -1);
  EXPECT_EQ(l.HightColor(), kDefaultHightColor);
  EXPECT_EQ(l.BorderColor(), kDefaultBorderColor);
  EXPECT_EQ(l.BackColor(), kDefaultBackColor);
  EXPECT_EQ(l.ForeColor(), kDefaultForeColor);
}

TEST(ItemPanelPersistence, EveryKeyInOrderAndBack) {
  Harness h;
  auto& l = h.place();
  // Three items are added, yet the expected key list has no List, ListCount, NewIndex or TopIndex.
  // Only ListIndex and Text carry the selection across a save.
  for (const char* s : {"one", "two", "three"}) l.AddItem(s);
  const auto skin = flatPicture(68, 68, gfx::rgb(9, 8, 7));
  const auto icon = flatPicture(16, 16, gfx::rgb(1, 1, 1));
  l.setBackColor(0x00101010);
  l.setForeColor(0x00202020);
  l.setFont(control_testing::testFont(12));
  l.setListIndex(1);
  l.setHightColor(0x00303030);
  l.setHeightTextColor(0x00404040);
  l.setDisableTextColor(0x00505050);
  l.setBorderColor(0x00606060);
  l.setMouseIcon(icon);
  l.setMousePointer(99);
  l.setVSSkin(skin);
  l.setFocusStyle(FocusOfficeXP);
  l.setEnabled(false);
  const host::PropertyStore first = h.form->save("l");
  EXPECT_EQ(keys(first), (std::vector<std::string>{"BackColor", "ForeColor", "Enabled", "Font", "ListIndex", "Text",
                                                   "HightColor", "HeightTextColor", "DisableTextColor",
                                                   "BorderColor", "MouseIcon", "MousePointer", "VSSkin",
                                                   "FocusStyle"}));
  // Called before the load so that the log check below covers only what loading raises.
  h.clear();
  auto& c = Harness::control(h.form->load("c", "skItemPanel", gfx::Rect::xywh(10, 120, 120, 90), first));
  EXPECT_EQ(h.joinedLog(), "");  // ListIndex and Text are restored without Click
  // The loaded list is empty, but ListIndex 1 and Text "two" come back as stored.
  EXPECT_EQ(c.ListCount(), 0);   // items are not kept
  EXPECT_EQ(c.ListIndex(), 1);
  EXPECT_EQ(c.Text(), "two");
  EXPECT_EQ(c.NewIndex(), 0);
  EXPECT_EQ(c.BackColor(), 0x00101010u);
  EXPECT_EQ(c.ForeColor(), 0x00202020u);
  EXPECT_EQ(c.Font()->size(), 12.0);
  // A size-12 test font gives a line height of 16. The requested height of 90 comes back as 78,
  // which is four rows of 18 plus 6.
  EXPECT_EQ(c.lineHeight(), 16);
  EXPECT_EQ(h.form->find("c")->rect().height(), 4 * 18 + 6);
  EXPECT_EQ(c.HightColor(), 0x00303030u);
  EXPECT_EQ(c.HeightTextColor(), 0x00404040u);
  EXPECT_EQ(c.DisableTextColor(), 0x00505050u);
  EXPECT_EQ(c.BorderColor(), 0x00606060u);
  EXPECT_EQ(c.MouseIcon(), icon);
  EXPECT_EQ(c.MousePointer(), 99);
  EXPECT_EQ(c.VSSkin(), skin);
  EXPECT_EQ(c.FocusStyle(), FocusOfficeXP);
  EXPECT_FALSE(c.Enabled());
  // Disabling the list also disables its scroll bar.
  EXPECT_FALSE(c.bar()->Enabled());
  const host::PropertyStore second = h.form->save("c");
  // A second save must write the same keys in the same order. Each value is then compared with
  // sameAs, and the key name is printed when one differs.
  ASSERT_EQ(keys(second), keys(first));
  for (std::size_t i = 0; i < first.entries().size(); ++i)
    EXPECT_TRUE(first.entries()[i].second.sameAs(second.entries()[i].second)) << keys(first)[i];
}

TEST(ItemPanelPersistence, ReadSequenceAgreesWithTheClassTable) {
  Harness h;
  EXPECT_EQ(control_testing::readSequenceMismatch(h.place()), "");
}

// An empty bag still leaves a skin, the built-in one, 68 pixels wide. A loaded control starts with
// NewIndex 0, where a placed one has -1.
TEST(ItemPanelPersistence, ABagWithoutTheBarsSkinKeepsTheBuiltInOne) {
  Harness h;
  host::PropertyStore bag;
  auto& l = Harness::control(h.form->load("l", "skItemPanel", gfx::Rect::xywh(10, 10, 120, 90), bag));
  ASSERT_TRUE(l.VSSkin());
  EXPECT_EQ(l.VSSkin()->pixelWidth(), 68);
  EXPECT_EQ(l.ListIndex(), -1);
  EXPECT_EQ(l.NewIndex(), 0);
}

TEST(ItemPanelPersistence, AFormFileRoundTrip) {
  // The process id in the name keeps concurrent runs from sharing a directory.
  const auto dir = std::filesystem::temp_directory_path() / ("skItemPanel_form_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto file = dir / "list.skform";
  {
    Harness h;
    auto& l = h.place("lst", 6, 150);
    l.AddItem("kept?");
    l.setListIndex(0);
    l.setHightColor(0x000080FF);
    l.setFocusStyle(FocusNone);
    l.setVSSkin(flatPicture(68, 68, gfx::rgb(50, 60, 70)));
    // The first harness is destroyed at the end of this block, so the load below reads only what
    // the file holds.
    host::saveForm(*h.form, file);
  }
  Harness h;
  host::loadForm(*h.form, file);
  auto& l = Harness::control(*h.form->find("lst"));
  EXPECT_EQ(l.ListIndex(), 0);  // names no item until the code adds them
  EXPECT_EQ(l.Text(), "kept?");
  EXPECT_EQ(l.HightColor(), 0x000080FFu);
  EXPECT_EQ(l.FocusStyle(), FocusNone);
  ASSERT_TRUE(l.VSSkin());
  EXPECT_EQ(l.VSSkin()->pixelWidth(), 68);
  l.AddItem("again");
  // Adding an item gives the restored ListIndex 0 something to name. The pixel at (100, 8) in the
  // first row then shows the translated highlight colour.
  EXPECT_EQ(h.at(100, 3 + 5), foundation::translateColor(0x000080FF));  // now it is selected
  const auto saved = dir / "again.skform";
  host::saveForm(*h.form, saved);
  // Saving, loading and saving again gives the same text, picture name aside.
  auto text = [](const std::filesystem::path& p) {
    std::ifstream in(p);
    std::ostringstream all;
    all << in.rdbuf();
    std::string s = all.str();
    // Replaces each "again." with "list." (six characters), so text taken from the second file's
    // name compares equal to the first file's.
    for (std::size_t at; (at = s.find("again.")) != std::string::npos;) s.replace(at, 6, "list.");
    return s;
  };
  EXPECT_EQ(text(saved), text(file));
  // Deletes both form files and anything saved beside them.
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace skItemPanelLib::testing
