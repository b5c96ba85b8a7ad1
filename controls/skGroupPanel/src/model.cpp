// The model: properties, the enabling of the contained controls, the
// container's notifications and persistence.

#include <utility>

#include "foundation/type_info.h"
#include "foundation/persistence.h"
#include "skGroupPanel/skGroupPanel.h"

namespace skGroupPanelLib {

using foundation::FontPtr;
using foundation::OleColor;
using foundation::PicturePtr;
using foundation::Variant;

skGroupPanel::skGroupPanel() { labCaption.font = foundation::Font::create(); }

skGroupPanel::~skGroupPanel() = default;

skGroupPanel::SurfaceDefaults skGroupPanel::surfaceDefaults() const {
  SurfaceDefaults d;
  d.autoRedraw = false;  // painted whenever the host asks
  d.backColor = kDefaultBackColor;
  d.foreColor = kDefaultForeColor;
  d.canGetFocus = false;
  return d;
}

void skGroupPanel::repaint() {
  if (attached()) site().surface().refresh();
}

// --- properties ----------------------------------------------------------------------


// Every control placed on the frame follows it, including those the
// application had disabled by itself; one that cannot take Enabled is skipped.
void skGroupPanel::setEnabled(bool e) {
  auto& surface = site().surface();
  surface.setEnabled(e);
  notify("Enabled");
  labCaption.enabled = e;
  repaint();
  std::vector<foundation::ObjectPtr> contained;
  try {
    contained = site().containedControls();
  } catch (...) {
    return;
  }
  const Variant state(surface.enabled());
  for (const auto& control : contained) {
    if (!control) continue;
    try {
      foundation::letProperty(*control, "Enabled", state);
    } catch (...) {
    }
  }
}

void skGroupPanel::setBackColor(OleColor c) {
  site().surface().setBackColor(c);
  labCaption.backColor = c;
  notify("BackColor");
  repaint();
}


// The outline takes the new colour.
void skGroupPanel::surfaceChanged(foundation::SurfaceProperty what) {
  if (what == foundation::SurfaceProperty::ForeColor) repaint();
}

// The label shows only with a caption. The outline is not redrawn for it; the
// host repaints the label's area, which is drawn by the same paint.
void skGroupPanel::setCaption(std::string t) {
  labCaption.caption = std::move(t);
  notify("Caption");
  labCaption.visible = !labCaption.caption.empty();
  repaint();
}

void skGroupPanel::setCaptionColor(OleColor c) {
  labCaption.foreColor = c;
  notify("CaptionColor");
  repaint();
}

void skGroupPanel::setFont(FontPtr font) {
  site().surface().setFont(font);
  if (font) labCaption.font = std::move(font);
  notify("Font");
  repaint();
}

void skGroupPanel::setOLEDropMode(std::int16_t v) {
  oleDropMode_ = v;
  notify("OLEDropMode");
}

void skGroupPanel::setBorderStyle(std::int16_t v) {
  borderStyle_ = v;
  notify("BorderStyle");
  repaint();
}


// --- the container's notifications ------------------------------------------------------------

void skGroupPanel::onClick() { raise(EvClick); }
void skGroupPanel::onDblClick() { raise(EvDblClick); }

void skGroupPanel::onAmbientChanged(std::string_view name) {
  if (name == "BackColor") setBackColor(site().ambient().backColor());
}

void skGroupPanel::onNotification(std::string_view name, std::span<Variant> args) {
  static constexpr struct {
    std::string_view name;
    foundation::DispId id;
  } kPassedOn[] = {
      {"OLECompleteDrag", EvOLECompleteDrag}, {"OLEDragDrop", EvOLEDragDrop},
      {"OLEDragOver", EvOLEDragOver},         {"OLEGiveFeedback", EvOLEGiveFeedback},
      {"OLESetData", EvOLESetData},           {"OLEStartDrag", EvOLEStartDrag},
  };
  for (const auto& n : kPassedOn)
    if (n.name == name) {
      site().raiseEvent(n.id, args);
      return;
    }
}

// --- persistence ------------------------------------------------------------------------------

// The window takes the ambient font; the label keeps its own until Font is
// set or the properties are loaded.
void skGroupPanel::onInitProperties() {
  auto& surface = site().surface();
  if (auto f = site().ambient().font()) surface.setFont(f);
  setCaption(site().ambient().displayName());
  borderStyle_ = BorderRounded;
}

void skGroupPanel::onReadProperties(foundation::PropertyBag& bag) {
  auto& surface = site().surface();
  labCaption.backColor = bag.readColor("BackColor", kDefaultBackColor);
  surface.setBackColor(bag.readColor("BackColor", kDefaultBackColor));
  surface.setForeColor(bag.readColor("ForeColor", kDefaultForeColor));
  labCaption.foreColor = bag.readColor("CaptionColor", kDefaultCaptionColor);
  oleDropMode_ = bag.readInt16("OLEDropMode", 0);
  borderStyle_ = bag.readInt16("BorderStyle", BorderRounded);
  surface.setMouseIcon(bag.readPicture("MouseIcon"));
  surface.setMousePointer(bag.readInt16("MousePointer", 0));
  // Read with the default it was written with: a caption equal to the display
  // name is not stored, and reading it as empty would lose it.
  setCaption(bag.readString("Caption", site().ambient().displayName()));
  setEnabled(bag.readBool("Enabled", true));
  setFont(bag.readFont("Font", site().ambient().font()));
}

void skGroupPanel::onWriteProperties(foundation::PropertyBag& bag) {
  foundation::writeProperties(*this, bag);
}

}  // namespace skGroupPanelLib
