#pragma once
// Drawing objects: bitmaps, pens, brushes, and the base of fonts. Every object
// is RAII, has a 32-bit handle while it lives, and is counted per kind so that
// tests can prove a routine released everything it made.

#pragma GCC visibility push(default)

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/geometry.h"

namespace gfx {

using Handle = std::uint32_t;  // 0 is never a live object

enum class ObjectKind : int { Bitmap, Dc, Pen, Brush, Font, Icon, Count };

struct LiveCounts {
  std::array<int, static_cast<int>(ObjectKind::Count)> byKind{};
  int operator[](ObjectKind k) const { return byKind[static_cast<std::size_t>(k)]; }
  friend bool operator==(const LiveCounts&, const LiveCounts&) = default;
};

// Live objects of each kind (stock objects are not counted).
LiveCounts liveCounts();

// Base of every counted object: owns its handle and its count.
class GdiObject {
 public:
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;
  virtual ~GdiObject();
  Handle handle() const { return handle_; }
  ObjectKind kind() const { return kind_; }

 protected:
  explicit GdiObject(ObjectKind kind, bool stock = false);

 private:
  ObjectKind kind_;
  Handle handle_;
  bool stock_;
};

// Looks a live object up by handle; nullptr when none or of another kind.
GdiObject* objectFromHandle(Handle h);
template <class T>
T* fromHandle(Handle h) {
  return dynamic_cast<T*>(objectFromHandle(h));
}

enum class PixelFormat { Rgb32, Mono1 };

// A bitmap of 32-bit 0x00RRGGBB pixels, or a monochrome one whose pixels are
// 0 (black) or 1 (white). Sizes of zero or below, and sizes beyond 32767 on a
// side or 2^26 pixels, give an empty bitmap.
class Bitmap final : public GdiObject {
 public:
  Bitmap(int width, int height, PixelFormat format = PixelFormat::Rgb32);
  // The 1 x 1 monochrome bitmap a fresh memory context holds (not counted).
  static std::shared_ptr<Bitmap> stockMono();
  int width() const { return width_; }
  int height() const { return height_; }
  Size size() const { return {width_, height_}; }
  PixelFormat format() const { return format_; }
  bool monochrome() const { return format_ == PixelFormat::Mono1; }

  // Rows of width() values; for Mono1 each value is 0 or 1.
  std::uint32_t* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * stride(); }
  const std::uint32_t* row(int y) const {
    return pixels_.data() + static_cast<std::size_t>(y) * stride();
  }
  // Out-of-range reads give 0, writes are ignored.
  std::uint32_t pixel(int x, int y) const;
  void setPixel(int x, int y, std::uint32_t value);
  void fill(std::uint32_t value);

 private:
  Bitmap(int width, int height, PixelFormat format, bool stock);
  std::size_t stride() const { return static_cast<std::size_t>(width_); }
  int width_;
  int height_;
  PixelFormat format_;
  std::vector<std::uint32_t> pixels_;
};
using BitmapPtr = std::shared_ptr<Bitmap>;

enum class PenStyle { Solid, Dot, Null };

class Pen final : public GdiObject {
 public:
  Pen(PenStyle style, int width, Rgb color);
  PenStyle style() const { return style_; }
  int width() const { return width_; }
  Rgb color() const { return color_; }
  static std::shared_ptr<Pen> stockBlack();
  static std::shared_ptr<Pen> stockNull();

 private:
  Pen(PenStyle style, int width, Rgb color, bool stock);
  PenStyle style_;
  int width_;
  Rgb color_;
};
using PenPtr = std::shared_ptr<Pen>;

class Brush final : public GdiObject {
 public:
  explicit Brush(Rgb color);  // solid
  bool hollow() const { return hollow_; }
  Rgb color() const { return color_; }
  static std::shared_ptr<Brush> stockWhite();
  static std::shared_ptr<Brush> stockHollow();

 private:
  Brush(Rgb color, bool hollow, bool stock);
  Rgb color_;
  bool hollow_;
};
using BrushPtr = std::shared_ptr<Brush>;

// Fonts live in the text layer; a device context only holds one.
class FontObject : public GdiObject {
 protected:
  explicit FontObject(bool stock = false) : GdiObject(ObjectKind::Font, stock) {}
};
using FontObjectPtr = std::shared_ptr<FontObject>;

// A colour image with a transparency mask (mono, 1 = transparent) or an alpha
// channel (0..255 per pixel, 255 = opaque), drawn at any size.
class Icon final : public GdiObject {
 public:
  Icon(BitmapPtr color, BitmapPtr mask);
  Icon(BitmapPtr color, std::vector<std::uint8_t> alpha);
  const BitmapPtr& color() const { return color_; }
  const BitmapPtr& mask() const { return mask_; }
  const std::vector<std::uint8_t>& alpha() const { return alpha_; }
  int width() const { return color_ ? color_->width() : 0; }
  int height() const { return color_ ? color_->height() : 0; }

 private:
  BitmapPtr color_;
  BitmapPtr mask_;
  std::vector<std::uint8_t> alpha_;
};
using IconPtr = std::shared_ptr<Icon>;

}  // namespace gfx

#pragma GCC visibility pop
