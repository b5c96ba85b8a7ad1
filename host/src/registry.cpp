/*
 * Holds pointers to class descriptions, one per progId compared without case; find() matches an id
 * containing a dot against progIds and any other id against class names, returning the first match
 * or null.
 */
#include "host/registry.h"

namespace host {

using foundation::equalsNoCase;

void Registry::add(const foundation::ClassInfo& info) {
  // A class registered again replaces the earlier registration.
  for (auto& c : classes_)
    if (equalsNoCase(c->progId(), info.progId())) {
      c = &info;
      return;
    }
  classes_.push_back(&info);
}

const foundation::ClassInfo* Registry::find(std::string_view id) const {
  bool qualified = id.find('.') != std::string_view::npos;
  for (const auto* c : classes_)
    if (qualified ? equalsNoCase(c->progId(), id) : equalsNoCase(c->name, id)) return c;
  return nullptr;
}

}  // namespace host
