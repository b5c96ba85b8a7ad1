#pragma once
// skHintBalloon: restyles the host's own tooltip window. The host keeps
// deciding when a tip shows and what it says; once SetToolTips has found (or
// waited for) the host's "VBBubble..." window on the given thread, the
// control subclasses it, resizes and moves it each time the host places it,
// and paints it with its colours, font, border, background skin, mark
// picture and margin. It has no events and is invisible at run time; in the
// designer it is a 32 x 32 icon.
//
// One control per process restyles at a time (the tip module is shared):
// a second SetToolTips while one is waiting or active returns False.
//
//   registry.add(skHintBalloonLib::skHintBalloonClassInfo());

#pragma GCC visibility push(default)

#include <cstdint>
#include <string>

#include "foundation/surface_control.h"
#include "gfx/geometry.h"
#include "gfx/picture.h"

namespace skHintBalloonLib {

enum skHBBorderStyleConst : std::int32_t {
  BorderStyleNone = 0,
  BorderStyleFlat = 1,
  BorderStyle3D = 2,
  BorderStyleBevelConcave = 3,
  BorderStyleBevelConvex = 4,
};

enum skHBMarkPositionConst : std::int32_t {
  MarkPosTop = 0,
  MarkPosBottom = 1,
  MarkPosLeft = 2,
  MarkPosRight = 3,
  MarkPosTopLeftCorner = 4,
  MarkPosDownLeftCorner = 5,
  MarkPosTopRightCorner = 6,
  MarkPosDownRightCorner = 7,
};

enum skHBSkinPlanConst : std::int32_t {
  SkinPlanBottomStretch = 0,
  SkinPlanBottomTile = 1,
  SkinPlanLeftStretch = 2,
  SkinPlanLeftTile = 3,
  SkinPlanRightStretch = 4,
  SkinPlanRightTile = 5,
  SkinPlanTopStretch = 6,
  SkinPlanTopTile = 7,
  SkinPlanStretchFill = 8,
  SkinPlanStretchExFill = 9,
  SkinPlanFullTileFill = 10,
};

enum skHBAlignmentConst : std::int32_t { LeftJustify = 0, RightJustify = 1, Center = 2 };

enum skHBTextAreaConst : std::int32_t { AreaAuto = 0, AreaUserDefind = 1 };

inline constexpr foundation::OleColor kDefaultBackColor = 0x80000018;  // tooltip background
inline constexpr std::int32_t kDefaultTTWidth = 200;
inline constexpr std::int32_t kDefaultBrim = 5;

class skHintBalloon final : public foundation::SurfaceControl {
 public:
  skHintBalloon();
  ~skHintBalloon() override;
  const foundation::ClassInfo& classInfo() const override;

  // --- properties: stored and notified, never validated or painted; the tip
  // shows a change the next time it is placed or painted.
  foundation::OleColor BackColor() const { return backColor_; }
  void setBackColor(foundation::OleColor v);
  foundation::OleColor ForeColor() const { return foreColor_; }
  void setForeColor(foundation::OleColor v);
  // Font is the surface's (SurfaceControl); a change rebuilds the tip font.
  std::int16_t BorderStyle() const { return borderStyle_; }
  void setBorderStyle(std::int16_t v);
  const std::string& AreaValue() const { return areaValue_; }
  void setAreaValue(std::string v);
  foundation::OleColor BorderColor() const { return borderColor_; }
  void setBorderColor(foundation::OleColor v);
  std::int32_t Brim() const { return brim_; }
  void setBrim(std::int32_t v);
  foundation::PicturePtr Mark() const { return mark_; }
  void setMark(foundation::PicturePtr p);
  std::int32_t MarkPosition() const { return markPosition_; }
  void setMarkPosition(std::int32_t v);
  std::int32_t PositionX() const { return positionX_; }
  void setPositionX(std::int32_t v);
  std::int32_t PositionY() const { return positionY_; }
  void setPositionY(std::int32_t v);
  foundation::PicturePtr Skin() const { return skin_; }
  void setSkin(foundation::PicturePtr p);
  std::int32_t SkinPlan() const { return skinPlan_; }
  void setSkinPlan(std::int32_t v);
  std::int32_t TextAlignment() const { return textAlignment_; }
  void setTextAlignment(std::int32_t v);
  std::int32_t TextArea() const { return textArea_; }
  void setTextArea(std::int32_t v);
  std::int32_t TTHeight() const { return ttHeight_; }
  void setTTHeight(std::int32_t v);
  std::int32_t TTWidth() const { return ttWidth_; }
  void setTTWidth(std::int32_t v);

  // --- methods
  // Starts restyling the tips of thread `threadId` (by reference, as the
  // interface has it); False when this process already restyles or waits.
  bool SetToolTips(std::int32_t& threadId);
  void UnToolTips();

  // Pixel sizes of Skin and Mark (0 x 0 for none or a null picture).
  gfx::Size skinSize() const { return skinSize_; }
  gfx::Size markSize() const { return markSize_; }

  // --- notifications
  void onInitProperties() override;
  void onReadProperties(foundation::PropertyBag& bag) override;
  void onWriteProperties(foundation::PropertyBag& bag) override;
  void onResize() override;
  void onTerminate() override;
  SurfaceDefaults surfaceDefaults() const override;

 private:
  friend const foundation::ClassInfo& skHintBalloonClassInfo();

// What the process's tip module holds now (for tests and diagnostics).
struct TipModuleState {
  foundation::Hwnd tipWindow = 0;  // the window taken over, 0 for none
  bool waiting = false;            // the creation hook is set
  bool subclassed = false;
  const skHintBalloon* current = nullptr;  // whose properties size and paint the tip
  const skHintBalloon* active = nullptr;   // whose SetToolTips started it
  std::string tipText;
  gfx::Rect textRect;
};
TipModuleState tipModuleState();
  static foundation::ClassInfo describe();
  void surfaceChanged(foundation::SurfaceProperty what) override;
  void resetLook();

  foundation::OleColor backColor_ = kDefaultBackColor;
  foundation::OleColor foreColor_ = 0;
  std::int16_t borderStyle_ = BorderStyleFlat;
  std::string areaValue_;
  foundation::OleColor borderColor_ = 0;
  std::int32_t brim_ = kDefaultBrim;
  foundation::PicturePtr mark_;
  std::int32_t markPosition_ = MarkPosTop;
  std::int32_t positionX_ = -1;
  std::int32_t positionY_ = -1;
  foundation::PicturePtr skin_;
  std::int32_t skinPlan_ = SkinPlanBottomStretch;
  std::int32_t textAlignment_ = LeftJustify;
  std::int32_t textArea_ = AreaAuto;
  std::int32_t ttHeight_ = 0;
  std::int32_t ttWidth_ = kDefaultTTWidth;
  gfx::Size skinSize_{};
  gfx::Size markSize_{};
  bool terminated_ = false;
  bool resizing_ = false;
};

const foundation::ClassInfo& skHintBalloonClassInfo();

// What the process's tip module holds now (for tests and diagnostics).
struct TipModuleState {
  foundation::Hwnd tipWindow = 0;  // the window taken over, 0 for none
  bool waiting = false;            // the creation hook is set
  bool subclassed = false;
  const skHintBalloon* current = nullptr;  // whose properties size and paint the tip
  const skHintBalloon* active = nullptr;   // whose SetToolTips started it
  std::string tipText;
  gfx::Rect textRect;
};
TipModuleState tipModuleState();

}  // namespace skHintBalloonLib

#pragma GCC visibility pop
