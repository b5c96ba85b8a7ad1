#pragma once
// skDropField: a combo box. A one-line field (an edit child, or in the
// drop-down-list style a label) with a skinned drop button at its right end,
// a flat one-pixel border that may turn into a two-colour border while the
// pointer is over it, item storage, and a drop-down list that floats below
// (or above) the control as a tool window with an embedded skVertScroller.
//
// Constituents: Text1 (VB.TextBox), Label1 (VB.Label), picButton (the drop
// button surface), pbxButton (hidden, holds ButtonSkin), picList (the list
// window; all three VB.PictureBox) and XPVS (skVertScroller inside picList).
//
// The namespace is the type library: hosts register the class with
//   registry.add(skDropFieldLib::skDropFieldClassInfo());
// and need skVertScrollerLib and the stock controls registered too.

#pragma GCC visibility push(default)

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/surface_control.h"
#include "foundation/timer.h"
#include "gfx/dc.h"
#include "gfx/picture.h"

namespace skDropFieldLib {

// skFOUCSSTYLE: 标准的 0 (dotted focus rectangle), OfficeXP 1 (a frame in
// BorderColor), 无 2 (the fill alone).
enum skFOUCSSTYLE : std::int32_t { FocusStandard = 0, FocusOfficeXP = 1, FocusNone = 2 };
// skDFButtonStyleConst: Normal 0 (15 wide, inset 2), OfficeXP 1 (17 wide, inset 1).
enum skDFButtonStyleConst : std::int32_t { ButtonNormal = 0, ButtonOfficeXP = 1 };
// Style: 0 drop-down combo, 1 simple, 2 drop-down list.
enum ComboStyle : std::int16_t { StyleDropDown = 0, StyleSimple = 1, StyleDropList = 2 };

// The button skin: six 15 x 16 cells (faces normal, hover, pressed,
// disabled; the arrow and the disabled arrow on magenta).
inline constexpr int kButtonCellWidth = 15;
inline constexpr int kButtonCellHeight = 16;
inline constexpr int kButtonCells = 6;

enum EventId : foundation::DispId {
  EvKeyDown = 1,
  EvKeyPress = 2,
  EvKeyUp = 3,
  EvMouseDown = 4,
  EvMouseMove = 5,
  EvMouseUp = 6,
  EvChange = 7,
  EvClick = 8,
  EvDropDown = 9,
  EvMouseInto = 10,
  EvMouseLeave = 11,
};

class skDropField final : public foundation::SurfaceControl {
 public:
  skDropField();
  ~skDropField() override;
  const foundation::ClassInfo& classInfo() const override;

  // --- properties, in the order of the type library --------------------------------
  void setBackColor(foundation::OleColor v);
  void setEnabled(bool v);
  std::int32_t ListCount() const { return static_cast<std::int32_t>(items_.size()); }
  std::string List(std::int32_t index) const;
  void setList(std::int32_t index, std::string s);
  std::int32_t ListIndex() const { return listIndex_; }
  void setListIndex(std::int32_t i);
  bool HideSelection() const { return true; }
  std::int16_t IMEMode() const { return imeMode_; }
  void setIMEMode(std::int16_t v);
  std::string SelText() const;
  void setSelText(std::string v);
  std::int32_t SelStart() const;
  void setSelStart(std::int32_t v);
  std::int32_t SelLength() const;
  void setSelLength(std::int32_t v);
  const std::string& Text() const { return text_; }
  void setText(std::string s);
  void setFont(foundation::FontPtr f);
  std::int16_t Style() const { return style_; }
  void setStyle(std::int16_t v);
  bool Locked() const { return locked_; }
  void setLocked(bool v);
  std::int32_t TopIndex() const { return topIndex_; }
  foundation::OleColor DisableTextColor() const { return disableTextColor_; }
  void setDisableTextColor(foundation::OleColor v);
  foundation::OleColor BorderColor() const { return borderColor_; }
  void setBorderColor(foundation::OleColor v);
  foundation::OleColor HeightColor() const { return heightColor_; }
  void setHeightColor(foundation::OleColor v);
  foundation::OleColor ForeColor() const { return foreColor_; }
  void setForeColor(foundation::OleColor v);
  foundation::OleColor SelectTextColor() const { return selectTextColor_; }
  void setSelectTextColor(foundation::OleColor v);
  foundation::OleColor BorderShadowColor() const { return borderShadowColor_; }
  void setBorderShadowColor(foundation::OleColor v);
  foundation::OleColor BorderHeightColor() const { return borderHeightColor_; }
  void setBorderHeightColor(foundation::OleColor v);
  bool DynamicBorder() const { return dynamicBorder_; }
  void setDynamicBorder(bool v);
  std::int32_t FocusStyle() const { return focusStyle_; }
  void setFocusStyle(std::int32_t v);
  foundation::PicturePtr ScorllBarSkin() const;
  void setScorllBarSkin(foundation::PicturePtr p);
  foundation::PicturePtr ButtonSkin() const;
  void setButtonSkin(foundation::PicturePtr p);
  void setMousePointer(std::int16_t v);
  void setMouseIcon(foundation::PicturePtr p);
  std::int32_t ShowItemCount() const { return showItemCount_; }
  void setShowItemCount(std::int32_t v);
  std::int32_t ButtonStyle() const { return buttonStyle_; }
  void setButtonStyle(std::int32_t v);
  bool AutoFind() const { return autoFind_; }
  void setAutoFind(bool v);

  // --- methods ---------------------------------------------------------------------
  void Refresh() { site().surface().refresh(); }
  void AddItem(std::string item);
  void Clear();
  void AddMoreItem(const std::vector<foundation::Variant>& items);
  void RemoveItem(std::int32_t index);  // error 5 for an index outside the list
  std::int32_t Find(std::string_view s, bool exact = false) const;

  // --- notifications ---------------------------------------------------------------
  void onInitialize() override;
  void onInitProperties() override;
  void onReadProperties(foundation::PropertyBag& bag) override;
  void onWriteProperties(foundation::PropertyBag& bag) override;
  void onResize() override { layout(); }
  void onPaint() override;
  void onClick() override;
  void onKeyDown(std::int16_t& keyCode, std::int16_t shift) override;
  void onKeyPress(std::int16_t& keyAscii) override;
  void onKeyUp(std::int16_t& keyCode, std::int16_t shift) override;
  void onMouseDown(std::int16_t button, std::int16_t shift, float x, float y) override;
  void onMouseMove(std::int16_t button, std::int16_t shift, float x, float y) override;
  void onMouseUp(std::int16_t button, std::int16_t shift, float x, float y) override;
  void onEnterFocus() override;
  void onExitFocus() override;
  void onTerminate() override;
  SurfaceDefaults surfaceDefaults() const override;

  // --- what tests and embedding code may look at -------------------------------------
  bool listOpen() const { return listOpen_; }
  std::int32_t highlightIndex() const { return highlightIndex_; }
  std::int32_t hoverIndex() const { return hoverIndex_; }
  std::int32_t rowHeight() const { return rowHeight_; }
  std::int32_t buttonState() const { return buttonState_; }
  bool hovering() const { return timer1_.enabled(); }
  bool tracking() const { return timer2_.enabled(); }
  // The constituents by their names ("Text1", "Label1", "picButton",
  // "pbxButton", "picList", "XPVS"); null for another name.
  foundation::ControlPtr constituent(std::string_view name) const;

 private:
  friend const foundation::ClassInfo& skDropFieldClassInfo();
  static foundation::ClassInfo describe();

  // box (box.cpp)
  void layout();
  void placeButton();
  void drawButton(int state);
  void drawHoverBorder();
  void drawBox();
  void drawFocusBar();
  int lineHeight() const;
  int buttonLeft() const;
  void hoverStart();
  void hoverTick();
  void editChanged();
  void textKeyUp(std::int16_t keyCode, std::int16_t shift);
  void applyTextColours();
  void sendImeMode();
  void focusButton();
  void giveFont();
  std::int32_t findItem(std::string_view s, bool exact) const;
  void writeField(const std::string& s);
  gfx::Rect screenRect() const;

  // list (list.cpp)
  void openList(std::int32_t top);
  void closeList();
  void drawList(std::int32_t top);
  void moveHighlight(std::int32_t oldIndex, std::int32_t newIndex);
  void rowRect(std::int32_t row);
  void paintHighlight(gfx::Dc& dc);
  void drawRow(gfx::Dc& dc, std::int32_t index, foundation::OleColor colour);
  void listMouseMove(float y);
  void listMouseUp();
  void trackTick();
  void buttonKeyDown(std::int16_t& keyCode, std::int16_t shift);
  void placeScroller();
  std::int32_t scrollValue() const;
  bool scrollerShown() const;
  // The list window as a top-level tool window at `screen` (outer pixels),
  // shown; and back as a hidden child of the control.
  void makeListToolWindow();
  void floatList(const gfx::Rect& screen);
  void showList();
  void dockList();
  gfx::Rect listScreenRect() const;

  // constituent events
  void onConstituentEvent(const std::string& who, const foundation::EventInfo& e,
                          std::span<foundation::Variant> args);

  foundation::ControlPtr text1_, label1_, picButton_, pbxButton_, picList_, xpvs_;

  std::vector<std::string> items_;
  std::string text_;
  std::string listField_;
  std::int32_t listCountField_ = 0;
  std::int32_t listIndex_ = -1;
  std::int16_t imeMode_ = 0;
  std::int16_t style_ = StyleDropDown;
  bool locked_ = false;
  std::int32_t topIndex_ = -1;
  foundation::OleColor disableTextColor_ = 0x00808080;
  foundation::OleColor borderColor_ = 0x00B99D7F;
  foundation::OleColor heightColor_ = 0x00B99D7F;
  foundation::OleColor foreColor_ = 0;
  foundation::OleColor selectTextColor_ = 0x00FFFFFF;
  foundation::OleColor borderShadowColor_ = 0x00E9CDAF;
  foundation::OleColor borderHeightColor_ = 0x00F9DDBF;
  bool dynamicBorder_ = false;
  std::int32_t focusStyle_ = FocusStandard;
  std::int32_t showItemCount_ = 10;
  std::int32_t buttonStyle_ = ButtonNormal;
  bool autoFind_ = false;

  std::int32_t buttonState_ = 0;
  bool hasFocus_ = false;
  std::int32_t rowHeight_ = 0;
  bool autoFindArmed_ = true;
  bool lookUpText_ = true;  // off while ListIndex writes its item
  std::int32_t highlightIndex_ = 0;
  std::int32_t hoverIndex_ = 0;
  gfx::Rect itemRect_{};
  bool listOpen_ = false;
  bool inLayout_ = false;
  gfx::Size buttonSize_{};

  foundation::Timer timer1_;
  foundation::Timer timer2_;
};

const foundation::ClassInfo& skDropFieldClassInfo();

// The built-in button skin, 90 x 16. Each call makes a new picture.
foundation::PicturePtr makeDefaultSkin();

}  // namespace skDropFieldLib

#pragma GCC visibility pop
