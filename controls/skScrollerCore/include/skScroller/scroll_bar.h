#pragma once
// The scroll bar both skHorzScroller and skVertScroller are made of: a bar 17
// pixels thick with a decrement arrow at its start, an increment arrow at its
// end and a proportional thumb on the track between them, all cut from one
// skin of 4 x 4 cells of 17 x 17. The two controls differ only in the axis
// positions are measured along, their skin and the id of Enabled; each keeps
// its own class and type library.
//
// Embedding controls (text box, combo box, list box) drive a bar through the
// same public members that late binding and the property bag reach.

#pragma GCC visibility push(default)

#include <cstdint>
#include <memory>

#include "foundation/control.h"
#include "foundation/helpers.h"
#include "foundation/timer.h"
#include "gfx/dc.h"
#include "gfx/picture.h"

namespace skScroller {

enum class Orientation { Horizontal, Vertical };

inline constexpr int kThickness = 17;   // pixels across the bar, and the arrow length
inline constexpr int kCell = 17;        // skin cell size
inline constexpr int kMinThumb = 8;     // shortest thumb
inline constexpr int kGripFrom = 18;    // a thumb this long or longer carries the grip

// What the held left button does.
enum PressMode : std::int32_t {
  Dragging = 0,
  DecArrow = 1,
  IncArrow = 2,
  DecPage = 3,
  IncPage = 4,
  Idle = 5,
};

// The element shown in its hover look.
enum HoverPart : std::int32_t {
  HoverNone = 0,
  HoverDecArrow = 1,
  HoverIncArrow = 2,
  HoverThumb = 3,
};

// Skin rows.
enum Row : int { RowNormal = 0, RowHover = 1, RowPressed = 2, RowDisabled = 3 };

// Event ids shared by both bars' event interfaces.
enum EventId : foundation::DispId {
  EvKeyDown = 1,
  EvKeyPress = 2,
  EvKeyUp = 3,
  EvChange = 4,
  EvScroll = 5,
  EvMouseUp = 6,
};

class ScrollBar : public foundation::Control {
 public:
  ~ScrollBar() override;

  // --- properties, in the order of the type library -------------------------------
  bool Enabled() const;
  void setEnabled(bool v);
  std::int32_t Min() const { return min_; }
  void setMin(std::int32_t n);
  std::int32_t max() const { return max_; }
  void setMax(std::int32_t n);
  std::int32_t Value() const { return value_; }
  void setValue(std::int32_t n);
  std::int32_t SmallChange() const { return smallChange_; }
  void setSmallChange(std::int32_t v);
  std::int32_t LargeChange() const { return largeChange_; }
  void setLargeChange(std::int32_t v);
  foundation::PicturePtr Skin() const { return pbxPic; }
  void setSkin(foundation::PicturePtr p);
  std::int16_t MousePointer() const;
  void setMousePointer(std::int16_t v);
  foundation::PicturePtr MouseIcon() const;
  void setMouseIcon(foundation::PicturePtr p);
  std::int32_t hwnd() const;

  // --- notifications from the container ----------------------------------------------
  void onReadProperties(foundation::PropertyBag& bag) override;
  void onWriteProperties(foundation::PropertyBag& bag) override;
  void onResize() override;
  void onTerminate() override;
  void onMouseDown(std::int16_t button, std::int16_t shift, float x, float y) override;
  void onMouseMove(std::int16_t button, std::int16_t shift, float x, float y) override;
  void onMouseUp(std::int16_t button, std::int16_t shift, float x, float y) override;
  void onDblClick() override;
  void onKeyDown(std::int16_t& keyCode, std::int16_t shift) override;
  void onKeyPress(std::int16_t& keyAscii) override;
  void onKeyUp(std::int16_t& keyCode, std::int16_t shift) override;
  SurfaceDefaults surfaceDefaults() const override;

  // --- what the bar works with, for embedding controls and tests ------------------------
  struct Geometry {
    std::int32_t trackStart, trackEnd, thumbLength, thumbStart, thumbEnd;
    friend bool operator==(const Geometry&, const Geometry&) = default;
  };
  Geometry geometry() const { return {trackStart, trackEnd, thumbLength, thumbStart, thumbEnd}; }
  std::int32_t currentPressMode() const { return pressMode; }
  std::int32_t currentHoverPart() const { return hoverPart; }
  bool scrolling() const { return isScrolling; }
  Orientation orientation() const { return orientation_; }

 protected:
  ScrollBar(Orientation orientation, foundation::PicturePtr defaultSkin);

 private:
  // painting (paint.cpp)
  void ComputeThumbLength();
  void BuildThumb(int row);
  void PlaceThumb();
  void PaintAll(bool enabled);
  void PaintPart(std::int32_t element, int row);
  void paintArrow(bool increment, int row);
  void paintTrack();
  void show();
  void loadSkinImage();

  // behaviour (behaviour.cpp)
  std::int32_t HitRegion(std::int32_t p) const;
  std::int32_t hoverElement(double p) const;
  void StartPress();
  void StartRepeat();
  void ResetPress();
  void repeatTick();
  bool outsideClient(float x, float y) const;

  // the axis
  double along(float x, float y) const { return orientation_ == Orientation::Vertical ? y : x; }
  double clientLength() const;  // pixels along the bar
  double lengthTwips() const;   // outer size along the bar
  // A piece of the bar `length` long from `start` along the bar, full thickness.
  gfx::Rect barRect(int start, int length) const;
  // Skin rectangle of the same shape within the cell at (cellX, cellY).
  gfx::Rect cellRect(int cellX, int cellY, int offset, int length) const;

  const Orientation orientation_;

  // stored properties (Enabled, MousePointer and MouseIcon live on the surface)
  std::int32_t min_ = 0;
  std::int32_t max_ = 100;
  std::int32_t value_ = 0;
  std::int32_t smallChange_ = 1;
  std::int32_t largeChange_ = 10;

  // constituents
  foundation::PicturePtr pbxPic;       // the skin holder
  gfx::BitmapPtr pbxImage;             // its persistent image, the source of every blit
  foundation::SkinCheck skinCheck_;
  std::unique_ptr<gfx::Dc> pbxDc;
  foundation::Timer Timer1;            // the press-and-hold repeat

  // private state, in pixels along the bar
  std::int32_t trackStart = kThickness;
  std::int32_t trackEnd = 0;
  std::int32_t thumbLength = kMinThumb;
  std::int32_t thumbStart = 0;
  std::int32_t thumbEnd = 0;
  std::int32_t pressMode = Idle;
  std::int32_t hoverPart = HoverNone;
  std::int32_t dragOffset = 0;
  std::int32_t lastPointer = 0;
  bool isScrolling = false;
  std::int32_t repeatStep = 0;
  bool repeatStarted = false;
  std::unique_ptr<gfx::Dc> thumbBuffer;  // the composed thumb, copied wherever it goes
};

// The class table of a bar: names, ids and accessors in the order of the type
// library. The two libraries differ in their names and the id of Enabled.
foundation::ClassInfo buildScrollerClassInfo(const char* library, const char* className,
                                             foundation::DispId enabledId);

// Draws one of the built-in skins: the 68 x 68 grid, arrows pointing along
// the bar's axis, thumb body caps at its two ends and a grip whose ridges run
// across the bar, on magenta.
foundation::PicturePtr drawScrollerSkin(Orientation orientation);

}  // namespace skScroller

#pragma GCC visibility pop
