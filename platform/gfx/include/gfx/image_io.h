#pragma once
// Reading and writing image files. Readers never crash on bad input: they
// throw ImageError with a message saying what is wrong.

#pragma GCC visibility push(default)

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

#include "gfx/objects.h"
#include "gfx/picture.h"

namespace gfx {

struct ImageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Decoded pixels: 0xAARRGGBB, top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;
  bool hasAlpha = false;  // some pixel is not fully opaque
};

Image decodePng(std::span<const std::uint8_t> bytes);
// BMP with 1, 4, 8, 24 or 32 bits per pixel, bottom-up or top-down.
Image decodeBmp(std::span<const std::uint8_t> bytes);
// ICO: the largest image (PNG or BMP with its AND mask).
Image decodeIco(std::span<const std::uint8_t> bytes);
// By signature.
Image decodeImage(std::span<const std::uint8_t> bytes);
Image readImageFile(const std::filesystem::path& path);  // errors name the file

std::vector<std::uint8_t> encodePng(const Bitmap& bitmap);
void writePngFile(const Bitmap& bitmap, const std::filesystem::path& path);
// An icon as PNG with alpha: its alpha channel, or its mask as alpha 0 / 255.
std::vector<std::uint8_t> encodePng(const Icon& icon);
void writePngFile(const Icon& icon, const std::filesystem::path& path);
// 24 bits per pixel, bottom-up; a monochrome bitmap as black and white.
std::vector<std::uint8_t> encodeBmp(const Bitmap& bitmap);
void writeBmpFile(const Bitmap& bitmap, const std::filesystem::path& path);

BitmapPtr toBitmap(const Image& image);  // alpha dropped
IconPtr toIcon(const Image& image);      // alpha kept
// A picture from a file: icons (.ico) as icon pictures, everything else as
// bitmaps.
PicturePtr loadPicture(const std::filesystem::path& path);

}  // namespace gfx

#pragma GCC visibility pop
