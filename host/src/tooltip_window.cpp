/*
 * Shows a form's tooltip: a timer on the form polls the pointer, finds the named control under it
 * and reads that control's ToolTipText, then shows a topmost popup below the pointer once the
 * pointer has rested long enough. The popup is hidden again after a fixed time or when a mouse
 * button goes down. tick keeps all the state between polls: the control under the pointer, its
 * last text, the last pointer position, when resting began, when the tip was shown, and a
 * suppression flag that keeps a hidden tip from coming back until the pointer reaches another
 * control or the text changes. show creates the popup once and reuses it, and proc paints it from
 * the window's own text. Built with SleepWhenIdle, the timer stops while nothing can show and wake
 * starts it again.
 */
#include "host/tooltip_window.h"

#include "foundation/color.h"
#include "gfx/draw.h"
#include "host/control_site.h"
#include "text/draw_text.h"

namespace host {
namespace {

// Identifies this object's polling timer on the form window, so wake, tick and the destructor all
// set or kill the same timer.
constexpr std::uint32_t kTimerId = 0x7B0B0001;
constexpr int kPadX = 3;       // border and blank left and right of the text
constexpr int kPadY = 2;
constexpr int kBelowCursor = 20;  // the tip sits under the pointer's arrow

}  // namespace

ToolTipWindow::ToolTipWindow(Form& form)
    : form_(form), windows_(form.windows()), formHwnd_(form.hwnd()) {
  // Starts the rest clock before the first tick compares the current time against it.
  restingSince_ = windows_.now();
  wake();
}

ToolTipWindow::ToolTipWindow(Form& form, SleepWhenIdle) : ToolTipWindow(form) { sleepWhenIdle_ = true; }

void ToolTipWindow::wake() {
  // Returns early if the timer already runs, so repeated wakes never add a second timer; it also
  // returns early if the form window is gone.
  if (polling_ || !windows_.isWindow(formHwnd_)) return;
  // The callback captures this; the destructor kills the timer before the object goes away.
  windows_.setTimer(formHwnd_, kTimerId, kPollMs, [this](win::Hwnd, std::uint32_t) { tick(); });
  polling_ = true;
}

ToolTipWindow::~ToolTipWindow() {
  if (windows_.isWindow(formHwnd_)) windows_.killTimer(formHwnd_, kTimerId);
  if (hwnd_ && windows_.isWindow(hwnd_)) windows_.destroy(hwnd_);
}

bool ToolTipWindow::shown() const { return hwnd_ && windows_.isWindow(hwnd_) && windows_.isVisible(hwnd_); }

void ToolTipWindow::mouseButtonPressed() {
  hide();
  suppressed_ = true;
}

std::string ToolTipWindow::controlUnderCursor() const {
  win::Hwnd h = windows_.windowFromPoint(windows_.cursorPos());
  // Only windows whose top-level window is this form count, so a pointer over any other window
  // gives no control.
  if (!h || windows_.topLevel(h) != formHwnd_) return {};
  // Constituent windows count as their owner's.
  for (; h && h != formHwnd_; h = windows_.parent(h)) {
    // A site counts only if the form still finds it under its own name; otherwise the walk goes on
    // to the parent window.
    if (ControlSite* site = form_.siteOfWindow(h); site && form_.find(site->name()) == site)
      return site->name();
  }
  return {};
}

std::string ToolTipWindow::tipTextOf(const std::string& control) const {
  ControlSite* site = form_.find(control);
  if (!site) return {};
  // A control without the property, or one whose getter throws, simply has no tip.
  try {
    return foundation::getProperty(*site->extenderObject(), "ToolTipText").toString();
  } catch (const std::exception&) {
    return {};
  }
}

void ToolTipWindow::tick() {
  const std::uint64_t now = windows_.now();
  const gfx::Point pos = windows_.cursorPos();
  const std::string under = controlUnderCursor();
  const std::string text = under.empty() ? std::string() : tipTextOf(under);
  // Moving onto another control, even none, hides the tip and clears suppression, and the new
  // control's tip shows only after a full rest there.
  if (under != current_) {
    hide();
    current_ = under;
    suppressed_ = false;
    restingSince_ = now;
  } else if (text != text_) {
    // The control changed its tip under a resting pointer: a new tip.
    if (shown()) {
      if (text.empty()) hide();
      else show(text);
    } else {
      suppressed_ = false;
      restingSince_ = now;
    }
  } else if (pos != lastPos_ && !shown()) {
    restingSince_ = now;
  }
  text_ = text;
  lastPos_ = pos;

  const bool pressed = (windows_.asyncKeyState(win::VK_LBUTTON) | windows_.asyncKeyState(win::VK_RBUTTON) |
                        windows_.asyncKeyState(win::VK_MBUTTON)) &
                       0x8000;
  if (pressed) mouseButtonPressed();
  // A tip that has been up for kHideDelayMs is hidden and suppressed, so resting on the same
  // control does not bring it back.
  if (shown() && now - shownAt_ >= kHideDelayMs) {
    hide();
    suppressed_ = true;
  }
  if (!shown() && !suppressed_ && !current_.empty() && now - restingSince_ >= kShowDelayMs && !text.empty())
    show(text);
  // Sleeps only when no tip can appear without a change: no control, no text or suppression.
  // Pointer movement alone would not restart a stopped timer, so wake must be called for that.
  if (sleepWhenIdle_ && !shown() && (current_.empty() || text.empty() || suppressed_)) {
    windows_.killTimer(formHwnd_, kTimerId);
    polling_ = false;
  }
}

void ToolTipWindow::show(const std::string& text) {
  // Measures with the same default font that proc paints with. For example, text of 50 by 13
  // pixels gives a window of 56 by 17.
  const text::FontPtr font = text::Font::create(text::FontSpec{});
  const gfx::Size ext = text::measureLines(*font, text);
  const int cx = ext.width + 2 * kPadX;
  const int cy = ext.height + 2 * kPadY;
  const gfx::Point cur = windows_.cursorPos();
  const int x = cur.x;
  // A pointer at (100, 40) puts the tip's top left at (100, 60).
  const int y = cur.y + kBelowCursor;
  // The popup is created on first use, owned by the form, and created again only if it has been
  // destroyed.
  if (!hwnd_ || !windows_.isWindow(hwnd_)) {
    win::CreateParams p;
    p.className = kClassName;
    p.text = text;
    p.style = win::WS_POPUP;
    p.exStyle = win::WS_EX_TOPMOST | win::WS_EX_TOOLWINDOW;
    p.owner = formHwnd_;
    p.rect = gfx::Rect::xywh(x, y, cx, cy);
    p.proc = [this](win::Hwnd h, win::Msg m, win::WParam w, win::LParam l) { return proc(h, m, w, l); };
    hwnd_ = windows_.create(p);
  }
  // Runs for a reused window as well, because proc paints whatever text the window holds.
  windows_.setText(hwnd_, text);
  // The placing that a tooltip restyler recognises: exactly these flags.
  windows_.setWindowPos(hwnd_, 0, x, y, cx, cy, win::SWP_NOZORDER | win::SWP_NOACTIVATE);
  windows_.show(hwnd_, true);
  // Forces a repaint when an already visible tip gets new text.
  windows_.invalidate(hwnd_);
  // Restarts the hide delay each time, also when a shown tip only changes its text.
  shownAt_ = windows_.now();
}

void ToolTipWindow::hide() {
  if (shown()) windows_.show(hwnd_, false);
}

win::LResult ToolTipWindow::proc(win::Hwnd hwnd, win::Msg msg, win::WParam w, win::LParam l) {
  // The pointer sees through the tip: a tip placed under it (a restyler may
  // move it anywhere) must not take it off the control and hide itself.
  if (msg == win::WM_NCHITTEST) return win::HTTRANSPARENT;
  if (msg != win::WM_PAINT) return windows_.defWindowProc(hwnd, msg, w, l);
  gfx::DcPtr dc = windows_.windowDc(hwnd);
  const gfx::Rect client = windows_.clientRect(hwnd);
  {
    // Fills the info background, then draws a one-pixel frame in the info text colour along each
    // client edge. The brushes live only inside this block.
    gfx::Brush back(foundation::systemColor(foundation::COLOR_INFOBK));
    gfx::fillRect(*dc, client, back);
    gfx::Brush frame(foundation::systemColor(foundation::COLOR_INFOTEXT));
    gfx::fillRect(*dc, {client.left, client.top, client.right, client.top + 1}, frame);
    gfx::fillRect(*dc, {client.left, client.bottom - 1, client.right, client.bottom}, frame);
    gfx::fillRect(*dc, {client.left, client.top, client.left + 1, client.bottom}, frame);
    gfx::fillRect(*dc, {client.right - 1, client.top, client.right, client.bottom}, frame);
  }
  const text::FontPtr font = text::Font::create(text::FontSpec{});
  const gfx::FontObjectPtr old = dc->selectFont(font);
  dc->setTextColor(foundation::systemColor(foundation::COLOR_INFOTEXT));
  dc->setBkMode(gfx::BkMode::Transparent);
  // Insets the text by the same padding that show added around the measured size.
  gfx::Rect r{client.left + kPadX, client.top + kPadY, client.right - kPadX, client.bottom - kPadY};
  text::drawText(*dc, windows_.text(hwnd), r, text::DT_NOPREFIX | text::DT_LEFT | text::DT_TOP);
  // Restores the previous font before the device context is released.
  dc->selectFont(old);
  return 0;
}

}  // namespace host
