// The text between the control and its editors, the skinned bars kept in
// step with the visible editor, the editors' input relayed as the control's
// events, and the hover tracking on the active editor.

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "foundation/messages.h"
#include "skEditField/skEditField.h"
#include "lines.h"

namespace skEditFieldLib {

using foundation::ControlPtr;
using foundation::Variant;

namespace {

std::int32_t getInt(const ControlPtr& c, std::string_view name) {
  return c ? foundation::getProperty(*c, name).toInt32() : 0;
}
void letInt(const ControlPtr& c, std::string_view name, std::int32_t v) {
  if (c) foundation::letProperty(*c, name, Variant(v));
}
void letBool(const ControlPtr& c, std::string_view name, bool v) {
  if (c) foundation::letProperty(*c, name, Variant(v));
}

}  // namespace

// Straight from the editor's window into `out`, whose room is used again:
// one copy of the text, where the editor's Text property would hand on
// several.
void skEditField::readEditorText(const ControlPtr& editor, std::string& out) const {
  const auto n = send(editor, foundation::WM_GETTEXTLENGTH);
  if (n <= 0) {
    out.clear();
    return;
  }
  out.resize(static_cast<std::size_t>(n) + 1);
  const auto got = send(editor, foundation::WM_GETTEXT, out.size(), reinterpret_cast<foundation::LParam>(out.data()));
  out.resize(static_cast<std::size_t>(std::clamp<std::int64_t>(got, 0, n)));
}

std::string skEditField::editorText(const ControlPtr& editor) const {
  std::string s;
  readEditorText(editor, s);
  return s;
}

const std::string& skEditField::Text() const {
  if (staleFrom_) {
    readEditorText(staleFrom_, text_);
    staleFrom_.reset();
  }
  return text_;
}

// Text goes into the active editor only. The editor's change notification
// brings it back here; an editor that already shows it is left alone, so
// that its caret stays where the user typed.
void skEditField::setText(std::string v) {
  Text();  // the text it replaces, for the kept lines
  if (lines_->valid) lines_->update(text_, v);
  lines_->tracked = false;  // ahead of the editor until it takes the text
  text_ = std::move(v);
  notify("Text");
  const ControlPtr editor = ActiveEditor();
  if (editor && editorText(editor) != text_) foundation::letProperty(*editor, "Text", Variant(text_));
}

// Text takes the editor's text as its let would (the editor holds it
// already, so nothing goes back); the previous text's room holds the next.
//
// The kept line lengths follow the editor's report of its last change where
// it covers everything since they were last brought up to date: only the
// changed lines are read, and Text is read again when asked for.
void skEditField::editorChanged(const ControlPtr& editor) {
  if (lines_->valid && editor == ActiveEditor()) {
    foundation::EditChange c;
    send(editor, foundation::EM_GETLASTCHANGE, 0, reinterpret_cast<foundation::LParam>(&c));
    if (followEditorChange(editor, c.serial, c.start, c.removed)) {
      staleFrom_ = editor;
    } else if (!staleFrom_) {
      Text();
      readEditorText(editor, spare_);
      lines_->update(text_, spare_);
      text_.swap(spare_);
    } else {
      staleFrom_ = editor;
      lines_->reset(Text());
    }
    lines_->editor = editor.get();
    lines_->serial = c.serial;
    lines_->tracked = c.serial != 0;
  } else {
    staleFrom_ = editor;
  }
  notify("Text");
  if (isMultiEditor(editor)) UpdateScrollRanges();
  raise(EvChange);
}

// The lines around the change (one more on each side, where a CR and an LF
// may have met or parted) measured again from the editor; false where the
// report does not follow on from the kept lengths.
bool skEditField::followEditorChange(const ControlPtr& editor, std::uint64_t serial, std::uint64_t start,
                                     std::uint64_t removed) {
  if (!lines_->tracked || lines_->editor != editor.get() || serial != lines_->serial + 1) return false;
  const auto oldCount = static_cast<std::int64_t>(lines_->lineCount());
  const auto newCount = send(editor, foundation::EM_GETLINECOUNT);
  const auto at = send(editor, foundation::EM_LINEFROMCHAR, start);
  if (oldCount <= 0 || newCount <= 0 || at < 0 || at >= oldCount) return false;
  const std::int64_t first = at > 0 ? at - 1 : 0;
  // The text before the change is as it was: the first line starts where it did.
  const auto firstChar = send(editor, foundation::EM_LINEINDEX, static_cast<std::uint64_t>(first));
  if (firstChar < 0) return false;
  const auto oldEnd = static_cast<std::int64_t>(start + removed);
  std::int64_t last = first, pos = firstChar;
  while (last + 1 < oldCount && pos + lines_->chars(static_cast<std::size_t>(last)) + 2 <= oldEnd)
    pos += lines_->chars(static_cast<std::size_t>(last++)) + 2;
  if (last + 1 < oldCount) ++last;
  const std::int64_t count = last - first + 1;
  const std::int64_t fresh = count + newCount - oldCount;
  if (fresh < 1) return false;
  const bool toEnd = first + fresh >= newCount;
  foundation::EditRangeText range;
  range.from = static_cast<std::uint64_t>(firstChar);
  range.to = toEnd ? ~std::uint64_t{0}
                   : static_cast<std::uint64_t>(send(editor, foundation::EM_LINEINDEX,
                                                     static_cast<std::uint64_t>(first + fresh)));
  range.text = &spare_;
  spare_.clear();
  send(editor, foundation::EM_GETRANGETEXT, 0, reinterpret_cast<foundation::LParam>(&range));
  return lines_->replace(static_cast<std::size_t>(first), static_cast<std::size_t>(count), spare_, toEnd,
                         static_cast<std::size_t>(fresh));
}

void skEditField::onShow() {
  if (!Text().empty()) UpdateScrollRanges();
}

// The longest line plus one, from lengths kept up to date by every change of
// Text; measured afresh only when they were not kept (the editor wraps, or
// the mode changed).
std::int32_t skEditField::LongestLineChars() {
  if (!lines_->valid) {
    lines_->reset(Text());
    lines_->valid = true;
    lines_->tracked = false;
  }
  return lines_->lineCount() == 0 ? 0 : lines_->longest() + 1;
}

void skEditField::UpdateScrollRanges() {
  const ControlPtr editor = ActiveEditor();
  if (!editor) return;
  if (editorMode_ == ModeVert || editorMode_ == ModeBoth) {
    const auto n = static_cast<std::int32_t>(send(editor, foundation::EM_GETLINECOUNT));
    if (visibleLines_ < n) {
      if (!foundation::getProperty(*VS, "Enabled").toBool()) letBool(VS, "Enabled", true);
      letInt(VS, "max", n - visibleLines_);
    } else {
      letBool(VS, "Enabled", false);
    }
    SyncVerticalBar();
  }
  if (editorMode_ == ModeHorz || editorMode_ == ModeBoth) {
    const std::int32_t m = LongestLineChars();
    if (visibleColumns_ < m) {
      if (!foundation::getProperty(*HS, "Enabled").toBool()) letBool(HS, "Enabled", true);
      letInt(HS, "max", m - visibleColumns_);
    } else {
      letBool(HS, "Enabled", false);
    }
  } else {
    lines_->valid = false;  // a wrapping editor's lines are not kept
  }
}

void skEditField::SyncVerticalBar() {
  SyncingVertical = true;
  const auto first = static_cast<std::int32_t>(send(ActiveEditor(), foundation::EM_GETFIRSTVISIBLELINE));
  if (first != getInt(VS, "Value")) letInt(VS, "Value", first);
  SyncingVertical = false;
}

// --- the bars drive the editor ----------------------------------------------------------

void skEditField::verticalBarEvent(bool scroll) {
  if (SyncingVertical) return;
  const ControlPtr editor = ActiveEditor();
  const std::int32_t d =
      getInt(VS, "Value") - static_cast<std::int32_t>(send(editor, foundation::EM_GETFIRSTVISIBLELINE));
  if (d == 0) return;  // the editor shows that line already
  if (scroll) {
    send(editor, foundation::EM_LINESCROLL, 0, d);
  } else if (std::abs(d) == 1) {
    send(editor, foundation::WM_VSCROLL, d > 0 ? foundation::SB_LINEDOWN : foundation::SB_LINEUP);
  } else {
    send(editor, foundation::WM_VSCROLL, d > 0 ? foundation::SB_PAGEDOWN : foundation::SB_PAGEUP);
  }
}

void skEditField::horizontalBarEvent(bool scroll) {
  const ControlPtr editor = ActiveEditor();
  const std::int32_t value = getInt(HS, "Value");
  const std::int32_t d = value - LastHorzValue;
  if (!scroll && std::abs(d) == 1)
    send(editor, foundation::WM_HSCROLL, d > 0 ? foundation::SB_LINERIGHT : foundation::SB_LINELEFT);
  else if (d != 0)
    send(editor, foundation::EM_LINESCROLL, static_cast<std::uint64_t>(static_cast<std::int64_t>(d)), 0);
  LastHorzValue = value;
}

// --- the editors' events ------------------------------------------------------------------

void skEditField::editorEvent(const ControlPtr& editor, std::string_view name, std::span<Variant> args) {
  const auto relay = [&](foundation::DispId id) { site().raiseEvent(id, args); };
  if (name == "Change") {
    editorChanged(editor);
  } else if (name == "KeyDown") {
    relay(EvKeyDown);
  } else if (name == "KeyPress") {
    relay(EvKeyPress);
  } else if (name == "KeyUp") {
    relay(EvKeyUp);
  } else if (name == "MouseDown") {
    MouseButtonDown = true;
    relay(EvMouseDown);
  } else if (name == "MouseUp") {
    MouseButtonDown = false;
    relay(EvMouseUp);
  } else if (name == "MouseMove") {
    // Selecting by dragging scrolls the editor: the bar follows.
    if (isMultiEditor(editor) && !args.empty() && (args[0].toInt32() & 1) &&
        (editorMode_ == ModeVert || editorMode_ == ModeBoth))
      SyncVerticalBar();
    if (Timer1.enabled()) {
      relay(EvMouseMove);
      return;
    }
    Timer1.setEnabled(true);
    if (foundation::Extender* x = site().constituentExtender(editor))
      x->setToolTipText(site().extender().toolTipText());
    MouseInside = true;
    raise(EvMouseInto);
  }
}

void skEditField::hoverTick() {
  auto& d = site().desktop();
  if (d.windowFromPoint(d.cursorPos()) != editorHwnd(ActiveEditor())) {
    if (MouseInside) {
      MouseInside = false;
      raise(EvMouseLeave);
    }
    if (!MouseButtonDown) Timer1.setEnabled(false);
  } else if (!MouseInside) {
    MouseInside = true;
    raise(EvMouseInto);
  }
}

}  // namespace skEditFieldLib
