#pragma once
// Persistence driven by the class table (PersistInfo, declared with
// ClassBuilder::saved beside each dispatch entry).

#pragma GCC visibility push(default)

#include <string>
#include <utility>
#include <vector>

#include "foundation/property_bag.h"
#include "foundation/type_info.h"

namespace foundation {

// WriteProperties: every persisted key in its write order, with its default.
void writeProperties(Object& o, PropertyBag& bag);

// InitProperties: the initial value of every key that has one.
void initProperties(Object& o);

// The keys with their bag defaults in read order. A control whose read
// sequence has side effects between keys writes that sequence out; its tests
// compare what it reads with this.
std::vector<std::pair<std::string, Variant>> expectedReads(Object& o);

}  // namespace foundation

#pragma GCC visibility pop
