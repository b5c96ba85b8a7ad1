#pragma once
// The headless front-end: a form composed into pictures and PNG files,
// without a screen.

#pragma GCC visibility push(default)

#include <filesystem>
#include <string>

#include "gfx/objects.h"
#include "host/control_site.h"
#include "host/form.h"

namespace headless {

// A control's window in the form's client pixels (also for controls placed
// inside container controls).
gfx::Rect controlRectInForm(const host::ControlSite& site);

// A copy of part of a bitmap; the part is clipped to the bitmap.
gfx::BitmapPtr crop(const gfx::Bitmap& bitmap, const gfx::Rect& part);

// The form as the user sees it, or one control's rectangle of it: its client
// area with the visible windows it owns (an open drop-down list, the tooltip
// window, a popup menu) drawn over it at their screen positions.
gfx::BitmapPtr snapshot(const host::Form& form);
gfx::BitmapPtr snapshot(const host::Form& form, const host::ControlSite& site);
void writeSnapshot(const host::Form& form, const std::filesystem::path& png);
void writeSnapshot(const host::Form& form, const host::ControlSite& site,
                   const std::filesystem::path& png);

// The composed colour at pixel (x, y) of the control, as an interface colour
// (0x00BBGGRR). `inside`, when given, tells whether the point lies on the
// form; off the form the colour is 0.
foundation::OleColor composedColor(const host::Form& form, const host::ControlSite& site, int x, int y,
                                   bool* inside = nullptr);

// The colour the user sees at screen pixel (x, y): the form's client area and
// the windows it owns, composed. `inside`, when given, tells whether one of
// them covers the point; elsewhere the colour is 0.
foundation::OleColor screenColor(const host::Form& form, int x, int y, bool* inside = nullptr);

// An interface colour as "&H00BBGGRR&" (8 upper-case hex digits).
std::string oleHex(foundation::OleColor c);

}  // namespace headless

#pragma GCC visibility pop
