/*
 * Sends synthetic mouse and keyboard input to a form through its window system, and each function
 * calls processPending at the end so the queued events are delivered before it returns. Points are
 * given in client coordinates of the form or of a named control and turned into screen
 * coordinates; typed characters are paired with a key code from keyForChar.
 */
#include "host/input.h"

#include "base/utf8.h"
#include "host/control_site.h"

namespace host::input {

void moveTo(Form& form, gfx::Point client) {
  auto& ws = form.windows();
  ws.inputMouseMove(ws.clientToScreen(form.hwnd(), client));
  ws.processPending();
}

// The pointer moves first so the button down and up land on the control at that point; an unknown
// control name throws an invalid-argument DispatchError.
void click(Form& form, std::string_view control, gfx::Point at) {
  ControlSite* s = form.find(control);
  if (!s)
    throw foundation::DispatchError(foundation::kErrInvalidArgument, "no control named '" + std::string(control) + "'");
  auto& ws = form.windows();
  ws.inputMouseMove(ws.clientToScreen(s->hwnd(), at));
  ws.inputMouseButton(win::VK_LBUTTON, true);
  ws.inputMouseButton(win::VK_LBUTTON, false);
  ws.processPending();
}

void click(Form& form, std::string_view control) {
  ControlSite* s = form.find(control);
  if (!s)
    throw foundation::DispatchError(foundation::kErrInvalidArgument, "no control named '" + std::string(control) + "'");
  const gfx::Rect r = s->rect();
  // The centre of the control in its own coordinates: a 100 by 30 control is clicked at (50, 15).
  click(form, control, {r.width() / 2, r.height() / 2});
}

void pressKey(Form& form, int virtualKey, char32_t character, Mods mods) {
  auto& ws = form.windows();
  // Modifiers go down in the order Shift, Ctrl, Alt and come up in reverse after the key, so
  // Ctrl+Shift gives Shift down, Ctrl down, key down and up, Ctrl up, Shift up.
  const std::pair<bool, int> keys[] = {{mods.shift, win::VK_SHIFT}, {mods.ctrl, win::VK_CONTROL}, {mods.alt, win::VK_MENU}};
  for (const auto& [on, vk] : keys)
    if (on) ws.inputKey(vk, true);
  ws.inputKey(virtualKey, true);
  // A character of 0 sends the key alone, with no character event.
  if (character) ws.inputChar(character);
  ws.inputKey(virtualKey, false);
  for (auto it = std::rbegin(keys); it != std::rend(keys); ++it)
    if (it->first) ws.inputKey(it->second, false);
  ws.processPending();
}

void typeText(Form& form, std::string_view utf8) {
  auto& ws = form.windows();
  for (char32_t ch : base::decodeUtf8(utf8)) {
    const int vk = keyForChar(ch);
    ws.inputKey(vk, true);
    // A newline is sent as a carriage return, as the Enter key produces.
    ws.inputChar(ch == '\n' ? U'\r' : ch);
    ws.inputKey(vk, false);
  }
  ws.processPending();
}

int keyForChar(char32_t ch) {
  // Letters use the uppercase code: 'a' gives 65, the same as 'A'.
  if (ch >= 'a' && ch <= 'z') return static_cast<int>(ch - 32);
  if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) return static_cast<int>(ch);
  switch (ch) {
    case ' ': return win::VK_SPACE;
    case '\n': case '\r': return win::VK_RETURN;
    case '\t': return win::VK_TAB;
    case ';': case ':': return 0xBA;
    case '=': case '+': return 0xBB;
    case ',': case '<': return 0xBC;
    case '-': case '_': return 0xBD;
    case '.': case '>': return 0xBE;
    case '/': case '?': return 0xBF;
    case '`': case '~': return 0xC0;
    case '[': case '{': return 0xDB;
    case '\\': case '|': return 0xDC;
    case ']': case '}': return 0xDD;
    case '\'': case '"': return 0xDE;
    default: break;
  }
  // A shifted digit maps to its digit key by its place in this string: '!' is at 1 and gives '1',
  // ')' is at 0 and gives '0'.
  static constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";
  // The guard keeps the cast to char from folding a wider code point onto an ASCII symbol.
  if (ch < 128) {
    const auto at = kShiftedDigits.find(static_cast<char>(ch));
    if (at != std::string_view::npos) return static_cast<int>('0' + at);
  }
  return 229;  // VK_PROCESSKEY: as an input method gives it
}

}  // namespace host::input
