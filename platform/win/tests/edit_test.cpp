// The edit window through its messages and the input a user gives, with the
// fixed-metric test font: 9 pt SkTest has rows of 12 pixels, narrow
// characters 6 pixels and wide ones 12. The formatting rectangle starts at
// x = 1, so character i of a narrow line starts at x = 1 + 6i.

#include <gtest/gtest.h>

#include "base/utf8.h"
#include "gfx/draw.h"
#include "text/font.h"
#include "win/edit.h"
#include "win/menu.h"
#include "win/window_system.h"

namespace win {
namespace {

struct Sel {
  std::size_t start, end;
  friend bool operator==(Sel, Sel) = default;
};
std::ostream& operator<<(std::ostream& o, Sel s) { return o << "(" << s.start << ", " << s.end << ")"; }

class EditTest : public ::testing::Test {
 protected:
  WindowSystem ws;
  Hwnd form = 0;
  std::vector<std::uint32_t> notes;  // notification codes the form received
  text::FontPtr font = text::Font::create({text::kTestFace, 9});

  Hwnd make(std::uint32_t style, gfx::Rect rect = gfx::Rect::xywh(10, 10, 62, 12)) {
    if (!form) {
      CreateParams f;
      f.className = "Form";
      f.rect = gfx::Rect::xywh(0, 0, 400, 300);
      f.proc = [this](Hwnd h, Msg m, WParam w, LParam l) {
        if (m == WM_COMMAND) notes.push_back(static_cast<std::uint32_t>(w >> 16));
        return ws.defWindowProc(h, m, w, l);
      };
      form = ws.create(f);
    }
    CreateParams p;
    p.className = kEditClass;
    p.parent = form;
    p.rect = rect;
    p.style = WS_VISIBLE | WS_TABSTOP | style;
    const Hwnd e = ws.create(p);
    ws.sendMessage(e, WM_SETFONT, font->handle(), 1);
    ws.setFocus(e);
    notes.clear();
    return e;
  }
  std::string text(Hwnd e) {
    std::string buf(static_cast<std::size_t>(ws.sendMessage(e, WM_GETTEXTLENGTH)) + 1, '\0');
    buf.resize(static_cast<std::size_t>(ws.sendMessage(e, WM_GETTEXT, buf.size(), reinterpret_cast<LParam>(buf.data()))));
    return buf;
  }
  void setText(Hwnd e, const std::string& s) { ws.sendMessage(e, WM_SETTEXT, 0, reinterpret_cast<LParam>(s.c_str())); }
  Sel sel(Hwnd e) {
    const auto r = static_cast<std::uint64_t>(ws.sendMessage(e, EM_GETSEL));
    return {r & 0xFFFFFFFF, r >> 32};
  }
  std::size_t changes() const { return static_cast<std::size_t>(std::count(notes.begin(), notes.end(), EN_CHANGE)); }
  std::uint32_t pixel(Hwnd e, int x, int y) {
    ws.processPending();
    auto dc = ws.windowDc(e);
    return gfx::getPixel(*dc, x, y);
  }
};

struct KeyCase {
  const char* name;
  bool multi;
  const char* start;
  Sel before;  // anchor, caret
  const char* keys;
  const char* expected;
  Sel after;
};

TEST_F(EditTest, KeysEditTheTextAndMoveTheSelection) {
  const KeyCase cases[] = {
      {"typing", false, "", {0, 0}, "abc", "abc", {3, 3}},
      {"typing replaces the selection", false, "abc", {0, 3}, "x", "x", {1, 1}},
      {"backspace", false, "abc", {1, 1}, "{BS}", "bc", {0, 0}},
      {"backspace at the start", false, "abc", {0, 0}, "{BS}", "abc", {0, 0}},
      {"delete", false, "abc", {1, 1}, "{Del}", "ac", {1, 1}},
      {"delete the selection", false, "abcd", {1, 3}, "{Del}", "ad", {1, 1}},
      {"shift extends", false, "abc", {0, 0}, "+{Right}+{Right}", "abc", {0, 2}},
      {"shift+end", false, "abc", {1, 1}, "+{End}", "abc", {1, 3}},
      {"left collapses to the start", false, "abcd", {1, 3}, "{Left}", "abcd", {1, 1}},
      {"right collapses to the end", false, "abcd", {1, 3}, "{Right}", "abcd", {3, 3}},
      {"home and end", false, "abc", {1, 1}, "{End}x{Home}y", "yabcx", {1, 1}},
      {"word right", false, "abc def  gh", {0, 0}, "^{Right}", "abc def  gh", {4, 4}},
      {"word right twice", false, "abc def  gh", {0, 0}, "^{Right}^{Right}", "abc def  gh", {9, 9}},
      {"word left", false, "abc def  gh", {11, 11}, "^{Left}^{Left}", "abc def  gh", {4, 4}},
      {"up and down move like left and right", false, "abc", {1, 1}, "{Down}{Down}{Up}", "abc", {2, 2}},
      {"enter and tab do nothing in one line", false, "ab", {2, 2}, "~{Tab}", "ab", {2, 2}},
      {"enter inserts CR LF", true, "ab", {2, 2}, "~", "ab\r\n", {4, 4}},
      {"tab inserts a tab", true, "ab", {1, 1}, "{Tab}", "a\tb", {2, 2}},
      {"backspace takes the whole line break", true, "ab\r\ncd", {4, 4}, "{BS}", "abcd", {2, 2}},
      {"delete takes the whole line break", true, "ab\r\ncd", {2, 2}, "{Del}", "abcd", {2, 2}},
      {"right steps over the line break", true, "ab\r\ncd", {2, 2}, "{Right}", "ab\r\ncd", {4, 4}},
      {"left steps over the line break", true, "ab\r\ncd", {4, 4}, "{Left}", "ab\r\ncd", {2, 2}},
      {"down keeps the column", true, "abc\r\nd\r\nefg", {3, 3}, "{Down}{Down}", "abc\r\nd\r\nefg", {11, 11}},
      {"up from the last line", true, "abc\r\ndef", {7, 7}, "{Up}", "abc\r\ndef", {2, 2}},
      {"ctrl+end and ctrl+home", true, "ab\r\ncd", {1, 1}, "^{End}+^{Home}", "ab\r\ncd", {0, 6}},
      {"home and end of a line", true, "ab\r\ncd", {5, 5}, "{Home}+{End}", "ab\r\ncd", {4, 6}},
      {"word right goes on to the next line", true, "ab\r\ncd", {2, 2}, "^{Right}", "ab\r\ncd", {4, 4}},
      {"undo of typing", false, "ab", {2, 2}, "xy^z", "ab", {2, 2}},
      {"undo twice redoes", false, "ab", {2, 2}, "xy^z^z", "abxy", {2, 4}},
      {"undo of a delete", false, "abc", {0, 3}, "{Del}^z", "abc", {0, 3}},
      {"backspaces in a row are one undo step", false, "abcd", {4, 4}, "{BS}{BS}{BS}^z", "abcd", {1, 4}},
      {"deletes in a row are one undo step", false, "abcd", {0, 0}, "{Del}{Del}{Del}^z", "abcd", {0, 3}},
      {"backspace after a move starts a new step", false, "abcd", {4, 4}, "{BS}{Left}{BS}^z", "abc", {1, 2}},
      {"ctrl+a selects nothing unless asked", false, "abc", {1, 1}, "^a", "abc", {1, 1}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Hwnd e = make(c.multi ? ES_MULTILINE : 0, gfx::Rect::xywh(10, 10, 200, 60));
    setText(e, c.start);
    ws.sendMessage(e, EM_SETSEL, c.before.start, static_cast<LParam>(c.before.end));
    ws.sendKeys(c.keys);
    EXPECT_EQ(text(e), c.expected);
    EXPECT_EQ(sel(e), c.after);
    ws.destroy(e);
  }
}

TEST_F(EditTest, CharactersFromAnInputMethodAreTypedOneByOne) {
  const Hwnd e = make(0);
  for (char32_t c : std::u32string(U"中文输入")) ws.inputChar(c);
  EXPECT_EQ(text(e), "中文输入");
  EXPECT_EQ(sel(e), (Sel{4, 4}));
  EXPECT_EQ(changes(), 4u);
  ws.inputChar(0xD800);  // a lone surrogate is no character
  EXPECT_EQ(text(e), "中文输入\xEF\xBF\xBD");
}

TEST_F(EditTest, CtrlASelectsAllWhereAskedFor) {
  const Hwnd e = make(0);
  setText(e, "abc");
  ws.sendMessage(e, EM_SETSELECTALLKEY, 1);
  ws.sendKeys("^a");
  EXPECT_EQ(sel(e), (Sel{0, 3}));
}

TEST_F(EditTest, ClipboardKeys) {
  const Hwnd e = make(0, gfx::Rect::xywh(10, 10, 200, 12));
  setText(e, "hello world");
  ws.sendMessage(e, EM_SETSEL, 0, 5);
  ws.sendKeys("^c");
  EXPECT_EQ(ws.clipboardText(), "hello");
  ws.sendKeys("{End}^v");
  EXPECT_EQ(text(e), "hello worldhello");
  ws.sendMessage(e, EM_SETSEL, 0, 6);
  ws.sendKeys("^x");
  EXPECT_EQ(ws.clipboardText(), "hello ");
  EXPECT_EQ(text(e), "worldhello");
  ws.sendMessage(e, EM_SETSEL, 0, 5);
  ws.sendKeys("^{Ins}{End}+{Ins}");
  EXPECT_EQ(text(e), "worldhelloworld");
  ws.sendMessage(e, EM_SETSEL, 10, 15);
  ws.setClipboardText("x");
  ws.sendKeys("+{Del}");
  EXPECT_EQ(ws.clipboardText(), "world");
  EXPECT_EQ(text(e), "worldhello");
  // One line takes a pasted text up to its first line break.
  ws.setClipboardText("one\r\ntwo");
  ws.sendKeys("^v");
  EXPECT_EQ(text(e), "worldhelloone");
}

TEST_F(EditTest, APasswordEditCopiesNothing) {
  const Hwnd e = make(0);
  ws.sendMessage(e, EM_SETPASSWORDCHAR, '*');
  setText(e, "secret");
  ws.setClipboardText("before");
  ws.sendMessage(e, EM_SETSEL, 0, -1);
  ws.sendKeys("^c^x");
  EXPECT_EQ(ws.clipboardText(), "before");
  EXPECT_EQ(text(e), "secret");
  EXPECT_EQ(ws.sendMessage(e, EM_GETPASSWORDCHAR), '*');
}

TEST_F(EditTest, AReplacedProcedureTakesOverEveryPaste) {
  const Hwnd e = make(0, gfx::Rect::xywh(10, 10, 200, 12));
  int pastes = 0;
  const WndProc old = ws.setWindowProc(e, [&](Hwnd h, Msg m, WParam w, LParam l) -> LResult {
    if (m == WM_PASTE) {
      ++pastes;
      return 0;
    }
    return WindowSystem::callWindowProc(old, h, m, w, l);
  });
  ws.setClipboardText("pasted");
  ws.sendKeys("^v+{Ins}");
  ws.sendMessage(e, WM_CONTEXTMENU, e, -1);
  ASSERT_TRUE(chooseMenuItem(ws, "Paste"));
  EXPECT_EQ(pastes, 3);
  EXPECT_EQ(text(e), "");
  // Typing still reaches the edit through the replaced procedure.
  ws.sendKeys("ok");
  EXPECT_EQ(text(e), "ok");
  // Put back, the edit pastes for itself again.
  ws.setWindowProc(e, old);
  ws.sendKeys("^v");
  EXPECT_EQ(text(e), "okpasted");
}

TEST_F(EditTest, TheLimitRefusesWhatDoesNotFit) {
  const Hwnd e = make(0);
  EXPECT_EQ(ws.sendMessage(e, EM_LIMITTEXT, static_cast<WParam>(-1)), 0);  // refused
  EXPECT_EQ(ws.sendMessage(e, EM_GETLIMITTEXT), 0x7FFFFFFE);
  EXPECT_EQ(ws.sendMessage(e, EM_LIMITTEXT, 3), 1);
  ws.sendKeys("abcd");
  EXPECT_EQ(text(e), "abc");
  EXPECT_NE(std::find(notes.begin(), notes.end(), EN_MAXTEXT), notes.end());
  ws.sendKeys("{BS}{BS}");
  ws.setClipboardText("xyz");
  ws.sendKeys("^v");
  EXPECT_EQ(text(e), "axy");  // as much as fits
  ws.sendMessage(e, EM_SETSEL, 0, 1);
  ws.sendKeys("中");  // replacing a selection frees its room
  EXPECT_EQ(text(e), "中xy");
  // A text set by a message is not cut, as on the platform.
  setText(e, "longer");
  EXPECT_EQ(text(e), "longer");
}

TEST_F(EditTest, ReadOnlyRefusesInputButNotMessages) {
  const Hwnd e = make(0, gfx::Rect::xywh(10, 10, 200, 12));
  setText(e, "fixed");
  notes.clear();
  EXPECT_EQ(ws.sendMessage(e, EM_SETREADONLY, 1), 1);
  EXPECT_TRUE(ws.style(e) & ES_READONLY);
  ws.setClipboardText("x");
  ws.sendMessage(e, EM_SETSEL, 0, 2);
  ws.sendKeys("ab{BS}{Del}^v^x+{Del}^z");
  EXPECT_EQ(text(e), "fixed");
  EXPECT_EQ(ws.clipboardText(), "x");
  ws.sendKeys("^c");
  EXPECT_EQ(ws.clipboardText(), "fi");
  ws.sendMessage(e, EM_REPLACESEL, 0, reinterpret_cast<LParam>("F"));
  EXPECT_EQ(text(e), "Fxed");
  EXPECT_EQ(changes(), 1u);
}

TEST_F(EditTest, EveryChangeIsNotified) {
  const Hwnd e = make(0);
  ws.sendKeys("ab{BS}");
  EXPECT_EQ(changes(), 3u);
  setText(e, "a");  // the same text: nothing changed
  EXPECT_EQ(changes(), 3u);
  setText(e, "b");
  EXPECT_EQ(changes(), 4u);
  ws.sendKeys("{Left}{Home}");
  EXPECT_EQ(changes(), 4u);
}

// Every change reports where it was and what it replaced; applying each
// report to the text before rebuilds the text after, with the inserted
// characters read back as a range. Steps that change nothing leave the
// counter alone; a step of two changes moves it by two.
TEST_F(EditTest, TheLastChangeIsReportedWithItsRange) {
  struct Step {
    const char* name;
    const char* keys;              // typed, unless `text` is set
    const char* text;              // set with WM_SETTEXT
    EditChange want;               // serial counted from the first step
    const char32_t* chars = U"";  // then typed as characters
  };
  const Step steps[] = {
      {"set", nullptr, "ab\r\ncd", {1, 0, 0, 6}},
      {"type", "x", nullptr, {2, 0, 0, 1}},
      {"line break", "{Right}~", nullptr, {3, 2, 0, 2}},
      {"backspace takes the break", "{BS}", nullptr, {4, 2, 2, 0}},
      {"a move changes nothing", "{End}{Left}", nullptr, {4, 2, 2, 0}},
      {"selection replaced", "+{End}", nullptr, {6, 3, 0, 1}, U"中文"},
      {"undo", "^z", nullptr, {7, 2, 2, 1}},
      {"delete joins lines", "^{Home}{End}{Del}", nullptr, {8, 3, 2, 0}},
      {"the same text", nullptr, "xabcd", {8, 3, 2, 0}},
      {"new text", nullptr, "q", {9, 0, 5, 1}},
  };
  const Hwnd e = make(ES_MULTILINE | WS_HSCROLL, gfx::Rect::xywh(10, 10, 200, 60));
  const auto serial0 = static_cast<std::uint64_t>(ws.sendMessage(e, EM_GETLASTCHANGE));
  std::u32string shadow;  // the text rebuilt from the reports alone
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const auto before = static_cast<std::uint64_t>(ws.sendMessage(e, EM_GETLASTCHANGE));
    if (step.text) setText(e, step.text);
    else ws.sendKeys(step.keys);
    for (const char32_t* ch = step.chars; *ch; ++ch) ws.inputChar(*ch);
    EditChange c;
    const auto serial = static_cast<std::uint64_t>(ws.sendMessage(e, EM_GETLASTCHANGE, 0, reinterpret_cast<LParam>(&c)));
    EXPECT_EQ(serial, c.serial);
    EXPECT_EQ(c.serial - serial0, step.want.serial);
    EXPECT_EQ(c.start, step.want.start);
    EXPECT_EQ(c.removed, step.want.removed);
    EXPECT_EQ(c.inserted, step.want.inserted);
    if (c.serial == before) continue;
    if (c.serial != before + 1) {  // two changes: the report covers the last only
      shadow = base::decodeUtf8(text(e));
      continue;
    }
    std::string inserted;
    EditRangeText range{c.start, c.start + c.inserted, &inserted};
    const LResult copied = ws.sendMessage(e, EM_GETRANGETEXT, 0, reinterpret_cast<LParam>(&range));
    EXPECT_EQ(copied, static_cast<LResult>(inserted.size()));
    ASSERT_LE(c.start + c.removed, shadow.size());
    shadow.replace(c.start, c.removed, base::decodeUtf8(inserted));
    EXPECT_EQ(base::encodeUtf8(shadow), text(e));
  }
  // A range past the end is clipped; a missing string reads nothing.
  std::string tail;
  EditRangeText past{0, 100, &tail};
  EXPECT_EQ(ws.sendMessage(e, EM_GETRANGETEXT, 0, reinterpret_cast<LParam>(&past)), 1);
  EXPECT_EQ(tail, "q");
  EditRangeText none{0, 1, nullptr};
  EXPECT_EQ(ws.sendMessage(e, EM_GETRANGETEXT, 0, reinterpret_cast<LParam>(&none)), 0);
  EXPECT_EQ(ws.sendMessage(e, EM_GETRANGETEXT, 0, 0), 0);
}

TEST_F(EditTest, SingleLineIsNeverLowerThanALine) {
  const Hwnd e = make(0, gfx::Rect::xywh(0, 0, 50, 1));
  EXPECT_GE(ws.clientRect(e).height(), 12);  // a line of the font it was made with
  ws.moveWindow(e, gfx::Rect::xywh(0, 0, 50, 1));
  EXPECT_EQ(ws.clientRect(e).height(), 12);
  ws.moveWindow(e, gfx::Rect::xywh(0, 0, 50, 3));
  EXPECT_EQ(ws.clientRect(e).height(), 12);
  const Hwnd m = make(ES_MULTILINE, gfx::Rect::xywh(0, 0, 50, 3));
  EXPECT_EQ(ws.clientRect(m).height(), 3);
}

struct WrapCase {
  const char* name;
  std::uint32_t style;
  const char* text;
  std::vector<std::size_t> starts;  // EM_LINEINDEX of every line
};

// A client 62 pixels wide has a formatting rectangle of 60: ten narrow
// characters or five wide ones.
TEST_F(EditTest, WrapsAtTheFormattingRectangle) {
  const WrapCase cases[] = {
      {"at a blank", ES_MULTILINE, "aaaa bbbb cccc", {0, 10}},
      {"blanks hang at the end", ES_MULTILINE, "aaaaaaaaa    b", {0, 13}},
      {"a long word is cut", ES_MULTILINE, "abcdefghijklmn", {0, 10}},
      {"wide characters", ES_MULTILINE, "中中中中中中", {0, 5}},
      {"line breaks", ES_MULTILINE, "ab\r\n\r\ncd", {0, 4, 6}},
      {"a break at the end starts an empty line", ES_MULTILINE, "ab\r\n", {0, 4}},
      {"no wrapping with a horizontal bar", ES_MULTILINE | WS_HSCROLL, "aaaa bbbb cccc dddd", {0}},
      {"no wrapping with automatic scrolling", ES_MULTILINE | ES_AUTOHSCROLL, "aaaa bbbb cccc dddd", {0}},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int extra = (c.style & WS_HSCROLL) ? kEditScrollBarSize : 0;
    const Hwnd e = make(c.style, gfx::Rect::xywh(0, 0, 62, 48 + extra));
    setText(e, c.text);
    ASSERT_EQ(ws.sendMessage(e, EM_GETLINECOUNT), static_cast<LResult>(c.starts.size()));
    for (std::size_t i = 0; i < c.starts.size(); ++i) {
      EXPECT_EQ(ws.sendMessage(e, EM_LINEINDEX, i), static_cast<LResult>(c.starts[i])) << "line " << i;
      EXPECT_EQ(ws.sendMessage(e, EM_LINEFROMCHAR, c.starts[i]), static_cast<LResult>(i));
    }
    EXPECT_EQ(ws.sendMessage(e, EM_LINEINDEX, c.starts.size()), -1);
    ws.destroy(e);
  }
}

TEST_F(EditTest, ResizingWrapsAgainAndTypingRewrapsTheLine) {
  const Hwnd e = make(ES_MULTILINE, gfx::Rect::xywh(0, 0, 62, 48));
  setText(e, "aaaa bbbb cccc");
  EXPECT_EQ(ws.sendMessage(e, EM_GETLINECOUNT), 2);
  ws.moveWindow(e, gfx::Rect::xywh(0, 0, 122, 48));
  EXPECT_EQ(ws.sendMessage(e, EM_GETLINECOUNT), 1);
  ws.sendKeys("^{End} dddd eeee");
  EXPECT_EQ(ws.sendMessage(e, EM_GETLINECOUNT), 2);
  EXPECT_EQ(ws.sendMessage(e, EM_LINEINDEX, 1), 20);
  EXPECT_EQ(ws.sendMessage(e, EM_LINELENGTH, 20), 4);
  gfx::Rect r;
  ws.sendMessage(e, EM_GETRECT, 0, reinterpret_cast<LParam>(&r));
  EXPECT_EQ(r, (gfx::Rect{1, 0, 121, 48}));
}

TEST_F(EditTest, ScrollsByLinesPagesAndCharacters) {
  // Three rows visible of ten lines.
  const Hwnd e = make(ES_MULTILINE | WS_HSCROLL, gfx::Rect::xywh(0, 0, 62, 36 + kEditScrollBarSize));
  std::string t;
  for (int i = 0; i < 10; ++i) t += (i ? "\r\n" : "") + std::string("line") + std::to_string(i) + " with more text";
  setText(e, t);
  auto first = [&] { return ws.sendMessage(e, EM_GETFIRSTVISIBLELINE); };
  EXPECT_EQ(first(), 0);
  ws.sendMessage(e, WM_VSCROLL, SB_LINEDOWN);
  EXPECT_EQ(first(), 1);
  ws.sendMessage(e, WM_VSCROLL, SB_PAGEDOWN);
  EXPECT_EQ(first(), 4);
  ws.sendMessage(e, WM_VSCROLL, SB_LINEUP);
  EXPECT_EQ(first(), 3);
  ws.sendMessage(e, WM_VSCROLL, SB_PAGEUP);
  EXPECT_EQ(first(), 0);
  ws.sendMessage(e, EM_LINESCROLL, 0, 100);
  EXPECT_EQ(first(), 7);  // the last line at the bottom
  ws.sendMessage(e, EM_LINESCROLL, 0, -2);
  EXPECT_EQ(first(), 5);
  // The caret brings its line into view.
  ws.sendKeys("^{Home}");
  EXPECT_EQ(first(), 0);
  ws.sendKeys("{PgDn}");
  EXPECT_EQ(first(), 3);
  EXPECT_EQ(ws.sendMessage(e, EM_LINEFROMCHAR, static_cast<WParam>(-1)), 3);
  // Horizontally by characters: one step, then two characters.
  ws.sendKeys("^{Home}");
  ws.sendMessage(e, WM_HSCROLL, SB_LINERIGHT);
  ws.sendMessage(e, EM_LINESCROLL, 2, 0);
  EXPECT_EQ(ws.sendMessage(e, EM_POSFROMCHAR, 3), makePointParam(1, 0));
  ws.sendMessage(e, WM_HSCROLL, SB_LINELEFT);
  EXPECT_EQ(ws.sendMessage(e, EM_POSFROMCHAR, 3), makePointParam(7, 0));
}

// The bars of a multi-line edit: arrows scroll a line, the track a page.
TEST_F(EditTest, ScrollBarsScrollByLinesAndPages) {
  const int b = kEditScrollBarSize;
  // Eight rows visible; the vertical bar 96 pixels high.
  const Hwnd e = make(ES_MULTILINE | WS_VSCROLL | WS_HSCROLL, gfx::Rect::xywh(10, 10, 80, 96 + b));
  std::string t;
  for (int i = 0; i < 20; ++i) t += (i ? "\r\n" : "") + std::string(30, 'x');
  setText(e, t);
  auto clickAt = [&](int x, int y) {
    ws.inputMouseMove({10 + x, 10 + y});
    ws.inputMouseButton(VK_LBUTTON, true);
    ws.inputMouseButton(VK_LBUTTON, false);
  };
  auto first = [&] { return ws.sendMessage(e, EM_GETFIRSTVISIBLELINE); };
  clickAt(80 - 5, 96 - 5);  // the down arrow
  EXPECT_EQ(first(), 1);
  clickAt(80 - 5, 5);  // the up arrow
  EXPECT_EQ(first(), 0);
  clickAt(80 - 5, 60);  // the track below the thumb at the top
  EXPECT_EQ(first(), 8);
  clickAt(80 - 5, 20);  // above the thumb now
  EXPECT_EQ(first(), 0);
  clickAt(80 - b - 5, 96 + 5);  // the right arrow: one average character
  EXPECT_EQ(ws.sendMessage(e, EM_POSFROMCHAR, 1), makePointParam(1, 0));
  EXPECT_EQ(sel(e), (Sel{0, 0}));  // the caret stayed
  EXPECT_EQ(pixel(e, 71, 6), 0u);             // the up arrow's apex, in the middle of its box
  EXPECT_EQ(pixel(e, 71, 5), 0xD4D0C8u);      // above it the face
  EXPECT_EQ(pixel(e, 80 - b, 0), 0xFFFFFFu);  // the box's light edge
}

TEST_F(EditTest, SingleLineScrollsToKeepTheCaretInView) {
  const Hwnd e = make(0);  // ten characters fit
  ws.sendKeys("abcdefghijklmnopqrst");
  EXPECT_GT(ws.sendMessage(e, EM_GETFIRSTVISIBLELINE), 10);
  ws.sendKeys("{Home}");
  EXPECT_EQ(ws.sendMessage(e, EM_GETFIRSTVISIBLELINE), 0);
}

TEST_F(EditTest, MouseClickDragDoubleClickAndShiftClick) {
  const Hwnd e = make(0, gfx::Rect::xywh(10, 10, 200, 12));
  setText(e, "hello big world");
  auto at = [&](int x) { ws.inputMouseMove({10 + x, 15}); };
  at(1 + 6 * 2 + 1);  // inside "l": the nearer edge is before it
  ws.inputMouseButton(VK_LBUTTON, true);
  ws.inputMouseButton(VK_LBUTTON, false);
  EXPECT_EQ(sel(e), (Sel{2, 2}));
  at(1 + 6 * 4 + 4);  // nearer the end of "o"
  ws.inputMouseButton(VK_LBUTTON, true);
  at(1 + 6 * 8);
  ws.inputMouseButton(VK_LBUTTON, false);
  EXPECT_EQ(sel(e), (Sel{5, 8}));
  ws.inputKey(VK_SHIFT, true);
  at(1 + 6 * 11);
  ws.inputMouseButton(VK_LBUTTON, true);
  ws.inputMouseButton(VK_LBUTTON, false);
  ws.inputKey(VK_SHIFT, false);
  EXPECT_EQ(sel(e), (Sel{5, 11}));
  at(1 + 6 * 7);
  ws.inputMouseButton(VK_LBUTTON, true);
  ws.inputMouseButton(VK_LBUTTON, false);
  ws.inputDoubleClick(VK_LBUTTON);
  ws.inputMouseButton(VK_LBUTTON, false);
  EXPECT_EQ(sel(e), (Sel{6, 10}));  // "big " with its blank
}

TEST_F(EditTest, DraggingOutsideScrollsOnTheClock) {
  const Hwnd e = make(ES_MULTILINE, gfx::Rect::xywh(10, 10, 62, 36));
  std::string t;
  for (int i = 0; i < 10; ++i) t += (i ? "\r\n" : "") + std::to_string(i);
  setText(e, t);
  ws.inputMouseMove({11, 15});
  ws.inputMouseButton(VK_LBUTTON, true);
  ws.inputMouseMove({11, 60});  // below the edit
  const LResult afterMove = ws.sendMessage(e, EM_GETFIRSTVISIBLELINE);
  EXPECT_EQ(afterMove, 1);
  ws.advance(200);  // four more steps
  EXPECT_EQ(ws.sendMessage(e, EM_GETFIRSTVISIBLELINE), 5);
  ws.inputMouseButton(VK_LBUTTON, false);
  ws.advance(200);
  EXPECT_EQ(ws.sendMessage(e, EM_GETFIRSTVISIBLELINE), 5);
  EXPECT_EQ(sel(e).start, 0u);
  EXPECT_GT(sel(e).end, 12u);
}

TEST_F(EditTest, SelectionAndCaretPixels) {
  const Hwnd e = make(0);
  setText(e, "abc");
  ws.sendMessage(e, EM_SETSEL, 0, 2);  // caret at 2, x = 13
  constexpr std::uint32_t kSel = 0x0A246A, kWhite = 0xFFFFFF, kBlack = 0;
  EXPECT_EQ(pixel(e, 2, 4), kWhite);    // "a" in highlight text
  EXPECT_EQ(pixel(e, 6, 4), kSel);      // the gap after "a"
  EXPECT_EQ(pixel(e, 3, 10), kSel);     // under the glyph, still selected
  EXPECT_EQ(pixel(e, 16, 4), kBlack);   // "c" unselected
  EXPECT_EQ(pixel(e, 30, 4), kWhite);   // background
  EXPECT_EQ(pixel(e, 13, 10), kBlack);  // the caret inverts the white below "c"
  EXPECT_EQ(pixel(e, 13, 4), kWhite);   // and the black of "c"
  ws.advance(kCaretBlinkMs);
  EXPECT_EQ(pixel(e, 13, 10), kWhite);  // blinked off
  ws.advance(kCaretBlinkMs);
  EXPECT_EQ(pixel(e, 13, 10), kBlack);
  // Without the focus the selection hides and the caret goes.
  ws.setFocus(form);
  EXPECT_EQ(pixel(e, 6, 4), kWhite);
  EXPECT_EQ(pixel(e, 2, 4), kBlack);
  EXPECT_EQ(pixel(e, 13, 10), kWhite);
  ws.setStyle(e, ws.style(e) | ES_NOHIDESEL);
  ws.invalidate(e);
  EXPECT_EQ(pixel(e, 6, 4), kSel);
}

TEST_F(EditTest, ColoursAlignmentPasswordAndTheDisabledLook) {
  const Hwnd e = make(ES_RIGHT, gfx::Rect::xywh(0, 0, 62, 12));
  setText(e, "ab");
  ws.setFocus(form);
  ws.sendMessage(e, EM_SETCOLORS, 0x0000FF, 0x00FF00);
  EXPECT_EQ(pixel(e, 2, 4), 0x00FF00u);
  EXPECT_EQ(pixel(e, 61 - 12 + 1, 4), 0x0000FFu);  // right-aligned: "a" from x = 49
  ws.enable(e, false);
  EXPECT_EQ(pixel(e, 61 - 12 + 1, 4), 0x808080u);
  ws.enable(e, true);
  ws.setStyle(e, (ws.style(e) & ~ES_RIGHT) | ES_CENTER);
  ws.invalidate(e);
  EXPECT_EQ(pixel(e, 1 + 24 + 1, 4), 0x0000FFu);  // centred: (60 - 12) / 2 = 24
  ws.sendMessage(e, EM_SETPASSWORDCHAR, U'中');  // wide: 12 pixels a character
  EXPECT_EQ(pixel(e, 1 + 18 + 1, 4), 0x0000FFu);
  EXPECT_EQ(text(e), "ab");
}

TEST_F(EditTest, ContextMenuByMouseAndKeys) {
  const Hwnd e = make(0, gfx::Rect::xywh(10, 10, 200, 12));
  setText(e, "abc");
  ws.sendMessage(e, EM_SETSEL, 0, 1);
  ws.setClipboardText("Z");
  ws.inputMouseMove({50, 15});
  ws.inputMouseButton(VK_RBUTTON, true);
  ws.inputMouseButton(VK_RBUTTON, false);
  const Hwnd menu = ws.menuWindow();
  ASSERT_NE(menu, 0u);
  const auto items = openMenuItems(ws);
  ASSERT_EQ(items.size(), 8u);
  EXPECT_FALSE(items[0].enabled);  // nothing to undo yet
  EXPECT_TRUE(items[2].enabled && items[3].enabled && items[4].enabled && items[5].enabled);
  EXPECT_EQ(ws.focus(), e);  // the edit keeps the focus
  // A click on "Paste": the fifth item (after the Undo row and a separator).
  const gfx::Rect mr = ws.windowRect(menu);
  const int itemH = (mr.height() - 2 * 3 - 2 * 9) / 6;  // six items, two separators
  ws.inputMouseMove({mr.left + 30, mr.top + 3 + itemH + 9 + 2 * itemH + itemH / 2});
  ws.inputMouseButton(VK_LBUTTON, true);
  ws.inputMouseButton(VK_LBUTTON, false);
  EXPECT_EQ(ws.menuWindow(), 0u);
  EXPECT_FALSE(ws.isWindow(menu));
  EXPECT_EQ(text(e), "Zbc");
  // Shift+F10 opens it; Down moves over enabled items; Enter chooses.
  ws.sendKeys("+{F10}");
  ASSERT_NE(ws.menuWindow(), 0u);
  ws.sendKeys("{Down}~");  // Undo is the first enabled item now
  EXPECT_EQ(text(e), "abc");
  // Esc closes; a press outside closes; an access key chooses.
  ws.sendKeys("+{F10}{Esc}");
  EXPECT_EQ(ws.menuWindow(), 0u);
  ws.sendMessage(e, WM_CONTEXTMENU, e, -1);
  ws.inputMouseMove({390, 290});
  ws.inputMouseButton(VK_LBUTTON, true);
  ws.inputMouseButton(VK_LBUTTON, false);
  EXPECT_EQ(ws.menuWindow(), 0u);
  EXPECT_EQ(ws.capture(), 0u);
  ws.sendKeys("+{F10}a");
  EXPECT_EQ(sel(e), (Sel{0, 3}));
  ws.sendKeys("abc");  // keys reach the edit again
  EXPECT_EQ(text(e), "abc");
}

TEST_F(EditTest, DestroyingReleasesEverything) {
  const auto before = gfx::liveCounts();
  {
    const Hwnd e = make(ES_MULTILINE);
    setText(e, "some text\r\nmore");
    ws.sendMessage(e, EM_SETSEL, 0, 4);
    ws.processPending();
    ws.sendMessage(e, WM_CONTEXTMENU, e, -1);
    ws.processPending();
    ws.destroy(e);
    EXPECT_EQ(ws.menuWindow(), 0u);
  }
  EXPECT_EQ(gfx::liveCounts()[gfx::ObjectKind::Brush], before[gfx::ObjectKind::Brush]);
  EXPECT_EQ(gfx::liveCounts()[gfx::ObjectKind::Dc], before[gfx::ObjectKind::Dc]);
}

}  // namespace
}  // namespace win
