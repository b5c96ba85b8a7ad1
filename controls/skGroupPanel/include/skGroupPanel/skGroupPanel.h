#pragma once
// skGroupPanel: a group frame. The application places controls on it; it
// draws a one-pixel outline (rounded or square corners, or none) whose top
// runs through the middle of its caption, and the caption on an opaque label
// at (10, 0) that hides the outline behind the text. Enabling or disabling the
// frame enables or disables every control placed on it. Clicks and the OLE
// drag-and-drop notifications of its surface come out as its own events.
//
// The namespace is the type library: hosts register the class with
//   registry.add(skGroupPanelLib::skGroupPanelClassInfo());

#pragma GCC visibility push(default)

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/surface_control.h"
#include "gfx/geometry.h"

namespace skGroupPanelLib {

// Late binding sees the Chinese member names.
enum FRAMEBORDRTSTYLE : std::int16_t {
  BorderRounded = 0,  // 圆角
  BorderSquare = 1,   // 直角
  BorderNone = 2,     // 无
};

enum EventId : foundation::DispId {
  EvClick = 1,
  EvDblClick = 2,
  EvOLECompleteDrag = 3,
  EvOLEDragDrop = 4,
  EvOLEDragOver = 5,
  EvOLEGiveFeedback = 6,
  EvOLESetData = 7,
  EvOLEStartDrag = 8,
};

inline constexpr foundation::OleColor kDefaultBackColor = 0x00DEEBEF;  // light beige
inline constexpr foundation::OleColor kDefaultForeColor = 0x00BDC7CE;  // the outline
inline constexpr foundation::OleColor kDefaultCaptionColor = 0x80000012;  // button text
inline constexpr gfx::Point kCaptionAt{10, 0};
inline constexpr int kRoundCorner = 10;

class skGroupPanel final : public foundation::SurfaceControl {
 public:
  skGroupPanel();
  ~skGroupPanel() override;
  const foundation::ClassInfo& classInfo() const override;

  // --- properties, in the order of the type library ----------------------------------
  // Enabled, BackColor and Font also reach the caption label; ForeColor,
  // MouseIcon and MousePointer pass through (SurfaceControl).
  void setEnabled(bool e);
  void setBackColor(foundation::OleColor c);
  const std::string& Caption() const { return labCaption.caption; }
  void setCaption(std::string t);
  foundation::OleColor CaptionColor() const { return labCaption.foreColor; }
  void setCaptionColor(foundation::OleColor c);
  void setFont(foundation::FontPtr font);
  std::int16_t OLEDropMode() const { return oleDropMode_; }
  void setOLEDropMode(std::int16_t v);
  std::int16_t BorderStyle() const { return borderStyle_; }
  void setBorderStyle(std::int16_t v);

  // --- notifications from the container ----------------------------------------------------
  void onInitProperties() override;
  void onReadProperties(foundation::PropertyBag& bag) override;
  void onWriteProperties(foundation::PropertyBag& bag) override;
  void onPaint() override;
  void onClick() override;
  void onDblClick() override;
  void onAmbientChanged(std::string_view name) override;
  // The six OLE drag-and-drop notifications, passed on as the events of the
  // same names with the same (by-reference) arguments.
  void onNotification(std::string_view name, std::span<foundation::Variant> args) override;
  SurfaceDefaults surfaceDefaults() const override;

  // The caption label's rectangle in the frame (empty while hidden), for tests.
  gfx::Rect captionRect() const;
  bool captionVisible() const { return labCaption.visible; }

 private:
  friend const foundation::ClassInfo& skGroupPanelClassInfo();
  static foundation::ClassInfo describe();
  void surfaceChanged(foundation::SurfaceProperty what) override;
  // The windowless caption label: drawn by the frame's paint, last.
  struct Label {
    std::string caption;
    foundation::OleColor backColor = kDefaultBackColor;
    foundation::OleColor foreColor = kDefaultCaptionColor;
    foundation::FontPtr font;
    bool enabled = true;
    bool visible = true;
  };
  void paintCaption(gfx::Dc& dc);
  void repaint();

  Label labCaption;
  std::int16_t borderStyle_ = BorderRounded;
  std::int16_t oleDropMode_ = 0;
};

const foundation::ClassInfo& skGroupPanelClassInfo();

}  // namespace skGroupPanelLib

#pragma GCC visibility pop
