// Behaviour of the list box: height fitting, the bar, item storage moving the
// selection, selecting by index, text and mouse, scrolling, the disabled
// list and the row tips.

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/color.h"
#include "harness.h"
#include "host/tooltip_window.h"

namespace skItemPanelLib::testing {
namespace {

// --- height -----------------------------------------------------------------------------

struct HeightCase {
  double points;  // test font size: 9 pt is a 12-pixel line, 12 pt a 16-pixel one
  // asked is the height handed to create; fitted is the height the site must end with, and rows
  // the pageRows that height holds.
  int asked;
  int fitted;
  int rows;
};

class Heights : public ::testing::TestWithParam<HeightCase> {};

// Each case creates the list at the asked height under its own ambient font, then resizes it one
// pixel taller and expects the same snapping from the control's own lineHeight.
TEST_P(Heights, SnapDownToWholeRowsOrCollapse) {
  const HeightCase c = GetParam();
  Harness h;
  h.form->setAmbientFont(control_testing::testFont(c.points));
  auto& site = h.form->create("l", "skItemPanel", gfx::Rect::xywh(kX, kY, 100, c.asked));
  auto& l = Harness::control(site);
  EXPECT_EQ(site.rect().height(), c.fitted);
  EXPECT_EQ(l.pageRows(), c.rows);
  // A later resize snaps again.
  site.setRect(gfx::Rect::xywh(kX, kY, 100, c.asked + 1));
  h.settle();
  // The expected height repeats the snap: (height − 6) / (line + 2) whole rows, never below zero,
  // times the pitch, plus the 6-pixel border. For 9 pt and asked 19 the resize asks 20: (20 − 6) /
  // 14 = 1 row, 20 pixels. For asked 3 it asks 4: (4 − 6) / 14 truncates to 0, leaving the border
  // alone.
  EXPECT_EQ(site.rect().height(), std::max(0, (c.asked + 1 - 6) / (l.lineHeight() + 2)) * (l.lineHeight() + 2) + 6);
}

// The 12 pt case: 100 − 6 = 94 pixels over a pitch of 18 is 5 rows, and 5 × 18 + 6 = 96.
INSTANTIATE_TEST_SUITE_P(
    ItemPanel, Heights,
    ::testing::Values(HeightCase{9, 100, 90, 6},   // rows 14 apart: 6 rows and 6 pixels
                      HeightCase{9, 90, 90, 6},    // already whole
                      HeightCase{9, 103, 90, 6},   // one pixel short of 7 rows
                      HeightCase{9, 104, 104, 7},  //
                      HeightCase{9, 20, 20, 1},    // one row plus 8 pixels: one row
                      HeightCase{9, 19, 6, 0},     // lower: the border alone
                      HeightCase{9, 3, 6, 0},      // lower than the border grows to it
                      HeightCase{12, 100, 96, 5}));  // 16-pixel lines, 18 apart

TEST(ItemPanelHeight, ANewFontFitsTheHeightAgain) {
  Harness h;
  auto& l = h.place("l", 6);
  // The font change refits the current 90-pixel height, not the height first asked.
  l.setFont(control_testing::testFont(12));
  EXPECT_EQ(l.lineHeight(), 16);
  EXPECT_EQ(l.pageRows(), 4);  // 90 - 6 = 84 pixels hold 4 rows of 18
  EXPECT_EQ(h.form->find("l")->rect().height(), 4 * 18 + 6);
}

// --- the bar ------------------------------------------------------------------------------

TEST(ItemPanelBar, ShowsWhenTheItemsOutnumberTheRows) {
  Harness h;
  // Six items in six rows all show, so no bar, and the row text ends 3 pixels inside the 120-pixel
  // list.
  auto& l = h.placeWithItems(6);
  EXPECT_FALSE(l.barShown());
  EXPECT_EQ(l.rowRect(0).right, 120 - 3);
  l.AddItem("item6");
  ASSERT_TRUE(l.barShown());
  // The bar's max is items less page rows (7 − 6 = 1); its LargeChange is one page of rows.
  EXPECT_EQ(l.bar()->max(), 1);
  EXPECT_EQ(l.bar()->LargeChange(), 6);
  EXPECT_EQ(l.rowRect(0).right, 120 - 19 - 3);  // 3 pixels left of the bar
  // The constituent's extender measures in twips, 15 to the pixel: the bar sits 19 pixels from the
  // right edge, 1 pixel below the top, and spans the list's height less both border pixels.
  auto* ext = h.form->find("l")->control().site().constituentExtender(l.bar());
  ASSERT_NE(ext, nullptr);
  EXPECT_EQ(ext->left(), (120 - 19) * 15);
  EXPECT_EQ(ext->top(), 15);
  EXPECT_EQ(ext->height(), (90 - 2) * 15);
  // Back to six items, the bar hides and the rows take the full width again.
  EXPECT_TRUE(l.RemoveItem(0));
  EXPECT_FALSE(l.barShown());
  EXPECT_EQ(l.rowRect(0).right, 120 - 3);
}

TEST(ItemPanelBar, ItsArrowScrollsTheRows) {
  Harness h;
  auto& l = h.placeWithItems(10);
  // The down arrow: the bar's last 17 pixels, 1 pixel above the list's bottom.
  // The bar steps on its first repeat tick, 10 ms into the press.
  const auto press = [&] {
    h.down();
    h.wait(20);
    h.up();
  };
  // x is 8 pixels into the 19-pixel bar; y is 8 pixels above the list's bottom less its border
  // pixel, inside the down arrow.
  h.move(kX + 120 - 19 + 8, kY + 90 - 1 - 8);
  press();
  EXPECT_EQ(l.TopIndex(), 1);
  // Scrolling raises only Scroll: the selection does not move.
  EXPECT_EQ(h.joinedLog(), "l.Scroll");
  // TopIndex and the bar's Value move together in both directions.
  l.setTopIndex(4);
  EXPECT_EQ(l.bar()->Value(), 4);
  h.move(kX + 120 - 19 + 8, kY + 1 + 8);  // the up arrow
  press();
  EXPECT_EQ(l.TopIndex(), 3);
}

// A list scrolled to its end stays at its end when an item goes, and goes
// back to the top when it no longer needs the bar.
TEST(ItemPanelBar, RemovingKeepsTheRowsOnTheList) {
  Harness h;
  auto& l = h.placeWithItems(9);
  l.setTopIndex(3);
  ASSERT_EQ(l.TopIndex(), 3);
  // With 8 items the largest top is 8 − 6 = 2, so the top drops from 3 to 2 and the bar's max
  // follows.
  l.RemoveItem(0);
  EXPECT_EQ(l.TopIndex(), 2);
  EXPECT_EQ(l.bar()->max(), 2);
  // At six items every row fits: the bar goes and the top returns to 0.
  l.RemoveItem(0);
  l.RemoveItem(0);
  EXPECT_FALSE(l.barShown());
  EXPECT_EQ(l.TopIndex(), 0);
  EXPECT_EQ(l.visibleRows(), 6);
}

// --- item storage moving the selection ---------------------------------------------------

struct StorageCase {
  // Also the generated test name.
  const char* name;
  int selected;   // before
  char op;        // 'a' AddItem at index, 'r' RemoveItem index
  int index;
  int expected;   // ListIndex after
};

class Storage : public ::testing::TestWithParam<StorageCase> {};

TEST_P(Storage, TheSelectionStaysOnItsItem) {
  const StorageCase c = GetParam();
  Harness h;
  auto& l = h.placeWithItems(5);
  l.setListIndex(c.selected);
  const std::string text = l.Text();
  h.clear();
  // An index of −1 appends, the same default the AddItem binding passes when index is missing.
  if (c.op == 'a') l.AddItem("new", c.index);
  else EXPECT_TRUE(l.RemoveItem(c.index));
  EXPECT_EQ(l.ListIndex(), c.expected);
  // The selection must still name the same string, unless it was cleared.
  if (c.expected >= 0) {
    EXPECT_EQ(l.List(c.expected), text);
  }
  EXPECT_EQ(l.Text(), text);  // even when the selected item went
  EXPECT_EQ(h.joinedLog(), "");  // no Click
}

// Example: selection 2 and an insert at 2 pushes the old item2 down to 3, so ListIndex becomes 3;
// removing the selected item leaves −1 but, as checked above, keeps Text.
INSTANTIATE_TEST_SUITE_P(
    ItemPanel, Storage,
    ::testing::Values(StorageCase{"InsertAbove", 2, 'a', 0, 3},
                      StorageCase{"InsertAtTheSelection", 2, 'a', 2, 3},  // the item moves down
                      StorageCase{"InsertBelow", 2, 'a', 3, 2},
                      StorageCase{"Append", 2, 'a', -1, 2},
                      StorageCase{"AppendPastTheEnd", 4, 'a', 99, 4},
                      StorageCase{"RemoveAbove", 3, 'r', 0, 2},
                      StorageCase{"RemoveBelow", 2, 'r', 4, 2},
                      StorageCase{"RemoveTheSelected", 2, 'r', 2, -1},
                      StorageCase{"RemoveTheLastSelected", 4, 'r', 4, -1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ItemPanelStorage, InsertAtTopThenRemoveIt) {
  Harness h;
  auto& l = h.placeWithItems(5);
  l.setListIndex(2);
  l.AddItem("top", 0);
  EXPECT_EQ(l.ListIndex(), 3);
  // NewIndex reports where the last AddItem put its item.
  EXPECT_EQ(l.NewIndex(), 0);
  l.RemoveItem(0);
  // Removing the item above the selection moves it back from 3 to 2, onto item2 again.
  EXPECT_EQ(l.ListIndex(), 2);
  EXPECT_EQ(l.Text(), "item2");
}

TEST(ItemPanelStorage, BadIndicesChangeNothing) {
  Harness h;
  auto& l = h.placeWithItems(3);
  l.setListIndex(1);
  // Negative, one past the end and far past the end all return false and remove nothing.
  for (int i : {-1, 3, 1 << 30}) EXPECT_FALSE(l.RemoveItem(i)) << i;
  EXPECT_EQ(l.ListCount(), 3);
  EXPECT_EQ(l.List(-1), "");
  EXPECT_EQ(l.List(3), "");
  // setList at exactly ListCount appends; further past or negative is ignored; inside the range it
  // replaces.
  l.setList(5, "ignored");
  l.setList(-1, "ignored");
  l.setList(1, "one");
  l.setList(3, "appended");
  EXPECT_EQ(l.ListCount(), 4);
  EXPECT_EQ(l.List(1), "one");
  EXPECT_EQ(l.List(3), "appended");
  EXPECT_EQ(l.Text(), "item1");  // a replaced item leaves the text as it was
}

TEST(ItemPanelStorage, ClearKeepsTheTextOnly) {
  Harness h;
  auto& l = h.placeWithItems(20);
  l.setListIndex(15);
  h.clear();
  // ListIndex 15 scrolled the top to 14 (20 − 6), so Clear's reset of the bar to 0 raises one
  // Scroll.
  l.Clear();
  EXPECT_EQ(l.ListCount(), 0);
  EXPECT_EQ(l.ListIndex(), -1);
  EXPECT_EQ(l.TopIndex(), 0);
  EXPECT_EQ(l.Text(), "item15");
  EXPECT_FALSE(l.barShown());
  EXPECT_EQ(l.bar()->Value(), 0);
  EXPECT_EQ(h.joinedLog(), "l.Scroll");  // the bar went back to its start
}

// --- selection by index and by text -------------------------------------------------------

struct SelectCase {
  int count;
  int top;       // TopIndex before
  int index;     // ListIndex let
  int expectTop;
  const char* log;
};

class SelectScrolls : public ::testing::TestWithParam<SelectCase> {};

TEST_P(SelectScrolls, ToShowTheSelectedRow) {
  const SelectCase c = GetParam();
  Harness h;
  auto& l = h.placeWithItems(c.count);
  l.setTopIndex(c.top);
  h.clear();
  l.setListIndex(c.index);
  EXPECT_EQ(l.TopIndex(), c.expectTop);
  EXPECT_EQ(l.bar()->Value(), c.expectTop);
  EXPECT_EQ(h.joinedLog(), c.log);
}

// 30 items and 6 rows give a largest top of 24. A row already visible (5 from top 0, 25 from top
// 20) scrolls nothing; a hidden one becomes the top row (6, 20, 5), clamped at 24 for 27. Scroll
// is raised before Click.
INSTANTIATE_TEST_SUITE_P(ItemPanel, SelectScrolls,
                         ::testing::Values(SelectCase{30, 0, 20, 20, "l.Scroll l.Click"},
                                           SelectCase{30, 0, 27, 24, "l.Scroll l.Click"},  // max
                                           SelectCase{30, 0, 5, 0, "l.Click"},             // last row
                                           SelectCase{30, 0, 6, 6, "l.Scroll l.Click"},
                                           SelectCase{30, 20, 5, 5, "l.Scroll l.Click"},
                                           SelectCase{30, 20, 25, 20, "l.Click"}));

TEST(ItemPanelSelect, OutOfRangeOrNoPrefixEmptiesTheTextAndStillClicks) {
  Harness h;
  auto& l = h.placeWithItems(5);
  l.setListIndex(2);
  h.clear();
  // An out-of-range index still clears the selection and Text and still raises Click.
  l.setListIndex(99);
  EXPECT_EQ(l.ListIndex(), -1);
  EXPECT_EQ(l.Text(), "");
  EXPECT_EQ(h.joinedLog(), "l.Click");
  l.setListIndex(1);
  h.clear();
  l.setText("zz");
  EXPECT_EQ(l.ListIndex(), -1);
  EXPECT_EQ(l.Text(), "");
  EXPECT_EQ(h.joinedLog(), "l.Click");
  // The recorded property changes name Text before ListIndex.
  EXPECT_EQ(h.changes, (std::vector<std::string>{"l.Text", "l.ListIndex"}));
}

TEST(ItemPanelSelect, TextSelectsTheFirstItemBeginningWithIt) {
  Harness h;
  auto& l = h.place();
  for (const char* s : {"apple", "Banana", "band", "bandana"}) l.AddItem(s);
  const struct {
    const char* text;
    int index;
    const char* whole;
  } cases[] = {{"band", 2, "band"}, {"banda", 3, "bandana"}, {"B", 1, "Banana"},
               {"b", 2, "band"},    {"APPLE", -1, ""},       {"", -1, ""}};
  for (const auto& c : cases) {
    l.setText(c.text);
    EXPECT_EQ(l.ListIndex(), c.index) << c.text;
    EXPECT_EQ(l.Text(), c.whole) << c.text;
  }
}

TEST(ItemPanelSelect, ADisabledListIgnoresSelection) {
  Harness h;
  auto& l = h.placeWithItems(5);
  l.setListIndex(1);
  l.setEnabled(false);
  // Disabling the list disables its bar too.
  EXPECT_FALSE(l.bar()->Enabled());
  h.clear();
  l.setListIndex(3);
  // A disabled list stores Text but selects nothing by it, raises no event and ignores clicks.
  l.setText("item4");
  EXPECT_EQ(l.ListIndex(), 1);
  EXPECT_EQ(l.Text(), "item4");  // stored, nothing selected by it
  EXPECT_EQ(h.joinedLog(), "");
  h.clickRow(3);
  EXPECT_EQ(l.ListIndex(), 1);
}

// --- the mouse ------------------------------------------------------------------------------

TEST(ItemPanelMouse, PressSelectsTheRowUnderThePointer) {
  Harness h;
  auto& l = h.placeWithItems(10);
  l.setTopIndex(2);
  h.clear();
  // With the top at 2, visible row 1 is item 3. Click is raised before MouseDown.
  h.clickRow(1);
  EXPECT_EQ(l.ListIndex(), 3);
  EXPECT_EQ(l.Text(), "item3");
  EXPECT_EQ(h.joinedLog(), "l.Click l.MouseDown l.MouseUp");
  h.clear();
  // Pressing the row already selected raises no Click.
  h.clickRow(1);  // the selected row again
  EXPECT_EQ(h.joinedLog(), "l.MouseDown l.MouseUp");
  h.clear();
  h.move(kX + 20, Harness::rowY(2));
  h.down(win::VK_RBUTTON);
  h.up(win::VK_RBUTTON);
  EXPECT_EQ(l.ListIndex(), 3);  // the right button does not select
  EXPECT_EQ(h.joinedLog(), "l.MouseDown l.MouseUp");
}

TEST(ItemPanelMouse, APressBelowTheItemsSelectsNothing) {
  Harness h;
  auto& l = h.placeWithItems(3);
  // Row 4 lies below the three items: the press selects nothing and raises no Click.
  h.clickRow(4);
  EXPECT_EQ(l.ListIndex(), -1);
  EXPECT_EQ(h.joinedLog(), "l.MouseDown l.MouseUp");
  h.clear();
  // The log shows the double click's second press as DblClick between two MouseUps.
  h.dblclick();
  EXPECT_EQ(h.joinedLog(), "l.MouseDown l.MouseUp l.DblClick l.MouseUp");
}

TEST(ItemPanelMouse, KeysAreRaisedOnly) {
  Harness h;
  auto& l = h.placeWithItems(5);
  h.clickRow(0);
  h.clear();
  // Arrow keys are passed on as KeyDown and KeyUp but do not move the selection.
  h.windows.inputKey(win::VK_DOWN, true);
  h.windows.inputKey(win::VK_DOWN, false);
  h.settle();
  EXPECT_EQ(l.ListIndex(), 0);
  EXPECT_EQ(h.joinedLog(), "l.KeyDown l.KeyUp");
}

// --- a ListIndex loaded before its items ------------------------------------------------------

class Dangling : public ::testing::Test {
 protected:
  skItemPanel& load(int listIndex) {
    host::PropertyStore bag;
    // Each property goes in with its default, −1 and the empty string, as the control itself saves
    // them.
    bag.write("ListIndex", foundation::Variant(std::int32_t{listIndex}), foundation::Variant(std::int32_t{-1}));
    bag.write("Text", foundation::Variant(std::string("saved")), foundation::Variant(std::string()));
    return Harness::control(h.form->load("l", "skItemPanel", gfx::Rect::xywh(kX, kY, 120, 90), bag));
  }
  Harness h;
};

TEST_F(Dangling, NamesNoRowUntilTheItemsReachIt) {
  auto& l = load(4);
  EXPECT_EQ(l.ListIndex(), 4);
  EXPECT_EQ(l.Text(), "saved");
  // NewIndex is 0 before any item has been added.
  EXPECT_EQ(l.NewIndex(), 0);
  // While ListIndex names no item, inserts at or above it leave it unshifted.
  for (int i = 0; i < 3; ++i) l.AddItem("item" + std::to_string(i), 0);  // at and above it
  EXPECT_EQ(l.ListIndex(), 4);  // not moved: it names no item
  EXPECT_TRUE(l.RemoveItem(0));
  EXPECT_EQ(l.ListIndex(), 4);  // neither moved nor brought onto the last item
  EXPECT_EQ(l.Text(), "saved");
  EXPECT_EQ(h.joinedLog(), "");
  const gfx::Rgb highlight = foundation::translateColor(kDefaultHightColor);
  // Sampled 10 pixels into each row, inside the highlight band: no row is marked.
  for (int r = 0; r < 6; ++r) EXPECT_NE(h.at(60, 3 + r * kPitch + 10), highlight) << r;
  for (const char* s : {"item3", "item4", "item5"}) l.AddItem(s);  // now item 4 exists: the selection
  // Once item 4 exists, row 4 shows the highlight without the index being let again.
  EXPECT_EQ(h.at(60, 3 + 4 * kPitch + 10), highlight);
  l.AddItem("first", 0);
  // Now it names an item, so an insert at 0 shifts it as usual.
  EXPECT_EQ(l.ListIndex(), 5);
}

TEST_F(Dangling, SelectingAnotherRowRedrawsNothingPastTheItems) {
  auto& l = load(5);
  l.AddItem("a");
  l.AddItem("b");
  h.clickRow(1);
  EXPECT_EQ(l.ListIndex(), 1);
  // Selecting row 1 away from index 5, past the two items, raises Click like any change.
  EXPECT_EQ(h.joinedLog(), "l.Click l.MouseDown l.MouseUp");
}

TEST_F(Dangling, FarPastTheEndIsHarmless) {
  auto& l = load(1 << 30);
  l.AddItem("a");
  h.clickRow(0);
  // Hovering after the click, over the row now selected, leaves the selection and Text alone.
  h.move(kX + 20, Harness::rowY(0));
  EXPECT_EQ(l.ListIndex(), 0);
  EXPECT_EQ(l.Text(), "a");
  EXPECT_FALSE(l.RemoveItem(1 << 30));
}

// --- scrolling by TopIndex -----------------------------------------------------------------

TEST(ItemPanelTopIndex, OutsideTheRangeIsIgnored) {
  Harness h;
  auto& six = h.placeWithItems(6);
  // Six items in six rows leave a largest top of 0, so 1 is out of range.
  six.setTopIndex(1);  // every item shows: nothing to scroll
  EXPECT_EQ(six.TopIndex(), 0);
  h.form->destroy("l");
  auto& l = h.placeWithItems(10);
  const struct {
    int asked, top;
    const char* log;
  } cases[] = {{-1, 0, ""}, {5, 0, ""}, {4, 4, "l.Scroll"}, {4, 4, ""}, {0, 0, "l.Scroll"}};
  for (const auto& c : cases) {
    h.clear();
    l.setTopIndex(c.asked);
    EXPECT_EQ(l.TopIndex(), c.top) << c.asked;
    EXPECT_EQ(h.joinedLog(), c.log) << c.asked;
  }
}

// --- the tips --------------------------------------------------------------------------------

TEST(ItemPanelTips, TheTipFollowsTheRowUnderThePointer) {
  Harness h;
  host::ToolTipWindow tips(*h.form);
  auto& l = h.place("l", 6, 80);
  const std::string longText = "a row far longer than the list is wide";
  l.AddItem("short");
  l.AddItem(longText);
  h.move(kX + 30, Harness::rowY(1));
  // The hovered row's text becomes the extender's ToolTipText at once, before any tip shows.
  EXPECT_EQ(h.form->find("l")->control().site().extender().toolTipText(), longText);
  h.wait(600);
  ASSERT_TRUE(tips.shown());
  EXPECT_EQ(h.windows.text(tips.window()), longText);
  h.move(kX + 30, Harness::rowY(0));
  h.wait(60);
  // Every row gets a tip, even one whose text fits.
  EXPECT_EQ(h.windows.text(tips.window()), "short");
  h.move(kX + 30, Harness::rowY(4));  // below the items
  h.wait(60);
  EXPECT_FALSE(tips.shown());
  // Below the items the tip hides and ToolTipText is emptied.
  EXPECT_EQ(h.form->find("l")->control().site().extender().toolTipText(), "");
}

// --- resources ---------------------------------------------------------------------------------

TEST(ItemPanelResources, PaintsAndDestructionReleaseWhatTheyMade) {
  // Counts of live graphics objects: repainting in each focus style must leave them as placing the
  // list did, and destroying the harness must bring them back to this starting point.
  const auto before = gfx::liveCounts();
  {
    Harness h;
    auto& l = h.placeWithItems(12);
    const auto placed = gfx::liveCounts();
    for (int s : {FocusStandard, FocusOfficeXP, FocusNone}) {
      l.setFocusStyle(s);
      l.setListIndex(s + 7);
      l.setTopIndex(2);
      l.setBorderColor(0x00112233);
      l.setEnabled(false);
      l.setEnabled(true);
    }
    EXPECT_EQ(gfx::liveCounts(), placed);
  }
  EXPECT_EQ(gfx::liveCounts(), before);
}

}  // namespace
}  // namespace skItemPanelLib::testing
