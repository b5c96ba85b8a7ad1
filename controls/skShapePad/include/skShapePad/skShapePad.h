#pragma once
// skShapePad: a picture button whose whole face is one cell of its skin. It
// is always one cell large, can take the shape of its normal cell (pixels of
// MaskColor are cut away when BackStyle is 0), and changes its face at once,
// by a three-step cross-fade, or by cycling animation frames while the
// pointer is over it. The caption is drawn centred over the face. It raises
// Click for a click and its access key; no key clicks it.
//
// The face is not painted by the control: it hands the surface a background
// picture made from the wanted cell, and draws only the caption in Paint.
//
// The namespace is the type library: hosts register the class with
//   registry.add(skShapePadLib::skShapePadClassInfo());

#pragma GCC visibility push(default)

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/surface_control.h"
#include "foundation/font.h"
#include "foundation/helpers.h"
#include "foundation/hover.h"
#include "foundation/timer.h"
#include "gfx/dc.h"
#include "gfx/picture.h"

namespace skShapePadLib {

// Late binding sees the Chinese member names.
enum skBackStyle : std::int16_t {
  BackTransparent = 0,  // 透明: cut to the shape of the normal cell
  BackOpaque = 1,       // 不透明: the whole rectangle
};

enum skSPStyle : std::int32_t {
  StyleNormal = 0,     // 正常: the face changes at once
  StyleFade = 1,       // 渐隐: a cross-fade in three steps
  StyleAnimation = 2,  // 动画: frames cycle while the pointer is over it
};

// Pointer states.
enum State : std::int32_t { StateNormal = 0, StateHover = 1, StatePressed = 2, StateDisabled = 3 };

// Cells of styles 0 and 1 (style 2: frames 0 .. FrameCount - 1, then the
// disabled face at FrameCount).
enum Cell : std::int32_t { CellNormal = 0, CellHover = 1, CellPressed = 2, CellDisabled = 3 };

// Event ids of __skShapePad.
enum EventId : foundation::DispId {
  EvClick = 1,
  EvDblClick = 2,
  EvKeyDown = 3,
  EvKeyPress = 4,
  EvKeyUp = 5,
  EvMouseDown = 6,
  EvMouseMove = 7,
  EvMouseUp = 8,
  EvMouseInto = 9,
  EvMouseLeave = 10,
};

class skShapePad final : public foundation::SurfaceControl {
 public:
  skShapePad();
  ~skShapePad() override;
  const foundation::ClassInfo& classInfo() const override;

  // --- properties and methods, in the order of the type library ------------------
  // BackColor, Enabled, MouseIcon, MousePointer, BackStyle and Font come
  // from SurfaceControl.
  void setEnabled(bool v);
  void Refresh();
  foundation::OleColor MaskColor() const;
  void setMaskColor(foundation::OleColor v);
  std::int32_t Speed() const { return speed_; }
  void setSpeed(std::int32_t v);
  std::int32_t FrameCount() const { return frameCount_; }
  void setFrameCount(std::int32_t v);
  std::string AccessKey() const;
  void setAccessKey(std::string v);
  foundation::PicturePtr Skin() const { return Image1_; }
  void setSkin(foundation::PicturePtr p);
  std::int32_t Style() const { return style_; }
  void setStyle(std::int32_t v);
  const std::string& Caption() const { return caption_; }
  void setCaption(std::string v);
  foundation::OleColor DisableCaptionColor() const { return disableCaptionColor_; }
  void setDisableCaptionColor(foundation::OleColor v);
  foundation::OleColor ForeColor() const { return foreColor_; }
  void setForeColor(foundation::OleColor v);

  // --- notifications from the container -----------------------------------------
  void onInitProperties() override;
  void onReadProperties(foundation::PropertyBag& bag) override;
  void onWriteProperties(foundation::PropertyBag& bag) override;
  void onResize() override;
  void onPaint() override;
  void onMouseDown(std::int16_t button, std::int16_t shift, float x, float y) override;
  void onMouseMove(std::int16_t button, std::int16_t shift, float x, float y) override;
  void onMouseUp(std::int16_t button, std::int16_t shift, float x, float y) override;
  void onClick() override;
  void onDblClick() override;
  void onKeyDown(std::int16_t& keyCode, std::int16_t shift) override;
  void onKeyPress(std::int16_t& keyAscii) override;
  void onKeyUp(std::int16_t& keyCode, std::int16_t shift) override;
  void onAccessKeyPress(std::int16_t keyAscii) override;
  void onTerminate() override;
  SurfaceDefaults surfaceDefaults() const override;

  // For tests and benchmarks: the pointer state, the running fade and frame,
  // and one tick of the animation timer.
  std::int32_t state() const { return state_; }
  std::uint8_t fadeAlpha() const { return alpha_; }
  std::int32_t frame() const { return frame_; }
  void animationTick();

 private:
  // behaviour
  void showHoverFace();
  void showTickFace();
  void showNormalFace();
  void startFade(std::int32_t from, std::int32_t to);
  void stopFade();
  void surfaceChanged(foundation::SurfaceProperty what) override;
  friend const foundation::ClassInfo& skShapePadClassInfo();
  static foundation::ClassInfo describe();

  // faces
  void autoSize();
  double cellHeight() const;
  foundation::PicturePtr cellPicture(std::int32_t i);
  foundation::PicturePtr fadePicture(std::uint8_t alpha, std::int32_t from, std::int32_t to);
  void showCell(std::int32_t i);
  void showCurrentFace();
  void showPicture(foundation::PicturePtr p);

  // stored properties (those that pass through live on the surface)
  std::int32_t speed_ = 50;
  std::int32_t frameCount_ = 1;
  std::int32_t style_ = StyleNormal;
  std::string caption_;
  foundation::OleColor disableCaptionColor_ = 0;
  foundation::OleColor foreColor_ = 0;

  // constituents
  foundation::PicturePtr Image1_;  // the skin holder
  foundation::SkinCheck skinCheck_;
  foundation::HoverTracker hover_;  // Timer1, 10 ms, and the mouse-down flag
  foundation::Timer timAni;        // fade steps and animation frames, Speed ms

  // private state
  std::int32_t state_ = StateNormal;
  std::int32_t frame_ = 0;
  std::uint8_t alpha_ = 0;
  std::int32_t fadeFrom_ = CellNormal;
  std::int32_t fadeTo_ = CellNormal;
  std::int32_t shownCell_ = -1;  // the cell the face shows; -1 for a fade picture
};

// The class as hosts register it: properties with ids and accessors, the
// Refresh method, events with their by-reference parameters, the enumerations.
const foundation::ClassInfo& skShapePadClassInfo();

// The built-in skin: a 92 x 108 bitmap picture of four 92 x 27 cells stacked
// from top to bottom (normal, hover, pressed, disabled): blue rounded bars,
// the last grey, on white. Each call makes a new picture.
foundation::PicturePtr makeDefaultSkin();

// The picture maker: a new bitmap picture holding a copy of the block
// (x, y, w, h) of `source`; none when the block is empty.
foundation::PicturePtr snapshotPicture(gfx::Dc& source, int x, int y, int w, int h);

}  // namespace skShapePadLib

#pragma GCC visibility pop
