#pragma once
// The property bag as the container keeps it: keys in the order the control
// wrote them, values as variants. Form files hold these.

#pragma GCC visibility push(default)

#include <string>
#include <utility>
#include <vector>

#include "foundation/property_bag.h"

namespace host {

class PropertyStore final : public foundation::PropertyBag {
 public:
  foundation::Variant read(std::string_view key, const foundation::Variant& def) override;
  void write(std::string_view key, const foundation::Variant& value,
             const foundation::Variant& def) override;

  const std::vector<std::pair<std::string, foundation::Variant>>& entries() const { return entries_; }
  void set(std::string key, foundation::Variant value);  // as a file gives it
  bool contains(std::string_view key) const;
  // Wrong-kind values read as their default; each such read adds a warning.
  const std::vector<std::string>& warnings() const { return warnings_; }
  // The keys no read has asked for, in order
  // (a misspelt key in a file, a property the control does not have).
  std::vector<std::string> unread() const;

 private:
  std::vector<std::pair<std::string, foundation::Variant>> entries_;
  std::vector<std::string> warnings_;
  std::vector<std::string> read_;
};

}  // namespace host

#pragma GCC visibility pop
