#pragma once
// skFillGauge: a skinned progress bar. Inside a frame cut in nine slices from
// its skin it shows Value between Min and max as a row of blocks filling from
// the left (进度条), or as a short indicator of three graded blocks whose left
// edge follows Value (搜索条; the application animates it). Six colour
// schemes pick a row of the skin. It takes no input and raises ChangValue on
// every assignment of Value; a handler that changes the event's argument
// changes Value itself.
//
// The namespace is the type library: hosts register the class with
//   registry.add(skFillGaugeLib::skFillGaugeClassInfo());

#pragma GCC visibility push(default)

#include <cstdint>
#include <memory>

#include "foundation/helpers.h"
#include "foundation/surface_control.h"
#include "gfx/dc.h"
#include "gfx/picture.h"

namespace skFillGaugeLib {

// Late binding sees the Chinese member names.
enum EnumStyle : std::int32_t {
  StyleDefault = 0,    // 默认: green
  StyleAqua = 1,       // 水蓝
  StyleDarkBlue = 2,   // 幽蓝
  StyleYellow = 3,     // 淡黄
  StyleSilver = 4,     // 银灰
  StyleOrange = 5,     // 桔红
};

enum EnumMode : std::int32_t {
  ModeProgress = 0,  // 进度条
  ModeSearch = 1,    // 搜索条
};

enum EventId : foundation::DispId { EvChangValue = 1 };

// The skin: seven stacked cells of 15 x 10, six colour schemes then the frame.
inline constexpr int kSkinWidth = 15;
inline constexpr int kCellHeight = 10;
inline constexpr int kFrameTop = 60;
inline constexpr int kBlockWidth = 5;

class skFillGauge final : public foundation::SurfaceControl {
 public:
  skFillGauge();
  ~skFillGauge() override;
  const foundation::ClassInfo& classInfo() const override;

  // --- properties, in the order of the type library ---------------------------------
  // Enabled, Font, MouseIcon and MousePointer come from SurfaceControl (the
  // picture does not change with the enabled state).
  std::int32_t max() const { return max_; }
  void setMax(std::int32_t v);
  std::int32_t Min() const { return min_; }
  void setMin(std::int32_t v);
  std::int32_t Value() const { return value_; }
  void setValue(std::int32_t n);
  std::int32_t Style() const { return style_; }
  void setStyle(std::int32_t v);
  std::int32_t Mode() const { return mode_; }
  void setMode(std::int32_t v);
  std::int32_t BorderWidth() const { return borderWidth_; }
  void setBorderWidth(std::int32_t n);
  foundation::PicturePtr Skin() const { return imgBar; }
  void setSkin(foundation::PicturePtr p);
  std::int32_t BarSpace() const { return barSpace_; }
  void setBarSpace(std::int32_t n);

  // --- notifications from the container ---------------------------------------------------
  void onInitProperties() override;
  void onReadProperties(foundation::PropertyBag& bag) override;
  void onWriteProperties(foundation::PropertyBag& bag) override;
  void onResize() override;
  void onShow() override;
  void onTerminate() override;
  SurfaceDefaults surfaceDefaults() const override;

  // --- derived geometry, for tests ------------------------------------------------------
  struct Geometry {
    std::int32_t rightEdge, bottomEdge, innerWidth, innerHeight, blockPitch, indicatorWidth;
    friend bool operator==(const Geometry&, const Geometry&) = default;
  };
  Geometry geometry() const {
    return {rightEdge, bottomEdge, innerWidth, innerHeight, blockPitch, indicatorWidth};
  }
  // The composed strip or indicator (null before the first build).
  const gfx::Bitmap* blocks() const { return blockBuffer ? blockBuffer->bitmap().get() : nullptr; }

 private:
  friend const foundation::ClassInfo& skFillGaugeClassInfo();
  static foundation::ClassInfo describe();
  void PaintFrame();
  void BuildBlocks();
  void PaintValue(std::int32_t v);
  void rebuild();
  void measure();
  void loadSkinImage();
  void spacingChanged();

  // stored properties (Enabled, Font, MousePointer, MouseIcon live on the surface)
  std::int32_t max_ = 100;
  std::int32_t min_ = 0;
  std::int32_t value_ = 0;
  std::int32_t style_ = StyleDefault;
  std::int32_t mode_ = ModeProgress;
  std::int32_t borderWidth_ = 3;
  std::int32_t barSpace_ = 1;

  // constituents
  foundation::PicturePtr imgBar;  // the skin holder
  gfx::BitmapPtr imgBarImage;     // its persistent image, the source of every blit
  foundation::SkinCheck skinCheck_;
  std::unique_ptr<gfx::Dc> imgBarDc;

  // derived geometry, pixels
  std::int32_t rightEdge = 0;
  std::int32_t bottomEdge = 0;
  std::int32_t innerWidth = 0;
  std::int32_t innerHeight = 0;
  std::int32_t blockPitch = 6;
  std::int32_t indicatorWidth = 17;
  std::unique_ptr<gfx::Dc> blockBuffer;  // the strip or the indicator, composed once
  // The frame's centre as PaintFrame stretched it, so that restoring the inner
  // area for a new value is a copy rather than a second halftone stretch.
  std::unique_ptr<gfx::Dc> centreCache;
};

const foundation::ClassInfo& skFillGaugeClassInfo();

// The built-in skin: 15 x 70, six colour cells (pale, medium and full columns
// of 5) and the frame cell. Each call makes a new picture.
foundation::PicturePtr makeDefaultSkin();

}  // namespace skFillGaugeLib

#pragma GCC visibility pop
