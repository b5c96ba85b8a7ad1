// The BMP writer: 24 bits per pixel, bottom-up, no compression, which every
// reader takes (ours included).

#include <fstream>

#include "gfx/image_io.h"

namespace gfx {
namespace {

// Encodes a bitmap as an uncompressed 24-bit BMP in memory and writes it to a file. put16 and
// put32 append values least significant byte first; encodeBmp emits the 14-byte file header, the
// 40-byte info header, then the rows from bottom to top, each padded to a multiple of four bytes;
// writeBmpFile runs the encoder and prefixes any error with the path.
void put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// The low half goes first, so all four bytes come out least significant first.
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  put16(b, v & 0xFFFFu);
  put16(b, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> encodeBmp(const Bitmap& bitmap) {
  constexpr std::uint32_t kHeaders = 14 + 40;
  const auto width = static_cast<std::uint64_t>(bitmap.width());
  const auto height = static_cast<std::uint64_t>(bitmap.height());
  // Rounds three bytes per pixel up to a multiple of four: a width of 5 gives 15 bytes, and 15 + 3
  // with the low two bits cleared gives 16.
  const std::uint64_t rowBytes = (width * 3 + 3) & ~std::uint64_t{3};
  const std::uint64_t size = kHeaders + rowBytes * height;
  if (width == 0 || height == 0) throw ImageError("BMP: the bitmap is empty");
  // The size is computed in 64 bits before this check, so the 32-bit casts below lose nothing once
  // it passes.
  if (size > 0x7FFFFFFFu) throw ImageError("BMP: the bitmap is too large for the format");

  std::vector<std::uint8_t> b;
  b.reserve(static_cast<std::size_t>(size));
  b.push_back('B');
  b.push_back('M');
  put32(b, static_cast<std::uint32_t>(size));
  put32(b, 0);
  put32(b, kHeaders);
  put32(b, 40);
  put32(b, static_cast<std::uint32_t>(width));
  put32(b, static_cast<std::uint32_t>(height));  // positive: bottom-up
  put16(b, 1);
  put16(b, 24);
  put32(b, 0);  // BI_RGB
  put32(b, static_cast<std::uint32_t>(rowBytes * height));
  put32(b, 3780);  // 96 dots per inch
  put32(b, 3780);
  put32(b, 0);
  put32(b, 0);
  const bool mono = bitmap.monochrome();
  for (int y = bitmap.height() - 1; y >= 0; --y) {
    const std::uint32_t* row = bitmap.row(y);
    for (int x = 0; x < bitmap.width(); ++x) {
      // A monochrome pixel becomes white when non-zero and black when zero; a colour pixel is read
      // as 0xRRGGBB.
      const std::uint32_t p = mono ? (row[x] ? 0xFFFFFFu : 0u) : row[x];
      b.push_back(static_cast<std::uint8_t>(p));        // blue
      b.push_back(static_cast<std::uint8_t>(p >> 8));   // green
      b.push_back(static_cast<std::uint8_t>(p >> 16));  // red
    }
    // The padding bytes are zero.
    b.resize(b.size() + static_cast<std::size_t>(rowBytes - width * 3), 0);
  }
  return b;
}

void writeBmpFile(const Bitmap& bitmap, const std::filesystem::path& path) {
  std::vector<std::uint8_t> bytes;
  try {
    bytes = encodeBmp(bitmap);
  } catch (const ImageError& err) {
    throw ImageError(path.string() + ": " + err.what());
  }
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) throw ImageError(path.string() + ": cannot create the file");
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!f) throw ImageError(path.string() + ": cannot write the file");
}

}  // namespace gfx
