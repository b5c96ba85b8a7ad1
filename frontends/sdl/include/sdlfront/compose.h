#pragma once
// The picture of a top-level window as the user sees it: its surface with
// every visible child window drawn over it in z-order, shapes honoured.
// (Forms compose themselves with Form::compose; this is for the window
// system's other top-level windows: drop-down lists, the tooltip window.)

#include "gfx/objects.h"
#include "win/window_system.h"

namespace sdlfront {

gfx::BitmapPtr composeWindow(const win::WindowSystem& ws, win::Hwnd hwnd);

}  // namespace sdlfront
