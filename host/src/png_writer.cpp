/*
 * Builds PNG bytes from ARGB pixels without compressing them: each row gets a filter byte, the
 * RGBA bytes go into a zlib stream of stored blocks ending in an Adler-32 checksum, and chunk()
 * frames IHDR, IDAT and IEND with a length and CRC. writeIconPng builds those pixels from an
 * icon's colour bitmap, takes alpha from its alpha array or mask, and writes the bytes to a file.
 */
#include "png_writer.h"

#include <array>
#include <fstream>

#include "host/form_file.h"

namespace host {
namespace {

std::uint32_t crc32(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0) {
  // The table is built once, on the first call, as a function-local static.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  // The running value is inverted on entry and exit, so a result passed back in as crc continues
  // the same checksum.
  crc = ~crc;
  for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  put32(out, static_cast<std::uint32_t>(data.size()));
  // The CRC covers the type and data but not the length, hence start is taken after the length is
  // written.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put32(out, crc32(out.data() + start, out.size() - start));
}

}  // namespace

std::vector<std::uint8_t> encodePngRgba(int width, int height, const std::vector<std::uint32_t>& argb) {
  std::vector<std::uint8_t> raw;
  const auto w = static_cast<std::size_t>(width);
  raw.reserve(static_cast<std::size_t>(height) * (w * 4 + 1));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // filter: none
    for (std::size_t x = 0; x < w; ++x) {
      // argb is row-major with width times height entries; each ARGB pixel is stored as R, G, B,
      // A.
      const std::uint32_t p = argb[static_cast<std::size_t>(y) * w + x];
      raw.push_back(static_cast<std::uint8_t>(p >> 16));
      raw.push_back(static_cast<std::uint8_t>(p >> 8));
      raw.push_back(static_cast<std::uint8_t>(p));
      raw.push_back(static_cast<std::uint8_t>(p >> 24));
    }
  }
  // zlib stream of stored blocks.
  std::vector<std::uint8_t> z{0x78, 0x01};
  std::size_t pos = 0;
  do {
    // A stored block holds at most 65535 bytes, so the data is split into blocks. The do-while
    // emits one final empty block even when height is 0 and raw is empty.
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
    const bool last = pos + n == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(static_cast<std::uint8_t>(n));
    z.push_back(static_cast<std::uint8_t>(n >> 8));
    // The one's complement of the length, little-endian like the length itself.
    z.push_back(static_cast<std::uint8_t>(~n));
    z.push_back(static_cast<std::uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
             raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
  } while (pos < raw.size());
  // Adler-32 of the uncompressed data, written big-endian after the last block.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  put32(z, (b << 16) | a);

  std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> ihdr;
  put32(ihdr, static_cast<std::uint32_t>(width));
  put32(ihdr, static_cast<std::uint32_t>(height));
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
  chunk(out, "IHDR", ihdr);
  chunk(out, "IDAT", z);
  chunk(out, "IEND", {});
  return out;
}

void writeIconPng(const gfx::Icon& icon, const std::filesystem::path& file) {
  const int w = icon.width(), h = icon.height();
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  const auto& alpha = icon.alpha();
  const gfx::Bitmap* mask = icon.mask().get();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
      std::uint32_t a = 255;
      // The alpha array wins where it covers the pixel; otherwise a non-zero mask pixel makes it
      // transparent, and every other pixel is opaque.
      if (i < alpha.size()) a = alpha[i];
      else if (mask && mask->pixel(x, y) != 0) a = 0;
      argb[i] = (a << 24) | (icon.color()->pixel(x, y) & 0xFFFFFF);
    }
  const auto bytes = encodePngRgba(w, h, argb);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // flush reports failures from opening or writing the stream; either one becomes a FormFileError
  // naming the file.
  if (!out.flush()) throw FormFileError(file.string() + ": cannot write the file");
}

}  // namespace host
