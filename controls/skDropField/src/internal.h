#pragma once
// What the box's and the list's sources share: late binding on the
// constituents, twips, rounding.

#include <cmath>
#include <string_view>

#include "foundation/control.h"
#include "foundation/type_info.h"
#include "gfx/dc.h"

namespace skDropFieldLib::detail {

inline foundation::Variant get(const foundation::ControlPtr& c, std::string_view name) {
  return c ? foundation::getProperty(*c, name) : foundation::Variant();
}
inline void let(const foundation::ControlPtr& c, std::string_view name, const foundation::Variant& v) {
  if (c) foundation::letProperty(*c, name, v);
}
inline void call(const foundation::ControlPtr& c, std::string_view name) {
  if (!c) return;
  std::vector<foundation::Variant> none;
  foundation::callMethod(*c, name, none);
}

// The drawing context of a picture box constituent (its inner area), or null.
inline gfx::Dc* dcOf(const foundation::ControlPtr& pictureBox) {
  if (!pictureBox) return nullptr;
  const auto h = static_cast<gfx::Handle>(get(pictureBox, "hDC").toInt32());
  return gfx::fromHandle<gfx::Dc>(h);
}

// Nearest integer, halves to the even neighbour.
inline int roundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace skDropFieldLib::detail
