// The desktop services of the control contract, on the window system.

#include "desktop.h"

#include <type_traits>

namespace host {

// The contract's handles and values are the window system's own.
static_assert(std::is_same_v<foundation::Hwnd, win::Hwnd>);
// Dates are plain doubles on both sides, so today() and nowDate() hand back the window system's
// values with no conversion.
static_assert(std::is_same_v<double, win::Date>);
// The two key enumerations are distinct types, so they are compared through their integer values;
// constexpr lets the comparison run inside static_assert.
constexpr bool sameKey(foundation::Vk a, win::Vk b) { return static_cast<int>(a) == static_cast<int>(b); }
// A sample of keys from across the range, from the left mouse button through modifiers, paging and
// arrows to F12, must carry equal codes. asyncKeyState passes its int key code through untouched,
// so a mismatch stops the build instead of reading the wrong key at run time.
static_assert(sameKey(foundation::VK_LBUTTON, win::VK_LBUTTON) && sameKey(foundation::VK_SHIFT, win::VK_SHIFT) &&
              sameKey(foundation::VK_MENU, win::VK_MENU) && sameKey(foundation::VK_PRIOR, win::VK_PRIOR) &&
              sameKey(foundation::VK_DOWN, win::VK_DOWN) && sameKey(foundation::VK_DELETE, win::VK_DELETE) &&
              sameKey(foundation::VK_F12, win::VK_F12));
// Icon flags go into messageBox's style and IDOK comes back as its result, both unchanged, so
// these constants must agree.
static_assert(foundation::MB_ICONERROR == win::MB_ICONERROR &&
              foundation::MB_ICONINFORMATION == win::MB_ICONINFORMATION &&
              foundation::IDOK == win::IDOK);

// From here most services forward to ws_ with their arguments as given; handles, points and keys
// need no conversion because the assertions above hold.
gfx::Point WindowDesktop::cursorPos() const { return ws_.cursorPos(); }
foundation::Hwnd WindowDesktop::windowFromPoint(gfx::Point screen) const { return ws_.windowFromPoint(screen); }
gfx::Point WindowDesktop::screenToClient(foundation::Hwnd hwnd, gfx::Point screen) const {
  return ws_.screenToClient(hwnd, screen);
}
gfx::Point WindowDesktop::clientToScreen(foundation::Hwnd hwnd, gfx::Point client) const {
  return ws_.clientToScreen(hwnd, client);
}

// The state comes back raw; Form's key handling treats any nonzero value as the key being held.
std::int16_t WindowDesktop::asyncKeyState(int vk) const { return ws_.asyncKeyState(vk); }
void WindowDesktop::sendKeys(std::string_view keys) { ws_.sendKeys(keys); }

foundation::Hwnd WindowDesktop::capture() const { return ws_.capture(); }
foundation::Hwnd WindowDesktop::setCapture(foundation::Hwnd hwnd) { return ws_.setCapture(hwnd); }
void WindowDesktop::releaseCapture() { ws_.releaseCapture(); }
foundation::Hwnd WindowDesktop::focus() const { return ws_.focus(); }
foundation::Hwnd WindowDesktop::setFocus(foundation::Hwnd hwnd) { return ws_.setFocus(hwnd); }
foundation::Hwnd WindowDesktop::nextTabStop(foundation::Hwnd from, bool backwards) const {
  return ws_.nextTabStop(from, backwards);
}

void WindowDesktop::setTimer(foundation::Hwnd hwnd, std::uint32_t id, std::uint32_t intervalMs,
                             TimerProc tick) {
  // The window system's timer callback receives the window and timer id, which the contract's tick
  // does not take. The lambda drops both and owns the moved tick, so the tick lives as long as ws_
  // keeps the callback.
  ws_.setTimer(hwnd, id, intervalMs, [tick = std::move(tick)](win::Hwnd, std::uint32_t) {
    // An empty tick turns each firing into a no-op instead of a std::bad_function_call thrown from
    // inside the timer dispatch.
    if (tick) tick();
  });
}
bool WindowDesktop::killTimer(foundation::Hwnd hwnd, std::uint32_t id) { return ws_.killTimer(hwnd, id); }

std::optional<std::string> WindowDesktop::clipboardText() const { return ws_.clipboardText(); }
// The optional is moved through, so an empty optional reaches ws_ as nullopt rather than as an
// empty string.
void WindowDesktop::setClipboardText(std::optional<std::string> text) { ws_.setClipboardText(std::move(text)); }

int WindowDesktop::messageBox(foundation::Hwnd owner, std::string_view text, std::string_view title,
                              std::uint32_t style) {
  return ws_.messageBox(owner, text, title, style);
}

std::uint64_t WindowDesktop::now() const { return ws_.now(); }
double WindowDesktop::today() const { return ws_.today(); }
double WindowDesktop::nowDate() const { return ws_.nowDate(); }
gfx::Size WindowDesktop::screenSize() const { return ws_.screenSize(); }

// Procedures and hooks pass straight through: the contract's types are the
// window system's.
static_assert(std::is_same_v<foundation::Desktop::WndProc, win::WndProc>);
// Equal creation hook types let setCreationHook move the hook straight into ws_.
static_assert(std::is_same_v<foundation::Desktop::CreationHook, win::CreationHook>);
// Equal parameter and result types let sendMessage, postMessage and the window procedure calls
// pass values through without casts.
static_assert(std::is_same_v<foundation::WParam, win::WParam> && std::is_same_v<foundation::LParam, win::LParam> &&
              std::is_same_v<foundation::LResult, win::LResult>);

bool WindowDesktop::isWindow(foundation::Hwnd hwnd) const { return ws_.isWindow(hwnd); }
foundation::LResult WindowDesktop::sendMessage(foundation::Hwnd hwnd, foundation::Msg msg, foundation::WParam w,
                                               foundation::LParam l) {
  return ws_.sendMessage(hwnd, msg, w, l);
}
void WindowDesktop::postMessage(foundation::Hwnd hwnd, foundation::Msg msg, foundation::WParam w,
                                foundation::LParam l) {
  ws_.postMessage(hwnd, msg, w, l);
}
WindowDesktop::WndProc WindowDesktop::windowProc(foundation::Hwnd hwnd) const { return ws_.windowProc(hwnd); }
WindowDesktop::WndProc WindowDesktop::setWindowProc(foundation::Hwnd hwnd, WndProc proc) {
  // The new procedure is moved into the window system; whatever ws_ returns is handed back as a
  // WndProc, the type callWindowProc accepts.
  return ws_.setWindowProc(hwnd, std::move(proc));
}
foundation::LResult WindowDesktop::callWindowProc(const WndProc& proc, foundation::Hwnd hwnd, foundation::Msg msg,
                                                  foundation::WParam w, foundation::LParam l) {
  // A static call on win::WindowSystem: ws_ is not used, and the given procedure and message go to
  // it as they are.
  return win::WindowSystem::callWindowProc(proc, hwnd, msg, w, l);
}
foundation::LResult WindowDesktop::defWindowProc(foundation::Hwnd hwnd, foundation::Msg msg, foundation::WParam w,
                                                 foundation::LParam l) {
  return ws_.defWindowProc(hwnd, msg, w, l);
}

std::string WindowDesktop::className(foundation::Hwnd hwnd) const {
  // A handle that is not a window, such as a destroyed one, yields an empty string, and
  // ws_.className is never asked about it.
  return ws_.isWindow(hwnd) ? ws_.className(hwnd) : std::string();
}
std::uint32_t WindowDesktop::style(foundation::Hwnd hwnd) const { return ws_.style(hwnd); }
std::uint32_t WindowDesktop::exStyle(foundation::Hwnd hwnd) const { return ws_.exStyle(hwnd); }
void WindowDesktop::setStyle(foundation::Hwnd hwnd, std::uint32_t style) { ws_.setStyle(hwnd, style); }
void WindowDesktop::setExStyle(foundation::Hwnd hwnd, std::uint32_t exStyle) { ws_.setExStyle(hwnd, exStyle); }
foundation::Hwnd WindowDesktop::parent(foundation::Hwnd hwnd) const { return ws_.parent(hwnd); }
foundation::Hwnd WindowDesktop::owner(foundation::Hwnd hwnd) const { return ws_.owner(hwnd); }
foundation::Hwnd WindowDesktop::setParent(foundation::Hwnd hwnd, foundation::Hwnd newParent) {
  return ws_.setParent(hwnd, newParent);
}

gfx::Rect WindowDesktop::windowRect(foundation::Hwnd hwnd) const { return ws_.windowRect(hwnd); }
void WindowDesktop::moveWindow(foundation::Hwnd hwnd, const gfx::Rect& rectInParent) {
  ws_.moveWindow(hwnd, rectInParent);
}
bool WindowDesktop::setWindowPos(foundation::Hwnd hwnd, foundation::Hwnd insertAfter, int x, int y, int cx, int cy,
                                 std::uint32_t flags) {
  return ws_.setWindowPos(hwnd, insertAfter, x, y, cx, cy, flags);
}
bool WindowDesktop::isVisible(foundation::Hwnd hwnd) const { return ws_.isVisible(hwnd); }
void WindowDesktop::show(foundation::Hwnd hwnd, bool visible) { ws_.show(hwnd, visible); }
void WindowDesktop::bringToTop(foundation::Hwnd hwnd) { ws_.bringToTop(hwnd); }

void WindowDesktop::invalidate(foundation::Hwnd hwnd) { ws_.invalidate(hwnd); }
void WindowDesktop::updateWindow(foundation::Hwnd hwnd) { ws_.updateWindow(hwnd); }
gfx::DcPtr WindowDesktop::windowDc(foundation::Hwnd hwnd) { return ws_.windowDc(hwnd); }

// The contract's currentThreadId is the window system's threadId; the id it returns is what
// enumThreadWindows and setCreationHook take.
std::uint32_t WindowDesktop::currentThreadId() const { return ws_.threadId(); }
void WindowDesktop::enumThreadWindows(std::uint32_t threadId,
                                      const std::function<bool(foundation::Hwnd)>& fn) const {
  ws_.enumThreadWindows(threadId, fn);
}
WindowDesktop::HookHandle WindowDesktop::setCreationHook(std::uint32_t threadId, CreationHook hook) {
  return ws_.setCreationHook(threadId, std::move(hook));
}
bool WindowDesktop::unhook(HookHandle hook) { return ws_.unhook(hook); }

}  // namespace host
