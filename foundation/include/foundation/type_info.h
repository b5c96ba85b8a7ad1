#pragma once
// Type information of a class: properties with ids and accessors, methods,
// events and enumerations. One table per class serves dispatch, persistence
// tools, scripts and form files alike.

#pragma GCC visibility push(default)

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/variant.h"

namespace foundation {

class Object;
class Control;

using DispId = std::int32_t;
inline constexpr DispId kDispIdFont = -512;
inline constexpr DispId kDispIdEnabled = -514;
inline constexpr DispId kDispIdBackColor = -501;
inline constexpr DispId kDispIdForeColor = -513;

// The ids a class's own members get when no standard id applies: they count
// down to 0x68030000 in the order of the interface, so the last member has
// vbId(0).
constexpr DispId vbId(int fromLast) { return 0x68030000 + fromLast; }

enum Access : unsigned { kGet = 1, kLet = 2, kSet = 4 };

struct ParamInfo {
  std::string name;
  VarType type = VarType::Empty;
  bool byRef = true;
  bool optional = false;
};

struct PropertyInfo {
  std::string name;
  DispId id = 0;
  VarType type = VarType::Empty;
  unsigned access = kGet;
  std::string enumName;         // the enumeration of its values, if any
  bool indexed = false;         // one 32-bit index argument: List(i)
  std::function<Variant(Object&, const std::vector<Variant>& index)> get;
  std::function<void(Object&, const std::vector<Variant>& index, const Variant&)> put;  // let/set
};

// How a property (or a key of the bag alone, such as "AccessKey") is kept in
// the property bag: declared once beside its dispatch entry, it gives
// WriteProperties and InitProperties (foundation/persistence.h) and the read
// sequence a control writes out must agree with it.
struct PersistInfo {
  std::string key;
  int writeOrder = 0;  // place in the order of WriteProperties
  int readOrder = 0;   // place in the order of ReadProperties
  std::function<Variant(Object&)> value;       // what is written
  std::function<Variant(Object&)> bagDefault;  // the default handed to the bag
  // InitProperties: stores the initial value without side effects; empty
  // for a property a new control leaves as it is.
  std::function<void(Object&)> init;
};

struct MethodInfo {
  std::string name;
  DispId id = 0;
  std::vector<ParamInfo> params;
  VarType result = VarType::Empty;  // Empty: a Sub
  std::function<Variant(Object&, std::vector<Variant>& args)> invoke;
};

struct EventInfo {
  std::string name;
  DispId id = 0;
  std::vector<ParamInfo> params;
};

struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, std::int32_t>> members;
};

struct ClassInfo {
  std::string library;           // skPushPadLib
  std::string name;              // skPushPad
  std::string defaultInterface;  // _skPushPad
  std::string eventInterface;    // __skPushPad
  std::vector<PropertyInfo> properties;
  std::vector<MethodInfo> methods;
  std::vector<EventInfo> events;
  std::vector<EnumInfo> enums;
  std::vector<PersistInfo> persisted;  // in declaration order; see writeOrder/readOrder
  bool isContainer = false;      // other controls may be placed on it
  // Never seen at run time (a timer, the tooltip restyler): with UserMode
  // True its window is never shown; at design time it shows as an icon.
  bool invisibleAtRunTime = false;
  // Makes a new instance (controls only).
  std::function<std::shared_ptr<Control>()> create;

  std::string progId() const { return library + "." + name; }
  // Names compare case-insensitively (ASCII), as late binding does.
  const PropertyInfo* findProperty(std::string_view name) const;
  const PropertyInfo* findProperty(DispId id) const;
  const MethodInfo* findMethod(std::string_view name) const;
  const MethodInfo* findMethod(DispId id) const;
  const EventInfo* findEvent(DispId id) const;
  const EventInfo* findEvent(std::string_view name) const;
};

// Every dispatchable thing: controls, fonts, forms, extenders.
class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;
  virtual const ClassInfo& classInfo() const = 0;
};

// Late binding on any object; DispatchError 438 for an unknown member, 383
// ("Set not supported (read-only property)") for a let of a get-only
// property, 394 for a get of a let-only one, 450 for a wrong argument count
// (or an index on a property that takes none). Errors a member raises itself
// (382 for design-time-only properties, 380, 5, ...) pass through unchanged;
// any other exception out of a member arrives as error 5.
Variant getProperty(Object& o, std::string_view name, const std::vector<Variant>& index = {});
void letProperty(Object& o, std::string_view name, const Variant& value,
                 const std::vector<Variant>& index = {});
Variant getProperty(Object& o, DispId id, const std::vector<Variant>& index = {});
void letProperty(Object& o, DispId id, const Variant& value,
                 const std::vector<Variant>& index = {});
Variant callMethod(Object& o, std::string_view name, std::vector<Variant>& args);
Variant callMethod(Object& o, DispId id, std::vector<Variant>& args);

}  // namespace foundation

#pragma GCC visibility pop
