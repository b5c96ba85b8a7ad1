#pragma once
// PNG with an alpha channel, for icon pictures (the drawing layer's writer
// keeps no alpha). Uncompressed deflate blocks: small code, exact pixels.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "gfx/objects.h"

namespace host {

// Pixels 0xAARRGGBB, top row first.
std::vector<std::uint8_t> encodePngRgba(int width, int height, const std::vector<std::uint32_t>& argb);
// An icon's colour with its alpha (or its mask as alpha 0 / 255).
void writeIconPng(const gfx::Icon& icon, const std::filesystem::path& file);

}  // namespace host
