#pragma once
// skCalendarDrop: a date field. A one-line field shows Value in the short or
// long date format of the locale or in a pattern of the user's own, with a
// skinned drop button at its right end and a flat border that may turn into a
// two-colour border under the pointer. The button, the field's text or the
// field itself open a month calendar that floats below the field (above it
// near the bottom of the screen) as a tool window owned by the form; a day, the
// today line or Enter commits a date. The keys move the calendar's date open
// or closed.
//
// The namespace is the type library: hosts register the class with
//   registry.add(skCalendarDropLib::skCalendarDropClassInfo());

#pragma GCC visibility push(default)

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/surface_control.h"
#include "foundation/timer.h"
#include "gfx/dc.h"
#include "gfx/picture.h"

namespace skCalendarDropLib {

// Late binding sees the Chinese member names.
enum skDateFormat : std::int32_t {
  DateShort = 0,   // 短日期格式
  DateLong = 1,    // 长日期格式
  DateCustom = 2,  // 自定义格式
};

enum skCDButtonStyleConst : std::int32_t {
  Normal = 0,    // 15-pixel button inset by 2
  OfficeXP = 1,  // 17-pixel button inset by 1
};

enum EventId : foundation::DispId {
  EvClick = 1, EvDblClick = 2, EvKeyDown = 3, EvKeyPress = 4, EvKeyUp = 5,
  EvMouseDown = 6, EvMouseMove = 7, EvMouseUp = 8, EvChange = 9, EvCloseUp = 10,
  EvMouseInto = 11, EvMouseLeave = 12,
};

// The skin: eight 15 x 16 cells side by side: faces normal, hover, pressed,
// disabled; drop arrow, disabled drop arrow, previous and next arrows (the
// arrows on magenta).
inline constexpr int kCellWidth = 15;
inline constexpr int kCellHeight = 16;
inline constexpr int kSkinCells = 8;

// Which skinned button DrawSkinButton draws.
enum ButtonKind : int { KindPrevious = 0, KindNext = 1, KindDrop = 2 };

// The calendar window and its parts, pixels of its inside.
namespace calendar {
inline constexpr int kOuterWidth = 296, kOuterHeight = 187;
inline constexpr int kWidth = 294, kHeight = 185;  // inside the one-pixel frame
inline constexpr int kColumn = 42, kRow = 18, kGridTop = 50;
inline constexpr int kTitleHeight = 25;              // Frame1(0)
inline constexpr int kHeaderTop = 25, kHeaderHeight = 21;  // Frame1(1)
inline constexpr int kFooterTop = 166;                // Frame1(2)
inline constexpr int kPrevLeft = 4, kNextLeft = 275, kNavTop = 5, kNavSize = 15;
inline constexpr int kMarkerWidth = 40, kMarkerHeight = 18;
}  // namespace calendar

class skCalendarDrop final : public foundation::SurfaceControl {
 public:
  skCalendarDrop();
  ~skCalendarDrop() override;
  const foundation::ClassInfo& classInfo() const override;

  // --- properties, in the order of the type library --------------------------------
  void setBackColor(foundation::OleColor v);
  void setForeColor(foundation::OleColor v);
  void setEnabled(bool v);
  void setFont(foundation::FontPtr f);
  foundation::DateValue Value() const { return {value_}; }
  void setValue(foundation::DateValue v);
  foundation::OleColor BorderColor() const { return borderColor_; }
  void setBorderColor(foundation::OleColor v);
  foundation::OleColor HeightColor() const { return heightColor_; }
  void setHeightColor(foundation::OleColor v);
  bool DynamicBorder() const { return dynamicBorder_; }
  void setDynamicBorder(bool v);
  foundation::OleColor BorderShadowColor() const { return borderShadowColor_; }
  void setBorderShadowColor(foundation::OleColor v);
  foundation::OleColor BorderHeightColor() const { return borderHeightColor_; }
  void setBorderHeightColor(foundation::OleColor v);
  foundation::OleColor TitelTextColor() const { return titelTextColor_; }
  void setTitelTextColor(foundation::OleColor v);
  std::int32_t DateFormat() const { return dateFormat_; }
  void setDateFormat(std::int32_t v);
  foundation::OleColor TitelBackColor() const { return titelBackColor_; }
  void setTitelBackColor(foundation::OleColor v);
  std::string FormatString() const { return formatString_; }
  void setFormatString(std::string v);
  foundation::PicturePtr Skin() const { return skin_; }
  void setSkin(foundation::PicturePtr p);
  std::int32_t ButtonStyle() const { return buttonStyle_; }
  void setButtonStyle(std::int32_t v);
  std::int16_t Year() const;
  std::int16_t Month() const;
  std::int16_t Day() const;

  // --- notifications from the container -------------------------------------------
  void onInitialize() override;
  void onInitProperties() override;
  void onReadProperties(foundation::PropertyBag& bag) override;
  void onWriteProperties(foundation::PropertyBag& bag) override;
  void onResize() override;
  void onShow() override;
  void onClick() override;
  void onDblClick() override;
  void onKeyDown(std::int16_t& keyCode, std::int16_t shift) override;
  void onKeyPress(std::int16_t& keyAscii) override;
  void onKeyUp(std::int16_t& keyCode, std::int16_t shift) override;
  void onMouseDown(std::int16_t button, std::int16_t shift, float x, float y) override;
  void onMouseMove(std::int16_t button, std::int16_t shift, float x, float y) override;
  void onMouseUp(std::int16_t button, std::int16_t shift, float x, float y) override;
  void onTerminate() override;
  SurfaceDefaults surfaceDefaults() const override;

  // --- what tests look at -----------------------------------------------------------
  const std::string& text() const { return labelText_; }  // Label1's caption
  gfx::Rect labelRect() const { return label_; }
  gfx::Rect buttonRect() const { return button_; }
  int digitHeight() const { return digitHeight_; }
  double calendarDate() const { return calendarDate_; }
  int firstCell() const { return firstCell_; }
  int endCell() const { return endCell_; }
  bool calendarOpen() const { return open_; }
  const std::string& monthTitle() const { return monthTitle_; }
  // The calendar's window (0 before Initialize).
  foundation::Hwnd calendarWindow() const;
  // Where DrawMonth drew day `day` of the shown month, and where the marker
  // stands, in the calendar's inside pixels.
  gfx::Point dayTextOrigin(int day) const;
  gfx::Point markerOrigin() const { return marker_; }

 private:
  friend const foundation::ClassInfo& skCalendarDropClassInfo();
  static foundation::ClassInfo describe();
  void surfaceChanged(foundation::SurfaceProperty what) override;

  // the field
  enum class Part { Surface, Label, Button };
  Part partAt(float x, float y) const;
  void ShowValue();
  void setLabelText(std::string t);
  void layout();
  void paintField();
  void drawBorderBox(gfx::Dc& dc, bool hover);
  void drawLabel(gfx::Dc& dc);
  void DrawSkinButton(gfx::Dc& dc, const gfx::Rect& box, int state, int kind);
  void drawDropButton(int state);
  void hoverTick();
  void loadSkinImage();

  // the calendar (calendar.cpp)
  void createCalendar();
  void OpenCalendar();
  void CloseCalendar();
  void DrawMonth();
  void PlaceMarker();
  void GotoDate(double d);
  void showCalendar();
  // Floats the calendar at `topLeft` (screen) as a tool window owned by the
  // form, or takes it back as a hidden child of the control.
  void floatCalendar(bool on, gfx::Point topLeft);
  void drawMarker(gfx::Dc& dc) const;
  void drawNavButtons(int state);
  void drawNavButton(int k, int state);
  bool dayAt(float x, float y, int& day, int& row, int& column) const;
  void calendarEvent(const foundation::EventInfo& e, std::span<foundation::Variant> args);
  void calendarMouseMove(float x, float y);
  void calendarMouseDown(std::int16_t button, std::int16_t shift, float x, float y);
  void calendarMouseUp(std::int16_t button, std::int16_t shift, float x, float y);
  void calendarDblClick();
  void tick2();
  void tick3();
  void resetNav();
  void setTodayCaption();
  gfx::Dc* calendarDc() const;

  // properties (BackColor, ForeColor, Enabled, Font, MouseIcon, MousePointer live on the surface)
  double value_ = 0;
  foundation::OleColor borderColor_ = 12164479;
  foundation::OleColor heightColor_ = 11229727;
  bool dynamicBorder_ = false;
  foundation::OleColor borderShadowColor_ = 15322543;
  foundation::OleColor borderHeightColor_ = 16375231;
  foundation::OleColor titelTextColor_ = 0;
  std::int32_t dateFormat_ = DateShort;
  foundation::OleColor titelBackColor_ = 12640223;
  std::string formatString_ = "yyyy-mm-dd";
  std::int32_t buttonStyle_ = Normal;

  // the skin holder (pbxButton) and its image
  foundation::PicturePtr skin_;
  gfx::BitmapPtr skinImage_;
  std::unique_ptr<gfx::Dc> skinDc_;

  // the field's state
  std::string labelText_;
  gfx::Rect label_{};
  gfx::Rect button_{};
  int digitHeight_ = 0;
  int buttonState_ = 0;  // ButtonState: 1 while hovering
  int dropState_ = 0;    // the face the drop button shows
  Part pressed_ = Part::Surface;
  bool laidOut_ = false;
  foundation::Timer timer1_;

  // the calendar
  foundation::ControlPtr picList_;
  std::unique_ptr<gfx::Dc> month_;  // the month as DrawMonth left it, without the marker
  foundation::FontPtr calendarFont_;
  double calendarDate_ = 0;
  int firstCell_ = 1;
  int endCell_ = 1;
  int navState_ = 0;
  int navDirection_ = 0;
  int navLook_[2] = {0, 0};  // the face each navigation button shows
  int navHeld_ = -1;         // the button a press went down on, until its release
  gfx::Point lastPos_{};     // the pointer's last place on the calendar
  bool open_ = false;
  std::string monthTitle_;
  std::string todayCaption_ = " 今天: ";
  gfx::Point marker_{};
  foundation::Timer timer2_;
  foundation::Timer timer3_;
};

const foundation::ClassInfo& skCalendarDropClassInfo();

// The built-in skin: 120 x 16, eight cells. Each call makes a new picture.
foundation::PicturePtr makeDefaultSkin();

}  // namespace skCalendarDropLib

#pragma GCC visibility pop
