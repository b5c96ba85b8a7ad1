#include "sdlfront/event_log.h"

#include <charconv>
#include <cstdio>
#include <type_traits>
#include <variant>

#include "foundation/font.h"
#include "gfx/picture.h"
#include "win/dates.h"

namespace sdlfront {

namespace {

template <class F>
std::string shortest(F v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec != std::errc{}) return "0";
  return std::string(buf, end);
}

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += c;
    }
  }
  return out + "\"";
}

std::string dateText(double days) {
  const win::YearMonthDay d = win::toYearMonthDay(days);
  char buf[32];
  std::snprintf(buf, sizeof buf, "date %04d-%02d-%02d", d.year, d.month, d.day);
  return buf;
}

}  // namespace

std::string logValue(const foundation::Variant& v) {
  return std::visit(
      [](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::monostate>)
          return "Empty";
        else if constexpr (std::is_same_v<T, bool>)
          return x ? "True" : "False";
        else if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::int32_t>)
          return std::to_string(x);
        else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
          return shortest(x);
        else if constexpr (std::is_same_v<T, std::string>)
          return quoted(x);
        else if constexpr (std::is_same_v<T, foundation::DateValue>)
          return dateText(x.days);
        else if constexpr (std::is_same_v<T, foundation::ColorValue>)
          return std::to_string(x.value);
        else if constexpr (std::is_same_v<T, foundation::PicturePtr>) {
          if (!x) return "nothing";
          return "picture " + std::to_string(x->pixelWidth()) + "\u00d7" +
                 std::to_string(x->pixelHeight());
        } else if constexpr (std::is_same_v<T, foundation::FontPtr>) {
          if (!x) return "nothing";
          std::string s = "font " + quoted(x->name()) + " " + shortest(x->size());
          if (x->bold()) s += " bold";
          if (x->italic()) s += " italic";
          return s;
        } else {
          return x ? "object" : "nothing";
        }
      },
      v.raw());
}

std::string eventLine(std::string_view control, std::string_view event,
                      std::span<const foundation::Variant> args) {
  std::string line = "event ";
  line.append(control).append(".").append(event);
  if (!args.empty()) {
    line += "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
      if (i) line += ", ";
      line += logValue(args[i]);
    }
    line += ")";
  }
  return line;
}

}  // namespace sdlfront
