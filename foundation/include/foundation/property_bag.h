#pragma once
// The container's named value store.

#pragma GCC visibility push(default)

#include <string_view>

#include "foundation/variant.h"

namespace foundation {

class PropertyBag {
 public:
  virtual ~PropertyBag() = default;
  // The stored value, or `def` when the key is absent or holds a value that
  // cannot be read as the default's type (the bag warns about the latter).
  virtual Variant read(std::string_view key, const Variant& def) = 0;
  // Stores nothing when `value` equals `def`.
  virtual void write(std::string_view key, const Variant& value, const Variant& def) = 0;

  // Typed shorthands.
  bool readBool(std::string_view key, bool def) { return read(key, Variant(def)).toBool(); }
  std::int16_t readInt16(std::string_view key, std::int16_t def) {
    return read(key, Variant(def)).toInt16();
  }
  std::int32_t readInt32(std::string_view key, std::int32_t def) {
    return read(key, Variant(def)).toInt32();
  }
  double readDouble(std::string_view key, double def) { return read(key, Variant(def)).toDouble(); }
  std::string readString(std::string_view key, std::string def) {
    return read(key, Variant(std::move(def))).toString();
  }
  OleColor readColor(std::string_view key, OleColor def) {
    return read(key, Variant::color(def)).toColor();
  }
  PicturePtr readPicture(std::string_view key) { return read(key, Variant(PicturePtr{})).toPicture(); }
  FontPtr readFont(std::string_view key, const FontPtr& def) { return read(key, Variant(def)).toFont(); }
};

}  // namespace foundation

#pragma GCC visibility pop
