/*
 * Builds a class's ClassInfo through chained calls on ClassBuilder<C>. Each property call adds a
 * PropertyInfo whose get and put lambdas cast the generic Object to C, call the member pointer,
 * and convert through VarTraits and toVariant. saved and savedWithDefault attach persistence to
 * the property added last, so each must come straight after its property in the chain. method and
 * event append table entries. build() hands the finished ClassInfo out, with a factory when C is a
 * default-constructible Control.
 */
#pragma once
// Builds a class's type information from its C++ members, so one table names
// every property, method and event once.

#pragma GCC visibility push(default)

#include <string>
#include <type_traits>
#include <utility>

#include "foundation/font.h"
#include "foundation/type_info.h"

namespace foundation {

class Control;

// Left undefined on purpose: a property whose C++ type has no specialisation below fails to
// compile instead of picking a wrong VarType.
template <class T>
struct VarTraits;
template <>
struct VarTraits<bool> {
  static constexpr VarType type = VarType::Bool;
  static bool from(const Variant& v) { return v.toBool(); }
};
template <>
struct VarTraits<std::int16_t> {
  static constexpr VarType type = VarType::I2;
  static std::int16_t from(const Variant& v) { return v.toInt16(); }
};
template <>
struct VarTraits<std::int32_t> {
  static constexpr VarType type = VarType::I4;
  static std::int32_t from(const Variant& v) { return v.toInt32(); }
};
template <>
struct VarTraits<float> {
  static constexpr VarType type = VarType::R4;
  static float from(const Variant& v) { return v.toFloat(); }
};
template <>
struct VarTraits<double> {
  static constexpr VarType type = VarType::R8;
  static double from(const Variant& v) { return v.toDouble(); }
};
template <>
struct VarTraits<std::string> {
  static constexpr VarType type = VarType::String;
  static std::string from(const Variant& v) { return v.toString(); }
};
// OLE colours travel as uint32_t in C++.
template <>
struct VarTraits<std::uint32_t> {
  static constexpr VarType type = VarType::Color;
  static std::uint32_t from(const Variant& v) { return v.toColor(); }
};
template <>
struct VarTraits<DateValue> {
  static constexpr VarType type = VarType::Date;
  static DateValue from(const Variant& v) { return DateValue{v.toDate()}; }
};
template <>
struct VarTraits<PicturePtr> {
  static constexpr VarType type = VarType::Picture;
  static PicturePtr from(const Variant& v) { return v.toPicture(); }
};
template <>
struct VarTraits<FontPtr> {
  static constexpr VarType type = VarType::Font;
  static FontPtr from(const Variant& v) { return v.toFont(); }
};
template <>
struct VarTraits<ObjectPtr> {
  static constexpr VarType type = VarType::Object;
  static ObjectPtr from(const Variant& v) { return v.toObject(); }
};

template <>
struct VarTraits<ArrayPtr> {
  static constexpr VarType type = VarType::Array;
  static ArrayPtr from(const Variant& v) { return v.toArray(); }
};

// As exact non-template matches, these two overloads win over the template for DateValue and
// uint32_t, so a uint32_t becomes a colour Variant rather than an integer one.
inline Variant toVariant(DateValue d) { return Variant(d); }
inline Variant toVariant(std::uint32_t c) { return Variant::color(c); }
template <class T>
Variant toVariant(T v) {
  return Variant(std::move(v));
}

template <class C>
class ClassBuilder {
 public:
  // The interface names come from the class name, e.g. "skPushPad" gives "_skPushPad" and
  // "__skPushPad".
  ClassBuilder(std::string library, std::string name) {
    info_.library = std::move(library);
    info_.name = std::move(name);
    info_.defaultInterface = "_" + info_.name;
    info_.eventInterface = "__" + info_.name;
  }

  // get/let (or get/set for pictures, fonts and objects). The accessors may
  // be members of a base of C (a shared base or mixin).
  template <class T, class S, class B, class B2>
  ClassBuilder& prop(std::string name, DispId id, T (B::*get)() const, void (B2::*set)(S),
                     std::string enumName = {}) {
    // B and B2 may differ, so a getter from one base and a setter from another still form one
    // property.
    static_assert(std::is_base_of_v<B, C> && std::is_base_of_v<B2, C>, "not a member of the class");
    using V = std::remove_cvref_t<S>;
    // The setter may take const V& while the getter returns V; the types are compared after cv and
    // reference are removed.
    static_assert(std::is_same_v<std::remove_cvref_t<T>, V>, "getter and setter types differ");
    PropertyInfo p = base<V>(std::move(name), id, std::move(enumName));
    // Every property gets kGet; picture, font and object types are written with kSet, all others
    // with kLet.
    p.access = kGet | (isObject<V>() ? kSet : kLet);
    p.get = [get](Object& o, const std::vector<Variant>&) {
      // V(...) turns the getter's result, which may be a reference, into a V value before it is
      // wrapped.
      return toVariant(V((static_cast<C&>(o).*get)()));
    };
    // Index arguments are ignored here because only indexed() reads them.
    p.put = [set](Object& o, const std::vector<Variant>&, const Variant& v) {
      (static_cast<C&>(o).*set)(VarTraits<V>::from(v));
    };
    info_.properties.push_back(std::move(p));
    return *this;
  }
  template <class T, class B>
  ClassBuilder& getOnly(std::string name, DispId id, T (B::*get)() const,
                        std::string enumName = {}) {
    static_assert(std::is_base_of_v<B, C>, "not a member of the class");
    using V = std::remove_cvref_t<T>;
    // No put is filled in, so the property's put stays empty and its access is kGet alone.
    PropertyInfo p = base<V>(std::move(name), id, std::move(enumName));
    p.access = kGet;
    p.get = [get](Object& o, const std::vector<Variant>&) {
      return toVariant(V((static_cast<C&>(o).*get)()));
    };
    info_.properties.push_back(std::move(p));
    return *this;
  }
  template <class S, class B>
  ClassBuilder& letOnly(std::string name, DispId id, void (B::*set)(S)) {
    static_assert(std::is_base_of_v<B, C>, "not a member of the class");
    using V = std::remove_cvref_t<S>;
    PropertyInfo p = base<V>(std::move(name), id, {});
    // Only put is filled in; get stays empty.
    p.access = isObject<V>() ? kSet : kLet;
    p.put = [set](Object& o, const std::vector<Variant>&, const Variant& v) {
      (static_cast<C&>(o).*set)(VarTraits<V>::from(v));
    };
    info_.properties.push_back(std::move(p));
    return *this;
  }
  // An indexed property: T get(int32_t) const, void let(int32_t, T).
  template <class T, class S>
  ClassBuilder& indexed(std::string name, DispId id, T (C::*get)(std::int32_t) const,
                        void (C::*set)(std::int32_t, S)) {
    using V = std::remove_cvref_t<T>;
    PropertyInfo p = base<V>(std::move(name), id, {});
    p.indexed = true;
    // A null setter pointer is allowed: access is then kGet alone and put stays empty.
    p.access = kGet | (set ? kLet : 0u);
    p.get = [get](Object& o, const std::vector<Variant>& ix) {
      // indexArg throws unless exactly one index argument is passed, so a call with none or with
      // two fails before the getter runs.
      return toVariant(V((static_cast<C&>(o).*get)(indexArg(ix))));
    };
    if (set)
      p.put = [set](Object& o, const std::vector<Variant>& ix, const Variant& v) {
        (static_cast<C&>(o).*set)(indexArg(ix), VarTraits<V>::from(v));
      };
    info_.properties.push_back(std::move(p));
    return *this;
  }

  // Persistence of the property added last, under its own name: its places
  // in the write and read orders and the bag default (of the property's own
  // type). `init` stores the initial value of InitProperties without side
  // effects; leave it out for a property a new control leaves as it is.
  template <class V>
  ClassBuilder& saved(int writeOrder, int readOrder, V bagDefault,
                      std::function<void(C&)> init = {}) {
    // The default is converted once, when the table is built, and every instance shares that
    // Variant.
    const Variant def = toVariant(std::move(bagDefault));
    // The bag key is the name of the last property added, and the value is read through its
    // getter; at least one property with a get must come first, since back() is taken.
    return savedAs(info_.properties.back().name, writeOrder, readOrder, lastGetter(),
                   [def](C&) { return def; }, std::move(init));
  }
  // ... with a default that depends on the instance (the ambient font).
  ClassBuilder& savedWithDefault(int writeOrder, int readOrder, std::function<Variant(C&)> bagDefault,
                                 std::function<void(C&)> init = {}) {
    // Same as saved, except the default is computed per instance when it is asked for.
    return savedAs(info_.properties.back().name, writeOrder, readOrder, lastGetter(),
                   std::move(bagDefault), std::move(init));
  }
  // A key of the bag that is no property of the interface.
  ClassBuilder& savedAs(std::string key, int writeOrder, int readOrder, std::function<Variant(C&)> value,
                        std::function<Variant(C&)> bagDefault, std::function<void(C&)> init = {}) {
    PersistInfo p;
    p.key = std::move(key);
    p.writeOrder = writeOrder;
    p.readOrder = readOrder;
    // Both wrappers cast the Object& they receive to C&, so the PersistInfo can only be used on
    // objects of class C.
    p.value = [value = std::move(value)](Object& o) { return value(static_cast<C&>(o)); };
    p.bagDefault = [def = std::move(bagDefault)](Object& o) { return def(static_cast<C&>(o)); };
    // init is set only when one is given; otherwise p.init stays empty.
    if (init) p.init = [init = std::move(init)](Object& o) { init(static_cast<C&>(o)); };
    info_.persisted.push_back(std::move(p));
    return *this;
  }

  ClassBuilder& method(std::string name, DispId id, std::vector<ParamInfo> params,
                       VarType result,
                       std::function<Variant(C&, std::vector<Variant>&)> body) {
    // invoke starts empty and is filled on the next line with a wrapper that casts to C&.
    MethodInfo m{std::move(name), id, std::move(params), result, {}};
    m.invoke = [body = std::move(body)](Object& o, std::vector<Variant>& args) {
      return body(static_cast<C&>(o), args);
    };
    info_.methods.push_back(std::move(m));
    return *this;
  }

  ClassBuilder& event(std::string name, DispId id, std::vector<ParamInfo> params = {}) {
    info_.events.push_back({std::move(name), id, std::move(params)});
    return *this;
  }

  // KeyDown, KeyPress, KeyUp, MouseDown, MouseMove, MouseUp, in that order,
  // with their by-reference parameters and the ids of the control's event
  // enumeration E (EvKeyDown, ...).
  template <class E>
  ClassBuilder& keyAndMouseEvents();

  ClassBuilder& enumeration(std::string name,
                            std::vector<std::pair<std::string, std::int32_t>> members) {
    info_.enums.push_back({std::move(name), std::move(members)});
    return *this;
  }

  ClassBuilder& container() {
    info_.isContainer = true;
    return *this;
  }
  ClassBuilder& invisibleAtRunTime() {
    info_.invisibleAtRunTime = true;
    return *this;
  }

  ClassInfo build() {
    // Only classes derived from Control that have a default constructor get a create factory; for
    // any other class it stays empty.
    if constexpr (std::is_base_of_v<Control, C> && std::is_default_constructible_v<C>)
      info_.create = [] { return std::make_shared<C>(); };
    // info_ is moved out, so build() should be the last call on the builder.
    return std::move(info_);
  }

 private:
  template <class V>
  static constexpr bool isObject() {
    return VarTraits<V>::type == VarType::Picture || VarTraits<V>::type == VarType::Font ||
           VarTraits<V>::type == VarType::Object;
  }
  template <class V>
  static PropertyInfo base(std::string name, DispId id, std::string enumName) {
    PropertyInfo p;
    p.name = std::move(name);
    p.id = id;
    p.type = VarTraits<V>::type;
    p.enumName = std::move(enumName);
    return p;
  }
  std::function<Variant(C&)> lastGetter() const {
    // Copies the get function as it stands now and calls it with no index arguments.
    return [get = info_.properties.back().get](C& c) { return get(c, {}); };
  }
  static std::int32_t indexArg(const std::vector<Variant>& ix) {
    // Zero or several index values give kErrWrongArgCount; the single index is converted with
    // toInt32.
    if (ix.size() != 1) throw DispatchError(kErrWrongArgCount, "Wrong number of arguments");
    return ix[0].toInt32();
  }

  ClassInfo info_;
};

// Parameter shorthands for event and method tables.
inline ParamInfo byRef(std::string name, VarType t) { return {std::move(name), t, true, false}; }
// byRef and byVal differ only in the third field; the fourth is false for both.
inline ParamInfo byVal(std::string name, VarType t) { return {std::move(name), t, false, false}; }

// The parameters of the standard events, all by reference: MouseDown,
// MouseMove, MouseUp; KeyDown, KeyUp; KeyPress.
inline std::vector<ParamInfo> mouseEventParams() {
  // All four parameters are by reference, so a handler can change Button, Shift, X and Y.
  return {byRef("Button", VarType::I2), byRef("Shift", VarType::I2), byRef("X", VarType::R4),
          byRef("Y", VarType::R4)};
}
inline std::vector<ParamInfo> keyEventParams() {
  return {byRef("KeyCode", VarType::I2), byRef("Shift", VarType::I2)};
}
inline std::vector<ParamInfo> keyPressParams() { return {byRef("KeyAscii", VarType::I2)}; }

template <class C>
template <class E>
ClassBuilder<C>& ClassBuilder<C>::keyAndMouseEvents() {
  // Each event takes its id from the matching member of E, for example E::EvKeyDown for KeyDown.
  return event("KeyDown", E::EvKeyDown, keyEventParams())
      .event("KeyPress", E::EvKeyPress, keyPressParams())
      .event("KeyUp", E::EvKeyUp, keyEventParams())
      .event("MouseDown", E::EvMouseDown, mouseEventParams())
      .event("MouseMove", E::EvMouseMove, mouseEventParams())
      .event("MouseUp", E::EvMouseUp, mouseEventParams());
}

}  // namespace foundation

#pragma GCC visibility pop
