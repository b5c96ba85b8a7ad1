#pragma once
// The standard pass-through properties, written once: each reads and writes
// the surface, notifies the property's name and then tells the control
// (surfaceChanged) so it can repaint or re-measure. Also the font read on
// Load, listened to so that a change of it assigns it again through setFont.
// Controls and the container's stock controls derive from it and list the
// members they have in their class tables.

#pragma GCC visibility push(default)

#include <cstdint>
#include <memory>

#include "foundation/control.h"

namespace foundation {

enum class SurfaceProperty : std::uint8_t {
  BackColor, BackStyle, Enabled, Font, ForeColor, MouseIcon, MousePointer,
};

class SurfaceControl : public Control {
 public:
  OleColor BackColor() const { return site().surface().backColor(); }
  void setBackColor(OleColor v);
  std::int16_t BackStyle() const { return site().surface().backStyle(); }
  void setBackStyle(std::int16_t v);
  bool Enabled() const { return site().surface().enabled(); }
  void setEnabled(bool v);
  FontPtr Font() const { return site().surface().font(); }
  void setFont(FontPtr font);
  OleColor ForeColor() const { return site().surface().foreColor(); }
  void setForeColor(OleColor v);
  PicturePtr MouseIcon() const { return site().surface().mouseIcon(); }
  void setMouseIcon(PicturePtr p);
  std::int16_t MousePointer() const { return site().surface().mousePointer(); }
  void setMousePointer(std::int16_t v);
  std::int32_t hwnd() const { return static_cast<std::int32_t>(site().surface().hWnd()); }
  std::int32_t hDC() const { return static_cast<std::int32_t>(site().surface().hDC()); }

 protected:
  // After the surface has the new value and the change was notified.
  virtual void surfaceChanged(SurfaceProperty what) { (void)what; }

  // Reads "Font" (default: the ambient font) and listens to it; the caller
  // gives it to the surface where its read sequence says.
  FontPtr readListenedFont(PropertyBag& bag);
  // Gives up the listened font (Terminate).
  void stopFontListener() { fontSubscription_.reset(); }

 private:
  FontPtr listenedFont_;
  std::shared_ptr<Font::Subscription> fontSubscription_;
};

}  // namespace foundation

#pragma GCC visibility pop
