#pragma once
// skEditField: a text box with a flat one-pixel border and, in multi-line
// mode, the suite's skinned scroll bars in place of the system's. It draws no
// text itself: four stock text boxes (the editors) do the editing. The
// control shows the one its MultiLine and ScrollBars settings choose, hands
// its properties to them, relays their keys and mouse as its own events, and
// keeps an embedded skHorzScroller (HS) and skVertScroller (VS) in step with
// the visible editor.
//
//   txtSL       single-line editor on the control's face
//   Frame1      clipping panel holding the three multi-line editors
//   txtML(0)    wraps at its right edge (ScrollBars 0 and 2)
//   txtML(1)    a system horizontal bar: no wrapping (ScrollBars 1)
//   txtML(2)    system horizontal and vertical bars (ScrollBars 3)
//   HS, VS      the skinned bars, driven through their class interfaces
//   Timer1      hover tracking on the active editor, every 50 ms
//
// The system bars of txtML(1) and txtML(2) are never seen: those editors are
// made taller (and wider) than the panel so that their bars fall outside it.
//
// The namespace is the type library: hosts register the class with
//   registry.add(skEditFieldLib::skEditFieldClassInfo());
// and must have registered skHorzScroller, skVertScroller and the stock
// controls (VB.TextBox, VB.PictureBox) too.

#pragma GCC visibility push(default)

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "foundation/surface_control.h"
#include "foundation/timer.h"

namespace skEditFieldLib {

// Input-method mode handed to the editors. Late binding sees the names with
// their spaces ("No Operation", "DBCS HIRAGANA", ...).
enum skEFIMEConst : std::int32_t {
  IMENoOperation = 0,
  IMEOn = 1,
  IMEOff = 2,
  IMEDisable = 3,
  IMEDbcsHiragana = 4,
  IMEDbcsKatakana = 5,
  IMESbcsKatakana = 6,
  IMEDbcsAlphabet = 7,
  IMECbcsAlphabet = 8,
  IMEDbcsHangul = 9,
  IMESbcsHangul = 10,
};

enum EventId : foundation::DispId {
  EvClick = 1,
  EvDblClick = 2,
  EvKeyDown = 3,
  EvKeyPress = 4,
  EvKeyUp = 5,
  EvMouseDown = 6,
  EvMouseMove = 7,
  EvMouseUp = 8,
  EvChange = 9,
  EvMouseInto = 10,
  EvMouseLeave = 11,
};

// Which editor is active: the ScrollBars value with MultiLine, else 4.
enum EditorModes : std::int32_t {
  ModeWrap = 0,    // txtML(0), no bars
  ModeHorz = 1,    // txtML(1), HS
  ModeVert = 2,    // txtML(0), VS
  ModeBoth = 3,    // txtML(2), HS and VS
  ModeSingle = 4,  // txtSL
};

inline constexpr foundation::OleColor kDefaultBackColor = 0x80000005;    // window background
inline constexpr foundation::OleColor kDefaultBorderColor = 0x00B99D7F;  // 12164479
inline constexpr foundation::OleColor kFaceColor = 0x00E0E0E0;           // the ring inside the border
inline constexpr foundation::OleColor kEditorBack = 0x00FFFFFF;          // design colour of txtML
inline constexpr int kBarThickness = 17;                                 // HS high, VS wide (255 twips)
inline constexpr std::uint32_t kHoverMs = 50;
inline constexpr const char* kBadMaxLength = "无效属性值";

class skEditField final : public foundation::SurfaceControl {
 public:
  skEditField();
  ~skEditField() override;
  const foundation::ClassInfo& classInfo() const override;

  // --- properties, in the order of the type library ----------------------------------
  foundation::OleColor BackColor() const { return backColor_; }
  void setBackColor(foundation::OleColor c);
  foundation::OleColor ForeColor() const { return foreColor_; }
  void setForeColor(foundation::OleColor c);
  void setEnabled(bool e);  // Enabled() is the surface's
  foundation::FontPtr Font() const;
  void setFont(foundation::FontPtr f);
  std::int32_t Alignment() const { return alignment_; }
  void setAlignment(std::int32_t v);
  bool Locked() const { return locked_; }
  void setLocked(bool v);
  std::int32_t MaxLength() const { return maxLength_; }
  void setMaxLength(std::int32_t v);
  // MouseIcon and MousePointer pass through (SurfaceControl).
  const std::string& PasswordChar() const { return passwordChar_; }
  void setPasswordChar(std::string v);
  std::int32_t SelLength() const { return selLength_; }
  void setSelLength(std::int32_t v);
  std::int32_t SelStart() const { return selStart_; }
  void setSelStart(std::int32_t v);
  const std::string& SelText() const { return selText_; }
  void setSelText(std::string v);
  const std::string& Text() const;
  void setText(std::string v);
  foundation::OleColor BorderColor() const;
  void setBorderColor(foundation::OleColor c);
  std::int32_t hwnd() const;  // the active editor's window
  bool MultiLine() const { return multiLine_; }
  void setMultiLine(bool v);
  std::int32_t ScrollBars() const { return scrollBars_; }
  void setScrollBars(std::int32_t v);
  foundation::PicturePtr VSSkin() const;
  void setVSSkin(foundation::PicturePtr p);
  foundation::PicturePtr HSSkin() const;
  void setHSSkin(foundation::PicturePtr p);
  std::int32_t IMEMode() const { return imeMode_; }
  void setIMEMode(std::int32_t v);

  // --- notifications from the container ----------------------------------------------------
  void onInitialize() override;
  void onInitProperties() override;
  void onReadProperties(foundation::PropertyBag& bag) override;
  void onWriteProperties(foundation::PropertyBag& bag) override;
  void onResize() override;
  void onShow() override;
  void onPaint() override;
  void onTerminate() override;
  SurfaceDefaults surfaceDefaults() const override;

  // --- what the control works out, for tests and embedding hosts -------------------------
  std::int32_t EditorMode() const { return editorMode_; }
  std::int32_t VisibleLines() const { return visibleLines_; }
  std::int32_t VisibleColumns() const { return visibleColumns_; }
  std::int32_t LongestLineChars();
  // The constituents by name: "txtSL", "txtML0".."txtML2", "Frame1", "HS", "VS".
  foundation::ControlPtr constituent(const std::string& name) const;
  foundation::ControlPtr ActiveEditor() const;

 private:
  friend const foundation::ClassInfo& skEditFieldClassInfo();
  static foundation::ClassInfo describe();
  struct Lines;  // the active editor's line lengths, kept up to date

  // constituents and layout (layout.cpp)
  void createConstituents();
  void ApplyEditorVisibility();
  void LayoutEditors();
  void MeasureVisibleText(const foundation::ControlPtr& editor);
  void computeEditorMode();
  void place(const foundation::ControlPtr& c, int x, int y, int w, int h);
  void setVisible(const foundation::ControlPtr& c, bool v);
  void applyModeChange();

  // text flow and scrolling (flow.cpp)
  void editorChanged(const foundation::ControlPtr& editor);
  bool followEditorChange(const foundation::ControlPtr& editor, std::uint64_t serial, std::uint64_t start,
                          std::uint64_t removed);
  void UpdateScrollRanges();
  void SyncVerticalBar();
  void verticalBarEvent(bool scroll);
  void horizontalBarEvent(bool scroll);
  void editorEvent(const foundation::ControlPtr& editor, std::string_view name,
                   std::span<foundation::Variant> args);
  void hoverTick();
  bool isMultiEditor(const foundation::ControlPtr& c) const;

  // the editors' window messages
  std::int64_t send(const foundation::ControlPtr& editor, std::uint32_t msg, std::uint64_t w = 0,
                    std::int64_t l = 0) const;
  foundation::Hwnd editorHwnd(const foundation::ControlPtr& editor) const;
  template <class F>
  void eachEditor(F f) const {
    for (const auto& e : editors_)
      if (e) f(e);
  }
  std::string editorText(const foundation::ControlPtr& editor) const;
  void readEditorText(const foundation::ControlPtr& editor, std::string& out) const;

  // stored properties (Enabled, Font, MousePointer, MouseIcon and the border
  // colour live on the surface and the editors)
  foundation::OleColor backColor_ = kDefaultBackColor;
  foundation::OleColor foreColor_ = 0;
  std::int32_t alignment_ = 0;
  bool locked_ = false;
  std::int32_t maxLength_ = 0;
  std::string passwordChar_;
  std::int32_t selLength_ = 0;
  std::int32_t selStart_ = 0;
  std::string selText_;
  // Text as the editors last reported it. An editor whose lines are not
  // kept (it wraps) only marks it stale: it is read when asked for.
  mutable std::string text_;
  mutable foundation::ControlPtr staleFrom_;
  std::string spare_;  // room for the next text an editor reports
  bool multiLine_ = false;
  std::int32_t scrollBars_ = 0;
  std::int32_t imeMode_ = 0;

  // constituents: editors_ holds txtML(0..2) then txtSL
  static constexpr std::size_t kSingleLine = 3;
  foundation::ControlPtr HS, VS, Frame1;
  std::array<foundation::ControlPtr, 4> editors_;
  foundation::Timer Timer1;

  // instance state
  std::int32_t editorMode_ = ModeSingle;
  std::int32_t visibleLines_ = 0;
  std::int32_t visibleColumns_ = 0;
  bool SyncingVertical = false;
  std::int32_t LastHorzValue = 0;
  bool MouseButtonDown = false;
  bool MouseInside = false;
  bool loading_ = false;
  std::unique_ptr<Lines> lines_;
};

const foundation::ClassInfo& skEditFieldClassInfo();

}  // namespace skEditFieldLib

#pragma GCC visibility pop
