#pragma once
// The two transparent blits every masked control shares. They give exactly the
// pixels of the nine block copies with a monochrome mask (and release every
// object they use); the mask colour is an Rgb compared exactly.

#pragma GCC visibility push(default)

#include <cstdint>

#include "gfx/dc.h"
#include "gfx/picture.h"

namespace gfx {

// From a device context. Returns the success of the final copy (non-zero).
int dcBlit(Dc& dst, int dx, int dy, int w, int h, Dc& src, std::int16_t sx, int sy, Rgb mask);

// From a picture; draws only bitmap pictures, returns at once for any other type.
void pictureBlit(Dc& dst, int dx, int dy, int w, int h, const Picture& picture, int sx, int sy,
                 Rgb mask);

}  // namespace gfx

#pragma GCC visibility pop
