// The box: constituents, properties, item storage, the text flow, layout,
// the drop button, the border, hover, focus and the edit child's keys.

#include <algorithm>

#include "base/utf8.h"
#include "foundation/color.h"
#include "foundation/helpers.h"
#include "foundation/messages.h"
#include "gfx/draw.h"
#include "gfx/transparent.h"
#include "internal.h"
#include "skDropField/skDropField.h"
#include "skVertScroller/skVertScroller.h"

namespace skDropFieldLib {

using foundation::OleColor;
using foundation::PicturePtr;
using foundation::ScaleUnit;
using foundation::Variant;
using foundation::translateColor;
using namespace detail;

namespace {
// Default back colour for the surface, the edit and the list.
constexpr OleColor kWhite = 0x00FFFFFF;
constexpr gfx::Rgb kMagenta = gfx::rgb(255, 0, 255);
// timer1_ polls the cursor every 50 ms while hovering; timer2_ runs trackTick every 20 ms.
constexpr std::uint32_t kHoverMs = 50;
constexpr std::uint32_t kTrackMs = 20;
}  // namespace

skDropField::skDropField()
    : timer1_(*this, kHoverMs, [this] { hoverTick(); }), timer2_(*this, kTrackMs, [this] { trackTick(); }) {}

skDropField::~skDropField() = default;

// The surface's fore colour defaults to heightColor_; setEnabled switches it between heightColor_
// and disableTextColor_.
foundation::Control::SurfaceDefaults skDropField::surfaceDefaults() const {
  SurfaceDefaults d;
  d.backColor = kWhite;
  d.foreColor = heightColor_;
  d.focusToConstituents = true;
  return d;
}

// --- constituents ---------------------------------------------------------------------

void skDropField::onInitialize() {
  auto& s = site();
  // Wraps each constituent's events with its name, so onConstituentEvent can dispatch by who.
  auto handle = [this](const std::string& who) {
    return foundation::Site::ConstituentEventHandler(
        [this, who](const foundation::EventInfo& e, std::span<Variant> args) { onConstituentEvent(who, e, args); });
  };
  // The label lies under the edit child and shows when the edit is hidden.
  label1_ = s.createConstituent("VB.Label", "Label1", gfx::Rect::xywh(4, 3, 1, 1));
  // BackStyle 0 makes the label transparent, which is why onPaint refreshes it after the box is
  // drawn.
  let(label1_, "BackStyle", Variant(std::int16_t{0}));
  let(label1_, "ForeColor", Variant::color(0));
  let(label1_, "UseMnemonic", Variant(false));
  let(label1_, "Caption", Variant(std::string()));
  s.setConstituentEventHandler(label1_, handle("Label1"));

  text1_ = s.createConstituent("VB.TextBox", "Text1", gfx::Rect::xywh(4, 3, 1, 1));
  let(text1_, "BackColor", Variant::color(kWhite));
  let(text1_, "ForeColor", Variant::color(0));
  s.setConstituentEventHandler(text1_, handle("Text1"));

  picButton_ = s.createConstituent("VB.PictureBox", "picButton", gfx::Rect::xywh(0, 2, 15, 16));
  let(picButton_, "BorderStyle", Variant(std::int16_t{0}));
  let(picButton_, "AutoRedraw", Variant(true));
  s.setConstituentEventHandler(picButton_, handle("picButton"));

  // Hidden 90 x 16 holder of the skin, six cells of 15; drawButton copies its cells. It has no
  // event handler.
  pbxButton_ = s.createConstituent("VB.PictureBox", "pbxButton", gfx::Rect::xywh(0, 0, 90, 16));
  let(pbxButton_, "BorderStyle", Variant(std::int16_t{0}));
  if (auto* e = s.constituentExtender(pbxButton_)) e->setVisible(false);
  let(pbxButton_, "Picture", Variant(makeDefaultSkin()));

  picList_ = s.createConstituent("VB.PictureBox", "picList", gfx::Rect::xywh(0, 0, 100, 40));
  if (auto* e = s.constituentExtender(picList_)) e->setVisible(false);
  let(picList_, "BackColor", Variant::color(kWhite));
  let(picList_, "AutoRedraw", Variant(true));
  s.setConstituentEventHandler(picList_, handle("picList"));
  makeListToolWindow();

  // The scroller is created inside picList, not on the control; a picList Resize moves it through
  // placeScroller.
  xpvs_ = s.createConstituent("skVertScrollerLib.skVertScroller", "XPVS", gfx::Rect::xywh(82, 1, 17, 38),
                              foundation::Site::ConstituentPlace{picList_, -1});
  s.setConstituentEventHandler(xpvs_, handle("XPVS"));
}

foundation::ControlPtr skDropField::constituent(std::string_view name) const {
  if (name == "Text1") return text1_;
  if (name == "Label1") return label1_;
  if (name == "picButton") return picButton_;
  if (name == "pbxButton") return pbxButton_;
  if (name == "picList") return picList_;
  if (name == "XPVS") return xpvs_;
  return nullptr;
}

void skDropField::onConstituentEvent(const std::string& who, const foundation::EventInfo& e,
                                     std::span<Variant> args) {
  const std::string& ev = e.name;
  // XPVS and picList are handled first. A MouseMove from any other constituent, the button
  // included, then starts hover unless buttonState_ is already 1.
  if (who == "XPVS") {
    // Scroller moves redraw the list from the new top, but only while it is open.
    if ((ev == "Change" || ev == "Scroll") && listOpen_) drawList(scrollValue());
    return;
  }
  if (who == "picList") {
    // MouseMove arguments are button, shift, x and y; only y picks the row.
    if (ev == "MouseMove" && args.size() >= 4) listMouseMove(args[3].toFloat());
    else if (ev == "MouseUp") listMouseUp();
    else if (ev == "Resize") placeScroller();
    return;
  }
  if (ev == "MouseMove") {
    if (buttonState_ != 1) hoverStart();
    return;
  }
  if (who == "picButton") {
    if (ev == "MouseDown") {
      // The button takes the focus when pressed: its keys drive the list.
      focusButton();
      // Face cell 2, pressed.
      drawButton(2);
    }
    else if (ev == "MouseUp") drawButton(0);
    else if (ev == "Click") openList(scrollValue());
    else if (ev == "Resize") drawButton(0);
    else if (ev == "KeyDown" && args.size() >= 2) {
      std::int16_t code = args[0].toInt16();
      // The button's keys drive the list through buttonKeyDown; a local copy is passed because it
      // takes a reference.
      buttonKeyDown(code, args[1].toInt16());
    } else if (ev == "KeyUp" && args.size() >= 2) {
      std::int16_t code = args[0].toInt16(), shift = args[1].toInt16();
      raise(EvKeyUp, code, shift);
      // The code is written back so the button sees the value as it stands after the host's KeyUp.
      args[0] = Variant(code);
    }
    return;
  }
  if (who == "Label1") {
    if (ev == "MouseDown") {
      // In drop-down-list style, pressing the label focuses the button so its keys drive the list.
      // Release shows hover face 1 because the pointer is still there.
      if (style_ == StyleDropList) focusButton();
      drawButton(2);
    }
    else if (ev == "MouseUp") drawButton(1);
    else if (ev == "Click") openList(scrollValue());
    return;
  }
  if (who == "Text1") {
    if (ev == "Change") editChanged();
    else if (ev == "GotFocus") {
      // In drop-down-list style the edit is hidden; if it still receives focus, a Tab moves focus
      // on.
      if (style_ == StyleDropList) site().desktop().sendKeys("{Tab}");
      else {
        // Other styles select all text on focus; the length counts UTF-8 characters, not bytes.
        let(text1_, "SelStart", Variant(std::int32_t{0}));
        let(text1_, "SelLength", Variant(static_cast<std::int32_t>(base::utf8Length(get(text1_, "Text").toString()))));
      }
    } else if (ev == "KeyPress" && !args.empty()) {
      std::int16_t ascii = args[0].toInt16();
      raise(EvKeyPress, ascii);
      // A carriage return reaches the host but never the edit.
      args[0] = Variant(ascii == 13 ? std::int16_t{0} : ascii);
    } else if (ev == "KeyUp" && args.size() >= 2) {
      std::int16_t code = args[0].toInt16(), shift = args[1].toInt16();
      // textKeyUp acts before the host's KeyUp event is raised.
      textKeyUp(code, shift);
      raise(EvKeyUp, code, shift);
      args[0] = Variant(code);
    }
  }
}

void skDropField::focusButton() {
  auto& d = site().desktop();
  // A zero handle, or a button already focused, makes no call.
  const auto h = static_cast<foundation::Hwnd>(get(picButton_, "hWnd").toInt32());
  if (h && d.focus() != h) d.setFocus(h);
}

// --- properties -------------------------------------------------------------------------

void skDropField::setBackColor(OleColor v) {
  // Spread to the surface, the edit and the list. The label is transparent and gets no back
  // colour.
  site().surface().setBackColor(v);
  notify("BackColor");
  let(text1_, "BackColor", Variant::color(v));
  let(picList_, "BackColor", Variant::color(v));
  site().surface().refresh();
}

void skDropField::setEnabled(bool v) {
  site().surface().setEnabled(v);
  notify("Enabled");
  // In drop-down-list style the edit stays hidden whatever Enabled is.
  if (style_ != StyleDropList)
    if (auto* e = site().constituentExtender(text1_)) e->setVisible(v);
  applyTextColours();
  site().surface().setForeColor(v ? heightColor_ : disableTextColor_);
  site().surface().refresh();
  // Face cell 0 when enabled, 3 (disabled) otherwise.
  drawButton(v ? 0 : 3);
}

void skDropField::applyTextColours() {
  const bool on = site().surface().enabled();
  OleColor label = on ? foreColor_ : disableTextColor_;
  // A focused drop-down list shows its label in selectTextColor_ over the focus bar drawn in
  // heightColor_.
  if (on && style_ == StyleDropList && hasFocus_) label = selectTextColor_;
  let(label1_, "ForeColor", Variant::color(label));
  let(text1_, "ForeColor", Variant::color(on ? foreColor_ : disableTextColor_));
}

std::string skDropField::List(std::int32_t index) const {
  // An index outside the list gives an empty string, not an error.
  if (index < 0 || index >= ListCount()) return {};
  return items_[static_cast<std::size_t>(index)];
}

void skDropField::setList(std::int32_t index, std::string s) {
  // Writing at ListCount appends; a negative index or one beyond that is ignored.
  if (index == ListCount()) items_.push_back(std::move(s));
  else if (index >= 0 && index < ListCount()) items_[static_cast<std::size_t>(index)] = std::move(s);
}

void skDropField::setListIndex(std::int32_t i) {
  // Stored even when out of range, such as -1 or 99; such an index then clears the text and raises
  // no Click.
  listIndex_ = i;
  notify("ListIndex");
  if (i >= 0 && i < ListCount()) {
    // The index chosen stays chosen even when an earlier item reads the same.
    lookUpText_ = false;
    // Without the flag, setText's prefix search could replace the index: with items "a", "a",
    // choosing 1 would become 0.
    setText(items_[static_cast<std::size_t>(i)]);
    lookUpText_ = true;
    raise(EvClick);
  } else {
    setText(std::string());
  }
}

void skDropField::setIMEMode(std::int16_t v) {
  imeMode_ = v;
  sendImeMode();
  notify("IMEMode");
}

std::string skDropField::SelText() const { return get(text1_, "SelText").toString(); }
void skDropField::setSelText(std::string v) {
  let(text1_, "SelText", Variant(std::move(v)));
  notify("SelText");
}
std::int32_t skDropField::SelStart() const { return get(text1_, "SelStart").toInt32(); }
void skDropField::setSelStart(std::int32_t v) {
  // Negative positions are clamped to 0; the same holds for SelLength.
  let(text1_, "SelStart", Variant(std::max(0, v)));
  notify("SelStart");
}
std::int32_t skDropField::SelLength() const { return get(text1_, "SelLength").toInt32(); }
void skDropField::setSelLength(std::int32_t v) {
  let(text1_, "SelLength", Variant(std::max(0, v)));
  notify("SelLength");
}

void skDropField::setText(std::string s) {
  text_ = std::move(s);
  notify("Text");
  // A drop-down list maps the text to the first item starting with it; an empty text or no match
  // gives -1.
  if (style_ == StyleDropList && lookUpText_) listIndex_ = findItem(text_, false);
  writeField(text_);
}

void skDropField::writeField(const std::string& s) {
  // Disarmed while writing, so the edit's Change caused by this write skips auto-find. The edit is
  // written only when its text differs.
  autoFindArmed_ = false;
  if (text1_ && get(text1_, "Text").toString() != s) let(text1_, "Text", Variant(s));
  let(label1_, "Caption", Variant(s));
  autoFindArmed_ = true;
}

void skDropField::setFont(foundation::FontPtr f) {
  site().surface().setFont(std::move(f));
  notify("Font");
  giveFont();
  layout();
  site().surface().refresh();
}

void skDropField::giveFont() {
  const auto f = site().surface().font();
  // Without a surface font the constituents keep their own.
  if (!f) return;
  let(text1_, "Font", Variant(f));
  let(label1_, "Font", Variant(f));
  let(picList_, "Font", Variant(f));
}

void skDropField::setStyle(std::int16_t v) {
  style_ = v;
  notify("Style");
  // The edit shows only outside drop-down-list style and only when enabled; the button is hidden
  // in simple style.
  if (auto* e = site().constituentExtender(text1_)) e->setVisible(v != StyleDropList && Enabled());
  if (auto* e = site().constituentExtender(picButton_)) e->setVisible(v != StyleSimple);
  applyTextColours();
  layout();
  site().surface().refresh();
}

void skDropField::setLocked(bool v) {
  locked_ = v;
  let(text1_, "Locked", Variant(v));
  notify("Locked");
}

// Setters that only store the value and notify, with no redraw or layout.
#define SK_STORE(Name, field)          \
  void skDropField::set##Name(decltype(field) v) { \
    field = v;                         \
    notify(#Name);                     \
  }
SK_STORE(DisableTextColor, disableTextColor_)
SK_STORE(HeightColor, heightColor_)
SK_STORE(SelectTextColor, selectTextColor_)
SK_STORE(BorderShadowColor, borderShadowColor_)
SK_STORE(BorderHeightColor, borderHeightColor_)
SK_STORE(DynamicBorder, dynamicBorder_)
SK_STORE(FocusStyle, focusStyle_)
SK_STORE(AutoFind, autoFind_)
#undef SK_STORE

void skDropField::setBorderColor(OleColor v) {
  borderColor_ = v;
  notify("BorderColor");
  site().surface().refresh();
}

void skDropField::setForeColor(OleColor v) {
  foreColor_ = v;
  notify("ForeColor");
  applyTextColours();
}

PicturePtr skDropField::ScorllBarSkin() const { return get(xpvs_, "Skin").toPicture(); }
void skDropField::setScorllBarSkin(PicturePtr p) {
  // A null skin is ignored and the current one kept; the same holds for ButtonSkin.
  if (!p) return;
  let(xpvs_, "Skin", Variant(std::move(p)));
  notify("ScorllBarSkin");
}

PicturePtr skDropField::ButtonSkin() const { return get(pbxButton_, "Picture").toPicture(); }
void skDropField::setButtonSkin(PicturePtr p) {
  if (!p) return;
  let(pbxButton_, "Picture", Variant(std::move(p)));
  notify("ButtonSkin");
  // A new skin repaints the button at once in face 0.
  drawButton(0);
}

void skDropField::setMousePointer(std::int16_t v) {
  site().surface().setMousePointer(v);
  notify("MousePointer");
  try {
    let(picList_, "MousePointer", Variant(v));
  } catch (const foundation::DispatchError&) {
    // a list window without its own pointer keeps the default one
  }
}

void skDropField::setMouseIcon(PicturePtr p) {
  site().surface().setMouseIcon(std::move(p));
  notify("MouseIcon");
}

void skDropField::setShowItemCount(std::int32_t v) {
  // Any value of 4 or less becomes 5: 0, 3 and -1 all give 5, while 6 stays 6.
  showItemCount_ = v <= 4 ? 5 : v;
  notify("ShowItemCount");
}

void skDropField::setButtonStyle(std::int32_t v) {
  buttonStyle_ = v;
  notify("ButtonStyle");
  // The style only moves and resizes the button.
  placeButton();
}

void skDropField::sendImeMode() {
  if (!text1_) return;
  const auto h = static_cast<foundation::Hwnd>(get(text1_, "hWnd").toInt32());
  // The mode goes to the edit's window as the message's wParam.
  site().desktop().sendMessage(h, foundation::EM_SETIMEMODE, static_cast<foundation::WParam>(imeMode_));
}

// --- items ----------------------------------------------------------------------------------

void skDropField::AddItem(std::string item) { items_.push_back(std::move(item)); }

void skDropField::AddMoreItem(const std::vector<Variant>& items) {
  // One reservation for the whole batch, then each variant is appended as its string.
  items_.reserve(items_.size() + items.size());
  for (const auto& v : items) items_.push_back(v.toString());
}

void skDropField::RemoveItem(std::int32_t index) {
  if (index < 0 || index >= ListCount())
    throw foundation::DispatchError(foundation::kErrInvalidArgument, "Invalid procedure call or argument");
  items_.erase(items_.begin() + index);
}

void skDropField::Clear() {
  // Swapping with an empty vector releases the storage as well. setListIndex(-1) then clears the
  // text.
  std::vector<std::string>().swap(items_);
  setListIndex(-1);
}

std::int32_t skDropField::Find(std::string_view s, bool exact) const { return findItem(s, exact); }

std::int32_t skDropField::findItem(std::string_view s, bool exact) const {
  // An empty string never matches. Otherwise the first item in order wins, compared byte by byte
  // and case-sensitively, as a prefix unless exact is set.
  if (s.empty()) return -1;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const std::string& it = items_[i];
    if (exact ? it == s : it.starts_with(s)) return static_cast<std::int32_t>(i);
  }
  return -1;
}

// --- text flow --------------------------------------------------------------------------------

void skDropField::editChanged() {
  // Auto-find keeps the typed part before the caret (in characters) and selects the first item
  // starting with it, which writes the whole item, then puts the caret back. With items "apple"
  // and "apricot", "apr" with the caret at 3 gives "apricot" with the caret at 3. With no match,
  // setListIndex(-1) clears the text and setText restores the prefix.
  if (autoFind_ && autoFindArmed_) {
    const std::int32_t p = std::max(0, get(text1_, "SelStart").toInt32());
    const std::string typed = get(text1_, "Text").toString();
    const std::string prefix(base::utf8Substr(typed, 0, static_cast<std::size_t>(p)));
    const std::int32_t found = findItem(prefix, false);
    setListIndex(found);
    if (found == -1) setText(prefix);
    let(text1_, "SelStart", Variant(p));
  } else {
    setText(get(text1_, "Text").toString());
  }
  // Change is raised in both branches, after text_ is up to date.
  raise(EvChange);
}

void skDropField::textKeyUp(std::int16_t keyCode, std::int16_t shift) {
  // Simple style has no list keys.
  if (style_ == StyleSimple) return;
  auto caretToEnd = [this] {
    let(text1_, "SelStart", Variant(static_cast<std::int32_t>(base::utf8Length(get(text1_, "Text").toString()))));
  };
  switch (keyCode) {
    case foundation::VK_DOWN:
      // Shift 4 (Alt alone) focuses the button and hands Down to its key handler. Plain Down steps
      // to the next item, so -1 goes to item 0, and it stops at the last item.
      if (shift == 4) {
        focusButton();
        std::int16_t code = keyCode;
        buttonKeyDown(code, shift);
      } else if (listIndex_ < ListCount() - 1) {
        setListIndex(listIndex_ + 1);
        caretToEnd();
      }
      break;
    case foundation::VK_UP:
      // Up stops at item 0 and does nothing from -1.
      if (listIndex_ > 0) {
        setListIndex(listIndex_ - 1);
        caretToEnd();
      }
      break;
    case foundation::VK_ESCAPE:
      // Escape during auto-find drops the index and cuts the edit back to the part before the
      // caret. Disarmed, so the Change this causes only copies the text.
      if (listIndex_ >= 0 && autoFind_) {
        autoFindArmed_ = false;
        listIndex_ = -1;
        const std::int32_t p = std::max(0, get(text1_, "SelStart").toInt32());
        const std::string t = get(text1_, "Text").toString();
        let(text1_, "Text", Variant(std::string(base::utf8Substr(t, 0, static_cast<std::size_t>(p)))));
        caretToEnd();
        autoFindArmed_ = true;
      }
      break;
    case foundation::VK_RETURN:
      // Enter on an open list closes it and commits the current item; with index -1 List gives "".
      if (listOpen_) {
        closeList();
        setText(List(listIndex_));
      }
      break;
    default:
      break;
  }
}

// --- layout -------------------------------------------------------------------------------------

int skDropField::lineHeight() const {
  const auto f = site().surface().font();
  // 12 pixels without a font or text font; otherwise at least 1.
  if (!f) return 12;
  const auto tf = f->textFont();
  return tf ? std::max(1, tf->metrics().height) : 12;
}

void skDropField::layout() {
  // The extender moves below resize the control, and onResize calls back in here; the flag makes
  // that nested call return.
  if (inLayout_ || !text1_) return;
  inLayout_ = true;
  auto& s = site().surface();
  auto twipsX = [&](double px) { return static_cast<float>(s.scaleX(px, ScaleUnit::Pixels, ScaleUnit::Twips)); };
  auto twipsY = [&](double px) { return static_cast<float>(s.scaleY(px, ScaleUnit::Pixels, ScaleUnit::Twips)); };
  auto& ext = site().extender();
  int w = static_cast<int>(s.scaleWidth());
  int h = static_cast<int>(s.scaleHeight());
  const int lh = lineHeight();
  // A field under 20 high or 24 wide gets a text width of 1, which forces widening. A width of 20
  // gives 1 > -3, so the control becomes 1 + 23 = 24 pixels wide. 100 x 20 gives 77.
  int textWidth = (h < 20 || w < 24) ? 1 : (style_ == StyleSimple ? w - 8 : w - 23);
  if (style_ == StyleSimple) {
    textWidth = std::max(1, w - 8);
  } else if (textWidth > w - 23) {
    // Too narrow for the edit and the button: the control widens itself.
    ext.move(ext.left(), ext.top(), twipsX(textWidth + 23), ext.height());
    w = static_cast<int>(s.scaleWidth());
  }
  int top = 3;
  int wantHeight = lh + 6;
  // Fonts under 16 pixels keep a height of 20 with the text centred: lh 12 gives top 4. Larger
  // fonts give lh + 6 with top 3, so lh 20 gives 26.
  if (lh < 16) {
    wantHeight = 20;
    top = roundEven((20 - lh) / 2.0);
  }
  if (h != wantHeight) {
    ext.move(ext.left(), ext.top(), ext.width(), twipsY(wantHeight));
    h = static_cast<int>(s.scaleHeight());
  }
  // Clamped again, since widening may have changed w.
  if (style_ != StyleSimple) textWidth = std::max(1, std::min(textWidth, w - 23));
  for (const auto& c : {text1_, label1_})
    if (auto* e = site().constituentExtender(c)) e->move(twipsX(4), twipsY(top), twipsX(textWidth), twipsY(lh));
  rowHeight_ = lh;
  inLayout_ = false;
  // Called after the flag clears, so the button lands in the final size.
  placeButton();
}

void skDropField::placeButton() {
  auto* e = site().constituentExtender(picButton_);
  if (!e) return;
  auto& s = site().surface();
  const int w = static_cast<int>(s.scaleWidth());
  const int h = static_cast<int>(s.scaleHeight());
  // At 100 x 20: Normal gives (83, 2, 15, 16) and OfficeXP gives (82, 1, 17, 18).
  const gfx::Rect r = buttonStyle_ == ButtonOfficeXP ? gfx::Rect::xywh(w - 18, 1, 17, h - 2)
                                                     : gfx::Rect::xywh(w - 17, 2, 15, h - 4);
  auto tx = [&](double px) { return static_cast<float>(s.scaleX(px, ScaleUnit::Pixels, ScaleUnit::Twips)); };
  auto ty = [&](double px) { return static_cast<float>(s.scaleY(px, ScaleUnit::Pixels, ScaleUnit::Twips)); };
  e->move(tx(r.left), ty(r.top), tx(std::max(0, r.width())), ty(std::max(0, r.height())));
}

int skDropField::buttonLeft() const {
  if (auto* e = site().constituentExtender(picButton_))
    return roundEven(site().surface().scaleX(e->left(), ScaleUnit::Twips, ScaleUnit::Pixels));
  return static_cast<int>(site().surface().scaleWidth());
}

// --- painting ---------------------------------------------------------------------------------------

void skDropField::drawButton(int state) {
  gfx::Dc* dc = dcOf(picButton_);
  if (!dc) return;
  const int w = get(picButton_, "ScaleWidth").toInt32();
  const int h = get(picButton_, "ScaleHeight").toInt32();
  const PicturePtr skin = ButtonSkin();
  // Only bitmap skins draw. The cell at 15 * state is split into three slices: rows 0-1 stay 2
  // high, rows 2-13 stretch to h - 4, rows 14-15 stay 2 high.
  if (skin && skin->type() == gfx::PictureType::Bitmap && skin->bitmap() && w > 0 && h > 0) {
    gfx::Dc src(dc);
    src.selectBitmap(skin->bitmap());
    const int x = kButtonCellWidth * state;
    const auto oldMode = dc->setStretchMode(gfx::StretchMode::Halftone);
    gfx::stretchBlt(*dc, 0, 0, w, 2, src, x, 0, 15, 2, gfx::Rop::SrcCopy);
    gfx::stretchBlt(*dc, 0, 2, w, h - 4, src, x, 2, 15, 12, gfx::Rop::SrcCopy);
    gfx::stretchBlt(*dc, 0, h - 2, w, 2, src, x, 14, 15, 2, gfx::Rop::SrcCopy);
    dc->setStretchMode(oldMode);
    // The 14 x 16 arrow comes from x 60 (cell 4) or x 75 (cell 5, disabled), centred, with magenta
    // transparent.
    gfx::dcBlit(*dc, roundEven((w - 15) / 2.0), roundEven((h - 16) / 2.0), 14, 16, src,
                static_cast<std::int16_t>(state == 3 ? 75 : 60), 0, kMagenta);
  }
  // Refreshed even when no skin drew, so the button shows its current image.
  call(picButton_, "Refresh");
}

void skDropField::drawBox() {
  auto& s = site().surface();
  gfx::Dc& dc = s.dc();
  const int w = static_cast<int>(s.scaleWidth()), h = static_cast<int>(s.scaleHeight());
  // Fills the background, then draws a one-pixel border on all four sides.
  gfx::fillRect(dc, {0, 0, w, h}, gfx::Brush(translateColor(BackColor())));
  const gfx::Brush pen(translateColor(borderColor_));
  gfx::fillRect(dc, {0, 0, w, 1}, pen);
  gfx::fillRect(dc, {0, h - 1, w, h}, pen);
  gfx::fillRect(dc, {0, 0, 1, h}, pen);
  gfx::fillRect(dc, {w - 1, 0, w, h}, pen);
}

void skDropField::drawHoverBorder() {
  if (!dynamicBorder_) {
    drawBox();
    return;
  }
  auto& s = site().surface();
  gfx::Dc& dc = s.dc();
  const int w = static_cast<int>(s.scaleWidth()), h = static_cast<int>(s.scaleHeight());
  gfx::fillRect(dc, {0, 0, w, h}, gfx::Brush(translateColor(BackColor())));
  const gfx::Brush inner(translateColor(borderShadowColor_));
  // The inner ring sits one pixel in. The outer ring covers only bottom and right, so its top and
  // left stay background.
  gfx::fillRect(dc, {1, 1, w - 1, 2}, inner);
  gfx::fillRect(dc, {1, h - 2, w - 1, h - 1}, inner);
  gfx::fillRect(dc, {1, 1, 2, h - 1}, inner);
  gfx::fillRect(dc, {w - 2, 1, w - 1, h - 1}, inner);
  const gfx::Brush outer(translateColor(borderHeightColor_));
  gfx::fillRect(dc, {0, h - 1, w, h}, outer);
  gfx::fillRect(dc, {w - 1, 0, w, h}, outer);
}

void skDropField::drawFocusBar() {
  auto& s = site().surface();
  gfx::Dc& dc = s.dc();
  // For a 100-wide field in Normal style, buttonLeft is 83, so the bar runs from x 3 to 81.
  const gfx::Rect r{3, 3, buttonLeft() - 2, static_cast<int>(s.scaleHeight()) - 3};
  if (r.width() <= 0 || r.height() <= 0) return;
  // Made for this paint: nothing ever paints with a brush already released.
  gfx::fillRect(dc, r, gfx::Brush(translateColor(heightColor_)));
  // Only the standard style adds the dotted rectangle one pixel outside the bar.
  if (focusStyle_ == FocusStandard) gfx::drawFocusRect(dc, {r.left - 1, r.top - 1, r.right + 1, r.bottom + 1});
}

void skDropField::onPaint() {
  // The hover border is used while timer1_ runs, that is while hovering.
  if (timer1_.enabled()) drawHoverBorder();
  else drawBox();
  if (style_ == StyleDropList && hasFocus_) drawFocusBar();
  // The transparent label shows what lay beneath when it painted.
  if (auto* e = site().constituentExtender(label1_); e && e->visible()) call(label1_, "Refresh");
}

// --- hover ------------------------------------------------------------------------------------------

gfx::Rect skDropField::screenRect() const {
  auto& s = site().surface();
  const gfx::Point o = site().desktop().clientToScreen(s.hWnd(), {0, 0});
  return gfx::Rect::xywh(o.x, o.y, static_cast<int>(s.scaleWidth()), static_cast<int>(s.scaleHeight()));
}

void skDropField::hoverStart() {
  // buttonState_ 1 keeps further MouseMoves from restarting hover. Each constituent gets the
  // control's tooltip, so all of them show the same tip.
  buttonState_ = 1;
  drawButton(1);
  timer1_.setEnabled(true);
  site().surface().refresh();
  const std::string tip = site().extender().toolTipText();
  for (const auto& c : {picButton_, text1_, label1_})
    if (auto* e = site().constituentExtender(c)) e->setToolTipText(tip);
  raise(EvMouseInto);
}

void skDropField::hoverTick() {
  const gfx::Point p = site().desktop().cursorPos();
  const gfx::Rect r = screenRect();
  // Both edges are compared with <=, so the cursor on r.right or r.bottom keeps the hover.
  if (p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom) return;
  buttonState_ = 0;
  drawButton(0);
  timer1_.setEnabled(false);
  site().surface().refresh();
  raise(EvMouseLeave);
}

// --- input on the surface ---------------------------------------------------------------------------

void skDropField::onMouseDown(std::int16_t button, std::int16_t shift, float x, float y) {
  // A press on the surface shows face 2; release shows hover face 1. Both events report
  // coordinates in container units.
  buttonState_ = 2;
  drawButton(2);
  raiseMouseInContainerUnits(EvMouseDown, button, shift, x, y);
}

void skDropField::onMouseMove(std::int16_t button, std::int16_t shift, float x, float y) {
  raiseMouseInContainerUnits(EvMouseMove, button, shift, x, y);
}

void skDropField::onMouseUp(std::int16_t button, std::int16_t shift, float x, float y) {
  buttonState_ = 1;
  drawButton(1);
  raiseMouseInContainerUnits(EvMouseUp, button, shift, x, y);
}

void skDropField::onClick() {
  // Simple style has no drop-down list to open.
  if (style_ != StyleSimple) openList(scrollValue());
}

void skDropField::onKeyDown(std::int16_t& keyCode, std::int16_t shift) { raise(EvKeyDown, keyCode, shift); }
void skDropField::onKeyPress(std::int16_t& keyAscii) { raise(EvKeyPress, keyAscii); }
void skDropField::onKeyUp(std::int16_t& keyCode, std::int16_t shift) { raise(EvKeyUp, keyCode, shift); }

// --- focus ------------------------------------------------------------------------------------------

void skDropField::onEnterFocus() {
  hasFocus_ = true;
  // Only drop-down-list style changes with focus: the label colour and the focus bar.
  if (style_ == StyleDropList) {
    applyTextColours();
    site().surface().refresh();
  }
}

void skDropField::onExitFocus() {
  hasFocus_ = false;
  if (style_ == StyleDropList) {
    applyTextColours();
    site().surface().refresh();
  }
}

void skDropField::onTerminate() {
  // Both timers stop and an open list closes, so no tick or floating list outlives the control.
  timer1_.setEnabled(false);
  timer2_.setEnabled(false);
  if (listOpen_) closeList();
  stopFontListener();
}

}  // namespace skDropFieldLib
