// The tip module: one per process. It finds the host's tip window on a
// thread (or hooks window creation until the host makes it), takes over its
// procedure, and from then on sizes and places the window each time the host
// places it to show it, and paints it after the host did.

#include "tip_module.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>

#include "foundation/color.h"
#include "foundation/desktop.h"
#include "foundation/messages.h"
#include "skHintBalloon/tip_look.h"
#include "text/font.h"

namespace skHintBalloonLib::module {

using foundation::Desktop;
using foundation::Hwnd;

namespace {

// The host places its tip with exactly these flags before it shows it.
constexpr std::uint32_t kShowingFlags = foundation::SWP_NOZORDER | foundation::SWP_NOACTIVATE;

// The one shared State holds the takeover of the tip window and which controls drive it.
struct State {
  Desktop* desktop = nullptr;  // the active control's, while one is active or waiting
  Hwnd tipWindow = 0;
  Desktop::HookHandle cbtHook = 0;
  bool subclassed = false;
  Desktop::WndProc previousWndProc;
  text::FontPtr tipFont;
  skHintBalloon* current = nullptr;
  skHintBalloon* active = nullptr;  // the one that called SetToolTips
  std::string tipText;
  gfx::Rect textRect;
  std::uint64_t generation = 0;  // a new takeover makes older procedures pass everything on
};

// A function-local static, built on first use and shared by every control in the process.
State& state() {
  static State s;
  return s;
}

// The class name as a 20-character buffer holds it, its first 8 characters
// compared with "VBBubble" in any case.
bool isTipWindow(Desktop& d, Hwnd h) {
  // Cutting the name to 19 characters matches a 20-byte buffer with its terminator. Names shorter
  // than 8 characters can never match.
  std::string name = d.className(h).substr(0, 19);
  if (name.size() < 8) return false;
  static constexpr char kPrefix[] = "vbbubble";
  for (std::size_t i = 0; i < 8; ++i)
    if (std::tolower(static_cast<unsigned char>(name[i])) != kPrefix[i]) return false;
  return true;
}

// Builds a new font from the current control's font spec, with the point size rounded. It returns
// null when there is no current control or it has no font, and placeTip and paintTip then draw
// with the context's own font.
text::FontPtr buildTipFont() {
  const skHintBalloon* c = state().current;
  if (!c) return nullptr;
  const foundation::FontPtr f = c->Font();
  if (!f) return nullptr;
  text::FontSpec spec = f->spec();
  spec.sizePoints = std::nearbyint(spec.sizePoints);  // whole points, halves to even
  return text::Font::create(spec);
}

// A fresh snapshot of the properties is taken on every call, so changes show on the next placement
// or paint. A picture that is not a bitmap gives no image, while skinSize and markSize come from
// their own accessors.
tip::Look lookOf(const skHintBalloon& c) {
  tip::Look l;
  l.brim = c.Brim();
  l.ttWidth = c.TTWidth();
  l.ttHeight = c.TTHeight();
  l.textArea = c.TextArea();
  l.textAlignment = c.TextAlignment();
  l.skinPlan = c.SkinPlan();
  l.markPosition = c.MarkPosition();
  l.borderStyle = c.BorderStyle();
  l.areaValue = c.AreaValue();
  l.back = foundation::translateColor(c.BackColor());
  l.fore = foundation::translateColor(c.ForeColor());
  l.border = foundation::translateColor(c.BorderColor());
  auto image = [](const foundation::PicturePtr& p) -> gfx::BitmapPtr {
    return p && p->type() == gfx::PictureType::Bitmap ? p->bitmap() : nullptr;
  };
  l.skin = image(c.Skin());
  l.mark = image(c.Mark());
  l.skinSize = c.skinSize();
  l.markSize = c.markSize();
  return l;
}

// One extra byte leaves room for the terminator WM_GETTEXT writes. The buffer is then cut to the
// count actually copied, clamped to 0..length.
std::string windowText(Desktop& d, Hwnd h) {
  const auto length = d.sendMessage(h, foundation::WM_GETTEXTLENGTH, 0, 0);
  if (length <= 0) return {};
  std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
  const auto copied = d.sendMessage(h, foundation::WM_GETTEXT, static_cast<foundation::WParam>(buffer.size()),
                                    reinterpret_cast<foundation::LParam>(buffer.data()));
  buffer.resize(static_cast<std::size_t>(std::clamp<std::int64_t>(copied, 0, length)));
  return buffer;
}

// The host places the tip to show it: our size and position instead.
void placeTip(Desktop& d, Hwnd h, foundation::WindowPos& pos) {
  // Relies on current being set, which the restyling test in the procedure guarantees. The text is
  // re-read on every placement so paintTip draws what the host set.
  State& s = state();
  const skHintBalloon& c = *s.current;
  const tip::Look look = lookOf(c);
  s.tipText = windowText(d, h);
  tip::Placement p;
  // A positive TTHeight means a fixed size; otherwise the text is measured in the window's context
  // with the tip font selected.
  if (c.TTHeight() > 0) {
    p = tip::fixedPlacement(look);
  } else {
    gfx::DcPtr dc = d.windowDc(h);
    if (s.tipFont) dc->selectFont(s.tipFont);
    p = tip::measureTip(*dc, s.tipText, look, s.textRect);
  }
  // Kept for paintTip, and passed as the previous rectangle on the next measure.
  s.textRect = p.textRect;
  pos.cx = p.cx;
  pos.cy = p.cy;
  // Both coordinates must be non-negative to be used. Otherwise x follows the cursor and y stays
  // as the host set it. Example: screen width 1024, cursor x 950 and cx 120 give x 904, so the tip
  // is pulled back on screen.
  if (c.PositionX() >= 0 && c.PositionY() >= 0) {
    pos.x = c.PositionX();
    pos.y = c.PositionY();
  } else {
    const int screenWidth = d.screenSize().width;
    pos.x = d.cursorPos().x;
    if (static_cast<std::int64_t>(pos.x) + pos.cx > screenWidth) pos.x = screenWidth - pos.cx;
  }
}

// Uses the window's current size and the text and rectangle stored by the last placeTip.
void paintTip(Desktop& d, Hwnd h) {
  State& s = state();
  const gfx::Rect r = d.windowRect(h);
  gfx::DcPtr dc = d.windowDc(h);
  tip::paintTip(*dc, r.width(), r.height(), lookOf(*s.current), s.tipFont, s.tipText, s.textRect);
}

// Each takeover bumps the generation and captures it in the new procedure, so a procedure left
// from an earlier takeover sees a mismatch and only forwards. The previous procedure lives in a
// shared_ptr because setWindowProc returns it only after the lambda exists.
void subclass(Desktop& d, Hwnd h) {
  State& s = state();
  s.tipWindow = h;
  const std::uint64_t generation = ++s.generation;
  auto previous = std::make_shared<Desktop::WndProc>();
  Desktop* desktop = &d;
  *previous = d.setWindowProc(h, [desktop, previous, generation](Hwnd w, foundation::Msg m, foundation::WParam wp,
                                                                 foundation::LParam lp) -> foundation::LResult {
    State& st = state();
    // Restyles only while this is the live takeover and some control is current; every other case
    // forwards unchanged.
    const bool restyling = st.subclassed && st.generation == generation && st.current;
    if (!restyling) return desktop->callWindowProc(*previous, w, m, wp, lp);
    // The host paints first, and the restyled tip is drawn over it.
    if (m == foundation::WM_PAINT) {
      desktop->callWindowProc(*previous, w, m, wp, lp);
      paintTip(*desktop, w);
      return 0;
    }
    // The host handles the message first, then its size and position are overwritten. This happens
    // only when the flags equal kShowingFlags exactly.
    if (m == foundation::WM_WINDOWPOSCHANGING) {
      desktop->callWindowProc(*previous, w, m, wp, lp);
      auto* pos = reinterpret_cast<foundation::WindowPos*>(lp);
      if (pos && pos->flags == kShowingFlags) placeTip(*desktop, w, *pos);
      return 0;
    }
    return desktop->callWindowProc(*previous, w, m, wp, lp);
  });
  s.previousWndProc = *previous;
  s.subclassed = true;
  s.tipFont = buildTipFont();
}

}  // namespace

// The font is rebuilt only once the window is taken over; subclass builds it at that point
// otherwise.
void makeCurrent(skHintBalloon& control) {
  State& s = state();
  s.current = &control;
  if (s.subclassed) s.tipFont = buildTipFont();
}

// Fails while a hook or a takeover is already in place. A tip window that already exists on the
// thread is taken over at once; otherwise a creation hook waits for one.
bool setToolTips(skHintBalloon& caller, std::int32_t threadId) {
  State& s = state();
  if (s.cbtHook || s.subclassed) return false;
  Desktop& d = caller.site().desktop();
  const auto thread = static_cast<std::uint32_t>(threadId);
  Hwnd found = 0;
  // Returning false stops the enumeration at the first tip window found.
  d.enumThreadWindows(thread, [&](Hwnd h) {
    if (!isTipWindow(d, h)) return true;
    found = h;
    return false;
  });
  s.desktop = &d;
  s.active = &caller;
  s.current = &caller;
  if (found) {
    subclass(d, found);
    return true;
  }
  Desktop* desktop = &d;
  s.cbtHook = d.setCreationHook(thread, [desktop](int code, Hwnd h) {
    State& st = state();
    // Ignores other hook codes, other windows, and calls after the hook has already been cleared.
    if (code != foundation::HCBT_CREATEWND || !st.cbtHook || !isTipWindow(*desktop, h)) return;
    subclass(*desktop, h);
    // The hook removes itself after the first tip window, so only one takeover happens per
    // SetToolTips.
    desktop->unhook(st.cbtHook);
    st.cbtHook = 0;
  });
  // If the hook cannot be installed, desktop and active are cleared, but current stays the caller.
  if (!s.cbtHook) {
    s.desktop = nullptr;
    s.active = nullptr;
    return false;
  }
  return true;
}

// The procedure is restored only if the window still exists. The generation is kept, and with
// subclassed false any surviving procedure just forwards.
void unToolTips() {
  State& s = state();
  if (s.desktop) {
    if (s.cbtHook) s.desktop->unhook(s.cbtHook);
    if (s.subclassed && s.desktop->isWindow(s.tipWindow)) s.desktop->setWindowProc(s.tipWindow, s.previousWndProc);
  }
  s.tipFont.reset();
  s.tipWindow = 0;
  s.cbtHook = 0;
  s.subclassed = false;
  s.previousWndProc = nullptr;
  s.desktop = nullptr;
  s.active = nullptr;
}

void released(skHintBalloon& control) {
  State& s = state();
  if (s.active == &control) unToolTips();
  // Current falls back to the active control, which may be null.
  if (s.current == &control) s.current = s.active;
}

// Resets everything without calling the desktop. Keeping the generation means the next takeover
// numbers above any procedure still installed; a reset to 0 could let a new takeover reuse an old
// number.
void forget(skHintBalloon& control) {
  State& s = state();
  if (s.active == &control) {
    const std::uint64_t generation = s.generation;  // the old procedure must not match a new one
    skHintBalloon* current = s.current;
    s = State{};
    s.generation = generation;
    s.current = current;
  }
  if (s.current == &control) s.current = s.active;
}

void fontChanged() {
  State& s = state();
  if (s.subclassed) s.tipFont = buildTipFont();
}

}  // namespace skHintBalloonLib::module

namespace skHintBalloonLib {

// A copy of the shared state for inspection; changing it does not affect the module.
TipModuleState tipModuleState() {
  const auto& s = module::state();
  return {s.tipWindow, s.cbtHook != 0, s.subclassed, s.current, s.active, s.tipText, s.textRect};
}

}  // namespace skHintBalloonLib
