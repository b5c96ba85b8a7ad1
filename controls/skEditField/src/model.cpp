// Properties and persistence: what the control stores, and how each value
// reaches the editors.

#include <utility>

#include "foundation/messages.h"
#include "foundation/persistence.h"
#include "skEditField/skEditField.h"
#include "lines.h"

namespace skEditFieldLib {

using foundation::ControlPtr;
using foundation::DispatchError;
using foundation::OleColor;
using foundation::PicturePtr;
using foundation::Variant;

namespace {

// Sets a property only on a constituent that exists, so a null editor or bar is skipped.
void let(const ControlPtr& c, std::string_view name, const Variant& v) {
  if (c) foundation::letProperty(*c, name, v);
}

}  // namespace

// The hover timer calls hoverTick every kHoverMs; the line lengths live behind a unique pointer to
// Lines.
skEditField::skEditField() : Timer1(*this, kHoverMs, [this] { hoverTick(); }), lines_(std::make_unique<Lines>()) {}

// Defined here, where lines.h makes Lines complete, so the unique pointer can delete it.
skEditField::~skEditField() = default;

skEditField::SurfaceDefaults skEditField::surfaceDefaults() const {
  SurfaceDefaults d;
  d.backColor = kFaceColor;
  // The surface's fore colour holds the border colour: BorderColor reads it and onPaint outlines
  // in it. With focusToConstituents, focus goes on to the editors.
  d.foreColor = kDefaultBorderColor;  // the border colour lives here
  d.focusToConstituents = true;
  return d;
}

// --- properties -------------------------------------------------------------------------

void skEditField::setBackColor(OleColor c) {
  backColor_ = c;
  notify("BackColor");
  // Every editor takes the colour, not only the visible one, so a later mode change shows the same
  // colour.
  eachEditor([&](const ControlPtr& e) { let(e, "BackColor", Variant::color(c)); });
}

void skEditField::setForeColor(OleColor c) {
  foreColor_ = c;
  notify("ForeColor");
  eachEditor([&](const ControlPtr& e) { let(e, "ForeColor", Variant::color(c)); });
}

void skEditField::setEnabled(bool e) {
  site().surface().setEnabled(e);
  notify("Enabled");
  eachEditor([&](const ControlPtr& ed) { let(ed, "Enabled", Variant(e)); });
}

foundation::FontPtr skEditField::Font() const {
  const ControlPtr& sl = editors_[kSingleLine];
  // Each editor takes the same font in setFont, so the single-line editor speaks for them all;
  // before it exists the surface font is returned.
  return sl ? foundation::getProperty(*sl, "Font").toFont() : site().surface().font();
}

void skEditField::setFont(foundation::FontPtr f) {
  if (!f) return;
  eachEditor([&](const ControlPtr& e) { let(e, "Font", Variant(f)); });
  notify("Font");
  // The visible lines and columns follow the new font.
  if (!loading_) LayoutEditors();
}

void skEditField::setAlignment(std::int32_t v) {
  // Checked before the range, so a disabled control ignores even an out-of-range value without
  // error.
  if (!Enabled()) return;  // a disabled control keeps its alignment
  if (v < 0 || v > 2)
    throw DispatchError(foundation::kErrInvalidPropertyValue, "Invalid property value");
  // The editors come first: if one throws, alignment_ and the notification stay as they were.
  eachEditor([&](const ControlPtr& e) { let(e, "Alignment", Variant(static_cast<std::int16_t>(v))); });
  alignment_ = v;
  notify("Alignment");
}

void skEditField::setLocked(bool v) {
  eachEditor([&](const ControlPtr& e) { let(e, "Locked", Variant(v)); });
  locked_ = v;
  notify("Locked");
}

// An editor refuses a negative length: the message box, and nothing changes.
void skEditField::setMaxLength(std::int32_t v) {
  try {
    eachEditor([&](const ControlPtr& e) { let(e, "MaxLength", Variant(v)); });
  } catch (const DispatchError&) {
    // Editors that had already taken v go back to the stored maxLength_, so they all agree again.
    site().messageBox(kBadMaxLength, foundation::MB_ICONERROR);
    eachEditor([&](const ControlPtr& e) { let(e, "MaxLength", Variant(maxLength_)); });
    return;
  }
  maxLength_ = v;
  notify("MaxLength");
}

// The single-line editor shows the first character only.
void skEditField::setPasswordChar(std::string v) {
  passwordChar_ = std::move(v);
  notify("PasswordChar");
  // Only the single-line editor gets the password character; the multi-line editors never do.
  let(editors_[kSingleLine], "PasswordChar", Variant(passwordChar_));
}

void skEditField::setSelLength(std::int32_t v) {
  selLength_ = v;
  notify("SelLength");
  // Only the active editor gets the selection; the stored value is kept whichever editor shows.
  let(ActiveEditor(), "SelLength", Variant(v));
}

void skEditField::setSelStart(std::int32_t v) {
  selStart_ = v;
  notify("SelStart");
  let(ActiveEditor(), "SelStart", Variant(v));
}

void skEditField::setSelText(std::string v) {
  selText_ = std::move(v);
  notify("SelText");
  let(ActiveEditor(), "SelText", Variant(selText_));
}

OleColor skEditField::BorderColor() const { return site().surface().foreColor(); }

void skEditField::setBorderColor(OleColor c) {
  site().surface().setForeColor(c);
  notify("BorderColor");
  // A repaint is needed because the outline is drawn from the surface's fore colour.
  site().surface().refresh();
}

// The active editor's window, or 0 while it is not attached.
std::int32_t skEditField::hwnd() const { return static_cast<std::int32_t>(editorHwnd(ActiveEditor())); }

// Fixed at run time: error 382, and nothing changes.
void skEditField::setMultiLine(bool v) {
  // Thrown before anything changes, so multiLine_ keeps its value at run time.
  if (site().ambient().userMode())
    throw DispatchError(foundation::kErrNotSettableAtRunTime, "Can't set property at run time");
  multiLine_ = v;
  notify("MultiLine");
  applyModeChange();
}

void skEditField::setScrollBars(std::int32_t v) {
  if (site().ambient().userMode())
    throw DispatchError(foundation::kErrNotSettableAtRunTime, "Can't set property at run time");
  // 0 to 3 pass straight into editorMode_ through computeEditorMode when multi-line.
  if (v < 0 || v > 3) throw DispatchError(foundation::kErrInvalidPropertyValue, "Invalid property value");
  scrollBars_ = v;
  notify("ScrollBars");
  applyModeChange();
}

void skEditField::applyModeChange() {
  // Visibility recomputes the mode and shows the new editor before layout sizes it and its bars;
  // the current Text is then set again.
  ApplyEditorVisibility();
  LayoutEditors();
  setText(Text());
}

PicturePtr skEditField::VSSkin() const { return VS ? foundation::getProperty(*VS, "Skin").toPicture() : nullptr; }

// None leaves the bar's skin as it is and tells nobody.
void skEditField::setVSSkin(PicturePtr p) {
  // Neither a null picture nor a missing bar changes anything or notifies.
  if (!p || !VS) return;
  foundation::letProperty(*VS, "Skin", Variant(p));
  notify("VSSkin");
}

PicturePtr skEditField::HSSkin() const { return HS ? foundation::getProperty(*HS, "Skin").toPicture() : nullptr; }

void skEditField::setHSSkin(PicturePtr p) {
  if (!p || !HS) return;
  foundation::letProperty(*HS, "Skin", Variant(p));
  notify("HSSkin");
}

void skEditField::setIMEMode(std::int32_t v) {
  imeMode_ = v;
  notify("IMEMode");
  // Sent as a message to each editor; an editor without a window gets nothing.
  eachEditor([&](const ControlPtr& e) { send(e, foundation::EM_SETIMEMODE, static_cast<std::uint64_t>(v)); });
}

// --- persistence ------------------------------------------------------------------------

// Defaults from the class table; the ambient display name goes into the
// single-line editor, whose change notification makes it the Text.
void skEditField::onInitProperties() {
  foundation::initProperties(*this);
  let(editors_[kSingleLine], "Text", Variant(site().ambient().displayName()));
}

void skEditField::onWriteProperties(foundation::PropertyBag& bag) { foundation::writeProperties(*this, bag); }

void skEditField::onReadProperties(foundation::PropertyBag& bag) {
  auto& s = site().surface();
  // While loading_ is set, setFont lays nothing out.
  loading_ = true;
  setBackColor(bag.readColor("BackColor", kDefaultBackColor));
  setForeColor(bag.readColor("ForeColor", 0));
  const foundation::FontPtr font = bag.readFont("Font", site().ambient().font());
  // The font goes straight to the editors, without setFont's notification or layout.
  if (font) eachEditor([&](const ControlPtr& e) { let(e, "Font", Variant(font)); });
  // Enabled is still the value from before loading, as setEnabled comes last; a disabled control
  // keeps its alignment.
  setAlignment(bag.readInt32("Alignment", 0));
  setLocked(bag.readBool("Locked", false));
  // A negative stored length brings the message box and keeps the previous one.
  setMaxLength(bag.readInt32("MaxLength", 0));
  setMouseIcon(bag.readPicture("MouseIcon"));
  setPasswordChar(bag.readString("PasswordChar", ""));
  s.setMousePointer(bag.readInt16("MousePointer", 0));
  // The selection is only stored here; no editor receives it.
  selLength_ = bag.readInt32("SelLength", 0);
  selStart_ = bag.readInt32("SelStart", 0);
  selText_ = bag.readString("SelText", "");
  s.setForeColor(bag.readColor("BorderColor", kDefaultBorderColor));
  multiLine_ = bag.readBool("MultiLine", false);
  scrollBars_ = bag.readInt32("ScrollBars", 0);
  // An out-of-range stored value falls back to 0 instead of throwing as setScrollBars does.
  if (scrollBars_ < 0 || scrollBars_ > 3) scrollBars_ = 0;
  // The skins go straight to the bars (none leaves a bar's own).
  if (const PicturePtr p = bag.readPicture("VSSkin"); p && VS) foundation::letProperty(*VS, "Skin", Variant(p));
  if (const PicturePtr p = bag.readPicture("HSSkin"); p && HS) foundation::letProperty(*HS, "Skin", Variant(p));
  setIMEMode(bag.readInt32("IMEMode", 0));
  loading_ = false;
  // With loading over, the mode, visibility and measurements are settled before the Text goes in.
  computeEditorMode();
  ApplyEditorVisibility();
  MeasureVisibleText(ActiveEditor());
  setText(bag.readString("Text", ""));
  // Applied last, after the text and the other properties have reached the editors.
  setEnabled(bag.readBool("Enabled", true));
}

}  // namespace skEditFieldLib
