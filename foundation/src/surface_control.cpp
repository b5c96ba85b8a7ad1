/*
 * Property setters for controls whose look lives on the site's surface. Each one stores the value
 * on the surface, announces the property by name, then tells the control which surface property
 * moved. That order lets a surfaceChanged handler read the new value from the surface.
 */
#include "foundation/surface_control.h"

#include <utility>

namespace foundation {

void SurfaceControl::setBackColor(OleColor v) {
  site().surface().setBackColor(v);
  notify("BackColor");
  surfaceChanged(SurfaceProperty::BackColor);
}

void SurfaceControl::setBackStyle(std::int16_t v) {
  site().surface().setBackStyle(v);
  notify("BackStyle");
  surfaceChanged(SurfaceProperty::BackStyle);
}

void SurfaceControl::setEnabled(bool v) {
  site().surface().setEnabled(v);
  notify("Enabled");
  surfaceChanged(SurfaceProperty::Enabled);
}

void SurfaceControl::setFont(FontPtr font) {
  site().surface().setFont(std::move(font));
  notify("Font");
  surfaceChanged(SurfaceProperty::Font);
}

void SurfaceControl::setForeColor(OleColor v) {
  site().surface().setForeColor(v);
  notify("ForeColor");
  surfaceChanged(SurfaceProperty::ForeColor);
}

void SurfaceControl::setMouseIcon(PicturePtr p) {
  site().surface().setMouseIcon(std::move(p));
  notify("MouseIcon");
  surfaceChanged(SurfaceProperty::MouseIcon);
}

void SurfaceControl::setMousePointer(std::int16_t v) {
  site().surface().setMousePointer(v);
  notify("MousePointer");
  surfaceChanged(SurfaceProperty::MousePointer);
}

FontPtr SurfaceControl::readListenedFont(PropertyBag& bag) {
  // The font read from the bag defaults to the ambient font, and the old subscription is dropped
  // first, so only the newly read font drives setFont.
  listenedFont_ = bag.readFont("Font", site().ambient().font());
  fontSubscription_.reset();
  if (listenedFont_)
    fontSubscription_ = listenedFont_->listen([this](const std::string&) {
      // A change to the font's attributes is pushed to the surface again, but only while the
      // control is attached.
      if (attached()) setFont(listenedFont_);
    });
  return listenedFont_;
}

}  // namespace foundation
