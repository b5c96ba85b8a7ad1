#include "host/registry.h"

#include <cctype>

namespace host {
namespace {

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

void Registry::add(const foundation::ClassInfo& info) {
  // A class registered again replaces the earlier registration.
  for (auto& c : classes_)
    if (sameName(c->progId(), info.progId())) {
      c = &info;
      return;
    }
  classes_.push_back(&info);
}

const foundation::ClassInfo* Registry::find(std::string_view id) const {
  bool qualified = id.find('.') != std::string_view::npos;
  for (const auto* c : classes_)
    if (qualified ? sameName(c->progId(), id) : sameName(c->name, id)) return c;
  return nullptr;
}

}  // namespace host
