/*
 * Drives one masked field from fuzz bytes. The first three bytes pick MaskFormat, ErrorProcessing
 * and Orientation. Up to 63 steps follow, each chosen by a byte mod 9: a typed key, a Value or
 * FormatString text, a spin step, a paste, a focus move between segments, or a new Step. After
 * every step the harness settles. The focus then moves to a second field, and shapeFault checks
 * that Value reads back in the format's shape.
 */
#include "field_steps.h"

#include <memory>
#include <vector>

#include "control_testing/harness.h"
#include "dates/dates.h"
#include "host/stock_controls.h"
#include "skPatternField/skPatternField.h"

namespace skPatternFieldLib::fuzz {
namespace {

using namespace pattern;

// byte() returns 0 once the input is used up and stops advancing, so a short input reads as
// trailing zeros instead of ending the run early.
struct Reader {
  const std::uint8_t* p;
  std::size_t n;
  std::uint8_t byte() {
    if (n == 0) return 0;
    --n;
    return *p++;
  }
  bool more() const { return n > 0; }
  // Joins 0 to 5 pieces, with both the count and each piece chosen by a byte. Empty texts,
  // separators, digits and long numbers are therefore all reachable.
  std::string text() {
    static const char* const pieces[] = {"0", "1", "9", "-", ".", ",", ":", ";", " ", "a", "Z", "255",
                                         "2024", "12", "31", "00", "922337203685477.5808", "99999", "1,000",
                                         "2,147,483,648", "-0", "23:59:59", "2024-02-29", "1.2.3.4", "中"};
    std::string s;
    const int k = byte() % 6;
    for (int i = 0; i < k; ++i) s += pieces[byte() % (sizeof pieces / sizeof *pieces)];
    return s;
  }
};

// Returns "" when Value fits. Formats 0 to 4 and unknown formats are not checked.
std::string shapeFault(skPatternField& f) {
  const std::string v = f.Value();
  const std::int32_t m = f.MaskFormat();
  if (m == skPFMaskFmtInteger || m == skPFMaskFmtDecimalFraction) {
    const auto r = parseRange(f.FormatString(), m);
    const auto n = Fixed4::parse(v);
    if (!r || !n) return "not a number: " + v;
    // The empty value 0 stands even outside the range (ErrorProcessing 0).
    if (!r->contains(*n) && *n != Fixed4()) return "out of range: " + v + " in " + f.FormatString();
  } else if (m == skPFMaskFmtTime) {
    if (!dates::parseTime(v)) return "not a time: " + v;
  } else if (m == skPFMaskFmtDate) {
    if (!dates::parseDate(v)) return "not a date: " + v;
  } else if (m == skPFMaskFmtIP) {
    // An address is checked by giving Value back to letValue with no range; it must be accepted.
    if (!letValue(m, v, nullptr, Today{}).accepted) return "not an address: " + v;
  }
  return "";
}

}  // namespace

std::string runFieldSteps(const std::uint8_t* data, std::size_t size) {
  control_testing::FormHarness h{{&skPatternFieldClassInfo()}};
  host::registerStockControls(h.registry);
  auto& site = h.form->create("pf", "skPatternField", gfx::Rect::xywh(10, 10, 160, 22));
  h.form->create("other", "skPatternField", gfx::Rect::xywh(10, 60, 160, 22));
  auto& f = static_cast<skPatternField&>(site.control());
  Reader in{data, size};
  // The list holds 13 entries, so byte % 13 reaches every one, including the unknown formats 7, -1
  // and 99.
  static const std::int32_t formats[] = {0, 1, 2, 3, 4, 20, 21, 22, 23, 24, 7, -1, 99};
  f.setMaskFormat(formats[in.byte() % 13]);
  f.setErrorProcessing(in.byte() % 3);
  f.setOrientation(in.byte() % 3);
  // sizeof keys - 1 leaves out the terminating NUL. The \b and \r entries are sent as {BS} and
  // {ENTER}.
  static const char keys[] = "0123456789-. :ab\b\r";
  int steps = 0;
  // The pre-increment stops the loop after 63 actions, however long the input is.
  while (in.more() && ++steps < 64) {
    try {
      switch (in.byte() % 9) {
        case 0:
        case 1: {
          const char k = keys[in.byte() % (sizeof keys - 1)];
          h.windows.sendKeys(k == '\b' ? std::string("{BS}") : k == '\r' ? std::string("{ENTER}") : std::string(1, k));
          break;
        }
        case 2: f.setValue(in.text()); break;
        case 3: f.setFormatString(in.text()); break;
        case 4: f.StepUp(); break;
        case 5: f.StepDown(); break;
        case 6:
          h.windows.setClipboardText(in.text());
          h.windows.sendKeys(in.byte() % 2 ? "^v" : "+{INSERT}");
          break;
        case 7: {
          // std::max(1, ...) keeps the modulo defined when there are no segments; segment() may
          // then return null, which is tested.
          const int i = in.byte() % std::max(1, f.segmentCountNow());
          if (auto s = f.segment(i)) h.windows.setFocus(s->site().surface().hWnd());
          break;
        }
        // Gives Step one of -1.5, -0.5, 0.5 up to 4.5, so negative and fractional steps are
        // exercised.
        default: f.setStep(static_cast<float>(in.byte() % 7) - 1.5F); break;
      }
    } catch (const foundation::DispatchError&) {
      // a negative text limit: the caller's error, nothing changed
    }
    h.settle();
  }
  // Moving the focus to the other field makes the field run its leave handling, which enforces the
  // range, before the shape check.
  h.windows.setFocus(h.form->find("other")->hwnd());
  h.settle();
  return shapeFault(f);
}

}  // namespace skPatternFieldLib::fuzz
