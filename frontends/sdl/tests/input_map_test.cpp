/*
 * Tests the keyboard mapping. virtualKey turns SDL keycodes into window-system virtual-key codes,
 * or gives nothing for keys without one. controlCharacter gives the character a key produces only
 * where SDL's text input will not send it: control keys and Ctrl+letter.
 */
#include "sdlfront/input_map.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "win/messages.h"

namespace {

using sdlfront::controlCharacter;
using sdlfront::virtualKey;

TEST(InputMap, KeysBecomeTheirVirtualKeys) {
  struct Case {
    SDL_Keycode sdl;
    int vk;
  };
  // Letters map to upper-case 'A' to 'Z' and digits to '0' to '9'. Left and right Shift, Ctrl and
  // Alt each collapse to one code, keypad Enter becomes VK_RETURN, and keypad digits map to the
  // consecutive codes 0x60 to 0x69.
  const Case cases[] = {
      {SDLK_a, 'A'},
      {SDLK_o, 'O'},
      {SDLK_z, 'Z'},
      {SDLK_0, '0'},
      {SDLK_9, '9'},
      {SDLK_F1, win::VK_F1},
      {SDLK_F12, win::VK_F12},
      {SDLK_LEFT, win::VK_LEFT},
      {SDLK_UP, win::VK_UP},
      {SDLK_RIGHT, win::VK_RIGHT},
      {SDLK_DOWN, win::VK_DOWN},
      {SDLK_HOME, win::VK_HOME},
      {SDLK_END, win::VK_END},
      {SDLK_PAGEUP, win::VK_PRIOR},
      {SDLK_PAGEDOWN, win::VK_NEXT},
      {SDLK_INSERT, win::VK_INSERT},
      {SDLK_DELETE, win::VK_DELETE},
      {SDLK_RETURN, win::VK_RETURN},
      {SDLK_KP_ENTER, win::VK_RETURN},
      {SDLK_ESCAPE, win::VK_ESCAPE},
      {SDLK_TAB, win::VK_TAB},
      {SDLK_SPACE, win::VK_SPACE},
      {SDLK_BACKSPACE, win::VK_BACK},
      {SDLK_LSHIFT, win::VK_SHIFT},
      {SDLK_RSHIFT, win::VK_SHIFT},
      {SDLK_LCTRL, win::VK_CONTROL},
      {SDLK_RCTRL, win::VK_CONTROL},
      {SDLK_LALT, win::VK_MENU},
      {SDLK_RALT, win::VK_MENU},
      {SDLK_KP_0, 0x60},
      {SDLK_KP_9, 0x69},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.sdl));
    // ASSERT ends the loop on the first missing mapping, before the next line dereferences the
    // empty optional.
    ASSERT_TRUE(virtualKey(c.sdl).has_value());
    EXPECT_EQ(*virtualKey(c.sdl), c.vk);
  }
  // Keys without a code are left out rather than guessed.
  EXPECT_FALSE(virtualKey(SDLK_CAPSLOCK).has_value());
  EXPECT_FALSE(virtualKey(SDLK_F13).has_value());
  EXPECT_FALSE(virtualKey(SDLK_UNKNOWN).has_value());
}

TEST(InputMap, OnlyKeysWithoutTextInputGiveCharacters) {
  struct Case {
    int vk;
    bool ctrl, alt;
    std::optional<char32_t> ch;
  };
  // Ctrl with a letter gives that letter's control code ('A' 1, 'V' 22, 'Z' 26). Ctrl with a
  // digit, or Ctrl with Alt, gives none. Plain letters, digits, space and arrows give none either.
  const Case cases[] = {
      {win::VK_RETURN, false, false, U'\r'},
      {win::VK_TAB, false, false, U'\t'},
      {win::VK_ESCAPE, false, false, U'\x1b'},
      {win::VK_BACK, false, false, U'\b'},
      {'A', false, false, std::nullopt},  // arrives as text input
      {'7', false, false, std::nullopt},
      {win::VK_SPACE, false, false, std::nullopt},
      {win::VK_LEFT, false, false, std::nullopt},
      {'A', true, false, U'\x01'},
      {'V', true, false, U'\x16'},  // Ctrl+V as the platform types it
      {'Z', true, false, U'\x1a'},
      {'Q', true, true, std::nullopt},  // AltGr: the layout's character comes as text
      {'5', true, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vk);
    EXPECT_EQ(controlCharacter(c.vk, c.ctrl, c.alt), c.ch);
  }
}

}  // namespace
