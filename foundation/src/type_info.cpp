/*
 * Late binding over class metadata. It finds properties, methods and events by case-insensitive
 * name or by dispatch id, then gets, lets or calls them with access and argument checks. Each
 * public entry looks the member up and runs the access through guarded, so exceptions other than
 * dispatch errors become error 5. It also runs through named, so the error carries the class and
 * member names. An unknown member reaches the checks as a null pointer and raises 438, named by
 * the name asked or by "#" and its id.
 */
#include "foundation/type_info.h"

#include <string>

namespace foundation {
namespace {

template <class T, class Key, class Match>
const T* findIn(const std::vector<T>& v, Key key, Match match) {
  // A linear search that returns the first match, so with duplicate names or ids the earlier entry
  // wins.
  for (const auto& x : v)
    if (match(x, key)) return &x;
  return nullptr;
}

[[noreturn]] void notSupported() {
  throw DispatchError(kErrNotSupported, "Object doesn't support this property or method");
}
[[noreturn]] void wrongArgs() { throw DispatchError(kErrWrongArgCount, "Wrong number of arguments or invalid property assignment"); }

// Anything but a dispatch error thrown by a member reaches the caller as an
// invalid procedure call, so late binding never lets another exception out.
template <class F>
auto guarded(F&& f) -> decltype(f()) {
  // Only exceptions derived from std::exception are converted; a dispatch error passes through
  // unchanged.
  try {
    return f();
  } catch (const DispatchError&) {
    throw;
  } catch (const std::exception& e) {
    throw DispatchError(kErrInvalidArgument, std::string("Invalid procedure call or argument: ") + e.what());
  }
}

void checkIndex(const PropertyInfo& p, const std::vector<Variant>& index) {
  // An indexed property takes exactly one index and a plain one takes none: an indexed get with
  // zero or two indexes raises 450.
  if (p.indexed ? index.size() != 1 : !index.empty()) wrongArgs();
}

Variant get(Object& o, const PropertyInfo* p, const std::vector<Variant>& index) {
  if (!p) notSupported();
  // A get needs both the kGet flag and a getter; lacking either raises 394.
  if (!(p->access & kGet) || !p->get)
    throw DispatchError(kErrWriteOnlyProperty, "Get not supported (write-only property)");
  checkIndex(*p, index);
  return guarded([&] { return p->get(o, index); });
}

void let(Object& o, const PropertyInfo* p, const Variant& value, const std::vector<Variant>& index) {
  if (!p) notSupported();
  // Let and set share one path: either flag together with a put function allows the assignment,
  // and anything else raises 383.
  if (!(p->access & (kLet | kSet)) || !p->put)
    throw DispatchError(kErrReadOnlyProperty, "Set not supported (read-only property)");
  checkIndex(*p, index);
  guarded([&] { p->put(o, index, value); });
}

Variant call(Object& o, const MethodInfo* m, std::vector<Variant>& args) {
  if (!m) notSupported();
  // Optional parameters widen the accepted count: with two required and one optional, 2 or 3
  // arguments pass, while 1 or 4 raise 450.
  std::size_t required = 0;
  for (const auto& p : m->params)
    if (!p.optional) ++required;
  if (args.size() < required || args.size() > m->params.size()) wrongArgs();
  // The count is checked first, so a method without invoke and with the wrong count raises 450,
  // not 438.
  if (!m->invoke) notSupported();
  return guarded([&] { return m->invoke(o, args); });
}

// An error of late binding names the class and the member it happened on;
// one already named (the extender passing on its control's) keeps its names.
template <class F>
auto named(const Object& o, std::string_view member, F&& f) -> decltype(f()) {
  try {
    return f();
  } catch (const DispatchError& e) {
    // An error that already carries a class name is passed on as it is.
    if (!e.className.empty()) throw;
    throw DispatchError(e, o.classInfo().name, std::string(member));
  }
}

template <class Info>
std::string memberName(const Info* info, std::string_view asked) {
  return info ? info->name : std::string(asked);
}
template <class Info>
std::string memberName(const Info* info, DispId id) {
  // An unknown id is reported as "#" followed by the number, for example "#12".
  return info ? info->name : "#" + std::to_string(id);
}

}  // namespace

const PropertyInfo* ClassInfo::findProperty(std::string_view n) const {
  return findIn(properties, n, [](const PropertyInfo& p, std::string_view k) { return equalsNoCase(p.name, k); });
}
const PropertyInfo* ClassInfo::findProperty(DispId id) const {
  return findIn(properties, id, [](const PropertyInfo& p, DispId k) { return p.id == k; });
}
const MethodInfo* ClassInfo::findMethod(std::string_view n) const {
  return findIn(methods, n, [](const MethodInfo& m, std::string_view k) { return equalsNoCase(m.name, k); });
}
const MethodInfo* ClassInfo::findMethod(DispId id) const {
  return findIn(methods, id, [](const MethodInfo& m, DispId k) { return m.id == k; });
}
const EventInfo* ClassInfo::findEvent(DispId id) const {
  return findIn(events, id, [](const EventInfo& e, DispId k) { return e.id == k; });
}
const EventInfo* ClassInfo::findEvent(std::string_view n) const {
  return findIn(events, n, [](const EventInfo& e, std::string_view k) { return equalsNoCase(e.name, k); });
}

Variant getProperty(Object& o, std::string_view name, const std::vector<Variant>& index) {
  const PropertyInfo* p = o.classInfo().findProperty(name);
  // When the property is found, errors use its declared name, not the casing the caller asked
  // with.
  return named(o, memberName(p, name), [&] { return get(o, p, index); });
}
void letProperty(Object& o, std::string_view name, const Variant& value,
                 const std::vector<Variant>& index) {
  const PropertyInfo* p = o.classInfo().findProperty(name);
  named(o, memberName(p, name), [&] { let(o, p, value, index); });
}
Variant getProperty(Object& o, DispId id, const std::vector<Variant>& index) {
  const PropertyInfo* p = o.classInfo().findProperty(id);
  return named(o, memberName(p, id), [&] { return get(o, p, index); });
}
void letProperty(Object& o, DispId id, const Variant& value, const std::vector<Variant>& index) {
  const PropertyInfo* p = o.classInfo().findProperty(id);
  named(o, memberName(p, id), [&] { let(o, p, value, index); });
}
// The arguments are passed by non-const reference so that the invoked method can change the
// caller's values.
Variant callMethod(Object& o, std::string_view name, std::vector<Variant>& args) {
  const MethodInfo* m = o.classInfo().findMethod(name);
  return named(o, memberName(m, name), [&] { return call(o, m, args); });
}
Variant callMethod(Object& o, DispId id, std::vector<Variant>& args) {
  const MethodInfo* m = o.classInfo().findMethod(id);
  return named(o, memberName(m, id), [&] { return call(o, m, args); });
}

}  // namespace foundation
