// Windows: the tree, rectangles, visibility, z-order, shapes, surfaces,
// procedures and messages, painting and creation hooks.

#include <algorithm>
#include <atomic>
#include <cstring>

#include "impl.h"
#include "win/edit.h"

namespace win {
namespace {

// One process-wide counter serves every WindowSystem, so each instance gets a distinct id even
// when made on different threads; the increment happens before the read, so the first id handed
// out is 0x1001.
std::uint32_t newThreadId() {
  static std::atomic<std::uint32_t> next{0x1000};
  return ++next;
}

// These are returned by reference when a window is missing, so they must live as long as any
// caller's reference.
const std::string kNoString;
const gfx::BitmapPtr kNoBitmap;

// processPending gives up after this many rounds, so that a window that
// invalidates itself or posts to itself in every round cannot hang the caller.
constexpr int kMaxPendingRounds = 10000;

// Coordinates stay where packed 16-bit mouse positions and int arithmetic
// hold, and surfaces within a sane size, whatever a caller asks for.
constexpr int kMaxCoordinate = 1'000'000;
constexpr int kMaxSize = 32767;
constexpr int kMaxSurface = 8192;

// Position is clamped to ±kMaxCoordinate and size to 0..kMaxSize; for example, (2'000'000, 5, -3,
// 40000) becomes (1'000'000, 5, 0, 32767).
gfx::Rect saneRect(int x, int y, int cx, int cy) {
  return gfx::Rect::xywh(std::clamp(x, -kMaxCoordinate, kMaxCoordinate),
                         std::clamp(y, -kMaxCoordinate, kMaxCoordinate), std::clamp(cx, 0, kMaxSize),
                         std::clamp(cy, 0, kMaxSize));
}

// create never hands out these values, so a window handle cannot be confused with the two topmost
// markers that setWindowPos reads from insertAfter.
bool reservedHandle(Hwnd h) {
  return h < 0x00010000 || h == HWND_TOPMOST || h == HWND_NOTOPMOST;
}

}  // namespace

WindowSystem::Impl::Impl(WindowSystem& ws) : self(ws) {
  // A single procedure object, routed to defWindowProc, is shared by every window without a
  // procedure of its own and by setWindowProc given an empty one.
  defaultProc = std::make_shared<const WndProc>(
      [&ws](Hwnd h, Msg m, WParam w, LParam l) { return ws.defWindowProc(h, m, w, l); });
  todayBaseMs = std::int64_t{46366} * 86'400'000;  // 2026-12-10
}

// setCreationHook and enumThreadWindows accept only this instance's id.
WindowSystem::WindowSystem() : impl_(std::make_unique<Impl>(*this)), threadId_(newThreadId()) {}

// Windows still alive go without messages: their procedures may refer to
// objects that are already gone.
WindowSystem::~WindowSystem() = default;

// --- internals -----------------------------------------------------------------

LResult WindowSystem::Impl::send(Window* w, Msg msg, WParam wp, LParam lp) {
  // The procedure is held through a copy of its shared_ptr, and the handle is copied, because the
  // procedure may replace itself or destroy its window while it runs. DispatchScope counts the
  // nesting that endDispatch later unwinds.
  std::shared_ptr<const WndProc> proc = w->proc;
  const Hwnd h = w->hwnd;
  DispatchScope scope(*this);
  return (*proc)(h, msg, wp, lp);
}

void WindowSystem::Impl::endDispatch() {
  --dispatchDepth;
  // Queued keys are handled only when the outermost dispatch ends, and never while a drain is
  // already running, so drainKeys is not re-entered.
  if (dispatchDepth == 0 && !keyQueue.empty() && !drainingKeys) drainKeys();
}

void WindowSystem::Impl::changed(Hwnd h) {
  // The callbacks run over a copy, so an observer may add or remove observers. One removed before
  // its turn is skipped.
  const std::vector<WindowObserver*> snapshot = observers;
  for (WindowObserver* o : snapshot)
    if (std::find(observers.begin(), observers.end(), o) != observers.end()) o->windowChanged(h);
}

void WindowSystem::Impl::removeFromSiblings(Window* w) {
  // This erases w from whichever list siblings(w) returns; nothing happens if w is not in it.
  auto& v = siblings(w);
  v.erase(std::remove(v.begin(), v.end(), w), v.end());
}

// Top of its band (topmost windows stay above the others), and the windows
// it owns above it.
void WindowSystem::Impl::placeTopLevelOnTop(Window* w) {
  // topLevels is ordered bottom-first with topmost windows at the end. A non-topmost window is
  // inserted just before the first topmost one; for example, placing B in [B, A, T1] gives [A, B,
  // T1]. A topmost window goes to the very end.
  topLevels.erase(std::remove(topLevels.begin(), topLevels.end(), w), topLevels.end());
  auto at = topLevels.end();
  if (!w->topmost())
    at = std::find_if(topLevels.begin(), topLevels.end(), [](Window* o) { return o->topmost(); });
  topLevels.insert(at, w);
  // Owned windows are collected first because each recursive call reorders topLevels, which would
  // break a loop over it.
  std::vector<Window*> owned;
  for (Window* o : topLevels)
    if (o->owner == w->hwnd) owned.push_back(o);
  for (Window* o : owned) placeTopLevelOnTop(o);
}

void WindowSystem::Impl::resizeSurface(Window* w) {
  // The bitmap is capped at 8192 per side even though the rectangle may reach 32767. An unchanged
  // size keeps the bitmap as it is; otherwise the overlapping top-left area is copied into the new
  // bitmap.
  const int width = std::min(w->rect.width(), kMaxSurface);
  const int height = std::min(w->rect.height(), kMaxSurface);
  if (w->surface && w->surface->width() == width && w->surface->height() == height) return;
  auto fresh = std::make_shared<gfx::Bitmap>(width, height);
  if (w->surface) {
    const int cw = std::min(width, w->surface->width());
    const int ch = std::min(height, w->surface->height());
    for (int y = 0; y < ch; ++y)
      std::copy_n(w->surface->row(y), cw, fresh->row(y));
  }
  w->surface = std::move(fresh);
}

void WindowSystem::Impl::destroyTree(Window* w) {
  // The flag is set first so that destroyEach and destroy() skip this window if a nested
  // WM_DESTROY reaches it again. Handles are collected instead of pointers and looked up again,
  // because each destroyTree call may free other windows.
  w->destroying = true;
  const Hwnd h = w->hwnd;
  auto destroyEach = [this](const std::vector<Hwnd>& handles) {
    for (Hwnd c : handles)
      if (Window* cw = find(c); cw && !cw->destroying) destroyTree(cw);
  };
  // Owned windows and children go first.
  std::vector<Hwnd> owned;
  for (Window* o : topLevels)
    if (o->owner == h) owned.push_back(o->hwnd);
  destroyEach(owned);
  // Children are listed afresh at each use, since WM_DESTROY may create new ones.
  auto childHandles = [w] {
    std::vector<Hwnd> v;
    for (Window* c : w->children) v.push_back(c->hwnd);
    return v;
  };
  destroyEach(childHandles());
  // The focus leaves a window before it goes, to nobody.
  if (focusWnd == h) {
    focusWnd = 0;
    send(w, WM_KILLFOCUS, 0, 0);
  }
  send(w, WM_DESTROY, 0, 0);
  destroyEach(childHandles());  // made during WM_DESTROY
  // Children still on their way out (their destruction started this one)
  // must not point at this window any more.
  for (Window* c : w->children) c->parent = nullptr;
  w->children.clear();

  // After the last message, everything keyed by the handle is purged: timers, capture, focus
  // (again, in case WM_DESTROY gave it back), and posted messages. Nothing then refers to the
  // handle once the window is freed.
  timers.erase(std::remove_if(timers.begin(), timers.end(), [h](const Timer& t) { return t.hwnd == h; }),
               timers.end());
  if (captureWnd == h) {
    captureWnd = 0;
    captureImplicit = false;
  }
  if (focusWnd == h) focusWnd = 0;
  posted.erase(std::remove_if(posted.begin(), posted.end(),
                              [h](const PostedMessage& m) { return m.hwnd == h; }),
               posted.end());
  // Observers hear windowDestroyed while the window is still in the map. windows.erase then frees
  // it, because the map owns the Window.
  const std::vector<WindowObserver*> snapshot = observers;
  for (WindowObserver* o : snapshot)
    if (std::find(observers.begin(), observers.end(), o) != observers.end()) o->windowDestroyed(h);
  removeFromSiblings(w);
  windows.erase(h);
}

// --- windows ---------------------------------------------------------------------

Hwnd WindowSystem::create(const CreateParams& params) {
  Impl& I = *impl_;
  Window* parent = nullptr;
  // A parent that is being destroyed takes no new children. The owner is used only for windows
  // without a parent and is resolved to its top-level window; for example, owning through a child
  // yields that child's top-level window.
  if (params.parent) {
    parent = I.find(params.parent);
    if (!parent || parent->destroying) return 0;
  }
  Hwnd owner = 0;
  if (!parent && params.owner) {
    Window* o = I.find(params.owner);
    if (!o) return 0;
    owner = I.topLevelOf(o)->hwnd;
  }

  // The search skips reserved values and handles still in use.
  do {
    ++I.nextHandle;
  } while (reservedHandle(I.nextHandle) || I.find(I.nextHandle));
  const Hwnd h = I.nextHandle;

  auto owned = std::make_unique<Window>();
  Window* w = owned.get();
  w->hwnd = h;
  w->className = params.className;
  w->text = params.text;
  // WS_VISIBLE is stripped so the window stays hidden until show runs after WM_CREATE. WS_CHILD
  // follows from whether a parent exists, whatever the caller passed.
  w->style = (params.style & ~(WS_VISIBLE | WS_CHILD)) | (parent ? WS_CHILD : 0);
  w->exStyle = params.exStyle;
  w->parent = parent;
  w->owner = owner;
  {
    const gfx::Rect& r = params.rect;
    // The difference is taken in long long, so left -2e9 with right 2e9 yields 32767 instead of
    // overflowing. A reversed rectangle gets size 0.
    const auto extent = [](int a, int b) {  // b - a without overflow
      return static_cast<int>(std::clamp<long long>(static_cast<long long>(b) - a, 0, kMaxSize));
    };
    w->rect = saneRect(r.left, r.top, extent(r.left, r.right), extent(r.top, r.bottom));
  }
  if (params.proc)
    w->proc = std::make_shared<const WndProc>(params.proc);
  else if (params.className == kEditClass)  // the one class with a procedure of its own
    w->proc = std::make_shared<const WndProc>(makeEditProc(*this));
  else
    w->proc = I.defaultProc;
  // The creation number also seeds the tab order, so windows tab in the order they were made.
  w->created = ++I.creationCounter;
  w->tabKey = w->created;
  // The surface exists before observers or hooks see the window.
  I.resizeSurface(w);
  I.windows.emplace(h, std::move(owned));
  // A child is appended, which puts it on top of its siblings.
  if (parent)
    parent->children.push_back(w);
  else
    I.placeTopLevelOnTop(w);

  {
    const std::vector<WindowObserver*> snapshot = I.observers;
    for (WindowObserver* o : snapshot)
      if (std::find(I.observers.begin(), I.observers.end(), o) != I.observers.end())
        o->windowCreated(h);
  }

  // Creation hooks, newest first, while the window is not shown yet.
  const std::vector<Impl::Hook> hooks = I.hooks;
  // Hooks run on a copy, newest first. A hook unhooked by an earlier hook is skipped, and if a
  // hook destroys the window, create returns 0 before WM_CREATE.
  for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) {
    const HookHandle hh = it->handle;
    const bool installed = std::any_of(I.hooks.begin(), I.hooks.end(),
                                       [hh](const Impl::Hook& k) { return k.handle == hh; });
    if (!installed) continue;
    Impl::DispatchScope scope(I);
    (*it->fn)(HCBT_CREATEWND, h);
    if (!I.find(h)) return 0;
  }

  // Like the platform, -1 from WM_CREATE refuses the window.
  if (I.send(w, WM_CREATE, 0, reinterpret_cast<LParam>(&params)) == -1) {
    // A refused window goes through the full teardown, WM_DESTROY included. lParam pointed at
    // params, which is valid only during the call.
    destroy(h);
    return 0;
  }
  // Handlers of WM_CREATE or WM_SHOWWINDOW may destroy the window; create then returns 0.
  if (!I.find(h)) return 0;
  if (params.style & WS_VISIBLE) show(h, true);
  return I.find(h) ? h : 0;
}

void WindowSystem::destroy(Hwnd hwnd) {
  Window* w = impl_->find(hwnd);
  if (!w || w->destroying) return;
  impl_->destroyTree(w);
}

bool WindowSystem::isWindow(Hwnd hwnd) const { return impl_->find(hwnd) != nullptr; }

Hwnd WindowSystem::parent(Hwnd hwnd) const {
  Window* w = impl_->find(hwnd);
  return w && w->parent ? w->parent->hwnd : 0;
}

Hwnd WindowSystem::owner(Hwnd hwnd) const {
  Window* w = impl_->find(hwnd);
  return w ? w->owner : 0;
}

Hwnd WindowSystem::topLevel(Hwnd hwnd) const {
  Window* w = impl_->find(hwnd);
  return w ? impl_->topLevelOf(w)->hwnd : 0;
}

std::vector<Hwnd> WindowSystem::children(Hwnd hwnd) const {
  std::vector<Hwnd> v;
  if (Window* w = impl_->find(hwnd))
    for (Window* c : w->children) v.push_back(c->hwnd);
  return v;
}

std::vector<Hwnd> WindowSystem::topLevelWindows() const {
  std::vector<Hwnd> v;
  for (Window* w : impl_->topLevels) v.push_back(w->hwnd);
  return v;
}

bool WindowSystem::isChild(Hwnd ancestor, Hwnd hwnd) const {
  Window* w = impl_->find(hwnd);
  if (!w || !ancestor) return false;
  for (Window* p = w->parent; p; p = p->parent)
    if (p->hwnd == ancestor) return true;
  return false;
}

const std::string& WindowSystem::className(Hwnd hwnd) const {
  Window* w = impl_->find(hwnd);
  return w ? w->className : kNoString;
}

std::uint32_t WindowSystem::style(Hwnd hwnd) const {
  Window* w = impl_->find(hwnd);
  return w ? w->style : 0;
}

std::uint32_t WindowSystem::exStyle(Hwnd hwnd) const {
  Window* w = impl_->find(hwnd);
  return w ? w->exStyle : 0;
}

void WindowSystem::setStyle(Hwnd hwnd, std::uint32_t style) {
  Window* w = impl_->find(hwnd);
  if (!w) return;
  // The managed bits keep their current values and change only through enable and show, in that
  // order, so their messages and side effects happen. WS_CHILD cannot change here at all.
  constexpr std::uint32_t kManaged = WS_VISIBLE | WS_DISABLED | WS_CHILD;
  w->style = (style & ~kManaged) | (w->style & kManaged);
  enable(hwnd, (style & WS_DISABLED) == 0);
  show(hwnd, (style & WS_VISIBLE) != 0);
}

void WindowSystem::setExStyle(Hwnd hwnd, std::uint32_t exStyle) {
  Window* w = impl_->find(hwnd);
  if (!w) return;
  const bool wasTopmost = w->topmost();
  w->exStyle = exStyle;
  // Only a top-level window whose topmost state flips is moved, to the top of its new band.
  if (!w->parent && wasTopmost != w->topmost()) impl_->placeTopLevelOnTop(w);
  impl_->changed(hwnd);
}

Hwnd WindowSystem::setParent(Hwnd hwnd, Hwnd newParent) {
  Impl& I = *impl_;
  Window* w = I.find(hwnd);
  if (!w) return 0;
  Window* p = nullptr;
  if (newParent) {
    p = I.find(newParent);
    // The new parent may not be the window itself or one of its descendants, which would make the
    // tree a loop.
    if (!p || p == w || isChild(hwnd, newParent)) return 0;
  }
  const Hwnd previous = w->parent ? w->parent->hwnd : 0;
  // Setting the same parent changes nothing and tells no observer.
  if (w->parent == p) return previous;
  // A child floated onto the screen (a drop-down list) stays owned by the
  // top-level window it came from, so it dies with it and never outlives it.
  const Hwnd formerTop = w->parent ? I.topLevelOf(w->parent)->hwnd : 0;
  I.removeFromSiblings(w);
  w->parent = p;
  if (p) {
    // A window moved under a parent lands on top of its new siblings and loses its owner.
    p->children.push_back(w);
    w->style |= WS_CHILD;
    w->owner = 0;
  } else {
    w->style &= ~WS_CHILD;
    if (formerTop) w->owner = formerTop;
    I.placeTopLevelOnTop(w);
  }
  I.changed(hwnd);
  return previous;
}

std::string WindowSystem::text(Hwnd hwnd) const {
  Window* w = impl_->find(hwnd);
  return w ? w->text : std::string();
}

void WindowSystem::setText(Hwnd hwnd, std::string_view text) {
  // The text changes without a message, an invalidation or an observer callback.
  if (Window* w = impl_->find(hwnd)) w->text = text;
}

std::intptr_t WindowSystem::userData(Hwnd hwnd) const {
  Window* w = impl_->find(hwnd);
  return w ? w->userData : 0;
}

void WindowSystem::setUserData(Hwnd hwnd, std::intptr_t data) {
  if (Window* w = impl_->find(hwnd)) w->userData = data;
}

// --- rectangles ----------------------------------------------------------------

gfx::Rect WindowSystem::windowRect(Hwnd hwnd) const {
  Window* w = impl_->find(hwnd);
  if (!w) return {};
  // The window rectangle and the client rectangle have the same size here; only the origin
  // differs, so there is no frame area.
  const gfx::Point o = impl_->clientOrigin(w);
  return gfx::Rect::xywh(o.x, o.y, w->rect.width(), w->rect.height());
}

gfx::Rect WindowSystem::clientRect(Hwnd hwnd) const {
  Window* w = impl_->find(hwnd);
  return w ? gfx::Rect{0, 0, w->rect.width(), w->rect.height()} : gfx::Rect{};
}

gfx::Rect WindowSystem::rectInParent(Hwnd hwnd) const {
  Window* w = impl_->find(hwnd);
  return w ? w->rect : gfx::Rect{};
}

gfx::Point WindowSystem::clientToScreen(Hwnd hwnd, gfx::Point p) const {
  Window* w = impl_->find(hwnd);
  // For a missing window the point comes back unchanged and unclamped.
  if (!w) return p;
  const gfx::Point o = impl_->clientOrigin(w);
  p = clampPoint(p);
  return {p.x + o.x, p.y + o.y};
}

gfx::Point WindowSystem::screenToClient(Hwnd hwnd, gfx::Point p) const {
  Window* w = impl_->find(hwnd);
  if (!w) return p;
  const gfx::Point o = impl_->clientOrigin(w);
  p = clampPoint(p);
  return {p.x - o.x, p.y - o.y};
}

bool WindowSystem::setWindowPos(Hwnd hwnd, Hwnd insertAfter, int x, int y, int cx, int cy,
                                std::uint32_t flags) {
  Impl& I = *impl_;
  Window* w = I.find(hwnd);
  if (!w) return false;
  WindowPos pos{hwnd, insertAfter, x, y, cx, cy, flags};
  // The current values fill in for NOMOVE and NOSIZE, so WM_WINDOWPOSCHANGING sees the effective
  // position. Its handler may edit pos, including flags and insertAfter, and the steps after it
  // read pos, not the arguments.
  if (flags & SWP_NOMOVE) {
    pos.x = w->rect.left;
    pos.y = w->rect.top;
  }
  if (flags & SWP_NOSIZE) {
    pos.cx = w->rect.width();
    pos.cy = w->rect.height();
  }
  I.send(w, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LParam>(&pos));
  // The window is looked up again because the handler may have destroyed it.
  w = I.find(hwnd);
  if (!w) return false;

  gfx::Rect r = w->rect;
  if (!(pos.flags & SWP_NOMOVE)) r = saneRect(pos.x, pos.y, r.width(), r.height());
  if (!(pos.flags & SWP_NOSIZE)) r = saneRect(r.left, r.top, pos.cx, pos.cy);
  // The comparisons run after clamping, so a request that clamps back to the current rectangle
  // sends no WM_MOVE or WM_SIZE.
  const bool moved = r.left != w->rect.left || r.top != w->rect.top;
  const bool sized = r.width() != w->rect.width() || r.height() != w->rect.height();
  w->rect = r;
  if (sized) {
    I.resizeSurface(w);
    w->invalid = true;
  }

  if (!(pos.flags & SWP_NOZORDER)) {
    auto& sibs = I.siblings(w);
    // The topmost markers affect only top-level windows; for a child they leave the order alone.
    if (pos.insertAfter == HWND_TOPMOST || pos.insertAfter == HWND_NOTOPMOST) {
      if (!w->parent) {
        if (pos.insertAfter == HWND_TOPMOST)
          w->exStyle |= WS_EX_TOPMOST;
        else
          w->exStyle &= ~WS_EX_TOPMOST;
        I.placeTopLevelOnTop(w);
      }
    } else if (pos.insertAfter == HWND_TOP) {
      if (w->parent) {
        I.removeFromSiblings(w);
        sibs.push_back(w);
      } else {
        I.placeTopLevelOnTop(w);
      }
    } else if (pos.insertAfter == HWND_BOTTOM) {
      I.removeFromSiblings(w);
      sibs.insert(sibs.begin(), w);
    } else if (Window* after = I.find(pos.insertAfter); after && after != w && after->parent == w->parent) {
      // Just below `after`: before it in our bottom-first order.
      I.removeFromSiblings(w);
      // For example, siblings [A, B, C] with w = C and after = A become [C, A, B].
      sibs.insert(std::find(sibs.begin(), sibs.end(), after), w);
    }
  }
  // Showing here sets the bit directly, with no WM_SHOWWINDOW and no raise, unlike show(). If both
  // flags are given, the window ends hidden.
  if (pos.flags & SWP_SHOWWINDOW && !w->visibleFlag()) {
    w->style |= WS_VISIBLE;
    w->invalid = true;
  }
  if (pos.flags & SWP_HIDEWINDOW) w->style &= ~WS_VISIBLE;

  I.send(w, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LParam>(&pos));
  // Each message is followed by a fresh lookup, since the one before may have destroyed the
  // window. The call still returns true then.
  if (moved && (w = I.find(hwnd)))
    I.send(w, WM_MOVE, 0, makePointParam(w->rect.left, w->rect.top));
  if (sized && (w = I.find(hwnd)))
    I.send(w, WM_SIZE, 0, makePointParam(w->rect.width(), w->rect.height()));
  if (I.find(hwnd)) I.changed(hwnd);
  return true;
}

void WindowSystem::moveWindow(Hwnd hwnd, const gfx::Rect& r) {
  // This goes through setWindowPos, so the same messages are sent, and the z-order is kept.
  setWindowPos(hwnd, 0, r.left, r.top, r.width(), r.height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

bool WindowSystem::isVisible(Hwnd hwnd) const {
  Window* w = impl_->find(hwnd);
  return w && impl_->visible(w);
}

void WindowSystem::show(Hwnd hwnd, bool visible) {
  Impl& I = *impl_;
  Window* w = I.find(hwnd);
  // A call that matches the current flag sends nothing. WM_SHOWWINDOW arrives while the old state
  // still holds; showing a top-level window also raises it within its band. Hiding invalidates
  // nothing.
  if (!w || w->visibleFlag() == visible) return;
  I.send(w, WM_SHOWWINDOW, visible ? 1 : 0, 0);
  if (!(w = I.find(hwnd))) return;
  if (visible) {
    w->style |= WS_VISIBLE;
    w->invalid = true;
    if (!w->parent) I.placeTopLevelOnTop(w);
  } else {
    w->style &= ~WS_VISIBLE;
  }
  I.changed(hwnd);
}

bool WindowSystem::isEnabled(Hwnd hwnd) const {
  Window* w = impl_->find(hwnd);
  return w && w->enabledFlag();
}

void WindowSystem::enable(Hwnd hwnd, bool enabled) {
  Impl& I = *impl_;
  Window* w = I.find(hwnd);
  if (!w || w->enabledFlag() == enabled) return;
  if (enabled) {
    w->style &= ~WS_DISABLED;
  } else {
    w->style |= WS_DISABLED;
    // A disabled window cannot keep the mouse.
    if (I.captureWnd && (I.captureWnd == hwnd || isChild(hwnd, I.captureWnd))) I.releaseCaptureTo(0);
  }
  // WM_ENABLE is sent after the style has changed, and after any capture held by the window or a
  // descendant has been released on disabling.
  if ((w = I.find(hwnd))) I.send(w, WM_ENABLE, enabled ? 1 : 0, 0);
}

void WindowSystem::bringToTop(Hwnd hwnd) {
  Impl& I = *impl_;
  Window* w = I.find(hwnd);
  if (!w) return;
  // A child goes to the end of its parent's list, which is the top. No window message is sent;
  // only observers hear of it.
  if (w->parent) {
    I.removeFromSiblings(w);
    w->parent->children.push_back(w);
  } else {
    I.placeTopLevelOnTop(w);
  }
  I.changed(hwnd);
}

void WindowSystem::setShape(Hwnd hwnd, std::optional<std::vector<std::uint8_t>> inside, int width,
                            int height) {
  Window* w = impl_->find(hwnd);
  if (!w) return;
  // An empty optional removes the shape. Otherwise the mask is row-major with width × height
  // bytes, counted in size_t; for example, 4 × 3 needs exactly 12.
  if (!inside) {
    w->shape.reset();
  } else {
    // A mask that does not match its size is refused; the old shape stays.
    if (width <= 0 || height <= 0 ||
        inside->size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
      return;
    w->shape = std::move(inside);
    w->shapeWidth = width;
    w->shapeHeight = height;
  }
  impl_->changed(hwnd);
}

bool WindowSystem::insideShape(Hwnd hwnd, gfx::Point client) const {
  Window* w = impl_->find(hwnd);
  return w && Impl::hits(w, client);
}

const std::vector<std::uint8_t>* WindowSystem::shape(Hwnd hwnd) const {
  Window* w = impl_->find(hwnd);
  return w && w->shape ? &*w->shape : nullptr;
}

bool WindowSystem::Impl::hits(const Window* w, gfx::Point client) {
  // The point is in client coordinates. Points outside the rectangle miss, and without a shape the
  // whole rectangle hits. Points beyond a smaller mask also miss. For example, with shapeWidth 4,
  // point (1, 2) reads byte 9, and nonzero means inside.
  if (client.x < 0 || client.y < 0 || client.x >= w->rect.width() || client.y >= w->rect.height())
    return false;
  if (!w->shape) return true;
  if (client.x >= w->shapeWidth || client.y >= w->shapeHeight) return false;
  return (*w->shape)[static_cast<std::size_t>(client.y) * static_cast<std::size_t>(w->shapeWidth) +
                     static_cast<std::size_t>(client.x)] != 0;
}

// The deepest visible window under a point (in w's parent's coordinates);
// a shape clips the window and its children alike. A window whose
// WM_NCHITTEST answers HTTRANSPARENT lets the point fall through to the
// windows below it (its children are asked first).
static Window* hitTest(WindowSystem::Impl& I, Window* w, gfx::Point inParent, gfx::Point screen) {
  // w->rect is in parent coordinates, so subtracting its origin gives w's client coordinates. The
  // shape check comes before the children, which is what clips them too.
  const gfx::Point local{inParent.x - w->rect.left, inParent.y - w->rect.top};
  if (!WindowSystem::Impl::hits(w, local)) return nullptr;
  // Children are tried from the end of the list, topmost first. Only each child's own visible flag
  // is checked.
  for (auto it = w->children.rbegin(); it != w->children.rend(); ++it)
    if ((*it)->visibleFlag())
      if (Window* found = hitTest(I, *it, local, screen)) return found;
  // Only windows the point reaches are asked. The message carries the screen point unchanged.
  if (I.send(w, WM_NCHITTEST, 0, makePointParam(screen.x, screen.y)) == HTTRANSPARENT) return nullptr;
  return w;
}

Window* WindowSystem::Impl::windowAt(gfx::Point at) const {
  at = clampPoint(at);
  auto& impl = const_cast<WindowSystem::Impl&>(*this);  // the hit test may run procedures
  // Top-level windows are tried from the end of topLevels, topmost first.
  for (auto it = topLevels.rbegin(); it != topLevels.rend(); ++it)
    if ((*it)->visibleFlag())
      if (Window* found = hitTest(impl, *it, at, at)) return found;
  return nullptr;
}

// --- procedures and messages -------------------------------------------------------

WndProc WindowSystem::windowProc(Hwnd hwnd) const {
  Window* w = impl_->find(hwnd);
  return w ? *w->proc : WndProc{};
}

WndProc WindowSystem::setWindowProc(Hwnd hwnd, WndProc proc) {
  Window* w = impl_->find(hwnd);
  if (!w) return {};
  WndProc previous = *w->proc;
  // An empty procedure restores the shared default. The returned previous procedure can be passed
  // to callWindowProc to chain to it.
  w->proc = proc ? std::make_shared<const WndProc>(std::move(proc)) : impl_->defaultProc;
  return previous;
}

LResult WindowSystem::callWindowProc(const WndProc& proc, Hwnd hwnd, Msg msg, WParam w, LParam l) {
  // An empty procedure yields 0. The call goes straight to the procedure, with no DispatchScope,
  // so it does not count as a dispatch for key draining.
  return proc ? proc(hwnd, msg, w, l) : 0;
}

LResult WindowSystem::defWindowProc(Hwnd hwnd, Msg msg, WParam w, LParam l) {
  Window* win = impl_->find(hwnd);
  if (!win) return 0;
  switch (msg) {
    case WM_GETTEXT: {
      if (w == 0 || l == 0) return 0;
      char* buffer = reinterpret_cast<char*>(l);
      // w is the buffer capacity including the terminator, so at most w - 1 bytes are copied. For
      // example, for "aé" (61 C3 A9) with w = 3: n is 2, text[2] is the continuation byte A9, so n
      // drops to 1 and "a" is copied. The result is the byte count.
      std::size_t n = std::min<std::size_t>(win->text.size(), static_cast<std::size_t>(w - 1));
      // Never cut a character in two.
      while (n > 0 && n < win->text.size() &&
             (static_cast<unsigned char>(win->text[n]) & 0xC0) == 0x80)
        --n;
      std::memcpy(buffer, win->text.data(), n);
      buffer[n] = '\0';
      return static_cast<LResult>(n);
    }
    case WM_GETTEXTLENGTH:
      // The length is in bytes, not characters.
      return static_cast<LResult>(win->text.size());
    case WM_SETTEXT:
      // A null lParam clears the text. No observer is told.
      win->text = l ? reinterpret_cast<const char*>(l) : "";
      return 1;
    case WM_PAINT:
      // Validation happens only when a procedure passes WM_PAINT on to here.
      win->invalid = false;
      return 0;
    case WM_CLOSE:
      destroy(hwnd);
      return 0;
    default:
      return 0;
  }
}

LResult WindowSystem::sendMessage(Hwnd hwnd, Msg msg, WParam w, LParam l) {
  Window* win = impl_->find(hwnd);
  // The message is handled synchronously; a missing window yields 0.
  return win ? impl_->send(win, msg, w, l) : 0;
}

void WindowSystem::postMessage(Hwnd hwnd, Msg msg, WParam w, LParam l) {
  // Posting to a missing window drops the message. A window destroyed later loses its queued
  // messages in destroyTree.
  if (impl_->find(hwnd)) impl_->posted.push_back({hwnd, msg, w, l});
}

void WindowSystem::Impl::collectPaints(Window* w, std::vector<Hwnd>& out) const {
  // A hidden window skips its whole subtree. The walk is pre-order, so parents come before
  // children.
  if (!w->visibleFlag()) return;
  if (w->invalid) out.push_back(w->hwnd);
  for (Window* c : w->children) collectPaints(c, out);
}

void WindowSystem::processPending() {
  Impl& I = *impl_;
  for (int round = 0; round < kMaxPendingRounds; ++round) {
    bool worked = false;
    // Only what was posted before this round: the rest waits for the next one.
    for (std::size_t n = I.posted.size(); n > 0 && !I.posted.empty(); --n) {
      // n is the queue length at the start of the round; the empty check covers handlers that
      // remove queued messages, as destroyTree does. A round posts, then paints, then drains keys,
      // and rounds repeat while any of these did work.
      const PostedMessage m = I.posted.front();
      I.posted.pop_front();
      if (Window* w = I.find(m.hwnd)) I.send(w, m.msg, m.w, m.l);
      // A message counts as work even if its window has gone.
      worked = true;
    }
    std::vector<Hwnd> paints;  // parents before children
    for (Window* t : I.topLevels) I.collectPaints(t, paints);
    for (Hwnd h : paints) {
      Window* w = I.find(h);
      // Each window is checked again, because an earlier paint may have destroyed, validated or
      // hidden it.
      if (!w || !w->invalid || !I.visible(w)) continue;
      // Validated as the paint starts, like the platform's BeginPaint, so a
      // procedure that never validates is not painted again and again.
      w->invalid = false;
      I.send(w, WM_PAINT, 0, 0);
      if (I.find(h)) I.changed(h);
      worked = true;
    }
    if (!I.keyQueue.empty() && I.dispatchDepth == 0) {
      I.drainKeys();
      worked = true;
    }
    if (!worked) return;
  }
}

// --- painting ------------------------------------------------------------------------

const gfx::BitmapPtr& WindowSystem::surface(Hwnd hwnd) const {
  Window* w = impl_->find(hwnd);
  // The reference is to the window's own pointer, so it dangles once the window is destroyed; a
  // missing window yields an empty pointer.
  return w ? w->surface : kNoBitmap;
}

gfx::DcPtr WindowSystem::windowDc(Hwnd hwnd) {
  auto dc = std::make_unique<gfx::Dc>();
  // No window: a context over its stock 1 x 1 bitmap, where drawing is lost.
  if (Window* w = impl_->find(hwnd); w && w->surface) dc->selectBitmap(w->surface);
  // The context holds the surface current at this call; a later resize gives the window a new
  // bitmap.
  return dc;
}

void WindowSystem::invalidate(Hwnd hwnd) {
  // This only marks the window; the paint happens in processPending or updateWindow, and observers
  // are not told.
  if (Window* w = impl_->find(hwnd)) w->invalid = true;
}

void WindowSystem::updateWindow(Hwnd hwnd) {
  Impl& I = *impl_;
  Window* w = I.find(hwnd);
  // Only this window is painted, at once, and not its children.
  if (!w || !w->invalid || !I.visible(w)) return;
  w->invalid = false;
  I.send(w, WM_PAINT, 0, 0);
  if (I.find(hwnd)) I.changed(hwnd);
}

bool WindowSystem::needsPaint(Hwnd hwnd) const {
  Window* w = impl_->find(hwnd);
  return w && w->invalid;
}

// --- creation hooks and enumeration ----------------------------------------------------

HookHandle WindowSystem::setCreationHook(std::uint32_t threadId, CreationHook hook) {
  Impl& I = *impl_;
  // Only this instance's thread id and a non-empty hook are accepted. Handle 0 means failure, so
  // the counter skips it.
  if (threadId != threadId_ || !hook) return 0;
  if (I.nextHook == 0) ++I.nextHook;
  const HookHandle h = I.nextHook++;
  I.hooks.push_back({h, std::make_shared<const CreationHook>(std::move(hook))});
  return h;
}

bool WindowSystem::unhook(HookHandle hook) {
  auto& hooks = impl_->hooks;
  auto it = std::find_if(hooks.begin(), hooks.end(),
                         [hook](const Impl::Hook& k) { return k.handle == hook; });
  // An unknown handle yields false. Removing a hook while create runs its hooks is allowed, since
  // create checks each one is still installed.
  if (it == hooks.end()) return false;
  hooks.erase(it);
  return true;
}

void WindowSystem::enumThreadWindows(std::uint32_t threadId,
                                     const std::function<bool(Hwnd)>& fn) const {
  if (threadId != threadId_ || !fn) return;
  std::vector<Hwnd> handles;
  // The handles are snapshotted topmost first. Windows destroyed by the callback are skipped, and
  // a false return stops the walk.
  for (auto it = impl_->topLevels.rbegin(); it != impl_->topLevels.rend(); ++it)
    handles.push_back((*it)->hwnd);
  for (Hwnd h : handles)
    if (impl_->find(h) && !fn(h)) return;
}

}  // namespace win
