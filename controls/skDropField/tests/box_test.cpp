// The box: layout by line height, item storage, selection and the text
// flow, auto-find, style 2, the enabled state, errors and persistence,
// checked through what a user and the host see.

#include <gtest/gtest.h>

#include <algorithm>

#include "control_testing/read_sequence.h"
#include "foundation/helpers.h"
#include "foundation/persistence.h"
#include "gfx/objects.h"
#include "harness.h"
#include "host/property_store.h"

namespace skDropFieldLib::testing {
namespace {

using foundation::Variant;

// Places control "c" at (10, 10) with the given size and logs each event as "site.event". It then
// clears the harness, so events from setup are not counted by the tests.
struct Placed {
  Harness h;
  host::ControlSite* site = nullptr;
  skDropField* c = nullptr;
  explicit Placed(int w = 120, int ht = 20) {
    site = &h.place("c", gfx::Rect::xywh(10, 10, w, ht));
    c = &Harness::control(*site);
    h.listen([this](host::ControlSite& s, const foundation::EventInfo& e, std::span<foundation::Variant>) {
      h.log.push_back(s.name() + "." + e.name);
    });
    h.clear();
  }
  gfx::Rect rect() const { return site->rect(); }
  // The hWnd property comes back as Int32 and is cast to a window handle so focus and key input
  // can target that child.
  foundation::Hwnd hwnd(const char* name) const {
    return static_cast<foundation::Hwnd>(foundation::getProperty(*c->constituent(name), "hWnd").toInt32());
  }
  foundation::ControlPtr part(const char* name) const { return c->constituent(name); }
  // Text1's (or Label1's) rectangle in the control, pixels.
  gfx::Rect partRect(const char* name) const {
    // The constituent's extender gives position and size in units that are divided by 15 to get
    // the pixels compared below.
    auto* e = c->site().constituentExtender(c->constituent(name));
    return gfx::Rect::xywh(static_cast<int>(e->left() / 15), static_cast<int>(e->top() / 15),
                           static_cast<int>(e->width() / 15), static_cast<int>(e->height() / 15));
  }
  bool partVisible(const char* name) const {
    return c->site().constituentExtender(c->constituent(name))->visible();
  }
  // Adds items one by one through AddItem, in the given order.
  void items(std::initializer_list<const char*> list) {
    for (auto* s : list) c->AddItem(s);
  }
};

// --- layout -----------------------------------------------------------------------------

TEST(DropFieldLayout, HeightFollowsTheLineHeight) {
  struct Case {
    double points;
    int line, height, textTop;
  } cases[] = {
      {9, 12, 20, 4},     // lower than 16: 20 high, centred
      {10, 13, 20, 4},    // (20 - 13) / 2 = 3.5, halves to even
      {12, 16, 22, 3},    // 16 and up: line + 6
      {13.5, 18, 24, 3},
  };
  for (const auto& k : cases) {
    // Placed 40 high on purpose: the expected height shows the control resizes itself to its line.
    Placed p(120, 40);
    p.c->setFont(control_testing::testFont(k.points));
    EXPECT_EQ(p.rect().height(), k.height) << k.points;
    // Text1 starts 4 pixels in and leaves 23 pixels on the right, 97 wide in a 120-wide box.
    EXPECT_EQ(p.partRect("Text1"), gfx::Rect::xywh(4, k.textTop, 120 - 23, k.line)) << k.points;
    EXPECT_EQ(p.partRect("Label1"), p.partRect("Text1")) << k.points;
    EXPECT_EQ(p.c->rowHeight(), k.line) << k.points;
  }
}

TEST(DropFieldLayout, NarrowControlWidensForTheButton) {
  // Each style is set, then the box is squeezed to 10 wide. Every style but StyleSimple is widened
  // to 24.
  for (std::int16_t style : {std::int16_t{0}, std::int16_t{1}, std::int16_t{2}}) {
    Placed p;
    p.c->setStyle(style);
    p.site->setRect(gfx::Rect::xywh(10, 10, 10, 20));
    EXPECT_EQ(p.rect().width(), style == StyleSimple ? 10 : 24) << style;
  }
}

TEST(DropFieldLayout, ButtonPlacedByStyle) {
  Placed p(100, 20);
  auto* e = p.c->site().constituentExtender(p.part("picButton"));
  auto px = [&] {
    return gfx::Rect::xywh(static_cast<int>(e->left() / 15), static_cast<int>(e->top() / 15),
                           static_cast<int>(e->width() / 15), static_cast<int>(e->height() / 15));
  };
  // In a 100-wide box the normal button sits at x 83, 15 x 16. The OfficeXP style grows it by one
  // pixel on each side, to 82, 1, 17 x 18.
  EXPECT_EQ(px(), gfx::Rect::xywh(83, 2, 15, 16));
  p.c->setButtonStyle(ButtonOfficeXP);
  EXPECT_EQ(px(), gfx::Rect::xywh(82, 1, 17, 18));
  p.c->setStyle(StyleSimple);
  EXPECT_FALSE(p.partVisible("picButton"));
  // With the button hidden Text1 is 92 wide, against 100 - 23 = 77 while it shows.
  EXPECT_EQ(p.partRect("Text1").width(), 92);
}

// --- items ----------------------------------------------------------------------------------

TEST(DropFieldItems, ListAtTheEnds) {
  // With 2 items, index 2 equals ListCount and appends, giving 3. Indexes 4 and -1 are ignored,
  // and reading outside 0..2 gives an empty string.
  Placed p;
  p.items({"a", "b"});
  p.c->setList(2, "c");   // at ListCount: appends
  p.c->setList(4, "x");   // beyond: nothing
  p.c->setList(-1, "x");
  p.c->setList(0, "A");   // replaces
  EXPECT_EQ(p.c->ListCount(), 3);
  EXPECT_EQ(p.c->List(0), "A");
  EXPECT_EQ(p.c->List(2), "c");
  EXPECT_EQ(p.c->List(-1), "");
  EXPECT_EQ(p.c->List(3), "");
  EXPECT_TRUE(p.h.changes.empty());  // List let notifies nothing
}

// Case-sensitive and first match wins. Prefix "ab" skips "xab" and hits "abc" at 1. Exact "ab" is
// item 2, and an empty search string never matches.
TEST(DropFieldItems, FindFirstPrefixOrExact) {
  Placed p;
  p.items({"xab", "abc", "ab"});
  struct Case {
    const char* s;
    bool exact;
    std::int32_t want;
  } cases[] = {{"ab", false, 1}, {"ab", true, 2}, {"", false, -1}, {"", true, -1}, {"AB", false, -1},
               {"xab", true, 0}, {"abcd", false, -1}};
  for (const auto& k : cases) EXPECT_EQ(p.c->Find(k.s, k.exact), k.want) << k.s << " " << k.exact;
  // through late binding, the second argument optional
  std::vector<Variant> args{Variant("ab")};
  EXPECT_EQ(foundation::callMethod(*p.c, "Find", args).toInt32(), 1);
}

// Each out-of-range index, including exactly ListCount, raises error number 5 through late binding
// and leaves both items in place.
TEST(DropFieldItems, RemoveItemOutsideRaisesError5) {
  Placed p;
  p.items({"a", "b"});
  for (std::int32_t bad : {2, 3, -1}) {
    std::vector<Variant> args{Variant(bad)};
    try {
      foundation::callMethod(*p.c, "RemoveItem", args);
      ADD_FAILURE() << bad;
    } catch (const foundation::DispatchError& e) {
      EXPECT_EQ(e.number, 5) << bad;
    }
  }
  EXPECT_EQ(p.c->ListCount(), 2);
  p.c->setListIndex(1);
  p.c->RemoveItem(0);
  EXPECT_EQ(p.c->ListCount(), 1);
  EXPECT_EQ(p.c->ListIndex(), 1);  // not adjusted
  EXPECT_EQ(p.c->Text(), "b");
}

// The array's items go after the existing "z", giving "z a b", and the selection is left alone.
TEST(DropFieldItems, AddMoreItemAppendsTheArray) {
  Placed p;
  p.items({"z"});
  std::vector<Variant> args{Variant::array({Variant("a"), Variant("b")})};
  foundation::callMethod(*p.c, "AddMoreItem", args);
  EXPECT_EQ(p.c->ListCount(), 3);
  EXPECT_EQ(p.c->List(2), "b");
  EXPECT_EQ(p.c->ListIndex(), -1);
}

// --- selection and text ------------------------------------------------------------------

TEST(DropFieldSelection, ListIndexSetsTextAndClicks) {
  // An index inside the list copies that item into Text and the edit, then raises Change and
  // Click. Index 7 in a 3-item list is kept as 7 with empty Text and raises Change only.
  Placed p;
  p.items({"one", "two", "three"});
  p.c->setListIndex(1);
  EXPECT_EQ(p.c->Text(), "two");
  EXPECT_EQ(foundation::getProperty(*p.part("Text1"), "Text").toString(), "two");
  EXPECT_EQ(p.h.joinedLog(), "c.Change c.Click");
  p.h.clear();
  p.c->setListIndex(7);
  EXPECT_EQ(p.c->Text(), "");
  EXPECT_EQ(p.c->ListIndex(), 7);
  EXPECT_EQ(p.h.joinedLog(), "c.Change");
  p.c->setListIndex(0);
  p.h.clear();
  // Clear empties the items, resets the index to -1, blanks the text and raises Change without
  // Click.
  p.c->Clear();
  EXPECT_EQ(p.c->ListCount(), 0);
  EXPECT_EQ(p.c->ListIndex(), -1);
  EXPECT_EQ(p.c->Text(), "");
  EXPECT_EQ(p.h.joinedLog(), "c.Change");  // no Click
}

// In drop-list style the edit is hidden and Label1 shows the text. setText("apr") picks the first
// item starting with it, "apricot" at 1.
TEST(DropFieldSelection, DropListStyleFindsTheIndexOfItsText) {
  Placed p;
  p.items({"apple", "apricot"});
  p.c->setStyle(StyleDropList);
  EXPECT_FALSE(p.partVisible("Text1"));
  p.c->setText("apr");
  EXPECT_EQ(p.c->ListIndex(), 1);
  EXPECT_EQ(foundation::getProperty(*p.part("Label1"), "Caption").toString(), "apr");
  EXPECT_EQ(p.h.joinedLog(), "c.Change");  // no Click
  // a chosen index stays even when an earlier item reads the same
  p.c->AddItem("apple");
  p.c->setListIndex(2);
  EXPECT_EQ(p.c->ListIndex(), 2);
}

// Typing "ap" completes to "apple" with the caret after the typed 2 characters and nothing
// selected. Escape restores the typed "apr" and clears the index.
TEST(DropFieldAutoFind, TypingCompletesAndEscapeTakesItBack) {
  Placed p;
  p.items({"apple", "apricot"});
  p.c->setAutoFind(true);
  p.c->setText("");
  p.h.windows.setFocus(p.hwnd("Text1"));
  p.h.clear();
  p.h.chars("ap");
  EXPECT_EQ(p.c->Text(), "apple");
  EXPECT_EQ(p.c->ListIndex(), 0);
  EXPECT_EQ(p.c->SelStart(), 2);
  EXPECT_EQ(p.c->SelLength(), 0);
  p.h.chars("r");
  EXPECT_EQ(p.c->Text(), "apricot");
  EXPECT_EQ(p.c->ListIndex(), 1);
  p.h.press(win::VK_ESCAPE);
  EXPECT_EQ(p.c->Text(), "apr");
  EXPECT_EQ(p.c->ListIndex(), -1);
  EXPECT_EQ(p.c->SelStart(), 3);
  // nothing begins with the text: it stays as typed
  p.h.chars("x");
  EXPECT_EQ(p.c->Text(), "aprx");
  EXPECT_EQ(p.c->ListIndex(), -1);
}

// From index -1, the first Down selects 0 and the second selects 1. Down on the last item keeps 2.
// Five presses give five KeyUp events.
TEST(DropFieldKeys, EditChildArrowsStepTheSelection) {
  Placed p;
  p.items({"a", "b", "c"});
  p.h.windows.setFocus(p.hwnd("Text1"));
  p.h.clear();
  p.h.press(win::VK_DOWN);
  p.h.press(win::VK_DOWN);
  EXPECT_EQ(p.c->ListIndex(), 1);
  p.h.press(win::VK_DOWN);
  p.h.press(win::VK_DOWN);  // at the last item: stays
  EXPECT_EQ(p.c->ListIndex(), 2);
  p.h.press(win::VK_UP);
  EXPECT_EQ(p.c->Text(), "b");
  // KeyUp only: keys in the edit child raise no KeyDown
  EXPECT_EQ(p.h.log.front(), "c.Change");
  EXPECT_EQ(std::count(p.h.log.begin(), p.h.log.end(), "c.KeyDown"), 0);
  EXPECT_EQ(std::count(p.h.log.begin(), p.h.log.end(), "c.KeyUp"), 5);
}

// A second listener collects KeyPress codes. Character 13 reaches the host as 13 and is not
// inserted into the text.
TEST(DropFieldKeys, CarriageReturnReachesTheHostNotTheEdit) {
  Placed p;
  p.c->setText("ab");
  p.h.windows.setFocus(p.hwnd("Text1"));
  std::vector<std::int16_t> ascii;
  p.h.listen([&](host::ControlSite&, const foundation::EventInfo& e, std::span<foundation::Variant> a) {
    if (e.name == "KeyPress") ascii.push_back(a[0].toInt16());
  });
  p.h.windows.inputChar(13);
  p.h.settle();
  EXPECT_EQ(ascii, std::vector<std::int16_t>{13});
  EXPECT_EQ(p.c->Text(), "ab");
}

// --- enabled, properties ------------------------------------------------------------------

TEST(DropFieldEnabled, DisabledShowsTheLabelInTheDisabledColour) {
  // While disabled, the edit is hidden and the label takes DisableTextColor. Re-enabled, it takes
  // 0, the default ForeColor.
  Placed p;
  p.c->setText("x");
  p.c->setEnabled(false);
  EXPECT_FALSE(p.partVisible("Text1"));
  EXPECT_EQ(foundation::getProperty(*p.part("Label1"), "ForeColor").toColor(), p.c->DisableTextColor());
  p.c->setEnabled(true);
  EXPECT_TRUE(p.partVisible("Text1"));
  EXPECT_EQ(foundation::getProperty(*p.part("Label1"), "ForeColor").toColor(), 0u);
}

// setShowItemCount(3) reads back 5 while 6 stays 6. The default button skin is 90 x 16 pixels, and
// a null skin is ignored without any change notice.
TEST(DropFieldProperties, ShowItemCountAndNullSkins) {
  Placed p;
  p.c->setShowItemCount(3);
  EXPECT_EQ(p.c->ShowItemCount(), 5);
  p.c->setShowItemCount(6);
  EXPECT_EQ(p.c->ShowItemCount(), 6);
  const auto skin = p.c->ButtonSkin();
  ASSERT_TRUE(skin);
  EXPECT_EQ(foundation::picturePixelSize(skin), (gfx::Size{90, 16}));
  p.h.clear();
  p.c->setButtonSkin(nullptr);
  p.c->setScorllBarSkin(nullptr);
  EXPECT_EQ(p.c->ButtonSkin(), skin);
  EXPECT_TRUE(p.h.changes.empty());
}

// --- persistence ------------------------------------------------------------------------------

TEST(DropFieldPersistence, ReadSequenceAgreesWithTheTable) {
  // An empty string means onReadProperties reads keys in the table's second-number order.
  Placed p;
  EXPECT_EQ(control_testing::readSequenceMismatch(*p.c), "");
}

// Only the changed values and the two skins reach the bag, in first-number order. The second
// control then loads from a bag holding just ShowItemCount and Text.
TEST(DropFieldPersistence, SavesInOrderAndLoadsStoredValues) {
  Placed p;
  p.c->setText("hello");
  p.c->setStyle(StyleDropList);
  p.c->setShowItemCount(8);
  p.c->setAutoFind(true);
  p.c->setBorderColor(0x000000FF);
  host::PropertyStore bag;
  p.c->onWriteProperties(bag);
  EXPECT_EQ(control_testing::joinLog(control_testing::keys(bag)),
            "Text Style BorderColor ScorllBarSkin ButtonSkin ShowItemCount AutoFind");

  // a bag's ShowItemCount is taken as it is
  host::PropertyStore small;
  small.write("ShowItemCount", Variant(std::int32_t{3}), Variant(std::int32_t{10}));
  small.write("Text", Variant("t"), Variant(""));
  Placed q;
  q.c->onReadProperties(small);
  EXPECT_EQ(q.c->ShowItemCount(), 3);
  EXPECT_EQ(q.c->Text(), "t");
  EXPECT_EQ(q.c->TopIndex(), 0);
  EXPECT_FALSE(q.c->ButtonSkin());  // a bag without a skin leaves none
}

// A fresh control's Text is its display name, "c".
TEST(DropFieldPersistence, NewControlDefaults) {
  Placed p;
  EXPECT_EQ(p.c->Text(), "c");  // the display name
  EXPECT_EQ(p.c->TopIndex(), -1);
  EXPECT_EQ(p.c->ListIndex(), -1);
  EXPECT_EQ(p.c->ShowItemCount(), 10);
  EXPECT_EQ(p.c->BorderColor(), 0x00B99D7Fu);
}

// Live graphics-object counts must be the same before and after composing, using the OfficeXP
// focus style and destroying the control.
TEST(DropFieldResources, DestroyingReleasesEverything) {
  const auto before = gfx::liveCounts();
  {
    Placed p;
    p.items({"a", "b"});
    p.c->setFocusStyle(FocusOfficeXP);
    p.h.form->compose();
    p.h.form->destroy("c");
  }
  EXPECT_EQ(gfx::liveCounts(), before);
}

}  // namespace
}  // namespace skDropFieldLib::testing
