// The hover policy and persistence: InitProperties and WriteProperties come
// from the class table; ReadProperties is written out because of what
// happens between its keys.

#include "foundation/persistence.h"
#include "skRadioToggle/skRadioToggle.h"

namespace skRadioToggleLib {

using foundation::OleColor;

namespace {
constexpr OleColor kButtonFace = 0x8000000F;
constexpr OleColor kGrey = 0x00808080;
constexpr OleColor kMagenta = 0x00FF00FF;

// The rectangle test every 50 ms; a tick first drops the press when the
// left button is up.
constexpr skToggle::ToggleStyle kStyle{
    .hover = {.intervalMs = 50,
              .test = foundation::HoverTest::ExtenderRect,
              .entry = foundation::HoverEntry::TimerOff,
              .order = foundation::HoverTickOrder::ButtonFirst},
    .captionBottomInset = 5,
    .focusRectFirst = false,
    .layoutOnShow = false,
    .events = {.mouseInto = EvMouseInto,
               .mouseLeave = EvMouseLeave,
               .mouseDown = EvMouseDown,
               .mouseMove = EvMouseMove,
               .mouseUp = EvMouseUp,
               .keyPress = EvKeyPress}};
}  // namespace

skRadioToggle::skRadioToggle() : ToggleBase(kStyle) { imgPic_ = makeDefaultSkin(); }

skRadioToggle::~skRadioToggle() = default;

void skRadioToggle::onInitProperties() { foundation::initProperties(*this); }

void skRadioToggle::onWriteProperties(foundation::PropertyBag& bag) {
  foundation::writeProperties(*this, bag);
}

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
