// VB.Label: a caption drawn with the platform's text drawing (words always
// wrap inside the label; WordWrap only says which way AutoSize grows it),
// opaque or transparent, that takes no focus.

#include <algorithm>
#include <optional>

#include "base/utf8.h"
#include "foundation/color.h"
#include "host/stock_controls.h"
#include "stock_classic.h"
#include "stock_control.h"
#include "text/draw_text.h"

namespace host {
namespace {

using foundation::OleColor;
using foundation::Variant;
using foundation::translateColor;
using stock::invalidValue;

// Both etch colours are passed through translateColor each time a disabled label paints, rather
// than being resolved once.
constexpr OleColor kEtchLight = 0x80000014;         // button highlight
constexpr OleColor kEtchShadow = 0x80000010;        // button shadow

// UseMnemonic and WordWrap follow Alignment as 2 and 3. The three negative ids are given
// explicitly.
enum : foundation::DispId {
  kIdAlignment = 1, kIdUseMnemonic, kIdWordWrap,
  kIdAutoSize = -500, kIdBackStyle = -502, kIdCaption = -518,
};

// Caption, alignment and the three flags are fields here, but BackStyle lives on the site's
// surface. Each setter validates where it needs to, stores the value and calls notify. It then
// calls fit when the text's size may change, and repaint when the drawing changes.
class Label final : public stock::StockControl {
 public:
  const foundation::ClassInfo& classInfo() const override { return labelClassInfo(); }

  // This starts from the base defaults and only switches focus off. The access key in
  // onAccessKeyPress passes focus on instead of taking it.
  SurfaceDefaults surfaceDefaults() const override {
    SurfaceDefaults d = StockControl::surfaceDefaults();
    d.canGetFocus = false;
    return d;
  }

  // --- properties --------------------------------------------------------------------
  std::int16_t alignment() const { return alignment_; }
  // Valid values are 0..2, the indices of the kAlign table in textFormat, which alignment_ indexes
  // directly. There is no fit because alignment does not change the measured size.
  void setAlignment(std::int16_t v) {
    if (v < 0 || v > 2) invalidValue();
    alignment_ = v;
    notify("Alignment");
    repaint();
  }
  bool autoSize() const { return autoSize_; }
  // Turning AutoSize on resizes at once through fit. Turning it off keeps the present size,
  // because fit returns early.
  void setAutoSize(bool v) {
    autoSize_ = v;
    notify("AutoSize");
    fit();
  }
  std::int16_t backStyle() const { return site().surface().backStyle(); }
  void setBackStyle(std::int16_t v) {
    // Only 0 and 1 are accepted, matching BackStyleConstants (vbTransparent, vbOpaque).
    if (v != 0 && v != 1) invalidValue();
    site().surface().setBackStyle(v);
    notify("BackStyle");
    repaint();
  }
  std::string caption() const { return caption_; }
  // The access key is derived from the new caption before notify. fit runs before repaint, so the
  // repaint is at the fitted size.
  void setCaption(std::string c) {
    caption_ = std::move(c);
    updateAccessKey();
    notify("Caption");
    fit();
    repaint();
  }
  bool useMnemonic() const { return useMnemonic_; }
  // UseMnemonic changes both the access key and DT_NOPREFIX in textFormat. That changes the
  // measured text, so fit runs.
  void setUseMnemonic(bool v) {
    useMnemonic_ = v;
    updateAccessKey();
    notify("UseMnemonic");
    fit();
    repaint();
  }
  bool wordWrap() const { return wordWrap_; }
  // Drawing always wraps. WordWrap only changes how fit measures.
  void setWordWrap(bool v) {
    wordWrap_ = v;
    notify("WordWrap");
    fit();
    repaint();
  }

  // --- notifications -----------------------------------------------------------------
  void onInitProperties() override {
    initFont();
    // A new label starts with the container's display name as its caption. fit is not called,
    // since autoSize_ starts false.
    caption_ = site().ambient().displayName();
    updateAccessKey();
  }

  void onReadProperties(foundation::PropertyBag& bag) override {
    auto& s = site().surface();
    // Out-of-range stored values are clamped rather than rejected, keeping the kAlign index valid:
    // 5 reads as 2, and -1 reads as 0.
    alignment_ = std::clamp<std::int16_t>(bag.readInt16("Alignment", 0), 0, 2);
    autoSize_ = bag.readBool("AutoSize", false);
    readBackColor(bag);
    // Any nonzero stored BackStyle reads as 1.
    s.setBackStyle(bag.readInt16("BackStyle", 1) ? 1 : 0);
    // Read with the default it was written with: a caption equal to the
    // display name is not stored.
    caption_ = bag.readString("Caption", site().ambient().displayName());
    readEnabledFontForeColor(bag);
    useMnemonic_ = bag.readBool("UseMnemonic", true);
    wordWrap_ = bag.readBool("WordWrap", false);
    // The access key and fit come after every read, since they depend on caption, UseMnemonic,
    // AutoSize, WordWrap and the font together.
    updateAccessKey();
    fit();
  }

  // Each write passes the same default that onReadProperties reads with.
  void onWriteProperties(foundation::PropertyBag& bag) override {
    auto& s = site().surface();
    bag.write("Alignment", Variant(alignment_), Variant(std::int16_t{0}));
    bag.write("AutoSize", Variant(autoSize_), Variant(false));
    writeBackColor(bag);
    bag.write("BackStyle", Variant(s.backStyle()), Variant(std::int16_t{1}));
    bag.write("Caption", Variant(caption_), Variant(site().ambient().displayName()));
    writeEnabledFontForeColor(bag);
    bag.write("UseMnemonic", Variant(useMnemonic_), Variant(true));
    bag.write("WordWrap", Variant(wordWrap_), Variant(false));
  }

  // An AutoSize label keeps the size of its text whatever the container asks.
  void onResize() override { fit(); }

  void onPaint() override {
    auto& s = site().surface();
    gfx::Dc& dc = s.dc();
    // The text rectangle is the whole label, with its scale width and height cast to int.
    gfx::Rect r{0, 0, static_cast<int>(s.scaleWidth()), static_cast<int>(s.scaleHeight())};
    const unsigned format = textFormat();
    if (s.enabled()) {
      text::drawText(dc, caption_, r, format);
      return;
    }
    // Disabled: etched, a light copy one pixel down and right under the grey.
    const gfx::Rgb before = dc.textColor();
    // The light copy is drawn first, so the grey over it leaves a light edge showing at the lower
    // right of each stroke.
    gfx::Rect lit = r.offset(1, 1);
    dc.setTextColor(translateColor(kEtchLight));
    text::drawText(dc, caption_, lit, format);
    dc.setTextColor(translateColor(kEtchShadow));
    text::drawText(dc, caption_, r, format);
    dc.setTextColor(before);
  }

  // A transparent label still owns every point of its rectangle.
  void onHitTest(float, float, std::int32_t& hit) override { hit = 3; }

  // The label's access key gives the focus to the control after it in the
  // tab order.
  void onAccessKeyPress(std::int16_t) override {
    auto& desktop = site().desktop();
    // A null handle from nextTabStop leaves the focus where it is.
    if (foundation::Hwnd next = desktop.nextTabStop(site().surface().hWnd(), false)) desktop.setFocus(next);
  }

 protected:
  // Only a font change can change the text's size and so needs fit. Every surface change repaints.
  void surfaceChanged(foundation::SurfaceProperty what) override {
    if (what == foundation::SurfaceProperty::Font) fit();
    repaint();
  }
  void raiseMouse(foundation::DispId id, std::int16_t button, std::int16_t shift, float x, float y) override {
    // Mouse events are raised with positions in the container's units.
    raiseMouseInContainerUnits(id, button, shift, x, y);
  }

 private:
  // For example, alignment_ 2 with UseMnemonic off gives DT_WORDBREAK | DT_CENTER | DT_NOPREFIX.
  // The table order left, right, centre matches AlignmentConstants 0, 1, 2.
  unsigned textFormat() const {
    static constexpr unsigned kAlign[] = {text::DT_LEFT, text::DT_RIGHT, text::DT_CENTER};
    unsigned f = text::DT_WORDBREAK | kAlign[alignment_];
    if (!useMnemonic_) f |= text::DT_NOPREFIX;
    return f;
  }

  void updateAccessKey() {
    // With UseMnemonic off the label has no access key at all.
    site().surface().setAccessKeys(useMnemonic_ ? stock::mnemonicOf(caption_) : std::string());
  }

  void repaint() { site().surface().refresh(); }

  // AutoSize: the text's width and height, or with WordWrap the present
  // width and the height of the wrapped text. The left and top stay.
  void fit() {
    // e.move resizes the control, which calls onResize and so fit again. fitting_ stops that inner
    // call.
    if (!autoSize_ || fitting_) return;
    auto& s = site().surface();
    gfx::Dc& dc = s.dc();
    const int width = static_cast<int>(s.scaleWidth());
    // With WordWrap the width is fixed at the present width and only the height is measured.
    // Without it the width starts at 0, so DT_CALCRECT returns the widest line.
    gfx::Rect r{0, 0, wordWrap_ ? width : 0, 0};
    unsigned format = textFormat() | text::DT_CALCRECT;
    if (!wordWrap_) format &= ~unsigned{text::DT_WORDBREAK};  // one line per line of the caption
    text::drawText(dc, caption_, r, format);
    const int w = wordWrap_ ? width : r.width();
    // If the text measures 20 pixels high but a space measures 16, the height is 20. With an empty
    // caption, which measures 0, the height is 16.
    const int h = std::max(r.height(), static_cast<int>(s.textHeight(" ")));  // one line when empty
    // When the size already matches, no move happens and so no resize notification follows.
    if (w == width && h == static_cast<int>(s.scaleHeight())) return;
    fitting_ = true;
    auto& e = site().extender();
    using foundation::ScaleUnit;
    // The measured pixels are converted to container units, and the extender keeps its left and
    // top.
    e.move(e.left(), e.top(),
           static_cast<float>(s.scaleX(w, ScaleUnit::Pixels, ScaleUnit::ContainerSize)),
           static_cast<float>(s.scaleY(h, ScaleUnit::Pixels, ScaleUnit::ContainerSize)));
    fitting_ = false;
  }

  std::string caption_;
  std::int16_t alignment_ = 0;
  bool autoSize_ = false;
  bool useMnemonic_ = true;
  bool wordWrap_ = false;
  // This is true only while fit is moving the extender.
  bool fitting_ = false;
};

}  // namespace

const foundation::ClassInfo& labelClassInfo() {
  using B = foundation::ClassBuilder<Label>;
  // The class description is built once, on the first call, and shared by every label after that.
  static const foundation::ClassInfo info = [] {
    B b("VB", "Label");
    // The type name "AlignmentConstants" links the property to the enumeration added further down.
    b.prop("Alignment", kIdAlignment, &Label::alignment, &Label::setAlignment, "AlignmentConstants")
        .prop("AutoSize", kIdAutoSize, &Label::autoSize, &Label::setAutoSize);
    stock::addBackColor(b)
        .prop("BackStyle", kIdBackStyle, &Label::backStyle, &Label::setBackStyle, "BackStyleConstants")
        .prop("Caption", kIdCaption, &Label::caption, &Label::setCaption);
    stock::addEnabledFontForeColor(b)
        .prop("UseMnemonic", kIdUseMnemonic, &Label::useMnemonic, &Label::setUseMnemonic)
        .prop("WordWrap", kIdWordWrap, &Label::wordWrap, &Label::setWordWrap);
    stock::addRefresh(b);
    stock::addClickEvents(b);
    // The enumerations are added on the builder returned by addMouseEvents, the same builder as b.
    stock::addMouseEvents(b)
        .enumeration("AlignmentConstants", {{"vbLeftJustify", 0}, {"vbRightJustify", 1}, {"vbCenter", 2}})
        .enumeration("BackStyleConstants", {{"vbTransparent", 0}, {"vbOpaque", 1}});
    return b.build();
  }();
  return info;
}

// This passes the class info of each of the thirteen stock controls to the registry, in this
// order.
void registerStockControls(Registry& registry) {
  registry.add(pictureBoxClassInfo());
  registry.add(labelClassInfo());
  registry.add(textBoxClassInfo());
  registry.add(timerClassInfo());
  registry.add(imageClassInfo());
  registry.add(frameClassInfo());
  registry.add(commandButtonClassInfo());
  registry.add(checkBoxClassInfo());
  registry.add(optionButtonClassInfo());
  registry.add(hScrollBarClassInfo());
  registry.add(vScrollBarClassInfo());
  registry.add(listBoxClassInfo());
  registry.add(comboBoxClassInfo());
}

}  // namespace host
