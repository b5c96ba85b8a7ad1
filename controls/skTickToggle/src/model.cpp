// The hover policy and persistence: InitProperties and WriteProperties come
// from the class table; ReadProperties is written out because of what
// happens between its keys.

#include "foundation/persistence.h"
#include "skTickToggle/skTickToggle.h"

namespace skTickToggleLib {

using foundation::OleColor;

namespace {
constexpr OleColor kButtonFace = 0x8000000F;
constexpr OleColor kGrey = 0x00808080;
constexpr OleColor kMagenta = 0x00FF00FF;

// The rectangle test every 10 ms; a tick first drops the press when the
// left button is up.
constexpr skToggle::ToggleStyle kStyle{
    .hover = {.intervalMs = 10,
              .test = foundation::HoverTest::ExtenderRect,
              .entry = foundation::HoverEntry::TimerOff,
              .order = foundation::HoverTickOrder::ButtonFirst},
    .captionBottomInset = 1,
    .focusRectFirst = true,
    .layoutOnShow = true,
    .events = {.mouseInto = EvMouseInto,
               .mouseLeave = EvMouseLeave,
               .mouseDown = EvMouseDown,
               .mouseMove = EvMouseMove,
               .mouseUp = EvMouseUp,
               .keyPress = EvKeyPress}};
}  // namespace

skTickToggle::skTickToggle() : ToggleBase(kStyle) { imgPic_ = makeDefaultSkin(); }

skTickToggle::~skTickToggle() = default;

void skTickToggle::onInitProperties() { foundation::initProperties(*this); }

void skTickToggle::onWriteProperties(foundation::PropertyBag& bag) {
  foundation::writeProperties(*this, bag);
}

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
