// Image files: PNG through libpng's simplified API (it keeps libpng's longjmp
// error handling inside libpng, so no C++ frame is ever jumped over), and our
// own BMP and ICO readers. Every size and offset read from a file is checked
// against the bytes there are before it is used.

#include "gfx/image_io.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <string>

namespace gfx {
namespace {

using u64 = std::uint64_t;

// Shared decoding limits: each side at most 16384 and at most 2^26 pixels. The side limit is
// tested first, so w * h of two checked sides always fits in u64, and the decoded argb buffer
// stays bounded.
constexpr u64 kMaxSide = 16384;
constexpr u64 kMaxPixels = u64{1} << 26;  // 64 Mpixel, 256 MB decoded
// readFile rejects anything larger than 1 GiB before allocating the buffer.
constexpr u64 kMaxFileBytes = u64{1} << 30;

// Every decoding error leaves through here as an ImageError. The public entry points catch it only
// to prefix the format or the path, then throw again.
[[noreturn]] void fail(const std::string& what) { throw ImageError(what); }

// A zero side is reported before size, and sides are tested before their product. For example,
// 20000 x 10 fails on the side limit even though it has only 200000 pixels.
void checkSize(const char* format, u64 w, u64 h) {
  if (w == 0 || h == 0) fail(std::string(format) + ": the image has no pixels");
  if (w > kMaxSide || h > kMaxSide || w * h > kMaxPixels) {
    fail(std::string(format) + ": the image is too large (" + std::to_string(w) + " x " +
         std::to_string(h) + ")");
  }
}

// The eight-byte PNG signature; any input shorter than eight bytes never matches.
bool hasPngSignature(std::span<const std::uint8_t> b) {
  static constexpr std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return b.size() >= 8 && std::memcmp(b.data(), sig, 8) == 0;
}
bool hasBmpSignature(std::span<const std::uint8_t> b) {
  return b.size() >= 2 && b[0] == 'B' && b[1] == 'M';
}
// An icon directory starts with a zero reserved word and a little-endian type word of 1 or 2, so
// files of either type are read the same way.
bool hasIcoSignature(std::span<const std::uint8_t> b) {
  return b.size() >= 4 && b[0] == 0 && b[1] == 0 && (b[2] == 1 || b[2] == 2) && b[3] == 0;
}

// Little-endian reads with bounds checks.
class Bytes {
 public:
  Bytes(std::span<const std::uint8_t> b, const char* format) : b_(b), format_(format) {}
  std::size_t size() const { return b_.size(); }
  // Tests off <= size before comparing n with size - off, so off + n is never computed and offsets
  // read from the file cannot wrap. Example: size 100, off 98, n 4 fails because 4 > 2.
  bool has(u64 off, u64 n) const { return off <= b_.size() && n <= b_.size() - off; }
  void need(u64 off, u64 n, const char* what) const {
    if (!has(off, n)) fail(std::string(format_) + ": truncated " + what);
  }
  std::uint8_t u8(u64 off) const {
    need(off, 1, "data");
    return b_[off];
  }
  // Bytes are assembled low byte first, so the result does not depend on the host's byte order.
  std::uint16_t u16(u64 off) const {
    need(off, 2, "data");
    return static_cast<std::uint16_t>(b_[off] | (b_[off + 1] << 8));
  }
  std::uint32_t u32(u64 off) const {
    need(off, 4, "data");
    return std::uint32_t{b_[off]} | (std::uint32_t{b_[off + 1]} << 8) |
           (std::uint32_t{b_[off + 2]} << 16) | (std::uint32_t{b_[off + 3]} << 24);
  }
  std::int32_t i32(u64 off) const { return static_cast<std::int32_t>(u32(off)); }
  // at and sub do no checking of their own. Each caller first calls need for the whole range it
  // will touch.
  const std::uint8_t* at(u64 off) const { return b_.data() + off; }
  const char* format() const { return format_; }
  std::span<const std::uint8_t> sub(u64 off, u64 n) const { return b_.subspan(off, n); }

 private:
  std::span<const std::uint8_t> b_;
  const char* format_;
};

// ---- DIB (the body of BMP files and of ICO entries) ------------------------

struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t max = 0;  // mask >> shift

  // The shift comes from the mask's trailing zeros, and max is the field width's largest value.
  // For example, 0x7C00 gives shift 10 and max 31. A zero mask leaves max 0, so get then yields 0.
  static Channel of(std::uint32_t mask) {
    Channel c;
    c.mask = mask;
    if (mask == 0) return c;
    c.shift = std::countr_zero(mask);
    c.max = mask >> c.shift;
    return c;
  }
  // Scales the field to 0..255, rounded.
  std::uint32_t get(std::uint32_t v) const {
    if (max == 0) return 0;
    const u64 f = (v & mask) >> shift;
    // Rounds to nearest. A 5-bit field of 16 gives (16*255 + 15) / 31 = 132, and 31 gives 255.
    return static_cast<std::uint32_t>((f * 255 + max / 2) / max);
  }
};

// parseDib fills this and decodeDibPixels reads it. height is already the image height (halved for
// icons), and end is the earliest byte where pixel rows may begin.
struct Dib {
  u64 width = 0;
  u64 height = 0;
  bool topDown = false;
  int bpp = 0;
  std::uint32_t compression = 0;
  Channel r, g, b, a;
  std::vector<std::uint32_t> palette;  // 0xFFRRGGBB
  u64 end = 0;                         // first byte after header, masks and palette
};

// The DIB compression codes this reader accepts; any other value fails in parseDib.
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kBiAlphaBitfields = 6;

// `icoHalfHeight`: the height field counts the colour image and the mask.
Dib parseDib(const Bytes& in, u64 pos, bool icoHalfHeight) {
  Dib d;
  // The header size selects the layout. 12 is the core header, with 16-bit sizes and 3-byte
  // palette entries. 40 to 1024 are info-style headers, with signed 32-bit sizes and 4-byte
  // palette entries.
  const std::uint32_t hs = in.u32(pos);
  std::int64_t height = 0;
  bool core = false;
  std::uint32_t clrUsed = 0;
  if (hs == 12) {
    // The whole header is required up front, so a short file is reported as a truncated header
    // rather than as truncated data.
    in.need(pos, 12, "header");
    core = true;
    d.width = in.u16(pos + 4);
    height = in.u16(pos + 6);
    d.bpp = in.u16(pos + 10);
  } else if (hs >= 40 && hs <= 1024) {
    in.need(pos, hs, "header");
    const std::int32_t w = in.i32(pos + 4);
    if (w <= 0) fail(std::string(in.format()) + ": bad width " + std::to_string(w));
    d.width = static_cast<u64>(w);
    height = in.i32(pos + 8);
    d.bpp = in.u16(pos + 14);
    d.compression = in.u32(pos + 16);
    clrUsed = in.u32(pos + 32);
    // A 64-byte header is handled as the OS/2 layout, whose compression numbers mean something
    // else, so only uncompressed data is accepted there.
    if (hs == 64 && d.compression != kBiRgb) {
      fail(std::string(in.format()) + ": unsupported OS/2 compression");
    }
  } else {
    fail(std::string(in.format()) + ": unsupported header size " + std::to_string(hs));
  }
  // height is held in 64 bits, so negating the most negative 32-bit value cannot overflow.
  if (height < 0) {
    d.topDown = true;
    height = -height;
  }
  // Icon headers count the colour rows plus the AND-mask rows. For example, 64 becomes 32 for a
  // 32x32 entry, and a stored height of 1 becomes 0 and fails checkSize.
  if (icoHalfHeight) height /= 2;
  d.height = static_cast<u64>(height);
  checkSize(in.format(), d.width, d.height);

  // Palette and 24-bit images must be uncompressed. 16- and 32-bit images may also carry bit
  // masks. Every other depth fails.
  switch (d.bpp) {
    case 1:
    case 4:
    case 8:
    case 24:
      if (d.compression != kBiRgb) {
        fail(std::string(in.format()) + ": unsupported compression " +
             std::to_string(d.compression));
      }
      break;
    case 16:
    case 32:
      if (d.compression != kBiRgb && d.compression != kBiBitfields &&
          d.compression != kBiAlphaBitfields) {
        fail(std::string(in.format()) + ": unsupported compression " +
             std::to_string(d.compression));
      }
      break;
    default:
      fail(std::string(in.format()) + ": unsupported bit depth " + std::to_string(d.bpp));
  }

  // Masks and palette follow the header as its size field declares, so any header bytes beyond the
  // fields read here are skipped.
  u64 next = pos + hs;
  // Default layouts when no masks are given: 5-5-5 for 16-bit and 8-8-8 for 32-bit, with no alpha
  // mask.
  if (d.bpp == 16) {
    d.r = Channel::of(0x7C00);
    d.g = Channel::of(0x03E0);
    d.b = Channel::of(0x001F);
  } else if (d.bpp == 32) {
    d.r = Channel::of(0x00FF0000);
    d.g = Channel::of(0x0000FF00);
    d.b = Channel::of(0x000000FF);
  }
  if (d.compression == kBiBitfields || d.compression == kBiAlphaBitfields) {
    const bool alpha = d.compression == kBiAlphaBitfields;
    // Headers of 52 bytes or more hold the masks inside themselves at offset 40. Shorter ones have
    // them appended after the header, which moves next past them. Headers of at least 56 bytes
    // also supply an alpha mask, even for plain bitfields.
    const u64 at = hs < 52 ? next : pos + 40;
    if (hs < 52) {  // masks follow the header
      in.need(next, alpha ? 16 : 12, "colour masks");
      next += alpha ? 16 : 12;
    }
    d.r = Channel::of(in.u32(at));
    d.g = Channel::of(in.u32(at + 4));
    d.b = Channel::of(in.u32(at + 8));
    if (alpha || hs >= 56) d.a = Channel::of(in.u32(at + 12));
  }
  // The palette has clrUsed entries, capped at 2^bpp, or the full 2^bpp when clrUsed is zero; for
  // example, 8 bpp with clrUsed 300 keeps 256. Entries are stored blue, green, red and become
  // opaque 0xFFRRGGBB.
  if (d.bpp <= 8) {
    const u64 maxEntries = u64{1} << d.bpp;
    u64 count = clrUsed == 0 ? maxEntries : std::min<u64>(clrUsed, maxEntries);
    const u64 entry = core ? 3 : 4;
    in.need(next, count * entry, "palette");
    d.palette.resize(count);
    for (u64 i = 0; i < count; ++i) {
      const std::uint8_t* p = in.at(next + i * entry);
      d.palette[i] = 0xFF000000u | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
    }
    next += count * entry;
  }
  d.end = next;
  return d;
}

// Rows are padded to a multiple of four bytes. Width 5 at 24 bpp is 120 bits, rounded up to 128
// bits, giving 16 bytes.
u64 rowBytes(u64 width, int bpp) { return ((width * static_cast<u64>(bpp) + 31) / 32) * 4; }

// Decodes the pixel rows starting at `data`. 32-bit BI_RGB pixels keep their
// fourth byte as alpha only when `rgb32Alpha` (icons); elsewhere it is unused.
Image decodeDibPixels(const Bytes& in, const Dib& d, u64 data, bool rgb32Alpha) {
  const u64 stride = rowBytes(d.width, d.bpp);
  // One check covers every row read below. A stride of at most 65536 bytes times at most 16384
  // rows cannot overflow u64.
  in.need(data, stride * d.height, "pixel data");
  Image img;
  img.width = static_cast<int>(d.width);
  img.height = static_cast<int>(d.height);
  img.argb.resize(d.width * d.height);
  // Alpha comes from an explicit alpha mask, or, for icons only, from the top byte of 32-bit
  // uncompressed pixels, which a32 extracts.
  const bool useAlpha = d.a.mask != 0 || (d.bpp == 32 && d.compression == kBiRgb && rgb32Alpha);
  const Channel a32 = Channel::of(0xFF000000u);
  for (u64 y = 0; y < d.height; ++y) {
    // Stored rows run bottom-up unless topDown is set, but the output always has the top row
    // first.
    const std::uint8_t* row = in.at(data + (d.topDown ? y : d.height - 1 - y) * stride);
    std::uint32_t* out = img.argb.data() + y * d.width;
    for (u64 x = 0; x < d.width; ++x) {
      std::uint32_t px = 0;
      switch (d.bpp) {
        case 1:
        case 4:
        case 8: {
          const u64 bit = x * static_cast<u64>(d.bpp);
          // Packed pixels fill each byte from its high bits. At 4 bpp, x = 3 is bit 12, so it is
          // in byte 1 with shift 8 - 4 - 4 = 0, the low nibble.
          const unsigned shift = static_cast<unsigned>(8 - d.bpp - static_cast<int>(bit % 8));
          const std::uint32_t index = (row[bit / 8] >> shift) & ((1u << d.bpp) - 1);
          // An index past the palette draws black.
          px = index < d.palette.size() ? d.palette[index] : 0xFF000000u;
          break;
        }
        case 24: {
          const std::uint8_t* p = row + x * 3;
          // Each 24-bit pixel is stored blue, green, red.
          px = 0xFF000000u | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
          break;
        }
        case 16:
        case 32: {
          std::uint32_t v;
          if (d.bpp == 16) {
            v = std::uint32_t{row[x * 2]} | (std::uint32_t{row[x * 2 + 1]} << 8);
          } else {
            const std::uint8_t* p = row + x * 4;
            v = std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
                (std::uint32_t{p[3]} << 24);
          }
          // Alpha stays opaque unless there is an alpha mask or icon alpha. Colour fields go
          // through Channel::get, so 5-bit values are scaled to 0..255.
          std::uint32_t alpha = 255;
          if (d.a.mask != 0) {
            alpha = d.a.get(v);
          } else if (useAlpha) {
            alpha = a32.get(v);
          }
          px = (alpha << 24) | (d.r.get(v) << 16) | (d.g.get(v) << 8) | d.b.get(v);
          break;
        }
        default:
          break;
      }
      out[x] = px;
    }
  }
  if (useAlpha) {
    // An alpha channel that is zero everywhere was never filled in: opaque.
    const bool allZero =
        std::all_of(img.argb.begin(), img.argb.end(), [](std::uint32_t p) { return (p >> 24) == 0; });
    if (allZero) {
      for (auto& p : img.argb) p |= 0xFF000000u;
    }
  }
  // True when any pixel is less than fully opaque. Palette and 24-bit images therefore always get
  // false, and decodeIcoDib uses this to decide whether to apply the AND mask.
  img.hasAlpha = std::any_of(img.argb.begin(), img.argb.end(),
                             [](std::uint32_t p) { return (p >> 24) != 0xFF; });
  return img;
}

Image decodeIcoDib(const Bytes& in, u64 pos) {
  // Icon entries have no separate pixel offset, so the colour rows begin right after the palette.
  const Dib d = parseDib(in, pos, true);
  Image img = decodeDibPixels(in, d, d.end, true);
  if (img.hasAlpha) return img;  // alpha wins over the AND mask
  // The AND mask: one bit per pixel, 1 = transparent, bottom-up.
  const u64 stride = rowBytes(d.width, 1);
  // The mask follows the colour rows. In a 32x32 4-bit entry, colour rows are 16 bytes, so the
  // mask starts 512 bytes after d.end, and each mask row is padded to 4 bytes.
  const u64 maskAt = d.end + rowBytes(d.width, d.bpp) * d.height;
  in.need(maskAt, stride * d.height, "mask");
  for (u64 y = 0; y < d.height; ++y) {
    const std::uint8_t* row = in.at(maskAt + (d.topDown ? y : d.height - 1 - y) * stride);
    std::uint32_t* out = img.argb.data() + y * d.width;
    for (u64 x = 0; x < d.width; ++x) {
      // A set bit clears only the alpha byte, so the colour is kept. Bits run from the high end of
      // each byte.
      if ((row[x / 8] >> (7 - x % 8)) & 1) out[x] &= 0x00FFFFFFu;
    }
  }
  img.hasAlpha = std::any_of(img.argb.begin(), img.argb.end(),
                             [](std::uint32_t p) { return (p >> 24) != 0xFF; });
  return img;
}

// The size is found by seeking to the end and is limited before the buffer is allocated. An empty
// file yields an empty vector without reading, which no signature check then matches.
std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) fail(path.string() + ": cannot open the file");
  f.seekg(0, std::ios::end);
  const std::streamoff size = f.tellg();
  if (size < 0) fail(path.string() + ": cannot read the file");
  if (static_cast<u64>(size) > kMaxFileBytes) fail(path.string() + ": the file is too large");
  f.seekg(0);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (size > 0 && !f.read(reinterpret_cast<char*>(bytes.data()), size)) {
    fail(path.string() + ": cannot read the file");
  }
  return bytes;
}

}  // namespace

Image decodePng(std::span<const std::uint8_t> bytes) {
  // Checked here, not only in decodeImage, because decodeIco passes entry bodies straight in.
  if (!hasPngSignature(bytes)) fail("PNG: not a PNG file");
  png_image png;
  // The simplified reader is handed a zeroed png_image with only its version set.
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    // The message is copied out before the libpng state is freed and the exception is thrown.
    const std::string msg = png.message;
    png_image_free(&png);
    fail("PNG: " + msg);
  }
  const u64 w = png.width;
  const u64 h = png.height;
  // The same tests as checkSize, repeated so the libpng state can be freed first. checkSize is
  // then reached only for sizes it rejects, so it always throws.
  if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide || w * h > kMaxPixels) {
    png_image_free(&png);
    checkSize("PNG", w, h);
  }
  // 0xAARRGGBB in memory order.
  png.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  Image img;
  img.width = static_cast<int>(w);
  img.height = static_cast<int>(h);
  img.argb.resize(w * h);
  // Rows are w * 4 bytes apart, which fits png_int_32 because w is at most 16384.
  if (!png_image_finish_read(&png, nullptr, img.argb.data(), static_cast<png_int_32>(w * 4),
                             nullptr)) {
    const std::string msg = png.message;
    png_image_free(&png);
    fail("PNG: " + msg);
  }
  png_image_free(&png);
  img.hasAlpha = std::any_of(img.argb.begin(), img.argb.end(),
                             [](std::uint32_t p) { return (p >> 24) != 0xFF; });
  return img;
}

Image decodeBmp(std::span<const std::uint8_t> bytes) {
  const Bytes in(bytes, "BMP");
  // The 14-byte file header holds the signature and, at byte 10, the offset of the pixel rows. The
  // DIB header follows at byte 14.
  in.need(0, 14, "file header");
  if (!hasBmpSignature(bytes)) fail("BMP: not a BMP file");
  const std::uint32_t offBits = in.u32(10);
  const Dib d = parseDib(in, 14, false);
  // The pixel offset may not point into the header, masks or palette. Whether the rows fit after
  // it is checked in decodeDibPixels.
  if (offBits < d.end) fail("BMP: pixel data overlaps the header");
  return decodeDibPixels(in, d, offBits, false);
}

Image decodeIco(std::span<const std::uint8_t> bytes) {
  const Bytes in(bytes, "ICO");
  in.need(0, 6, "directory");
  if (!hasIcoSignature(bytes)) fail("ICO: not an icon file");
  const std::uint16_t count = in.u16(4);
  if (count == 0) fail("ICO: no images");
  // A 6-byte header is followed by one 16-byte entry per image.
  in.need(6, u64{count} * 16, "directory");
  // The largest entry; of equal sizes the deepest.
  int best = -1;
  u64 bestArea = 0;
  int bestBits = -1;
  for (int i = 0; i < count; ++i) {
    const u64 e = 6 + static_cast<u64>(i) * 16;
    // A width or height byte of 0 stands for 256.
    const u64 w = in.u8(e) == 0 ? 256 : in.u8(e);
    const u64 h = in.u8(e + 1) == 0 ? 256 : in.u8(e + 1);
    const int bits = in.u16(e + 6);
    // The first entry always wins over area 0, so best is never left at -1. An entry equal to the
    // best in both size and depth keeps the earlier one.
    if (w * h > bestArea || (w * h == bestArea && bits > bestBits)) {
      best = i;
      bestArea = w * h;
      bestBits = bits;
    }
  }
  const u64 e = 6 + static_cast<u64>(best) * 16;
  const u64 size = in.u32(e + 8);
  const u64 offset = in.u32(e + 12);
  // The entry's offset and size are checked against the whole file. The body is then parsed as its
  // own buffer, so DIB offsets count from the entry start and reads cannot run past the entry.
  in.need(offset, size, "image");
  const std::span<const std::uint8_t> body = in.sub(offset, size);
  if (hasPngSignature(body)) {
    try {
      return decodePng(body);
    } catch (const ImageError& err) {
      // The PNG error is reworded with an ICO prefix so callers see which container failed.
      fail(std::string("ICO: ") + err.what());
    }
  }
  const Bytes entry(body, "ICO");
  return decodeIcoDib(entry, 0);
}

Image decodeImage(std::span<const std::uint8_t> bytes) {
  // The three signatures start with different bytes, so at most one test can match.
  if (hasPngSignature(bytes)) return decodePng(bytes);
  if (hasBmpSignature(bytes)) return decodeBmp(bytes);
  if (hasIcoSignature(bytes)) return decodeIco(bytes);
  fail("unknown image format");
}

Image readImageFile(const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = readFile(path);
  try {
    return decodeImage(bytes);
  } catch (const ImageError& err) {
    // The path is prefixed to the format's message, and the result is thrown as a new ImageError.
    fail(path.string() + ": " + err.what());
  }
}

namespace {

// Rows of 8-bit samples (3 or 4 a pixel) through libpng's simplified writer.
std::vector<std::uint8_t> encodeSamples(std::size_t w, std::size_t h, png_uint_32 format,
                                        const std::vector<std::uint8_t>& samples) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(w);
  png.height = static_cast<png_uint_32>(h);
  png.format = format;
  png_alloc_size_t size = 0;
  // The first call, with a null buffer, only measures the encoded size. The second writes into a
  // buffer of that size, and out is trimmed to the bytes actually written. A row stride of 0 means
  // rows are packed at width times the sample count.
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, samples.data(), 0, nullptr)) {
    const std::string msg = png.message;
    png_image_free(&png);
    fail("PNG: " + msg);
  }
  std::vector<std::uint8_t> out(size);
  if (!png_image_write_to_memory(&png, out.data(), &size, 0, samples.data(), 0, nullptr)) {
    const std::string msg = png.message;
    png_image_free(&png);
    fail("PNG: " + msg);
  }
  png_image_free(&png);
  out.resize(size);
  return out;
}

}  // namespace

// A bitmap or an icon into a PNG file; errors name the file.
template <class Pixels>
void writePng(const Pixels& pixels, const std::filesystem::path& path) {
  std::vector<std::uint8_t> bytes;
  try {
    // The PNG is encoded in full before the file is opened, so an encoding error neither creates
    // nor truncates the file.
    bytes = encodePng(pixels);
  } catch (const ImageError& err) {
    fail(path.string() + ": " + err.what());
  }
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) fail(path.string() + ": cannot create the file");
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!f) fail(path.string() + ": cannot write the file");
}

std::vector<std::uint8_t> encodePng(const Bitmap& bitmap) {
  // Bitmap's constructor leaves width and height both zero or both positive, so testing width
  // alone detects an empty bitmap.
  if (bitmap.width() == 0) fail("PNG: cannot write an empty bitmap");
  const auto w = static_cast<std::size_t>(bitmap.width());
  const auto h = static_cast<std::size_t>(bitmap.height());
  std::vector<std::uint8_t> rgb(w * h * 3);
  for (std::size_t y = 0; y < h; ++y) {
    const std::uint32_t* row = bitmap.row(static_cast<int>(y));
    std::uint8_t* out = rgb.data() + y * w * 3;
    for (std::size_t x = 0; x < w; ++x) {
      // Monochrome pixels hold 0 or 1, because setPixel keeps only bit 0. Any non-zero pixel is
      // written as white.
      const std::uint32_t p = bitmap.monochrome() ? (row[x] ? 0xFFFFFFu : 0u) : row[x];
      out[3 * x] = red(p);
      out[3 * x + 1] = green(p);
      out[3 * x + 2] = blue(p);
    }
  }
  return encodeSamples(w, h, PNG_FORMAT_RGB, rgb);
}

std::vector<std::uint8_t> encodePng(const Icon& icon) {
  if (icon.width() == 0 || icon.height() == 0) fail("PNG: cannot write an empty icon");
  const Bitmap& color = *icon.color();
  const auto w = static_cast<std::size_t>(icon.width());
  const auto h = static_cast<std::size_t>(icon.height());
  const std::vector<std::uint8_t>& alpha = icon.alpha();
  const Bitmap* mask = icon.mask().get();
  std::vector<std::uint8_t> rgba(w * h * 4);
  for (std::size_t y = 0; y < h; ++y) {
    std::uint8_t* out = rgba.data() + y * w * 4;
    for (std::size_t x = 0; x < w; ++x) {
      const std::size_t i = y * w + x;
      const int xi = static_cast<int>(x), yi = static_cast<int>(y);
      std::uint8_t a = 255;
      // A per-pixel alpha array takes precedence. Only where it has no entry does the mask decide,
      // and there a non-zero mask pixel means transparent.
      if (i < alpha.size()) a = alpha[i];
      else if (mask && mask->pixel(xi, yi) != 0) a = 0;
      const std::uint32_t p = color.pixel(xi, yi);
      out[4 * x] = red(p);
      out[4 * x + 1] = green(p);
      out[4 * x + 2] = blue(p);
      out[4 * x + 3] = a;
    }
  }
  return encodeSamples(w, h, PNG_FORMAT_RGBA, rgba);
}

void writePngFile(const Bitmap& bitmap, const std::filesystem::path& path) { writePng(bitmap, path); }
void writePngFile(const Icon& icon, const std::filesystem::path& path) { writePng(icon, path); }

BitmapPtr toBitmap(const Image& image) {
  auto bm = std::make_shared<Bitmap>(image.width, image.height);
  // If the sizes disagree, including when the constructor refused the size and left the bitmap
  // 0x0, the blank bitmap is returned unchanged.
  if (image.argb.size() != static_cast<std::size_t>(bm->width()) * static_cast<std::size_t>(bm->height())) {
    return bm;
  }
  for (int y = 0; y < bm->height(); ++y) {
    const std::uint32_t* in = image.argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width);
    std::uint32_t* out = bm->row(y);
    // Bitmap pixels keep only the 24 colour bits, so alpha is dropped here.
    for (int x = 0; x < bm->width(); ++x) out[x] = in[x] & 0x00FFFFFFu;
  }
  return bm;
}

IconPtr toIcon(const Image& image) {
  BitmapPtr colour = toBitmap(image);
  std::vector<std::uint8_t> alpha;
  // Alpha is copied only when some pixel is not opaque. Otherwise the icon gets an empty array,
  // which encodePng treats as opaque unless there is a mask.
  if (image.hasAlpha && image.argb.size() == static_cast<std::size_t>(colour->width()) *
                                                  static_cast<std::size_t>(colour->height())) {
    alpha.reserve(image.argb.size());
    for (std::uint32_t p : image.argb) alpha.push_back(static_cast<std::uint8_t>(p >> 24));
  }
  return std::make_shared<Icon>(std::move(colour), std::move(alpha));
}

PicturePtr loadPicture(const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = readFile(path);
  try {
    // Icon files stay icons, so their alpha survives. Every other format becomes a bitmap, and its
    // alpha is dropped.
    if (hasIcoSignature(bytes)) return Picture::fromIcon(toIcon(decodeIco(bytes)));
    return Picture::fromBitmap(toBitmap(decodeImage(bytes)));
  } catch (const ImageError& err) {
    fail(path.string() + ": " + err.what());
  }
}

}  // namespace gfx
