#pragma once
// How real input becomes window-system input: SDL key codes to virtual keys,
// and the control characters that SDL sends no text for (its text input is
// decoded with base::decodeUtf8).

#pragma GCC visibility push(default)

#include <cstdint>
#include <optional>

namespace sdlfront {

// The virtual key of an SDL key code (SDL_Keycode), or nullopt for keys the
// window system has no code for.
std::optional<int> virtualKey(std::int32_t sdlKeycode);

// The character a key gives that SDL's text input leaves out: Enter 13, Tab 9,
// Esc 27, Backspace 8, and Ctrl+letter 1..26 as the platform gives them.
// Letters, digits and the space arrive as text input and give nullopt here.
std::optional<char32_t> controlCharacter(int vk, bool ctrl, bool alt);

}  // namespace sdlfront

#pragma GCC visibility pop
