#pragma once
// Puts back what a paint changes in a context it was lent: the text colour
// and background mode always, and the pen, brush and font selected through
// the guard. A control draws into its container's context and must leave it
// as it found it, even when the paint ends early.

#pragma GCC visibility push(default)

#include "gfx/dc.h"

namespace gfx {

class DcStateGuard {
 public:
  explicit DcStateGuard(Dc& dc) : dc_(dc), textColor_(dc.textColor()), bkMode_(dc.bkMode()) {}
  ~DcStateGuard() {
    if (pen_) dc_.selectPen(std::move(pen_));
    if (brush_) dc_.selectBrush(std::move(brush_));
    if (fontSelected_) dc_.selectFont(std::move(font_));  // may be null: the default font
    dc_.setTextColor(textColor_);
    dc_.setBkMode(bkMode_);
  }
  DcStateGuard(const DcStateGuard&) = delete;
  DcStateGuard& operator=(const DcStateGuard&) = delete;

  // Selects into the context; the first object each one replaced goes back
  // when the guard ends.
  void pen(PenPtr p) { keep(pen_, dc_.selectPen(std::move(p))); }
  void brush(BrushPtr b) { keep(brush_, dc_.selectBrush(std::move(b))); }
  void font(FontObjectPtr f) {
    FontObjectPtr previous = dc_.selectFont(std::move(f));
    if (!fontSelected_) font_ = std::move(previous);
    fontSelected_ = true;
  }

 private:
  template <class P>
  static void keep(P& slot, P previous) {
    if (!slot) slot = std::move(previous);
  }
  Dc& dc_;
  Rgb textColor_;
  BkMode bkMode_;
  PenPtr pen_;
  BrushPtr brush_;
  FontObjectPtr font_;
  bool fontSelected_ = false;
};

}  // namespace gfx

#pragma GCC visibility pop
