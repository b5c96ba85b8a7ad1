/*
 * Gives every graphics object a unique non-zero handle when it is constructed, maps handles back
 * to live objects, and counts live non-stock objects by kind. GdiObject's constructor registers
 * and its destructor unregisters, both through one process-wide registry guarded by a mutex, so
 * objectFromHandle returns null once an object is destroyed. Stock pens, brushes and the stock
 * bitmap are function-local singletons flagged as stock, which keeps them out of the counts.
 */
#include "gfx/objects.h"

#include <mutex>
#include <new>
#include <unordered_map>

namespace gfx {
namespace {

// The UI is single-threaded, but tests and tools may create objects from
// worker threads; a lock keeps handles unique and counts exact.
struct Registry {
  std::mutex mutex;
  std::unordered_map<Handle, GdiObject*> live;
  LiveCounts counts;
  // next is incremented before use, so the first handle issued is 0x1001.
  Handle next = 0x1000;

  Handle add(GdiObject* o) {
    std::lock_guard lock(mutex);
    // Skip 0 and any value still in use after wrap-around.
    do {
      ++next;
    } while (next == 0 || live.contains(next));
    live.emplace(next, o);
    return next;
  }
};

Registry& registry() {
  static Registry* r = new Registry;  // outlives every static object
  return *r;
}

std::size_t index(ObjectKind k) { return static_cast<std::size_t>(k); }

}  // namespace

LiveCounts liveCounts() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return r.counts;
}

// add locks the mutex and releases it itself. The count is then updated under a separate lock,
// because std::mutex cannot be locked twice by one thread.
GdiObject::GdiObject(ObjectKind kind, bool stock)
    : kind_(kind), handle_(registry().add(this)), stock_(stock) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  if (!stock_) ++r.counts.byKind[index(kind_)];
}

GdiObject::~GdiObject() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  // After erasing, objectFromHandle can no longer find this object, and its handle becomes free
  // for reuse after wrap-around.
  r.live.erase(handle_);
  if (!stock_) --r.counts.byKind[index(kind_)];
}

GdiObject* objectFromHandle(Handle h) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.live.find(h);
  // Unknown or already destroyed handles give null. The returned pointer carries no ownership.
  return it == r.live.end() ? nullptr : it->second;
}

Bitmap::Bitmap(int width, int height, PixelFormat format)
    : Bitmap(width, height, format, false) {}

Bitmap::Bitmap(int width, int height, PixelFormat format, bool stock)
    : GdiObject(ObjectKind::Bitmap, stock), width_(0), height_(0), format_(format) {
  // Like a failed CreateBitmap, a size that cannot be had gives an empty
  // bitmap, on which drawing does nothing, rather than an exception.
  constexpr int kMaxSide = 32767;
  constexpr std::size_t kMaxPixels = std::size_t{1} << 26;
  // width_ and height_ stay 0 unless storage is obtained. For example, 40000 x 10 fails the side
  // limit, and 16384 x 8192 = 2^27 pixels exceeds 2^26.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return;
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (count > kMaxPixels) return;
  try {
    pixels_.assign(count, 0);
  } catch (const std::bad_alloc&) {
    return;
  }
  width_ = width;
  height_ = height;
}

std::shared_ptr<Bitmap> Bitmap::stockMono() {
  static const std::shared_ptr<Bitmap> b(new Bitmap(1, 1, PixelFormat::Mono1, true));
  return b;
}

std::uint32_t Bitmap::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return row(y)[x];
}

void Bitmap::setPixel(int x, int y, std::uint32_t value) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Writes outside the bitmap are ignored, just as pixel returns 0 there. Monochrome keeps bit 0,
  // and colour drops the top byte.
  row(y)[x] = monochrome() ? (value & 1u) : (value & 0x00FFFFFFu);
}

void Bitmap::fill(std::uint32_t value) {
  std::fill(pixels_.begin(), pixels_.end(), monochrome() ? (value & 1u) : (value & 0x00FFFFFFu));
}

Pen::Pen(PenStyle style, int width, Rgb color) : Pen(style, width, color, false) {}
Pen::Pen(PenStyle style, int width, Rgb color, bool stock)
    : GdiObject(ObjectKind::Pen, stock), style_(style), width_(width), color_(color) {}

std::shared_ptr<Pen> Pen::stockBlack() {
  static const std::shared_ptr<Pen> p(new Pen(PenStyle::Solid, 1, 0x000000, true));
  return p;
}
std::shared_ptr<Pen> Pen::stockNull() {
  static const std::shared_ptr<Pen> p(new Pen(PenStyle::Null, 1, 0x000000, true));
  return p;
}

Brush::Brush(Rgb color) : Brush(color, false, false) {}
Brush::Brush(Rgb color, bool hollow, bool stock)
    : GdiObject(ObjectKind::Brush, stock), color_(color), hollow_(hollow) {}

std::shared_ptr<Brush> Brush::stockWhite() {
  static const std::shared_ptr<Brush> b(new Brush(0xFFFFFF, false, true));
  return b;
}
std::shared_ptr<Brush> Brush::stockHollow() {
  static const std::shared_ptr<Brush> b(new Brush(0, true, true));
  return b;
}

Icon::Icon(BitmapPtr color, BitmapPtr mask)
    : GdiObject(ObjectKind::Icon), color_(std::move(color)), mask_(std::move(mask)) {}
Icon::Icon(BitmapPtr color, std::vector<std::uint8_t> alpha)
    : GdiObject(ObjectKind::Icon), color_(std::move(color)), alpha_(std::move(alpha)) {}

}  // namespace gfx
