#pragma once
// How real input becomes window-system input: SDL key codes to virtual keys,
// the control characters that SDL sends no text for, and UTF-8 text to code
// points.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace sdlfront {

// The virtual key of an SDL key code (SDL_Keycode), or nullopt for keys the
// window system has no code for.
std::optional<int> virtualKey(std::int32_t sdlKeycode);

// The character a key gives that SDL's text input leaves out: Enter 13, Tab 9,
// Esc 27, Backspace 8, and Ctrl+letter 1..26 as the platform gives them.
// Letters, digits and the space arrive as text input and give nullopt here.
std::optional<char32_t> controlCharacter(int vk, bool ctrl, bool alt);

// The code points of UTF-8 text; a malformed sequence gives U+FFFD and the
// decoding goes on after it.
std::vector<char32_t> decodeUtf8(std::string_view text);

}  // namespace sdlfront
