#pragma once
// skTickToggle: a skinned three-state check box. It draws a 13 x 13 glyph cut
// from a skin strip of twelve cells (three values times four looks) beside a
// caption that wraps or is cut with an ellipsis, and toggles its Value on a
// click, on Space and on its access key. MouseInto / MouseLeave come from its
// own hover tracking (the extender-rectangle test).
//
// The namespace is the type library: hosts register the class with
//   registry.add(skTickToggleLib::skTickToggleClassInfo());

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/control.h"
#include "foundation/font.h"
#include "foundation/helpers.h"
#include "foundation/timer.h"
#include "gfx/geometry.h"
#include "gfx/picture.h"

namespace skTickToggleLib {

// Late binding sees the Chinese member names (左对齐, 右对齐).
enum EnumAlignment : std::int32_t {
  AlignLeft = 0,   // 左对齐: glyph at the left, caption right of it
  AlignRight = 1,  // 右对齐: glyph at the right, caption left of it
};

enum skTKBackStyleConst : std::int16_t {
  skTKBackTransparent = 0,
  skTKBackOpaque = 1,
};

// Value is an OLE tristate.
enum TickValue : std::int32_t { Unchecked = 0, Checked = 1, Grayed = 2 };

// Looks; with Value they pick the skin cell Value * 4 + look.
enum Look : std::int32_t { LookNormal = 0, LookHover = 1, LookPressed = 2, LookDisabled = 3 };

inline constexpr int kGlyphSize = 13;
inline constexpr int kSkinCells = 12;

// Event ids of __skTickToggle (there is no DblClick event).
enum EventId : foundation::DispId {
  EvMouseInto = 1,
  EvMouseLeave = 2,
  EvClick = 3,
  EvKeyDown = 4,
  EvKeyPress = 5,
  EvKeyUp = 6,
  EvMouseDown = 7,
  EvMouseMove = 8,
  EvMouseUp = 9,
};

class skTickToggle final : public foundation::Control {
 public:
  skTickToggle();
  ~skTickToggle() override;
  const foundation::ClassInfo& classInfo() const override;

  // --- properties, in the order of the type library ---------------------------
  foundation::OleColor BackColor() const;
  void setBackColor(foundation::OleColor v);
  bool Enabled() const;
  void setEnabled(bool v);
  foundation::FontPtr Font() const;
  void setFont(foundation::FontPtr font);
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
  std::int32_t Value() const { return value_; }
  void setValue(std::int32_t v);
  bool DateBind() const { return value_ != Unchecked; }
  void setDateBind(bool v);
  foundation::OleColor DisableTextColor() const { return disableTextColor_; }
  void setDisableTextColor(foundation::OleColor v);
  foundation::OleColor ForeColor() const { return foreColor_; }
  void setForeColor(foundation::OleColor v);
  foundation::OleColor MaskColor() const { return maskColor_; }
  void setMaskColor(foundation::OleColor v);
  foundation::PicturePtr MouseIcon() const;
  void setMouseIcon(foundation::PicturePtr p);
  std::int16_t MousePointer() const;
  void setMousePointer(std::int16_t v);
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
  void hoverTick();
  void onListenedFontChanged();
  void refresh();

  // layout and painting
  void layout();
  unsigned captionFlags() const;
  void paintFocusRect(gfx::Dc& dc);
  void paintGlyph(gfx::Dc& dc);
  void paintCaption(gfx::Dc& dc);

  // stored properties (those that pass through live on the surface)
  std::string caption_;
  bool singleLine_ = false;
  bool focusRectEffect_ = true;
  std::int32_t alignment_ = AlignLeft;
  std::int32_t value_ = Unchecked;
  foundation::OleColor disableTextColor_ = 0x00808080;
  foundation::OleColor foreColor_ = 0x00000000;
  foundation::OleColor maskColor_ = 0x00FF00FF;
  bool useMaskColor_ = true;

  // constituents
  foundation::PicturePtr imgPic_;  // the skin holder
  foundation::Timer Timer1;        // the hover timer, 10 ms

  // private state
  std::int32_t look_ = LookNormal;
  bool mouseDown_ = false;
  bool spaceDown_ = false;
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
const foundation::ClassInfo& skTickToggleClassInfo();

// The built-in skin: a 156 x 13 bitmap picture of twelve 13 x 13 cells
// (unchecked, checked, grayed; each normal, hover, pressed, disabled) on
// magenta. Each call makes a new picture.
foundation::PicturePtr makeDefaultSkin();

}  // namespace skTickToggleLib
