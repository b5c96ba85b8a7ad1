// A control on a form: its window and the notifications the window's
// messages become, its surface, extender and ambient properties, events and
// constituents.

#include <algorithm>
#include <cstring>

#include "foundation/color.h"
#include "gfx/draw.h"
#include "site_impl.h"
#include "text/draw_text.h"

namespace host {

using foundation::ControlPtr;
using foundation::DispatchError;
using foundation::FontPtr;
using foundation::OleColor;
using foundation::PicturePtr;
using foundation::ScaleUnit;
using foundation::Variant;
using foundation::translateColor;

namespace {

// Twips in one unit of each scale mode at 96 dots per inch; the container
// measures in twips. Characters are 120 twips wide and 240 high.
double twipsPerUnit(ScaleUnit u, bool horizontal) {
  switch (u) {
    case ScaleUnit::Twips: return 1;
    case ScaleUnit::Points: return 20;
    case ScaleUnit::Pixels: return static_cast<double>(kTwipsPerPixel);
    case ScaleUnit::Characters: return horizontal ? 120 : 240;
    case ScaleUnit::Inches: return 1440;
    case ScaleUnit::Millimeters: return 1440 / 25.4;
    case ScaleUnit::Centimeters: return 1440 / 2.54;
    case ScaleUnit::HiMetric: return 1440 / 2540.0;
    case ScaleUnit::ContainerPosition:
    case ScaleUnit::ContainerSize: return 1;
  }
  return 1;
}

double scale(double v, ScaleUnit from, ScaleUnit to, bool horizontal) {
  return v * twipsPerUnit(from, horizontal) / twipsPerUnit(to, horizontal);
}

bool sameSize(const gfx::Bitmap* b, gfx::Size s) { return b && b->width() == s.width && b->height() == s.height; }

void copyPixels(const gfx::Bitmap& from, gfx::Bitmap& to) {
  int w = std::min(from.width(), to.width());
  int h = std::min(from.height(), to.height());
  if (w <= 0 || from.monochrome() || to.monochrome()) return;
  for (int y = 0; y < h; ++y)
    std::memcpy(to.row(y), from.row(y), static_cast<std::size_t>(w) * sizeof(std::uint32_t));
}

}  // namespace

// ---------------------------------------------------------------- surface

class SiteImpl::SurfaceImpl final : public foundation::Surface {
 public:
  explicit SurfaceImpl(SiteImpl& s) : s_(s) {}

  SiteImpl& s_;
  FontPtr font_;
  OleColor foreColor_ = 0x80000012;
  OleColor backColor_ = 0x8000000F;
  std::int16_t backStyle_ = 1;
  std::int16_t mousePointer_ = 0;
  PicturePtr mouseIcon_;
  std::string accessKeys_;
  PicturePtr picture_;
  PicturePtr maskPicture_;
  OleColor maskColor_ = 0x00FF00FF;
  bool autoRedraw_ = false;
  gfx::DcPtr dc_;
  gfx::BitmapPtr backBuffer_;  // with AutoRedraw

  win::WindowSystem& ws() const { return s_.form_.windows(); }
  gfx::Size clientSize() const {
    gfx::Rect r = s_.hwnd_ ? ws().clientRect(s_.hwnd_) : gfx::Rect{};
    return {r.width(), r.height()};
  }

  // Keeps the context on the current target and font.
  void sync() {
    if (!dc_) return;
    gfx::BitmapPtr target = autoRedraw_ ? backBuffer_ : (s_.hwnd_ ? ws().surface(s_.hwnd_) : nullptr);
    if (target && dc_->bitmap() != target) dc_->selectBitmap(target);
    if (font_) {
      auto tf = font_->textFont();
      if (dc_->font() != tf) dc_->selectFont(tf);
    }
  }

  win::Hwnd hWnd() const override { return s_.hwnd_; }
  gfx::Dc& dc() override {
    sync();
    return *dc_;
  }
  gfx::Handle hDC() const override { return dc_ ? dc_->handle() : 0; }
  float scaleWidth() const override { return static_cast<float>(clientSize().width); }
  float scaleHeight() const override { return static_cast<float>(clientSize().height); }
  float width() const override { return static_cast<float>(clientSize().width) * kTwipsPerPixel; }
  float height() const override { return static_cast<float>(clientSize().height) * kTwipsPerPixel; }

  FontPtr font() const override { return font_; }
  void setFont(FontPtr f) override {
    font_ = f ? std::move(f) : s_.ambientFontClone();
    sync();
  }
  OleColor foreColor() const override { return foreColor_; }
  void setForeColor(OleColor c) override {
    foreColor_ = c;
    if (dc_) dc_->setTextColor(translateColor(c));
  }
  OleColor backColor() const override { return backColor_; }
  void setBackColor(OleColor c) override {
    backColor_ = c;
    if (dc_) dc_->setBkColor(translateColor(c));
    if (autoRedraw_) s_.clearBackBuffer();
    s_.invalidate();
  }
  std::int16_t backStyle() const override { return backStyle_; }
  void setBackStyle(std::int16_t v) override {
    backStyle_ = v;
    s_.updateShape();
    s_.invalidate();
  }
  bool enabled() const override { return s_.hwnd_ && ws().isEnabled(s_.hwnd_); }
  void setEnabled(bool e) override {
    if (s_.hwnd_) ws().enable(s_.hwnd_, e);
  }
  std::int16_t mousePointer() const override { return mousePointer_; }
  void setMousePointer(std::int16_t p) override { mousePointer_ = p; }
  PicturePtr mouseIcon() const override { return mouseIcon_; }
  void setMouseIcon(PicturePtr p) override { mouseIcon_ = std::move(p); }
  std::string accessKeys() const override { return accessKeys_; }
  void setAccessKeys(std::string keys) override { accessKeys_ = std::move(keys); }
  PicturePtr picture() const override { return picture_; }
  void setPicture(PicturePtr p) override {
    picture_ = std::move(p);
    if (autoRedraw_) s_.clearBackBuffer();
    s_.invalidate();
  }
  PicturePtr maskPicture() const override { return maskPicture_; }
  void setMaskPicture(PicturePtr p) override {
    maskPicture_ = std::move(p);
    s_.updateShape();
  }
  OleColor maskColor() const override { return maskColor_; }
  void setMaskColor(OleColor c) override {
    maskColor_ = c;
    s_.updateShape();
  }
  bool autoRedraw() const override { return autoRedraw_; }
  void setAutoRedraw(bool on) override {
    if (on == autoRedraw_) return;
    autoRedraw_ = on;
    if (on) {
      s_.clearBackBuffer();
    } else {
      backBuffer_.reset();
      sync();
      s_.invalidate();
    }
  }

  void refresh() override {
    if (!s_.hwnd_) return;
    ws().invalidate(s_.hwnd_);
    if (s_.live()) ws().updateWindow(s_.hwnd_);
  }
  float textWidth(std::string_view t) const override {
    return static_cast<float>(text::measureLines(*currentFont(), t).width);
  }
  float textHeight(std::string_view t) const override {
    return static_cast<float>(text::measureLines(*currentFont(), t).height);
  }
  double scaleX(double v, ScaleUnit from, ScaleUnit to) const override {
    return scale(v, from, to, true);
  }
  double scaleY(double v, ScaleUnit from, ScaleUnit to) const override {
    return scale(v, from, to, false);
  }

  text::FontPtr currentFont() const {
    return (font_ ? font_ : s_.ambientFontClone())->textFont();
  }
};

// --------------------------------------------------------------- extender

class SiteImpl::ExtenderImpl final : public foundation::Extender {
 public:
  explicit ExtenderImpl(SiteImpl& s) : s_(s) {}
  SiteImpl& s_;
  std::string toolTip_;

  std::string name() const override { return s_.name_; }
  float left() const override { return static_cast<float>(s_.rect().left) * kTwipsPerPixel; }
  float top() const override { return static_cast<float>(s_.rect().top) * kTwipsPerPixel; }
  float width() const override { return static_cast<float>(s_.rect().width()) * kTwipsPerPixel; }
  float height() const override { return static_cast<float>(s_.rect().height()) * kTwipsPerPixel; }
  void move(float l, float t, float w, float h) override {
    auto px = [](float v) { return gfx::roundHalfEven(static_cast<double>(v) / static_cast<double>(kTwipsPerPixel)); };
    s_.setRect(gfx::Rect::xywh(px(l), px(t), std::max(0, px(w)), std::max(0, px(h))));
  }
  bool visible() const override {
    return s_.hwnd_ && (s_.form_.windows().style(s_.hwnd_) & win::WS_VISIBLE) != 0;
  }
  void setVisible(bool v) override {
    if (!s_.hwnd_ || v == visible()) return;
    s_.form_.windows().show(s_.hwnd_, v);
    if (v && s_.live()) s_.notify("Show", [&] { s_.control_->onShow(); });
  }
  std::string toolTipText() const override { return toolTip_; }
  void setToolTipText(std::string t) override { toolTip_ = std::move(t); }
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
  OleColor foreColor() const override { return 0x80000012; }
};

// ------------------------------------------------------------------ site

SiteImpl::Busy::Busy(SiteImpl& s) : keep(s.shared_from_this()) { ++s.depth_; }

SiteImpl::Busy::~Busy() {
  SiteImpl& s = *keep;
  if (--s.depth_ == 0) {
    if (s.state_ == State::Dead) {
      if (s.detachPending_) s.release();
    } else if (s.surface_->autoRedraw_) {
      s.flush();
    }
  }
}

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

SiteImpl::~SiteImpl() {
  if (extenderObject_) extenderObject_->detach();
  // A site that never got to destroy() still leaves its control detached.
  if (control_ && control_->attached() && &control_->site() == this) control_->attach(nullptr);
}

FontPtr SiteImpl::ambientFontClone() const { return ambient_->font(); }

void SiteImpl::createWindow(win::Hwnd parent, const gfx::Rect& rect) {
  auto d = control_->surfaceDefaults();
  auto& sf = *surface_;
  sf.autoRedraw_ = d.autoRedraw;
  sf.backStyle_ = d.backStyle;
  sf.backColor_ = d.backColor;
  sf.foreColor_ = d.foreColor;
  sf.maskColor_ = d.maskColor;
  canGetFocus_ = d.canGetFocus;
  sf.font_ = ambient_->font();

  win::CreateParams p;
  p.className = info_.name;
  p.text = name_;
  p.style = win::WS_CHILD | (canGetFocus_ ? win::WS_TABSTOP : 0u);
  p.parent = parent;
  p.rect = rect;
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

void SiteImpl::start(const PropertyStore* bag) {
  Busy busy(*this);
  notify("Initialize", [&] { control_->onInitialize(); });
  if (bag) {
    PropertyStore copy = *bag;
    std::size_t before = copy.warnings().size();
    notify("ReadProperties", [&] { control_->onReadProperties(copy); });
    for (std::size_t i = before; i < copy.warnings().size(); ++i)
      formImpl().warn(name_ + ": " + copy.warnings()[i]);
  } else {
    notify("InitProperties", [&] { control_->onInitProperties(); });
  }
  if (state_ == State::Dead) return;
  // The host shows the control: Resize, Show, Paint.
  lastSize_ = surface_->clientSize();
  if (surface_->autoRedraw_ && !sameSize(surface_->backBuffer_.get(), lastSize_)) clearBackBuffer();
  notify("Resize", [&] { control_->onResize(); });
  if (state_ == State::Dead) return;
  form_.windows().show(hwnd_, true);
  state_ = State::Live;
  notify("Show", [&] { control_->onShow(); });
  if (state_ == State::Dead) return;
  form_.windows().invalidate(hwnd_);
  form_.windows().updateWindow(hwnd_);
}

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
  if (extenderObject_) extenderObject_->detach();
  if (hwnd_ && ws.isWindow(hwnd_)) ws.destroy(hwnd_);
  if (hadFocus) {
    // The focus went with the window: owners that stay have lost it too, and
    // no control has it now. Owners on their way out say so themselves.
    std::vector<std::shared_ptr<SiteImpl>> owners;
    for (SiteImpl* o = owner_; o; o = o->owner_) owners.push_back(o->shared_from_this());
    for (const auto& o : owners)
      if (o->live() && !o->terminating_) {
        Busy keep(*o);
        o->notify("ExitFocus", [&] { o->control_->onExitFocus(); });
      }
    const bool rootStays = !owners.empty() && !owners.back()->terminating_;
    if ((owners.empty() || rootStays) && form_.listener().focusChanged) form_.listener().focusChanged(nullptr);
    // No control has it now: the form holds it, and keeps taking its keys.
    if (!ws.focus() && ws.isWindow(form_.hwnd())) ws.setFocus(form_.hwnd());
  }
  detachPending_ = true;  // released when the last running notification returns
}

SiteImpl* SiteImpl::root() {
  SiteImpl* s = this;
  while (s->owner_) s = s->owner_;
  return s;
}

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

void SiteImpl::release() {
  detachPending_ = false;
  surface_->dc_.reset();
  surface_->backBuffer_.reset();
  control_->attach(nullptr);
}

bool SiteImpl::enabledForInput() const {
  return live() && hwnd_ && form_.windows().isEnabled(hwnd_) && form_.windows().isVisible(hwnd_);
}

gfx::Rect SiteImpl::rect() const { return hwnd_ ? form_.windows().rectInParent(hwnd_) : gfx::Rect{}; }

void SiteImpl::setRect(const gfx::Rect& r) {
  if (!hwnd_ || state_ == State::Dead) return;
  Busy busy(*this);
  gfx::Rect before = rect();
  form_.windows().moveWindow(hwnd_, r);
  handleResize();
  // A transparent control shows what lies beneath, which moved.
  if (before.left != r.left || before.top != r.top)
    if (surface_->backStyle_ == 0) invalidate();
}

void SiteImpl::handleResize() {
  gfx::Size now = surface_->clientSize();
  if (now == lastSize_) return;
  lastSize_ = now;
  if (surface_->autoRedraw_) {
    // The back buffer keeps its contents where the new size allows.
    auto old = surface_->backBuffer_;
    clearBackBuffer();
    if (old && surface_->backBuffer_) copyPixels(*old, *surface_->backBuffer_);
  }
  updateShape();
  if (live()) {
    notify("Resize", [&] { control_->onResize(); });
    invalidate();
  }
}

void SiteImpl::clearBackBuffer() {
  auto& sf = *surface_;
  gfx::Size sz = sf.clientSize();
  if (!sameSize(sf.backBuffer_.get(), sz)) sf.backBuffer_ = std::make_shared<gfx::Bitmap>(sz.width, sz.height);
  sf.backBuffer_->fill(translateColor(sf.backColor_));
  drawPicture(*sf.backBuffer_, sf.picture_);
  sf.sync();
}

void SiteImpl::invalidate() {
  if (hwnd_ && state_ != State::Dead) form_.windows().invalidate(hwnd_);
}

void SiteImpl::updateShape() {
  if (!hwnd_ || state_ == State::Dead) return;
  auto& sf = *surface_;
  gfx::Size sz = sf.clientSize();
  gfx::BitmapPtr mask;
  if (sf.maskPicture_) mask = sf.maskPicture_->bitmap() ? sf.maskPicture_->bitmap()
                               : sf.maskPicture_->icon() ? sf.maskPicture_->icon()->color()
                                                         : nullptr;
  if (sf.backStyle_ != 0 || !mask || mask->monochrome()) {
    form_.windows().setShape(hwnd_, std::nullopt, sz.width, sz.height);
    return;
  }
  // Every pixel of the mask picture not equal to MaskColor is inside; what
  // the picture does not cover is outside.
  gfx::Rgb key = translateColor(sf.maskColor_) & 0xFFFFFF;
  std::vector<std::uint8_t> inside(static_cast<std::size_t>(std::max(0, sz.width * sz.height)), 0);
  for (int y = 0; y < std::min(sz.height, mask->height()); ++y)
    for (int x = 0; x < std::min(sz.width, mask->width()); ++x)
      inside[static_cast<std::size_t>(y * sz.width + x)] = (mask->pixel(x, y) & 0xFFFFFF) != key;
  form_.windows().setShape(hwnd_, std::move(inside), sz.width, sz.height);
}

void SiteImpl::drawPicture(gfx::Bitmap& target, const PicturePtr& picture) {
  if (!picture) return;
  auto bmp = std::shared_ptr<gfx::Bitmap>(std::shared_ptr<gfx::Bitmap>{}, &target);
  gfx::Dc dst;
  dst.selectBitmap(bmp);
  if (picture->type() == gfx::PictureType::Bitmap && picture->bitmap()) {
    gfx::Dc src;
    src.selectBitmap(picture->bitmap());
    gfx::bitBlt(dst, 0, 0, picture->bitmap()->width(), picture->bitmap()->height(), src, 0, 0,
                gfx::Rop::SrcCopy);
  } else if (picture->type() == gfx::PictureType::Icon && picture->icon()) {
    gfx::drawIcon(dst, 0, 0, *picture->icon());
  }
}

void SiteImpl::prepareBackground(gfx::Bitmap& target) {
  auto& sf = *surface_;
  if (sf.backStyle_ == 0) formImpl().captureBeneath(hwnd_, target);
  else target.fill(translateColor(sf.backColor_));
  drawPicture(target, sf.picture_);
}

void SiteImpl::paint() {
  if (!live()) return;
  auto& sf = *surface_;
  if (sf.autoRedraw_) {
    // The back buffer keeps what was drawn; the control may still draw on Paint.
    notify("Paint", [&] { control_->onPaint(); });
    if (live()) flush();
    return;
  }
  if (const auto& target = form_.windows().surface(hwnd_)) prepareBackground(*target);
  sf.sync();
  notify("Paint", [&] { control_->onPaint(); });
}

void SiteImpl::flush() {
  if (!live() || !surface_->autoRedraw_ || !surface_->backBuffer_) return;
  if (const auto& target = form_.windows().surface(hwnd_)) copyPixels(*surface_->backBuffer_, *target);
}

std::int16_t SiteImpl::shiftState() const {
  auto& ws = form_.windows();
  std::int16_t s = 0;
  if (ws.asyncKeyState(win::VK_SHIFT)) s |= 1;
  if (ws.asyncKeyState(win::VK_CONTROL)) s |= 2;
  if (ws.asyncKeyState(win::VK_MENU)) s |= 4;
  return s;
}

void SiteImpl::accessKeyPress(std::int16_t keyAscii) {
  Busy busy(*this);
  notify("AccessKeyPress", [&] { control_->onAccessKeyPress(keyAscii); });
}

win::LResult SiteImpl::proc(win::Hwnd h, win::Msg m, win::WParam w, win::LParam l) {
  auto& ws = form_.windows();
  if (state_ == State::Dead) return ws.defWindowProc(h, m, w, l);
  Busy busy(*this);
  auto& c = *control_;
  auto point = [&] {
    gfx::Point p = win::pointFromParam(l);
    return std::pair<float, float>(static_cast<float>(p.x), static_cast<float>(p.y));
  };
  auto buttons = [&] {
    std::int16_t b = 0;
    if (w & win::MK_LBUTTON) b |= 1;
    if (w & win::MK_RBUTTON) b |= 2;
    if (w & win::MK_MBUTTON) b |= 4;
    return b;
  };
  auto buttonOf = [](win::Msg msg) -> std::int16_t {
    switch (msg) {
      case win::WM_LBUTTONDOWN: case win::WM_LBUTTONUP: case win::WM_LBUTTONDBLCLK: return 1;
      case win::WM_RBUTTONDOWN: case win::WM_RBUTTONUP: case win::WM_RBUTTONDBLCLK: return 2;
      default: return 4;
    }
  };

  switch (m) {
    case win::WM_PAINT:
      paint();
      return 0;
    case win::WM_SIZE:
      if (live()) handleResize();
      return 0;
    case win::WM_MOVE:
      if (live() && surface_->backStyle_ == 0) invalidate();
      return 0;
    case win::WM_NCHITTEST: {
      if (surface_->backStyle_ != 0 || !live()) return win::HTCLIENT;
      gfx::Point p = ws.screenToClient(hwnd_, win::pointFromParam(l));
      // A shaped control already owns every point of its shape; others start
      // from "outside" and the control claims what it draws.
      std::int32_t hit = ws.shape(hwnd_) ? 3 : 0;
      notify("HitTest", [&] { c.onHitTest(static_cast<float>(p.x), static_cast<float>(p.y), hit); });
      return hit == 0 ? win::HTTRANSPARENT : win::HTCLIENT;
    }
    case win::WM_MOUSEMOVE: {
      if (!enabledForInput()) return 0;
      const auto pt = point();
      notify("MouseMove", [&] { c.onMouseMove(buttons(), shiftState(), pt.first, pt.second); });
      return 0;
    }
    case win::WM_LBUTTONDOWN:
    case win::WM_RBUTTONDOWN:
    case win::WM_MBUTTONDOWN:
    case win::WM_RBUTTONDBLCLK:
    case win::WM_MBUTTONDBLCLK: {
      if (!enabledForInput()) return 0;
      std::int16_t b = buttonOf(m);
      if (b == 1) {
        if (canGetFocus_ && ws.focus() != hwnd_) ws.setFocus(hwnd_);
        clickArmed_ = true;
      }
      if (!live()) return 0;
      const auto pt = point();
      notify("MouseDown", [&] { c.onMouseDown(b, shiftState(), pt.first, pt.second); });
      return 0;
    }
    case win::WM_LBUTTONDBLCLK: {
      // The second press of a double click: DblClick instead of MouseDown;
      // its release gives MouseUp and no Click.
      if (!enabledForInput()) return 0;
      if (canGetFocus_ && ws.focus() != hwnd_) ws.setFocus(hwnd_);
      clickArmed_ = false;
      if (!live()) return 0;
      notify("DblClick", [&] { c.onDblClick(); });
      return 0;
    }
    case win::WM_LBUTTONUP:
    case win::WM_RBUTTONUP:
    case win::WM_MBUTTONUP: {
      if (!live()) return 0;
      std::int16_t b = buttonOf(m);
      const auto pt = point();
      notify("MouseUp", [&] { c.onMouseUp(b, shiftState(), pt.first, pt.second); });
      if (b == 1) {
        bool armed = clickArmed_;
        clickArmed_ = false;
        // Click when the release happens over the control that got the press.
        gfx::Point p = win::pointFromParam(l);
        gfx::Rect client = ws.clientRect(hwnd_);
        bool over = client.contains(p) && (!ws.shape(hwnd_) || ws.insideShape(hwnd_, p));
        if (armed && over && live()) notify("Click", [&] { c.onClick(); });
      }
      return 0;
    }
    case win::WM_KEYDOWN:
    case win::WM_KEYUP:
    case win::WM_SYSKEYDOWN:  // keys with Alt held (Alt+Down opens a drop-down)
    case win::WM_SYSKEYUP: {
      if (!enabledForInput()) return 0;
      if (w == win::VK_MENU) return 0;  // Alt on its own is the form's, for access keys
      auto code = static_cast<std::int16_t>(w);
      std::int16_t shift = shiftState();
      if (m == win::WM_KEYDOWN || m == win::WM_SYSKEYDOWN) notify("KeyDown", [&] { c.onKeyDown(code, shift); });
      else notify("KeyUp", [&] { c.onKeyUp(code, shift); });
      return 0;
    }
    case win::WM_CHAR: {
      if (!enabledForInput()) return 0;
      auto ascii = static_cast<std::int16_t>(w);
      notify("KeyPress", [&] { c.onKeyPress(ascii); });
      return 0;
    }
    case win::WM_SETFOCUS:
      if (live()) focusEntered(static_cast<win::Hwnd>(w));
      return 0;
    case win::WM_KILLFOCUS:
      focusLeft(static_cast<win::Hwnd>(w));
      return 0;
    case win::WM_DESTROY:
      return 0;
    default:
      return ws.defWindowProc(h, m, w, l);
  }
}

foundation::ObjectPtr SiteImpl::extenderObject() const { return extenderObject_; }
foundation::Surface& SiteImpl::surface() { return *surface_; }
foundation::Extender& SiteImpl::extender() { return *extender_; }
foundation::Ambient& SiteImpl::ambient() { return *ambient_; }

void SiteImpl::setFocus() {
  if (hwnd_ && live()) form_.windows().setFocus(hwnd_);
}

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
  for (std::size_t i = 0; i < args.size() && i < e->params.size(); ++i)
    if (!e->params[i].byRef) byValue.emplace_back(i, args[i]);
  if (isConstituent()) {
    if (constituentHandler_) constituentHandler_(*e, args);
  } else if (form_.listener().event) {
    form_.listener().event(*this, *e, args);
  }
  for (auto& [i, v] : byValue) args[i] = std::move(v);
}

void SiteImpl::propertyChanged(std::string_view name) {
  if (isConstituent() || state_ == State::Dead) return;
  if (form_.listener().propertyChanged) form_.listener().propertyChanged(*this, name);
}

void SiteImpl::processPendingEvents() { form_.windows().processPending(); }

int SiteImpl::messageBox(std::string_view text, std::uint32_t style, std::string_view title) {
  std::string t = title.empty() ? form_.options().caption : std::string(title);
  return form_.windows().messageBox(form_.hwnd(), text, t, style);
}

foundation::Desktop& SiteImpl::desktop() { return formImpl().desktop; }

win::Hwnd SiteImpl::containerHwnd() const {
  if (owner_) return owner_->hwnd_;
  if (containerSite_) return containerSite_->hwnd_;
  return form_.hwnd();
}

std::vector<foundation::ObjectPtr> SiteImpl::containedControls() const {
  std::vector<foundation::ObjectPtr> out;
  if (!info_.isContainer) return out;
  for (const auto& s : formImpl().sites)
    if (s->containerSite_ == this && s->state_ != State::Dead) out.push_back(s->extenderObject_);
  return out;
}

ControlPtr SiteImpl::createConstituent(std::string_view classId, std::string_view name,
                                       const gfx::Rect& r) {
  if (state_ == State::Dead) return nullptr;
  const foundation::ClassInfo* info = form_.registry().find(classId);
  if (!info || !info->create)
    throw DispatchError(foundation::kErrCannotCreateObject,
                        "ActiveX component can't create object: " + std::string(classId));
  ControlPtr ctl = info->create();
  if (!ctl)
    throw DispatchError(foundation::kErrCannotCreateObject,
                        "ActiveX component can't create object: " + std::string(classId));
  auto site = std::make_shared<SiteImpl>(form_, std::string(name), *info, ctl, this, this);
  site->createWindow(hwnd_, r);
  constituents_.push_back(site);
  site->start(nullptr);
  return ctl;
}

void SiteImpl::destroyConstituent(const ControlPtr& control) {
  auto it = std::find_if(constituents_.begin(), constituents_.end(),
                         [&](const auto& s) { return s->control_ == control; });
  if (it == constituents_.end()) return;
  auto site = *it;
  constituents_.erase(it);
  site->destroy();
}

void SiteImpl::setConstituentEventHandler(const ControlPtr& constituent,
                                          ConstituentEventHandler handler) {
  for (auto& s : constituents_)
    if (s->control_ == constituent) s->constituentHandler_ = std::move(handler);
}

}  // namespace host
