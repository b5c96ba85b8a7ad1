// VB.ComboBox: a sunken field with the classic drop button at its right.
// Style 0 (drop-down combo) and 1 (simple, shown as 0) edit their text in a
// stock text box constituent, the window system's edit window; Style 2
// (drop-down list) shows the chosen item, in the highlight colours while
// focused. The list floats below the box in a top-level window owned by the
// form, drawn by the list box's row pane (at most 8 rows, the classic bar
// beyond them); it takes the mouse while open: a click on a row chooses it,
// a click elsewhere closes it. Choosing raises Click; typing raises Change.

#include <algorithm>

#include "foundation/color.h"
#include "gfx/draw.h"
#include "host/form.h"
#include "host/stock_controls.h"
#include "site_impl.h"
#include "stock_classic.h"
#include "stock_control.h"
#include "stock_list.h"
#include "text/draw_text.h"

namespace host {
namespace {

using foundation::Variant;

// The defaults that surfaceDefaults sets and that the bag reads and writes use for the colours.
constexpr foundation::OleColor kWindowBack = 0x80000005;
constexpr foundation::OleColor kWindowText = 0x80000008;
// Timer id the floating list's pane tracks with.
constexpr std::uint32_t kBarTimer = 0x5C03;
constexpr int kBorder = 2;
constexpr int kButton = 17;   // the drop button's width
constexpr int kDropRows = 8;  // rows the floating list shows at most
// The F4 key code, counted from F1.
constexpr int kF4 = win::VK_F1 + 3;

enum : foundation::DispId {
  // From kIdList on the ids count up: ListCount is 2, ListIndex 3, through Clear at 10.
  kIdText = 0, kIdList = 1, kIdListCount, kIdListIndex, kIdItemData, kIdNewIndex, kIdSorted, kIdStyle,
  kIdAddItem, kIdRemoveItem, kIdClear, kIdHWnd = -515,
};
enum : foundation::DispId {
  // The custom events count up from 1: Change 1, DropDown 2, GotFocus 3, LostFocus 4.
  EvKeyDown = -602, EvKeyPress = -603, EvKeyUp = -604, EvChange = 1, EvDropDown, EvGotFocus, EvLostFocus,
};

class ComboBox final : public stock::StockControl {
 public:
  const foundation::ClassInfo& classInfo() const override { return comboBoxClassInfo(); }

  // The focus goes on to the edit part when there is one; its keys come here first.
  SurfaceDefaults surfaceDefaults() const override {
    SurfaceDefaults d;
    d.backColor = kWindowBack;
    d.foreColor = kWindowText;
    d.focusToConstituents = true;
    d.keyPreview = true;
    return d;
  }

  // --- properties and methods ------------------------------------------------------
  std::string text() const {
    // With an edit part the text is whatever is typed there, not necessarily an item; without one
    // it is the chosen item's text.
    if (edit_) return foundation::getProperty(*edit_, "Text").toString();
    return list_.text(list_.listIndex);
  }
  // A drop-down list takes only the text of one of its items.
  void setText(std::string t) {
    if (!edit_) {
      // Only an exact, case-sensitive match counts, the first one found: with items "a" and "b",
      // "b" chooses index 1 and "c" throws.
      const int i = find(t);
      if (i < 0) throw foundation::DispatchError(foundation::kErrReadOnlyProperty, "'Text' property is read-only");
      notify("Text");
      select(i);
      return;
    }
    foundation::letProperty(*edit_, "Text", Variant(t));  // Change comes from the edit
    notify("Text");
  }
  std::int16_t style() const { return style_; }
  void setStyle(std::int16_t v) {
    if (v < 0 || v > 2) stock::invalidValue();
    // rebuild tears down or creates the edit part for the new Style and also closes an open list.
    style_ = v;
    notify("Style");
    rebuild();
  }
  std::string item(std::int32_t i) const { return list_.text(i); }
  void setItem(std::int32_t i, std::string t) {
    list_.setText(i, std::move(t));
    notify("List");
    redrawAll();
  }
  std::int32_t itemData(std::int32_t i) const { return list_.data(i); }
  void setItemData(std::int32_t i, std::int32_t v) {
    list_.setData(i, v);
    notify("ItemData");
  }
  std::int32_t listCount() const { return list_.count(); }
  std::int32_t listIndex() const { return list_.listIndex; }
  void setListIndex(std::int32_t i) {
    // -1 is allowed and clears the choice; with an edit part the typed text stays as it is,
    // because select copies item text only for i >= 0.
    if (i < -1 || i >= list_.count()) stock::invalidValue();
    notify("ListIndex");
    select(i);
  }
  std::int32_t newIndex() const { return list_.newIndex; }
  bool sorted() const { return list_.sorted; }
  void setSorted(bool v) {
    list_.sorted = v;
    notify("Sorted");
  }
  std::int32_t hWnd() const { return static_cast<std::int32_t>(site().surface().hWnd()); }

  void addItem(std::string t, std::optional<int> index) {
    list_.add(std::move(t), index);
    // redrawAll repaints both the box and, when open, the floating list.
    redrawAll();
  }
  void removeItem(int index) {
    list_.remove(index);
    redrawAll();
  }
  void clear() {
    list_.clear();
    // The edit is emptied quietly, so Clear raises no Change.
    if (edit_) setEditText({});
    redrawAll();
  }
  bool dropped() const { return drop_ != 0; }
  void redrawAll() {
    refresh();
    paintDrop();
  }

  // --- notifications ---------------------------------------------------------------
  void onInitProperties() override {
    initFont();
    // rebuild must come first: the edit part that gets the default text exists only afterwards.
    rebuild();
    if (edit_) setEditText(site().ambient().displayName());
  }
  void onReadProperties(foundation::PropertyBag& bag) override {
    readBackColor(bag, kWindowBack);
    readEnabledFontForeColor(bag, kWindowText);
    list_.sorted = bag.readBool("Sorted", false);
    // A stored Style outside 0 to 2 is clamped, not rejected; Text is read only when that Style
    // has an edit part.
    style_ = std::clamp<std::int16_t>(bag.readInt16("Style", 0), 0, 2);
    rebuild();
    if (edit_) setEditText(bag.readString("Text", site().ambient().displayName()));
  }
  void onWriteProperties(foundation::PropertyBag& bag) override {
    writeBackColor(bag, kWindowBack);
    writeEnabledFontForeColor(bag, kWindowText);
    bag.write("Sorted", Variant(list_.sorted), Variant(false));
    bag.write("Style", Variant(style_), Variant(std::int16_t{0}));
    // A drop-down list writes no Text.
    if (edit_) bag.write("Text", Variant(text()), Variant(site().ambient().displayName()));
  }
  void onResize() override {
    // The edit part follows the new size before the box repaints round it.
    placeEdit();
    refresh();
  }

  void onPaint() override {
    auto& s = site().surface();
    gfx::Dc& dc = s.dc();
    const int w = static_cast<int>(s.scaleWidth()), h = static_cast<int>(s.scaleHeight());
    stock::drawSunken(dc, {0, 0, w, h});
    // The drop button: raised, flat while held or open, with its arrow.
    const gfx::Rect b{w - kBorder - kButton, kBorder, w - kBorder, h - kBorder};
    gfx::fillRect(dc, b, gfx::Brush(stock::sys(gfx::COLOR_BTNFACE)));
    const bool down = buttonHeld_ || dropped();
    // Pressed or open, the button swaps its 3-D lines for a flat shadow outline, and the arrow
    // moves one pixel down and right.
    if (down) stock::drawEdge(dc, b, stock::sys(gfx::COLOR_BTNSHADOW), stock::sys(gfx::COLOR_BTNSHADOW));
    else stock::drawRaised(dc, b);
    const int cx = (b.left + b.right) / 2 + (down ? 1 : 0), cy = (b.top + b.bottom) / 2 - 1 + (down ? 1 : 0);
    const gfx::Brush glyph(Enabled() ? stock::sys(gfx::COLOR_BTNTEXT) : stock::sys(gfx::COLOR_GRAYTEXT));
    // Four rows narrowing by one pixel each side, 7, 5, 3 and 1 wide, make the downward arrow
    // centred on (cx, cy).
    for (int i = 0; i < 4; ++i) gfx::fillRect(dc, {cx - 3 + i, cy + i, cx + 4 - i, cy + i + 1}, glyph);
    // With an edit part the constituent draws the text area itself.
    if (edit_) return;
    // A drop-down list shows its choice, in the highlight colours while focused.
    const gfx::Rect area{kBorder + 1, kBorder + 1, b.left - 1, h - kBorder - 1};
    gfx::Rgb ink = foundation::translateColor(ForeColor());
    if (focused_) {
      gfx::fillRect(dc, area, gfx::Brush(stock::sys(gfx::COLOR_HIGHLIGHT)));
      ink = stock::sys(gfx::COLOR_HIGHLIGHTTEXT);
    }
    // Disabled overrides the highlight text colour but keeps the highlight fill when focused.
    if (!Enabled()) ink = stock::sys(gfx::COLOR_GRAYTEXT);
    const gfx::Rgb before = dc.textColor();
    dc.setTextColor(ink);
    gfx::Rect t{area.left + 1, area.top, area.right, area.bottom};
    // DT_NOPREFIX shows '&' in items literally instead of as an access key.
    text::drawText(dc, list_.text(list_.listIndex), t,
                   text::DT_SINGLELINE | text::DT_VCENTER | text::DT_LEFT | text::DT_NOPREFIX);
    dc.setTextColor(before);
    if (focused_) gfx::drawFocusRect(dc, area);
  }

  // A press on the button, or anywhere on a drop-down list, opens or closes the list.
  void onMouseDown(std::int16_t button, std::int16_t, float x, float) override {
    if (button != 1) return;
    const int w = static_cast<int>(site().surface().scaleWidth());
    // x counts from the box's left; with an edit part only presses at or right of the button's
    // left edge toggle the list.
    if (!edit_ || x >= static_cast<float>(w - kBorder - kButton)) {
      buttonHeld_ = true;
      toggleDrop();
    }
  }
  void onMouseUp(std::int16_t button, std::int16_t, float, float) override {
    // The flat look lasts until the left button comes up; the list itself stays open.
    if (button != 1 || !buttonHeld_) return;
    buttonHeld_ = false;
    refresh();
  }
  // Mouse moves, clicks and double clicks are swallowed, and raiseMouse below is empty, so the box
  // raises no mouse events of its own.
  void onMouseMove(std::int16_t, std::int16_t, float, float) override {}
  void onClick() override {}
  void onDblClick() override {}

  // Keys of the box and of its edit: F4 and Alt+Down open or close the list,
  // Up and Down step the choice (in the open list: the lit row), Enter takes
  // the lit row, Esc closes.
  void onKeyDown(std::int16_t& keyCode, std::int16_t shift) override {
    raise(EvKeyDown, keyCode, shift);
    // code is read after KeyDown is raised, so a handler that sets keyCode to 0 cancels the
    // handling below.
    const int code = keyCode;
    if (code == kF4 || (code == win::VK_DOWN && (shift & 4))) {
      toggleDrop();
      keyCode = 0;
      return;
    }
    if (code == win::VK_UP || code == win::VK_DOWN) {
      const int step = code == win::VK_UP ? -1 : 1;
      if (list_.count() == 0) {
        keyCode = 0;
        return;
      }
      // Steps clamp at the ends: from ListIndex -1 Down goes to 0, and Down on the last item
      // re-selects it, which raises no Click.
      if (dropped()) setHot(std::clamp(hot_ + step, 0, list_.count() - 1));
      else select(std::clamp(list_.listIndex + step, 0, list_.count() - 1));
      keyCode = 0;
      return;
    }
    if (dropped() && (code == win::VK_RETURN || code == win::VK_ESCAPE)) {
      // Enter on an open list with no lit row (hot_ of -1) just closes it.
      if (code == win::VK_RETURN && list_.valid(hot_)) choose(hot_);
      else closeDrop();
      keyCode = 0;
    }
  }
  void onKeyPress(std::int16_t& keyAscii) override { raise(EvKeyPress, keyAscii); }
  void onKeyUp(std::int16_t& keyCode, std::int16_t shift) override { raise(EvKeyUp, keyCode, shift); }
  void onEnterFocus() override {
    focused_ = true;
    refresh();
    raise(EvGotFocus);
  }
  void onExitFocus() override {
    focused_ = false;
    closeDrop();
    refresh();
    raise(EvLostFocus);
  }
  void onTerminate() override {
    // The popup is closed before the edit part is dropped and the base tears down.
    closeDrop();
    edit_.reset();
    StockControl::onTerminate();
  }

 protected:
  void surfaceChanged(foundation::SurfaceProperty what) override {
    using foundation::SurfaceProperty;
    if (edit_) {
      // Font and Enabled are pushed down to the edit part so it matches the box.
      if (what == SurfaceProperty::Font) foundation::letProperty(*edit_, "Font", Variant(Font()));
      if (what == SurfaceProperty::Enabled) foundation::letProperty(*edit_, "Enabled", Variant(Enabled()));
    }
    refresh();
  }
  void raiseMouse(foundation::DispId, std::int16_t, std::int16_t, float, float) override {}

 private:
  win::WindowSystem& windows() const { return static_cast<SiteImpl&>(site()).form().windows(); }

  int find(const std::string& t) const {
    for (int i = 0; i < list_.count(); ++i)
      if (list_[i].text == t) return i;
    return -1;
  }

  // The edit part for Styles 0 and 1, none for 2.
  void rebuild() {
    closeDrop();
    const bool wantEdit = style_ != 2;
    // Nothing to create or destroy when the edit part's presence already matches the Style.
    if (wantEdit == static_cast<bool>(edit_)) {
      refresh();
      return;
    }
    if (!wantEdit) {
      site().destroyConstituent(edit_);
      edit_.reset();
      refresh();
      return;
    }
    edit_ = site().createConstituent("VB.TextBox", "txtEdit", editRect());
    // If the constituent cannot be made, edit_ stays empty and the box behaves as a drop-down
    // list.
    if (!edit_) return;
    site().setConstituentEventHandler(edit_, [this](const foundation::EventInfo& e, std::span<Variant>) {
      // The edit's Change is passed on as the box's Text notification and Change event unless
      // setEditText is writing the text.
      if (e.name == "Change" && !quiet_) {
        notify("Text");
        raise(EvChange);
      }
    });
    foundation::letProperty(*edit_, "Font", Variant(Font()));
    foundation::letProperty(*edit_, "Enabled", Variant(Enabled()));
    setEditText({});
    refresh();
  }
  gfx::Rect editRect() const {
    const auto& s = site().surface();
    const int w = static_cast<int>(s.scaleWidth()), h = static_cast<int>(s.scaleHeight());
    // The edit fills the inside between the border and the button; std::max keeps it from
    // inverting when tiny: at 10 pixels wide, right is max(3, -9) = 3, zero width.
    return {kBorder + 1, kBorder + 1, std::max(kBorder + 1, w - kBorder - kButton), std::max(kBorder + 1, h - kBorder - 1)};
  }
  void placeEdit() {
    if (!edit_) return;
    if (auto* e = site().constituentExtender(edit_)) {
      const gfx::Rect r = editRect();
      constexpr float kTwips = 15;
      // The extender's move takes twips, at a fixed 15 per pixel here: a left of 3 pixels becomes
      // 45.
      e->move(static_cast<float>(r.left) * kTwips, static_cast<float>(r.top) * kTwips,
              static_cast<float>(r.width()) * kTwips, static_cast<float>(r.height()) * kTwips);
    }
  }
  void setEditText(const std::string& t) {
    if (!edit_) return;
    // quiet_ keeps programmatic text from raising Change through the handler set in rebuild.
    quiet_ = true;
    foundation::letProperty(*edit_, "Text", Variant(t));
    quiet_ = false;
  }

  // A new choice shows in the box and raises Click.
  void select(int i) {
    // Click is raised only when the index changes, after the box repaints.
    const bool changed = i != list_.listIndex;
    list_.listIndex = i;
    if (edit_ && i >= 0) setEditText(list_[i].text);
    refresh();
    if (changed) raise(stock::EvClick);
  }
  void choose(int i) {
    // The list closes before the choice, so Click handlers see it closed.
    closeDrop();
    // Choosing the row already chosen still puts its text back and clicks.
    if (i == list_.listIndex) {
      if (edit_) setEditText(list_[i].text);
      raise(stock::EvClick);
      return;
    }
    select(i);
  }

  // --- the floating list ------------------------------------------------------------
  void toggleDrop() {
    if (dropped()) closeDrop();
    else openDrop();
  }
  void openDrop() {
    if (dropped() || !Enabled()) return;
    // DropDown comes before the list is measured, so items a handler adds count toward the height;
    // the attached check covers a handler that detaches the control.
    raise(EvDropDown);
    if (!attached()) return;
    auto& ws = windows();
    auto& s = site().surface();
    const win::Hwnd me = s.hWnd();
    const int rowH = std::max(1, static_cast<int>(s.textHeight("A")));
    // At least one row even when empty, at most 8: 20 items show 8 rows and the pane's bar.
    const int rows = std::clamp(list_.count(), 1, kDropRows);
    const gfx::Rect box = ws.windowRect(me);
    win::CreateParams p;
    p.className = "ComboLBox";
    p.owner = ws.topLevel(me);
    p.style = win::WS_POPUP | win::WS_VISIBLE;
    // Placed right under the box at the box's width; the 2 extra pixels are the one-pixel frame
    // paintDrop draws on each side, e.g. 8 rows of 13 give 106.
    p.rect = gfx::Rect::xywh(box.left, box.bottom, box.width(), rows * rowH + 2);
    p.proc = [this](win::Hwnd h, win::Msg m, win::WParam w, win::LParam l) { return dropProc(h, m, w, l); };
    pane_ = std::make_unique<stock::ListPane>(list_);
    pane_->layout({1, 1, p.rect.width() - 1, p.rect.height() - 1}, rowH);
    // The lit row starts on the current choice.
    hot_ = list_.listIndex;
    pane_->ensureVisible(hot_);
    drop_ = ws.create(p);
    if (!drop_) {
      pane_.reset();
      return;
    }
    pane_->track(ws, drop_, kBarTimer, [this] { paintDrop(); }, [this] { paintDrop(); });
    // Holding the capture makes presses outside the popup still reach dropProc, which closes the
    // list.
    ws.setCapture(drop_);
    paintDrop();
    refresh();
  }
  void closeDrop() {
    if (!drop_) return;
    const win::Hwnd h = drop_;
    // drop_ is cleared first so messages the release and destroy send back find dropProc inactive
    // and do not close the list again.
    drop_ = 0;
    auto& ws = windows();
    if (pane_) pane_->cancel();
    // Capture is released only if this popup still holds it.
    if (ws.capture() == h) ws.releaseCapture();
    ws.destroy(h);
    pane_.reset();
    if (attached()) refresh();
  }
  void setHot(int i) {
    // Ignored for the same row or when no list is open.
    if (i == hot_ || !pane_) return;
    hot_ = i;
    pane_->ensureVisible(i);
    paintDrop();
  }
  void paintDrop() {
    if (!drop_ || !pane_) return;
    auto& ws = windows();
    gfx::DcPtr dc = ws.windowDc(drop_);
    // The popup draws in the box's font with a transparent background, inside a one-pixel frame.
    dc->selectFont(site().surface().dc().font());
    dc->setBkMode(gfx::BkMode::Transparent);
    const gfx::Rect c = ws.clientRect(drop_);
    stock::drawEdge(*dc, c, stock::sys(gfx::COLOR_WINDOWFRAME), stock::sys(gfx::COLOR_WINDOWFRAME));
    pane_->paint(*dc, hot_, -1, true, foundation::translateColor(BackColor()), foundation::translateColor(ForeColor()));
    ws.invalidate(drop_);
  }
  win::LResult dropProc(win::Hwnd h, win::Msg m, win::WParam w, win::LParam l) {
    auto& ws = windows();
    // Messages for any other window, or arriving after the list closed, get default handling.
    if (h != drop_ || !pane_) return ws.defWindowProc(h, m, w, l);
    const gfx::Point p = win::pointFromParam(l);
    switch (m) {
      case win::WM_PAINT:
        paintDrop();
        return 0;
      case win::WM_MOUSEMOVE:
        // While the pane is tracking, the move goes to it; otherwise hovering over a row lights
        // it.
        if (pane_->tracking()) pane_->move(p);
        else if (ws.clientRect(h).contains(p) && pane_->rowAt(p) >= 0) setHot(pane_->rowAt(p));
        return 0;
      case win::WM_LBUTTONDOWN:
      case win::WM_LBUTTONDBLCLK:
        // Thanks to the capture, presses outside the popup arrive here and close it.
        if (!ws.clientRect(h).contains(p)) {
          closeDrop();
          return 0;
        }
        pane_->pressBar(p);
        return 0;
      case win::WM_LBUTTONUP:
        if (pane_->tracking()) {
          releasingBar_ = true;  // the bar gives the capture up on its release
          pane_->release(p);
          releasingBar_ = false;
          if (ws.capture() != h) ws.setCapture(h);  // the bar let the mouse go; the list still wants it
          return 0;
        }
        // A row is chosen on release, not press, and only when released inside the popup over a
        // row.
        if (ws.clientRect(h).contains(p) && pane_->rowAt(p) >= 0) choose(pane_->rowAt(p));
        return 0;
      case win::WM_CAPTURECHANGED:
        // When the window in l is not the popup, losing the capture closes the list, unless the
        // pane is tracking or its release is in progress.
        if (static_cast<win::Hwnd>(l) != h && !pane_->tracking() && !releasingBar_) closeDrop();
        return 0;
      default:
        return ws.defWindowProc(h, m, w, l);
    }
  }

  stock::ItemList list_;
  foundation::ControlPtr edit_;
  std::unique_ptr<stock::ListPane> pane_;
  win::Hwnd drop_ = 0;
  // The lit row of the open list, -1 for none.
  int hot_ = -1;
  std::int16_t style_ = 0;
  // quiet_ silences the edit's Change during setEditText; releasingBar_ is true only inside the
  // pane's release call.
  bool focused_ = false, buttonHeld_ = false, quiet_ = false, releasingBar_ = false;
};

std::optional<int> optionalIndex(const std::vector<Variant>& args, std::size_t at) {
  // A missing or Empty argument yields no index, leaving placement to the list.
  if (args.size() <= at || args[at].isEmpty()) return std::nullopt;
  return args[at].toInt32();
}

}  // namespace

const foundation::ClassInfo& comboBoxClassInfo() {
  using foundation::VarType;
  using foundation::byVal;
  static const foundation::ClassInfo info = [] {
    foundation::ClassBuilder<ComboBox> b("VB", "ComboBox");
    b.prop("Text", kIdText, &ComboBox::text, &ComboBox::setText);
    stock::addBackColor(b);
    stock::addEnabledFontForeColor(b)
        .getOnly("hWnd", kIdHWnd, &ComboBox::hWnd)
        .indexed("ItemData", kIdItemData, &ComboBox::itemData, &ComboBox::setItemData)
        .indexed("List", kIdList, &ComboBox::item, &ComboBox::setItem)
        .getOnly("ListCount", kIdListCount, &ComboBox::listCount)
        .prop("ListIndex", kIdListIndex, &ComboBox::listIndex, &ComboBox::setListIndex)
        .getOnly("NewIndex", kIdNewIndex, &ComboBox::newIndex)
        .prop("Sorted", kIdSorted, &ComboBox::sorted, &ComboBox::setSorted)
        .prop("Style", kIdStyle, &ComboBox::style, &ComboBox::setStyle, "ComboBoxConstants")
        .method("AddItem", kIdAddItem, {byVal("Item", VarType::String), {"Index", VarType::Empty, false, true}},
                VarType::Empty,
                [](ComboBox& c, std::vector<Variant>& a) {
                  c.addItem(a.at(0).toString(), optionalIndex(a, 1));
                  return Variant();
                })
        .method("RemoveItem", kIdRemoveItem, {byVal("Index", VarType::I4)}, VarType::Empty,
                [](ComboBox& c, std::vector<Variant>& a) {
                  c.removeItem(a.at(0).toInt32());
                  return Variant();
                })
        .method("Clear", kIdClear, {}, VarType::Empty, [](ComboBox& c, std::vector<Variant>&) {
          c.clear();
          return Variant();
        });
    stock::addRefresh(b);
    b.event("Click", stock::EvClick)
        .event("Change", EvChange)
        .event("DropDown", EvDropDown)
        .event("GotFocus", EvGotFocus)
        .event("LostFocus", EvLostFocus)
        .event("KeyDown", EvKeyDown, foundation::keyEventParams())
        .event("KeyPress", EvKeyPress, foundation::keyPressParams())
        .event("KeyUp", EvKeyUp, foundation::keyEventParams())
        .enumeration("ComboBoxConstants", {{"vbComboDropdown", 0}, {"vbComboSimple", 1}, {"vbComboDropdownList", 2}});
    return b.build();
  }();
  return info;
}

}  // namespace host
