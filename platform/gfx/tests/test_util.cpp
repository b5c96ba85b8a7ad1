/*
 * Test fixtures: a Canvas selects its own filled bitmap into a fresh context and restores the
 * previous one on destruction. Helpers give each pixel a unique colour or a random palette colour
 * and flatten bitmaps to row-major vectors.
 */
#include "test_util.h"

namespace gfx {

void PrintTo(const LiveCounts& c, std::ostream* os) {
  // The names follow the index order of byKind.
  static const char* names[] = {"bitmaps", "dcs", "pens", "brushes", "fonts", "icons"};
  for (std::size_t i = 0; i < c.byKind.size(); ++i) *os << (i ? ", " : "") << names[i] << " " << c.byKind[i];
}

namespace test {

Canvas::Canvas(int w, int h, PixelFormat f, std::uint32_t fillValue)
    : bitmap(std::make_shared<Bitmap>(w, h, f)) {
  bitmap->fill(fillValue);
  // The bitmap is filled before it is selected; the old selection is kept for the destructor.
  previous = dc.selectBitmap(bitmap);
}

Canvas::~Canvas() { dc.selectBitmap(previous); }

std::uint32_t cellColour(int x, int y) {
  // Values are unique for x and y below 4096.
  return (static_cast<std::uint32_t>(x & 0xFFF) << 12) | static_cast<std::uint32_t>(y & 0xFFF);
}

void fillPattern(Bitmap& b) {
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) b.setPixel(x, y, b.monochrome() ? static_cast<std::uint32_t>((x ^ y) & 1) : cellColour(x, y));
}

void fillRandom(Bitmap& b, std::mt19937& rng, const std::vector<std::uint32_t>& palette) {
  std::uniform_int_distribution<std::size_t> pick(0, palette.size() - 1);
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) b.setPixel(x, y, palette[pick(rng)]);
}

std::vector<std::uint32_t> pixels(const Bitmap& b) {
  std::vector<std::uint32_t> v;
  // Rows are joined with no gap, so pixel (x, y) sits at y * width + x.
  for (int y = 0; y < b.height(); ++y) v.insert(v.end(), b.row(y), b.row(y) + b.width());
  return v;
}

}  // namespace test
}  // namespace gfx
