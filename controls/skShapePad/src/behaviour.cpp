// The behaviour: the notification handlers, the faces the hover tracking
// shows, and the animation tick that steps fades and frames.

#include <cstdint>

#include "skShapePad/skShapePad.h"

namespace skShapePadLib {

namespace {
constexpr std::uint8_t kFadeStep = 85;  // three steps: 85, 170, 255
constexpr std::uint8_t kOpaque = 255;
}  // namespace

void skShapePad::onResize() { autoSize(); }

void skShapePad::onMouseDown(std::int16_t button, std::int16_t shift, float x, float y) {
  hover_.setHeld(true);
  state_ = StatePressed;
  if (style_ == StyleNormal) {
    showCell(CellPressed);
  } else if (style_ == StyleFade) {
    stopFade();  // at once: a running fade would paint over the pressed face
    showCell(CellPressed);
  } else if (style_ == StyleAnimation) {
    timAni.setEnabled(false);  // the animation stops on its current frame
  }
  raise(EvMouseDown, button, shift, x, y);
}

void skShapePad::onMouseMove(std::int16_t button, std::int16_t shift, float x, float y) {
  if (hover_.mouseMove(button)) raise(EvMouseMove, button, shift, x, y);
}

// The move that enters.
void skShapePad::showHoverFace() {
  state_ = StateHover;
  if (style_ == StyleNormal)
    showCell(CellHover);
  else if (style_ == StyleFade)
    startFade(CellNormal, CellHover);
  else if (style_ == StyleAnimation)
    timAni.setEnabled(true);
}

// The face follows at the next hover tick.
void skShapePad::onMouseUp(std::int16_t button, std::int16_t shift, float x, float y) {
  hover_.setHeld(false);
  raise(EvMouseUp, button, shift, x, y);
}

void skShapePad::onClick() { raise(EvClick); }
void skShapePad::onDblClick() { raise(EvDblClick); }
void skShapePad::onAccessKeyPress(std::int16_t) { raise(EvClick); }

void skShapePad::onKeyDown(std::int16_t& keyCode, std::int16_t shift) {
  raise(EvKeyDown, keyCode, shift);
}
void skShapePad::onKeyPress(std::int16_t& keyAscii) { raise(EvKeyPress, keyAscii); }
void skShapePad::onKeyUp(std::int16_t& keyCode, std::int16_t shift) {
  raise(EvKeyUp, keyCode, shift);
}

// Disabling stops the hover tracking and any fade or animation, so the
// disabled face stays and no MouseLeave follows; the next move that enters
// after enabling starts them again.
void skShapePad::setEnabled(bool v) {
  site().surface().setEnabled(v);
  notify("Enabled");
  if (v) {
    state_ = StateHover;
    showCell(CellNormal);
  } else {
    hover_.stop();
    stopFade();
    hover_.setHeld(false);
    state_ = StateDisabled;
    if (style_ == StyleNormal || style_ == StyleFade)
      showCell(CellDisabled);
    else if (style_ == StyleAnimation)
      showCell(frameCount_);
  }
}

// The alpha is not reset: a fade that starts while another runs goes on
// from where that one stands. One that has shown its last picture and waits
// for the tick that stops it is done, and the new fade starts afresh.
void skShapePad::startFade(std::int32_t from, std::int32_t to) {
  fadeFrom_ = from;
  fadeTo_ = to;
  if (alpha_ == kOpaque) alpha_ = 0;
  timAni.setEnabled(true);
}

void skShapePad::stopFade() {
  timAni.setEnabled(false);
  alpha_ = 0;
}

// A hover tick with the pointer over the button: the pressed face while the
// button is held, the hover face otherwise.
void skShapePad::showTickFace() {
  if (hover_.held()) {
    if (state_ == StatePressed) return;
    state_ = StatePressed;
    if (style_ == StyleNormal)
      showCell(CellPressed);
    else if (style_ == StyleFade)
      startFade(CellNormal, CellPressed);
  } else {
    if (state_ == StateHover) return;
    state_ = StateHover;
    if (style_ == StyleNormal)
      showCell(CellHover);
    else if (style_ == StyleFade)
      startFade(CellPressed, CellHover);
    else if (style_ == StyleAnimation)
      timAni.setEnabled(true);
  }
}

// A hover tick with the pointer outside, held button or not.
void skShapePad::showNormalFace() {
  if (state_ == StateNormal) return;
  if (style_ == StyleFade) {
    startFade(hover_.held() ? CellPressed : CellHover, CellNormal);
  } else if (style_ == StyleAnimation) {
    timAni.setEnabled(false);
    showCell(CellNormal);
  } else if (style_ == StyleNormal) {
    showCell(CellNormal);
  }
  state_ = StateNormal;
}

// Every Speed ms while a fade or an animation runs.
void skShapePad::animationTick() {
  if (style_ == StyleAnimation) {
    frame_ = std::int64_t{frame_} < std::int64_t{frameCount_} - 1 ? frame_ + 1 : 0;
    showCell(frame_);
  } else if (style_ == StyleFade) {
    if (alpha_ == kOpaque) {
      // done: the last picture shown was the to cell itself
      stopFade();
      return;
    }
    alpha_ = static_cast<std::uint8_t>(alpha_ + kFadeStep);
    showPicture(fadePicture(alpha_, fadeFrom_, fadeTo_));
  }
}

void skShapePad::onTerminate() {
  hover_.stop();
  timAni.setEnabled(false);
  stopFontListener();
}

}  // namespace skShapePadLib
