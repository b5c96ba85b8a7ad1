#pragma once
// Message numbers, flags and records, with the platform's values so that code
// written against the platform reads the same here.

#include <cstdint>

#include "gfx/geometry.h"

namespace win {

using Hwnd = std::uint32_t;  // 0 is no window
using Msg = std::uint32_t;
using WParam = std::uint64_t;
using LParam = std::int64_t;
using LResult = std::int64_t;

inline constexpr Msg WM_CREATE = 0x0001;
inline constexpr Msg WM_DESTROY = 0x0002;
inline constexpr Msg WM_MOVE = 0x0003;
inline constexpr Msg WM_SIZE = 0x0005;
inline constexpr Msg WM_SETFOCUS = 0x0007;
inline constexpr Msg WM_KILLFOCUS = 0x0008;
inline constexpr Msg WM_ENABLE = 0x000A;
inline constexpr Msg WM_SETTEXT = 0x000C;
inline constexpr Msg WM_GETTEXT = 0x000D;
inline constexpr Msg WM_GETTEXTLENGTH = 0x000E;
inline constexpr Msg WM_PAINT = 0x000F;
inline constexpr Msg WM_CLOSE = 0x0010;
inline constexpr Msg WM_SHOWWINDOW = 0x0018;
inline constexpr Msg WM_SETCURSOR = 0x0020;
// Asked by windowFromPoint; HTTRANSPARENT lets the point fall through to the
// windows below (a transparent control that does not claim the point).
inline constexpr Msg WM_NCHITTEST = 0x0084;
inline constexpr LResult HTTRANSPARENT = -1;
inline constexpr LResult HTNOWHERE = 0;
inline constexpr LResult HTCLIENT = 1;
inline constexpr Msg WM_WINDOWPOSCHANGING = 0x0046;
inline constexpr Msg WM_WINDOWPOSCHANGED = 0x0047;
inline constexpr Msg WM_CONTEXTMENU = 0x007B;  // wParam: window, lParam: screen point (-1: from the keyboard)
inline constexpr Msg WM_SETFONT = 0x0030;
inline constexpr Msg WM_GETFONT = 0x0031;
inline constexpr Msg WM_KEYDOWN = 0x0100;
inline constexpr Msg WM_KEYUP = 0x0101;
inline constexpr Msg WM_CHAR = 0x0102;  // wParam: a Unicode code point
inline constexpr Msg WM_SYSKEYDOWN = 0x0104;
inline constexpr Msg WM_SYSKEYUP = 0x0105;
inline constexpr Msg WM_SYSCHAR = 0x0106;  // a character typed with Alt held (access keys)
inline constexpr Msg WM_COMMAND = 0x0111;  // wParam: notification code << 16 | id, lParam: the window
inline constexpr Msg WM_TIMER = 0x0113;
inline constexpr Msg WM_HSCROLL = 0x0114;
inline constexpr Msg WM_VSCROLL = 0x0115;
inline constexpr Msg WM_MOUSEMOVE = 0x0200;
inline constexpr Msg WM_LBUTTONDOWN = 0x0201;
inline constexpr Msg WM_LBUTTONUP = 0x0202;
inline constexpr Msg WM_LBUTTONDBLCLK = 0x0203;
inline constexpr Msg WM_RBUTTONDOWN = 0x0204;
inline constexpr Msg WM_RBUTTONUP = 0x0205;
inline constexpr Msg WM_RBUTTONDBLCLK = 0x0206;
inline constexpr Msg WM_MBUTTONDOWN = 0x0207;
inline constexpr Msg WM_MBUTTONUP = 0x0208;
inline constexpr Msg WM_MBUTTONDBLCLK = 0x0209;
inline constexpr Msg WM_CAPTURECHANGED = 0x0215;
inline constexpr Msg WM_CUT = 0x0300;
inline constexpr Msg WM_COPY = 0x0301;
inline constexpr Msg WM_PASTE = 0x0302;
inline constexpr Msg WM_CLEAR = 0x0303;
inline constexpr Msg WM_UNDO = 0x0304;
inline constexpr Msg WM_USER = 0x0400;

// Mouse-message wParam flags.
inline constexpr WParam MK_LBUTTON = 0x0001;
inline constexpr WParam MK_RBUTTON = 0x0002;
inline constexpr WParam MK_SHIFT = 0x0004;
inline constexpr WParam MK_CONTROL = 0x0008;
inline constexpr WParam MK_MBUTTON = 0x0010;

// Client coordinates of mouse messages packed in lParam, as the platform does
// (signed 16-bit x in the low word, y in the high word).
constexpr LParam makePointParam(int x, int y) {
  return static_cast<LParam>((static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16) |
                             static_cast<std::uint16_t>(x));
}
constexpr gfx::Point pointFromParam(LParam l) {
  return {static_cast<std::int16_t>(l & 0xFFFF), static_cast<std::int16_t>((l >> 16) & 0xFFFF)};
}

// Virtual key codes used in the system.
enum Vk : int {
  VK_LBUTTON = 0x01, VK_RBUTTON = 0x02, VK_MBUTTON = 0x04,
  VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11,
  VK_MENU = 0x12, VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22,
  VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27,
  VK_DOWN = 0x28, VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_APPS = 0x5D, VK_F1 = 0x70, VK_F10 = 0x79,
  VK_F12 = 0x7B,
};

// The record of WM_WINDOWPOSCHANGING / WM_WINDOWPOSCHANGED; lParam points at it.
// Changes a procedure makes to it during WM_WINDOWPOSCHANGING are honoured.
struct WindowPos {
  Hwnd hwnd = 0;
  Hwnd insertAfter = 0;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  std::uint32_t flags = 0;
};
inline constexpr std::uint32_t SWP_NOSIZE = 0x0001;
inline constexpr std::uint32_t SWP_NOMOVE = 0x0002;
inline constexpr std::uint32_t SWP_NOZORDER = 0x0004;
inline constexpr std::uint32_t SWP_NOACTIVATE = 0x0010;
inline constexpr std::uint32_t SWP_SHOWWINDOW = 0x0040;
inline constexpr std::uint32_t SWP_HIDEWINDOW = 0x0080;

// insertAfter values of setWindowPos besides a sibling's handle (no window
// ever gets one of these handles).
inline constexpr Hwnd HWND_TOP = 0;
inline constexpr Hwnd HWND_BOTTOM = 1;
inline constexpr Hwnd HWND_TOPMOST = 0xFFFFFFFF;
inline constexpr Hwnd HWND_NOTOPMOST = 0xFFFFFFFE;

// Window styles that matter here.
inline constexpr std::uint32_t WS_CHILD = 0x40000000;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000;
inline constexpr std::uint32_t WS_DISABLED = 0x08000000;
inline constexpr std::uint32_t WS_TABSTOP = 0x00010000;
inline constexpr std::uint32_t WS_POPUP = 0x80000000;
inline constexpr std::uint32_t WS_EX_TOPMOST = 0x00000008;
inline constexpr std::uint32_t WS_EX_TOOLWINDOW = 0x00000080;

// Message box styles and answers.
inline constexpr std::uint32_t MB_OK = 0x00;
inline constexpr std::uint32_t MB_ICONERROR = 0x10;  // "critical", style 16
inline constexpr std::uint32_t MB_ICONQUESTION = 0x20;
inline constexpr std::uint32_t MB_ICONWARNING = 0x30;
inline constexpr std::uint32_t MB_ICONINFORMATION = 0x40;
inline constexpr int IDOK = 1;

// Creation-hook codes.
inline constexpr int HCBT_CREATEWND = 3;

}  // namespace win
