// The vertical bar: the shared bar along y, with its own type library. Its
// Enabled carries the standard enabled id.

#include <memory>

#include "skVertScroller/skVertScroller.h"

namespace skVertScrollerLib {

skVertScroller::skVertScroller()
    : ScrollBar(skScroller::Orientation::Vertical, makeDefaultSkin()) {}

const foundation::ClassInfo& skVertScrollerClassInfo() {
  static const foundation::ClassInfo info = [] {
    auto i = skScroller::buildScrollerClassInfo("skVertScrollerLib", "skVertScroller",
                                                foundation::kDispIdEnabled);
    i.create = [] { return std::make_shared<skVertScroller>(); };
    return i;
  }();
  return info;
}

const foundation::ClassInfo& skVertScroller::classInfo() const { return skVertScrollerClassInfo(); }

}  // namespace skVertScrollerLib
