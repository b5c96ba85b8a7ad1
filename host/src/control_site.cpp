// A control on a form: its lifecycle (window, start, destroy), focus, its
// extender and ambient properties, events, services and constituents. The
// surface is in site_surface.cpp, the window procedure in site_messages.cpp.

#include <algorithm>

#include "foundation/color.h"
#include "site_surface.h"

namespace host {

using foundation::ControlPtr;
using foundation::DispatchError;
using foundation::FontPtr;
using foundation::OleColor;
using foundation::Variant;
using foundation::translateColor;

// --------------------------------------------------------------- extender

class SiteImpl::ExtenderImpl final : public foundation::Extender {
 public:
  explicit ExtenderImpl(SiteImpl& s) : s_(s) {}
  SiteImpl& s_;
  // The extender only stores the tip text here; something outside the site has to read it and show
  // it.
  std::string toolTip_;

  std::string name() const override { return s_.name_; }
  // These convert the pixel rectangle to twips. move converts back by rounding half to even and
  // clamps width and height at zero.
  float left() const override { return static_cast<float>(s_.rect().left) * kTwipsPerPixel; }
  float top() const override { return static_cast<float>(s_.rect().top) * kTwipsPerPixel; }
  float width() const override { return static_cast<float>(s_.rect().width()) * kTwipsPerPixel; }
  float height() const override { return static_cast<float>(s_.rect().height()) * kTwipsPerPixel; }
  void move(float l, float t, float w, float h) override {
    auto px = [](float v) { return gfx::roundHalfEven(static_cast<double>(v) / static_cast<double>(kTwipsPerPixel)); };
    s_.setRect(gfx::Rect::xywh(px(l), px(t), std::max(0, px(w)), std::max(0, px(h))));
  }
  // A site without a window reads as not visible.
  bool visible() const override {
    return s_.hwnd_ && (s_.form_.windows().style(s_.hwnd_) & win::WS_VISIBLE) != 0;
  }
  void setVisible(bool v) override {
    // Nothing happens when there is no window, the value is unchanged, or a class hidden at run
    // time is asked to show. Show is raised only for a live control.
    if (!s_.hwnd_ || v == visible() || (v && s_.hiddenAtRunTime())) return;
    s_.form_.windows().show(s_.hwnd_, v);
    if (v && s_.live()) s_.notify("Show", [&] { s_.control_->onShow(); });
  }
  std::string toolTipText() const override { return toolTip_; }
  void setToolTipText(std::string t) override { toolTip_ = std::move(t); }
  // The control's container is the containing control's extender, or the form object when the
  // control sits directly on the form.
  foundation::ObjectPtr container() const override {
    if (s_.containerSite_) return s_.containerSite_->extenderObject();
    return s_.form_.object();
  }
  foundation::ObjectPtr parent() const override { return s_.form_.object(); }
  foundation::ObjectPtr object() const override { return s_.extenderObject(); }
};

// ---------------------------------------------------------------- ambient

class SiteImpl::AmbientImpl final : public foundation::Ambient {
 public:
  // The container's font is held as it was when the control was placed; later changes to the
  // form's font do not reach this control.
  AmbientImpl(SiteImpl& s, FontPtr font, bool userMode)
      : s_(s), font_(std::move(font)), userMode_(userMode) {}
  SiteImpl& s_;
  FontPtr font_;  // the container's font when the control was placed
  bool userMode_;

  // A copy each time: a control that changes its font never changes the
  // container's.
  FontPtr font() const override { return font_->clone(); }
  std::string displayName() const override { return s_.name_; }
  bool userMode() const override { return userMode_; }
  OleColor backColor() const override { return s_.form_.options().backColor; }
  // The back colour follows the form's options, but the fore colour is the same fixed value for
  // every control.
  OleColor foreColor() const override { return 0x80000012; }
};

// ------------------------------------------------------------------ site

SiteImpl::Busy::Busy(SiteImpl& s, bool flushAfter) : keep(s.shared_from_this()), flush(flushAfter) { ++s.depth_; }

// Busy counts nested notifications, and its shared pointer keeps the site alive while they run.
// Only the outermost Busy acts when it ends: a dead site with a pending detach is released, and
// otherwise an AutoRedraw site flushes if asked to. A control destroyed inside its own handler is
// therefore released only after that handler returns.
SiteImpl::Busy::~Busy() {
  SiteImpl& s = *keep;
  if (--s.depth_ == 0) {
    if (s.state_ == State::Dead) {
      if (s.detachPending_) s.release();
    } else if (flush && s.surface_->autoRedraw_) {
      s.flush();
    }
  }
}

// Each site gets its own copy of the form's ambient font, or a new default font when the form has
// none. A constituent takes its user mode from its owner, so a control and its constituents agree
// on design time versus run time.
SiteImpl::SiteImpl(Form& form, std::string name, const foundation::ClassInfo& info,
                   ControlPtr control, SiteImpl* containerSite, SiteImpl* owner)
    : form_(form),
      name_(std::move(name)),
      info_(info),
      control_(std::move(control)),
      containerSite_(containerSite),
      owner_(owner) {
  surface_ = std::make_unique<SurfaceImpl>(*this);
  extender_ = std::make_unique<ExtenderImpl>(*this);
  FontPtr ambientFont = form.ambientFont() ? form.ambientFont()->clone() : foundation::Font::create();
  bool userMode = owner ? owner->ambient_->userMode_ : form.userMode();
  ambient_ = std::make_unique<AmbientImpl>(*this, ambientFont, userMode);
}

// If destroy() never ran, a control still attached to this site is detached here, so the control
// is not left pointing at a freed site.
SiteImpl::~SiteImpl() {
  if (extenderObject_) extenderObject_->detach();
  // A site that never got to destroy() still leaves its control detached.
  if (control_ && control_->attached() && &control_->site() == this) control_->attach(nullptr);
}

FontPtr SiteImpl::ambientFontClone() const { return ambient_->font(); }

// The control's surface defaults are copied before the window is made, so the first messages
// already see them. The window procedure holds only a weak pointer: a message arriving after the
// site is freed goes to the default procedure. The extender object is made and the control
// attached last, once the window and the DC exist.
void SiteImpl::createWindow(win::Hwnd parent, const gfx::Rect& rect) {
  auto d = control_->surfaceDefaults();
  auto& sf = *surface_;
  sf.autoRedraw_ = d.autoRedraw;
  sf.backStyle_ = d.backStyle;
  sf.backColor_ = d.backColor;
  sf.foreColor_ = d.foreColor;
  sf.maskColor_ = d.maskColor;
  canGetFocus_ = d.canGetFocus;
  focusToConstituents_ = d.focusToConstituents;
  sf.keyPreview_ = d.keyPreview;
  sf.font_ = ambient_->font();

  win::CreateParams p;
  p.className = info_.name;
  p.text = name_;
  p.style = win::WS_CHILD | (canGetFocus_ ? win::WS_TABSTOP : 0u);
  p.parent = parent;
  p.rect = iconAtDesignTime() ? gfx::Rect::xywh(rect.left, rect.top, kDesignIconSize, kDesignIconSize) : rect;
  std::weak_ptr<SiteImpl> weak = weak_from_this();
  win::WindowSystem* ws = &form_.windows();
  p.proc = [weak, ws](win::Hwnd h, win::Msg m, win::WParam w, win::LParam l) -> win::LResult {
    if (auto s = weak.lock()) return s->proc(h, m, w, l);
    return ws->defWindowProc(h, m, w, l);
  };
  hwnd_ = ws->create(p);
  lastSize_ = sf.clientSize();

  sf.dc_ = std::make_unique<gfx::Dc>();
  sf.dc_->setBkMode(gfx::BkMode::Transparent);  // text over the face, as the platform's controls draw it
  sf.dc_->setTextColor(translateColor(sf.foreColor_));
  sf.dc_->setBkColor(translateColor(sf.backColor_));
  if (sf.autoRedraw_) clearBackBuffer();
  sf.sync();

  extenderObject_ = std::make_shared<ExtenderObject>(formImpl().extenderInfo(info_), this);
  control_->attach(this);
}

// Initialize comes first, then ReadProperties on a copy of the bag, or InitProperties when there
// is no bag. Reading a copy leaves the caller's bag unchanged and lets warnings and unread keys be
// reported for this control alone. Because any handler may destroy the control, the state is
// checked again after each notification.
void SiteImpl::start(const PropertyStore* bag) {
  Busy busy(*this);
  notify("Initialize", [&] { control_->onInitialize(); });
  if (bag) {
    PropertyStore copy = *bag;
    std::size_t before = copy.warnings().size();
    notify("ReadProperties", [&] { control_->onReadProperties(copy); });
    for (std::size_t i = before; i < copy.warnings().size(); ++i)
      formImpl().warn(name_ + ": " + copy.warnings()[i]);
    for (const auto& key : copy.unread())
      formImpl().warn(name_ + ": property '" + key + "' is not read by " + info_.name + "; it is ignored");
  } else {
    notify("InitProperties", [&] { control_->onInitProperties(); });
  }
  if (state_ == State::Dead) return;
  // The host shows the control: Resize, Show, Paint.
  lastSize_ = surface_->clientSize();
  // The back buffer is cleared again only when the control's properties left the client area at a
  // size other than the buffer's.
  if (surface_->autoRedraw_ && !sameSize(surface_->backBuffer_.get(), lastSize_)) clearBackBuffer();
  notify("Resize", [&] { control_->onResize(); });
  if (state_ == State::Dead) return;
  // A site started hidden, a loaded copy, becomes Live without being shown, so it gets no Show and
  // no Paint.
  if (startHidden_) {
    state_ = State::Live;
    return;
  }
  // A class invisible at run time is never shown: no Show and no Paint.
  const bool hidden = hiddenAtRunTime();
  if (!hidden) form_.windows().show(hwnd_, true);
  state_ = State::Live;
  if (hidden) return;
  notify("Show", [&] { control_->onShow(); });
  if (state_ == State::Dead) return;
  // Invalidating and then updating the window makes the first Paint happen now, rather than at the
  // next message pump.
  form_.windows().invalidate(hwnd_);
  form_.windows().updateWindow(hwnd_);
}

// Calling destroy again does nothing. Terminate runs while the window still exists. Whether this
// control held the focus is decided before its window goes, because after that it cannot be told.
// Constituents are destroyed last made first, and the form's Default and Cancel pointers are
// cleared.
void SiteImpl::destroy() {
  if (state_ == State::Dead) return;
  Busy busy(*this);
  terminating_ = true;
  notify("Terminate", [&] { control_->onTerminate(); });
  auto& ws = form_.windows();
  const win::Hwnd focus = ws.focus();
  const bool hadFocus =
      focus && (focus == hwnd_ || holdsWindow(focus) || (hwnd_ && ws.isChild(hwnd_, focus)));
  for (auto it = constituents_.rbegin(); it != constituents_.rend(); ++it) (*it)->destroy();
  constituents_.clear();
  state_ = State::Dead;
  auto& fi = formImpl();
  if (fi.defaultSite == this) fi.defaultSite = nullptr;
  if (fi.cancelSite == this) fi.cancelSite = nullptr;
  // Once detached, any code still holding the extender gets objectGone rather than a dead control.
  if (extenderObject_) extenderObject_->detach();
  if (hwnd_ && ws.isWindow(hwnd_)) ws.destroy(hwnd_);
  if (hadFocus) {
    // The focus went with the window: owners that stay have lost it too, and
    // no control has it now. Owners on their way out say so themselves.
    std::vector<std::shared_ptr<SiteImpl>> owners;
    // Owners are held as shared pointers so that none is freed while their notifications run.
    for (SiteImpl* o = owner_; o; o = o->owner_) owners.push_back(o->shared_from_this());
    for (const auto& o : owners)
      if (o->live() && !o->terminating_) {
        Busy keep(*o);
        o->notify("ExitFocus", [&] { o->control_->onExitFocus(); });
      }
    // focusChanged(nullptr) is reported only when no owner will report it itself: the control has
    // no owner, or its outermost owner is not terminating.
    const bool rootStays = !owners.empty() && !owners.back()->terminating_;
    if ((owners.empty() || rootStays) && form_.listener().focusChanged) form_.listener().focusChanged(nullptr);
    // No control has it now: the form holds it, and keeps taking its keys.
    if (!ws.focus() && ws.isWindow(form_.hwnd())) ws.setFocus(form_.hwnd());
  }
  // The control is detached later, by the outermost Busy of this site.
  detachPending_ = true;  // released when the last running notification returns
}

SiteImpl* SiteImpl::root() {
  SiteImpl* s = this;
  while (s->owner_) s = s->owner_;
  return s;
}

// The window belongs to this site when it is this site's window or the window of one of its
// constituents at any depth, found by walking owners up from the window's site.
bool SiteImpl::holdsWindow(win::Hwnd hwnd) const {
  for (const SiteImpl* s = formImpl().siteOfWindow(hwnd); s; s = s->owner_)
    if (s == this) return true;
  return false;
}

// A control and its constituents are one place for the focus: its owners
// hear EnterFocus only when the focus comes from outside them, outermost
// first, and the form reports the control of the form, not the constituent.
void SiteImpl::focusEntered(win::Hwnd from) {
  std::vector<std::shared_ptr<SiteImpl>> entered;
  for (SiteImpl* s = this; s && !s->holdsWindow(from); s = s->owner_) entered.push_back(s->shared_from_this());
  for (auto it = entered.rbegin(); it != entered.rend(); ++it) {
    SiteImpl& s = **it;
    if (!s.live()) continue;
    Busy keep(s);
    s.notify("EnterFocus", [&] { s.control_->onEnterFocus(); });
  }
  if (!entered.empty() && !entered.back()->owner_ && form_.listener().focusChanged)
    form_.listener().focusChanged(entered.back().get());
}

// ExitFocus for this control and each owner the focus leaves, innermost
// first; none for an owner whose family still holds the focus.
void SiteImpl::focusLeft(win::Hwnd to) {
  // ExitFocus goes to this site and to each owner that does not hold `to`, starting from this site
  // outward. Owners that are no longer live are skipped.
  std::vector<std::shared_ptr<SiteImpl>> left;
  for (SiteImpl* s = this; s && !s->holdsWindow(to); s = s->owner_) left.push_back(s->shared_from_this());
  for (const auto& s : left) {
    if (!s->live()) continue;
    Busy keep(*s);
    s->notify("ExitFocus", [&] { s->control_->onExitFocus(); });
  }
  // Focus leaving every control (to the form, or its window destroyed).
  if (!formImpl().siteOfWindow(to) && form_.listener().focusChanged) form_.listener().focusChanged(nullptr);
}

// Runs once no notification of this site is running: it drops the drawing context and the back
// buffer and detaches the control.
void SiteImpl::release() {
  detachPending_ = false;
  surface_->dc_.reset();
  surface_->backBuffer_.reset();
  control_->attach(nullptr);
}

// Input reaches the control only while it is live and its window exists and is both enabled and
// visible.
bool SiteImpl::enabledForInput() const {
  return live() && hwnd_ && form_.windows().isEnabled(hwnd_) && form_.windows().isVisible(hwnd_);
}

gfx::Rect SiteImpl::rect() const { return hwnd_ ? form_.windows().rectInParent(hwnd_) : gfx::Rect{}; }

// A class marked invisible at run time is hidden in user mode and drawn as a design icon of
// kDesignIconSize otherwise.
bool SiteImpl::hiddenAtRunTime() const { return info_.invisibleAtRunTime && ambient_->userMode(); }
bool SiteImpl::iconAtDesignTime() const { return info_.invisibleAtRunTime && !ambient_->userMode(); }

// Nothing happens without a window or after death. In design mode an icon keeps its fixed size
// whatever rectangle is asked for, and the control handles a resize right after the move.
void SiteImpl::setRect(const gfx::Rect& r0) {
  if (!hwnd_ || state_ == State::Dead) return;
  Busy busy(*this);
  gfx::Rect before = rect();
  const gfx::Rect r = iconAtDesignTime() ? gfx::Rect::xywh(r0.left, r0.top, kDesignIconSize, kDesignIconSize) : r0;
  form_.windows().moveWindow(hwnd_, r);
  handleResize();
  // A transparent control shows what lies beneath, which moved.
  if (before.left != r.left || before.top != r.top)
    if (surface_->backStyle_ == 0) invalidate();
}

// Wrapped in Busy so that a handler destroying the control is released only after the notification
// returns.
void SiteImpl::accessKeyPress(std::int16_t keyAscii) {
  Busy busy(*this);
  notify("AccessKeyPress", [&] { control_->onAccessKeyPress(keyAscii); });
}

foundation::ObjectPtr SiteImpl::extenderObject() const { return extenderObject_; }
foundation::Surface& SiteImpl::surface() { return *surface_; }
foundation::Extender& SiteImpl::extender() { return *extender_; }
foundation::Ambient& SiteImpl::ambient() { return *ambient_; }

// When the control passes focus to its constituents and one of them already has it, the focus is
// not pulled back onto the control's own window.
void SiteImpl::setFocus() {
  if (!hwnd_ || !live()) return;
  auto& ws = form_.windows();
  // Focus already on a constituent stays there.
  if (focusToConstituents_ && holdsWindow(ws.focus())) return;
  ws.setFocus(hwnd_);
}

// Returns the next tab stop after the control's window when that window belongs to this control or
// its constituents, and 0 otherwise.
win::Hwnd SiteImpl::constituentFocusTarget() const {
  if (!focusToConstituents_ || !hwnd_ || !live()) return 0;
  // The window after this one in tab order, when it is one of ours.
  const win::Hwnd next = form_.windows().nextTabStop(hwnd_, false);
  return next && next != hwnd_ && holdsWindow(next) ? next : 0;
}

// A control whose constituents follow it in tab order loses its own WS_TABSTOP, so Tab lands on
// the constituent rather than on the control. The check repeats through every constituent.
void SiteImpl::refreshTabStops() {
  if (focusToConstituents_ && hwnd_ && live()) {
    auto& ws = form_.windows();
    const std::uint32_t style = ws.style(hwnd_);
    const bool stop = canGetFocus_ && !constituentFocusTarget();
    const std::uint32_t want = stop ? (style | win::WS_TABSTOP) : (style & ~win::WS_TABSTOP);
    if (want != style) ws.setStyle(hwnd_, want);
  }
  for (const auto& c : constituents_) c->refreshTabStops();
}

// An unknown event id is warned about even for a dead site. Arguments passed by value are saved
// before the handlers run and put back afterwards, so only by-reference arguments keep the
// handlers' changes. A constituent's events go to its owner's handler with its index, and never to
// the form.
void SiteImpl::raiseEvent(foundation::DispId id, std::span<Variant> args) {
  const foundation::EventInfo* e = info_.findEvent(id);
  if (!e) {
    formImpl().warn(name_ + ": event " + std::to_string(id) + " is not an event of " + info_.name +
                    "; nothing raised");
    return;
  }
  if (state_ == State::Dead) return;
  // Handlers may change only the arguments passed by reference.
  std::vector<std::pair<std::size_t, Variant>> byValue;
  // Only positions present in both the arguments and the event's parameters are checked.
  for (std::size_t i = 0; i < args.size() && i < e->params.size(); ++i)
    if (!e->params[i].byRef) byValue.emplace_back(i, args[i]);
  if (isConstituent()) {
    if (constituentHandler_) constituentHandler_(*e, index_, args);
  } else {
    if (form_.listener().event) form_.listener().event(*this, *e, args);
    // Subscribers are skipped when the listener destroyed the control.
    if (state_ != State::Dead) form_.dispatchToSubscribers(*this, *e, args);
  }
  for (auto& [i, v] : byValue) args[i] = std::move(v);
}

// Property changes are reported only for the form's own live controls, not for constituents.
void SiteImpl::propertyChanged(std::string_view name) {
  if (isConstituent() || state_ == State::Dead) return;
  if (form_.listener().propertyChanged) form_.listener().propertyChanged(*this, name);
}

void SiteImpl::warn(std::string_view message) { formImpl().warn(name_ + ": " + std::string(message)); }

void SiteImpl::processPendingEvents() { form_.windows().processPending(); }

// An empty title falls back to the form's caption, and the box is owned by the form's window.
int SiteImpl::messageBox(std::string_view text, std::uint32_t style, std::string_view title) {
  std::string t = title.empty() ? form_.options().caption : std::string(title);
  return form_.windows().messageBox(form_.hwnd(), text, t, style);
}

foundation::Desktop& SiteImpl::desktop() { return formImpl().desktop; }

// A constituent's container is the parent constituent's window, else its owner's window. A control
// on the form uses its containing control's window, else the form's window.
win::Hwnd SiteImpl::containerHwnd() const {
  if (parentConstituent_) return parentConstituent_->hwnd_;
  if (owner_) return owner_->hwnd_;
  if (containerSite_) return containerSite_->hwnd_;
  return form_.hwnd();
}

// A class that is not a container always yields an empty list. Dead controls are skipped, and the
// rest come in the order of the form's sites.
std::vector<foundation::ObjectPtr> SiteImpl::containedControls() const {
  std::vector<foundation::ObjectPtr> out;
  if (!info_.isContainer) return out;
  for (const auto& s : formImpl().sites)
    if (s->containerSite_ == this && s->state_ != State::Dead) out.push_back(s->extenderObject_);
  return out;
}

ControlPtr SiteImpl::createConstituent(std::string_view classId, std::string_view name,
                                       const gfx::Rect& r) {
  return createConstituent(classId, name, r, ConstituentPlace{});
}

SiteImpl* SiteImpl::constituentSite(const ControlPtr& control) const {
  if (!control) return nullptr;
  for (const auto& s : constituents_)
    if (s->control_ == control && !s->dead()) return s.get();
  return nullptr;
}

// A dead site makes nothing. A given parent must be a live constituent of this control. The class
// must be registered and must produce a control. The new site has this control as both owner and
// container, and its window sits under the parent constituent's window or this control's window.
ControlPtr SiteImpl::createConstituent(std::string_view classId, std::string_view name,
                                       const gfx::Rect& r, const ConstituentPlace& place) {
  if (state_ == State::Dead) return nullptr;
  SiteImpl* parent = nullptr;
  if (place.parent) {
    parent = constituentSite(place.parent);
    if (!parent)
      throw DispatchError(foundation::kErrInvalidArgument,
                          "Invalid procedure call or argument: the parent is no constituent of " + name_);
  }
  const foundation::ClassInfo* info = form_.registry().find(classId);
  if (!info || !info->create)
    throw DispatchError(foundation::kErrCannotCreateObject,
                        "ActiveX component can't create object: " + std::string(classId));
  ControlPtr ctl = info->create();
  if (!ctl)
    throw DispatchError(foundation::kErrCannotCreateObject,
                        "ActiveX component can't create object: " + std::string(classId));
  auto site = std::make_shared<SiteImpl>(form_, std::string(name), *info, ctl, this, this);
  site->parentConstituent_ = parent;
  // Any negative index becomes -1, which marks a constituent that is not part of an indexed set.
  site->index_ = place.index < 0 ? -1 : place.index;
  site->createWindow(parent ? parent->hwnd_ : hwnd_, r);
  constituents_.push_back(site);
  // A design map is turned into a bag so that the constituent reads it with ReadProperties.
  // Without a design map the constituent is made new with InitProperties.
  if (place.design.empty()) {
    site->start(nullptr);
  } else {
    PropertyStore design;
    for (const auto& [key, value] : place.design) design.set(key, value);
    site->start(&design);
  }
  return ctl;
}

// The copy is made from the live constituent with the lowest index of that name, using the bag
// that original would write. For example, with txt(0) and txt(2), loading index 1 copies txt(0),
// and loading index 2 returns null because it is taken.
ControlPtr SiteImpl::loadConstituentCopy(std::string_view name, std::int16_t index) {
  if (state_ == State::Dead || index < 0) return nullptr;
  SiteImpl* original = nullptr;
  for (const auto& s : constituents_) {
    if (s->dead() || s->name_ != name || s->index_ < 0) continue;
    if (s->index_ == index) return nullptr;  // taken
    if (!original || s->index_ < original->index_) original = s.get();
  }
  if (!original) return nullptr;
  // What the copy takes over is what the original would save.
  PropertyStore saved;
  original->notify("WriteProperties", [&] { original->control_->onWriteProperties(saved); });
  if (original->dead()) return nullptr;
  ControlPtr ctl = original->info_.create ? original->info_.create() : nullptr;
  if (!ctl) return nullptr;
  auto site = std::make_shared<SiteImpl>(form_, original->name_, original->info_, ctl, this, this);
  site->parentConstituent_ = original->parentConstituent_;
  site->index_ = index;
  site->constituentHandler_ = original->constituentHandler_;
  // The copy takes the original's rectangle, parent and event handler, and starts hidden.
  site->startHidden_ = true;
  site->createWindow(original->parentConstituent_ ? original->parentConstituent_->hwnd_ : hwnd_,
                     original->rect());
  constituents_.push_back(site);
  site->start(&saved);
  return ctl;
}

// Returns -1 for a control that is not a live constituent, as well as for one outside an indexed
// set.
std::int16_t SiteImpl::constituentIndex(const ControlPtr& constituent) const {
  const SiteImpl* s = constituentSite(constituent);
  return s ? s->index_ : std::int16_t{-1};
}

foundation::Extender* SiteImpl::constituentExtender(const ControlPtr& constituent) {
  SiteImpl* s = constituentSite(constituent);
  return s ? s->extender_.get() : nullptr;
}

// The target and every constituent nested inside it are taken off the list first and then
// destroyed, last made first. The shared pointers in `going` keep them alive while that runs.
void SiteImpl::destroyConstituent(const ControlPtr& control) {
  SiteImpl* target = constituentSite(control);
  if (!target) return;
  // Constituents inside it go first (their windows go with its window),
  // last made first.
  auto inside = [&](const SiteImpl* s) {
    for (const SiteImpl* p = s; p; p = p->parentConstituent_)
      if (p == target) return true;
    return false;
  };
  std::vector<std::shared_ptr<SiteImpl>> going;
  for (auto it = constituents_.rbegin(); it != constituents_.rend(); ++it)
    if (inside(it->get())) going.push_back(*it);  // the target itself comes last
  constituents_.erase(std::remove_if(constituents_.begin(), constituents_.end(),
                                     [&](const auto& s) { return inside(s.get()); }),
                      constituents_.end());
  for (const auto& s : going) s->destroy();
}

// A plain handler is wrapped into an indexed one that ignores the index. An empty handler clears
// the one that is set.
void SiteImpl::setConstituentEventHandler(const ControlPtr& constituent,
                                          ConstituentEventHandler handler) {
  IndexedConstituentEventHandler indexed;
  if (handler)
    indexed = [h = std::move(handler)](const foundation::EventInfo& e, std::int16_t,
                                       std::span<Variant> args) { h(e, args); };
  setConstituentEventHandler(constituent, std::move(indexed));
}

// A control that is not a live constituent of this site is ignored.
void SiteImpl::setConstituentEventHandler(const ControlPtr& constituent,
                                          IndexedConstituentEventHandler handler) {
  if (SiteImpl* s = constituentSite(constituent)) s->constituentHandler_ = std::move(handler);
}

}  // namespace host
