#pragma once
// The skin previewer: one control class and a skin picture in, a sheet of
// the control in every visual state (columns) at a few sizes (rows) out.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "gfx/objects.h"
#include "gfx/picture.h"

namespace skinpreview {

// A picture that cannot be read, a control that is not known: the message
// says what is wrong in words for the person drawing the skin.
struct PreviewError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Sheet {
  gfx::BitmapPtr picture;
  std::vector<std::string> states;  // the columns, left to right
  std::vector<gfx::Size> sizes;     // the rows, top to bottom
  std::vector<std::string> warnings;  // what the control said of the skin
  std::vector<std::vector<gfx::BitmapPtr>> shots;  // [size][state]: the control alone
};

// The classes the previewer knows how to bring into their states.
std::vector<std::string> knownControls();

// Reads the picture (PNG or BMP); PreviewError when it cannot.
gfx::PicturePtr readSkin(const std::filesystem::path& file);

// The sheet for `control` ("skPushPad", ...) with `skin`.
Sheet makeSheet(const std::string& control, const gfx::PicturePtr& skin);

}  // namespace skinpreview
