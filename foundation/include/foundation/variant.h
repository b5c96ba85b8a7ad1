#pragma once
// The late-binding value type: what travels through dispatch, events and the
// property bag. Booleans are True = -1 and False = 0 at the interface.

#pragma GCC visibility push(default)

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "gfx/picture.h"

namespace foundation {

class Object;
class Font;
class Variant;
using ObjectPtr = std::shared_ptr<Object>;
using FontPtr = std::shared_ptr<Font>;
// An array is held by reference: copies of a Variant share it, so a method
// given one as a by-reference argument changes the caller's array.
using ArrayPtr = std::shared_ptr<std::vector<Variant>>;
using PicturePtr = gfx::PicturePtr;

using OleColor = std::uint32_t;  // 0x00BBGGRR or 0x800000nn

// Errors raised to a caller, with the platform's numbers.
// A late-binding error: the platform's number and text (what scripts print),
// and, once late binding knows them, the class and member it happened on.
// what() is the text alone, or "Class.Member: text (number)" with them.
struct DispatchError : std::runtime_error {
  DispatchError(int errorNumber, const std::string& text)
      : std::runtime_error(text), number(errorNumber), description(text) {}
  DispatchError(const DispatchError& e, std::string ofClass, std::string ofMember)
      : std::runtime_error(ofClass + "." + ofMember + ": " + e.description + " (" + std::to_string(e.number) + ")"),
        number(e.number),
        description(e.description),
        className(std::move(ofClass)),
        member(std::move(ofMember)) {}
  int number;
  std::string description;  // the platform's text
  std::string className;    // empty until late binding names it
  std::string member;
};
inline constexpr int kErrInvalidArgument = 5;
inline constexpr int kErrOverflow = 6;
inline constexpr int kErrTypeMismatch = 13;
inline constexpr int kErrObjectNotSet = 91;  // the object behind a reference is gone
inline constexpr int kErrInvalidPropertyValue = 380;
inline constexpr int kErrNotSettableAtRunTime = 382;
inline constexpr int kErrReadOnlyProperty = 383;   // let of a get-only property
inline constexpr int kErrWriteOnlyProperty = 394;  // get of a let-only property
inline constexpr int kErrCannotCreateObject = 429;
inline constexpr int kErrNotSupported = 438;  // object doesn't support this property or method
inline constexpr int kErrWrongArgCount = 450;

enum class VarType : int {
  Empty, Bool, I2, I4, R4, R8, String, Date, Color, Picture, Font, Object, Array,
};
// The platform's name of a type ("Boolean", "Integer", "Long", ...).
const char* typeName(VarType t);

struct DateValue {
  double days = 0;  // 1899-12-30 is day 0
  friend bool operator==(const DateValue&, const DateValue&) = default;
};
struct ColorValue {
  OleColor value = 0;
  friend bool operator==(const ColorValue&, const ColorValue&) = default;
};

class Variant {
 public:
  Variant() = default;
  Variant(bool b) : v_(b) {}
  Variant(std::int16_t i) : v_(i) {}
  Variant(std::int32_t i) : v_(i) {}
  Variant(float f) : v_(f) {}
  Variant(double d) : v_(d) {}
  Variant(std::string s) : v_(std::move(s)) {}
  Variant(const char* s) : v_(std::string(s)) {}
  Variant(DateValue d) : v_(d) {}
  Variant(ColorValue c) : v_(c) {}
  // In-place, so that no conversion between the pointer types is tried while
  // Font is still incomplete (that would fix Font* -> Object* as impossible).
  Variant(PicturePtr p) : v_(std::in_place_type<PicturePtr>, std::move(p)) {}  // null: "nothing"
  Variant(FontPtr f) : v_(std::in_place_type<FontPtr>, std::move(f)) {}
  Variant(ObjectPtr o) : v_(std::in_place_type<ObjectPtr>, std::move(o)) {}
  Variant(ArrayPtr a) : v_(std::in_place_type<ArrayPtr>, std::move(a)) {}  // null: an empty array

  static Variant color(OleColor c) { return Variant(ColorValue{c}); }
  static Variant date(double days) { return Variant(DateValue{days}); }
  static Variant array(std::vector<Variant> items);

  VarType type() const { return static_cast<VarType>(v_.index()); }
  bool isEmpty() const { return type() == VarType::Empty; }

  // Coercions as the platform's late binding does them; DispatchError 13 when
  // impossible, 6 on overflow.
  bool toBool() const;
  std::int16_t toInt16() const;
  std::int32_t toInt32() const;
  float toFloat() const;
  double toDouble() const;
  std::string toString() const;
  OleColor toColor() const;
  double toDate() const;
  PicturePtr toPicture() const;  // Empty and a null picture give null
  FontPtr toFont() const;
  ObjectPtr toObject() const;
  // The array itself (shared, never null); Empty gives a fresh empty one.
  ArrayPtr toArray() const;
  // The value as the given type (DispatchError when it cannot be).
  Variant convertTo(VarType t) const;

  // Equal values: Booleans, numbers and dates by their numeric value (so
  // True equals -1 whatever the integer width), colours by their 32 bits,
  // strings exactly, objects and pictures by identity (Empty equals a null
  // one), fonts by their attributes, arrays element by element. What the property bag uses for "equal
  // to its default".
  bool sameAs(const Variant& other) const;

  const auto& raw() const { return v_; }

 private:
  std::variant<std::monostate, bool, std::int16_t, std::int32_t, float, double, std::string,
               DateValue, ColorValue, PicturePtr, FontPtr, ObjectPtr, ArrayPtr>
      v_;
};

// Booleans as the interface sees them.
constexpr std::int16_t kTrue = -1;
constexpr std::int16_t kFalse = 0;

// Equal but for the case of ASCII letters, as the platform compares names
// (members, classes) and the words "True" and "False".
bool equalsNoCase(std::string_view a, std::string_view b);

}  // namespace foundation

#pragma GCC visibility pop
