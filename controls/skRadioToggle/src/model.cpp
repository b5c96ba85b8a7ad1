// What differs from the other toggle in the shared parts, and reading the
// bag: written out because of what happens between its keys (InitProperties
// and WriteProperties come from the class table).

#include "skRadioToggle/skRadioToggle.h"

namespace skRadioToggleLib {

using skToggle::kButtonFace;
using skToggle::kGrey;
using skToggle::kMagenta;

namespace {
constexpr skToggle::ToggleStyle kStyle{.hover = skToggle::hoverEvery(50),
                                       .skinCells = kSkinCells,
                                       .captionBottomInset = 5,
                                       .focusRectFirst = false,
                                       .layoutOnShow = false,
                                       .events = skToggle::eventsOf<EventId>()};
}  // namespace

skRadioToggle::skRadioToggle() : ToggleBase(kStyle) { imgPic_ = makeDefaultSkin(); }

skRadioToggle::~skRadioToggle() = default;

// Value is stored directly: loading never runs the group exclusion, so a form
// saved with two selected buttons keeps both. Alignment lays out at once.
void skRadioToggle::onReadProperties(foundation::PropertyBag& bag) {
  auto& surface = site().surface();
  surface.setBackColor(bag.readColor("BackColor", kButtonFace));
  surface.setFont(readListenedFont(bag));
  value_ = bag.readBool("Value", false);
  setAlignment(bag.readInt32("Alignment", AlignLeft));
  singleLine_ = bag.readBool("SingleLine", false);
  caption_ = bag.readString("Caption", "");
  surface.setAccessKeys(bag.readString("AccessKey", ""));
  id_ = bag.readBool("ID", false);
  imgPic_ = bag.readPicture("Skin");
  focusRectEffect_ = bag.readBool("FocusRectEffect", true);
  maskColor_ = bag.readColor("MaskColor", kMagenta);
  surface.setMousePointer(bag.readInt16("MousePointer", 0));
  setMouseIcon(bag.readPicture("MouseIcon"));
  foreColor_ = bag.readColor("ForeColor", 0);
  disableTextColor_ = bag.readColor("DisableTextColor", kGrey);
  useMaskColor_ = bag.readBool("UseMaskColor", true);
  setEnabled(bag.readBool("Enabled", true));
  surface.setBackStyle(bag.readInt16("BackStyle", skRDBackTransparent));
}

}  // namespace skRadioToggleLib
