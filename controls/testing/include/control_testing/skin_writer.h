#pragma once
// Writing a control's built-in skin as a PNG for the docs, optionally enlarged
// by a whole factor (pixels repeated) so the cells can be looked at.

#pragma GCC visibility push(default)

#include <filesystem>

#include "gfx/objects.h"
#include "gfx/picture.h"

namespace control_testing {

inline constexpr int kMaxSkinScale = 32;

// Writes `skin` enlarged `scale` times (1..kMaxSkinScale) and returns the
// bitmap written; throws on a bad scale or a file that cannot be written.
gfx::BitmapPtr writeSkinPng(const gfx::Bitmap& skin, const std::filesystem::path& path, int scale = 1);

// The whole of a skin writer's main: `PROGRAM OUT.png [scale]`. Exits 2 on
// bad arguments, 1 when the skin cannot be made or written.
int skinWriterMain(int argc, char** argv, gfx::PicturePtr (*makeSkin)());

}  // namespace control_testing

#pragma GCC visibility pop
