#pragma once
// The class registry: control libraries register their classes, forms and
// demos create controls from it by class name or "Library.Class".

#pragma GCC visibility push(default)

#include <string_view>
#include <vector>

#include "foundation/type_info.h"

namespace host {

class Registry {
 public:
  void add(const foundation::ClassInfo& info);  // the info must outlive the registry
  const foundation::ClassInfo* find(std::string_view classOrProgId) const;
  const std::vector<const foundation::ClassInfo*>& all() const { return classes_; }

 private:
  std::vector<const foundation::ClassInfo*> classes_;
};

}  // namespace host

#pragma GCC visibility pop
