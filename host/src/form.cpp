// The form: a top-level window holding control sites, the form's keyboard
// handling (tab order, access keys, default and cancel controls) and the
// composition of what the user sees.

#include "host/form.h"
#include "host/stock_controls.h"

#include <algorithm>
#include <cctype>

#include "base/utf8.h"
#include "foundation/color.h"
#include "host/compose.h"
#include "site_impl.h"

namespace host {

using foundation::DispatchError;
using foundation::translateColor;

namespace {

// Marked noreturn so callers can guard with a bare if and carry on as though the check passed; the
// DispatchError carries kErrInvalidArgument.
[[noreturn]] void invalidArgument(const std::string& what) {
  throw DispatchError(foundation::kErrInvalidArgument, what);
}

std::string lowerAscii(std::string_view s) {
  std::string out(s);
  // Each char is cast to unsigned char first, since std::tolower is undefined for negative values
  // other than EOF, which bytes above 127 become where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// ------------------------------------------------------------ Form::Impl

std::shared_ptr<const foundation::ClassInfo> Form::Impl::extenderInfo(
    const foundation::ClassInfo& info) {
  // The cache is keyed by the ClassInfo's address, and operator[] inserts an empty slot on first
  // lookup, so the extender info is built once per class and then shared.
  auto& slot = extenderInfos[&info];
  if (!slot) slot = buildExtenderInfo(info);
  return slot;
}

SiteImpl* Form::Impl::findSite(std::string_view name) const {
  // Only placed sites are searched, not constituents; Dead ones are skipped so that a destroyed
  // control's name can be used again.
  for (const auto& s : sites)
    if (s->name() == name && s->state_ != SiteImpl::State::Dead) return s.get();
  return nullptr;
}

SiteImpl* Form::Impl::siteOfWindow(win::Hwnd hwnd) const {
  if (!hwnd) return nullptr;
  // An explicit stack walks the placed sites and, depth first, their constituents; the first live
  // site whose window matches is returned.
  std::vector<SiteImpl*> todo;
  for (const auto& s : sites) todo.push_back(s.get());
  while (!todo.empty()) {
    SiteImpl* s = todo.back();
    todo.pop_back();
    if (s->hwnd() == hwnd && s->state_ != SiteImpl::State::Dead) return s;
    for (const auto& c : s->constituents()) todo.push_back(c.get());
  }
  return nullptr;
}

void Form::Impl::warn(const std::string& message) const {
  if (form.listener().warning) form.listener().warning(message);
}

bool Form::Impl::drawChildren(win::Hwnd parent, gfx::Bitmap& out, gfx::Point origin,
                              const gfx::Rect& clip, win::Hwnd stopAt) const {
  return drawWindowTree(form.windows(), parent, out, origin, clip, stopAt);
}

void Form::Impl::captureBeneath(win::Hwnd hwnd, gfx::Bitmap& out) const {
  const auto& ws = form.windows();
  // Pending drawing is flushed first so that the surfaces read below are current.
  flushAll();
  win::Hwnd root = ws.topLevel(hwnd);
  // at is hwnd's client origin within the top-level window, and drawing at its negation puts
  // hwnd's corner at (0,0) of out. For example, with hwnd at (30,20), the root is drawn at
  // (-30,-20).
  gfx::Point at = ws.screenToClient(root, ws.clientToScreen(hwnd, {0, 0}));
  // The form's own surface is not read: its background is refilled from backColor instead.
  if (root == form.hwnd()) out.fill(translateColor(form.options().backColor));
  else drawWindowSurface(ws, root, out, {-at.x, -at.y}, {0, 0, out.width(), out.height()});
  // Children are drawn with hwnd passed as stopAt, over the same shifted origin and whole-bitmap
  // clip.
  drawChildren(root, out, {-at.x, -at.y}, {0, 0, out.width(), out.height()}, hwnd);
}

void Form::Impl::flushAll() const {
  std::vector<SiteImpl*> todo;
  for (const auto& s : sites) todo.push_back(s.get());
  while (!todo.empty()) {
    SiteImpl* s = todo.back();
    todo.pop_back();
    s->flush();
    for (const auto& c : s->constituents()) todo.push_back(c.get());
  }
}

SiteImpl* Form::Impl::siteWithAccessKey(std::string_view character) const {
  // Matching ignores ASCII case on both sides, and an empty character matches nothing rather than
  // every site.
  std::string key = lowerAscii(character);
  if (key.empty()) return nullptr;
  for (const auto& s : sites) {
    if (!s->enabledForInput()) continue;
    std::string keys = lowerAscii(s->surface().accessKeys());
    // A substring search over the site's access keys; when two enabled sites share a key, the one
    // placed first wins.
    if (keys.find(key) != std::string::npos) return s.get();
  }
  return nullptr;
}

void Form::Impl::activate(SiteImpl& site, std::int16_t keyAscii, bool takeFocus) {
  // The shared reference keeps the site alive if focus handlers destroy it, and live() is checked
  // again before the access key press.
  auto keep = site.shared_from_this();
  if (takeFocus && site.canGetFocus() && form.windows().focus() != site.hwnd()) site.setFocus();
  if (site.live()) site.accessKeyPress(keyAscii);
}

bool Form::Impl::keyPreview(win::Hwnd focused, win::Msg msg, win::WParam w, win::LParam) {
  auto& ws = form.windows();
  // Shift is read once per message, with any nonzero state counting as held; with Tab it moves the
  // focus backwards.
  bool shift = ws.asyncKeyState(win::VK_SHIFT) != 0;
  switch (msg) {
    case win::WM_KEYDOWN: {
      if (w == win::VK_TAB) {
        // Controls that pass their focus on are no tab stops while they can.
        for (const auto& placed : sites) placed->refreshTabStops();
        win::Hwnd next = ws.nextTabStop(focused, shift);
        if (next) ws.setFocus(next);
        // The WM_CHAR and key-up that follow this Tab are eaten, so the newly focused control
        // never sees them.
        swallowChar = '\t';
        swallowKeyUp = w;
        return true;
      }
      SiteImpl* focusedSite = siteOfWindow(focused);
      if (focusedSite) focusedSite = focusedSite->root();  // a constituent's focus is its owner's
      // Enter goes to the default control unless that control itself has the focus, in which case
      // it handles its own Enter. keyAscii 13 is passed and the focus stays where it is.
      if (w == win::VK_RETURN && defaultSite && defaultSite != focusedSite &&
          defaultSite->enabledForInput()) {
        swallowChar = '\r';
        swallowKeyUp = w;
        activate(*defaultSite, 13, false);
        return true;
      }
      // Escape reaches the cancel control even while that control has the focus, with keyAscii 27.
      if (w == win::VK_ESCAPE && cancelSite && cancelSite->enabledForInput()) {
        swallowChar = 0x1B;
        swallowKeyUp = w;
        activate(*cancelSite, 27, false);
        return true;
      }
      return false;
    }
    case win::WM_KEYUP:
    case win::WM_SYSKEYUP:
      // Only the key-up of the key that was handled is eaten, and only once.
      if (swallowKeyUp && *swallowKeyUp == w) {
        swallowKeyUp.reset();
        return true;
      }
      return false;
    case win::WM_CHAR:
      if (swallowChar && *swallowChar == w) {
        swallowChar.reset();
        return true;
      }
      // Any other character drops a pending swallow so that it cannot eat a later, unrelated one.
      swallowChar.reset();
      return false;
    case win::WM_SYSKEYDOWN: {
      // Remembered so that a WM_SYSCHAR handled below can eat the key-up of the key that typed it.
      lastSysKey = w;
      bool letter = w >= 'A' && w <= 'Z';
      bool digit = w >= '0' && w <= '9';
      if (!letter && !digit) return false;
      char ch = static_cast<char>(w);
      // Virtual key codes of letters are upper case, and without Shift the letter is lowered. So
      // Alt+A passes keyAscii 97 and Alt+Shift+A passes 65, while the site lookup ignores case
      // either way.
      if (letter && !shift) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      SiteImpl* s = siteWithAccessKey(std::string(1, ch));
      if (!s) return false;
      // The WM_SYSCHAR that follows this key is eaten.
      swallowSysChar = true;
      swallowKeyUp = w;
      activate(*s, static_cast<std::int16_t>(ch), true);
      return true;
    }
    case win::WM_SYSCHAR: {
      if (swallowSysChar) {
        swallowSysChar = false;
        return true;
      }
      // Characters not already matched at key-down, such as punctuation, are looked up here by
      // their UTF-8 text.
      SiteImpl* s = siteWithAccessKey(base::encodeUtf8(static_cast<char32_t>(w)));
      if (!s) return false;
      swallowKeyUp = lastSysKey;  // the key that typed it
      activate(*s, static_cast<std::int16_t>(w), true);
      return true;
    }
    default:
      return false;
  }
}

// ------------------------------------------------------- subscriptions

struct EventSubscription::List {
  // id is unique within its list, handed out from next starting at 1; event is stored lower-cased
  // for matching.
  struct Entry {
    std::uint64_t id;
    std::string control;
    std::string event;
    Form::EventHandler handler;
  };
  std::vector<Entry> entries;
  std::uint64_t next = 1;
};

void EventSubscription::reset() {
  // The list is held weakly, so resetting a subscription that outlived its form does nothing. Only
  // the entry with this id is removed, and a second reset finds no list.
  if (auto l = list_.lock())
    l->entries.erase(std::remove_if(l->entries.begin(), l->entries.end(), [&](const auto& e) { return e.id == id_; }),
                     l->entries.end());
  list_.reset();
}

EventSubscription Form::on(std::string_view control, std::string_view event, EventHandler handler) {
  // The list is made on the first subscription; the control name must match exactly, while the
  // event name may be in any ASCII case.
  if (!subscribers_) subscribers_ = std::make_shared<EventSubscription::List>();
  const std::uint64_t id = subscribers_->next++;
  subscribers_->entries.push_back({id, std::string(control), lowerAscii(event), std::move(handler)});
  return EventSubscription(subscribers_, id);
}

void Form::dispatchToSubscribers(ControlSite& site, const foundation::EventInfo& event,
                                 std::span<foundation::Variant> args) {
  if (!subscribers_) return;
  // A copy: handlers may subscribe and unsubscribe while they run.
  std::vector<EventHandler> handlers;
  const std::string name = lowerAscii(event.name);
  for (const auto& e : subscribers_->entries)
    if (e.control == site.name() && e.event == name) handlers.push_back(e.handler);
  for (auto& h : handlers) h(site, args);
}

foundation::Control& Form::siteControl(ControlSite& s) { return s.control(); }

// ------------------------------------------------------------------ Form

Form::Form(win::WindowSystem& windows, const Registry& registry, FormOptions options)
    : windows_(windows),
      registry_(registry),
      options_(std::move(options)),
      ambientFont_(foundation::Font::create()),
      impl_(std::make_unique<Impl>(*this)) {
  // Both objects hold a raw pointer back to the form, which the destructor sets to null because
  // they are shared and can outlive it.
  impl_->object = std::make_shared<FormObject>(this);
  impl_->controls = std::make_shared<ControlsCollection>(this);
  win::CreateParams p;
  p.className = "ThunderRT6FormDC";
  p.text = options_.caption;
  p.style = win::WS_VISIBLE;
  p.rect = gfx::Rect::xywh(options_.position.x, options_.position.y, options_.clientSize.width,
                           options_.clientSize.height);
  p.proc = [this](win::Hwnd h, win::Msg m, win::WParam w, win::LParam l) -> win::LResult {
    switch (m) {
      case win::WM_PAINT:
        // Painting only refills the form's own surface; the controls have windows of their own.
        if (const auto& s = windows_.surface(h)) s->fill(translateColor(options_.backColor));
        return 0;
      // The background's Click: the press and the release both on the form.
      case win::WM_LBUTTONDOWN:
        impl_->backgroundPressed = true;
        return 0;
      case win::WM_LBUTTONUP:
        if (impl_->backgroundPressed) {
          impl_->backgroundPressed = false;
          // Click needs a press that began on the form itself, so a press that started elsewhere
          // and is released here raises nothing.
          raiseFormEvent("Click");
        }
        return 0;
      // Keys while the form itself holds the focus (no control has it): the
      // preview only sees the keys of windows below the form, so they come
      // here and get the same handling (Tab, Enter, Esc, access keys).
      case win::WM_KEYDOWN:
      case win::WM_KEYUP:
      case win::WM_CHAR:
      case win::WM_SYSKEYDOWN:
      case win::WM_SYSKEYUP:
      case win::WM_SYSCHAR:
        impl_->keyPreview(h, m, w, l);
        return 0;
      default:
        return windows_.defWindowProc(h, m, w, l);
    }
  };
  hwnd_ = windows_.create(p);
  // The surface is filled at once so that it shows the back color before the first WM_PAINT.
  if (const auto& s = windows_.surface(hwnd_)) s->fill(translateColor(options_.backColor));
  // Keys bound for windows below the form pass through keyPreview first, which returns true for
  // the keys it handled itself.
  windows_.setKeyPreview(hwnd_, [this](win::Hwnd f, win::Msg m, win::WParam w, win::LParam l) {
    return impl_->keyPreview(f, m, w, l);
  });
  // A fresh form holds the focus until a control takes it, so its keys reach it.
  if (!windows_.focus()) windows_.setFocus(hwnd_);
}

Form::~Form() {
  // The focus leaving controls that are going is no news to the owner, whose
  // members may already be gone.
  listener_.focusChanged = nullptr;
  // Last placed first, so contained controls go before their containers.
  auto sites = impl_->sites;
  for (auto it = sites.rbegin(); it != sites.rend(); ++it) (*it)->destroy();
  impl_->sites.clear();
  // The preview is removed before the window goes, so no key reaches impl_ during teardown.
  windows_.setKeyPreview(hwnd_, {});
  if (windows_.isWindow(hwnd_)) windows_.destroy(hwnd_);
  impl_->object->form = nullptr;
  impl_->controls->form = nullptr;
}

const foundation::ClassInfo& Form::classInfo() const { return formClassInfo(); }

void Form::raiseFormEvent(std::string_view event) {
  // A copy: the handler may replace the listener.
  if (auto handler = listener_.formEvent) {
    try {
      // Handler errors derived from std::exception become warnings and do not leave
      // raiseFormEvent; any other thrown type still propagates.
      handler(*this, event);
    } catch (const std::exception& e) {
      impl_->warn("form event " + std::string(event) + ": " + e.what());
    }
  }
}

void Form::raiseLoad() { raiseFormEvent("Load"); }

void Form::unload() {
  // Unload is raised while the controls still exist; after the sites are destroyed, the form's
  // window remains.
  raiseFormEvent("Unload");
  auto sites = impl_->sites;
  for (auto it = sites.rbegin(); it != sites.rend(); ++it) (*it)->destroy();
  impl_->sites.clear();
}

void Form::setListener(FormListener listener) { listener_ = std::move(listener); }

void Form::setAmbientFont(foundation::FontPtr font) {
  // A null font falls back to a newly created default font.
  ambientFont_ = font ? std::move(font) : foundation::Font::create();
}

void Form::setUserMode(bool userMode) { userMode_ = userMode; }

void Form::setBackColor(foundation::OleColor color) {
  options_.backColor = color;
  windows_.invalidate(hwnd_);
  windows_.updateWindow(hwnd_);
  // The loop runs over a copy in case an AmbientChanged handler adds or removes controls, and
  // live() is checked again after each notification.
  auto sites = impl_->sites;
  for (const auto& s : sites) {
    if (!s->live()) continue;
    s->notify("AmbientChanged", [&] { s->controlRef().onAmbientChanged("BackColor"); });
    // Sites whose surface backStyle is 0 are redrawn as well.
    if (s->live() && s->surface().backStyle() == 0) s->invalidate();
  }
}

void Form::setCaption(const std::string& caption) {
  options_.caption = caption;
  windows_.setText(hwnd_, caption);
}

foundation::ObjectPtr Form::object() const { return impl_->object; }
foundation::ObjectPtr Form::controlsObject() const { return impl_->controls; }

SiteImpl& Form::Impl::place(std::string_view name, std::string_view classId, const gfx::Rect& rect,
                            const PropertyStore* bag, std::string_view container) {
  // Checks run before anything is created: a name is needed, it must not be used by a live site,
  // and a named container must exist and allow children. After those checks, an unknown classId
  // fails as cannot create object.
  if (name.empty()) invalidArgument("a control needs a name");
  if (findSite(name)) invalidArgument("the name '" + std::string(name) + "' is already in use");
  const foundation::ClassInfo* info = form.registry().find(classId);
  SiteImpl* cont = nullptr;
  if (!container.empty()) {
    cont = findSite(container);
    if (!cont) invalidArgument("no control named '" + std::string(container) + "'");
    if (!cont->classInfo().isContainer)
      invalidArgument("'" + std::string(container) + "' cannot contain controls");
  }
  foundation::ControlPtr ctl = info && info->create ? info->create() : nullptr;
  if (!ctl)
    throw DispatchError(foundation::kErrCannotCreateObject,
                        "ActiveX component can't create object: " + std::string(classId));
  auto site = std::make_shared<SiteImpl>(form, std::string(name), *info, ctl, cont, nullptr);
  // The window goes under the container's window when a container is named, otherwise directly
  // under the form.
  site->createWindow(cont ? cont->hwnd() : form.hwnd(), rect);
  // The site joins the list before start runs, so code reached from start can already find it by
  // name.
  sites.push_back(site);
  site->start(bag);
  return *site;
}

ControlSite& Form::create(std::string_view name, std::string_view classId, const gfx::Rect& rect,
                          std::string_view container) {
  return impl_->place(name, classId, rect, nullptr, container);
}

ControlSite& Form::load(std::string_view name, std::string_view classId, const gfx::Rect& rect,
                        const PropertyStore& properties, std::string_view container) {
  return impl_->place(name, classId, rect, &properties, container);
}

void Form::destroy(std::string_view name) {
  SiteImpl* target = impl_->findSite(name);
  if (!target) invalidArgument("no control named '" + std::string(name) + "'");
  // The controls placed on it go first, last placed first.
  auto inside = [&](const SiteImpl* s) {
    // inside walks up the container chain, so controls in nested containers count as well.
    for (auto* c = static_cast<SiteImpl*>(s->containerSite()); c;
         c = static_cast<SiteImpl*>(c->containerSite()))
      if (c == target) return true;
    return false;
  };
  auto sites = impl_->sites;
  // Descendants go first, in reverse placement order, and the target last; then every dead site is
  // pruned from the list.
  for (auto it = sites.rbegin(); it != sites.rend(); ++it)
    if (inside(it->get())) (*it)->destroy();
  target->destroy();
  auto& v = impl_->sites;
  v.erase(std::remove_if(v.begin(), v.end(), [](const auto& s) { return s->dead(); }), v.end());
}

ControlSite* Form::find(std::string_view name) const { return impl_->findSite(name); }

std::vector<ControlSite*> Form::controls() const {
  std::vector<ControlSite*> out;
  for (const auto& s : impl_->sites)
    if (s->live()) out.push_back(s.get());
  return out;
}

PropertyStore Form::save(std::string_view name) const {
  SiteImpl* s = impl_->findSite(name);
  if (!s) invalidArgument("no control named '" + std::string(name) + "'");
  PropertyStore store;
  s->notify("WriteProperties", [&] { s->controlRef().onWriteProperties(store); });
  return store;
}

gfx::BitmapPtr Form::compose() const {
  impl_->flushAll();
  // The bitmap is first sized from the options and replaced when the real client area differs. For
  // example, options of 400 by 300 against a 380 by 260 client give a 380 by 260 bitmap.
  auto out = std::make_shared<gfx::Bitmap>(options_.clientSize.width, options_.clientSize.height);
  gfx::Rect client = windows_.clientRect(hwnd_);
  if (client.width() != out->width() || client.height() != out->height())
    out = std::make_shared<gfx::Bitmap>(client.width(), client.height());
  out->fill(translateColor(options_.backColor));
  impl_->drawChildren(hwnd_, *out, {0, 0}, {0, 0, out->width(), out->height()}, 0);
  return out;
}

void Form::setDefaultControl(std::string_view name) {
  SiteImpl* const was = impl_->defaultSite;
  if (name.empty()) {
    impl_->defaultSite = nullptr;
  } else {
    SiteImpl* s = impl_->findSite(name);
    // An unknown name throws before the default changes.
    if (!s) invalidArgument("no control named '" + std::string(name) + "'");
    impl_->defaultSite = s;
  }
  // A stock command button shows that it is the default one.
  if (was == impl_->defaultSite) return;
  for (SiteImpl* s : {was, impl_->defaultSite})
    if (s && &s->classInfo() == &commandButtonClassInfo()) s->surface().refresh();
}

void Form::setCancelControl(std::string_view name) {
  if (name.empty()) {
    impl_->cancelSite = nullptr;
    return;
  }
  SiteImpl* s = impl_->findSite(name);
  if (!s) invalidArgument("no control named '" + std::string(name) + "'");
  impl_->cancelSite = s;
}

ControlSite* Form::defaultControl() const { return impl_->defaultSite; }
ControlSite* Form::cancelControl() const { return impl_->cancelSite; }
ControlSite* Form::focused() const {
  // A constituent's focus counts as its owner's, and when the form itself holds the focus the
  // result is null.
  SiteImpl* s = impl_->siteOfWindow(windows_.focus());
  return s ? s->root() : nullptr;
}

ControlSite* Form::siteOfWindow(win::Hwnd hwnd) const { return impl_->siteOfWindow(hwnd); }

}  // namespace host
