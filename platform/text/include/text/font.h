#pragma once
// Fonts found by face name through fontconfig and rasterised by FreeType.

#pragma GCC visibility push(default)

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
  // Never fails: a face that matches nothing gives the default face's mapping.
  static std::shared_ptr<Font> create(const FontSpec& spec);
  // The same, not counted among the live objects (for fonts the layer keeps
  // for itself, such as the default font of a context).
  static std::shared_ptr<Font> createStock(const FontSpec& spec);
  ~Font() override;
  const FontSpec& spec() const { return spec_; }
  const FontMetrics& metrics() const;
  // The file the face was found in ("" for the test font).
  const std::string& resolvedFile() const;
  // Index of the face inside that file (collections such as .ttc hold several).
  int resolvedFaceIndex() const;
  // Pixel height of the em (pointsToPixels of the size, at least 1).
  int pixelSize() const;
  // Whether bold or italic are made up because the face lacks them.
  bool syntheticBold() const;
  bool syntheticItalic() const;

  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  Font(FontSpec spec, std::unique_ptr<Impl> impl, bool stock);
  FontSpec spec_;
  std::unique_ptr<Impl> impl_;
};
using FontPtr = std::shared_ptr<Font>;

// Pixel height for a point size at 96 dpi (-MulDiv(points, 96, 72) on the platform).
int pointsToPixels(double points);

}  // namespace text

#pragma GCC visibility pop
