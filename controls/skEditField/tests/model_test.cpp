// The interface as the application sees it: what a new box shows, Change,
// the values the box keeps, refused values and the design-time settings.

#include <gtest/gtest.h>

#include "control_testing/read_sequence.h"
#include "harness.h"
#include "win/edit.h"

namespace skEditFieldLib::testing {
namespace {

using foundation::DispatchError;

// The box's position and size on the form, shared by every test in this file; both h.create and
// h.load place the box here.
const gfx::Rect kAt = gfx::Rect::xywh(20, 30, 120, 24);

// A box made by create starts in single-line mode with txtSL active. Its text is the name it was
// created with, and hwnd returns txtSL's window, so the container sees the active editor's window
// as the box's own.
TEST(EditFieldModel, ANewBoxShowsItsDisplayNameAndTextReturnsIt) {
  Harness h;
  skEditField& box = h.create("Edit1", kAt);
  EXPECT_EQ(box.Text(), "Edit1");
  EXPECT_EQ(Harness::get(box.constituent("txtSL"), "Text").toString(), "Edit1");
  EXPECT_EQ(box.EditorMode(), ModeSingle);
  EXPECT_EQ(static_cast<win::Hwnd>(box.hwnd()), h.hwndOf(box.constituent("txtSL")));
}

// Change comes once for a new text and not at all for the same one, with
// Text already holding the new text when it comes.
TEST(EditFieldModel, SettingTextRaisesChangeOnceAndNotForTheSameText) {
  Harness h;
  skEditField& box = h.load("e", kAt, false, 0, "abc");
  std::string seen;
  // The handler reads box.Text() while Change is being raised, so seen shows whether the stored
  // text was already updated before the event fired.
  auto sub = h.form->on("e", "Change", [&](host::ControlSite&, std::span<Variant>) { seen = box.Text(); });
  struct Case {
    const char* text;
    const char* log;
  };
  // Each case builds on the one before it. The second "xyz" and the second "" repeat the text just
  // set, so they expect an empty log. The multi-byte text must pass through unchanged.
  for (const Case& c : {Case{"xyz", "e.Change"}, Case{"xyz", ""}, Case{"", "e.Change"}, Case{"", ""},
                        Case{"中文", "e.Change"}}) {
    h.clear();
    // The text is set by property name through the extender object, the path late-bound
    // application code takes, rather than through the C++ setter.
    foundation::letProperty(*h.form->find("e")->extenderObject(), "Text", Variant(std::string(c.text)));
    EXPECT_EQ(h.joinedLog(), c.log) << c.text;
    EXPECT_EQ(Harness::get(box.ActiveEditor(), "Text").toString(), c.text);
    // Only cases that expect Change check seen; without an event it still holds an earlier case's
    // text.
    if (*c.log) {
      EXPECT_EQ(seen, c.text);
    }
  }
}

// Typing raises Change for every character and leaves the caret where the
// user typed; SelStart reads back what was assigned, not the caret.
TEST(EditFieldModel, TypingChangesTextAndSelStartReadsBackTheAssignedValue) {
  Harness h;
  skEditField& box = h.load("e", kAt, false, 0, "ab");
  // The caret starts between a and b, so typing xy gives axyb. Each character brings its own
  // KeyDown, KeyPress, Change and KeyUp.
  box.setSelStart(1);
  h.clear();
  h.type(box, "xy");
  EXPECT_EQ(box.Text(), "axyb");
  EXPECT_EQ(h.joinedLog(), "e.KeyDown e.KeyPress e.Change e.KeyUp e.KeyDown e.KeyPress e.Change e.KeyUp");
  // SelStart returns the assigned 1, while the editor's own caret has moved past the two typed
  // characters to 3.
  EXPECT_EQ(box.SelStart(), 1);
  EXPECT_EQ(Harness::get(box.ActiveEditor(), "SelStart").toInt32(), 3);
}

// The host's changes to the key arguments go back to the editor.
TEST(EditFieldModel, KeyPressSetToZeroSwallowsTheCharacter) {
  Harness h;
  skEditField& box = h.load("e", kAt, false, 0, "");
  // args[0] carries the character code. Writing 0 swallows the key and writing 'A' replaces it, so
  // typing a-b leaves Ab.
  auto sub = h.form->on("e", "KeyPress", [](host::ControlSite&, std::span<Variant> args) {
    if (args[0].toInt32() == '-') args[0] = Variant(std::int16_t{0});
    else if (args[0].toInt32() == 'a') args[0] = Variant(std::int16_t{'A'});
  });
  h.type(box, "a-b");
  EXPECT_EQ(box.Text(), "Ab");
}

TEST(EditFieldModel, AlignmentOnADisabledBoxHasNoEffect) {
  Harness h;
  // Loaded multi-line with ScrollBars 2; the loop below checks every editor, not only the active
  // one, for Alignment and Enabled.
  skEditField& box = h.load("e", kAt, true, 2, "x");
  box.setAlignment(1);
  box.setEnabled(false);
  h.clear();
  // While the box is disabled the assignment is ignored: the stored value stays 1 and h.changes
  // records no notification.
  box.setAlignment(2);
  EXPECT_EQ(box.Alignment(), 1);
  EXPECT_TRUE(h.changes.empty());
  for (const char* e : {"txtSL", "txtML0", "txtML1", "txtML2"}) {
    EXPECT_EQ(Harness::get(box.constituent(e), "Alignment").toInt32(), 1) << e;
    EXPECT_FALSE(Harness::get(box.constituent(e), "Enabled").toBool()) << e;
  }
  // Once the box is enabled again, the same assignment takes effect and reaches txtML2.
  box.setEnabled(true);
  box.setAlignment(2);
  EXPECT_EQ(Harness::get(box.constituent("txtML2"), "Alignment").toInt32(), 2);
}

// A refused MaxLength: the message box, nothing stored, nothing notified,
// the editors keep their limit.
TEST(EditFieldModel, MaxLengthMinusOneShowsTheMessageAndChangesNothing) {
  Harness h;
  skEditField& box = h.load("e", kAt, false, 0, "");
  // A valid limit is set first, so the test can see that the refusal keeps it.
  box.setMaxLength(3);
  h.clear();
  box.setMaxLength(-1);
  ASSERT_EQ(h.windows.recordedMessageBoxes().size(), 1U);
  EXPECT_EQ(h.windows.recordedMessageBoxes()[0].text, kBadMaxLength);
  EXPECT_EQ(h.windows.recordedMessageBoxes()[0].style, 16U);
  EXPECT_EQ(box.MaxLength(), 3);
  EXPECT_TRUE(h.changes.empty());
  // Reading MaxLength from the saved bag with default 0 gives 3, so the refused value never
  // reached the stored property.
  EXPECT_EQ(h.form->save("e").read("MaxLength", Variant(0)).toInt32(), 3);
  // Typing six characters stops at three, so the editors still enforce the old limit.
  h.type(box, "abcdef");
  EXPECT_EQ(box.Text(), "abc");
}

// Fixed at run time; free at design time, where the text moves to the new
// active editor.
TEST(EditFieldModel, MultiLineAndScrollBarsAreDesignTimeSettings) {
  Harness h;
  skEditField& box = h.load("e", kAt, false, 0, "abc");
  auto& obj = *h.form->find("e")->extenderObject();
  // At run time both properties must throw DispatchError with kErrNotSettableAtRunTime; reaching
  // ADD_FAILURE means the setter accepted the value.
  for (const char* p : {"MultiLine", "ScrollBars"}) {
    try {
      foundation::letProperty(obj, p, Variant(std::int32_t{1}));
      ADD_FAILURE() << p;
    } catch (const DispatchError& e) {
      EXPECT_EQ(e.number, foundation::kErrNotSettableAtRunTime) << p;
    }
  }
  EXPECT_FALSE(box.MultiLine());
  EXPECT_EQ(box.ScrollBars(), 0);

  // With user mode off the form is at design time, so a box loaded now accepts MultiLine and
  // ScrollBars.
  h.form->setUserMode(false);
  skEditField& d = h.load("d", kAt, false, 0, "abc");
  // MultiLine alone selects ModeWrap; ScrollBars 3 then moves to ModeBoth, whose editor is txtML2.
  // The text abc and hwnd both follow the switch.
  d.setMultiLine(true);
  EXPECT_EQ(d.EditorMode(), ModeWrap);
  d.setScrollBars(3);
  EXPECT_EQ(d.EditorMode(), ModeBoth);
  EXPECT_EQ(Harness::get(d.constituent("txtML2"), "Text").toString(), "abc");
  EXPECT_EQ(static_cast<win::Hwnd>(d.hwnd()), h.hwndOf(d.constituent("txtML2")));
}

// PasswordChar reaches the single-line editor only.
TEST(EditFieldModel, PasswordCharGoesToTheSingleLineEditor) {
  Harness h;
  skEditField& box = h.load("e", kAt, false, 0, "abc");
  // The whole string is stored, but the single-line editor receives only its first character and
  // the multi-line editor keeps an empty one.
  box.setPasswordChar("*#");
  EXPECT_EQ(box.PasswordChar(), "*#");
  EXPECT_EQ(Harness::get(box.constituent("txtSL"), "PasswordChar").toString(), "*");
  EXPECT_EQ(Harness::get(box.constituent("txtML0"), "PasswordChar").toString(), "");
}

TEST(EditFieldModel, DispatchIdsFollowTheSlotOrder) {
  const foundation::ClassInfo& info = skEditFieldClassInfo();
  const char* order[] = {"BackColor", "ForeColor", "Enabled", "Alignment", "Locked", "MaxLength", "MouseIcon",
                         "MousePointer", "PasswordChar", "SelLength", "SelStart", "SelText", "Text",
                         "BorderColor", "hwnd", "MultiLine", "ScrollBars", "VSSkin", "HSSkin"};
  // Property ids fall by one per entry of order, starting here. Font has the fixed id -512,
  // IMEMode sits one above this start, and the eleven events are numbered 1 to 11 in list order.
  foundation::DispId id = 0x68030012;
  for (const char* name : order) {
    // ASSERT_NE ends the test before the dereference on the next line when a name is missing.
    ASSERT_NE(info.findProperty(name), nullptr) << name;
    EXPECT_EQ(info.findProperty(name)->id, id--) << name;
  }
  EXPECT_EQ(info.findProperty("Font")->id, -512);
  EXPECT_EQ(info.findProperty("IMEMode")->id, 0x68030013);
  const char* events[] = {"Click", "DblClick", "KeyDown", "KeyPress", "KeyUp", "MouseDown",
                          "MouseMove", "MouseUp", "Change", "MouseInto", "MouseLeave"};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(info.findEvent(events[i])->id, i + 1) << events[i];
}

TEST(EditFieldModel, IMEModeReachesEveryEditor) {
  Harness h;
  // ScrollBars 3 makes txtML2 active. IMEMode set through the extender must still reach every
  // editor, so each window is queried directly with EM_GETIMEMODE.
  skEditField& box = h.load("e", kAt, true, 3, "");
  auto& obj = *h.form->find("e")->extenderObject();
  foundation::letProperty(obj, "IMEMode", Variant(std::int32_t{IMEDbcsKatakana}));
  for (const char* e : {"txtSL", "txtML0", "txtML1", "txtML2"})
    EXPECT_EQ(h.windows.sendMessage(h.hwndOf(box.constituent(e)), win::EM_GETIMEMODE, 0, 0), IMEDbcsKatakana) << e;
}

TEST(EditFieldModel, ReadPropertiesFollowsTheClassTable) {
  Harness h;
  skEditField& box = h.create("e", kAt);
  // An empty string means readSequenceMismatch found no difference between the keys
  // onReadProperties reads and the class table.
  EXPECT_EQ(control_testing::readSequenceMismatch(box), "");
}

}  // namespace
}  // namespace skEditFieldLib::testing
