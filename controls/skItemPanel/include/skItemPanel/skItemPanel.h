#pragma once
// skItemPanel: an owner-drawn list box. A one-pixel border in BorderColor,
// one column of single-line text rows on the control's own back buffer, one
// selected row painted in HightColor, and an embedded skVertScroller ("VS")
// shown while there are more items than rows. The height snaps to whole rows.
// Selection is by the left button only; the tooltip follows the row under
// the pointer with that row's full text.
//
// The namespace is the type library: hosts register the class (and the
// scroll bar it embeds) with
//   registry.add(skItemPanelLib::skItemPanelClassInfo());
//   registry.add(skVertScrollerLib::skVertScrollerClassInfo());

#pragma GCC visibility push(default)

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/surface_control.h"
#include "gfx/geometry.h"

namespace skVertScrollerLib {
class skVertScroller;
}

namespace skItemPanelLib {

// Late binding sees the Chinese member names.
enum skFOUCSSTYLE : std::int32_t {
  FocusStandard = 0,  // 标准的: dotted focus rectangle around the selected row
  FocusOfficeXP = 1,  // OfficeXP: one-pixel frame in BorderColor
  FocusNone = 2,      // 无: the highlight fill only
};

enum EventId : foundation::DispId {
  EvScroll = 1,
  EvClick = 2,
  EvDblClick = 3,
  EvKeyDown = 4,
  EvKeyPress = 5,
  EvKeyUp = 6,
  EvMouseDown = 7,
  EvMouseMove = 8,
  EvMouseUp = 9,
};

inline constexpr foundation::OleColor kDefaultBackColor = 0x00FFFFFF;
inline constexpr foundation::OleColor kDefaultForeColor = 0x80000012;  // button text
inline constexpr foundation::OleColor kDefaultHightColor = 0x00FF7D7F;
inline constexpr foundation::OleColor kDefaultHeightTextColor = 0x00FFFFFF;
inline constexpr foundation::OleColor kDefaultDisableTextColor = 0x00C0C0C0;
inline constexpr foundation::OleColor kDefaultBorderColor = 0x00B99D7F;

// Layout, in pixels of the surface.
inline constexpr int kMargin = 3;     // from the border to the text of the first row
inline constexpr int kRowGap = 2;     // added to the line height for the row pitch
inline constexpr int kBarWidth = 17;  // the embedded bar
inline constexpr int kBarFromRight = 19;

class skItemPanel final : public foundation::SurfaceControl {
 public:
  skItemPanel();
  ~skItemPanel() override;
  const foundation::ClassInfo& classInfo() const override;

  // --- properties and methods, in the order of the type library --------------------
  // BackColor, ForeColor, MouseIcon, MousePointer pass through (SurfaceControl).
  // Enabled reaches VS too; a Font set re-fits the height (surfaceChanged).
  void setEnabled(bool v);
  // `index` < 0 or past the end appends.
  void AddItem(const std::string& item, std::int32_t index = -1);
  bool RemoveItem(std::int32_t index);
  void Clear();
  std::string List(std::int32_t index) const;
  void setList(std::int32_t index, std::string item);
  std::int32_t ListCount() const { return static_cast<std::int32_t>(ItemList.size()); }
  std::int32_t ListIndex() const { return listIndex_; }
  void setListIndex(std::int32_t i);
  std::int32_t NewIndex() const { return newIndex_; }
  const std::string& Text() const { return text_; }
  void setText(std::string s);
  std::int32_t TopIndex() const { return topIndex_; }
  void setTopIndex(std::int32_t t);
  foundation::OleColor HightColor() const { return hightColor_; }
  void setHightColor(foundation::OleColor c);
  foundation::OleColor HeightTextColor() const { return heightTextColor_; }
  void setHeightTextColor(foundation::OleColor c);
  foundation::OleColor DisableTextColor() const { return disableTextColor_; }
  void setDisableTextColor(foundation::OleColor c);
  foundation::OleColor BorderColor() const { return borderColor_; }
  void setBorderColor(foundation::OleColor c);
  foundation::PicturePtr VSSkin() const;
  void setVSSkin(foundation::PicturePtr p);
  std::int32_t FocusStyle() const { return focusStyle_; }
  void setFocusStyle(std::int32_t v);

  // --- notifications from the container ------------------------------------------------
  void onInitialize() override;
  void onInitProperties() override;
  void onReadProperties(foundation::PropertyBag& bag) override;
  void onWriteProperties(foundation::PropertyBag& bag) override;
  void onResize() override;
  void onShow() override;
  void onDblClick() override;
  void onKeyDown(std::int16_t& keyCode, std::int16_t shift) override;
  void onKeyPress(std::int16_t& keyAscii) override;
  void onKeyUp(std::int16_t& keyCode, std::int16_t shift) override;
  void onMouseDown(std::int16_t button, std::int16_t shift, float x, float y) override;
  void onMouseMove(std::int16_t button, std::int16_t shift, float x, float y) override;
  void onMouseUp(std::int16_t button, std::int16_t shift, float x, float y) override;
  void onTerminate() override;
  SurfaceDefaults surfaceDefaults() const override;

  // --- what the list works with, for tests ---------------------------------------------
  std::int32_t lineHeight() const { return LineHeight; }
  std::int32_t pageRows() const { return PageRows; }
  std::int32_t visibleRows() const { return VisibleRows; }
  // The text rectangle of visible row r.
  gfx::Rect rowRect(std::int32_t r) const;
  bool barShown() const;
  std::shared_ptr<skVertScrollerLib::skVertScroller> bar() const { return VS; }

 private:
  friend const foundation::ClassInfo& skItemPanelClassInfo();
  static foundation::ClassInfo describe();
  void surfaceChanged(foundation::SurfaceProperty what) override;

  // layout and painting (paint.cpp)
  void layout();
  void FitHeight();
  void PlaceItemRect();
  void placeBar();
  void DrawFrame();
  void DrawRows(std::int32_t top);
  void DrawRow(std::int32_t r, bool selected);
  void PaintSelection();
  void clearSurface();
  void showBuffer();
  void setItemRect(std::int32_t r);

  // the bar (behaviour.cpp)
  void createBar();
  void setBarVisible(bool v);
  void barScrolled();
  std::int32_t barMax() const;
  void setBarMax();
  // Scrolls back when the list no longer reaches past the first row shown.
  void keepTopInRange();

  // The selected item when it names one; -1 otherwise (a ListIndex loaded
  // before the items were added names none until they are).
  std::int32_t selectedItem() const;
  bool isVisibleRow(std::int32_t r) const { return r >= 0 && r < VisibleRows; }
  std::int32_t rowAt(float y) const;
  std::int32_t FindPrefix(const std::string& s) const;

  std::shared_ptr<skVertScrollerLib::skVertScroller> VS;
  std::vector<std::string> ItemList;
  std::int32_t LineHeight = 0;
  std::int32_t PageRows = 0;
  std::int32_t VisibleRows = 0;
  gfx::Rect ItemRect;
  gfx::Rgb textColor_ = 0;

  std::int32_t listIndex_ = -1;
  std::int32_t newIndex_ = -1;
  std::int32_t topIndex_ = 0;
  std::string text_;
  foundation::OleColor hightColor_ = kDefaultHightColor;
  foundation::OleColor heightTextColor_ = kDefaultHeightTextColor;
  foundation::OleColor disableTextColor_ = kDefaultDisableTextColor;
  foundation::OleColor borderColor_ = kDefaultBorderColor;
  std::int32_t focusStyle_ = FocusStandard;
  std::string tip_;
  bool fitting_ = false;
};

const foundation::ClassInfo& skItemPanelClassInfo();

}  // namespace skItemPanelLib

#pragma GCC visibility pop
