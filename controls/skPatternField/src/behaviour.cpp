// The segments at work: made and destroyed by the format, their texts, the
// keys the field previews for them, the change handling that normalises and
// raises Change once per user change, focus entry and exit, the pointer and
// the spin buttons' stepping and pasting.

#include <algorithm>

#include "base/utf8.h"
#include "dates/dates.h"
#include "foundation/class_builder.h"
#include "skPatternField/skPatternField.h"

namespace skPatternFieldLib {

using foundation::ControlPtr;
using foundation::Variant;
using namespace pattern;

namespace {
// Factor from the small sizes used here to the units the extender's move takes:
// destroyExtraSegments parks the first separator at y = -200 * 15 with a size of 15 x 15.
constexpr float kTwips = 15.0F;
// Lengths used for SelStart and SelLength come from base::utf8Length, the same count that
// base::utf8Offset takes in onKeyPress, rather than from the string's byte size.
int textLength(const std::string& s) { return static_cast<int>(base::utf8Length(s)); }
}  // namespace

// --- constituents -----------------------------------------------------------------------------

void skPatternField::makeFirstConstituents() {
  // Both onInitProperties and onReadProperties call this; on the second call the guard returns, so
  // the prototype segment, the separator and the watcher are made only once.
  if (!segments_.empty()) return;
  auto& s = site();
  // These two prototypes are the ones buildSegments copies by name with loadConstituentCopy. The
  // separator starts 1 x 1 at y -200, which keeps it out of view until a segmented format gives it
  // a caption.
  ControlPtr seg = s.createConstituent("VB.TextBox", "txtText", gfx::Rect::xywh(2, 2, 10, segmentHeight()), {nullptr, 0});
  ControlPtr sep = s.createConstituent("VB.Label", "labSeparator", gfx::Rect::xywh(0, -200, 1, 1), {nullptr, 0});
  // If either creation fails, segments_ stays empty and watcher_ stays null; later code checks
  // segments_.empty(), segment() or watcher_ before using them.
  if (!seg || !sep) return;
  foundation::letProperty(*seg, "BackColor", Variant::color(kWhite));
  foundation::letProperty(*seg, "Text", Variant(std::string()));
  foundation::letProperty(*sep, "BackStyle", Variant(std::int16_t{0}));
  foundation::letProperty(*sep, "Caption", Variant(std::string()));
  // Segment events go through onSegmentEvent with their constituent index. The separator forwards
  // only Click and DblClick, raised as the field's own events.
  wireSegment(seg);
  s.setConstituentEventHandler(sep, foundation::Site::IndexedConstituentEventHandler(
                                        [this](const foundation::EventInfo& e, std::int16_t, std::span<Variant>) {
                                          if (e.name == "Click") raise(EvClick);
                                          else if (e.name == "DblClick") raise(EvDblClick);
                                        }));
  // Index 0 in both vectors is always the prototype; destroyExtraSegments shrinks each vector back
  // to that single entry.
  segments_ = {seg};
  separators_ = {sep};
  watcher_ = std::make_unique<XWatcher>(s.desktop());
  // The edit's own paste calls pasteFrom(false), so unreadable clipboard text is ignored silently.
  // Ctrl+V goes through PasteFromClipboard and reports it instead.
  watcher_->Paste = [this] { pasteFrom(false); };
}

void skPatternField::wireSegment(const ControlPtr& seg) {
  site().setConstituentEventHandler(
      seg, foundation::Site::IndexedConstituentEventHandler(
               [this](const foundation::EventInfo& e, std::int16_t index, std::span<Variant> args) {
                 onSegmentEvent(e, index, args);
               }));
}

// This expects only the prototypes to exist, which holds because setMaskFormat calls
// destroyExtraSegments first. quiet_ keeps segmentChanged silent while the copies are made and
// their properties are written.
void skPatternField::buildSegments() {
  const std::int32_t f = maskFormat_;
  const int n = segmentCount(f);
  auto& s = site();
  ++quiet_;
  foundation::letProperty(*segments_[0], "Alignment", Variant(std::int16_t{2}));
  // The width of each segment comes from MaxLength: 3 for IP and 2 otherwise. For a date, segment
  // 0 is widened to 4 further down, after the separators are done.
  foundation::letProperty(*segments_[0], "MaxLength", Variant(std::int32_t{f == skPFMaskFmtIP ? 3 : 2}));
  for (int i = 1; i < n; ++i) {
    // Copy i gets constituent index i, which onSegmentEvent later receives as the segment number.
    // A copy that fails is skipped, so segments_ stays below segmentCount and segmentChanged then
    // reports nothing.
    ControlPtr c = s.loadConstituentCopy("txtText", static_cast<std::int16_t>(i));
    if (!c) continue;
    if (auto* e = s.constituentExtender(c)) e->setVisible(true);
    segments_.push_back(c);
  }
  // n segments need n - 1 separators and index 0 already exists, so the copies run from 1 to n -
  // 2. For example, n = 3 gives one copy and two separators in all.
  for (int i = 1; i < n - 1; ++i) {
    ControlPtr c = s.loadConstituentCopy("labSeparator", static_cast<std::int16_t>(i));
    if (!c) continue;
    if (auto* e = s.constituentExtender(c)) e->setVisible(true);
    separators_.push_back(c);
  }
  // Every separator, including the prototype, shows the format's separator text.
  for (const auto& l : separators_) foundation::letProperty(*l, "Caption", Variant(separatorOf(f)));
  if (f == skPFMaskFmtDate) foundation::letProperty(*segments_[0], "MaxLength", Variant(std::int32_t{4}));
  applySegmentLook();
  // No Change comes from building; setMaskFormat sets the value afterwards through setValue("").
  --quiet_;
}

// Everything returns to the single-prototype state used by non-segmented formats. The first
// separator loses its caption and goes back out of view. textLimit_ and currentSegment_ are reset,
// so key handling starts at segment 0 again.
void skPatternField::destroyExtraSegments() {
  auto& s = site();
  while (segments_.size() > 1) {
    s.destroyConstituent(segments_.back());
    segments_.pop_back();
  }
  while (separators_.size() > 1) {
    s.destroyConstituent(separators_.back());
    separators_.pop_back();
  }
  if (!separators_.empty()) {
    foundation::letProperty(*separators_[0], "Caption", Variant(std::string()));
    if (auto* e = s.constituentExtender(separators_[0])) e->move(0, -200 * kTwips, kTwips, kTwips);
  }
  if (!segments_.empty()) foundation::letProperty(*segments_[0], "MaxLength", Variant(std::int32_t{0}));
  textLimit_ = 0;
  currentSegment_ = 0;
}

ControlPtr skPatternField::segment(int i) const {
  // An index out of range gives null. Every caller turns null into an empty text, 0 or no action,
  // so segment(-1), as reached in BackIntoPrevious from segment 0, does nothing.
  return i >= 0 && i < static_cast<int>(segments_.size()) ? segments_[static_cast<std::size_t>(i)] : nullptr;
}

std::string skPatternField::segmentText(int i) const {
  const ControlPtr c = segment(i);
  return c ? foundation::getProperty(*c, "Text").toString() : std::string();
}

std::vector<std::string> skPatternField::texts() const {
  std::vector<std::string> t;
  // One text per existing segment, in order; composeValue, stepSegment and SegmentView all take
  // this list.
  for (int i = 0; i < static_cast<int>(segments_.size()); ++i) t.push_back(segmentText(i));
  return t;
}

void skPatternField::setSegmentText(int i, const std::string& text) {
  const ControlPtr c = segment(i);
  // The text is written only when it differs, so writing the same text causes no edit Change and
  // no new pass through segmentChanged.
  if (c && segmentText(i) != text) foundation::letProperty(*c, "Text", Variant(text));
}

// Writes of the control's own into several segments: one change handling
// at the end, so that they raise Change once.
void skPatternField::setSegmentTexts(const std::vector<std::string>& t) {
  // quiet_ is a counter rather than a flag, so these writes stay silent even when they are nested
  // inside buildSegments. The single call of segmentChanged(0) afterwards composes the value from
  // all the segments.
  ++quiet_;
  for (std::size_t i = 0; i < t.size() && i < segments_.size(); ++i) setSegmentText(static_cast<int>(i), t[i]);
  --quiet_;
  if (!segments_.empty()) segmentChanged(0);
}

int skPatternField::selStartOf(int i) const {
  const ControlPtr c = segment(i);
  // With no segment at i, the caret is reported as 0.
  return c ? foundation::getProperty(*c, "SelStart").toInt32() : 0;
}

int skPatternField::selLengthOf(int i) const {
  const ControlPtr c = segment(i);
  return c ? foundation::getProperty(*c, "SelLength").toInt32() : 0;
}

void skPatternField::select(int i, int start, int length) {
  const ControlPtr c = segment(i);
  if (!c) return;
  foundation::letProperty(*c, "SelStart", Variant(std::int32_t{start}));
  foundation::letProperty(*c, "SelLength", Variant(std::int32_t{length}));
}

void skPatternField::focusSegment(int i) {
  // The focus moves through the desktop to the segment's window. That segment's GotFocus then runs
  // segmentGotFocus, which sets currentSegment_.
  if (const ControlPtr c = segment(i)) site().desktop().setFocus(c->site().surface().hWnd());
}

SegmentView skPatternField::viewOf(int i) const {
  // The view is a snapshot of one segment: the format, the index, all the texts, that segment's
  // selection, the range (null when FormatString gave none) and autoTab_.
  return SegmentView{maskFormat_, i, texts(), selStartOf(i), selLengthOf(i), range_ ? &*range_ : nullptr, autoTab_};
}

Today skPatternField::today() const {
  // Today's date from the desktop; the date defaults in normaliseOnExit, planPaste, letValue and
  // emptySegments are based on it.
  const auto ymd = dates::toYearMonthDay(site().desktop().today());
  return Today{ymd.year, ymd.month, ymd.day};
}

int skPatternField::segmentHeight() const {
  // A segment is as tall as the surface's text height of "0", rounded half to even and never less
  // than 1.
  return std::max(1, gfx::roundHalfEven(static_cast<double>(site().surface().textHeight("0"))));
}

// --- events of the segments ---------------------------------------------------------------------

void skPatternField::onSegmentEvent(const foundation::EventInfo& e, std::int16_t index, std::span<Variant> args) {
  // A negative constituent index is treated as segment 0.
  const int i = index < 0 ? 0 : index;
  if (e.name == "Change") segmentChanged(i);
  else if (e.name == "GotFocus") segmentGotFocus(i);
  else if (e.name == "LostFocus") segmentLostFocus(i);
  else if (e.name == "Click") raise(EvClick);
  else if (e.name == "DblClick") raise(EvDblClick);
  else if (e.name == "MouseMove" && args.size() >= 1) {
    // The position is read again from the cursor in surface coordinates. The button is args[0],
    // and shift is args[1], or 0 when only one argument came.
    const gfx::Point p = cursorInSurface();
    onMouseMove(args[0].toInt16(), args.size() > 1 ? args[1].toInt16() : std::int16_t{0}, static_cast<float>(p.x),
                static_cast<float>(p.y));
  }
}

void skPatternField::segmentChanged(int i) {
  // While quiet_ is above 0, the owner of the writes calls this once at the end.
  if (quiet_ > 0) return;
  // Segments of a format still being made report nothing yet.
  if (static_cast<int>(segments_.size()) < segmentCount(maskFormat_)) return;
  const std::string text = segmentText(i);
  // This compares one segment's text with the last value reported. For single-segment formats
  // those two are the same thing, so unchanged text stops here.
  if (text == lastValueText_) return;
  const std::int32_t f = maskFormat_;
  std::string v;
  if (segmentCount(f) == 1) {
    const int caret = selStartOf(i);
    // Normalisation takes the caret, whether a digit was typed (digitTyped_), the range and
    // textLimit_.
    const Normalised n = normaliseSingle(f, text, caret, digitTyped_, range_ ? &*range_ : nullptr, textLimit_);
    // For decimals, digitTyped_ is used once and then cleared.
    if (f == skPFMaskFmtDecimalFraction) digitTyped_ = false;
    if (n.text != text) {
      // The replacement runs this handling again, which decides on Change.
      setSegmentText(i, n.text);
      select(i, n.caret, 0);
      return;
    }
    v = n.value;
    // A letter format that reaches its length limit with AutoTab on moves on with {Tab}{End}.
    if (isTextFormat(f) && n.limitReached && autoTab_) sendTabEnd();
  } else {
    // When segment 1 of a date changes and the three texts do not form a valid date, segment 2 is
    // set to daysOfMonth of segments 0 and 1 whenever that value is positive.
    if (f == skPFMaskFmtDate && i == 1) {
      const auto t = texts();
      if (!isValidDate(t[0], t[1], t[2])) {
        if (const int days = daysOfMonth(t[0], t[1]); days > 0) setSegmentText(2, std::to_string(days));
      }
    }
    v = composeValue(f, texts());
  }
  // Change is raised only when the composed value differs from the last one reported. Because of
  // that, a pass that ends with the same value raises nothing a second time.
  if (v != lastValueText_) {
    lastValueText_ = v;
    raise(EvChange);
  }
}

void skPatternField::segmentGotFocus(int i) {
  if (watcher_) {
    // The watcher is attached only to the segment that has the focus, and segmentLostFocus
    // detaches it.
    if (const ControlPtr c = segment(i)) watcher_->StartWatch(c->site().surface().hWnd());
  }
  currentSegment_ = i;
  // enteredText_ holds the text as it was on entry; a numeric exit that breaks the range puts it
  // back.
  enteredText_ = segmentText(i);
  // selectAllOnFocus_ is a one-shot switch. BackIntoPrevious clears it so the caret it places is
  // not replaced by select-all, and this focus sets it again.
  if (!selectAllOnFocus_) {
    selectAllOnFocus_ = true;
    return;
  }
  if (autoSelectAll_) select(i, 0, textLength(segmentText(i)));
}

void skPatternField::segmentLostFocus(int i) {
  const std::int32_t f = maskFormat_;
  const std::string text = segmentText(i);
  if (segmentCount(f) > 1) {
    // Segmented formats finish each segment on exit through normaliseOnExit, using DoubleDigit and
    // today's date.
    setSegmentText(i, normaliseOnExit(f, i, text, doubleDigit_, today()));
  } else if ((f == skPFMaskFmtInteger || f == skPFMaskFmtDecimalFraction) && range_) {
    // Typing may pass through texts out of range; leaving enforces the range.
    const auto v = Fixed4::parse(text);
    if (!v || !range_->contains(*v)) {
      // In the Null mode an out-of-range text becomes "0". The other modes restore enteredText_
      // when it parses and is in range, and write "0" otherwise. RaiseEvent first raises
      // FormatError with the refused text, and a change the host makes to that copy is not used.
      if (errorProcessing_ == skPFErrProceNull) {
        setSegmentText(i, "0");
      } else {
        if (errorProcessing_ == skPFErrProceRaiseEvent) {
          std::string errorValue = text;
          raise(EvFormatError, errorValue);
        }
        const auto back = Fixed4::parse(enteredText_);
        setSegmentText(i, back && range_->contains(*back) ? enteredText_ : std::string("0"));
      }
    }
  }
  // The watcher stops on every exit path, whatever the format.
  if (watcher_) watcher_->StopWatch();
}

// --- keys -----------------------------------------------------------------------------------------

void skPatternField::sendTabEnd() { site().desktop().sendKeys("{Tab}{End}"); }

void skPatternField::keyFailure(int number, const std::string& description) {
  // The box reads "(number): description"; for example, 13 gives "(13): " followed by the
  // description.
  site().messageBox("(" + std::to_string(number) + "): " + description, 16, "错误");
}

void skPatternField::onKeyDown(std::int16_t& keyCode, std::int16_t shift) {
  raise(EvKeyDown, keyCode, shift);
  // The host can cancel the key in KeyDown by setting keyCode to 0.
  if (keyCode == 0) return;
  const int i = currentSegment_;
  const std::int32_t f = maskFormat_;
  // Select-all is checked first, so this key with shift 2 never steps a numeric or segmented
  // format.
  if (keyCode == 65 && shift == 2) {
    select(i, 0, textLength(segmentText(i)));
  } else if (f >= 20) {
    if (keyCode == 40) StepDown();
    else if (keyCode == 38) StepUp();
  }
  // Only Time, Date and IP (22 to 24) move between segments here. The move back needs the caret at
  // 0 with no selection; the move forward needs the selection to end at or past the text's end.
  if (f >= 22 && f <= 24) {
    const int n = segmentCount(f);
    if (keyCode == 37 && i > 0 && selStartOf(i) == 0 && selLengthOf(i) == 0) {
      focusSegment(i - 1);
    } else if (keyCode == 39 && i < n - 1 && selStartOf(i) + selLengthOf(i) >= textLength(segmentText(i))) {
      focusSegment(i + 1);
    }
  }
}

void skPatternField::onKeyPress(std::int16_t& keyAscii) {
  raise(EvKeyPress, keyAscii);
  if (keyAscii == 0) return;
  // This key with EnterToTab on sends {Tab}{End} and still goes through the filter below.
  if (keyAscii == 13 && enterToTab_) {
    sendTabEnd();
  } else if (keyAscii == 22) {
    // The key is swallowed and the paste is reported as a key paste, so unreadable clipboard text
    // shows the error box.
    keyAscii = 0;
    PasteFromClipboard();
    return;
  }
  const int i = currentSegment_;
  const std::int32_t f = maskFormat_;
  // Work it all out first, then apply: a refused key changes nothing.
  if ((f == skPFMaskFmtInteger || f == skPFMaskFmtDecimalFraction) && keyAscii == '-') {
    // The test text is "-" plus the segment's text with its minus signs removed; for example, "12"
    // is tested as "-12". If it does not parse, the key is refused with the error box.
    std::string t = "-";
    for (char c : segmentText(i))
      if (c != '-') t.push_back(c);
    if (!Fixed4::parse(t)) {
      keyAscii = 0;
      keyAccepted_ = false;
      keyFailure(13, "类型不匹配");
      return;
    }
  }
  const KeyPressResult r = filterKeyPress(viewOf(i), keyAscii);
  // keyAccepted_ changes only when the filter gives a verdict; otherwise the previous verdict
  // stays, and onKeyUp reads it.
  if (r.keyAccepted) keyAccepted_ = *r.keyAccepted;
  // A locked segment refuses what is typed, so it does not move on either.
  if (locked_ && r.key != 0) keyAccepted_ = false;
  keyAscii = locked_ ? std::int16_t{0} : r.key;
  // digitTyped_ tells normaliseSingle in segmentChanged that a digit was typed.
  if (r.passedToNumber && keyAscii != 0) digitTyped_ = true;
  if (r.setText) {
    setSegmentText(i, *r.setText);
    // A replaced text gets its caret at the end.
    select(i, textLength(*r.setText), 0);
  }
  switch (r.move) {
    case KeyMove::NextSegment: focusSegment(i + 1); break;
    case KeyMove::TabEnd: sendTabEnd(); break;
    case KeyMove::BackIntoPrevious: {
      // The one-shot is cleared before the focus moves, so segmentGotFocus does not select the
      // whole previous segment.
      selectAllOnFocus_ = false;
      focusSegment(i - 1);
      std::string prev = segmentText(i - 1);
      if (!prev.empty()) {
        const std::size_t n = base::utf8Length(prev);
        // The last character is dropped: for "12", n = 2 and the offset of character 1 cuts the
        // text to "1", and the caret then goes to 1.
        prev.resize(base::utf8Offset(prev, n - 1));
      }
      setSegmentText(i - 1, prev);
      select(i - 1, textLength(prev), 0);
      break;
    }
    case KeyMove::None: break;
  }
}

void skPatternField::onKeyUp(std::int16_t& keyCode, std::int16_t shift) {
  raise(EvKeyUp, keyCode, shift);
  const std::int32_t f = maskFormat_;
  // Only the segmented formats (22 to 24) move on by themselves when a digit fills a segment.
  if (f < 22 || f > 24) return;
  const bool digitKey = (keyCode >= 48 && keyCode <= 57) || (keyCode >= 96 && keyCode <= 105);
  const int i = currentSegment_;
  if (!digitKey || textLength(segmentText(i)) != segmentLimit(f, i)) return;
  const int n = segmentCount(f);
  // The move needs the segment's length to equal segmentLimit and the key to have been accepted.
  // The last segment sends {Tab} only when AutoTab is on.
  if (i < n - 1 && keyAccepted_) focusSegment(i + 1);
  else if (i == n - 1 && autoTab_ && keyAccepted_) site().desktop().sendKeys("{Tab}");
}

// --- stepping and pasting ---------------------------------------------------------------------------

void skPatternField::stepBy(bool up) {
  const int k = currentSegment_;
  const auto next =
      stepSegment(maskFormat_, k, texts(), up, stepAmount(maskFormat_, step_), range_ ? &*range_ : nullptr, wrap_);
  if (!next) return;
  // A stepped decimal counts as not typed, so normaliseSingle treats it that way.
  if (maskFormat_ == skPFMaskFmtDecimalFraction) digitTyped_ = false;
  setSegmentText(k, *next);
  // The caret to the end, as the End key puts it.
  select(k, textLength(segmentText(k)), 0);
}

void skPatternField::StepUp() { stepBy(true); }
void skPatternField::StepDown() { stepBy(false); }

void skPatternField::PasteFromClipboard() { pasteFrom(true); }

// `key`: Ctrl+V, whose unreadable number is reported; the edit's own paste
// command just does nothing then.
void skPatternField::pasteFrom(bool key) {
  const auto clip = site().desktop().clipboardText();
  // Without clipboard text, or with no segments, nothing happens.
  if (!clip || segments_.empty()) return;
  // The plan always starts from segment 0's view, whichever segment has the focus.
  const PastePlan p = planPaste(viewOf(0), *clip, today());
  switch (p.kind) {
    case PastePlan::InsertText:
      digitTyped_ = false;
      // Inserted text replaces segment 0's selection; the edit's Change then runs segmentChanged.
      foundation::letProperty(*segments_[0], "SelText", Variant(p.text));
      break;
    // A replacement of every segment raises Change at most once, through setSegmentTexts.
    case PastePlan::ReplaceSegments: setSegmentTexts(p.segments); break;
    case PastePlan::Unreadable:
      if (key) keyFailure(13, "类型不匹配");
      break;
    case PastePlan::Nothing: break;
  }
}

// --- the pointer -----------------------------------------------------------------------------------

gfx::Point skPatternField::cursorInSurface() const {
  auto& d = site().desktop();
  // The cursor's screen position is mapped into the surface's client coordinates.
  return d.screenToClient(site().surface().hWnd(), d.cursorPos());
}

void skPatternField::onMouseDown(std::int16_t button, std::int16_t shift, float x, float y) {
  // The spin buttons get left-button presses as action 1, releases as 2, moves as 0 with the
  // button, and leaving as 3 from hoverTick.
  if (hasSpinButtons() && upDown_ && button == 1)
    upDown_->GetMousePoint(gfx::roundHalfEven(x), gfx::roundHalfEven(y), 1, 0);
  raise(EvMouseDown, button, shift, x, y);
}

void skPatternField::onMouseUp(std::int16_t button, std::int16_t shift, float x, float y) {
  if (hasSpinButtons() && upDown_ && button == 1)
    upDown_->GetMousePoint(gfx::roundHalfEven(x), gfx::roundHalfEven(y), 2, 0);
  raise(EvMouseUp, button, shift, x, y);
}

void skPatternField::onMouseMove(std::int16_t button, std::int16_t shift, float x, float y) {
  if (hasSpinButtons() && upDown_) upDown_->GetMousePoint(gfx::roundHalfEven(x), gfx::roundHalfEven(y), 0, button);
  const int w = gfx::roundHalfEven(site().surface().scaleWidth());
  const int h = gfx::roundHalfEven(site().surface().scaleHeight());
  // The first move inside the surface while the hover timer is off raises MouseInto and starts
  // timer1_. From then on hoverTick polls every 50 (see the constructor) until the pointer leaves.
  if (!timer1_.enabled() && x >= 0 && y >= 0 && x < static_cast<float>(w) && y < static_cast<float>(h)) {
    raise(EvMouseInto);
    timer1_.setEnabled(true);
  }
  raise(EvMouseMove, button, shift, x, y);
}

void skPatternField::hoverTick() {
  const gfx::Point p = cursorInSurface();
  const int w = gfx::roundHalfEven(site().surface().scaleWidth());
  const int h = gfx::roundHalfEven(site().surface().scaleHeight());
  // While the cursor is inside the surface the timer keeps running; the first tick outside stops
  // it, so MouseInto and MouseLeave alternate.
  if (p.x >= 0 && p.y >= 0 && p.x < w && p.y < h) return;
  timer1_.setEnabled(false);
  if (hasSpinButtons() && upDown_) upDown_->GetMousePoint(p.x, p.y, 3, 0);
  raise(EvMouseLeave);
}

void skPatternField::onClick() {
  if (hasSpinButtons() && upDown_) {
    const gfx::Point p = cursorInSurface();
    upDown_->CheckClick(p.x, p.y);
  }
  raise(EvClick);
}

void skPatternField::onDblClick() {
  if (hasSpinButtons() && upDown_) {
    const gfx::Point p = cursorInSurface();
    // A double click sends a press to the spin buttons before CheckClick.
    upDown_->GetMousePoint(p.x, p.y, 1, 0);
    upDown_->CheckClick(p.x, p.y);
  }
  raise(EvDblClick);
}

void skPatternField::onTerminate() {
  // The timers stop before the spin buttons and the watcher are released, so no tick reaches
  // released parts.
  timer1_.setEnabled(false);
  timAutoChang_.setEnabled(false);
  stopFontListener();
  upDown_.reset();
  watcher_.reset();
  destroyExtraSegments();
}

}  // namespace skPatternFieldLib
