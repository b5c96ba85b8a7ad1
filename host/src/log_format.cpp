/*
 * Turns variant values and calls into one-line text: logValue visits each variant alternative,
 * logQuote quotes and escapes strings, and logCall joins a name with its argument values. Floating
 * values use the shortest text that reads back the same, dates show as calendar text, and arrays
 * and objects are written in words.
 */
#include "host/log_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "foundation/font.h"
#include "foundation/type_info.h"
#include "win/dates.h"

namespace host {
namespace {

template <class F>
std::string shortest(F v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// floor keeps the fraction non-negative even before day zero. A fraction that rounds to 0 or to a
// full 86400 seconds prints the date alone, so a time just short of midnight still shows the day
// of whole, not the next one.
std::string dateText(double days) {
  const double whole = std::floor(days);
  const auto ymd = win::toYearMonthDay(whole);
  char buf[48];
  const long secs = std::lround((days - whole) * 86400.0);
  // A fraction of 0.25 gives 21600 seconds and prints 06:00:00.
  if (secs == 0 || secs >= 86400)
    std::snprintf(buf, sizeof buf, "date %04d-%02d-%02d", ymd.year, ymd.month, ymd.day);
  else
    std::snprintf(buf, sizeof buf, "date %04d-%02d-%02d %02ld:%02ld:%02ld", ymd.year, ymd.month, ymd.day,
                  secs / 3600, secs / 60 % 60, secs % 60);
  return buf;
}

}  // namespace

std::string logQuote(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    switch (c) {
      // Only the quote, backslash, newline, carriage return and tab are escaped; every other byte,
      // UTF-8 included, is copied as it is.
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

std::string logValue(const foundation::Variant& v) {
  struct Visit {
    std::string operator()(std::monostate) const { return "empty"; }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(std::int16_t i) const { return std::to_string(i); }
    std::string operator()(std::int32_t i) const { return std::to_string(i); }
    std::string operator()(float f) const { return shortest(f); }
    std::string operator()(double d) const { return shortest(d); }
    std::string operator()(const std::string& s) const { return logQuote(s); }
    std::string operator()(foundation::DateValue d) const { return dateText(d.days); }
    // A colour prints as a decimal number, not in the &H form of form files.
    std::string operator()(foundation::ColorValue c) const { return std::to_string(c.value); }
    std::string operator()(const gfx::PicturePtr& p) const {
      if (!p) return "nothing";
      // Width and height are joined by the multiplication sign U+00D7.
      return "picture " + std::to_string(p->pixelWidth()) + "\u00D7" + std::to_string(p->pixelHeight());
    }
    std::string operator()(const foundation::FontPtr& f) const {
      if (!f) return "nothing";
      std::string s = "font " + logQuote(f->name()) + " " + shortest(f->size());
      if (f->bold()) s += " bold";
      if (f->italic()) s += " italic";
      return s;
    }
    // As a script writes it: array "a" "b" end.
    std::string operator()(const foundation::ArrayPtr& a) const {
      std::string s = "array";
      if (a)
        for (const foundation::Variant& item : *a) s += " " + std::visit(*this, item.raw());
      return s + " end";
    }
    std::string operator()(const foundation::ObjectPtr& o) const {
      if (!o) return "nothing";
      // The object's Name property is preferred; if reading it throws, the class name is shown.
      try {
        return "object " + foundation::getProperty(*o, "Name").toString();
      } catch (const std::exception&) {
        return "object " + o->classInfo().name;
      }
    }
  };
  return std::visit(Visit{}, v.raw());
}

std::string logCall(std::string_view name, std::span<const foundation::Variant> args) {
  std::string s(name);
  // With no arguments the name stands bare: "Refresh" with no arguments stays "Refresh", while
  // "Move" with 1 and 2.5 gives "Move(1, 2.5)".
  if (args.empty()) return s;
  s += '(';
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i) s += ", ";
    s += logValue(args[i]);
  }
  return s + ')';
}

}  // namespace host
