#pragma once
// The picture of a top-level window as the user sees it: its surface with
// every visible child window drawn over it in z-order, shapes honoured.
// The container's composition (host/compose.h), under the front-end's name.

#pragma GCC visibility push(default)

#include "gfx/objects.h"
#include "win/window_system.h"

namespace sdlfront {

gfx::BitmapPtr composeWindow(const win::WindowSystem& ws, win::Hwnd hwnd);

}  // namespace sdlfront

#pragma GCC visibility pop
