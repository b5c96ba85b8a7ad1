/*
 * Walks a class's persisted properties in the order each task needs. Writing to a bag and
 * initialising use writeOrder, and listing the expected reads uses readOrder. The sort is stable,
 * so entries with equal order keep the order in which the class declares them.
 */
#include "foundation/persistence.h"

#include <algorithm>

namespace foundation {
namespace {

std::vector<const PersistInfo*> ordered(const ClassInfo& info, int PersistInfo::*place) {
  std::vector<const PersistInfo*> v;
  v.reserve(info.persisted.size());
  for (const PersistInfo& p : info.persisted) v.push_back(&p);
  std::stable_sort(v.begin(), v.end(),
                   [place](const PersistInfo* a, const PersistInfo* b) { return a->*place < b->*place; });
  return v;
}

}  // namespace

void writeProperties(Object& o, PropertyBag& bag) {
  for (const PersistInfo* p : ordered(o.classInfo(), &PersistInfo::writeOrder))
    bag.write(p->key, p->value(o), p->bagDefault(o));
}

void initProperties(Object& o) {
  for (const PersistInfo* p : ordered(o.classInfo(), &PersistInfo::writeOrder))
    if (p->init) p->init(o);
}

std::vector<std::pair<std::string, Variant>> expectedReads(Object& o) {
  std::vector<std::pair<std::string, Variant>> v;
  for (const PersistInfo* p : ordered(o.classInfo(), &PersistInfo::readOrder))
    v.emplace_back(p->key, p->bagDefault(o));
  return v;
}

}  // namespace foundation
