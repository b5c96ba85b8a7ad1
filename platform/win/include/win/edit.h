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

#pragma GCC visibility push(default)

#include <cstdint>

#include "win/scroll_bar.h"
#include "win/window_system.h"

namespace win {

inline constexpr const char* kEditClass = "Edit";

// Styles, messages and notifications: ES_*, EM_*, EN_* in base/window_messages.h.
inline constexpr int kEditScrollBarSize = kScrollBarSize;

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

#pragma GCC visibility pop
