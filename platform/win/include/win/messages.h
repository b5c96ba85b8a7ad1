#pragma once
// Message numbers, flags and records, with the platform's values so that code
// written against the platform reads the same here.

#pragma GCC visibility push(default)

#include <cstdint>

#include "base/window_messages.h"
#include "gfx/geometry.h"

namespace win {

using Hwnd = std::uint32_t;  // 0 is no window
using Msg = std::uint32_t;
using WParam = std::uint64_t;
using LParam = std::int64_t;
using LResult = std::int64_t;

// The numbers themselves come from the one shared list.
using namespace winmsg;

constexpr gfx::Point pointFromParam(LParam l) { return {pointParamX(l), pointParamY(l)}; }

// Virtual key codes used in the system.
enum Vk : int {
  VK_LBUTTON = 0x01, VK_RBUTTON = 0x02, VK_MBUTTON = 0x04,
  VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11,
  VK_MENU = 0x12, VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22,
  VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27,
  VK_DOWN = 0x28, VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_APPS = 0x5D, VK_F1 = 0x70, VK_F10 = 0x79,
  VK_F12 = 0x7B,
};


// Message box styles and answers.
inline constexpr std::uint32_t MB_OK = 0x00;
inline constexpr std::uint32_t MB_ICONERROR = 0x10;  // "critical", style 16
inline constexpr std::uint32_t MB_ICONQUESTION = 0x20;
inline constexpr std::uint32_t MB_ICONWARNING = 0x30;
inline constexpr std::uint32_t MB_ICONINFORMATION = 0x40;
inline constexpr int IDOK = 1;

}  // namespace win

#pragma GCC visibility pop
