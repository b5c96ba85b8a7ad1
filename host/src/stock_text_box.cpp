// VB.TextBox: the window system's edit window on the control's own window.
// The control replaces its window's procedure with one that hands every
// message to the site first (events, focus, the host's painting) and then,
// for what an edit does, to an edit procedure of its own; keys go on to the
// edit as the handlers left them (KeyAscii or KeyCode 0 swallows the key).
// The edit reports its changes to this window, which raises Change.

#include <algorithm>

#include "base/utf8.h"
#include "foundation/color.h"
#include "host/stock_controls.h"
#include "site_impl.h"
#include "stock_control.h"
#include "win/edit.h"

namespace host {
namespace {

using foundation::OleColor;
using foundation::Variant;
using foundation::translateColor;

constexpr OleColor kWindowBack = 0x80000005;  // window background
constexpr OleColor kWindowText = 0x80000008;  // window text

// Property dispatch ids. hWnd uses the negative id -515.
enum : foundation::DispId {
  kIdText = 0, kIdAlignment = 1, kIdLocked, kIdMaxLength, kIdMultiLine, kIdPasswordChar, kIdScrollBars,
  kIdSelLength, kIdSelStart, kIdSelText, kIdHWnd = -515,
};
enum : foundation::DispId {
  EvKeyDown = -602, EvKeyPress = -603, EvKeyUp = -604,
  EvChange = 1, EvGotFocus = 2, EvLostFocus = 3,
};

// The edit is not a child window but a second procedure on the control's own window. edit_ holds
// that procedure, and siteProc_ holds the one the site had installed.
class TextBox final : public stock::StockControl {
 public:
  const foundation::ClassInfo& classInfo() const override { return textBoxClassInfo(); }

  // Defaults to the system window colours, the same ones onReadProperties and onWriteProperties
  // use.
  SurfaceDefaults surfaceDefaults() const override {
    SurfaceDefaults d;
    d.backColor = kWindowBack;
    d.foreColor = kWindowText;
    return d;
  }

  // --- properties --------------------------------------------------------------------
  std::string text() const { return editText(); }
  // The text goes through the edit, which reports the change, so Change is raised just as for
  // typing. Before rebuild() there is no edit, send() does nothing, and the text is lost.
  void setText(std::string t) {
    send(win::WM_SETTEXT, 0, reinterpret_cast<win::LParam>(t.c_str()));
    notify("Text");
  }
  std::int16_t alignment() const { return alignment_; }
  // Takes effect through the window style, which applyStyle() rebuilds from alignment_, multiLine_
  // and scrollBars_.
  void setAlignment(std::int16_t v) {
    if (v < 0 || v > 2) stock::invalidValue();
    alignment_ = v;
    applyStyle();
    notify("Alignment");
  }
  bool locked() const { return locked_; }
  void setLocked(bool v) {
    locked_ = v;
    send(win::EM_SETREADONLY, v ? 1 : 0);
    notify("Locked");
  }
  std::int32_t maxLength() const { return maxLength_; }
  void setMaxLength(std::int32_t v) {
    // The value is widened through 64 bits, so a negative int32 is sign-extended rather than cut.
    // A zero reply, which send() also returns when no edit exists, is refused and maxLength_ keeps
    // its old value.
    if (send(win::EM_LIMITTEXT, static_cast<win::WParam>(static_cast<std::int64_t>(v))) == 0) stock::invalidValue();
    maxLength_ = v;
    notify("MaxLength");
  }
  bool multiLine() const { return multiLine_; }
  // Refused at run time. The edit reads its style only once, so a new one must be built.
  void setMultiLine(bool v) {
    designTimeOnly();
    multiLine_ = v;
    rebuild();
    notify("MultiLine");
  }
  std::string passwordChar() const { return passwordChar_; }
  void setPasswordChar(std::string v) {
    // An empty string means no password character.
    passwordChar_ = std::string(base::utf8Substr(v, 0, 1));  // one character is all an edit shows
    applyPassword();
    notify("PasswordChar");
  }
  std::int16_t scrollBars() const { return scrollBars_; }
  void setScrollBars(std::int16_t v) {
    designTimeOnly();
    if (v < 0 || v > 3) stock::invalidValue();
    scrollBars_ = v;
    rebuild();
    notify("ScrollBars");
  }
  // sel() packs the start in the low 32 bits and the end in the high 32 bits. Start 3 and end 7
  // give SelStart 3 and SelLength 4.
  std::int32_t selStart() const { return static_cast<std::int32_t>(sel() & 0xFFFFFFFF); }
  void setSelStart(std::int32_t v) {
    if (v < 0) stock::invalidValue();
    // Start and end are both v, which leaves a caret with nothing selected.
    send(win::EM_SETSEL, static_cast<win::WParam>(v), v);
    notify("SelStart");
  }
  std::int32_t selLength() const {
    const auto s = sel();
    return static_cast<std::int32_t>((s >> 32) - (s & 0xFFFFFFFF));
  }
  void setSelLength(std::int32_t v) {
    if (v < 0) stock::invalidValue();
    // Keeps the present start. Start 2 with length 5 selects from 2 to 7.
    const auto start = static_cast<std::int64_t>(sel() & 0xFFFFFFFF);
    send(win::EM_SETSEL, static_cast<win::WParam>(start), start + v);
    notify("SelLength");
  }
  std::string selText() const {
    const std::string t = editText();
    // Fetches the whole text on every call and cuts it at SelStart for SelLength with utf8Substr.
    return std::string(base::utf8Substr(t, static_cast<std::size_t>(selStart()), static_cast<std::size_t>(selLength())));
  }
  void setSelText(std::string v) {
    // The edit reports the replacement, so Change fires just as it does for typing.
    send(win::EM_REPLACESEL, 0, reinterpret_cast<win::LParam>(v.c_str()));
    notify("SelText");
  }
  // The control's own window, which the edit shares. The handle is truncated to 32 bits.
  std::int32_t hWnd() const { return static_cast<std::int32_t>(site().surface().hWnd()); }

  // --- notifications -----------------------------------------------------------------
  // Loading sets the text without raising Change.
  void onInitProperties() override {
    // Quiet stops Change from firing during setup. rebuild() must come first so the edit exists to
    // take the initial text, which is the display name.
    Quiet q(*this);
    initFont();
    rebuild();
    setText(site().ambient().displayName());
  }

  void onReadProperties(foundation::PropertyBag& bag) override {
    // Fields are set directly and one rebuild() at the end applies them all to a fresh edit.
    // Surface setters that reach surfaceChanged() before the edit exists send nothing, so
    // rebuild() reapplies font and colours.
    Quiet q(*this);
    auto& s = site().surface();
    alignment_ = std::clamp<std::int16_t>(bag.readInt16("Alignment", 0), 0, 2);
    s.setBackColor(bag.readColor("BackColor", kWindowBack));
    s.setEnabled(bag.readBool("Enabled", true));
    s.setFont(bag.readFont("Font", site().ambient().font()));
    s.setForeColor(bag.readColor("ForeColor", kWindowText));
    locked_ = bag.readBool("Locked", false);
    // A negative stored MaxLength becomes 0.
    maxLength_ = std::max(0, bag.readInt32("MaxLength", 0));
    multiLine_ = bag.readBool("MultiLine", false);
    passwordChar_ = std::string(base::utf8Substr(bag.readString("PasswordChar", ""), 0, 1));
    scrollBars_ = std::clamp<std::int16_t>(bag.readInt16("ScrollBars", 0), 0, 3);
    rebuild();
    send(win::WM_SETTEXT, 0, reinterpret_cast<win::LParam>(bag.readString("Text", site().ambient().displayName()).c_str()));
  }

  // Text is read back from the edit, so it holds what the user has typed.
  void onWriteProperties(foundation::PropertyBag& bag) override {
    auto& s = site().surface();
    bag.write("Alignment", Variant(alignment_), Variant(std::int16_t{0}));
    bag.write("BackColor", Variant::color(s.backColor()), Variant::color(kWindowBack));
    bag.write("Enabled", Variant(s.enabled()), Variant(true));
    bag.write("Font", Variant(s.font()), Variant(site().ambient().font()));
    bag.write("ForeColor", Variant::color(s.foreColor()), Variant::color(kWindowText));
    bag.write("Locked", Variant(locked_), Variant(false));
    bag.write("MaxLength", Variant(maxLength_), Variant(std::int32_t{0}));
    bag.write("MultiLine", Variant(multiLine_), Variant(false));
    bag.write("PasswordChar", Variant(passwordChar_), Variant(std::string()));
    bag.write("ScrollBars", Variant(scrollBars_), Variant(std::int16_t{0}));
    bag.write("Text", Variant(text()), Variant(site().ambient().displayName()));
  }

  void onKeyDown(std::int16_t& keyCode, std::int16_t shift) override {
    // Handlers get keyCode by reference. Whatever they leave is stored in passedKey_ for proc() to
    // forward; 0 means the key is swallowed.
    raise(EvKeyDown, keyCode, shift);
    passedKey_ = keyCode;
  }
  void onKeyPress(std::int16_t& keyAscii) override {
    raise(EvKeyPress, keyAscii);
    passedKey_ = keyAscii;
  }
  void onKeyUp(std::int16_t& keyCode, std::int16_t shift) override {
    raise(EvKeyUp, keyCode, shift);
    passedKey_ = keyCode;
  }
  void onEnterFocus() override { raise(EvGotFocus); }
  void onExitFocus() override { raise(EvLostFocus); }

  void onTerminate() override {
    // The window gets back the procedure it had.
    auto& ws = windows();
    // The old procedure goes back before edit_ is cleared, so the window stops calling into this
    // object. The isWindow check skips a window that is already gone.
    const win::Hwnd h = site().surface().hWnd();
    if (siteProc_ && ws.isWindow(h)) ws.setWindowProc(h, siteProc_);
    siteProc_ = {};
    edit_ = {};
    StockControl::onTerminate();
  }

 protected:
  void surfaceChanged(foundation::SurfaceProperty what) override {
    using foundation::SurfaceProperty;
    switch (what) {
      case SurfaceProperty::BackColor:
      // Colours and font are passed on to the edit. Enabled only needs a repaint.
      case SurfaceProperty::ForeColor: applyColors(); break;
      case SurfaceProperty::Font: applyFont(); break;
      case SurfaceProperty::Enabled: site().surface().refresh(); break;
      default: break;
    }
  }
  void raiseMouse(foundation::DispId id, std::int16_t button, std::int16_t shift, float x, float y) override {
    // Mouse coordinates are converted to container units before the event is raised.
    raiseMouseInContainerUnits(id, button, shift, x, y);
  }

 private:
  // The text box is the container's own: it talks to its edit window through
  // the window system its form lives on.
  win::WindowSystem& windows() const { return static_cast<SiteImpl&>(site()).form().windows(); }
  // Messages go to the control's own window and so pass through proc(). With no edit, nothing is
  // sent and the result is 0.
  win::LResult send(win::Msg m, win::WParam w = 0, win::LParam l = 0) const {
    if (!edit_) return 0;
    return windows().sendMessage(site().surface().hWnd(), m, w, l);
  }
  std::string editText() const {
    // The extra byte makes room for the terminator. The buffer then shrinks to the length the edit
    // reports copying, so empty text gives "".
    std::string buf(static_cast<std::size_t>(send(win::WM_GETTEXTLENGTH)) + 1, '\0');
    buf.resize(static_cast<std::size_t>(send(win::WM_GETTEXT, buf.size(), reinterpret_cast<win::LParam>(buf.data()))));
    return buf;
  }
  std::uint64_t sel() const { return static_cast<std::uint64_t>(send(win::EM_GETSEL)); }

  void designTimeOnly() const {
    // Throws in user mode, so MultiLine and ScrollBars can be changed only at design time.
    if (site().ambient().userMode())
      throw foundation::DispatchError(foundation::kErrNotSettableAtRunTime, "Can't set property at run time");
  }

  // A fresh edit for the present MultiLine and ScrollBars (an edit reads
  // them once), keeping the text.
  void rebuild() {
    // Quiet keeps the restored text from raising Change. The text is saved before edit_ is
    // replaced. The procedure is hooked only once, so later rebuilds don't wrap proc() inside
    // itself.
    Quiet q(*this);
    auto& ws = windows();
    const win::Hwnd h = site().surface().hWnd();
    const std::string keep = edit_ ? editText() : std::string();
    if (!siteProc_) {
      siteProc_ = ws.setWindowProc(h, [this](win::Hwnd hw, win::Msg m, win::WParam w, win::LParam l) {
        return proc(hw, m, w, l);
      });
    }
    // The style goes first because the new edit reads it only once. Every setting is then applied
    // again, since the new edit starts without them.
    applyStyle();
    edit_ = win::makeEditProc(ws);
    // Points the edit's notifications at this same window, where proc() turns EN_CHANGE into
    // Change.
    send(win::EM_SETNOTIFYWINDOW, h);
    applyFont();
    applyColors();
    send(win::EM_SETREADONLY, locked_ ? 1 : 0);
    send(win::EM_LIMITTEXT, static_cast<win::WParam>(maxLength_));
    applyPassword();
    send(win::WM_SETTEXT, 0, reinterpret_cast<win::LParam>(keep.c_str()));
  }

  void applyStyle() {
    auto& ws = windows();
    const win::Hwnd h = site().surface().hWnd();
    // Clears every bit this control manages, so stale alignment or scroll settings don't linger,
    // then sets them again from the fields.
    std::uint32_t st = ws.style(h) & ~(win::ES_MULTILINE | win::ES_CENTER | win::ES_RIGHT | win::WS_HSCROLL |
                                       win::WS_VSCROLL | win::ES_AUTOHSCROLL | win::ES_AUTOVSCROLL);
    if (alignment_ == 1) st |= win::ES_RIGHT;
    if (alignment_ == 2) st |= win::ES_CENTER;
    // Scroll bars apply only to multi-line edits. ScrollBars 3 sets both bits.
    if (multiLine_) {
      st |= win::ES_MULTILINE | win::ES_AUTOVSCROLL;
      if (scrollBars_ & 1) st |= win::WS_HSCROLL;
      if (scrollBars_ & 2) st |= win::WS_VSCROLL;
    }
    ws.setStyle(h, st);
    ws.invalidate(h);
  }
  void applyFont() {
    const auto f = site().surface().font();
    // With no font set, the edit keeps whatever font it has.
    if (f) send(win::WM_SETFONT, f->textFont()->handle(), 1);
  }
  void applyColors() {
    auto& s = site().surface();
    // translateColor turns OleColor values such as kWindowBack into actual colours for the edit.
    send(win::EM_SETCOLORS, translateColor(s.foreColor()), translateColor(s.backColor()));
  }
  void applyPassword() {
    const std::u32string c = base::decodeUtf8(passwordChar_);
    // Sends the first code point, or 0 when there is no password character.
    send(win::EM_SETPASSWORDCHAR, c.empty() ? 0 : c[0]);
  }

  // The window's procedure: the site, then the edit.
  win::LResult proc(win::Hwnd h, win::Msg m, win::WParam w, win::LParam l) {
    using namespace win;
    // Each helper forwards the current message with the wParam the caller chooses.
    auto toSite = [&](WParam sw) { return WindowSystem::callWindowProc(siteProc_, h, m, sw, l); };
    auto toEdit = [&](WParam ew) { return WindowSystem::callWindowProc(edit_, h, m, ew, l); };
    switch (m) {
      case WM_KEYDOWN:
      case WM_KEYUP:
      case WM_CHAR: {
        // What the handlers left of the key goes on; a character they did
        // not touch goes on whole (KeyAscii holds only 16 bits).
        passedKey_ = 0;
        toSite(w);
        if (passedKey_ == 0) return 0;
        const auto asSent = static_cast<std::int16_t>(w);
        // A WM_CHAR with w 0x10041 that handlers leave at 65 matches asSent and goes on whole. If
        // a handler sets 66, then 66 goes on instead.
        return toEdit(passedKey_ == asSent ? w : static_cast<std::uint16_t>(passedKey_));
      }
      case WM_COMMAND:
        // Only a change notice from this window's own edit, and only once attached and outside
        // Quiet, raises Change.
        if (static_cast<Hwnd>(l) == h && (w >> 16) == EN_CHANGE && attached() && !quiet_) {
          notify("Text");
          raise(EvChange);
        }
        return 0;
      case WM_PAINT:
      case WM_SIZE:
      case WM_ENABLE:
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
      case WM_MOUSEMOVE:
      case WM_LBUTTONDOWN:
      case WM_LBUTTONUP:
      case WM_LBUTTONDBLCLK:
      case WM_RBUTTONDOWN:
      case WM_RBUTTONUP:
      case WM_DESTROY:
        // The site gets these first for events, focus and painting. The edit then gets them too,
        // when one exists.
        toSite(w);
        return edit_ ? toEdit(w) : 0;
      case WM_CREATE:
      case WM_WINDOWPOSCHANGING:  // a text box may be lower than a line
        // These stay with the site alone.
        return toSite(w);
      default:
        // The edit gets only its own messages, and only when it exists. Everything else goes to
        // the site.
        if (isEditMessage(m) && edit_) return toEdit(w);
        return toSite(w);
    }
  }
  // The set of messages routed to the edit procedure.
  static bool isEditMessage(win::Msg m) {
    using namespace win;
    return (m >= 0x00B0 && m <= 0x00EF) || m == WM_SETTEXT || m == WM_GETTEXT || m == WM_GETTEXTLENGTH ||
           m == WM_SETFONT || m == WM_GETFONT || m == WM_CUT || m == WM_COPY || m == WM_PASTE ||
           m == WM_CLEAR || m == WM_UNDO || m == WM_CONTEXTMENU || m == WM_VSCROLL || m == WM_HSCROLL;
  }

  // Saves quiet_ and restores it on exit. When onReadProperties calls rebuild(), the inner Quiet
  // restores true, so Change stays silent until the outer scope ends.
  struct Quiet {
    explicit Quiet(TextBox& t) : box(t), was(t.quiet_) { box.quiet_ = true; }
    ~Quiet() { box.quiet_ = was; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;
    TextBox& box;
    bool was;
  };
  bool quiet_ = false;
  win::WndProc siteProc_;
  win::WndProc edit_;
  std::int16_t passedKey_ = 0;
  std::int16_t alignment_ = 0;
  bool locked_ = false;
  std::int32_t maxLength_ = 0;
  bool multiLine_ = false;
  std::string passwordChar_;
  std::int16_t scrollBars_ = 0;
};

}  // namespace

const foundation::ClassInfo& textBoxClassInfo() {
  using B = foundation::ClassBuilder<TextBox>;
  // The lambda builds the table once, on the first call.
  static const foundation::ClassInfo info = [] {
    B b("VB", "TextBox");
    b.prop("Text", kIdText, &TextBox::text, &TextBox::setText)
        .prop("Alignment", kIdAlignment, &TextBox::alignment, &TextBox::setAlignment, "AlignmentConstants");
    stock::addBackColor(b);
    stock::addEnabledFontForeColor(b)
        .getOnly("hWnd", kIdHWnd, &TextBox::hWnd)
        .prop("Locked", kIdLocked, &TextBox::locked, &TextBox::setLocked)
        .prop("MaxLength", kIdMaxLength, &TextBox::maxLength, &TextBox::setMaxLength)
        .prop("MultiLine", kIdMultiLine, &TextBox::multiLine, &TextBox::setMultiLine)
        .prop("PasswordChar", kIdPasswordChar, &TextBox::passwordChar, &TextBox::setPasswordChar)
        .prop("ScrollBars", kIdScrollBars, &TextBox::scrollBars, &TextBox::setScrollBars, "ScrollBarConstants")
        .prop("SelLength", kIdSelLength, &TextBox::selLength, &TextBox::setSelLength)
        .prop("SelStart", kIdSelStart, &TextBox::selStart, &TextBox::setSelStart)
        .prop("SelText", kIdSelText, &TextBox::selText, &TextBox::setSelText);
    stock::addRefresh(b);
    stock::addClickEvents(b)
        .event("Change", EvChange)
        .event("GotFocus", EvGotFocus)
        .event("LostFocus", EvLostFocus)
        .event("KeyDown", EvKeyDown, foundation::keyEventParams())
        .event("KeyPress", EvKeyPress, foundation::keyPressParams())
        .event("KeyUp", EvKeyUp, foundation::keyEventParams());
    // The AlignmentConstants and ScrollBarConstants enumerations named in the properties above are
    // defined here.
    stock::addMouseEvents(b)
        .enumeration("AlignmentConstants", {{"vbLeftJustify", 0}, {"vbRightJustify", 1}, {"vbCenter", 2}})
        .enumeration("ScrollBarConstants", {{"vbSBNone", 0}, {"vbHorizontal", 1}, {"vbVertical", 2}, {"vbBoth", 3}});
    return b.build();
  }();
  return info;
}

}  // namespace host
