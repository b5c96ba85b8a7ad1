#pragma once
// The masked edit box's formats without any window: the fixed-point number
// type, the range grammar and the number renderings, how a Value text is
// split into segments and composed back, the key filters, the normalisation
// after a change and on leaving a segment, stepping and pasting. The control
// (skPatternField.h) owns the segments and calls these; everything here is
// a pure function of its arguments, so it is tested with tables.

#pragma GCC visibility push(default)

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skPatternFieldLib {

enum skPFMaskFormatConstants : std::int32_t {
  skPFMaskFmtNone = 0,
  skPFMaskFmtCapitalLetter = 1,
  skPFMaskFmtCapitalLetterOnly = 2,
  skPFMaskFmtSmallLetter = 3,
  skPFMaskFmtSmallLetterOnly = 4,
  skPFMaskFmtInteger = 20,
  skPFMaskFmtDecimalFraction = 21,
  skPFMaskFmtTime = 22,
  skPFMaskFmtDate = 23,
  skPFMaskFmtIP = 24,
};

enum skPFOrientationConstants : std::int32_t {
  skPFOrientationNoneShow = 0,
  skPFOrientationVertical = 1,
  skPFOrientationHorizontal = 2,
};

enum skPFAlignmentConstants : std::int32_t {
  skPFAlignmentLeft = 0,
  skPFAlignmentRight = 1,
  skPFAlignmentCenter = 2,
  skPFAlignmentAverage = 3,
};

enum skPFErrorProcessingConstants : std::int32_t {
  skPFErrProceNull = 0,
  skPFErrProceNoChange = 1,
  skPFErrProceRaiseEvent = 2,
};

// skPFIMEConst: its member names hold blanks, so the type library lists them
// as text (kIMEConstNames); the values are 0..10 in that order.
inline constexpr const char* kIMEConstNames[] = {
    "No Operation",  "On",           "OFF",           "DISABLE",    "DBCS HIRAGANA", "DBCS KATAKANA",
    "SBCS KATAKANA", "DBCS ALPHABET", "CBCS ALPHABET", "DBCS HANGUL", "SBCS HANGUL"};

namespace pattern {

// A signed 64-bit count of ten-thousandths: -922,337,203,685,477.5808 to
// 922,337,203,685,477.5807. Arithmetic reports overflow instead of wrapping.
class Fixed4 {
 public:
  static constexpr std::int64_t kScale = 10000;
  constexpr Fixed4() = default;
  static constexpr Fixed4 fromRaw(std::int64_t raw) { return Fixed4(raw); }
  static std::optional<Fixed4> fromInteger(std::int64_t v);
  // Digits with an optional leading "-", "," between integer digits and one
  // "."; blanks around it. More than four decimals round half to even.
  // nullopt for anything else and for values past the limits.
  static std::optional<Fixed4> parse(std::string_view text);
  // From a single-precision property (Step), rounded to four decimals.
  static std::optional<Fixed4> fromFloat(double v);
  constexpr std::int64_t raw() const { return raw_; }
  // The value written plainly: "-7", "1.25", "0.5".
  std::string plain() const;
  // The integer nearest to the value, halves to even.
  std::int64_t roundedInteger() const;
  std::optional<Fixed4> plus(Fixed4 o) const;
  std::optional<Fixed4> minus(Fixed4 o) const;
  friend constexpr auto operator<=>(Fixed4, Fixed4) = default;

 private:
  constexpr explicit Fixed4(std::int64_t raw) : raw_(raw) {}
  std::int64_t raw_ = 0;
};

// Plain digits with an optional leading "-", "," thousands separators and
// one "." (the texts the field calls numeric).
bool isNumeric(std::string_view text);

// A text read as a 32-bit integer: numeric, rounded half to even, inside the
// 32-bit range.
std::optional<std::int32_t> toInt32(std::string_view text);

// How integers and decimals are shown: "#", "#,###", "0.00", "#,##0.0000".
struct DisplayFormat {
  bool grouping = false;
  int decimals = -1;  // -1: an integer format ("#" / "#,###")
  std::string text() const;
  // The fixed-point value rendered: integers give "" for 0; decimals have at
  // least one integer digit, the "." and exactly `decimals` decimals.
  std::string render(Fixed4 v) const;
  friend bool operator==(const DisplayFormat&, const DisplayFormat&) = default;
};

// The range of an integer or decimal field as FormatString gives it.
struct NumberRange {
  std::string minText, maxText;  // RangeText(0), RangeText(1), as written
  Fixed4 min, max;               // read in the fixed-point type
  bool useThousands = false;
  DisplayFormat display;
  bool contains(Fixed4 v) const { return min <= v && v <= max; }
};

// The number format of a format (20 or 21), as the Value setter and the
// field's default FormatString know it.
std::string defaultFormatString(std::int32_t maskFormat);
// Parses "min;max" for format 20 (32-bit bounds) or 21 (fixed-point bounds);
// nullopt when the range is invalid and must be ignored.
std::optional<NumberRange> parseRange(std::string_view formatString, std::int32_t maskFormat);
// FormatString of a text format: the text limit (0 none), nullopt to ignore,
// or -1 for a negative limit (the edit's invalid-value error).
std::optional<std::int32_t> parseTextLimit(std::string_view formatString);

// --- formats -------------------------------------------------------------------
int segmentCount(std::int32_t maskFormat);
bool isTextFormat(std::int32_t maskFormat);
bool isKnownFormat(std::int32_t maskFormat);
// Maximum of segment i as text ("" for one-segment formats: the range).
std::string segmentMax(std::int32_t maskFormat, int i);
// The text limit of segment i for the multi-segment formats (0 otherwise).
int segmentLimit(std::int32_t maskFormat, int i);
std::string separatorOf(std::int32_t maskFormat);

struct Today {
  int year = 2000, month = 1, day = 1;
};

// The case rule of a text format applied to a whole text.
std::string applyCaseRule(std::int32_t maskFormat, std::string_view text);

// What the Value setter does with a text.
struct ValueLet {
  bool accepted = false;
  std::string text;                   // after the empty replacement
  std::vector<std::string> segments;  // what the segments get when accepted
};
ValueLet letValue(std::int32_t maskFormat, std::string_view text, const NumberRange* range, Today today);
// The segments of the empty value (ErrorProcessing 0).
std::vector<std::string> emptySegments(std::int32_t maskFormat, Today today);
// The value text composed from the segments.
std::string composeValue(std::int32_t maskFormat, const std::vector<std::string>& segments);

bool isValidDate(std::string_view year, std::string_view month, std::string_view day);
int daysOfMonth(std::string_view year, std::string_view month);  // 0 when unreadable

// --- keys ------------------------------------------------------------------------
// A segment as a key filter sees it: its text, selection and neighbours.
struct SegmentView {
  std::int32_t maskFormat = 0;
  int index = 0;
  std::vector<std::string> segments;  // all segment texts (index into it)
  int selStart = 0, selLength = 0;    // characters
  const NumberRange* range = nullptr;
  bool autoTab = true;
};

// The segment's text with its selection replaced by s.
std::string insertAtSelection(const SegmentView& v, std::string_view s);

enum class KeyMove {
  None,
  NextSegment,      // focus to segment index + 1
  TabEnd,           // send Tab then End
  BackIntoPrevious, // focus to index - 1, drop its last character, caret at end
};
struct KeyPressResult {
  std::int16_t key = 0;  // the key that goes on to the edit (0 refused)
  std::optional<bool> keyAccepted;  // set when the filter decided it
  KeyMove move = KeyMove::None;
  std::optional<std::string> setText;  // the minus sign: text replaced, caret at the end
  bool passedToNumber = false;          // DigitTyped
};
// The filter of one character key (after Enter and Ctrl+V are handled).
KeyPressResult filterKeyPress(const SegmentView& v, std::int16_t key);

// The digits of a decimal with their "." put before the last `decimals`
// digits (every "." and "," dropped first; a leading "-" kept).
std::string placeDecimalPoint(std::string_view text, int decimals);

// --- change handling and focus exit -------------------------------------------
struct Normalised {
  std::string text;  // the segment's new text
  int caret = 0;
  std::string value;  // V (for one-segment formats)
  bool limitReached = false;  // a text format filled its limit (AutoTab moves on)
};
// One-segment formats (0..4, 20, 21): the segment's text after a change.
// `caret` is the caret before; `digitTyped` as the key filter left it.
Normalised normaliseSingle(std::int32_t maskFormat, std::string_view text, int caret, bool digitTyped,
                           const NumberRange* range, std::int32_t textLimit);
// The text of segment i of a time, date or address when it loses the focus.
std::string normaliseOnExit(std::int32_t maskFormat, int i, std::string_view text, std::int32_t doubleDigit,
                            Today today);

// --- stepping --------------------------------------------------------------------
// The new text of segment k after one step up or down, nullopt for none.
// `step` is the fixed-point Step (a whole number for formats other than 21).
std::optional<std::string> stepSegment(std::int32_t maskFormat, int k, const std::vector<std::string>& segments,
                                       bool up, Fixed4 step, const NumberRange* range, bool wrap);
// The step the formats use: decimals the Step itself, the others whole numbers
// (Step rounded half to even).
Fixed4 stepAmount(std::int32_t maskFormat, float step);

// --- pasting ---------------------------------------------------------------------
struct PastePlan {
  enum Kind { Nothing, InsertText, ReplaceSegments, Unreadable } kind = Nothing;
  std::string text;                   // InsertText
  std::vector<std::string> segments;  // ReplaceSegments
};
// What pasting `clip` does; `field` is segment 0 with its selection.
PastePlan planPaste(const SegmentView& field, std::string_view clip, Today today);

}  // namespace pattern
}  // namespace skPatternFieldLib

#pragma GCC visibility pop
