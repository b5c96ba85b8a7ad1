/*
 * Hands window composition to the host's compositor for this front-end's callers.
 */
#include "sdlfront/compose.h"

#include "host/compose.h"

namespace sdlfront {

gfx::BitmapPtr composeWindow(const win::WindowSystem& ws, win::Hwnd hwnd) { return host::composeWindow(ws, hwnd); }

}  // namespace sdlfront
