#pragma once
// Fonts found by face name through fontconfig and rasterised by FreeType.

#include <memory>
#include <string>

#include "gfx/objects.h"

namespace text {

// The face every font falls back to when its name matches nothing.
inline constexpr const char* kDefaultFace = "宋体";
// The fixed-metric test font (see test_font.h for its numbers).
inline constexpr const char* kTestFace = "SkTest";

struct FontSpec {
  std::string face = kDefaultFace;
  double sizePoints = 9.0;
  int weight = 400;  // 700 bold
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  int charset = 134;  // GB2312
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

struct FontMetrics {
  int height = 0;  // ascent + descent
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;
  int externalLeading = 0;
  int aveCharWidth = 0;
  int maxCharWidth = 0;
};

class Font final : public gfx::FontObject {
 public:
  static std::shared_ptr<Font> create(const FontSpec& spec);
  ~Font() override;
  const FontSpec& spec() const { return spec_; }
  const FontMetrics& metrics() const;
  // The file the face was found in ("" for the test font).
  const std::string& resolvedFile() const;

  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  Font(FontSpec spec, std::unique_ptr<Impl> impl);
  FontSpec spec_;
  std::unique_ptr<Impl> impl_;
};
using FontPtr = std::shared_ptr<Font>;

// Pixel height for a point size at 96 dpi (-MulDiv(points, 96, 72) on the platform).
int pointsToPixels(double points);

}  // namespace text
