#pragma once
// skPatternField: a single-line field that takes only text of one kind -
// free text with a case rule, an integer or decimal in a range, a time, a
// date or an IPv4 address. The kinds with parts are edited as segments
// (borderless stock text boxes, "VB.TextBox", with separator labels between
// them); numeric kinds can show two skinned spin buttons at the right edge.
// The formats themselves live in pattern_core.h; this class owns the
// segments, keys, focus, painting and the spin buttons.
//
// The namespace is the type library: hosts register the class with
//   registry.add(skPatternFieldLib::skPatternFieldClassInfo());

#pragma GCC visibility push(default)

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/surface_control.h"
#include "foundation/timer.h"
#include "gfx/objects.h"
#include "skPatternField/pattern_core.h"
#include "skPatternField/xwatcher.h"

namespace skPatternFieldLib {

// Event ids of __skPatternField.
enum EventId : foundation::DispId {
  EvFormatError = 1,
  EvKeyDown = 2,
  EvKeyPress = 3,
  EvKeyUp = 4,
  EvChange = 5,
  EvClick = 6,
  EvDblClick = 7,
  EvMouseDown = 8,
  EvMouseMove = 9,
  EvMouseUp = 10,
  EvMouseLeave = 11,
  EvMouseInto = 12,
};

inline constexpr foundation::OleColor kWhite = 0x00FFFFFF;
inline constexpr foundation::OleColor kDefaultBorder = 0x00D19E5F;    // 13737567
inline constexpr foundation::OleColor kDefaultDisabled = 0x00C0C0C0;  // 12632256
inline constexpr int kSpinArea = 18;
inline constexpr int kSkinWidth = 108, kSkinHeight = 36;

// The two spin buttons: their rectangles in surface pixels, the pointer
// against them, and what it means, told through the callbacks.
class UpDownButton {
 public:
  struct Rect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool contains(std::int32_t x, std::int32_t y) const { return left <= x && x < right && top <= y && y < bottom; }
    friend bool operator==(const Rect&, const Rect&) = default;
  };
  // Events (in the order of the class's event list): b 0 up/right, 1 down/left.
  enum Event { UpInto, UpLeave, UpMouseDown, UpMouseUp, DownInto, DownMouseUp, DownLeave, DownMouseDown };
  std::function<void(Event, const Rect&)> onEvent;
  std::function<void(bool up)> onClick;  // ClickUp / ClickDown

  std::int32_t Top = 0, Buttom = 0, Lefts = 0, Rights = 0;
  std::int16_t Orientation() const { return orientation_; }
  void setOrientation(std::int16_t o);
  std::int32_t Height() const { return height_; }
  const Rect& GetButtonRect(int whice) const { return rects_[whice == 0 ? 0 : 1]; }
  void GetMousePoint(std::int32_t x, std::int32_t y, int lState, int lButtonState);
  void CheckClick(std::int32_t x, std::int32_t y);
  bool hot(int b) const { return hot_[b == 0 ? 0 : 1]; }

 private:
  void raise(Event e, int b) {
    if (onEvent) onEvent(e, rects_[b]);
  }
  std::int16_t orientation_ = 0;
  std::int32_t height_ = 0;
  Rect rects_[2];
  bool hot_[2] = {false, false};
};

class skPatternField final : public foundation::SurfaceControl {
 public:
  skPatternField();
  ~skPatternField() override;
  const foundation::ClassInfo& classInfo() const override;
  SurfaceDefaults surfaceDefaults() const override;

  // --- properties -------------------------------------------------------------------
  void setBackColor(foundation::OleColor v);
  foundation::OleColor ForeColor() const { return foreColor_; }
  void setForeColor(foundation::OleColor v);
  void setEnabled(bool v);
  std::string Value() const;
  void setValue(std::string v);
  std::string FormatString() const { return formatString_; }
  void setFormatString(std::string v);
  bool EnterToTab() const { return enterToTab_; }
  void setEnterToTab(bool v);
  bool AutoSelectAll() const { return autoSelectAll_; }
  void setAutoSelectAll(bool v);
  float Step() const { return step_; }
  void setStep(float v);
  std::int32_t MaskFormat() const { return maskFormat_; }
  void setMaskFormat(std::int32_t v);
  foundation::OleColor BorderColor() const { return borderColor_; }
  void setBorderColor(foundation::OleColor v);
  foundation::OleColor DisabledTextColor() const { return disabledTextColor_; }
  void setDisabledTextColor(foundation::OleColor v);
  std::int32_t Orientation() const { return orientation_; }
  void setOrientation(std::int32_t v);
  bool Wrap() const { return wrap_; }
  void setWrap(bool v);
  void setFont(foundation::FontPtr f);
  std::int32_t Alignment() const { return alignment_; }
  void setAlignment(std::int32_t v);
  bool AutoTab() const { return autoTab_; }
  void setAutoTab(bool v);
  std::int32_t IMEMode() const { return imeMode_; }
  void setIMEMode(std::int32_t v);
  std::int32_t SelLength() const { return selLength_; }
  void setSelLength(std::int32_t v);
  std::int32_t SelStart() const { return selStart_; }
  void setSelStart(std::int32_t v);
  std::string SelText() const { return selText_; }
  void setSelText(std::string v);
  bool Locked() const { return locked_; }
  void setLocked(bool v);
  std::int32_t ErrorProcessing() const { return errorProcessing_; }
  void setErrorProcessing(std::int32_t v);
  std::int32_t DoubleDigit() const { return doubleDigit_; }
  void setDoubleDigit(std::int32_t v);
  foundation::PicturePtr Skin() const { return skin_; }
  void setSkin(foundation::PicturePtr p);

  // --- methods of the spin buttons (also the Up and Down keys) -----------------------
  void StepUp();
  void StepDown();
  void PasteFromClipboard();

  // --- what tests and tools read --------------------------------------------------------
  int segmentCountNow() const { return static_cast<int>(segments_.size()); }
  foundation::ControlPtr segment(int i) const;
  std::string segmentText(int i) const;
  int CurrentSegment() const { return currentSegment_; }
  const UpDownButton* upDown() const { return upDown_.get(); }
  const XWatcher* watcher() const { return watcher_.get(); }

  // --- notifications ----------------------------------------------------------------------
  void onInitProperties() override;
  void onReadProperties(foundation::PropertyBag& bag) override;
  void onWriteProperties(foundation::PropertyBag& bag) override;
  void onResize() override;
  void onPaint() override;
  void onClick() override;
  void onDblClick() override;
  void onKeyDown(std::int16_t& keyCode, std::int16_t shift) override;
  void onKeyPress(std::int16_t& keyAscii) override;
  void onKeyUp(std::int16_t& keyCode, std::int16_t shift) override;
  void onMouseDown(std::int16_t button, std::int16_t shift, float x, float y) override;
  void onMouseMove(std::int16_t button, std::int16_t shift, float x, float y) override;
  void onMouseUp(std::int16_t button, std::int16_t shift, float x, float y) override;
  void onTerminate() override;

 private:
  friend const foundation::ClassInfo& skPatternFieldClassInfo();
  static foundation::ClassInfo describe();
  void surfaceChanged(foundation::SurfaceProperty what) override;

  // segments and separators
  void makeFirstConstituents();
  void buildSegments();
  void destroyExtraSegments();
  void wireSegment(const foundation::ControlPtr& seg);
  void applySegmentLook();
  void setSegmentText(int i, const std::string& text);
  void setSegmentTexts(const std::vector<std::string>& texts);
  int selStartOf(int i) const;
  int selLengthOf(int i) const;
  void select(int i, int start, int length);
  void focusSegment(int i);
  std::vector<std::string> texts() const;
  pattern::SegmentView viewOf(int i) const;
  pattern::Today today() const;
  int segmentHeight() const;

  // behaviour
  void onSegmentEvent(const foundation::EventInfo& e, std::int16_t index, std::span<foundation::Variant> args);
  void segmentChanged(int i);
  void segmentGotFocus(int i);
  void segmentLostFocus(int i);
  void refuseValue(const std::string& text);
  void sendTabEnd();
  void keyFailure(int number, const std::string& description);
  void pasteFrom(bool key);
  void stepBy(bool up);
  void hoverTick();
  gfx::Point cursorInSurface() const;

  // layout and painting
  void arrangeSegments();
  void placeButtons();
  void drawSpinButton(gfx::Dc& dc, const UpDownButton::Rect& r, int state, int button);
  bool hasSpinButtons() const { return orientation_ != 0 && maskFormat_ >= 20; }

  // properties
  foundation::OleColor foreColor_ = 0;
  mutable std::string value_;  // last composed by the getter or accepted by the setter
  std::string formatString_ = "0";
  bool enterToTab_ = true;
  bool autoSelectAll_ = true;
  float step_ = 1.0F;
  std::int32_t maskFormat_ = 0;
  foundation::OleColor borderColor_ = kDefaultBorder;
  foundation::OleColor disabledTextColor_ = kDefaultDisabled;
  std::int32_t orientation_ = 0;
  bool wrap_ = true;
  std::int32_t alignment_ = 0;
  bool autoTab_ = true;
  std::int32_t imeMode_ = 0;
  std::int32_t selLength_ = 0, selStart_ = 0;
  std::string selText_;
  bool locked_ = false;
  std::int32_t errorProcessing_ = 1;
  std::int32_t doubleDigit_ = 20;
  foundation::PicturePtr skin_;

  // state
  std::vector<foundation::ControlPtr> segments_;    // txtText(0..3)
  std::vector<foundation::ControlPtr> separators_;  // labSeparator(0..2)
  std::optional<pattern::NumberRange> range_;
  std::int32_t textLimit_ = 0;
  int currentSegment_ = 0;
  bool keyAccepted_ = true;
  bool digitTyped_ = false;
  bool selectAllOnFocus_ = false;
  std::string lastValueText_;
  std::string enteredText_;  // a number segment's text when it got the focus
  int settledHeight_ = 0;
  int quiet_ = 0;  // segment writes of the control's own that run no change handling
  std::unique_ptr<UpDownButton> upDown_;
  std::unique_ptr<XWatcher> watcher_;  // XWatcher1
  int spinState_[2] = {0, 0};  // the look of each button: 0 normal, 1 hot, 2 pressed
  int heldButton_ = -1;  // the auto-repeat's button (0 up, 1 down)
  foundation::Timer timer1_;
  foundation::Timer timAutoChang_;
};

// The built-in spin-button skin, 108 x 36 (see docs/controls/skPatternField.md).
gfx::BitmapPtr makeDefaultSkin();

const foundation::ClassInfo& skPatternFieldClassInfo();

}  // namespace skPatternFieldLib

#pragma GCC visibility pop
