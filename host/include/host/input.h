#pragma once
// Input for tests and demos, given as a user gives it and as scenario scripts
// give it: through the window system's input, so capture, focus, the form's
// key preview and the controls' own handling all take part.

#pragma GCC visibility push(default)

#include <string_view>

#include "gfx/geometry.h"
#include "host/form.h"

namespace host::input {

struct Mods {
  bool shift = false, ctrl = false, alt = false;
};

// The pointer to a point of the form's client area.
void moveTo(Form& form, gfx::Point client);
// The pointer to the middle of the control (or to `at`, in its own pixels),
// then the left button down and up there. DispatchError 5 for no such control.
void click(Form& form, std::string_view control);
void click(Form& form, std::string_view control, gfx::Point at);
// The modifiers down, the key down, `character` when there is one (0: none),
// the key up, the modifiers up.
void pressKey(Form& form, int virtualKey, char32_t character = 0, Mods mods = {});
// For each character: its key down, the character, the key up (a line break
// as Enter with 13; characters without a key of their own as an input method
// gives them, with the key 229).
void typeText(Form& form, std::string_view utf8);
// The key a US keyboard types a character with.
int keyForChar(char32_t ch);

}  // namespace host::input

#pragma GCC visibility pop
