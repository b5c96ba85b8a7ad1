/*
 * Keeps a control's saved properties as key/value pairs in insertion order, found by a linear
 * search on the exact key. read() converts a stored value to the default's type, marks the key as
 * read, and falls back to the default with a warning when the conversion throws DispatchError.
 * write() stores only values that differ from their default. set() stores a value as given, and
 * unread() lists the stored keys that no read() has found.
 */
#include "host/property_store.h"

#include <algorithm>

#include "foundation/font.h"

namespace host {

using foundation::Variant;
using foundation::VarType;

namespace {

// Fonts are kept and handed out as copies: a control never shares its font
// object with the store, another control or the container's ambient font.
Variant detached(const Variant& v) {
  if (v.type() == VarType::Font)
    if (auto f = v.toFont()) return Variant(f->clone());
  return v;
}

}  // namespace

Variant PropertyStore::read(std::string_view key, const Variant& def) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const auto& e) { return e.first == key; });
  // A missing key returns the default and marks nothing as read; a font default is handed out as a
  // copy.
  if (it == entries_.end()) return detached(def);
  // Each key enters read_ at most once, so unread() reports exactly the stored keys that read()
  // never found.
  if (std::find(read_.begin(), read_.end(), key) == read_.end()) read_.emplace_back(key);
  const Variant& stored = it->second;
  // An empty default names no type, so the stored value comes back unconverted.
  if (def.isEmpty()) return detached(stored);
  try {
    return detached(stored.convertTo(def.type()));
  } catch (const foundation::DispatchError&) {
    warnings_.push_back("property '" + std::string(key) + "': expected " +
                        foundation::typeName(def.type()) + ", got " +
                        foundation::typeName(stored.type()) + "; using the default");
    return detached(def);
  }
}

void PropertyStore::write(std::string_view key, const Variant& value, const Variant& def) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const auto& e) { return e.first == key; });
  if (value.sameAs(def)) {
    // A rewrite back to the default leaves the key out, as a fresh save would.
    if (it != entries_.end()) entries_.erase(it);
    return;
  }
  if (it != entries_.end()) it->second = detached(value);
  else entries_.emplace_back(std::string(key), detached(value));
}

// Unlike write(), stores whatever it is given: no comparison with a default and no font copy.
void PropertyStore::set(std::string key, Variant value) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const auto& e) { return e.first == key; });
  if (it != entries_.end()) it->second = std::move(value);
  else entries_.emplace_back(std::move(key), std::move(value));
}

std::vector<std::string> PropertyStore::unread() const {
  std::vector<std::string> out;
  for (const auto& [key, value] : entries_)
    if (std::find(read_.begin(), read_.end(), key) == read_.end()) out.push_back(key);
  return out;
}

bool PropertyStore::contains(std::string_view key) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return e.first == key; });
}

}  // namespace host
