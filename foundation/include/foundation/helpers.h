#pragma once
// Conventions every control shares: access keys from captions, picture sizes,
// mouse coordinates in container units, hover tests, colours for drawing.

#pragma GCC visibility push(default)

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/color.h"
#include "foundation/control.h"
#include "gfx/transparent.h"

namespace foundation {

// The character after the caption's first "&", unless that is "&" or " " or
// there is none (then nullopt). One Unicode character, UTF-8.
std::optional<std::string> accessKeyFromCaption(std::string_view caption);

// A picture's size in pixels (0 x 0 for none).
gfx::Size picturePixelSize(const PicturePtr& picture);

// The cell layout a control cuts its skin into: `cells` side by side (or
// stacked from the top), of a fixed size when cellWidth/cellHeight are given
// (0: the skin's width, or height when stacked, divided by the cells), each
// at least twice `border` wide and high.
struct SkinLayout {
  int cells = 1;
  int cellWidth = 0;
  int cellHeight = 0;
  int border = 0;
  bool stacked = false;
  friend bool operator==(const SkinLayout&, const SkinLayout&) = default;
};
// Why a skin does not fit the layout, or nullopt when it does (no skin fits).
std::optional<std::string> skinMisfit(const PicturePtr& skin, const SkinLayout& layout);
// Tells the site "skin does not fit: <why>" once for each skin and layout
// that does not fit; call it wherever the skin is measured, as often as that.
class SkinCheck {
 public:
  void operator()(Site& site, const PicturePtr& skin, const SkinLayout& layout);

 private:
  std::weak_ptr<gfx::Picture> skin_;
  const gfx::Picture* skinAddress_ = nullptr;
  SkinLayout layout_;
};

// A pixel coordinate as the container's position units, rounded down.
float toContainerX(const Surface& s, float pixels);
float toContainerY(const Surface& s, float pixels);

// Hover tests. The window test: the window under the cursor is the control's.
bool cursorOverWindow(Site& site);
// The rectangle test: the cursor in the container's client coordinates lies
// in the control's extender rectangle converted to container pixels.
bool cursorInExtenderRect(Site& site);
// GetAsyncKeyState(VK_LBUTTON) != 0.
bool leftButtonDown(Site& site);

// The extender rectangle in container pixels.
gfx::Rect extenderRectPixels(Site& site);

// Splits text into Unicode characters (UTF-8 code point sequences).
std::size_t utf8Length(std::string_view s);

}  // namespace foundation

#pragma GCC visibility pop
