// What differs from the other toggle in the shared parts, and reading the
// bag: written out because of what happens between its keys (InitProperties
// and WriteProperties come from the class table).

#include "skTickToggle/skTickToggle.h"

namespace skTickToggleLib {

using skToggle::kButtonFace;
using skToggle::kGrey;
using skToggle::kMagenta;

namespace {
constexpr skToggle::ToggleStyle kStyle{.hover = skToggle::hoverEvery(10),
                                       .skinCells = kSkinCells,
                                       .captionBottomInset = 1,
                                       .focusRectFirst = true,
                                       .layoutOnShow = true,
                                       .events = skToggle::eventsOf<EventId>()};
}  // namespace

skTickToggle::skTickToggle() : ToggleBase(kStyle) { imgPic_ = makeDefaultSkin(); }

skTickToggle::~skTickToggle() = default;

// Values go straight into storage (Alignment and Value too: no layout, no
// Click); MouseIcon and Enabled go through their setters.
void skTickToggle::onReadProperties(foundation::PropertyBag& bag) {
  auto& surface = site().surface();
  surface.setBackColor(bag.readColor("BackColor", kButtonFace));
  surface.setAccessKeys(bag.readString("AccessKey", ""));
  surface.setFont(readListenedFont(bag));
  caption_ = bag.readString("Caption", "");
  singleLine_ = bag.readBool("SingleLine", false);
  imgPic_ = bag.readPicture("Skin");
  focusRectEffect_ = bag.readBool("FocusRectEffect", true);
  alignment_ = bag.readInt32("Alignment", AlignLeft);
  value_ = bag.readInt32("Value", Unchecked);
  disableTextColor_ = bag.readColor("DisableTextColor", kGrey);
  foreColor_ = bag.readColor("ForeColor", 0);
  maskColor_ = bag.readColor("MaskColor", kMagenta);
  setMouseIcon(bag.readPicture("MouseIcon"));
  surface.setMousePointer(bag.readInt16("MousePointer", 0));
  useMaskColor_ = bag.readBool("UseMaskColor", true);
  setEnabled(bag.readBool("Enabled", true));
  surface.setBackStyle(bag.readInt16("BackStyle", skTKBackTransparent));
}

}  // namespace skTickToggleLib
