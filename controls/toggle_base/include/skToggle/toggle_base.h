#pragma once
// The base of the two skinned toggles (skTickToggle, skRadioToggle): a 13 x 13
// glyph cut from a skin strip of cells (four looks per value) beside a caption
// that wraps or is cut with an ellipsis, a focus rectangle around the
// caption, a transparent background that still takes the mouse everywhere,
// and hover tracking with the extender-rectangle test. Each toggle adds its
// value (three states; group exclusion), its keys and its persistence order.

#pragma GCC visibility push(default)

#include <cstdint>
#include <string>

#include "foundation/helpers.h"
#include "foundation/hover.h"
#include "foundation/surface_control.h"
#include "gfx/dc.h"
#include "gfx/geometry.h"

namespace skToggle {

// Late binding sees the Chinese member names (左对齐, 右对齐).
enum EnumAlignment : std::int32_t {
  AlignLeft = 0,   // 左对齐: glyph at the left, caption right of it
  AlignRight = 1,  // 右对齐: glyph at the right, caption left of it
};

// Looks; with the value they pick the skin cell value * 4 + look.
enum Look : std::int32_t { LookNormal = 0, LookHover = 1, LookPressed = 2, LookDisabled = 3 };

inline constexpr int kGlyphSize = 13;

// Bag defaults both toggles use.
inline constexpr foundation::OleColor kButtonFace = 0x8000000F;
inline constexpr foundation::OleColor kGrey = 0x00808080;
inline constexpr foundation::OleColor kMagenta = 0x00FF00FF;

// What differs in the shared parts.
struct ToggleStyle {
  foundation::HoverPolicy hover;
  int skinCells = 0;            // cells of the skin strip, each kGlyphSize square
  int captionBottomInset = 1;   // the caption rectangle ends this far above the bottom
  bool focusRectFirst = false;  // the focus rectangle under the glyph and caption
  bool layoutOnShow = false;    // Show lays out (and refreshes) rather than only refreshing
  struct Events {
    foundation::DispId mouseInto, mouseLeave, mouseDown, mouseMove, mouseUp, keyPress;
  } events{};
};

// The toggles' hover tracking: the rectangle test every `ms`; a tick first
// drops the press when the left button is up.
constexpr foundation::HoverPolicy hoverEvery(std::uint32_t ms) {
  return {.intervalMs = ms,
          .test = foundation::HoverTest::ExtenderRect,
          .entry = foundation::HoverEntry::TimerOff,
          .order = foundation::HoverTickOrder::ButtonFirst};
}

// The shared events' ids from a control's event enumeration.
template <class E>
constexpr ToggleStyle::Events eventsOf() {
  return {E::EvMouseInto, E::EvMouseLeave, E::EvMouseDown, E::EvMouseMove, E::EvMouseUp, E::EvKeyPress};
}

class ToggleBase : public foundation::SurfaceControl {
 public:
  explicit ToggleBase(const ToggleStyle& style);

  // --- shared properties (the pass-through ones come from SurfaceControl) ---
  const std::string& Caption() const { return caption_; }
  void setCaption(std::string v);
  bool SingleLine() const { return singleLine_; }
  void setSingleLine(bool v);
  bool FocusRectEffect() const { return focusRectEffect_; }
  void setFocusRectEffect(bool v);
  foundation::PicturePtr Skin() const { return imgPic_; }
  void setSkin(foundation::PicturePtr p);
  std::int32_t Alignment() const { return alignment_; }
  void setAlignment(std::int32_t v);
  foundation::OleColor DisableTextColor() const { return disableTextColor_; }
  void setDisableTextColor(foundation::OleColor v);
  // The caption's colour, kept by the control (the surface's is set at paint).
  foundation::OleColor ForeColor() const { return foreColor_; }
  void setForeColor(foundation::OleColor v);
  foundation::OleColor MaskColor() const { return maskColor_; }
  void setMaskColor(foundation::OleColor v);
  bool UseMaskColor() const { return useMaskColor_; }
  void setUseMaskColor(bool v);

  // --- shared notifications (InitProperties and WriteProperties come from
  // the control's class table) ---
  void onInitProperties() override;
  void onWriteProperties(foundation::PropertyBag& bag) override;
  void onResize() override;
  void onShow() override;
  void onPaint() override;
  void onMouseDown(std::int16_t button, std::int16_t shift, float x, float y) override;
  void onMouseMove(std::int16_t button, std::int16_t shift, float x, float y) override;
  void onMouseUp(std::int16_t button, std::int16_t shift, float x, float y) override;
  void onClick() override { click(); }
  void onKeyPress(std::int16_t& keyAscii) override;
  void onAccessKeyPress(std::int16_t keyAscii) override;
  void onEnterFocus() override;
  void onExitFocus() override;
  void onHitTest(float x, float y, std::int32_t& hitResult) override;
  void onTerminate() override;
  SurfaceDefaults surfaceDefaults() const override;

  // For tests: the look and the layout last computed.
  std::int32_t look() const { return look_; }
  gfx::Point glyphPosition() const { return {glyphX_, glyphY_}; }
  const gfx::Rect& captionRect() const { return captionRect_; }

 protected:
  // The skin cell of the value and the look.
  virtual std::int64_t glyphCell() const = 0;
  // Shows a hover or pressed look change (a refresh, or the glyph alone).
  virtual void showLook() = 0;
  // A click: the mouse, or the access key with accessKeyClick_ set.
  virtual void click() = 0;
  // A key holds the press (the mouse then neither presses nor tracks).
  virtual bool keyHeld() const { return false; }
  // The focus left, before the repaint.
  virtual void focusLost() {}

  void surfaceChanged(foundation::SurfaceProperty what) override;
  void refresh() { site().surface().refresh(); }
  void layout();
  void drawGlyph() { paintGlyph(site().surface().dc()); }
  // The look after a click or a change of Enabled: hover while tracked.
  std::int32_t restingLook() const { return hover_.running() ? LookHover : LookNormal; }

  template <class T>
  void storeAndRefresh(T& member, T v, const char* name) {
    member = v;
    notify(name);
    refresh();
  }

  const ToggleStyle& style_;

  // stored properties (those that pass through live on the surface)
  std::string caption_;
  bool singleLine_ = false;
  bool focusRectEffect_ = true;
  std::int32_t alignment_ = AlignLeft;
  foundation::OleColor disableTextColor_ = 0x00808080;
  foundation::OleColor foreColor_ = 0x00000000;
  foundation::OleColor maskColor_ = 0x00FF00FF;
  bool useMaskColor_ = true;

  // constituents
  foundation::PicturePtr imgPic_;  // the skin holder
  foundation::SkinCheck skinCheck_;
  foundation::HoverTracker hover_;  // Timer1 and the mouse-down flag

  // private state
  std::int32_t look_ = LookNormal;
  bool accessKeyClick_ = false;
  bool focused_ = false;

 private:
  unsigned captionFlags() const;
  void paintFocusRect(gfx::Dc& dc);
  void paintGlyph(gfx::Dc& dc);
  void paintCaption(gfx::Dc& dc);

  std::int32_t glyphX_ = 0;
  std::int32_t glyphY_ = 1;
  gfx::Rect captionRect_{18, 1, 18, 1};
};

}  // namespace skToggle

#pragma GCC visibility pop
