#pragma once
// Random input for edit windows, shared by the fuzz target and a test that
// replays seeded inputs: keys, characters (ill-formed code points too), the
// mouse, clipboard texts (ill-formed UTF-8 too), the context menu and
// messages with random arguments, into a single- or multi-line edit. After
// every step the caret and the selection lie inside the text, the text is
// valid UTF-8, typing never grows the text past the limit, and the line
// index agrees with one built afresh from the text.

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/utf8.h"
#include "text/font.h"
#include "win/edit.h"
#include "win/menu.h"
#include "win/window_system.h"

namespace win::fuzz {

class Bytes {
 public:
  Bytes(const std::uint8_t* d, std::size_t n) : d_(d), n_(n) {}
  bool empty() const { return i_ >= n_; }
  std::uint8_t byte() { return i_ < n_ ? d_[i_++] : 0; }
  std::uint32_t u32() {
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v = (v << 8) | byte();
    return v;
  }
  std::int64_t signedArg() {
    switch (byte() % 4) {
      case 0: return -1;
      case 1: return byte();
      case 2: return static_cast<std::int32_t>(u32());
      default: return static_cast<std::int64_t>(byte()) - 128;
    }
  }
  std::string str() {
    std::string s;
    for (std::size_t n = byte() % 24; n > 0 && !empty(); --n) {
      const std::uint8_t b = byte();
      // Line breaks and their halves are common, so they come often.
      switch (b % 8) {
        case 0: s += "\r\n"; break;
        case 1: s += '\r'; break;
        case 2: s += '\n'; break;
        default: s += static_cast<char>(b == 0 ? 'z' : b);
      }
    }
    return s;
  }

 private:
  const std::uint8_t* d_;
  std::size_t n_;
  std::size_t i_ = 0;
};

// Returns an empty string when every check held, else what failed.
inline std::string runEditSteps(const std::uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  WindowSystem ws;
  const auto font = text::Font::create({text::kTestFace, 9});
  CreateParams f;
  f.className = "Form";
  f.rect = gfx::Rect::xywh(0, 0, 300, 200);
  const Hwnd form = ws.create(f);
  const std::uint8_t kind = in.byte();
  std::uint32_t style = WS_VISIBLE;
  if (kind & 1) style |= ES_MULTILINE;
  if (kind & 2) style |= WS_HSCROLL;
  if (kind & 4) style |= WS_VSCROLL;
  if (kind & 8) style |= ES_CENTER;
  if (kind & 16) style |= ES_RIGHT;
  CreateParams p;
  p.className = kEditClass;
  p.parent = form;
  p.rect = gfx::Rect::xywh(10, 10, 20 + in.byte() % 120, 10 + in.byte() % 80);
  p.style = style;
  const Hwnd e = ws.create(p);
  ws.sendMessage(e, WM_SETFONT, font->handle(), 1);
  ws.setFocus(e);
  if (kind & 32) ws.sendMessage(e, EM_SETPASSWORDCHAR, '*');
  const bool multi = (style & ES_MULTILINE) != 0;

  auto textOf = [&] {
    std::string buf(static_cast<std::size_t>(ws.sendMessage(e, WM_GETTEXTLENGTH)) + 1, '\0');
    buf.resize(static_cast<std::size_t>(ws.sendMessage(e, WM_GETTEXT, buf.size(), reinterpret_cast<LParam>(buf.data()))));
    return buf;
  };
  // A second edit of the same style and size laid out from scratch.
  CreateParams fresh = p;
  fresh.style = ws.style(e) & ~WS_VISIBLE;
  fresh.rect = ws.rectInParent(e);

  const int keys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END, VK_PRIOR, VK_NEXT,
                      VK_DELETE, VK_BACK, VK_INSERT, VK_RETURN, VK_TAB, VK_F10, VK_APPS, VK_ESCAPE};
  const Msg messages[] = {EM_SETSEL, EM_REPLACESEL, EM_LIMITTEXT, EM_LINESCROLL, WM_VSCROLL, WM_HSCROLL,
                          EM_LINEINDEX, EM_LINELENGTH, EM_LINEFROMCHAR, EM_POSFROMCHAR, EM_CHARFROMPOS,
                          EM_SETREADONLY, WM_SETTEXT, EM_UNDO, WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR,
                          EM_SCROLLCARET, EM_SETPASSWORDCHAR, EM_GETFIRSTVISIBLELINE, EM_SETSELECTALLKEY};
  std::size_t lastLength = 0;
  for (int step = 0; step < 400 && !in.empty(); ++step) {
    bool typed = false;
    const std::size_t limit = static_cast<std::size_t>(ws.sendMessage(e, EM_GETLIMITTEXT));
    switch (in.byte() % 8) {
      case 0: {  // a character, well-formed or not
        const std::uint8_t b = in.byte();
        const char32_t ch = b < 64 ? b : b < 128 ? static_cast<char32_t>(in.u32() % 0x110010) : U'a' + b % 26;
        ws.inputChar(ch);
        typed = ch != 26;  // undo may bring back a text longer than the limit
        break;
      }
      case 1: {  // a key with Shift and Ctrl as the byte says
        const std::uint8_t b = in.byte();
        if (b & 0x40) ws.inputKey(VK_SHIFT, true);
        if (b & 0x80) ws.inputKey(VK_CONTROL, true);
        const int vk = keys[b % std::size(keys)];
        ws.inputKey(vk, true);
        ws.inputKey(vk, false);
        if (b & 0x80) ws.inputKey(VK_CONTROL, false);
        if (b & 0x40) ws.inputKey(VK_SHIFT, false);
        typed = true;
        break;
      }
      case 2: {  // the mouse, inside the edit or around it
        const gfx::Point at{static_cast<int>(in.byte()) - 20, static_cast<int>(in.byte()) - 20};
        ws.inputMouseMove(at);
        switch (in.byte() % 5) {
          case 0: ws.inputMouseButton(VK_LBUTTON, true); break;
          case 1: ws.inputMouseButton(VK_LBUTTON, false); break;
          case 2: ws.inputDoubleClick(VK_LBUTTON); ws.inputMouseButton(VK_LBUTTON, false); break;
          case 3: ws.inputMouseButton(VK_RBUTTON, true); ws.inputMouseButton(VK_RBUTTON, false); break;
          default: break;
        }
        typed = true;
        break;
      }
      case 3: {  // a clipboard text, then a clipboard key
        ws.setClipboardText(in.str());
        const char* k[] = {"^v", "+{Ins}", "^x", "^c", "+{Del}", "^z", "^a"};
        const std::size_t key = in.byte() % std::size(k);
        ws.sendKeys(k[key]);
        typed = key != 5;
        break;
      }
      case 4: {  // the context menu and one of its items
        ws.sendMessage(e, WM_CONTEXTMENU, e, -1);
        const char* items[] = {"Undo", "Cut", "Copy", "Paste", "Delete", "Select All"};
        const std::size_t item = in.byte() % std::size(items);
        chooseMenuItem(ws, items[item]);
        closePopupMenu(ws);
        typed = item != 0;
        break;
      }
      case 5: {  // a message with random arguments (pointers only where they are real)
        const Msg m = messages[in.byte() % std::size(messages)];
        const std::string s = in.str();
        const auto w = static_cast<WParam>(in.signedArg());
        LParam l = in.signedArg();
        if (m == EM_REPLACESEL || m == WM_SETTEXT) l = reinterpret_cast<LParam>(s.c_str());
        ws.sendMessage(e, m, w, l);
        break;
      }
      case 6:
        ws.moveWindow(e, gfx::Rect::xywh(10, 10, in.byte() % 160, in.byte() % 100));
        break;
      default:
        ws.advance(in.byte() * 10u);
        ws.processPending();
        break;
    }
    // The checks.
    const std::string t = textOf();
    if (!base::isValidUtf8(t)) return "text is not valid UTF-8";
    const std::size_t len = base::utf8Length(t);
    const auto sel = static_cast<std::uint64_t>(ws.sendMessage(e, EM_GETSEL));
    if ((sel & 0xFFFFFFFF) > (sel >> 32) || (sel >> 32) > len) return "selection outside the text";
    if (typed && len > std::max(limit, lastLength)) return "typing went past the limit";
    lastLength = len;
    const LResult lines = ws.sendMessage(e, EM_GETLINECOUNT);
    if (lines < 1) return "no line";
    fresh.style = ws.style(e) & ~WS_VISIBLE;
    fresh.rect = ws.rectInParent(e);
    const Hwnd check = ws.create(fresh);
    ws.sendMessage(check, WM_SETFONT, font->handle(), 0);
    ws.sendMessage(check, WM_SETTEXT, 0, reinterpret_cast<LParam>(t.c_str()));
    if (ws.sendMessage(check, EM_GETLINECOUNT) != lines) return "line count differs from a fresh layout";
    for (LResult i = 0; i < lines; ++i)
      if (ws.sendMessage(e, EM_LINEINDEX, static_cast<WParam>(i)) !=
          ws.sendMessage(check, EM_LINEINDEX, static_cast<WParam>(i)))
        return "line index differs from a fresh layout";
    if (multi && (ws.style(e) & (WS_HSCROLL | ES_AUTOHSCROLL))) {
      // Without wrapping the lines are the CR LF lines.
      std::size_t n = 1;
      const std::u32string cs = base::decodeUtf8(t);
      for (std::size_t i = 0; i + 1 < cs.size(); ++i)
        if (cs[i] == U'\r' && cs[i + 1] == U'\n') ++n, ++i;
      if (static_cast<std::size_t>(lines) != n) return "lines do not follow the line breaks";
    }
    ws.destroy(check);
  }
  ws.destroy(e);
  return {};
}

}  // namespace win::fuzz
