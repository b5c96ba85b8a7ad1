#pragma once
// The platform's message vocabulary: message numbers, flags and styles with
// the platform's values, so that code written against the platform reads the
// same here. The window system and the controls' view of it both take their
// numbers from this one list.

#pragma GCC visibility push(default)

#include <cstdint>
#include <string>

namespace winmsg {

// Messages.
inline constexpr std::uint32_t WM_CREATE = 0x0001;
inline constexpr std::uint32_t WM_DESTROY = 0x0002;
inline constexpr std::uint32_t WM_MOVE = 0x0003;
inline constexpr std::uint32_t WM_SIZE = 0x0005;
inline constexpr std::uint32_t WM_SETFOCUS = 0x0007;
inline constexpr std::uint32_t WM_KILLFOCUS = 0x0008;
inline constexpr std::uint32_t WM_ENABLE = 0x000A;
inline constexpr std::uint32_t WM_SETTEXT = 0x000C;
inline constexpr std::uint32_t WM_GETTEXT = 0x000D;
inline constexpr std::uint32_t WM_GETTEXTLENGTH = 0x000E;
inline constexpr std::uint32_t WM_PAINT = 0x000F;
inline constexpr std::uint32_t WM_CLOSE = 0x0010;
inline constexpr std::uint32_t WM_SHOWWINDOW = 0x0018;
inline constexpr std::uint32_t WM_SETCURSOR = 0x0020;
// Asked by windowFromPoint; HTTRANSPARENT lets the point fall through to the
// windows below (a transparent control that does not claim the point).
inline constexpr std::uint32_t WM_NCHITTEST = 0x0084;
inline constexpr std::int64_t HTTRANSPARENT = -1;
inline constexpr std::int64_t HTNOWHERE = 0;
inline constexpr std::int64_t HTCLIENT = 1;
inline constexpr std::uint32_t WM_WINDOWPOSCHANGING = 0x0046;
inline constexpr std::uint32_t WM_WINDOWPOSCHANGED = 0x0047;
inline constexpr std::uint32_t WM_CONTEXTMENU = 0x007B;  // wParam: window, lParam: screen point (-1: from the keyboard)
inline constexpr std::uint32_t WM_SETFONT = 0x0030;
inline constexpr std::uint32_t WM_GETFONT = 0x0031;
inline constexpr std::uint32_t WM_KEYDOWN = 0x0100;
inline constexpr std::uint32_t WM_KEYUP = 0x0101;
inline constexpr std::uint32_t WM_CHAR = 0x0102;  // wParam: a Unicode code point
inline constexpr std::uint32_t WM_SYSKEYDOWN = 0x0104;
inline constexpr std::uint32_t WM_SYSKEYUP = 0x0105;
inline constexpr std::uint32_t WM_SYSCHAR = 0x0106;  // a character typed with Alt held (access keys)
inline constexpr std::uint32_t WM_COMMAND = 0x0111;  // wParam: notification code << 16 | id, lParam: the window
inline constexpr std::uint32_t WM_TIMER = 0x0113;
inline constexpr std::uint32_t WM_HSCROLL = 0x0114;
inline constexpr std::uint32_t WM_VSCROLL = 0x0115;
inline constexpr std::uint32_t WM_MOUSEMOVE = 0x0200;
inline constexpr std::uint32_t WM_LBUTTONDOWN = 0x0201;
inline constexpr std::uint32_t WM_LBUTTONUP = 0x0202;
inline constexpr std::uint32_t WM_LBUTTONDBLCLK = 0x0203;
inline constexpr std::uint32_t WM_RBUTTONDOWN = 0x0204;
inline constexpr std::uint32_t WM_RBUTTONUP = 0x0205;
inline constexpr std::uint32_t WM_RBUTTONDBLCLK = 0x0206;
inline constexpr std::uint32_t WM_MBUTTONDOWN = 0x0207;
inline constexpr std::uint32_t WM_MBUTTONUP = 0x0208;
inline constexpr std::uint32_t WM_MBUTTONDBLCLK = 0x0209;
inline constexpr std::uint32_t WM_CAPTURECHANGED = 0x0215;
inline constexpr std::uint32_t WM_CUT = 0x0300;
inline constexpr std::uint32_t WM_COPY = 0x0301;
inline constexpr std::uint32_t WM_PASTE = 0x0302;
inline constexpr std::uint32_t WM_CLEAR = 0x0303;
inline constexpr std::uint32_t WM_UNDO = 0x0304;
inline constexpr std::uint32_t WM_USER = 0x0400;

// Mouse-message wParam flags.
inline constexpr std::uint64_t MK_LBUTTON = 0x0001;
inline constexpr std::uint64_t MK_RBUTTON = 0x0002;
inline constexpr std::uint64_t MK_SHIFT = 0x0004;
inline constexpr std::uint64_t MK_CONTROL = 0x0008;
inline constexpr std::uint64_t MK_MBUTTON = 0x0010;

// Client coordinates of mouse messages packed in lParam, as the platform does
// (signed 16-bit x in the low word, y in the high word).
constexpr std::int64_t makePointParam(int x, int y) {
  return static_cast<std::int64_t>((static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16) |
                                   static_cast<std::uint16_t>(x));
}
constexpr int pointParamX(std::int64_t l) { return static_cast<std::int16_t>(l & 0xFFFF); }
constexpr int pointParamY(std::int64_t l) { return static_cast<std::int16_t>((l >> 16) & 0xFFFF); }

// The record of WM_WINDOWPOSCHANGING / WM_WINDOWPOSCHANGED; lParam points at it.
// Changes a procedure makes to it during WM_WINDOWPOSCHANGING are honoured.
struct WindowPos {
  std::uint32_t hwnd = 0;
  std::uint32_t insertAfter = 0;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  std::uint32_t flags = 0;
};

// Flags of WM_WINDOWPOSCHANGING / WM_WINDOWPOSCHANGED and setWindowPos.
inline constexpr std::uint32_t SWP_NOSIZE = 0x0001;
inline constexpr std::uint32_t SWP_NOMOVE = 0x0002;
inline constexpr std::uint32_t SWP_NOZORDER = 0x0004;
inline constexpr std::uint32_t SWP_NOACTIVATE = 0x0010;
inline constexpr std::uint32_t SWP_SHOWWINDOW = 0x0040;
inline constexpr std::uint32_t SWP_HIDEWINDOW = 0x0080;

// insertAfter values of setWindowPos besides a sibling's handle (no window
// ever gets one of these handles).
inline constexpr std::uint32_t HWND_TOP = 0;
inline constexpr std::uint32_t HWND_BOTTOM = 1;
inline constexpr std::uint32_t HWND_TOPMOST = 0xFFFFFFFF;
inline constexpr std::uint32_t HWND_NOTOPMOST = 0xFFFFFFFE;

// Window styles that matter here.
inline constexpr std::uint32_t WS_CHILD = 0x40000000;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000;
inline constexpr std::uint32_t WS_DISABLED = 0x08000000;
inline constexpr std::uint32_t WS_TABSTOP = 0x00010000;
inline constexpr std::uint32_t WS_POPUP = 0x80000000;
// A multi-line edit with WS_HSCROLL does not wrap; the bars take their room
// from the formatting rectangle.
inline constexpr std::uint32_t WS_HSCROLL = 0x00100000;
inline constexpr std::uint32_t WS_VSCROLL = 0x00200000;
inline constexpr std::uint32_t WS_EX_TOPMOST = 0x00000008;
inline constexpr std::uint32_t WS_EX_TOOLWINDOW = 0x00000080;

// Creation-hook codes.
inline constexpr int HCBT_CREATEWND = 3;

// Scroll requests (WM_VSCROLL, WM_HSCROLL; the edit's EM_SCROLL too): the
// code in the low word, a thumb's position in the high word.
inline constexpr std::uint64_t SB_LINEUP = 0, SB_LINEDOWN = 1, SB_PAGEUP = 2, SB_PAGEDOWN = 3;
inline constexpr std::uint64_t SB_LINELEFT = 0, SB_LINERIGHT = 1, SB_PAGELEFT = 2, SB_PAGERIGHT = 3;
inline constexpr std::uint64_t SB_THUMBPOSITION = 4, SB_THUMBTRACK = 5, SB_TOP = 6, SB_BOTTOM = 7,
                               SB_ENDSCROLL = 8;

// The standard edit window's styles.
inline constexpr std::uint32_t ES_LEFT = 0x0000;
inline constexpr std::uint32_t ES_CENTER = 0x0001;
inline constexpr std::uint32_t ES_RIGHT = 0x0002;
inline constexpr std::uint32_t ES_MULTILINE = 0x0004;
inline constexpr std::uint32_t ES_PASSWORD = 0x0020;
inline constexpr std::uint32_t ES_AUTOVSCROLL = 0x0040;
inline constexpr std::uint32_t ES_AUTOHSCROLL = 0x0080;
inline constexpr std::uint32_t ES_NOHIDESEL = 0x0100;
inline constexpr std::uint32_t ES_READONLY = 0x0800;
inline constexpr std::uint32_t ES_WANTRETURN = 0x1000;

// The edit window's messages.
inline constexpr std::uint32_t EM_GETSEL = 0x00B0;        // start | end << 32; wParam/lParam: optional std::uint32_t*
inline constexpr std::uint32_t EM_SETSEL = 0x00B1;        // anchor, caret; -1 as start clears, -1 as end = text end
inline constexpr std::uint32_t EM_GETRECT = 0x00B2;       // lParam: gfx::Rect*
inline constexpr std::uint32_t EM_SETRECT = 0x00B3;       // lParam: const gfx::Rect* (null: the default)
inline constexpr std::uint32_t EM_SCROLL = 0x00B5;        // wParam: SB_LINEUP...SB_PAGEDOWN
inline constexpr std::uint32_t EM_LINESCROLL = 0x00B6;    // wParam: characters, lParam: lines
inline constexpr std::uint32_t EM_SCROLLCARET = 0x00B7;
inline constexpr std::uint32_t EM_GETMODIFY = 0x00B8;
inline constexpr std::uint32_t EM_SETMODIFY = 0x00B9;
inline constexpr std::uint32_t EM_GETLINECOUNT = 0x00BA;
inline constexpr std::uint32_t EM_LINEINDEX = 0x00BB;     // wParam: line (-1: the caret's); -1 when past the end
inline constexpr std::uint32_t EM_LINELENGTH = 0x00C1;    // wParam: a character of the line (-1: the caret's)
inline constexpr std::uint32_t EM_REPLACESEL = 0x00C2;    // wParam: can undo, lParam: const char*
inline constexpr std::uint32_t EM_LIMITTEXT = 0x00C5;     // wParam: limit (0: none); negative: refused (0)
inline constexpr std::uint32_t EM_CANUNDO = 0x00C6;
inline constexpr std::uint32_t EM_UNDO = 0x00C7;
inline constexpr std::uint32_t EM_LINEFROMCHAR = 0x00C9;  // wParam: character (-1: the selection start's)
inline constexpr std::uint32_t EM_SETPASSWORDCHAR = 0x00CC;  // wParam: code point, 0 for none (single-line)
inline constexpr std::uint32_t EM_EMPTYUNDOBUFFER = 0x00CD;
inline constexpr std::uint32_t EM_GETFIRSTVISIBLELINE = 0x00CE;  // single-line: first visible character
inline constexpr std::uint32_t EM_SETREADONLY = 0x00CF;
inline constexpr std::uint32_t EM_GETPASSWORDCHAR = 0x00D2;
inline constexpr std::uint32_t EM_GETLIMITTEXT = 0x00D5;
inline constexpr std::uint32_t EM_POSFROMCHAR = 0x00D6;   // wParam: character; packed client point
inline constexpr std::uint32_t EM_CHARFROMPOS = 0x00D7;   // lParam: packed point; character | line << 32
// Our own, for what the platform asks the parent for (WM_CTLCOLOREDIT) or
// keeps elsewhere.
inline constexpr std::uint32_t EM_SETCOLORS = 0x00E0;     // wParam: text colour, lParam: background (0x00RRGGBB)
inline constexpr std::uint32_t EM_SETIMEMODE = 0x00E1;    // stored for the input method
inline constexpr std::uint32_t EM_GETIMEMODE = 0x00E2;
inline constexpr std::uint32_t EM_SETSELECTALLKEY = 0x00E3;  // wParam: Ctrl+A selects all
inline constexpr std::uint32_t EM_SETNOTIFYWINDOW = 0x00E4;  // wParam: who gets WM_COMMAND (0: the parent)
// The last change of the text, so that a parent keeping something per line
// need not read the whole text again: returns the change counter (one more
// for every change of the text since the window was made); lParam: optional
// EditChange*, filled in.
inline constexpr std::uint32_t EM_GETLASTCHANGE = 0x00E5;
// Characters [from, to) of the text (clamped), into the string.
inline constexpr std::uint32_t EM_GETRANGETEXT = 0x00E6;  // lParam: EditRangeText*; returns the bytes copied

// What EM_GETLASTCHANGE reports, in characters: `removed` characters at
// `start` were replaced by `inserted` others. A counter more than one past
// the one last seen means changes in between that the report does not cover.
struct EditChange {
  std::uint64_t serial = 0;
  std::uint64_t start = 0;
  std::uint64_t removed = 0;
  std::uint64_t inserted = 0;
};
struct EditRangeText {
  std::uint64_t from = 0;
  std::uint64_t to = 0;
  std::string* text = nullptr;
};

// The edit window's notifications: WM_COMMAND to the parent, wParam = code
// << 16, lParam = the edit.
inline constexpr std::uint32_t EN_SETFOCUS = 0x0100;
inline constexpr std::uint32_t EN_KILLFOCUS = 0x0200;
inline constexpr std::uint32_t EN_CHANGE = 0x0300;
inline constexpr std::uint32_t EN_MAXTEXT = 0x0501;
inline constexpr std::uint32_t EN_HSCROLL = 0x0601;
inline constexpr std::uint32_t EN_VSCROLL = 0x0602;

}  // namespace winmsg

#pragma GCC visibility pop
