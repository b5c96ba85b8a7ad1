#pragma once
// Popup menus: a top-level tool window above everything that holds the mouse
// and the keyboard while it is open. It is not modal (nothing here waits):
// the menu calls back with the chosen item after it has closed.
//
// Mouse: an item lights up under the pointer and a release over an enabled
// item chooses it; a press outside closes the menu. Keys: Up and Down (or
// Home and End) move the light over enabled items, Enter chooses and Esc
// closes (on their characters, so only their releases reach the window
// below), Alt closes, a character chooses the item whose access key ("&x")
// it is.

#pragma GCC visibility push(default)

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "win/window_system.h"

namespace win {

inline constexpr const char* kMenuClass = "#32768";

struct MenuItem {
  std::string text;  // "&" marks the access key
  std::uint32_t id = 0;
  bool enabled = true;
  bool separator = false;
};

// Opens a menu with its top-left corner at `screen` (moved to stay on the
// screen), closing any other menu first. `chosen` runs with the item's id
// once the menu has closed; closing without a choice runs nothing. Returns
// the menu window (0 when there are no items).
Hwnd openPopupMenu(WindowSystem& ws, Hwnd owner, gfx::Point screen, std::vector<MenuItem> items,
                   std::function<void(std::uint32_t id)> chosen);
// Closes the open menu without a choice.
void closePopupMenu(WindowSystem& ws);
// The open menu's items (empty when none is open).
std::vector<MenuItem> openMenuItems(const WindowSystem& ws);
// Chooses the open menu's enabled item whose text, without "&" and in any
// case, is `text` (as a click would). False when there is none.
bool chooseMenuItem(WindowSystem& ws, std::string_view text);

}  // namespace win

#pragma GCC visibility pop
