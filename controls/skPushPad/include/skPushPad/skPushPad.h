#pragma once
// skPushPad: a skinned push button. It draws itself from a skin of five state
// cells cut into nine pieces, with an optional picture beside, above, below or
// on the caption, and a caption that may carry a one-pixel shadow or relief
// per state. It reports Click for a click, Space, Enter, its access key and
// Value = True, and MouseInto / MouseLeave from its own hover tracking.
//
// The namespace is the type library: hosts register the class with
//   registry.add(skPushPadLib::skPushPadClassInfo());

#pragma GCC visibility push(default)

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/helpers.h"
#include "foundation/hover.h"
#include "foundation/surface_control.h"
#include "gfx/picture.h"

namespace skPushPadLib {

// The enumerations as late binding sees them carry the Chinese member names
// (左对齐, 居中, ...); these are the same values for C++ callers.
enum EnumTextAlignment : std::int32_t {
  TextAlignLeft = 0,    // 左对齐
  TextAlignCenter = 1,  // 居中
  TextAlignRight = 2,   // 右对齐
};

enum EnumPicPosition : std::int32_t {
  PicAbove = 0,   // 上端: picture above the caption
  PicBelow = 1,   // 底端: picture below the caption
  PicLeft = 2,    // 左侧: picture at the left, caption right of it
  PicRight = 3,   // 右侧: picture at the right, caption left of it
  PicCenter = 4,  // 居中: picture centred, no caption drawn
};

// Bits of Caption3DFlag: the low byte asks for a shadow, the second byte for a
// relief, one bit per visual state.
enum skPPCaption3DFlagConst : std::int32_t {
  Caption3DNormal = 1,
  Caption3DDown = 2,
  Caption3DDisable = 4,
  Caption3DActive = 8,
  Caption3DFocus = 16,
  Caption3DNormalRilievi = 256,
  Caption3DDownRilievi = 512,
  Caption3DDisableRilievi = 1024,
  Caption3DActiveRilievi = 2048,
  Caption3DFocusRilievi = 4096,
};

// Visual states; each picks the skin cell of the same index.
enum VisualState : std::int32_t {
  StateNormal = 0,
  StatePressed = 1,
  StateDisabled = 2,
  StateHover = 3,
  StateFocus = 4,
};
inline constexpr int kSkinCells = 5;

// Event ids of __skPushPad.
enum EventId : foundation::DispId {
  EvMouseLeave = 1,
  EvMouseInto = 2,
  EvClick = 3,
  EvDblClick = 4,
  EvKeyDown = 5,
  EvKeyPress = 6,
  EvKeyUp = 7,
  EvMouseDown = 8,
  EvMouseMove = 9,
  EvMouseUp = 10,
};

class skPushPad final : public foundation::SurfaceControl {
 public:
  skPushPad();
  ~skPushPad() override;
  const foundation::ClassInfo& classInfo() const override;

  // --- properties, in the order of the type library (Enabled, Font, hDC,
  // hWnd, MouseIcon and MousePointer come from SurfaceControl) --------------------
  void setEnabled(bool v);  // paints before the surface changes
  const std::string& Caption() const { return caption_; }
  void setCaption(std::string v);
  foundation::PicturePtr Picture() const { return picture_; }
  void setPicture(foundation::PicturePtr p);
  std::int32_t TextAlignment() const { return textAlignment_; }
  void setTextAlignment(std::int32_t v);
  std::int32_t PicPosition() const { return picPosition_; }
  void setPicPosition(std::int32_t v);
  foundation::OleColor DisableTextColor() const { return disableTextColor_; }
  void setDisableTextColor(foundation::OleColor v);
  foundation::OleColor EnableTextColor() const { return enableTextColor_; }
  void setEnableTextColor(foundation::OleColor v);
  bool PressDownEffect() const { return pressDownEffect_; }
  void setPressDownEffect(bool v);
  std::int32_t Brim() const { return brim_; }
  void setBrim(std::int32_t v);
  std::int32_t BorderWidth() const { return borderWidth_; }
  void setBorderWidth(std::int32_t v);
  foundation::PicturePtr Skin() const { return imgGroundBack_; }
  void setSkin(foundation::PicturePtr p);
  std::int32_t Spacing() const { return spacing_; }
  void setSpacing(std::int32_t v);
  foundation::OleColor MaskColor() const { return maskColor_; }
  void setMaskColor(foundation::OleColor v);
  bool FocusRectEffect() const { return focusRectEffect_; }
  void setFocusRectEffect(bool v);
  void setValue(bool v);  // let only
  bool HasFocusBackground() const { return hasFocusBackground_; }
  void setHasFocusBackground(bool v);
  std::int32_t Caption3DFlag() const { return caption3DFlag_; }
  void setCaption3DFlag(std::int32_t v);
  foundation::OleColor CaptionShadowColor() const { return captionShadowColor_; }
  void setCaptionShadowColor(foundation::OleColor v);

  // --- notifications from the container -----------------------------------------
  void onInitProperties() override;
  void onReadProperties(foundation::PropertyBag& bag) override;
  void onWriteProperties(foundation::PropertyBag& bag) override;
  void onResize() override;
  void onShow() override;
  void onPaint() override;
  void onMouseDown(std::int16_t button, std::int16_t shift, float x, float y) override;
  void onMouseMove(std::int16_t button, std::int16_t shift, float x, float y) override;
  void onMouseUp(std::int16_t button, std::int16_t shift, float x, float y) override;
  void onClick() override;
  void onDblClick() override;
  void onKeyDown(std::int16_t& keyCode, std::int16_t shift) override;
  void onKeyUp(std::int16_t& keyCode, std::int16_t shift) override;
  void onKeyPress(std::int16_t& keyAscii) override;
  void onAccessKeyPress(std::int16_t keyAscii) override;
  void onEnterFocus() override;
  void onExitFocus() override;
  void onTerminate() override;
  SurfaceDefaults surfaceDefaults() const override;

  // The visual state last painted (0..4).
  std::int32_t visualState() const { return state_; }

 private:
  template <class T>
  void store(T& member, T v, const char* name) {
    member = v;
    notify(name);
  }
  template <class T>
  void storeAndRepaint(T& member, T v, const char* name) {
    store(member, v, name);
    paint(state_);
  }

  friend const foundation::ClassInfo& skPushPadClassInfo();
  static foundation::ClassInfo describe();
  void surfaceChanged(foundation::SurfaceProperty what) override;

  // painting: paint(s) stores s and draws the four layers
  void paint(std::int32_t s);
  struct Frame;
  bool paintSkin(Frame& f);
  bool paintPicture(Frame& f);
  bool paintFadedPicture(Frame& f);
  bool paintCaption(Frame& f);
  void paintFocus(Frame& f);

  // measures
  void measurePicture();
  void measureExternalLeading();

  // stored properties (those that pass through live on the surface)
  std::string caption_;
  foundation::PicturePtr picture_;
  std::int32_t textAlignment_ = TextAlignCenter;
  std::int32_t picPosition_ = PicLeft;
  foundation::OleColor disableTextColor_ = 0x00808080;
  foundation::OleColor enableTextColor_ = 0x00000000;
  bool pressDownEffect_ = true;
  std::int32_t brim_ = 3;
  std::int32_t borderWidth_ = 3;
  std::int32_t spacing_ = 3;
  foundation::OleColor maskColor_ = 0x00FF00FF;
  bool focusRectEffect_ = true;
  bool hasFocusBackground_ = true;
  std::int32_t caption3DFlag_ = 0;
  foundation::OleColor captionShadowColor_ = 0x00E0E0E0;

  // constituents
  foundation::PicturePtr imgGroundBack_;  // the skin holder
  foundation::HoverTracker hover_;        // Timer1, 30 ms, and the pressed flag

  // private state
  std::int32_t state_ = StateNormal;
  bool focused_ = false;
  foundation::SkinCheck skinCheck_;
  std::int32_t cellWidth_ = 0;
  std::int32_t cellHeight_ = 0;
  std::int32_t picWidth_ = 0;
  std::int32_t picHeight_ = 0;
  std::int32_t picX_ = 0;
  std::int32_t picY_ = 0;
  std::int32_t textHeight_ = 0;
  gfx::Rect textRect_{};
  std::int32_t externalLeading_ = 0;
};

// The class as hosts register it: properties with ids and accessors, events
// with their by-reference parameters, the enumerations.
const foundation::ClassInfo& skPushPadClassInfo();

// The built-in skin: a 90 x 21 bitmap picture of five 18 x 21 cells (normal,
// pressed, disabled, hover, focus). Each call makes a new picture.
foundation::PicturePtr makeDefaultSkin();

}  // namespace skPushPadLib

#pragma GCC visibility pop
