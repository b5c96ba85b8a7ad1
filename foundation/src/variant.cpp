#include "foundation/variant.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "foundation/font.h"
#include "gfx/geometry.h"
#include "dates/dates.h"

namespace foundation {
namespace {

[[noreturn]] void typeMismatch() { throw DispatchError(kErrTypeMismatch, "Type mismatch"); }
[[noreturn]] void overflow() { throw DispatchError(kErrOverflow, "Overflow"); }

// Spaces at both ends are ignored when a string is read as a number or a date, so " 12 " reads as
// 12.
std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// A number as late binding reads it from a string: decimal or real, "&H..."
// hexadecimal (a trailing "&" allowed, read as a 32-bit pattern like the
// platform does), or True/False. Type mismatch otherwise.
double numberFromString(const std::string& str) {
  std::string_view s = trim(str);
  // The words are matched in any case before any number parsing, so "true" gives -1.
  if (equalsNoCase(s, "True")) return -1;
  if (equalsNoCase(s, "False")) return 0;
  if (s.size() > 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h')) {
    std::string_view h = s.substr(2);
    // One trailing '&' is dropped; more than eight hex digits cannot fit 32 bits and mismatch.
    if (!h.empty() && h.back() == '&') h.remove_suffix(1);
    if (h.empty() || h.size() > 8) typeMismatch();
    std::uint32_t v = 0;
    auto [p, ec] = std::from_chars(h.data(), h.data() + h.size(), v, 16);
    // from_chars must consume every digit, so a sign or a stray letter, as in "&H1G", is a
    // mismatch.
    if (ec != std::errc() || p != h.data() + h.size()) typeMismatch();
    // Up to four digits read as a 16-bit pattern, more as a 32-bit one.
    if (h.size() <= 4) return static_cast<double>(static_cast<std::int16_t>(v));
    // Where four digits such as "&HFFFF" give -1, five to eight are signed 32-bit: "&H0FFFF" gives
    // 65535 and "&H8000000F" gives -2147483633.
    return static_cast<double>(static_cast<std::int32_t>(v));
  }
  // A string that is empty or all spaces fails here, after trimming.
  if (s.empty()) typeMismatch();
  std::string copy(s);
  char* end = nullptr;
  // The whole trimmed text must be consumed: "12abc" mismatches, and a NaN result is refused too.
  double d = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || std::isnan(d)) typeMismatch();
  // A value beyond double's range, such as "1e400", reads as infinity and raises overflow instead
  // of mismatch.
  if (std::isinf(d)) overflow();
  return d;
}

template <class I>
I toInteger(double d) {
  if (std::isnan(d)) overflow();
  double r = std::nearbyint(d);  // halves to even
  // The range test is on the rounded value: 32767.4 fits a 16-bit integer, but 32767.5 rounds to
  // 32768 and overflows.
  if (r < static_cast<double>(std::numeric_limits<I>::min()) ||
      r > static_cast<double>(std::numeric_limits<I>::max()))
    overflow();
  return static_cast<I>(r);
}

std::string shortest(double d) {
  char buf[64];
  // to_chars without a format gives the shortest text that reads back to the same value: 0.1
  // prints "0.1" and 1e21 prints "1e+21".
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, d);
  if (ec != std::errc()) return "0";
  return std::string(buf, p);
}
std::string shortest(float f) {
  // The float overload keeps float precision, so 0.1f prints "0.1" rather than its longer double
  // expansion.
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, f);
  if (ec != std::errc()) return "0";
  return std::string(buf, p);
}

// The kinds that sameAs compares by value; dates and colours count as numbers here.
bool isNumeric(VarType t) {
  switch (t) {
    case VarType::Bool: case VarType::I2: case VarType::I4: case VarType::R4:
    case VarType::R8: case VarType::Date: case VarType::Color:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool equalsNoCase(std::string_view a, std::string_view b) {
  // Strings of different lengths are unequal without any byte being looked at; otherwise each byte
  // pair is compared after tolower.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

const char* typeName(VarType t) {
  switch (t) {
    case VarType::Empty: return "Empty";
    case VarType::Bool: return "Boolean";
    case VarType::I2: return "Integer";
    case VarType::I4: return "Long";
    case VarType::R4: return "Single";
    case VarType::R8: return "Double";
    case VarType::String: return "String";
    case VarType::Date: return "Date";
    case VarType::Color: return "OLE_COLOR";
    case VarType::Picture: return "Picture";
    case VarType::Font: return "Font";
    case VarType::Object: return "Object";
    case VarType::Array: return "Array";
  }
  return "Unknown";
}

bool Variant::toBool() const {
  switch (type()) {
    case VarType::Empty: return false;
    case VarType::Bool: return std::get<bool>(v_);
    // A string is read as a number, so "0" is False and "-1" or "2.5" are True, while text that is
    // no number mismatches.
    case VarType::String: return numberFromString(std::get<std::string>(v_)) != 0;
    // The reference kinds raise 13 rather than testing for null.
    case VarType::Picture: case VarType::Font: case VarType::Object: case VarType::Array: typeMismatch();
    default: return toDouble() != 0;
  }
}

std::int16_t Variant::toInt16() const {
  switch (type()) {
    case VarType::I2: return std::get<std::int16_t>(v_);
    // A colour goes through its signed 32-bit value, so a system colour such as 0x8000000F is
    // negative and overflows a 16-bit integer.
    case VarType::Color: return toInteger<std::int16_t>(static_cast<double>(toInt32()));
    default: return toInteger<std::int16_t>(toDouble());
  }
}

std::int32_t Variant::toInt32() const {
  switch (type()) {
    case VarType::I4: return std::get<std::int32_t>(v_);
    case VarType::I2: return std::get<std::int16_t>(v_);
    // A colour is a Long with the same 32 bits (system colours are negative).
    case VarType::Color: return static_cast<std::int32_t>(std::get<ColorValue>(v_).value);
    default: return toInteger<std::int32_t>(toDouble());
  }
}

float Variant::toFloat() const {
  double d = toDouble();
  // Only a finite value beyond float's range overflows: 1e39 raises 6.
  if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
    overflow();
  return static_cast<float>(d);
}

double Variant::toDouble() const {
  switch (type()) {
    case VarType::Empty: return 0;
    case VarType::Bool: return std::get<bool>(v_) ? -1.0 : 0.0;
    case VarType::I2: return std::get<std::int16_t>(v_);
    case VarType::I4: return std::get<std::int32_t>(v_);
    case VarType::R4: return static_cast<double>(std::get<float>(v_));
    case VarType::R8: return std::get<double>(v_);
    case VarType::String: return numberFromString(std::get<std::string>(v_));
    case VarType::Date: return std::get<DateValue>(v_).days;
    // A colour converts as its unsigned 32-bit value, so 0x8000000F gives 2147483663 here but a
    // negative number in toInt32.
    case VarType::Color: return static_cast<double>(std::get<ColorValue>(v_).value);
    case VarType::Picture: case VarType::Font: case VarType::Object: case VarType::Array: typeMismatch();
  }
  typeMismatch();
}

std::string Variant::toString() const {
  switch (type()) {
    case VarType::Empty: return "";
    case VarType::Bool: return std::get<bool>(v_) ? "True" : "False";
    case VarType::I2: return std::to_string(std::get<std::int16_t>(v_));
    case VarType::I4: return std::to_string(std::get<std::int32_t>(v_));
    case VarType::R4: return shortest(std::get<float>(v_));
    case VarType::R8: return shortest(std::get<double>(v_));
    case VarType::String: return std::get<std::string>(v_);
    case VarType::Date: {
      double d = std::get<DateValue>(v_).days;
      std::string s = dates::formatShortDate(d);
      // Only a fractional day adds a time: 45000.5 prints the short date followed by " 12:00:00",
      // and a whole day prints the date alone.
      double frac = d - std::floor(d);
      if (frac > 0) {
        // The fraction is rounded to whole seconds: 0.25 of a day gives 21600 seconds, printed as
        // " 6:00:00".
        int secs = gfx::roundHalfEven(frac * 86400.0);
        char buf[48];
        std::snprintf(buf, sizeof buf, " %d:%02d:%02d", secs / 3600, secs / 60 % 60, secs % 60);
        s += buf;
      }
      return s;
    }
    case VarType::Color: return std::to_string(std::get<ColorValue>(v_).value);
    case VarType::Picture: {
      // The default member of a picture is its handle.
      const auto& p = std::get<PicturePtr>(v_);
      // A null picture prints "0".
      return std::to_string(p ? p->handle() : 0u);
    }
    case VarType::Font: {
      const auto& f = std::get<FontPtr>(v_);
      // A null font has no name to give and mismatches, unlike a null picture.
      if (!f) typeMismatch();
      return f->name();  // the default member of a font is its name
    }
    case VarType::Object: case VarType::Array: typeMismatch();
  }
  typeMismatch();
}

OleColor Variant::toColor() const {
  switch (type()) {
    case VarType::Color: return std::get<ColorValue>(v_).value;
    // The integer kinds keep their bit pattern: -2147483633 becomes 0x8000000F, and True becomes
    // 0xFFFFFFFF.
    case VarType::I2: case VarType::I4: case VarType::Bool:
      return static_cast<OleColor>(toInt32());
    default: {
      double d = toDouble();
      if (std::isnan(d)) overflow();
      double r = std::nearbyint(d);
      // Either a Long or the unsigned 32-bit value (2147483663 for &H8000000F&).
      if (r < -2147483648.0 || r > 4294967295.0) overflow();
      // A negative value is taken as a signed Long and reinterpreted, so -1.0 gives 0xFFFFFFFF,
      // while 2147483663.0 is stored directly.
      if (r < 0) return static_cast<OleColor>(static_cast<std::int32_t>(r));
      return static_cast<OleColor>(r);
    }
  }
}

double Variant::toDate() const {
  switch (type()) {
    case VarType::Date: return std::get<DateValue>(v_).days;
    case VarType::String: {
      // Strings are handed to the date parser after trimming, and anything it rejects is a
      // mismatch.
      auto d = dates::parseDate(trim(std::get<std::string>(v_)));
      if (!d) typeMismatch();
      return *d;
    }
    // A colour never converts to a date.
    case VarType::Color: typeMismatch();
    // Other kinds use their numeric value as days: 1.5 is noon of day 1.
    default: return toDouble();
  }
}

PicturePtr Variant::toPicture() const {
  switch (type()) {
    case VarType::Empty: return nullptr;
    case VarType::Picture: return std::get<PicturePtr>(v_);
    case VarType::Object:
      // An Object holding null stands for Nothing and gives a null picture; any real object
      // mismatches.
      if (!std::get<ObjectPtr>(v_)) return nullptr;  // Nothing
      typeMismatch();
    default: typeMismatch();
  }
}

FontPtr Variant::toFont() const {
  switch (type()) {
    case VarType::Empty: return nullptr;
    case VarType::Font: return std::get<FontPtr>(v_);
    case VarType::Object: {
      const auto& o = std::get<ObjectPtr>(v_);
      if (!o) return nullptr;
      // An object that really is a Font is accepted through a dynamic cast; any other object
      // mismatches.
      if (auto f = std::dynamic_pointer_cast<Font>(o)) return f;
      typeMismatch();
    }
    default: typeMismatch();
  }
}

ObjectPtr Variant::toObject() const {
  switch (type()) {
    case VarType::Empty: return nullptr;
    case VarType::Object: return std::get<ObjectPtr>(v_);
    // A font is an object, so it converts upward unchanged.
    case VarType::Font: return std::get<FontPtr>(v_);
    case VarType::Picture:
      // Only a null picture converts to Nothing; a real picture does not count as an Object here.
      if (!std::get<PicturePtr>(v_)) return nullptr;
      typeMismatch();
    default: typeMismatch();
  }
}

Variant Variant::array(std::vector<Variant> items) {
  return Variant(std::make_shared<std::vector<Variant>>(std::move(items)));
}

ArrayPtr Variant::toArray() const {
  switch (type()) {
    case VarType::Empty: return std::make_shared<std::vector<Variant>>();
    case VarType::Array: {
      const auto& a = std::get<ArrayPtr>(v_);
      // A held null array reads as a fresh empty one, so callers never see null. Changes made to
      // that fresh vector do not reach this Variant.
      return a ? a : std::make_shared<std::vector<Variant>>();
    }
    default: typeMismatch();
  }
}

Variant Variant::convertTo(VarType t) const {
  // The same type gives back a copy; for an array, the copy shares the vector.
  if (t == type()) return *this;
  switch (t) {
    case VarType::Empty: return Variant();
    case VarType::Bool: return Variant(toBool());
    case VarType::I2: return Variant(toInt16());
    case VarType::I4: return Variant(toInt32());
    case VarType::R4: return Variant(toFloat());
    case VarType::R8: return Variant(toDouble());
    case VarType::String: return Variant(toString());
    case VarType::Date: return Variant::date(toDate());
    case VarType::Color: return Variant::color(toColor());
    case VarType::Picture: return Variant(toPicture());
    case VarType::Font: return Variant(toFont());
    case VarType::Object: return Variant(toObject());
    case VarType::Array: return Variant(toArray());
  }
  typeMismatch();
}

bool Variant::sameAs(const Variant& other) const {
  VarType a = type(), b = other.type();
  if (isNumeric(a) && isNumeric(b)) {
    // With a colour on either side, both sides are compared as 32-bit colours: a Long of
    // -2147483633 equals the colour 0x8000000F.
    if (a == VarType::Color || b == VarType::Color) {
      try {
        return toColor() == other.toColor();
      } catch (const DispatchError&) {
        // A value that cannot be a colour, such as a date beyond 32 bits, is simply unequal rather
        // than an error.
        return false;
      }
    }
    // Otherwise values are compared as doubles: True equals the Integer -1, and the date 0 equals
    // False.
    return toDouble() == other.toDouble();
  }
  auto isNull = [](const Variant& v) {
    switch (v.type()) {
      case VarType::Empty: return true;
      case VarType::Picture: return !std::get<PicturePtr>(v.v_);
      case VarType::Font: return !std::get<FontPtr>(v.v_);
      case VarType::Object: return !std::get<ObjectPtr>(v.v_);
      default: return false;
    }
  };
  bool aRef = a == VarType::Empty || a == VarType::Picture || a == VarType::Font ||
              a == VarType::Object;
  bool bRef = b == VarType::Empty || b == VarType::Picture || b == VarType::Font ||
              b == VarType::Object;
  // Empty and the null forms of picture, font and object all count as equal to one another; an
  // array is not part of this group.
  if (aRef && bRef && isNull(*this) && isNull(other)) return true;
  if (a == VarType::String && b == VarType::String)
    return std::get<std::string>(v_) == std::get<std::string>(other.v_);
  if (a == VarType::Picture && b == VarType::Picture)
    return std::get<PicturePtr>(v_) == std::get<PicturePtr>(other.v_);
  if (a == VarType::Font && b == VarType::Font) {
    const auto& x = std::get<FontPtr>(v_);
    const auto& y = std::get<FontPtr>(other.v_);
    // Fonts compare by spec, so two distinct fonts with equal attributes are the same, and a null
    // font on one side only is unequal.
    return x && y && x->spec() == y->spec();
  }
  if ((a == VarType::Object || a == VarType::Font) && (b == VarType::Object || b == VarType::Font))
    return toObject() == other.toObject();
  if (a == VarType::Array && b == VarType::Array) {
    // Arrays compare element by element through sameAs, so an Integer 1 and a Long 1 in the same
    // position match.
    const ArrayPtr x = toArray(), y = other.toArray();
    if (x->size() != y->size()) return false;
    for (std::size_t i = 0; i < x->size(); ++i)
      if (!(*x)[i].sameAs((*y)[i])) return false;
    return true;
  }
  // Any other pairing, such as a string against a number, is unequal: "1" is not the same as 1.
  return false;
}

}  // namespace foundation
