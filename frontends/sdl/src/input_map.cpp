#include "sdlfront/input_map.h"

#include <SDL.h>

#include "win/messages.h"

namespace sdlfront {

namespace {

constexpr int kVkNumpad0 = 0x60;

struct KeyPair {
  SDL_Keycode sdl;
  int vk;
};

// Keys whose SDL code does not follow from a range.
constexpr KeyPair kNamedKeys[] = {
    {SDLK_RETURN, win::VK_RETURN}, {SDLK_KP_ENTER, win::VK_RETURN}, {SDLK_ESCAPE, win::VK_ESCAPE},
    {SDLK_TAB, win::VK_TAB},       {SDLK_SPACE, win::VK_SPACE},     {SDLK_BACKSPACE, win::VK_BACK},
    {SDLK_LEFT, win::VK_LEFT},     {SDLK_RIGHT, win::VK_RIGHT},     {SDLK_UP, win::VK_UP},
    {SDLK_DOWN, win::VK_DOWN},     {SDLK_HOME, win::VK_HOME},       {SDLK_END, win::VK_END},
    {SDLK_PAGEUP, win::VK_PRIOR},  {SDLK_PAGEDOWN, win::VK_NEXT},   {SDLK_INSERT, win::VK_INSERT},
    {SDLK_DELETE, win::VK_DELETE}, {SDLK_LSHIFT, win::VK_SHIFT},    {SDLK_RSHIFT, win::VK_SHIFT},
    {SDLK_LCTRL, win::VK_CONTROL}, {SDLK_RCTRL, win::VK_CONTROL},   {SDLK_LALT, win::VK_MENU},
    {SDLK_RALT, win::VK_MENU},     {SDLK_KP_0, kVkNumpad0},         {SDLK_KP_1, kVkNumpad0 + 1},
    {SDLK_KP_2, kVkNumpad0 + 2},   {SDLK_KP_3, kVkNumpad0 + 3},     {SDLK_KP_4, kVkNumpad0 + 4},
    {SDLK_KP_5, kVkNumpad0 + 5},   {SDLK_KP_6, kVkNumpad0 + 6},     {SDLK_KP_7, kVkNumpad0 + 7},
    {SDLK_KP_8, kVkNumpad0 + 8},   {SDLK_KP_9, kVkNumpad0 + 9},
};

}  // namespace

std::optional<int> virtualKey(std::int32_t sdlKeycode) {
  // SDL's letters are the lower-case ASCII codes, the platform's the upper-case.
  if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z) return 'A' + (sdlKeycode - SDLK_a);
  if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9) return '0' + (sdlKeycode - SDLK_0);
  if (sdlKeycode >= SDLK_F1 && sdlKeycode <= SDLK_F12) return win::VK_F1 + (sdlKeycode - SDLK_F1);
  for (const KeyPair& k : kNamedKeys)
    if (k.sdl == sdlKeycode) return k.vk;
  return std::nullopt;
}

std::optional<char32_t> controlCharacter(int vk, bool ctrl, bool alt) {
  switch (vk) {
    case win::VK_RETURN:
      return U'\r';
    case win::VK_TAB:
      return U'\t';
    case win::VK_ESCAPE:
      return U'\x1b';
    case win::VK_BACK:
      return U'\b';
    default:
      break;
  }
  // Ctrl+letter gives no text from SDL; the platform gives 1..26. With Alt as
  // well (AltGr on many layouts) the text input brings the character.
  if (ctrl && !alt && vk >= 'A' && vk <= 'Z') return static_cast<char32_t>(vk - 'A' + 1);
  return std::nullopt;
}

}  // namespace sdlfront
