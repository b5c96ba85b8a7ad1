#pragma once
// skRadioToggle: a skinned option button. It draws a 13 x 13 glyph cut from a
// skin strip of eight cells (two values times four looks) beside a caption,
// and becomes selected on a click or on its access key. Selecting it clears
// the other selected buttons of its class that stand in the same container.
// MouseInto / MouseLeave come from its own hover tracking (the
// extender-rectangle test).
//
// The namespace is the type library: hosts register the class with
//   registry.add(skRadioToggleLib::skRadioToggleClassInfo());

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/control.h"
#include "foundation/font.h"
#include "foundation/helpers.h"
#include "foundation/timer.h"
#include "gfx/geometry.h"
#include "gfx/picture.h"

namespace skRadioToggleLib {

// Late binding sees the Chinese member names (左对齐, 右对齐).
enum EnumAlignment : std::int32_t {
  AlignLeft = 0,   // 左对齐: glyph at the left, caption right of it
  AlignRight = 1,  // 右对齐: glyph at the right, caption left of it
};

enum skRDBackStyleConst : std::int16_t {
  skRDBackTransparent = 0,
  skRDBackOpaque = 1,
};

// Looks; with Value they pick the skin cell look + 4 * Value.
enum Look : std::int32_t { LookNormal = 0, LookHover = 1, LookPressed = 2, LookDisabled = 3 };

inline constexpr int kGlyphSize = 13;
inline constexpr int kSkinCells = 8;

// Event ids of __skRadioToggle.
enum EventId : foundation::DispId {
  EvMouseInto = 1,
  EvMouseLeave = 2,
  EvValueChange = 3,
  EvClick = 4,
  EvDblClick = 5,
  EvKeyDown = 6,
  EvKeyPress = 7,
  EvKeyUp = 8,
  EvMouseDown = 9,
  EvMouseMove = 10,
  EvMouseUp = 11,
};

class skRadioToggle final : public foundation::Control {
 public:
  skRadioToggle();
  ~skRadioToggle() override;
  const foundation::ClassInfo& classInfo() const override;

  // --- properties, in the order of the type library ---------------------------
  foundation::OleColor BackColor() const;
  void setBackColor(foundation::OleColor v);
  bool Enabled() const;
  void setEnabled(bool v);
  foundation::FontPtr Font() const;
  void setFont(foundation::FontPtr font);
  bool Value() const { return value_; }
  void setValue(bool v);
  std::int32_t Alignment() const { return alignment_; }
  void setAlignment(std::int32_t v);
  bool SingleLine() const { return singleLine_; }
  void setSingleLine(bool v);
  const std::string& Caption() const { return caption_; }
  void setCaption(std::string v);
  bool ID() const { return id_; }
  void setID(bool v);
  foundation::PicturePtr Skin() const { return imgPic_; }
  void setSkin(foundation::PicturePtr p);
  bool FocusRectEffect() const { return focusRectEffect_; }
  void setFocusRectEffect(bool v);
  foundation::OleColor MaskColor() const { return maskColor_; }
  void setMaskColor(foundation::OleColor v);
  std::int16_t MousePointer() const;
  void setMousePointer(std::int16_t v);
  foundation::PicturePtr MouseIcon() const;
  void setMouseIcon(foundation::PicturePtr p);
  foundation::OleColor ForeColor() const { return foreColor_; }
  void setForeColor(foundation::OleColor v);
  foundation::OleColor DisableTextColor() const { return disableTextColor_; }
  void setDisableTextColor(foundation::OleColor v);
  std::int32_t hwnd() const;
  bool UseMaskColor() const { return useMaskColor_; }
  void setUseMaskColor(bool v);
  std::int16_t BackStyle() const;
  void setBackStyle(std::int16_t v);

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
  void onKeyPress(std::int16_t& keyAscii) override;
  void onKeyUp(std::int16_t& keyCode, std::int16_t shift) override;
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

 private:
  template <class T>
  void storeAndRefresh(T& member, T v, const char* name) {
    member = v;
    notify(name);
    refresh();
  }

  // behaviour
  void click();
  void clearGroup();
  void hoverTick();
  void onListenedFontChanged();
  void refresh();

  // layout and painting
  void layout();
  unsigned captionFlags() const;
  void drawGlyph();  // straight onto the surface, outside Paint
  void paintGlyph(gfx::Dc& dc);
  void paintCaption(gfx::Dc& dc);
  void paintFocusRect(gfx::Dc& dc);

  // stored properties (those that pass through live on the surface)
  bool value_ = false;
  std::int32_t alignment_ = AlignLeft;
  bool singleLine_ = false;
  std::string caption_;
  bool id_ = false;
  bool focusRectEffect_ = true;
  foundation::OleColor maskColor_ = 0x00FF00FF;
  foundation::OleColor foreColor_ = 0x00000000;
  foundation::OleColor disableTextColor_ = 0x00808080;
  bool useMaskColor_ = true;

  // constituents
  foundation::PicturePtr imgPic_;  // the skin holder
  foundation::Timer Timer1;        // the hover timer, 50 ms

  // private state
  std::int32_t look_ = LookNormal;
  bool mouseDown_ = false;
  bool accessKeyClick_ = false;
  bool focused_ = false;
  foundation::SkinCheck skinCheck_;
  std::int32_t glyphX_ = 0;
  std::int32_t glyphY_ = 1;
  gfx::Rect captionRect_{18, 1, 18, 1};
  foundation::FontPtr listenedFont_;
  std::shared_ptr<foundation::Font::Subscription> fontSubscription_;
};

// The class as hosts register it: properties with ids and accessors, events
// with their by-reference parameters, the enumerations.
const foundation::ClassInfo& skRadioToggleClassInfo();

// The built-in skin: a 104 x 13 bitmap picture of eight 13 x 13 cells (not
// selected, selected; each normal, hover, pressed, disabled) on magenta.
// Each call makes a new picture.
foundation::PicturePtr makeDefaultSkin();

}  // namespace skRadioToggleLib
