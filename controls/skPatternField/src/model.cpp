// Properties and persistence: what each setter stores, notifies and passes on
// to the segments, MaskFormat building the segment set, FormatString reading
// the range, Value splitting a text into the segments.

#include <algorithm>

#include "foundation/class_builder.h"
#include "foundation/persistence.h"
#include "skPatternField/skPatternField.h"

namespace skPatternFieldLib {

using foundation::OleColor;
using foundation::Variant;
using namespace pattern;

namespace {
// The bag's default for "Skin": the built-in skin as one object of its own,
// never the one a field draws with.
const foundation::PicturePtr& bagDefaultSkin() {
  // A function-local static, built once per process. onReadProperties compares skin_ with this
  // exact pointer to tell a skin stored in the bag from the bag's default.
  static const foundation::PicturePtr p = gfx::Picture::fromBitmap(makeDefaultSkin());
  return p;
}
}  // namespace

skPatternField::skPatternField()
    : timer1_(*this, 50, [this] { hoverTick(); }),
      timAutoChang_(*this, 500, [this] {
        // A held spin button steps first after 500 and then every 100; heldButton_ 0 steps up and
        // any other value steps down.
        if (timAutoChang_.interval() == 500) timAutoChang_.setInterval(100);
        stepBy(heldButton_ == 0);
      }) {}

skPatternField::~skPatternField() = default;

foundation::Control::SurfaceDefaults skPatternField::surfaceDefaults() const {
  SurfaceDefaults d;
  d.backColor = kWhite;
  d.foreColor = 0;
  d.focusToConstituents = true;
  // The focus goes to the segments. keyPreview lets onKeyDown and onKeyPress see segment keys
  // first.
  d.keyPreview = true;
  return d;
}

// --- colours and states given to the segments -------------------------------------------

void skPatternField::applySegmentLook() {
  // When disabled, the segments and separators take DisabledTextColor instead of ForeColor.
  const OleColor text = Enabled() ? foreColor_ : disabledTextColor_;
  for (const auto& s : segments_) {
    foundation::letProperty(*s, "BackColor", Variant::color(BackColor()));
    foundation::letProperty(*s, "ForeColor", Variant::color(text));
    // Locked is applied to each segment; onKeyPress also zeroes keys while locked_ is set.
    foundation::letProperty(*s, "Locked", Variant(locked_));
  }
  // Segments and separators stay enabled (the surface's state stops their
  // input): disabled, they would draw their own grey instead of
  // DisabledTextColor.
  for (const auto& l : separators_) foundation::letProperty(*l, "ForeColor", Variant::color(text));
}

void skPatternField::setBackColor(OleColor v) {
  // The colour is held by the surface; applySegmentLook copies BackColor() from it into each
  // segment.
  site().surface().setBackColor(v);
  notify("BackColor");
  applySegmentLook();
  site().surface().refresh();
}

void skPatternField::setForeColor(OleColor v) {
  foreColor_ = v;
  notify("ForeColor");
  applySegmentLook();
}

void skPatternField::setEnabled(bool v) {
  site().surface().setEnabled(v);
  notify("Enabled");
  if (!v) {
    // Disabled, the field forgets the pointer: no hover, no held button.
    timer1_.setEnabled(false);
    timAutoChang_.setEnabled(false);
    // The spin buttons get the same leave action (3) that hoverTick sends, at -1, -1.
    if (upDown_) upDown_->GetMousePoint(-1, -1, 3, 0);
  }
  applySegmentLook();
  site().surface().refresh();
}

void skPatternField::setDisabledTextColor(OleColor v) {
  disabledTextColor_ = v;
  notify("DisabledTextColor");
  // The colour is shown only while the field is disabled, so the segments are recoloured only in
  // that case.
  if (!Enabled()) {
    applySegmentLook();
    site().surface().refresh();
  }
}

void skPatternField::setBorderColor(OleColor v) {
  borderColor_ = v;
  notify("BorderColor");
  site().surface().refresh();
}

void skPatternField::setLocked(bool v) {
  locked_ = v;
  notify("Locked");
  applySegmentLook();
}

void skPatternField::setFont(foundation::FontPtr f) {
  site().surface().setFont(f);
  // Every segment and separator gets the same font object, and onResize then lays them out again
  // for the new size.
  for (const auto& s : segments_) foundation::letProperty(*s, "Font", Variant(f));
  for (const auto& l : separators_) foundation::letProperty(*l, "Font", Variant(f));
  notify("Font");
  onResize();
}

// The listened font reporting a change comes through the base's setter.
void skPatternField::surfaceChanged(foundation::SurfaceProperty what) {
  if (what == foundation::SurfaceProperty::Font) {
    const auto f = site().surface().font();
    for (const auto& s : segments_) foundation::letProperty(*s, "Font", Variant(f));
    for (const auto& l : separators_) foundation::letProperty(*l, "Font", Variant(f));
    // A font change lays the segments out again; every other surface change only redraws.
    onResize();
  }
  site().surface().refresh();
}

// The comma operator stores and then notifies. These fields are read when they are used, so
// nothing is passed on to the segments.
void skPatternField::setEnterToTab(bool v) { enterToTab_ = v, notify("EnterToTab"); }
void skPatternField::setAutoSelectAll(bool v) { autoSelectAll_ = v, notify("AutoSelectAll"); }
void skPatternField::setWrap(bool v) { wrap_ = v, notify("Wrap"); }
void skPatternField::setAutoTab(bool v) { autoTab_ = v, notify("AutoTab"); }
// 0 clears, 1 keeps the old text and 2 raises FormatError, both in segmentLostFocus and in
// refuseValue.
void skPatternField::setErrorProcessing(std::int32_t v) { errorProcessing_ = v, notify("ErrorProcessing"); }

// Step keeps what it is given; the formats other than decimals step by it
// rounded to a whole number (stepAmount).
void skPatternField::setStep(float v) { step_ = v, notify("Step"); }

void skPatternField::setIMEMode(std::int32_t v) {
  imeMode_ = v;
  notify("IMEMode");
}

void skPatternField::setSelLength(std::int32_t v) {
  selLength_ = v;
  notify("SelLength");
  // The selection goes to segment 0 only for the formats below 20, which are None and the letter
  // formats.
  if (maskFormat_ < 20 && !segments_.empty()) foundation::letProperty(*segments_[0], "SelLength", Variant(v));
}

void skPatternField::setSelStart(std::int32_t v) {
  selStart_ = v;
  notify("SelStart");
  if (maskFormat_ < 20 && !segments_.empty()) foundation::letProperty(*segments_[0], "SelStart", Variant(v));
}

void skPatternField::setSelText(std::string v) {
  selText_ = v;
  notify("SelText");
  if (maskFormat_ < 20 && !segments_.empty()) foundation::letProperty(*segments_[0], "SelText", Variant(std::move(v)));
}

void skPatternField::setDoubleDigit(std::int32_t v) {
  // Only 10 to 99 are accepted; 100 or 9 shows the box and keeps the old value.
  if (v < 10 || v >= 100) {
    // The information icon (64), as the property's own table gives it.
    site().messageBox("请输入一个10到99之间的整数", 64);
    return;
  }
  doubleDigit_ = v;
  notify("DoubleDigit");
}

void skPatternField::setSkin(foundation::PicturePtr p) {
  // A null skin is ignored, and the current one stays.
  if (!p) return;
  skin_ = std::move(p);
  notify("Skin");
  site().surface().refresh();
}

void skPatternField::setAlignment(std::int32_t a) {
  // Average (3) is refused while the format has a single segment, and the stored value stays as it
  // was; the segment itself gets only 0 to 2.
  if (segmentCount(maskFormat_) == 1 && a == skPFAlignmentAverage) return;
  alignment_ = a;
  notify("Alignment");
  if (segmentCount(maskFormat_) == 1 && !segments_.empty() && a >= 0 && a <= 2)
    foundation::letProperty(*segments_[0], "Alignment", Variant(static_cast<std::int16_t>(a)));
  arrangeSegments();
}

void skPatternField::setOrientation(std::int32_t v) {
  // 0 to 1 lays out the segments and then places the buttons, 1 to 2 only places the buttons, and
  // 2 to 0 lays out and redraws. Before any layout, orientation_ is set so that arrangeSegments
  // sees the new value.
  const std::int32_t old = orientation_;
  if (old == 0) {
    orientation_ = v;
    if (v != 0) arrangeSegments();
  }
  orientation_ = v;
  notify("Orientation");
  if (v != 0) placeButtons();
  if (old != 0 && v == 0) {
    arrangeSegments();
    site().surface().refresh();
  }
}

// --- the format model ----------------------------------------------------------------------

void skPatternField::setMaskFormat(std::int32_t v) {
  // Setting the same format again does nothing, so the value and the range survive.
  if (v == maskFormat_) return;
  destroyExtraSegments();
  maskFormat_ = v;
  notify("MaskFormat");
  // The old FormatString and range are dropped before the format's own defaults are applied.
  formatString_.clear();
  range_.reset();
  setSegmentText(0, "");
  // A single-segment format cannot keep Average, so it falls back to Left.
  if (segmentCount(v) == 1 && alignment_ == skPFAlignmentAverage) setAlignment(skPFAlignmentLeft);
  if (segmentCount(v) == 1 && !segments_.empty())
    foundation::letProperty(*segments_[0], "Alignment", Variant(static_cast<std::int16_t>(std::clamp(alignment_, 0, 2))));
  if (isTextFormat(v)) {
    setFormatString("0");
  } else if (v == skPFMaskFmtInteger || v == skPFMaskFmtDecimalFraction) {
    setFormatString(defaultFormatString(v));
  } else if (segmentCount(v) > 1) {
    buildSegments();
  }
  arrangeSegments();
  // With the last value cleared, the empty value set next is compared against nothing, so the
  // first Change after a format switch is not lost.
  lastValueText_.clear();
  setValue("");
  site().surface().refresh();
}

void skPatternField::setFormatString(std::string v) {
  const std::int32_t f = maskFormat_;
  if (isTextFormat(f) || !isKnownFormat(f)) {
    // Letter and unknown formats read FormatString as a length limit. Text that does not parse is
    // ignored silently, and a negative limit raises error 380.
    const auto limit = parseTextLimit(v);
    if (!limit) return;
    if (*limit < 0) throw foundation::DispatchError(380, "Invalid property value");
    textLimit_ = *limit;
    if (!segments_.empty()) foundation::letProperty(*segments_[0], "MaxLength", Variant(textLimit_));
    formatString_ = std::move(v);
    notify("FormatString");
    return;
  }
  if (f == skPFMaskFmtInteger || f == skPFMaskFmtDecimalFraction) {
    auto r = parseRange(v, f);
    // A range that does not parse leaves the old range and FormatString in place.
    if (!r) return;
    range_ = std::move(r);
    formatString_ = std::move(v);
    notify("FormatString");
    // Clamp the current value into the new range, read in the fixed-point type.
    const std::string cur = segmentText(0);
    if (!cur.empty()) {
      if (const auto n = Fixed4::parse(cur)) {
        // A value outside the new range is replaced by the range's own text for the bound it
        // crossed. For example, a value below min becomes minText through setValue.
        if (*n < range_->min) setValue(range_->minText);
        else if (*n > range_->max) setValue(range_->maxText);
      }
    }
    return;
  }
  // Segmented formats only store FormatString.
  formatString_ = std::move(v);
  notify("FormatString");
}

void skPatternField::setValue(std::string text) {
  // letValue decides whether the text fits the format and range, and gives the texts of the
  // segments.
  const ValueLet l = letValue(maskFormat_, text, range_ ? &*range_ : nullptr, today());
  if (l.accepted) {
    // The segments are written first and their Change handling runs; value_ then stores the text
    // letValue gave back.
    setSegmentTexts(l.segments);
    value_ = l.text;
    notify("Value");
    return;
  }
  refuseValue(l.text);
}

void skPatternField::refuseValue(const std::string& text) {
  if (errorProcessing_ == skPFErrProceNull) {
    // The Null mode empties the segments with the format's empty texts; NoChange leaves everything
    // as it is.
    setSegmentTexts(emptySegments(maskFormat_, today()));
  } else if (errorProcessing_ == skPFErrProceRaiseEvent) {
    std::string errorValue = text;  // what the host makes of it is not used
    raise(EvFormatError, errorValue);
  }
}

std::string skPatternField::Value() const {
  // For known formats the value is composed again from the segments on each read; for other
  // formats it is the last stored text.
  if (isKnownFormat(maskFormat_)) value_ = composeValue(maskFormat_, texts());
  return value_;
}

// --- persistence ------------------------------------------------------------------------------

void skPatternField::onInitProperties() {
  // The constituents come first, so the defaults and the font below have segments to reach. The
  // ambient font is cloned, so the field does not change the container's font.
  makeFirstConstituents();
  foundation::initProperties(*this);
  if (auto f = site().ambient().font()) {
    auto mine = f->clone();
    site().surface().setFont(mine);
    for (const auto& s : segments_) foundation::letProperty(*s, "Font", Variant(mine));
    for (const auto& l : separators_) foundation::letProperty(*l, "Font", Variant(mine));
  }
  applySegmentLook();
}

void skPatternField::onWriteProperties(foundation::PropertyBag& bag) { foundation::writeProperties(*this, bag); }

// The order matters: constituents, then plain fields, then Orientation, then MaskFormat.
// MaskFormat clears FormatString and the range, so FormatString follows it and is read per format.
// Value follows so the range can clamp it, Alignment follows the format because single-segment
// formats refuse Average, and Enabled comes last to apply the look.
void skPatternField::onReadProperties(foundation::PropertyBag& bag) {
  makeFirstConstituents();
  site().surface().setBackColor(bag.readColor("BackColor", kWhite));
  notify("BackColor");
  foreColor_ = bag.readColor("ForeColor", 0);
  enterToTab_ = bag.readBool("EnterToTab", true);
  autoSelectAll_ = bag.readBool("AutoSelectAll", true);
  step_ = bag.read("Step", Variant(1.0F)).toFloat();
  setMouseIcon(bag.readPicture("MouseIcon"));
  site().surface().setMousePointer(bag.readInt16("MousePointer", 0));
  borderColor_ = bag.readColor("BorderColor", kDefaultBorder);
  disabledTextColor_ = bag.readColor("DisabledTextColor", kDefaultDisabled);
  wrap_ = bag.readBool("Wrap", true);
  // AutoTab is stored as the integer 1 by default and read as a bool.
  autoTab_ = bag.read("AutoTab", Variant(std::int32_t{1})).toBool();
  imeMode_ = bag.readInt32("IMEMode", 0);
  selLength_ = bag.readInt32("SelLength", 0);
  selStart_ = bag.readInt32("SelStart", 0);
  selText_ = bag.readString("SelText", "");
  errorProcessing_ = bag.readInt32("ErrorProcessing", 1);
  doubleDigit_ = bag.readInt32("DoubleDigit", 20);
  skin_ = bag.read("Skin", Variant(bagDefaultSkin())).toPicture();
  // The control's own copy, so that Save always stores the skin.
  if (skin_ == bagDefaultSkin()) skin_ = gfx::Picture::fromBitmap(makeDefaultSkin());
  auto font = readListenedFont(bag);
  site().surface().setFont(font);
  for (const auto& s : segments_) foundation::letProperty(*s, "Font", Variant(font));
  for (const auto& l : separators_) foundation::letProperty(*l, "Font", Variant(font));
  setOrientation(bag.readInt32("Orientation", 0));
  setMaskFormat(bag.readInt32("MaskFormat", 0));
  setFormatString(bag.readString("FormatString", "0"));
  setValue(bag.readString("Value", ""));
  setAlignment(bag.readInt32("Alignment", 0));
  setLocked(bag.readBool("Locked", false));
  // The one-shot is rearmed, so the first focus after loading selects all when AutoSelectAll is
  // on.
  selectAllOnFocus_ = true;
  setEnabled(bag.readBool("Enabled", true));
}

foundation::ClassInfo skPatternField::describe() {
  using C = skPatternField;
  using foundation::vbId;
  using foundation::PicturePtr;
  foundation::ClassBuilder<C> b("skPatternFieldLib", "skPatternField");
  // Each property's reset lambda sets the same default that onReadProperties reads with, for
  // example Step 1.0, ErrorProcessing 1 and DoubleDigit 20.
  b.prop("BackColor", vbId(24), &foundation::SurfaceControl::BackColor, &C::setBackColor)
      .saved(1, 1, OleColor{kWhite}, [](C& c) { c.site().surface().setBackColor(kWhite); })
      .prop("ForeColor", vbId(23), &C::ForeColor, &C::setForeColor)
      .saved(2, 2, OleColor{0}, [](C& c) { c.foreColor_ = 0; })
      .prop("Enabled", vbId(22), &foundation::SurfaceControl::Enabled, &C::setEnabled)
      .saved(3, 26, true, [](C& c) { c.site().surface().setEnabled(true); })
      .prop("Value", vbId(21), &C::Value, &C::setValue)
      .savedAs("Value", 4, 23, [](C& c) { return Variant(c.value_); }, [](C&) { return Variant(std::string()); },
               [](C& c) { c.value_.clear(); })
      .prop("FormatString", vbId(20), &C::FormatString, &C::setFormatString)
      .saved(5, 22, std::string("0"), [](C& c) { c.formatString_.assign(1, '0'); })
      .prop("EnterToTab", vbId(19), &C::EnterToTab, &C::setEnterToTab)
      .saved(6, 3, true, [](C& c) { c.enterToTab_ = true; })
      .prop("AutoSelectAll", vbId(18), &C::AutoSelectAll, &C::setAutoSelectAll)
      .saved(7, 4, true, [](C& c) { c.autoSelectAll_ = true; })
      .prop("Step", vbId(17), &C::Step, &C::setStep)
      .saved(8, 5, 1.0F, [](C& c) { c.step_ = 1.0F; })
      .prop("MaskFormat", vbId(16), &C::MaskFormat, &C::setMaskFormat, "skPFMaskFormatConstants")
      .saved(9, 21, std::int32_t{0}, [](C& c) { c.maskFormat_ = 0; })
      .prop("MouseIcon", vbId(15), &foundation::SurfaceControl::MouseIcon, &foundation::SurfaceControl::setMouseIcon)
      .saved(10, 6, PicturePtr{}, [](C& c) { c.site().surface().setMouseIcon(nullptr); })
      .prop("MousePointer", vbId(14), &foundation::SurfaceControl::MousePointer,
            &foundation::SurfaceControl::setMousePointer)
      .saved(11, 7, std::int16_t{0}, [](C& c) { c.site().surface().setMousePointer(0); })
      .prop("BorderColor", vbId(13), &C::BorderColor, &C::setBorderColor)
      .saved(12, 8, OleColor{kDefaultBorder}, [](C& c) { c.borderColor_ = kDefaultBorder; })
      .prop("DisabledTextColor", vbId(12), &C::DisabledTextColor, &C::setDisabledTextColor)
      .saved(13, 9, OleColor{kDefaultDisabled}, [](C& c) { c.disabledTextColor_ = kDefaultDisabled; })
      .prop("Orientation", vbId(11), &C::Orientation, &C::setOrientation, "skPFOrientationConstants")
      .saved(14, 20, std::int32_t{0}, [](C& c) { c.orientation_ = 0; })
      .prop("Wrap", vbId(10), &C::Wrap, &C::setWrap)
      .saved(15, 10, true, [](C& c) { c.wrap_ = true; })
      .prop("Font", foundation::kDispIdFont, &foundation::SurfaceControl::Font, &C::setFont)
      .savedWithDefault(16, 19, [](C& c) { return Variant(c.site().ambient().font()); })
      .prop("Alignment", vbId(9), &C::Alignment, &C::setAlignment, "skPFAlignmentConstants")
      .saved(17, 24, std::int32_t{0}, [](C& c) { c.alignment_ = 0; })
      .prop("AutoTab", vbId(8), &C::AutoTab, &C::setAutoTab)
      .saved(18, 11, std::int32_t{1}, [](C& c) { c.autoTab_ = true; })
      .prop("IMEMode", vbId(7), &C::IMEMode, &C::setIMEMode, "skPFIMEConst")
      .saved(19, 12, std::int32_t{0}, [](C& c) { c.imeMode_ = 0; })
      .prop("SelLength", vbId(6), &C::SelLength, &C::setSelLength)
      .saved(20, 13, std::int32_t{0}, [](C& c) { c.selLength_ = 0; })
      .prop("SelStart", vbId(5), &C::SelStart, &C::setSelStart)
      .saved(21, 14, std::int32_t{0}, [](C& c) { c.selStart_ = 0; })
      .prop("SelText", vbId(4), &C::SelText, &C::setSelText)
      .saved(22, 15, std::string(), [](C& c) { c.selText_.clear(); })
      .prop("Locked", vbId(3), &C::Locked, &C::setLocked)
      .saved(23, 25, false, [](C& c) { c.locked_ = false; })
      .prop("ErrorProcessing", vbId(2), &C::ErrorProcessing, &C::setErrorProcessing, "skPFErrorProcessingConstants")
      .saved(24, 16, std::int32_t{1}, [](C& c) { c.errorProcessing_ = 1; })
      .prop("DoubleDigit", vbId(1), &C::DoubleDigit, &C::setDoubleDigit)
      .saved(25, 17, std::int32_t{20}, [](C& c) { c.doubleDigit_ = 20; })
      .prop("Skin", vbId(0), &C::Skin, &C::setSkin)
      .savedWithDefault(26, 18, [](C&) { return Variant(bagDefaultSkin()); },
                        [](C& c) { c.skin_ = gfx::Picture::fromBitmap(makeDefaultSkin()); });

  // ErrorValue is by reference, but segmentLostFocus and refuseValue pass a copy and do not read
  // it back.
  b.event("FormatError", EvFormatError, {foundation::byRef("ErrorValue", foundation::VarType::String)})
      .event("KeyDown", EvKeyDown, foundation::keyEventParams())
      .event("KeyPress", EvKeyPress, foundation::keyPressParams())
      .event("KeyUp", EvKeyUp, foundation::keyEventParams())
      .event("Change", EvChange)
      .event("Click", EvClick)
      .event("DblClick", EvDblClick)
      .event("MouseDown", EvMouseDown, foundation::mouseEventParams())
      .event("MouseMove", EvMouseMove, foundation::mouseEventParams())
      .event("MouseUp", EvMouseUp, foundation::mouseEventParams())
      .event("MouseLeave", EvMouseLeave)
      .event("MouseInto", EvMouseInto);

  // The numbers match the tests in the code: 20 and 21 are single-segment numbers, and 22 to 24
  // are the segmented formats that onKeyDown and onKeyUp move through.
  b.enumeration("skPFMaskFormatConstants",
                {{"skPFMaskFmtNone", 0},
                 {"skPFMaskFmtCapitalLetter", 1},
                 {"skPFMaskFmtCapitalLetterOnly", 2},
                 {"skPFMaskFmtSmallLetter", 3},
                 {"skPFMaskFmtSmallLetterOnly", 4},
                 {"skPFMaskFmtInteger", 20},
                 {"skPFMaskFmtDecimalFraction", 21},
                 {"skPFMaskFmtTime", 22},
                 {"skPFMaskFmtDate", 23},
                 {"skPFMaskFmtIP", 24}})
      .enumeration("skPFOrientationConstants",
                   {{"skPFOrientationNoneShow", 0}, {"skPFOrientationVertical", 1}, {"skPFOrientationHorizontal", 2}})
      .enumeration("skPFAlignmentConstants",
                   {{"skPFAlignmentLeft", 0},
                    {"skPFAlignmentRight", 1},
                    {"skPFAlignmentCenter", 2},
                    {"skPFAlignmentAverage", 3}})
      .enumeration("skPFErrorProcessingConstants",
                   {{"skPFErrProceNull", 0}, {"skPFErrProceNoChange", 1}, {"skPFErrProceRaiseEvent", 2}});
  std::vector<std::pair<std::string, std::int32_t>> ime;
  // This takes eleven names from kIMEConstNames, numbered 0 to 10.
  for (std::int32_t i = 0; i < 11; ++i) ime.emplace_back(kIMEConstNames[i], i);
  b.enumeration("skPFIMEConst", std::move(ime));
  return b.build();
}

const foundation::ClassInfo& skPatternFieldClassInfo() {
  // The class description is built on the first call and shared by every field afterwards.
  static const foundation::ClassInfo info = skPatternField::describe();
  return info;
}

const foundation::ClassInfo& skPatternField::classInfo() const { return skPatternFieldClassInfo(); }

}  // namespace skPatternFieldLib
