// The horizontal bar: the shared bar along x, with its own type library.

#include <memory>

#include "skHorzScroller/skHorzScroller.h"

namespace skHorzScrollerLib {

namespace {
constexpr foundation::DispId kEnabledId = 0x68030009;
}  // namespace

skHorzScroller::skHorzScroller()
    : ScrollBar(skScroller::Orientation::Horizontal, makeDefaultSkin()) {}

const foundation::ClassInfo& skHorzScrollerClassInfo() {
  static const foundation::ClassInfo info = [] {
    auto i = skScroller::buildScrollerClassInfo("skHorzScrollerLib", "skHorzScroller", kEnabledId);
    i.create = [] { return std::make_shared<skHorzScroller>(); };
    return i;
  }();
  return info;
}

const foundation::ClassInfo& skHorzScroller::classInfo() const { return skHorzScrollerClassInfo(); }

}  // namespace skHorzScrollerLib
