#pragma once
// The standard edit window: a window class ("Edit") whose procedure edits a
// single- or multi-line text. Anything may subclass it with setWindowProc;
// paste, copy, cut, clear and undo always go through the window's current
// procedure as WM_PASTE, WM_COPY, WM_CUT, WM_CLEAR and WM_UNDO, so a
// replaced procedure can take them over.
//
// Positions, lengths and limits count characters; the text is UTF-8. In a
// multi-line edit lines end in CR LF (two characters). "Lines" in the EM_
// messages are the lines as shown (a wrapped line counts once per row).

#include <cstdint>

#include "win/scroll_bar.h"
#include "win/window_system.h"

namespace win {

inline constexpr const char* kEditClass = "Edit";

// Styles.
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
// A multi-line edit with WS_HSCROLL does not wrap; the bars take their room
// from the formatting rectangle.
inline constexpr std::uint32_t WS_HSCROLL = 0x00100000;
inline constexpr std::uint32_t WS_VSCROLL = 0x00200000;
inline constexpr int kEditScrollBarSize = kScrollBarSize;

// Messages (the platform's numbers).
inline constexpr Msg EM_GETSEL = 0x00B0;        // start | end << 32; wParam/lParam: optional std::uint32_t*
inline constexpr Msg EM_SETSEL = 0x00B1;        // anchor, caret; -1 as start clears, -1 as end = text end
inline constexpr Msg EM_GETRECT = 0x00B2;       // lParam: gfx::Rect*
inline constexpr Msg EM_SETRECT = 0x00B3;       // lParam: const gfx::Rect* (null: the default)
inline constexpr Msg EM_SCROLL = 0x00B5;        // wParam: SB_LINEUP...SB_PAGEDOWN
inline constexpr Msg EM_LINESCROLL = 0x00B6;    // wParam: characters, lParam: lines
inline constexpr Msg EM_SCROLLCARET = 0x00B7;
inline constexpr Msg EM_GETMODIFY = 0x00B8;
inline constexpr Msg EM_SETMODIFY = 0x00B9;
inline constexpr Msg EM_GETLINECOUNT = 0x00BA;
inline constexpr Msg EM_LINEINDEX = 0x00BB;     // wParam: line (-1: the caret's); -1 when past the end
inline constexpr Msg EM_LINELENGTH = 0x00C1;    // wParam: a character of the line (-1: the caret's)
inline constexpr Msg EM_REPLACESEL = 0x00C2;    // wParam: can undo, lParam: const char*
inline constexpr Msg EM_LIMITTEXT = 0x00C5;     // wParam: limit (0: none); negative: refused (0)
inline constexpr Msg EM_CANUNDO = 0x00C6;
inline constexpr Msg EM_UNDO = 0x00C7;
inline constexpr Msg EM_LINEFROMCHAR = 0x00C9;  // wParam: character (-1: the selection start's)
inline constexpr Msg EM_SETPASSWORDCHAR = 0x00CC;  // wParam: code point, 0 for none (single-line)
inline constexpr Msg EM_EMPTYUNDOBUFFER = 0x00CD;
inline constexpr Msg EM_GETFIRSTVISIBLELINE = 0x00CE;  // single-line: first visible character
inline constexpr Msg EM_SETREADONLY = 0x00CF;
inline constexpr Msg EM_GETPASSWORDCHAR = 0x00D2;
inline constexpr Msg EM_GETLIMITTEXT = 0x00D5;
inline constexpr Msg EM_POSFROMCHAR = 0x00D6;   // wParam: character; packed client point
inline constexpr Msg EM_CHARFROMPOS = 0x00D7;   // lParam: packed point; character | line << 32
// Our own, for what the platform asks the parent for (WM_CTLCOLOREDIT) or
// keeps elsewhere.
inline constexpr Msg EM_SETCOLORS = 0x00E0;     // wParam: text colour, lParam: background (0x00RRGGBB)
inline constexpr Msg EM_SETIMEMODE = 0x00E1;    // stored for the input method
inline constexpr Msg EM_GETIMEMODE = 0x00E2;
inline constexpr Msg EM_SETSELECTALLKEY = 0x00E3;  // wParam: Ctrl+A selects all
inline constexpr Msg EM_SETNOTIFYWINDOW = 0x00E4;  // wParam: who gets WM_COMMAND (0: the parent)

// Scroll requests (WM_VSCROLL, WM_HSCROLL, EM_SCROLL): SB_ codes in win/scroll_bar.h.

// Notifications: WM_COMMAND to the parent, wParam = code << 16, lParam = the edit.
inline constexpr std::uint32_t EN_SETFOCUS = 0x0100;
inline constexpr std::uint32_t EN_KILLFOCUS = 0x0200;
inline constexpr std::uint32_t EN_CHANGE = 0x0300;
inline constexpr std::uint32_t EN_MAXTEXT = 0x0501;
inline constexpr std::uint32_t EN_HSCROLL = 0x0601;
inline constexpr std::uint32_t EN_VSCROLL = 0x0602;

// The caret blinks at the platform's rate on the window system's clock.
inline constexpr std::uint32_t kCaretBlinkMs = 530;

// A fresh edit procedure with its own text; the window's style (ES_*) is read
// at the first message. Windows created with the class name "Edit" and no
// procedure get one.
WndProc makeEditProc(WindowSystem& ws);

// The context menu's commands, in order (the menu's item ids).
inline constexpr std::uint32_t kEditMenuUndo = 1;
inline constexpr std::uint32_t kEditMenuCut = 2;
inline constexpr std::uint32_t kEditMenuCopy = 3;
inline constexpr std::uint32_t kEditMenuPaste = 4;
inline constexpr std::uint32_t kEditMenuDelete = 5;
inline constexpr std::uint32_t kEditMenuSelectAll = 6;

}  // namespace win
