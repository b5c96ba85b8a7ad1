/*
 * Tests of Variant, the dynamically typed value used by late binding. They cover coercions between
 * numbers, strings, booleans, dates, colours and object references, and the error numbers raised
 * when a coercion cannot succeed. They also cover value comparison with sameAs, the shared array
 * type and ASCII-only case-insensitive string comparison. Each case table runs in a loop that
 * reports the failing entry.
 */
#include "foundation/variant.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/font.h"

namespace foundation {
namespace {

// Returns the DispatchError's number, or 0 when the call raises nothing.
int errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const DispatchError& e) {
    return e.number;
  }
  return 0;
}

TEST(Variant, CoercesAsLateBindingDoes) {
  // True converts to -1, and strings are trimmed before parsing. A double converts to an integer
  // by rounding halves to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(Variant(true).toInt16(), -1);
  EXPECT_EQ(Variant(false).toInt32(), 0);
  EXPECT_EQ(Variant("12").toInt16(), 12);
  EXPECT_EQ(Variant(" -7 ").toInt32(), -7);
  EXPECT_EQ(Variant("2.5").toDouble(), 2.5);
  EXPECT_EQ(Variant(2.5).toInt16(), 2);  // halves to even
  EXPECT_EQ(Variant(3.5).toInt32(), 4);
  EXPECT_TRUE(Variant("True").toBool());
  EXPECT_TRUE(Variant(std::int16_t{2}).toBool());
  EXPECT_EQ(Variant(true).toString(), "True");
  EXPECT_EQ(Variant(2.5).toString(), "2.5");
  EXPECT_EQ(Variant(150.0f).toString(), "150");
  EXPECT_EQ(Variant(std::int32_t{-3}).toString(), "-3");
  // Empty reads as 0, "", False and nothing.
  Variant empty;
  EXPECT_EQ(empty.toInt32(), 0);
  EXPECT_EQ(empty.toString(), "");
  EXPECT_FALSE(empty.toBool());
  EXPECT_EQ(empty.toPicture(), nullptr);
  EXPECT_EQ(empty.toFont(), nullptr);
  // Dates are day numbers.
  EXPECT_EQ(Variant::date(45000.5).toDouble(), 45000.5);
  EXPECT_EQ(Variant(45000.0).toDate(), 45000.0);
}

TEST(Variant, ColoursAreLongCompatible) {
  Variant face = Variant::color(0x8000000F);
  // 0x8000000F read as a signed 32-bit value is -2147483633, so a colour converts to Long without
  // overflow, while its string form shows the unsigned 2147483663. A double of that unsigned value
  // and the &H hex form both convert back.
  EXPECT_EQ(face.toInt32(), -2147483633);
  EXPECT_EQ(Variant(std::int32_t{-2147483633}).toColor(), 0x8000000Fu);
  EXPECT_EQ(Variant(2147483663.0).toColor(), 0x8000000Fu);
  EXPECT_EQ(Variant("&H8000000F&").toColor(), 0x8000000Fu);
  EXPECT_EQ(Variant("&HFF").toInt32(), 255);
  EXPECT_EQ(face.toString(), "2147483663");
  EXPECT_EQ(Variant(std::int32_t{255}).convertTo(VarType::Color).type(), VarType::Color);
}

// A string that does not parse, the empty string included, or an object where a number is wanted
// gives the type-mismatch number. A value too large for the target, such as 70000 for Int16 or 5e9
// for a colour, gives the overflow number.
TEST(Variant, ImpossibleCoercionsRaiseTheirNumbers) {
  struct Case {
    const char* what;
    std::function<void()> f;
    int number;
  } cases[] = {
      {"letters as a number", [] { (void)Variant("abc").toInt16(); }, kErrTypeMismatch},
      {"empty string as a number", [] { (void)Variant("").toDouble(); }, kErrTypeMismatch},
      {"integer overflow", [] { (void)Variant(std::int32_t{70000}).toInt16(); }, kErrOverflow},
      {"string overflow", [] { (void)Variant("40000").toInt16(); }, kErrOverflow},
      {"single overflow", [] { (void)Variant(1e300).toFloat(); }, kErrOverflow},
      {"font as a number", [] { (void)Variant(Font::create()).toInt32(); }, kErrTypeMismatch},
      {"string as a picture", [] { (void)Variant("x").toPicture(); }, kErrTypeMismatch},
      {"number as a font", [] { (void)Variant(std::int32_t{1}).toFont(); }, kErrTypeMismatch},
      {"not a date", [] { (void)Variant("someday").toDate(); }, kErrTypeMismatch},
      {"colour out of range", [] { (void)Variant(5e9).toColor(); }, kErrOverflow},
  };
  for (const auto& c : cases) EXPECT_EQ(errorOf(c.f), c.number) << c.what;
}

// sameAs compares values after widening, so True equals Int16 -1 and 2.5f equals 2.5, but it does
// not turn strings into numbers and it compares strings with case. Pictures compare by identity,
// with a null picture equal to Empty; fonts compare by their attributes.
TEST(Variant, SameAsComparesValuesNotWidths) {
  auto pic = std::make_shared<gfx::Picture>();
  auto other = std::make_shared<gfx::Picture>();
  auto f1 = Font::create(), f2 = Font::create();
  struct Case {
    Variant a, b;
    bool same;
  } cases[] = {
      {Variant(true), Variant(std::int16_t{-1}), true},
      {Variant(std::int32_t{0}), Variant(std::int16_t{0}), true},
      {Variant(false), Variant(std::int32_t{1}), false},
      {Variant(2.5f), Variant(2.5), true},
      {Variant("a"), Variant("a"), true},
      {Variant("a"), Variant("A"), false},
      {Variant("0"), Variant(std::int32_t{0}), false},
      {Variant::color(0x8000000F), Variant(std::int32_t{-2147483633}), true},
      {Variant::color(0xFF), Variant::color(0xFE), false},
      {Variant(PicturePtr{}), Variant(), true},
      {Variant(pic), Variant(PicturePtr{}), false},  // a set picture, even an empty one
      {Variant(pic), Variant(pic), true},
      {Variant(pic), Variant(other), false},
      {Variant(f1), Variant(f2), true},  // fonts by attributes
      {Variant(f1), Variant(FontPtr{}), false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].a.sameAs(cases[i].b), cases[i].same) << "case " << i;
    // Each case is also checked reversed, so the table holds sameAs symmetric.
    EXPECT_EQ(cases[i].b.sameAs(cases[i].a), cases[i].same) << "case " << i << " reversed";
  }
  // The comparison reads the attributes at call time, so changing one font after the loop makes
  // the pair differ.
  f2->setBold(true);
  EXPECT_FALSE(Variant(f1).sameAs(Variant(f2)));
}

// Names and the words True and False: ASCII letters without case, every
// other byte as it is.
TEST(Variant, ArraysAreSharedComparedByElementAndConvertOnlyToThemselves) {
  const Variant a = Variant::array({Variant("a"), Variant(std::int32_t{2})});
  EXPECT_EQ(a.type(), VarType::Array);
  EXPECT_STREQ(typeName(VarType::Array), "Array");
  // A copy is the same array, as a by-reference argument is.
  Variant copy = a;
  // Pushing through the copy grows the original from two elements to three, since both hold the
  // same array.
  copy.toArray()->push_back(Variant(true));
  EXPECT_EQ(a.toArray()->size(), 3u);
  EXPECT_EQ(a.convertTo(VarType::Array).toArray(), a.toArray());
  // Empty and a null array are empty arrays.
  EXPECT_TRUE(Variant().toArray()->empty());
  EXPECT_TRUE(Variant(ArrayPtr{}).toArray()->empty());
  EXPECT_TRUE(Variant(ArrayPtr{}).sameAs(Variant::array({})));

  // Arrays compare element by element with the same widening, so Int16 1 matches 1.0; a length
  // difference or a non-array operand gives false.
  EXPECT_TRUE(Variant::array({Variant(std::int16_t{1}), Variant("x")})
                  .sameAs(Variant::array({Variant(1.0), Variant("x")})));
  EXPECT_FALSE(Variant::array({Variant("x")}).sameAs(Variant::array({Variant("x"), Variant("y")})));
  EXPECT_FALSE(Variant::array({Variant("x")}).sameAs(Variant("x")));

  const std::function<void()> mismatches[] = {
      [&] { a.toString(); }, [&] { a.toInt32(); }, [&] { a.toBool(); },   [&] { a.toDouble(); },
      [&] { a.toObject(); }, [&] { a.toFont(); },  [&] { a.toPicture(); }, [] { Variant("a").toArray(); },
      [] { Variant(std::int32_t{1}).convertTo(VarType::Array); }};
  // An array converts to no scalar or object type, and a string or an integer does not convert to
  // an array.
  for (const auto& f : mismatches) EXPECT_EQ(errorOf(f), kErrTypeMismatch);
}

// Only A-Z and a-z are folded: '[' and '{' differ by the same 0x20 as letter cases but stay
// distinct, as do the non-ASCII byte pairs.
TEST(Variant, EqualsNoCaseFoldsOnlyAsciiLetters) {
  struct Case {
    const char *a, *b;
    bool equal;
  } cases[] = {
      {"Caption", "cAPTION", true}, {"", "", true},           {"Value", "Values", false},
      {"a1_", "A1_", true},         {"[", "{", false},        {"\xC3\x89", "\xC3\xA9", false},
      {"True", "TRUE", true},       {"True", "Tru", false},
  };
  for (const auto& c : cases) EXPECT_EQ(equalsNoCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

}  // namespace
}  // namespace foundation
