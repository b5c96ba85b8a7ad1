/*
 * Defines a small Thing object whose class description lists properties, an indexed property,
 * methods, an event and an enumeration, then drives it only through late-bound calls. The tests
 * check that lookups by name ignore case and match lookups by id. They check that values are
 * coerced to the member's declared type and that by-reference arguments are written back. They
 * also check that each failure is raised as a DispatchError carrying the platform's error number
 * together with the class and member names.
 */
#include "foundation/type_info.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/class_builder.h"

namespace foundation {
namespace {

class Thing final : public Object {
 public:
  const ClassInfo& classInfo() const override {
    // A function-local static, so the description is built on the first call and shared by all
    // Thing objects afterwards.
    static const ClassInfo info =
        ClassBuilder<Thing>("ThingLib", "Thing")
            .prop("Caption", 1, &Thing::caption, &Thing::setCaption)
            .prop("Count", 2, &Thing::count, &Thing::setCount)
            .getOnly("Serial", 3, &Thing::serial)
            .letOnly("Secret", 4, &Thing::setSecret)
            .indexed("List", 5, &Thing::list, &Thing::setList)
            .method("Add", 10, {byVal("A", VarType::I4), byVal("B", VarType::I4)}, VarType::I4,
                    [](Thing&, std::vector<Variant>& a) { return Variant(a[0].toInt32() + a[1].toInt32()); })
            .method("Bump", 11, {byRef("N", VarType::I2)}, VarType::Empty,
                    [](Thing&, std::vector<Variant>& a) {
                      // Assigning into the argument vector is how a by-reference parameter hands
                      // its new value back to the caller.
                      a[0] = Variant(static_cast<std::int16_t>(a[0].toInt16() + 1));
                      return Variant();
                    })
            .method("Fail", 12, {}, VarType::Empty,
                    [](Thing&, std::vector<Variant>&) -> Variant { throw std::runtime_error("boom"); })
            .event("Change", 1, {byRef("Value", VarType::I4)})
            .enumeration("skTHAlign", {{"左对齐", 0}, {"居中", 1}, {"右对齐", 2}})
            .build();
    return info;
  }
  std::string caption() const { return caption_; }
  void setCaption(std::string c) { caption_ = std::move(c); }
  std::int16_t count() const { return count_; }
  void setCount(std::int16_t c) {
    // A DispatchError thrown by the member keeps its own number, unlike other exception types,
    // which the dispatcher remaps.
    if (c < 0) throw DispatchError(kErrInvalidPropertyValue, "Invalid property value");
    count_ = c;
  }
  std::int32_t serial() const { return 7; }
  void setSecret(std::string s) { secret = std::move(s); }
  std::string list(std::int32_t i) const { return "item" + std::to_string(i); }
  // Records the index and the value in secret so the test can see which index an indexed let
  // received.
  void setList(std::int32_t i, std::string v) { secret = std::to_string(i) + "=" + v; }
  std::string secret;

 private:
  std::string caption_;
  std::int16_t count_ = 0;
};

// Returns the number of the DispatchError that f raises, or 0 when it raises none; other exception
// types pass through.
int errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const DispatchError& e) {
    return e.number;
  }
  return 0;
}

TEST(TypeInfo, DispatchByNameAndIdIgnoresCase) {
  Thing t;
  letProperty(t, "caption", Variant("Hello"));
  EXPECT_EQ(getProperty(t, "CAPTION").toString(), "Hello");
  // Id 2 is Count; the string is coerced to Int16, the type read back below.
  letProperty(t, 2, Variant("12"));  // coerced to the property's type
  EXPECT_EQ(getProperty(t, "Count").type(), VarType::I2);
  EXPECT_EQ(getProperty(t, 2).toInt32(), 12);
  EXPECT_EQ(getProperty(t, "List", {Variant(std::int32_t{3})}).toString(), "item3");
  letProperty(t, "List", Variant("x"), {Variant(std::int32_t{1})});
  EXPECT_EQ(t.secret, "1=x");
  std::vector<Variant> args{Variant(std::int32_t{2}), Variant(std::int32_t{3})};
  EXPECT_EQ(callMethod(t, "add", args).toInt32(), 5);
  std::vector<Variant> byref{Variant(std::int16_t{4})};
  callMethod(t, 11, byref);
  EXPECT_EQ(byref[0].toInt32(), 5);  // a by-reference argument comes back changed

  const ClassInfo& info = t.classInfo();
  // The ProgID joins library and class with a dot; the interface names prefix the class name with
  // one and two underscores.
  EXPECT_EQ(info.progId(), "ThingLib.Thing");
  EXPECT_EQ(info.defaultInterface, "_Thing");
  EXPECT_EQ(info.eventInterface, "__Thing");
  ASSERT_NE(info.findEvent("change"), nullptr);
  EXPECT_TRUE(info.findEvent(1)->params[0].byRef);
  EXPECT_EQ(info.enums[0].members[1].first, "居中");
  EXPECT_EQ(info.findProperty("Serial")->access, kGet);
}

// Maps each kind of failure to its number. Unknown names and ids share one number, and access
// mismatches get the read-only or write-only number. An index given where none is taken, or
// missing where one is needed, counts as a wrong argument count. An exception that is not a
// DispatchError, as Fail throws, becomes the invalid-argument number.
TEST(TypeInfo, ErrorsCarryThePlatformsNumbers) {
  Thing t;
  std::vector<Variant> none, one{Variant(std::int32_t{1})};
  struct Case {
    const char* what;
    std::function<void()> f;
    int number;
  } cases[] = {
      {"unknown property", [&] { (void)getProperty(t, "Nope"); }, kErrNotSupported},
      {"unknown id", [&] { letProperty(t, 99, Variant(1)); }, kErrNotSupported},
      {"unknown method", [&] { (void)callMethod(t, "Nope", none); }, kErrNotSupported},
      {"let of a read-only property", [&] { letProperty(t, "Serial", Variant(1)); }, kErrReadOnlyProperty},
      {"get of a let-only property", [&] { (void)getProperty(t, "Secret"); }, kErrWriteOnlyProperty},
      {"too few arguments", [&] { (void)callMethod(t, "Add", one); }, kErrWrongArgCount},
      {"an index where none is taken", [&] { (void)getProperty(t, "Caption", {Variant(1)}); }, kErrWrongArgCount},
      {"no index where one is needed", [&] { (void)getProperty(t, "List"); }, kErrWrongArgCount},
      {"a value of the wrong kind", [&] { letProperty(t, "Count", Variant("many")); }, kErrTypeMismatch},
      {"the member's own error", [&] { letProperty(t, "Count", Variant(-1)); }, kErrInvalidPropertyValue},
      {"any other exception", [&] { (void)callMethod(t, "Fail", none); }, kErrInvalidArgument},
  };
  for (const auto& c : cases) EXPECT_EQ(errorOf(c.f), c.number) << c.what;
}

// C++ callers see the class and the member; the platform's number and text
// stay as they were for scripts. The member keeps its declared spelling.
TEST(TypeInfo, ErrorsNameTheClassAndTheMember) {
  // The message has the form Class.Member: description (number). The member is spelled as
  // declared, so count shows as Count; an unknown name appears as written and an unknown id as #
  // and its number.
  Thing t;
  std::vector<Variant> none;
  const std::string cls = t.classInfo().name;
  struct Case {
    std::function<void()> f;
    std::string what;
    std::string description;
  } cases[] = {
      {[&] { (void)getProperty(t, "Nope"); }, cls + ".Nope: Object doesn't support this property or method (438)",
       "Object doesn't support this property or method"},
      {[&] { letProperty(t, "count", Variant(-1)); }, cls + ".Count: Invalid property value (380)",
       "Invalid property value"},
      {[&] { letProperty(t, 99, Variant(1)); }, cls + ".#99: Object doesn't support this property or method (438)",
       "Object doesn't support this property or method"},
      {[&] { (void)callMethod(t, "Add", none); },
       cls + ".Add: Wrong number of arguments or invalid property assignment (450)",
       "Wrong number of arguments or invalid property assignment"},
  };
  for (const auto& c : cases) {
    try {
      c.f();
      ADD_FAILURE() << c.what << ": no error";
    } catch (const DispatchError& e) {
      EXPECT_EQ(std::string(e.what()), c.what);
      EXPECT_EQ(e.description, c.description);
      EXPECT_EQ(e.className, cls);
    }
  }
}

}  // namespace
}  // namespace foundation
