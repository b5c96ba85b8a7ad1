#pragma once
// Window composition: what the user sees of a window and its children, drawn
// from their surfaces in z-order with shapes honoured. Forms compose
// themselves this way (Form::compose, with their back colour first); the
// front-ends use it for the window system's other top-level windows (drop-down
// lists, the tooltip window).

#pragma GCC visibility push(default)

#include "gfx/objects.h"
#include "win/window_system.h"

namespace host {

// Copies hwnd's surface into `out` with its (0, 0) at `at`, within `clip`
// (out's pixels), leaving out the pixels outside its shape.
void drawWindowSurface(const win::WindowSystem& ws, win::Hwnd hwnd, gfx::Bitmap& out, gfx::Point at,
                       const gfx::Rect& clip);

// Draws the visible windows below `parent`, each over the ones before it,
// `origin` being where the parent's client (0, 0) lands. Stops before
// `stopAt` (0: never) and returns true when it did.
bool drawWindowTree(const win::WindowSystem& ws, win::Hwnd parent, gfx::Bitmap& out, gfx::Point origin,
                    const gfx::Rect& clip, win::Hwnd stopAt = 0);

// A top-level window's client area as shown: its surface, then its children.
// Null for a window that does not exist.
gfx::BitmapPtr composeWindow(const win::WindowSystem& ws, win::Hwnd hwnd);

// Whether top-level window `hwnd` belongs to top-level window `top`: owned by
// it or by a window inside it, directly or through other such windows.
bool ownedBy(const win::WindowSystem& ws, win::Hwnd hwnd, win::Hwnd top);

// Draws the visible top-level windows owned by `top` (drop-down lists, the
// tooltip window, popup menus), bottom of the z-order first, each at its
// screen position; `screenOrigin` is where out's (0, 0) lies on the screen.
void drawOwnedWindows(const win::WindowSystem& ws, win::Hwnd top, gfx::Bitmap& out, gfx::Point screenOrigin);

}  // namespace host

#pragma GCC visibility pop
