// VB.CheckBox and VB.OptionButton: a classic glyph (the sunken 13 x 13 box
// with its tick, the sunken 12 x 12 circle with its dot) beside the caption,
// on the left or (Alignment 1) on the right, the glyph's inside in the face
// colour while pushed or disabled, the dotted focus rectangle round the
// caption. Clicking ticks the box round (0 <-> 1; 2, greyed, goes to 0) or
// selects the option button, which clears the other option buttons of its
// container; a change of Value raises Click.

#include <algorithm>

#include "gfx/draw.h"
#include "host/form.h"
#include "host/stock_controls.h"
#include "site_impl.h"
#include "stock_button.h"
#include "text/draw_text.h"

namespace host {
namespace {

using foundation::Variant;

// The box glyph's side in pixels; drawSunken's two edge lines on each side leave a 9 x 9 inside.
constexpr int kCheckSize = 13;
constexpr int kRadioSize = 12;
constexpr int kGlyphGap = 4;  // between the glyph and the caption

enum : foundation::DispId { kIdValue = 0, kIdAlignment = 1 };
enum : foundation::DispId { EvDblClick = -601 };

// The tick in the box's 9 x 9 inside, from (1, 1) of it.
constexpr const char* kTick[] = {
    "......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#....",
};
// The option button's circle: outer ring 'o', inner ring 'i', inside 'w', dot '#'.
constexpr const char* kCircle[] = {
    "....oooo....", "..ooiiiioo..", ".oiiwwwwiio.", ".oiwwwwwwio.", "oiwww##wwwio", "oiww####wwio",
    "oiww####wwio", "oiwww##wwwio", ".oiwwwwwwio.", ".oiiwwwwiio.", "..ooiiiioo..", "....oooo....",
};

// What the check box and the option button share: the layout, the caption,
// the focus rectangle and Alignment.
class ToggleButton : public stock::ButtonBase {
 public:
  std::int16_t alignment() const { return alignment_; }
  // Only 0 (glyph left) and 1 (glyph right) pass the check; anything else goes to
  // stock::invalidValue. The setter notifies and repaints even when the value is unchanged.
  void setAlignment(std::int16_t v) {
    if (v != 0 && v != 1) stock::invalidValue();
    alignment_ = v;
    notify("Alignment");
    refresh();
  }

  void onInitProperties() override { initCaption(); }

  void onPaint() override {
    gfx::Dc& dc = site().surface().dc();
    const int glyph = glyphSize();
    // With Alignment 1 the glyph sits flush with the right edge: a 60-pixel-wide check box puts it
    // at x = 47.
    const int gx = alignment_ == 0 ? 0 : width() - glyph;
    // Centred vertically by integer division: a height of 20 with the 13-pixel box gives y = 3.
    const int gy = (height() - glyph) / 2;
    drawGlyph(dc, gx, gy, pushed() || !Enabled());

    // The caption gets what is left beside the glyph and its 4-pixel gap, e.g. from x 17 to the
    // right edge for a left-aligned check box.
    gfx::Rect area = alignment_ == 0 ? gfx::Rect{glyph + kGlyphGap, 0, width(), height()}
                                     : gfx::Rect{0, 0, width() - glyph - kGlyphGap, height()};
    const unsigned format = text::DT_LEFT | text::DT_WORDBREAK;
    gfx::Rect text = stock::measureCaption(dc, caption_, area, format);
    // measureCaption gives the wrapped text's rectangle at the top of area; this moves it down by
    // half the spare height, e.g. 8 pixels for a 13-pixel line in a 30-pixel control.
    text = text.offset(0, (area.height() - text.height()) / 2);
    stock::drawCaption(dc, caption_, text, format, Enabled(), foreRgb());
    // The focus rectangle is one pixel outside the text and clipped to the control, and is left
    // out for an empty caption.
    if (focused() && !caption_.empty())
      gfx::drawFocusRect(dc, gfx::Rect{text.left - 1, text.top - 1, text.right + 1, text.bottom + 1}.intersect(
                                 {0, 0, width(), height()}));
  }

 protected:
  virtual int glyphSize() const = 0;
  virtual void drawGlyph(gfx::Dc& dc, int x, int y, bool faceInside) = 0;

  // Any nonzero stored value loads as 1, so a bag never leaves Alignment outside 0 and 1.
  void readAlignment(foundation::PropertyBag& bag) { alignment_ = bag.readInt16("Alignment", 0) ? 1 : 0; }
  void writeAlignment(foundation::PropertyBag& bag) {
    bag.write("Alignment", Variant(alignment_), Variant(std::int16_t{0}));
  }
  static void pixel(gfx::Dc& dc, int x, int y, gfx::Rgb c) { gfx::fillRect(dc, gfx::Rect::xywh(x, y, 1, 1), gfx::Brush(c)); }

 private:
  std::int16_t alignment_ = 0;
};

class CheckBox final : public ToggleButton {
 public:
  const foundation::ClassInfo& classInfo() const override { return checkBoxClassInfo(); }

  std::int16_t value() const { return value_; }
  // Values outside 0 to 2 go to stock::invalidValue. Value is stored, notified and repainted even
  // when unchanged, but Click is raised only on a real change, after the repaint.
  void setValue(std::int16_t v) {
    if (v < 0 || v > 2) stock::invalidValue();
    const bool changed = v != value_;
    value_ = v;
    notify("Value");
    refresh();
    if (changed) raise(stock::EvClick);
  }

  void onReadProperties(foundation::PropertyBag& bag) override {
    readAlignment(bag);
    readBackColor(bag);
    readCaption(bag);
    readEnabledFontForeColor(bag);
    // Loading clamps instead of rejecting (a stored 5 becomes 2, -1 becomes 0) and sets value_
    // directly, so reading raises no Click.
    value_ = std::clamp<std::int16_t>(bag.readInt16("Value", 0), 0, 2);
  }
  void onWriteProperties(foundation::PropertyBag& bag) override {
    writeAlignment(bag);
    writeBackColor(bag);
    writeCaption(bag);
    writeEnabledFontForeColor(bag);
    bag.write("Value", Variant(value_), Variant(std::int16_t{0}));
  }

 protected:
  // Greyed (2) and checked (1) both go to unchecked; only 0 goes to 1.
  void press() override { setValue(value_ == 0 ? 1 : 0); }
  int glyphSize() const override { return kCheckSize; }
  void drawGlyph(gfx::Dc& dc, int x, int y, bool faceInside) override {
    using stock::sys;
    const gfx::Rect box = gfx::Rect::xywh(x, y, kCheckSize, kCheckSize);
    stock::drawSunken(dc, box);
    // Inset 2 skips the two sunken edge lines; a greyed box keeps the face colour inside whatever
    // faceInside says.
    gfx::fillRect(dc, stock::inset(box, 2),
                  gfx::Brush(faceInside || value_ == 2 ? sys(gfx::COLOR_BTNFACE) : sys(gfx::COLOR_WINDOW)));
    if (value_ == 0) return;
    // The tick uses window text only when enabled and checked (1); a greyed (2) or disabled box
    // draws it in button shadow.
    const gfx::Rgb ink = Enabled() && value_ == 1 ? sys(gfx::COLOR_WINDOWTEXT) : sys(gfx::COLOR_BTNSHADOW);
    // The 7 x 7 pattern starts at x + 3, y + 3: the box's 2-pixel edge plus one pixel into the
    // inside.
    for (int r = 0; r < 7; ++r)
      for (int c = 0; c < 7; ++c)
        if (kTick[r][c] == '#') pixel(dc, x + 3 + c, y + 3 + r, ink);
  }

 private:
  std::int16_t value_ = 0;
};

class OptionButton final : public ToggleButton {
 public:
  const foundation::ClassInfo& classInfo() const override { return optionButtonClassInfo(); }

  bool value() const { return value_; }
  // Selecting clears the other option buttons of the same container.
  void setValue(bool v) {
    // Setting true on a selected button still clears the siblings; setting false never raises
    // Click, and no sibling is selected in its place.
    const bool changed = v != value_;
    value_ = v;
    notify("Value");
    refresh();
    if (v) clearSiblings();
    // Click comes after clearSiblings, so a handler already sees the rest of the group cleared.
    if (changed && v) raise(stock::EvClick);
  }

  void onReadProperties(foundation::PropertyBag& bag) override {
    readAlignment(bag);
    readBackColor(bag);
    readCaption(bag);
    readEnabledFontForeColor(bag);
    value_ = bag.readBool("Value", false);
  }
  void onWriteProperties(foundation::PropertyBag& bag) override {
    writeAlignment(bag);
    writeBackColor(bag);
    writeCaption(bag);
    writeEnabledFontForeColor(bag);
    bag.write("Value", Variant(value_), Variant(false));
  }
  void onDblClick() override {
    // The base marks the second press held and pushed; its mouse-up then presses again, so a
    // double click raises DblClick here before the Click of that release.
    ToggleButton::onDblClick();
    raise(EvDblClick);
  }

 protected:
  // A click on the selected button still raises Click.
  void press() override {
    if (value_) raise(stock::EvClick);
    else setValue(true);
  }
  int glyphSize() const override { return kRadioSize; }
  void drawGlyph(gfx::Dc& dc, int x, int y, bool faceInside) override {
    using stock::sys;
    for (int r = 0; r < kRadioSize; ++r)
      for (int c = 0; c < kRadioSize; ++c) {
        // Pixels above the anti-diagonal (r + c < 11) take the shadow colours, the rest the light
        // ones: (0, 4) is shadow, (11, 4) is highlight.
        const bool upperLeft = r + c < kRadioSize - 1;
        gfx::Rgb color;
        switch (kCircle[r][c]) {
          case 'o': color = upperLeft ? sys(gfx::COLOR_BTNSHADOW) : sys(gfx::COLOR_BTNHIGHLIGHT); break;
          case 'i': color = upperLeft ? sys(gfx::COLOR_3DDKSHADOW) : sys(gfx::COLOR_3DLIGHT); break;
          case '#':
            if (value_) {
              color = Enabled() ? sys(gfx::COLOR_WINDOWTEXT) : sys(gfx::COLOR_BTNSHADOW);
              break;
            }
            // An unselected button paints the dot's cells in the inside colour, like 'w'.
            [[fallthrough]];
          case 'w': color = faceInside ? sys(gfx::COLOR_BTNFACE) : sys(gfx::COLOR_WINDOW); break;
          // '.' cells are skipped, so the corners keep what is under them.
          default: continue;
        }
        pixel(dc, x + c, y + r, color);
      }
  }

 private:
  void clearSiblings() {
    if (!attached()) return;
    auto& me = static_cast<SiteImpl&>(site());
    for (ControlSite* s : me.form().controls()) {
      // Only option buttons (matched by their ClassInfo's address) in the same container, other
      // than this one, are cleared; the class check is what makes the cast below match the
      // control's type.
      if (s == &me || &s->classInfo() != &optionButtonClassInfo() || s->containerSite() != me.containerSite())
        continue;
      auto& other = static_cast<OptionButton&>(s->control());
      if (!other.value_) continue;
      // Cleared siblings get value_ set directly, so they raise no Click and clear nothing in
      // turn.
      other.value_ = false;
      other.notify("Value");
      other.refresh();
    }
  }
  bool value_ = false;
};

template <class C>
foundation::ClassBuilder<C>& toggleTable(foundation::ClassBuilder<C>& b, const char* valueEnum) {
  // valueEnum names the Value property's enumeration; the option button passes an empty name and
  // registers none.
  b.prop("Value", kIdValue, &C::value, &C::setValue, valueEnum)
      .prop("Alignment", kIdAlignment, &C::alignment, &C::setAlignment, "AlignmentConstants");
  stock::addBackColor(b).prop("Caption", stock::kIdButtonCaption, &C::caption, &C::setCaption);
  stock::addEnabledFontForeColor(b);
  stock::addRefresh(b);
  return stock::addButtonEvents(b).enumeration("AlignmentConstants", {{"vbLeftJustify", 0}, {"vbRightJustify", 1}});
}

}  // namespace

const foundation::ClassInfo& checkBoxClassInfo() {
  // Built once on the first call, as a function-local static, and shared by every check box.
  static const foundation::ClassInfo info = [] {
    foundation::ClassBuilder<CheckBox> b("VB", "CheckBox");
    toggleTable(b, "CheckBoxConstants")
        .enumeration("CheckBoxConstants", {{"vbUnchecked", 0}, {"vbChecked", 1}, {"vbGrayed", 2}});
    return b.build();
  }();
  return info;
}

const foundation::ClassInfo& optionButtonClassInfo() {
  static const foundation::ClassInfo info = [] {
    foundation::ClassBuilder<OptionButton> b("VB", "OptionButton");
    toggleTable(b, "").event("DblClick", EvDblClick);
    return b.build();
  }();
  return info;
}

}  // namespace host
