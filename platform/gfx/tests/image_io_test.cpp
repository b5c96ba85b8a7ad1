/*
 * Tests the image readers and writers by building BMP, icon and PNG bytes in memory, then checking
 * the decoded pixels and that truncated or corrupt input raises ImageError. Little-endian byte
 * helpers feed makeDib, which lays out a header, masks, palette and padded rows in either order.
 * makeBmp wraps that in the 14-byte file header, and makeIco places several such bodies behind an
 * icon directory. PNG input comes from encodePng or libpng's simplified writer, and a local CRC-32
 * lets one test forge a header chunk whose checksum is valid. File tests use a fixture that gives
 * each test its own temporary directory.
 */
#include "gfx/image_io.h"

#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "test_util.h"

namespace gfx {
namespace {

using test::CountsUnchanged;
using Bytes = std::vector<std::uint8_t>;

// Appends the low 16 bits of v, low byte first; any higher bits are dropped.
void put16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// Appends a 32-bit little-endian value as two 16-bit halves, low half first.
void put32(Bytes& b, std::uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
// Overwrites four bytes starting at `at` with v, little-endian; at + 3 must already lie inside b
// because operator[] does no bounds check.
void set32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A DIB: header, masks, palette and pixel rows. `value(x, y)` is a palette
// index for 1-8 bits, otherwise the raw little-endian pixel value.
struct Dib {
  // The defaults describe a 5x3, 24-bit, bottom-up image with no compression and a 40-byte header.
  int w = 5, h = 3, bpp = 24;
  bool topDown = false;
  std::uint32_t compression = 0;
  std::uint32_t headerSize = 40;
  std::vector<std::uint32_t> masks;    // written after a 40-byte header, inside bigger ones
  std::vector<std::uint32_t> palette;  // 0x00RRGGBB
  // The height field is multiplied by this, but makeDib still writes only h rows, so icon callers
  // append the mask rows themselves.
  int heightFactor = 1;                // 2 for icons
};

// Fills in only the format fields; size stays 5x3 and the palette stays empty.
Dib dib(int bpp, bool topDown = false, std::uint32_t compression = 0, std::uint32_t headerSize = 40,
        std::vector<std::uint32_t> masks = {}) {
  Dib d;
  d.bpp = bpp;
  d.topDown = topDown;
  d.compression = compression;
  d.headerSize = headerSize;
  d.masks = std::move(masks);
  return d;
}

// A 12-byte core header stores width, height, planes and depth as 16-bit fields, has no
// compression or count fields, and uses 3-byte palette entries.
Bytes makeDib(const Dib& d, const std::function<std::uint32_t(int, int)>& value) {
  Bytes b;
  const bool core = d.headerSize == 12;
  put32(b, d.headerSize);
  if (core) {
    put16(b, static_cast<std::uint32_t>(d.w));
    put16(b, static_cast<std::uint32_t>(d.h * d.heightFactor));
    put16(b, 1);
    put16(b, static_cast<std::uint32_t>(d.bpp));
  } else {
    put32(b, static_cast<std::uint32_t>(d.w));
    // A negative height marks a top-down image; converting the negative int to uint32 stores its
    // two's-complement form.
    put32(b, static_cast<std::uint32_t>(d.topDown ? -d.h * d.heightFactor : d.h * d.heightFactor));
    put16(b, 1);
    put16(b, static_cast<std::uint32_t>(d.bpp));
    put32(b, d.compression);
    // These are the five 32-bit fields after compression (image size, two resolutions, colours
    // used, important colours); only colours used (index 3) gets a value, the palette length.
    for (int i = 0; i < 5; ++i) put32(b, i == 3 ? static_cast<std::uint32_t>(d.palette.size()) : 0);
    if (d.headerSize > 40) {
      // For a larger header such as 124 bytes, (124 - 40) / 4 = 21 dwords follow the common part;
      // the masks fill the first ones and the rest are zero.
      for (std::size_t i = 0; i < (d.headerSize - 40) / 4; ++i) put32(b, i < d.masks.size() ? d.masks[i] : 0);
    } else {
      // With a 40-byte header, the masks follow the header as separate dwords.
      for (std::uint32_t m : d.masks) put32(b, m);
    }
  }
  // Palette entries are written blue, green, red, with a fourth zero byte unless the header is the
  // core kind.
  for (std::uint32_t c : d.palette) {
    b.push_back(blue(c));
    b.push_back(green(c));
    b.push_back(red(c));
    if (!core) b.push_back(0);
  }
  // Each row is padded to a multiple of 4 bytes: 5 pixels at 24 bpp is 120 bits, (120 + 31) / 32 =
  // 4 words, so 16 bytes; at 1 bpp it is 4 bytes.
  const std::size_t stride = ((static_cast<std::size_t>(d.w) * static_cast<std::size_t>(d.bpp) + 31) / 32) * 4;
  for (int r = 0; r < d.h; ++r) {
    // A bottom-up file stores the last image row first, so file row r holds image row h - 1 - r.
    const int y = d.topDown ? r : d.h - 1 - r;
    Bytes row(stride, 0);
    for (int x = 0; x < d.w; ++x) {
      const std::uint32_t v = value(x, y);
      const auto ux = static_cast<std::size_t>(x);
      if (d.bpp < 8) {
        const std::size_t bit = ux * static_cast<std::size_t>(d.bpp);
        // Sub-byte pixels are packed from the high bit down: at 4 bpp, x = 0 shifts by 4 and x = 1
        // by 0. Values must fit in bpp bits or they spill into the neighbouring pixel.
        row[bit / 8] = static_cast<std::uint8_t>(row[bit / 8] | (v << (8 - d.bpp - static_cast<int>(bit % 8))));
      } else {
        // Pixels of 8 bits or more are written low byte first, so a 0x00RRGGBB value at 24 bpp
        // comes out as blue, green, red.
        for (int k = 0; k < d.bpp / 8; ++k) row[ux * static_cast<std::size_t>(d.bpp / 8) + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(v >> (8 * k));
      }
    }
    b.insert(b.end(), row.begin(), row.end());
  }
  return b;
}

// Wraps the DIB in the "BM" file header: total size, a reserved zero, then the pixel data offset.
Bytes makeBmp(const Dib& d, const std::function<std::uint32_t(int, int)>& value) {
  const Bytes dib = makeDib(d, value);
  // Masks count separately only for a 40-byte header, since larger headers hold them. Example: 8
  // bpp with 256 entries gives 40 + 1024 = 1064, so the offset is 1078.
  const std::size_t headerBytes = d.headerSize + (d.headerSize == 40 ? 4 * d.masks.size() : 0) +
                                  d.palette.size() * (d.headerSize == 12 ? 3 : 4);
  Bytes b{'B', 'M'};
  put32(b, static_cast<std::uint32_t>(14 + dib.size()));
  put32(b, 0);
  put32(b, static_cast<std::uint32_t>(14 + headerBytes));
  b.insert(b.end(), dib.begin(), dib.end());
  return b;
}

// Sets the alpha byte to 0xFF, the form decoders return for pixels without alpha.
std::uint32_t opaque(std::uint32_t rgbValue) { return 0xFF000000u | rgbValue; }

std::vector<std::uint32_t> paletteOf(int bpp) {
  std::vector<std::uint32_t> p;
  // Green is 255 - i, so every entry differs and a wrong index shows up as a wrong colour; the
  // uint8 casts let i * 37 wrap.
  for (int i = 0; i < (1 << bpp); ++i) p.push_back(rgb(static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i * 11 + 3)));
  return p;
}

// Decoded images are row-major from the top, whichever order the file uses; each pixel must be its
// palette colour made opaque.
TEST(DecodeBmp, PalettedDepthsInBothOrientations) {
  for (int bpp : {1, 4, 8}) {
    for (bool topDown : {false, true}) {
      Dib d;
      d.bpp = bpp;
      d.topDown = topDown;
      d.palette = paletteOf(bpp);
      // (x + 3y) mod 2^bpp spreads the indices; at 1 bpp it alternates 0 and 1.
      const auto index = [&](int x, int y) { return static_cast<std::uint32_t>((x + 3 * y) % (1 << bpp)); };
      const Image img = decodeBmp(makeBmp(d, index));
      ASSERT_EQ(img.width, 5);
      ASSERT_EQ(img.height, 3);
      EXPECT_FALSE(img.hasAlpha);
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
          ASSERT_EQ(img.argb[static_cast<std::size_t>(y * 5 + x)], opaque(d.palette[index(x, y)]))
              << bpp << " bpp, top-down " << topDown << " at " << x << "," << y;
    }
  }
}

TEST(DecodeBmp, DirectColourDepths) {
  const auto colour = [](int x, int y) { return rgb(static_cast<std::uint8_t>(x * 40 + 1), static_cast<std::uint8_t>(y * 70 + 2), static_cast<std::uint8_t>(x * y + 3)); };
  struct Case {
    const char* name;
    Dib dib;
    std::function<std::uint32_t(int, int)> raw;
    std::function<std::uint32_t(int, int)> want;
  };
  // Widens a 5-bit channel to 8 bits with rounding: 1 gives (255 + 15) / 31 = 8 and 31 gives 255.
  const auto five = [](std::uint32_t v) { return (v * 255 + 15) / 31; };
  // Widens a 6-bit channel the same way: 40 gives (10200 + 31) / 63 = 162 and 63 gives 255.
  const auto six = [](std::uint32_t v) { return (v * 255 + 31) / 63; };
  const Case cases[] = {
      {"24", dib(24), colour, [&](int x, int y) { return opaque(colour(x, y)); }},
      {"24 top-down", dib(24, true), colour, [&](int x, int y) { return opaque(colour(x, y)); }},
      // The fourth byte of BI_RGB 32-bit pixels is unused.
      {"32", dib(32), [&](int x, int y) { return 0x55000000u | colour(x, y); },
       [&](int x, int y) { return opaque(colour(x, y)); }},
      {"32 top-down", dib(32, true), colour, [&](int x, int y) { return opaque(colour(x, y)); }},
      {"16 555", dib(16), [](int x, int y) { return static_cast<std::uint32_t>((x << 10) | (y << 5) | (x + y)); },
       [&](int x, int y) {
         return opaque((five(static_cast<std::uint32_t>(x)) << 16) | (five(static_cast<std::uint32_t>(y)) << 8) | five(static_cast<std::uint32_t>(x + y)));
       }},
      {"16 565 bitfields", dib(16, false, 3, 40, {0xF800, 0x07E0, 0x001F}),
       [](int x, int y) { return static_cast<std::uint32_t>((x << 11) | ((y * 20) << 5) | x); },
       [&](int x, int y) {
         return opaque((five(static_cast<std::uint32_t>(x)) << 16) | (six(static_cast<std::uint32_t>(y * 20)) << 8) | five(static_cast<std::uint32_t>(x)));
       }},
      {"32 V5 with alpha", dib(32, false, 3, 124, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}),
       [&](int x, int y) { return (static_cast<std::uint32_t>(x * 60) << 24) | colour(x, y); },
       [&](int x, int y) { return (static_cast<std::uint32_t>(x * 60) << 24) | colour(x, y); }},
  };
  for (const Case& c : cases) {
    const Image img = decodeBmp(makeBmp(c.dib, c.raw));
    // 5 x 3 pixels.
    ASSERT_EQ(img.argb.size(), 15u) << c.name;
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x)
        ASSERT_EQ(img.argb[static_cast<std::size_t>(y * 5 + x)], c.want(x, y)) << c.name << " at " << x << "," << y;
  }
}

// Checks that a 12-byte core header is read with 3-byte palette entries; pixel (2, 1) has index 2
// * 10 + 1 = 21 and sits at 1 * 5 + 2 = 7.
TEST(DecodeBmp, CoreHeaderWithThreeBytePalette) {
  Dib d;
  d.headerSize = 12;
  d.bpp = 8;
  d.palette = paletteOf(8);
  const Image img = decodeBmp(makeBmp(d, [](int x, int y) { return static_cast<std::uint32_t>(x * 10 + y); }));
  EXPECT_EQ(img.argb[7], opaque(d.palette[21]));  // (2, 1)
}

// A 5x3 8-bit paletted BMP where pixel (x, y) has index x + y, so (1, 1) is palette entry 2.
Bytes validBmp() {
  Dib d;
  d.bpp = 8;
  d.palette = paletteOf(8);
  return makeBmp(d, [](int x, int y) { return static_cast<std::uint32_t>(x + y); });
}

TEST(DecodeBmp, TruncatedOrMalformedFilesGiveImageErrors) {
  const Bytes good = validBmp();
  // Every strict prefix of a valid file, including the empty one, must throw.
  for (std::size_t n = 0; n < good.size(); ++n) {
    EXPECT_THROW(decodeBmp(std::span(good.data(), n)), ImageError) << n << " bytes";
  }
  struct Corruption {
    const char* name;
    std::size_t at;
    std::uint32_t value;
  };
  // The offsets are the file header's data offset (10), then the DIB header's size (14), width
  // (18), height (22), depth (28) and compression (30).
  for (const Corruption& c : {Corruption{"width 0", 18, 0}, Corruption{"negative width", 18, 0xFFFFFFFB},
                              Corruption{"height 0", 22, 0}, Corruption{"huge", 18, 100000},
                              Corruption{"bit depth 7", 28, 0x00010007}, Corruption{"RLE8", 30, 1},
                              Corruption{"header size 20", 14, 20}, Corruption{"offset past the end", 10, 0x7FFFFFFF},
                              Corruption{"offset inside the header", 10, 20}}) {
    Bytes bad = good;
    if (std::strcmp(c.name, "bit depth 7") == 0) {
      // Only the low byte of the 16-bit depth changes here, so the compression field after it
      // keeps its value and the case tests the depth alone.
      bad[28] = 7;
    } else {
      set32(bad, c.at, c.value);
    }
    EXPECT_THROW(decodeBmp(bad), ImageError) << c.name;
  }
  // A signature that is not "BM" is rejected.
  EXPECT_THROW(decodeBmp(Bytes{'P', 'K', 3, 4}), ImageError);
}

// The reflected CRC-32 that PNG chunks use, one bit at a time: 0u - (c & 1) is all ones when the
// low bit is set, so the polynomial is applied only then. It starts from all ones and inverts the
// result.
std::uint32_t crc32(std::span<const std::uint8_t> data) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::uint8_t byte : data) {
    c ^= byte;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

Bytes encodeRgba(int w, int h, const std::vector<std::uint8_t>& rgba) {
  png_image png;
  // The simplified libpng API expects a zeroed png_image with only the version and image fields
  // set.
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(w);
  png.height = static_cast<png_uint_32>(h);
  png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // The first call, with a null buffer, only reports the needed size; the second writes into a
  // buffer of that size. Row stride 0 means tightly packed RGBA rows.
  EXPECT_TRUE(png_image_write_to_memory(&png, nullptr, &size, 0, rgba.data(), 0, nullptr));
  Bytes out(size);
  EXPECT_TRUE(png_image_write_to_memory(&png, out.data(), &size, 0, rgba.data(), 0, nullptr));
  // Trims the buffer to the length actually written.
  out.resize(size);
  return out;
}

TEST(Png, EncodeDecodeRoundTripAndAlpha) {
  CountsUnchanged counts;
  Bitmap b(7, 4);
  test::fillPattern(b);
  const Bytes bytes = encodePng(b);
  const Image img = decodePng(bytes);
  ASSERT_EQ(img.width, 7);
  ASSERT_EQ(img.height, 4);
  // An opaque bitmap must come back without the alpha flag.
  EXPECT_FALSE(img.hasAlpha);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 7; ++x) ASSERT_EQ(img.argb[static_cast<std::size_t>(y * 7 + x)], opaque(test::cellColour(x, y)));

  // RGBA bytes become ARGB words: (10, 20, 30, alpha 40) is 0x280A141E. One pixel below 255 makes
  // hasAlpha true.
  const Image rgba = decodePng(encodeRgba(2, 1, {10, 20, 30, 40, 50, 60, 70, 255}));
  EXPECT_TRUE(rgba.hasAlpha);
  EXPECT_EQ(rgba.argb, (std::vector<std::uint32_t>{0x280A141E, 0xFF323C46}));
}

TEST(Png, TruncatedOrCorruptDataGivesImageErrors) {
  Bitmap b(9, 9);
  test::fillPattern(b);
  const Bytes good = encodePng(b);
  const Image whole = decodePng(good);
  // Each prefix must either throw or decode to exactly the full image.
  for (std::size_t n = 0; n < good.size(); ++n) {
    try {
      const Image img = decodePng(std::span(good.data(), n));
      EXPECT_EQ(img.argb, whole.argb) << n;  // only the end chunk may go missing
    } catch (const ImageError&) {
    }
  }
  Bytes bad = good;
  bad[20] ^= 0xFF;  // inside the header chunk: its checksum fails
  EXPECT_THROW(decodePng(bad), ImageError);
  // A header claiming a huge image (with a valid checksum) is refused before
  // anything is allocated.
  Bytes huge = good;
  // The IHDR width field is bytes 16 to 19, big-endian; 0x00004E20 is 20000.
  huge[16] = 0;
  huge[17] = 0;
  huge[18] = 0x4E;  // width 20000
  huge[19] = 0x20;
  // The chunk CRC covers the 4 type bytes and 13 data bytes starting at offset 12, and is stored
  // big-endian at 29.
  const std::uint32_t crc = crc32(std::span(huge.data() + 12, 17));
  for (int i = 0; i < 4; ++i) huge[29 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
  EXPECT_THROW(decodePng(huge), ImageError);
}

// An icon file of the given entries (each a DIB or PNG body).
Bytes makeIco(const std::vector<std::pair<std::pair<int, int>, Bytes>>& entries) {
  // Icon directory: reserved 0, type 1, entry count, then one 16-byte entry per image.
  Bytes b;
  put16(b, 0);
  put16(b, 1);
  put16(b, static_cast<std::uint32_t>(entries.size()));
  // Bodies follow the 6-byte header and all the entries, in the same order as the entries.
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * entries.size());
  for (const auto& [size, body] : entries) {
    // Width and height are single bytes; the colour count and reserved bytes are zero, followed by
    // 1 plane and 32 bits per pixel.
    b.push_back(static_cast<std::uint8_t>(size.first));
    b.push_back(static_cast<std::uint8_t>(size.second));
    b.push_back(0);
    b.push_back(0);
    put16(b, 1);
    put16(b, 32);
    put32(b, static_cast<std::uint32_t>(body.size()));
    put32(b, offset);
    offset += static_cast<std::uint32_t>(body.size());
  }
  for (const auto& e : entries) b.insert(b.end(), e.second.begin(), e.second.end());
  return b;
}

// An 8-bit icon image with its AND mask (1 = transparent on the diagonal).
Bytes maskedIconDib(int size) {
  Dib d;
  d.w = d.h = size;
  d.bpp = 8;
  d.heightFactor = 2;
  d.palette = paletteOf(8);
  // Header height is 2 * size because of heightFactor; indices x + 16y stay below 256 for the
  // sizes used.
  Bytes b = makeDib(d, [](int x, int y) { return static_cast<std::uint32_t>(x + 16 * y); });
  // Mask rows are 1 bit per pixel, padded to 4 bytes; size 4 gives 4 bytes.
  const std::size_t stride = ((static_cast<std::size_t>(size) + 31) / 32) * 4;
  for (int r = 0; r < size; ++r) {
    const int y = size - 1 - r;
    Bytes row(stride, 0);
    // Sets the bit for column y in image row y, high bit first, so exactly the diagonal pixels are
    // masked.
    row[static_cast<std::size_t>(y) / 8] = static_cast<std::uint8_t>(0x80 >> (y % 8));
    b.insert(b.end(), row.begin(), row.end());
  }
  return b;
}

TEST(Bmp, WriterRoundTripsThroughTheReader) {
  CountsUnchanged counts;
  for (const Size size : {Size{1, 1}, Size{5, 3}, Size{6, 2}, Size{7, 4}}) {  // every row padding
    Bitmap b(size.width, size.height);
    test::fillPattern(b);
    const Image back = decodeBmp(encodeBmp(b));
    ASSERT_EQ(back.width, size.width);
    ASSERT_EQ(back.height, size.height);
    for (int y = 0; y < size.height; ++y)
      for (int x = 0; x < size.width; ++x)
        EXPECT_EQ(back.argb[static_cast<std::size_t>(y * size.width + x)], opaque(b.pixel(x, y)))
            << size.width << "x" << size.height << " at " << x << "," << y;
  }
  Bitmap mono(3, 1, PixelFormat::Mono1);
  mono.setPixel(1, 0, 1);
  // A 1-bit bitmap decodes to black for 0 and white for 1.
  EXPECT_EQ(decodeBmp(encodeBmp(mono)).argb, (std::vector<std::uint32_t>{0xFF000000u, 0xFFFFFFFFu, 0xFF000000u}));
  // A bitmap with no pixels cannot be encoded.
  EXPECT_THROW(encodeBmp(Bitmap(0, 0)), ImageError);
}

TEST(DecodeIco, PicksTheLargestImageAndAppliesTheMask) {
  Dib small;
  small.w = small.h = 2;
  small.bpp = 32;
  small.heightFactor = 2;
  // A 32-bit body whose per-pixel alpha is used; no mask rows are appended.
  const Bytes alphaDib = makeDib(small, [](int x, int) { return x ? 0x80FF0000u : 0xFF00FF00u; });
  // The 4x4 entry must win over the 2x2 one even though it comes second.
  const Bytes ico = makeIco({{{2, 2}, alphaDib}, {{4, 4}, maskedIconDib(4)}});
  const Image img = decodeIco(ico);
  ASSERT_EQ(img.width, 4);
  EXPECT_TRUE(img.hasAlpha);
  const auto pal = paletteOf(8);
  // Masked pixels keep their colour with alpha 0, so they equal the raw palette entry, which has a
  // zero top byte.
  EXPECT_EQ(img.argb[0], pal[0]);                 // (0, 0) masked: alpha 0
  EXPECT_EQ(img.argb[1], opaque(pal[1]));         // (1, 0)
  EXPECT_EQ(img.argb[5], pal[17]);                // (1, 1) masked
  EXPECT_EQ(img.argb[4], opaque(pal[16]));        // (0, 1)

  const Image alpha = decodeIco(makeIco({{{2, 2}, alphaDib}}));
  EXPECT_EQ(alpha.argb, (std::vector<std::uint32_t>{0xFF00FF00u, 0x80FF0000u, 0xFF00FF00u, 0x80FF0000u}));

  Bitmap b(3, 3);
  test::fillPattern(b);
  // A PNG body inside an icon is decoded as PNG; index 4 is (1, 1) in a 3-wide image.
  const Image png = decodeIco(makeIco({{{3, 3}, encodePng(b)}}));
  EXPECT_EQ(png.argb[4], opaque(test::cellColour(1, 1)));
}

TEST(DecodeIco, TruncatedOrMalformedFilesGiveImageErrors) {
  const Bytes good = makeIco({{{4, 4}, maskedIconDib(4)}});
  for (std::size_t n = 0; n < good.size(); ++n) {
    EXPECT_THROW(decodeIco(std::span(good.data(), n)), ImageError) << n << " bytes";
  }
  Bytes noImages = good;
  // Byte 4 is the low byte of the entry count.
  noImages[4] = 0;
  EXPECT_THROW(decodeIco(noImages), ImageError);
  Bytes farOffset = good;
  // Offset 18 is the first entry's image offset field (entry at 6, plus 12); pointing it past the
  // end must fail.
  set32(farOffset, 18, 0xFFFFFFF0);
  EXPECT_THROW(decodeIco(farOffset), ImageError);
}

class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    // Using the random seed and test name keeps the directories of different tests and runs apart.
    dir = std::filesystem::temp_directory_path() / ("gfx_io_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Writes in binary mode; write failures are not checked here.
  void write(const std::filesystem::path& p, const Bytes& b) {
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
  std::filesystem::path dir;
};

TEST_F(TempDir, FilesRoundTripAndErrorsNameTheFile) {
  CountsUnchanged counts;
  Bitmap b(5, 3);
  test::fillPattern(b);
  writePngFile(b, dir / "out.png");
  const Image back = readImageFile(dir / "out.png");
  // Index 7 is (2, 1) in the 5-wide image.
  EXPECT_EQ(back.argb[7], opaque(test::cellColour(2, 1)));

  write(dir / "skin.bmp", validBmp());
  EXPECT_EQ(readImageFile(dir / "skin.bmp").width, 5);

  write(dir / "broken.bmp", Bytes{'B', 'M', 1, 2, 3});
  try {
    readImageFile(dir / "broken.bmp");
    FAIL() << "no error";
  } catch (const ImageError& e) {
    // The error message must contain the file name.
    EXPECT_NE(std::string(e.what()).find("broken.bmp"), std::string::npos) << e.what();
  }
  EXPECT_THROW(readImageFile(dir / "missing.png"), ImageError);
  write(dir / "text.png", Bytes{'h', 'e', 'l', 'l', 'o'});
  // Content that is not PNG fails even with a .png name.
  EXPECT_THROW(readImageFile(dir / "text.png"), ImageError);
}

TEST_F(TempDir, BmpFilesRoundTripAndErrorsNameTheFile) {
  Bitmap b(4, 2);
  test::fillPattern(b);
  writeBmpFile(b, dir / "saved.bmp");
  // Index 5 is (1, 1) in the 4-wide bitmap.
  EXPECT_EQ(readImageFile(dir / "saved.bmp").argb[5], opaque(b.pixel(1, 1)));
  try {
    writeBmpFile(b, dir / "no-such-folder" / "tt.bmp");
    FAIL() << "no error";
  } catch (const ImageError& e) {
    EXPECT_NE(std::string(e.what()).find("tt.bmp"), std::string::npos) << e.what();
  }
}

TEST_F(TempDir, LoadPictureGivesIconsAndBitmapsWithTheirSize) {
  CountsUnchanged counts;
  write(dir / "a.ico", makeIco({{{4, 4}, maskedIconDib(4)}}));
  write(dir / "b.bmp", validBmp());
  const PicturePtr icon = loadPicture(dir / "a.ico");
  EXPECT_EQ(icon->type(), PictureType::Icon);
  EXPECT_EQ(icon->pixelWidth(), 4);
  // An icon carries one alpha value per pixel: 4 x 4 = 16.
  EXPECT_EQ(icon->icon()->alpha().size(), 16u);
  const PicturePtr bmp = loadPicture(dir / "b.bmp");
  EXPECT_EQ(bmp->type(), PictureType::Bitmap);
  EXPECT_EQ(bmp->pixelWidth(), 5);
  EXPECT_EQ(bmp->pixelHeight(), 3);
  // Compared without opaque(): the bitmap holds the palette colour with a zero top byte.
  EXPECT_EQ(bmp->bitmap()->pixel(1, 1), paletteOf(8)[2]);
}

// The reader is chosen from the leading bytes; empty input and an unknown signature both throw.
TEST(DecodeImage, ChoosesTheReaderBySignature) {
  Bitmap b(2, 2);
  EXPECT_EQ(decodeImage(encodePng(b)).width, 2);
  EXPECT_EQ(decodeImage(validBmp()).width, 5);
  EXPECT_EQ(decodeImage(makeIco({{{4, 4}, maskedIconDib(4)}})).width, 4);
  EXPECT_THROW(decodeImage(Bytes{}), ImageError);
  EXPECT_THROW(decodeImage(Bytes{'G', 'I', 'F', '8'}), ImageError);
}

}  // namespace
}  // namespace gfx
