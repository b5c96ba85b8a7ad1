// Input: the cursor, mouse routing and capture, key state, focus and the tab
// order, key previews and keystroke synthesis.

#include <algorithm>

#include "base/utf8.h"
#include "impl.h"

namespace win {
namespace {

// The three messages one mouse button can produce, picked by buttonMessages for a press, a release
// or a double click.
struct ButtonMessages {
  Msg down, up, dblclk;
};

// Only the left, right and middle buttons have messages. Any other key gives nullopt, so
// inputMouseButton and inputDoubleClick return before they touch the key state.
std::optional<ButtonMessages> buttonMessages(int vk) {
  switch (vk) {
    case VK_LBUTTON: return ButtonMessages{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
    case VK_RBUTTON: return ButtonMessages{WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK};
    case VK_MBUTTON: return ButtonMessages{WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK};
    default: return std::nullopt;
  }
}

// Accepts 1 to 255. Every keyboard path checks this before it uses vk as an index into keys.
bool validKey(int vk) { return vk > 0 && vk < 256; }

// A safety net for procedures that answer every keystroke with more.
constexpr int kMaxKeysPerDrain = 100000;

}  // namespace

// --- mouse ---------------------------------------------------------------------------

WParam WindowSystem::Impl::mouseFlags() const {
  // Built from the tracked key state each time, so a message carries the buttons and modifiers as
  // they stand after the input that caused it. For example, the left button and Shift held give
  // MK_LBUTTON | MK_SHIFT.
  WParam f = 0;
  if (keys[VK_LBUTTON]) f |= MK_LBUTTON;
  if (keys[VK_RBUTTON]) f |= MK_RBUTTON;
  if (keys[VK_MBUTTON]) f |= MK_MBUTTON;
  if (keys[VK_SHIFT]) f |= MK_SHIFT;
  if (keys[VK_CONTROL]) f |= MK_CONTROL;
  return f;
}

void WindowSystem::Impl::sendMouse(Window* target, Msg msg) {
  // cursor is in screen coordinates, and the message wants client coordinates. A cursor at
  // (300,200) over a client origin of (100,50) is sent as (200,150).
  const gfx::Point o = clientOrigin(target);
  send(target, msg, mouseFlags(), makePointParam(cursor.x - o.x, cursor.y - o.y));
}

void WindowSystem::Impl::releaseCaptureTo(Hwnd newCapture) {
  // Does nothing when no window holds the capture. Otherwise the old holder is told which window
  // takes over; that is 0 for a plain release.
  const Hwnd old = captureWnd;
  if (!old) return;
  // Set before WM_CAPTURECHANGED goes out, so the old holder's handler already sees the new owner.
  captureWnd = newCapture;
  captureImplicit = false;
  if (Window* w = find(old)) send(w, WM_CAPTURECHANGED, 0, static_cast<LParam>(newCapture));
}

gfx::Point WindowSystem::cursorPos() const { return impl_->cursor; }

Hwnd WindowSystem::windowFromPoint(gfx::Point screen) const {
  Window* w = impl_->windowAt(screen);
  return w ? w->hwnd : 0;
}

Hwnd WindowSystem::capture() const { return impl_->captureWnd; }

// Returns the previous holder. Passing 0 releases the capture, and an unknown window returns 0 and
// changes nothing.
Hwnd WindowSystem::setCapture(Hwnd hwnd) {
  Impl& I = *impl_;
  const Hwnd previous = I.captureWnd;
  if (!hwnd) {
    releaseCapture();
    return previous;
  }
  if (!I.find(hwnd)) return 0;
  // Taking the capture the press already gave keeps it ending with the release.
  if (previous == hwnd) return previous;
  // releaseCaptureTo returns early when nothing held the capture, so the next two lines are what
  // set it in that case.
  I.releaseCaptureTo(hwnd);
  I.captureWnd = hwnd;
  // An explicit capture is not ended when the buttons come up; only releaseCapture or another
  // setCapture ends it.
  I.captureImplicit = false;
  return previous;
}

void WindowSystem::releaseCapture() { impl_->releaseCaptureTo(0); }

std::int16_t WindowSystem::asyncKeyState(int vk) const {
  // Only the held bit is reported. A held key gives the top bit of the 16-bit value, while a
  // released or out-of-range key gives 0.
  if (!validKey(vk) || !impl_->keys[static_cast<std::size_t>(vk)]) return 0;
  return static_cast<std::int16_t>(-0x8000);
}

// The capture window, else the window under the pointer; nothing when that
// window or one of its ancestors is disabled (the input is dropped).
static Window* mouseTarget(WindowSystem::Impl& I) {
  Window* t = I.captureWnd ? I.find(I.captureWnd) : I.windowAt(I.cursor);
  return t && I.takesInput(t) ? t : nullptr;
}

void WindowSystem::inputMouseMove(gfx::Point screen) {
  Impl& I = *impl_;
  // The clamped point is stored, so later button messages and windowAt use the same position as
  // this move.
  I.cursor = clampPoint(screen);
  if (Window* t = mouseTarget(I)) I.sendMouse(t, WM_MOUSEMOVE);
}

void WindowSystem::inputMouseButton(int vk, bool down) {
  Impl& I = *impl_;
  const auto msgs = buttonMessages(vk);
  if (!msgs) return;
  // The key state is updated before the message is built, so mouseFlags includes the button on its
  // down message and leaves it out on its up message.
  I.keys[static_cast<std::size_t>(vk)] = down;
  Window* t = mouseTarget(I);
  if (down) {
    // A press over a disabled window or over no window is dropped and takes no capture, but the
    // button still counts as held.
    if (!t) return;
    // Implicit capture: the first press gives the window under the pointer every later move and
    // release, even off the window. A capture already held is left as it is.
    if (!I.captureWnd) {
      I.captureWnd = t->hwnd;
      I.captureImplicit = true;
    }
    I.sendMouse(t, msgs->down);
    return;
  }
  // The up message goes to the capture holder when there is one, even if the pointer has left it.
  if (t) I.sendMouse(t, msgs->up);
  const bool anyDown = I.keys[VK_LBUTTON] || I.keys[VK_RBUTTON] || I.keys[VK_MBUTTON];
  // The implicit capture lasts until all three buttons are up. With left and right pressed,
  // releasing left keeps it, and releasing right ends it. An explicit capture is not touched here.
  if (I.captureImplicit && !anyDown) I.releaseCaptureTo(0);
}

void WindowSystem::inputDoubleClick(int vk) {
  Impl& I = *impl_;
  const auto msgs = buttonMessages(vk);
  if (!msgs) return;
  // Treated like a press: the button becomes held and the implicit capture is taken, so the usual
  // button-up ends it.
  I.keys[static_cast<std::size_t>(vk)] = true;
  Window* t = mouseTarget(I);
  if (!t) return;
  if (!I.captureWnd) {
    I.captureWnd = t->hwnd;
    I.captureImplicit = true;
  }
  I.sendMouse(t, msgs->dblclk);
}

// --- focus and tab order ----------------------------------------------------------------

Hwnd WindowSystem::focus() const { return impl_->focusWnd; }

Hwnd WindowSystem::setFocus(Hwnd hwnd) {
  Impl& I = *impl_;
  const Hwnd previous = I.focusWnd;
  // Re-focusing the focused window sends no messages.
  if (hwnd == previous) return previous;
  if (hwnd) {
    Window* w = I.find(hwnd);
    // A refused window returns 0 and leaves the focus where it was.
    if (!w || !I.takesInput(w)) return 0;
  }
  // Changed before WM_KILLFOCUS goes out, so the losing window's handler sees the new focus and
  // may move it again.
  I.focusWnd = hwnd;
  if (Window* old = I.find(previous)) I.send(old, WM_KILLFOCUS, hwnd, 0);
  // A WM_KILLFOCUS handler may have moved the focus on already.
  if (hwnd && I.focusWnd == hwnd)
    if (Window* w = I.find(hwnd)) I.send(w, WM_SETFOCUS, previous, 0);
  // Returns the window that had the focus before, even if a handler has since moved it elsewhere.
  return previous;
}

// Sorts a copy by tabKey, with ties going to the window created first. The stable sort keeps the
// input order only when both keys match.
static std::vector<Window*> sortedSiblings(const std::vector<Window*>& v) {
  std::vector<Window*> s = v;
  std::stable_sort(s.begin(), s.end(), [](const Window* a, const Window* b) {
    return a->tabKey != b->tabKey ? a->tabKey < b->tabKey : a->created < b->created;
  });
  return s;
}

// Depth first below the top-level window, siblings in tab order.
static void tabOrder(Window* w, std::vector<Window*>& out) {
  // Each child comes before its own descendants and before its next sibling. The top-level window
  // itself is not in the list.
  for (Window* c : sortedSiblings(w->children)) {
    out.push_back(c);
    tabOrder(c, out);
  }
}

Hwnd WindowSystem::nextTabStop(Hwnd from, bool backwards) const {
  const Impl& I = *impl_;
  Window* f = I.find(from);
  if (!f) return 0;
  Window* top = I.topLevelOf(f);
  std::vector<Window*> order;
  tabOrder(top, order);
  const auto n = static_cast<long>(order.size());
  if (n == 0) return 0;
  // When from is not in the list (it is the top-level window), pos sits one past an end. The first
  // forward step then lands on index 0, and the first backward step on n-1.
  long pos = backwards ? n : -1;  // from the top-level window itself: the first or the last
  if (auto it = std::find(order.begin(), order.end(), f); it != order.end()) pos = it - order.begin();
  for (long step = 1; step <= n; ++step) {
    // The double modulo keeps the index non-negative. For example, pos 0 going backwards with n 5
    // gives ((-1 % 5) + 5) % 5 = 4. The n-th step comes back to from itself, so from is returned
    // when it is the only usable stop.
    const long i = (((backwards ? pos - step : pos + step) % n) + n) % n;
    Window* c = order[static_cast<std::size_t>(i)];
    // A stop must have WS_TABSTOP, be visible and accept input. A window that fails any of these
    // is skipped.
    if ((c->style & WS_TABSTOP) && I.visible(c) && I.takesInput(c)) return c->hwnd;
  }
  return 0;
}

void WindowSystem::setTabIndex(Hwnd hwnd, int index) {
  Impl& I = *impl_;
  Window* w = I.find(hwnd);
  if (!w) return;
  std::vector<Window*> order = sortedSiblings(I.siblings(w));
  const auto self = std::find(order.begin(), order.end(), w);
  if (self == order.end()) return;  // on its way out
  order.erase(self);
  // The index is clamped after the window is taken out. A negative index puts it first, and a
  // too-large index puts it last.
  const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(order.size())));
  order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), w);
  // Renumbered from 0: windows made later (keyed by their creation number) follow.
  for (std::size_t i = 0; i < order.size(); ++i) order[i]->tabKey = i;
}

// Returns the position among the window's siblings in tab order, counting from 0.
int WindowSystem::tabIndex(Hwnd hwnd) const {
  Impl& I = *impl_;
  Window* w = I.find(hwnd);
  if (!w) return 0;
  const std::vector<Window*> order = sortedSiblings(I.siblings(w));
  return static_cast<int>(std::find(order.begin(), order.end(), w) - order.begin());
}

// --- keys ------------------------------------------------------------------------------

void WindowSystem::setKeyPreview(Hwnd topLevel, KeyPreview preview) {
  // An empty preview clears the slot. The shared_ptr lets deliverKey keep a preview alive while it
  // runs, even if the preview is replaced meanwhile.
  if (Window* w = impl_->find(topLevel))
    w->preview = preview ? std::make_shared<const KeyPreview>(std::move(preview)) : nullptr;
}

// lParam carries a repeat count of 1, bit 29 while Alt is held, bit 30 when the key was already
// down, and bit 31 on release.
void WindowSystem::Impl::deliverKey(const KeyEvent& e) {
  Msg msg = 0;
  WParam wp = 0;
  LParam lp = 1;  // repeat count
  // For characters, Alt is read from the current key state; no key state changes here.
  const bool alt = keys[VK_MENU];
  if (e.kind == KeyEvent::Char) {
    msg = alt ? WM_SYSCHAR : WM_CHAR;
    wp = e.ch;
    if (alt) lp |= LParam{1} << 29;
  } else {
    if (!validKey(e.vk)) return;
    const auto k = static_cast<std::size_t>(e.vk);
    const bool down = e.kind == KeyEvent::Down;
    const bool wasDown = keys[k];
    keys[k] = down;
    // Counting the Alt key itself makes its own down and up system messages. On Alt's release, bit
    // 29 is clear, since the state is updated first. Alt down gives WM_SYSKEYDOWN with lParam 1 |
    // 1<<29.
    const bool sys = keys[VK_MENU] || e.vk == VK_MENU;
    msg = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    wp = static_cast<WParam>(e.vk);
    if (keys[VK_MENU]) lp |= LParam{1} << 29;
    if (wasDown) lp |= LParam{1} << 30;
    if (!down) lp |= LParam{1} << 31;
  }

  // While a popup menu window exists, it gets every key instead of the focused window.
  const Hwnd target = find(menuWnd) ? menuWnd : focusWnd;
  Window* f = find(target);
  if (!f) return;
  // Previews of the focused window's ancestors, outermost first.
  std::vector<std::pair<Hwnd, std::shared_ptr<const KeyPreview>>> previews;
  for (Window* a = f->parent; a; a = a->parent)
    if (a->preview) previews.emplace_back(a->hwnd, a->preview);
  for (auto it = previews.rbegin(); it != previews.rend(); ++it) {
    // An earlier preview may have destroyed this ancestor, so each one is checked again before it
    // runs.
    if (!find(it->first)) continue;
    DispatchScope scope(*this);
    if ((*it->second)(target, msg, wp, lp)) return;
  }
  // The target is looked up again, because a preview may have destroyed it. A disabled target gets
  // nothing.
  if ((f = find(target)) && takesInput(f)) send(f, msg, wp, lp);
}

void WindowSystem::Impl::drainKeys() {
  // While set, a nested sendKeys only queues its events, and this loop delivers them in order.
  drainingKeys = true;
  // At most kMaxKeysPerDrain events per drain. Anything beyond that stays in keyQueue.
  for (int n = 0; n < kMaxKeysPerDrain && !keyQueue.empty(); ++n) {
    const KeyEvent e = keyQueue.front();
    keyQueue.pop_front();
    deliverKey(e);
  }
  drainingKeys = false;
}

// Direct input skips keyQueue and is delivered at once.
void WindowSystem::inputKey(int vk, bool down) {
  impl_->deliverKey({down ? KeyEvent::Down : KeyEvent::Up, vk, 0});
}

void WindowSystem::inputChar(char32_t ch) { impl_->deliverKey({KeyEvent::Char, 0, ch}); }

// --- keystroke synthesis -------------------------------------------------------------------

namespace {

// A key name accepted inside braces, its virtual key, and the character it types.
struct NamedKey {
  std::string_view name;
  int vk;
  char32_t ch;  // the character the key types, 0 for none
};

// Several names share a key. Entries with a non-zero character get a Char event between their down
// and up.
constexpr NamedKey kNamedKeys[] = {
    {"TAB", VK_TAB, U'\t'},       {"ENTER", VK_RETURN, U'\r'}, {"RETURN", VK_RETURN, U'\r'},
    {"ESC", VK_ESCAPE, 27},       {"ESCAPE", VK_ESCAPE, 27},   {"BACKSPACE", VK_BACK, 8},
    {"BS", VK_BACK, 8},           {"BKSP", VK_BACK, 8},        {"DELETE", VK_DELETE, 0},
    {"DEL", VK_DELETE, 0},        {"INSERT", VK_INSERT, 0},    {"INS", VK_INSERT, 0},
    {"HOME", VK_HOME, 0},         {"END", VK_END, 0},          {"LEFT", VK_LEFT, 0},
    {"RIGHT", VK_RIGHT, 0},       {"UP", VK_UP, 0},            {"DOWN", VK_DOWN, 0},
    {"PGUP", VK_PRIOR, 0},        {"PGDN", VK_NEXT, 0},        {"SPACE", VK_SPACE, U' '},
};

// Case-insensitive for ASCII letters only. Other bytes must match exactly.
bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

// One UTF-8 character at s[i], stepping past it.
char32_t decodeUtf8(std::string_view s, std::size_t& i) {
  const base::Utf8Char c = base::decodeUtf8At(s, i);
  i += c.bytes;
  return c.cp;
}

// Turns a keystroke string into Down, Char and Up events appended to the given queue. held_ is the
// modifier set in force, and stack_ restores it as each item ends.
class KeysParser {
 public:
  explicit KeysParser(std::deque<KeyEvent>& out) : out_(out) {}

  void parse(std::string_view s) {
    std::size_t i = 0;
    parseItems(s, i, false);
  }

 private:
  enum Mod { Shift = 1, Ctrl = 2, Alt = 4 };

  // Modifier prefixes build up in mods and apply only to the next item. For "^(ab)", Ctrl goes
  // down once, both letters are typed, and Ctrl comes up.
  void parseItems(std::string_view s, std::size_t& i, bool inGroup) {
    int mods = 0;
    while (i < s.size()) {
      const char c = s[i];
      if (c == '+' || c == '^' || c == '%') {
        mods |= c == '+' ? Shift : c == '^' ? Ctrl : Alt;
        ++i;
        continue;
      }
      // Outside a group, ')' is not special and falls through to be typed as a character.
      if (c == ')' && inGroup) {
        ++i;
        return;
      }
      // press runs even with no modifiers, so that each release has a stack entry to pop. For
      // "+a", the events are Shift down, A down, 'A', A up, Shift up.
      press(mods);
      if (c == '(') {
        ++i;
        parseItems(s, i, true);
      } else if (c == '{') {
        braced(s, i);
      } else if (c == '~') {
        ++i;
        named({"ENTER", VK_RETURN, U'\r'}, 1);
      } else {
        character(decodeUtf8(s, i));
      }
      release(mods);
      mods = 0;
    }
  }

  // {NAME} or {NAME count}; "{}}" is a closing brace. Unknown names and an
  // unclosed brace type nothing.
  void braced(std::string_view s, std::size_t& i) {
    // The search starts two bytes on, so in "{}}" the first '}' is taken as the body and the
    // second one closes it.
    const std::size_t close = s.find('}', i + 2);
    if (close == std::string_view::npos) {
      i = s.size();
      return;
    }
    std::string_view body = s.substr(i + 1, close - i - 1);
    i = close + 1;
    int count = 1;
    // A count is the digits after the last space, and only when that space is not the first byte.
    // "{LEFT 3}" presses Left three times, "{LEFT }" has no count, and "{LEFT 0}" types nothing.
    if (const auto sp = body.rfind(' '); sp != std::string_view::npos && sp > 0) {
      int n = 0;
      bool digits = sp + 1 < body.size();
      for (std::size_t k = sp + 1; k < body.size() && digits; ++k) {
        if (body[k] < '0' || body[k] > '9') digits = false;
        else n = std::min(n * 10 + (body[k] - '0'), 1000);
      }
      if (digits) {
        count = n;
        body = body.substr(0, sp);
      }
    }
    for (const NamedKey& k : kNamedKeys)
      if (equalsNoCase(body, k.name)) return named(k, count);
    // F1 to F12. "F12" gives VK_F1 + 11. "F13", "F0" and "F1x" type nothing.
    if (body.size() >= 2 && (body[0] == 'F' || body[0] == 'f')) {
      int n = 0;
      for (std::size_t k = 1; k < body.size(); ++k) {
        if (body[k] < '0' || body[k] > '9') return;
        n = n * 10 + (body[k] - '0');
        if (n > 12) return;
      }
      if (n >= 1) return named({"", VK_F1 + n - 1, 0}, count);
      return;
    }
    // A single character in braces types itself: {+} {^} {%} {~} {(} {)} {{} {}}.
    std::size_t at = 0;
    // Only a body that is exactly one UTF-8 character is typed, count times. Any other unknown
    // body is ignored.
    if (!body.empty()) {
      const char32_t ch = decodeUtf8(body, at);
      if (at == body.size())
        for (int n = 0; n < count; ++n) character(ch);
    }
  }

  // Each repetition is a full down, optional character, up sequence.
  void named(const NamedKey& k, int count) {
    for (int n = 0; n < count; ++n) {
      out_.push_back({KeyEvent::Down, k.vk, 0});
      if (k.ch) out_.push_back({KeyEvent::Char, 0, k.ch});
      out_.push_back({KeyEvent::Up, k.vk, 0});
    }
  }

  // Only letters, digits and space get a virtual key. Any other character is sent as a Char event
  // alone.
  void character(char32_t ch) {
    int vk = 0;
    bool shifted = false;
    if (ch >= U'a' && ch <= U'z') vk = static_cast<int>(ch - U'a') + 'A';
    if (ch >= U'A' && ch <= U'Z') {
      vk = static_cast<int>(ch);
      // A capital letter without a held Shift is wrapped in its own Shift down and up. Under "+",
      // the held Shift is used instead.
      shifted = !(held_ & Shift);
    }
    if (ch >= U'0' && ch <= U'9') vk = static_cast<int>(ch);
    if (ch == U' ') vk = VK_SPACE;
    // Ctrl with a letter types its control character (Ctrl+V is 22).
    char32_t typed = ch;
    // A held Shift ("+a") types the capital, as the keyboard would.
    if ((held_ & Shift) && ch >= U'a' && ch <= U'z') typed = ch - U'a' + U'A';
    // The control code comes from vk, so it overrides the capital. For example, "^v" gives vk 'V'
    // and types 22.
    if ((held_ & Ctrl) && vk >= 'A' && vk <= 'Z') typed = static_cast<char32_t>(vk - 'A' + 1);
    if (shifted) out_.push_back({KeyEvent::Down, VK_SHIFT, 0});
    if (vk) out_.push_back({KeyEvent::Down, vk, 0});
    out_.push_back({KeyEvent::Char, 0, typed});
    if (vk) out_.push_back({KeyEvent::Up, vk, 0});
    if (shifted) out_.push_back({KeyEvent::Up, VK_SHIFT, 0});
  }

  void press(int mods) {
    if (mods & Shift) out_.push_back({KeyEvent::Down, VK_SHIFT, 0});
    if (mods & Ctrl) out_.push_back({KeyEvent::Down, VK_CONTROL, 0});
    if (mods & Alt) out_.push_back({KeyEvent::Down, VK_MENU, 0});
    // The stack saves the modifiers from before this item, so nested groups restore the outer set
    // on release.
    stack_.push_back(held_);
    held_ |= mods;
  }

  void release(int mods) {
    held_ = stack_.back();
    stack_.pop_back();
    // Modifiers come up in the reverse of the order they went down.
    if (mods & Alt) out_.push_back({KeyEvent::Up, VK_MENU, 0});
    if (mods & Ctrl) out_.push_back({KeyEvent::Up, VK_CONTROL, 0});
    if (mods & Shift) out_.push_back({KeyEvent::Up, VK_SHIFT, 0});
  }

  std::deque<KeyEvent>& out_;
  int held_ = 0;
  std::vector<int> stack_;
};

}  // namespace

void WindowSystem::sendKeys(std::string_view keys) {
  Impl& I = *impl_;
  KeysParser(I.keyQueue).parse(keys);
  // Events are delivered now only outside any dispatch and outside a running drain. Otherwise they
  // wait in keyQueue.
  if (I.dispatchDepth == 0 && !I.drainingKeys) I.drainKeys();
}

}  // namespace win
