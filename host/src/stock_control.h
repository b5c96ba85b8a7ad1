#pragma once
// What the stock controls (VB.PictureBox, VB.Label) have in common: the
// surface colours, Enabled and Font (the foundation's SurfaceControl) with
// their persistence, Refresh, and the click and mouse events. Each control says what a change of those
// properties does to it and in which units it reports mouse positions.

#include <memory>
#include <string>
#include <utility>

#include "foundation/class_builder.h"
#include "foundation/surface_control.h"

namespace host::stock {

using foundation::DispId;
using foundation::FontPtr;
using foundation::OleColor;

inline constexpr OleColor kDefaultBackColor = 0x8000000F;  // button face
inline constexpr OleColor kDefaultForeColor = 0x80000012;  // button text

enum : DispId { kIdRefresh = -550 };
enum : DispId {
  EvClick = -600, EvDblClick = -601, EvMouseDown = -605, EvMouseMove = -606, EvMouseUp = -607,
};

[[noreturn]] inline void invalidValue() {
  throw foundation::DispatchError(foundation::kErrInvalidPropertyValue, "Invalid property value");
}

// The surface properties (BackColor, Enabled, Font with its listener,
// ForeColor) are the foundation's SurfaceControl.
class StockControl : public foundation::SurfaceControl {
 public:
  SurfaceDefaults surfaceDefaults() const override {
    SurfaceDefaults d;
    d.backColor = kDefaultBackColor;
    d.foreColor = kDefaultForeColor;
    return d;
  }

  void refresh() { site().surface().refresh(); }

  void onClick() override { raise(EvClick); }
  void onDblClick() override { raise(EvDblClick); }
  void onMouseDown(std::int16_t button, std::int16_t shift, float x, float y) override {
    raiseMouse(EvMouseDown, button, shift, x, y);
  }
  void onMouseMove(std::int16_t button, std::int16_t shift, float x, float y) override {
    raiseMouse(EvMouseMove, button, shift, x, y);
  }
  void onMouseUp(std::int16_t button, std::int16_t shift, float x, float y) override {
    raiseMouse(EvMouseUp, button, shift, x, y);
  }
  void onTerminate() override { stopFontListener(); }

 protected:
  // A mouse event with the position, given in the window's pixels, in the
  // units the control reports.
  virtual void raiseMouse(DispId id, std::int16_t button, std::int16_t shift, float x, float y) = 0;

  void initFont() { site().surface().setFont(site().ambient().font()); }

  // Persistence, in the bag's (alphabetical) order: BackColor on its own,
  // then Enabled, Font and ForeColor together.
  // (A control with other colour defaults names them.)
  void readBackColor(foundation::PropertyBag& bag, OleColor def = kDefaultBackColor) {
    site().surface().setBackColor(bag.readColor("BackColor", def));
  }
  void writeBackColor(foundation::PropertyBag& bag, OleColor def = kDefaultBackColor) {
    bag.write("BackColor", foundation::Variant::color(site().surface().backColor()),
              foundation::Variant::color(def));
  }
  void readEnabledFontForeColor(foundation::PropertyBag& bag, OleColor foreDef = kDefaultForeColor) {
    auto& s = site().surface();
    s.setEnabled(bag.readBool("Enabled", true));
    // A font read from the bag is listened to: its changes set it again.
    s.setFont(readListenedFont(bag));
    s.setForeColor(bag.readColor("ForeColor", foreDef));
  }
  void writeEnabledFontForeColor(foundation::PropertyBag& bag, OleColor foreDef = kDefaultForeColor) {
    using foundation::Variant;
    auto& s = site().surface();
    bag.write("Enabled", Variant(s.enabled()), Variant(true));
    bag.write("Font", Variant(s.font()), Variant(site().ambient().font()));
    bag.write("ForeColor", Variant::color(s.foreColor()), Variant::color(foreDef));
  }
};

// Type information of the shared members, in the places each control lists
// them. The explicit types let the builder take the base's members.
template <class C>
foundation::ClassBuilder<C>& addBackColor(foundation::ClassBuilder<C>& b) {
  return b.template prop<OleColor, OleColor>("BackColor", foundation::kDispIdBackColor,
                                             &StockControl::BackColor, &StockControl::setBackColor);
}
template <class C>
foundation::ClassBuilder<C>& addEnabledFontForeColor(foundation::ClassBuilder<C>& b) {
  return b.template prop<bool, bool>("Enabled", foundation::kDispIdEnabled, &StockControl::Enabled,
                                     &StockControl::setEnabled)
      .template prop<FontPtr, FontPtr>("Font", foundation::kDispIdFont, &StockControl::Font,
                                       &StockControl::setFont)
      .template prop<OleColor, OleColor>("ForeColor", foundation::kDispIdForeColor, &StockControl::ForeColor,
                                         &StockControl::setForeColor);
}
// Enabled alone, for the stock controls without colours and font.
template <class C>
foundation::ClassBuilder<C>& addEnabled(foundation::ClassBuilder<C>& b) {
  return b.template prop<bool, bool>("Enabled", foundation::kDispIdEnabled, &StockControl::Enabled,
                                     &StockControl::setEnabled);
}
template <class C>
foundation::ClassBuilder<C>& addRefresh(foundation::ClassBuilder<C>& b) {
  return b.method("Refresh", kIdRefresh, {}, foundation::VarType::Empty,
                  [](C& c, std::vector<foundation::Variant>&) {
                    c.refresh();
                    return foundation::Variant();
                  });
}
template <class C>
foundation::ClassBuilder<C>& addClickEvents(foundation::ClassBuilder<C>& b) {
  return b.event("Click", EvClick).event("DblClick", EvDblClick);
}
template <class C>
foundation::ClassBuilder<C>& addMouseEvents(foundation::ClassBuilder<C>& b) {
  return b.event("MouseDown", EvMouseDown, foundation::mouseEventParams())
      .event("MouseMove", EvMouseMove, foundation::mouseEventParams())
      .event("MouseUp", EvMouseUp, foundation::mouseEventParams());
}

}  // namespace host::stock
