#pragma once
// The control site and the objects code on the form sees (form, extender,
// Controls collection). Internal to the container.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop.h"
#include "foundation/control.h"
#include "host/control_site.h"
#include "host/form.h"

namespace host {

inline constexpr int kDesignIconSize = 32;  // a run-time-invisible control at design time


class SiteImpl;
class ExtenderObject;
class FormObject;
class ControlsCollection;

inline constexpr float kTwipsPerPixel = static_cast<float>(gfx::kTwipsPerPixel);

// What a form keeps besides its public members.
struct Form::Impl {
  explicit Impl(Form& f) : form(f), desktop(f.windows()) {}
  Form& form;
  WindowDesktop desktop;  // what the form's controls see of the desktop
  std::vector<std::shared_ptr<SiteImpl>> sites;  // placing order
  std::shared_ptr<FormObject> object;
  std::shared_ptr<ControlsCollection> controls;
  std::map<const foundation::ClassInfo*, std::shared_ptr<const foundation::ClassInfo>>
      extenderInfos;
  SiteImpl* defaultSite = nullptr;
  SiteImpl* cancelSite = nullptr;
  // Keys the preview handled whose follow-up messages it also swallows.
  std::optional<win::WParam> swallowChar;
  bool backgroundPressed = false;  // a left press on the form itself, for its Click
  std::optional<win::WParam> swallowKeyUp;
  bool swallowSysChar = false;
  win::WParam lastSysKey = 0;

  std::shared_ptr<const foundation::ClassInfo> extenderInfo(const foundation::ClassInfo& info);
  SiteImpl* findSite(std::string_view name) const;
  SiteImpl* siteOfWindow(win::Hwnd hwnd) const;  // constituents included
  void warn(const std::string& message) const;

  // Draws the window tree below `parent` into `out`, `origin` being where the
  // parent's client (0, 0) lands; stops before `stopAt` (returns true then).
  bool drawChildren(win::Hwnd parent, gfx::Bitmap& out, gfx::Point origin, const gfx::Rect& clip,
                    win::Hwnd stopAt) const;
  // What lies beneath `hwnd` within its rectangle: the form background, its
  // ancestors and the windows below it.
  void captureBeneath(win::Hwnd hwnd, gfx::Bitmap& out) const;
  void flushAll() const;
  SiteImpl& place(std::string_view name, std::string_view classId, const gfx::Rect& rect,
                  const PropertyStore* bag, std::string_view container);

  bool keyPreview(win::Hwnd focused, win::Msg msg, win::WParam w, win::LParam l);
  SiteImpl* siteWithAccessKey(std::string_view character) const;
  void activate(SiteImpl& site, std::int16_t keyAscii, bool takeFocus);
};

class SiteImpl final : public ControlSite,
                       public foundation::Site,
                       public std::enable_shared_from_this<SiteImpl> {
 public:
  SiteImpl(Form& form, std::string name, const foundation::ClassInfo& info,
           foundation::ControlPtr control, SiteImpl* containerSite, SiteImpl* owner);
  ~SiteImpl() override;

  // Makes the window (hidden) and attaches the control.
  void createWindow(win::Hwnd parent, const gfx::Rect& rect);
  // Initialize, InitProperties or ReadProperties(bag), then shown.
  void start(const PropertyStore* bag);
  // Terminate, constituents, window; the control is detached once no
  // notification of it is running any more.
  void destroy();
  bool live() const { return state_ == State::Live; }
  bool dead() const { return state_ == State::Dead; }
  void invalidate();
  // Runs a notification; an exception out of it becomes a warning.
  template <class F>
  void notify(const char* what, F&& f);
  bool isConstituent() const { return owner_ != nullptr; }
  SiteImpl* owner() const { return owner_; }
  // The control of the form this site belongs to: itself, or the outermost
  // owner of a constituent.
  SiteImpl* root();
  // Whether `hwnd` is this control's window or one of its constituents' (at
  // any depth, wherever their windows went). The focus moving inside that
  // family is no focus change of this control.
  bool holdsWindow(win::Hwnd hwnd) const;
  foundation::Control& controlRef() const { return *control_; }
  const foundation::ControlPtr& controlPtr() const { return control_; }
  const std::vector<std::shared_ptr<SiteImpl>>& constituents() const { return constituents_; }
  // Copies the persistent back buffer to the window surface.
  void flush();
  bool canGetFocus() const { return canGetFocus_; }
  // The first constituent window the focus goes on to, for a control that
  // passes its focus on; 0 when it keeps it.
  win::Hwnd constituentFocusTarget() const;
  // A control that passes its focus on is no tab stop while a constituent
  // can take it; its constituents likewise.
  void refreshTabStops();
  std::int16_t index() const { return index_; }
  bool enabledForInput() const;
  void accessKeyPress(std::int16_t keyAscii);

  // host::ControlSite
  Form& form() const override { return form_; }
  const std::string& name() const override { return name_; }
  foundation::Control& control() const override { return *control_; }
  const foundation::ClassInfo& classInfo() const override { return info_; }
  win::Hwnd hwnd() const override { return hwnd_; }
  ControlSite* containerSite() const override { return containerSite_; }
  gfx::Rect rect() const override;
  void setRect(const gfx::Rect& r) override;
  foundation::ObjectPtr extenderObject() const override;
  foundation::Surface& surface() override;
  foundation::Extender& extender() override;
  void setFocus() override;

  // foundation::Site
  foundation::Ambient& ambient() override;
  void raiseEvent(foundation::DispId id, std::span<foundation::Variant> args) override;
  void propertyChanged(std::string_view name) override;
  void processPendingEvents() override;
  int messageBox(std::string_view text, std::uint32_t style, std::string_view title) override;
  foundation::Desktop& desktop() override;
  win::Hwnd containerHwnd() const override;
  std::vector<foundation::ObjectPtr> containedControls() const override;
  foundation::ControlPtr createConstituent(std::string_view classId, std::string_view name,
                                           const gfx::Rect& rect) override;
  foundation::ControlPtr createConstituent(std::string_view classId, std::string_view name,
                                           const gfx::Rect& rect, const ConstituentPlace& place) override;
  foundation::ControlPtr loadConstituentCopy(std::string_view name, std::int16_t index) override;
  std::int16_t constituentIndex(const foundation::ControlPtr& constituent) const override;
  foundation::Extender* constituentExtender(const foundation::ControlPtr& constituent) override;
  void destroyConstituent(const foundation::ControlPtr& control) override;
  void setConstituentEventHandler(const foundation::ControlPtr& constituent,
                                  ConstituentEventHandler handler) override;
  void setConstituentEventHandler(const foundation::ControlPtr& constituent,
                                  IndexedConstituentEventHandler handler) override;
  void warn(std::string_view message) override;

 private:
  class SurfaceImpl;
  class ExtenderImpl;
  class AmbientImpl;
  friend class SurfaceImpl;
  friend class ExtenderImpl;
  friend class AmbientImpl;
  friend struct Form::Impl;
  enum class State { Creating, Live, Dead };

  // Keeps the site and its control alive and counts running notifications;
  // the last one out copies the back buffer to the window, unless it was a
  // kind that draws nothing (`flush` false).
  struct Busy {
    explicit Busy(SiteImpl& s, bool flush = true);
    ~Busy();
    std::shared_ptr<SiteImpl> keep;
    bool flush;
  };

  win::LResult proc(win::Hwnd h, win::Msg m, win::WParam w, win::LParam l);
  win::LResult hitTest(win::LParam l);
  void paint();
  // Classes invisible at run time: hidden with UserMode True, a 32 x 32 icon
  // of the host's at design time.
  bool hiddenAtRunTime() const;
  bool iconAtDesignTime() const;
  void prepareBackground(gfx::Bitmap& target);
  void drawPicture(gfx::Bitmap& target, const foundation::PicturePtr& picture);
  void handleResize();
  void clearBackBuffer();
  void updateShape();
  foundation::FontPtr ambientFontClone() const;
  void release();
  void focusEntered(win::Hwnd from);
  void focusLeft(win::Hwnd to);
  std::int16_t shiftState() const;
  // The key previews of the owners of a constituent, outermost first; false
  // when one of them swallowed the key (set it to 0).
  bool ownersPreview(win::Msg m, std::int16_t& key, std::int16_t shift);
  SiteImpl* constituentSite(const foundation::ControlPtr& control) const;
  Form::Impl& formImpl() const { return *form_.impl_; }

  Form& form_;
  std::string name_;
  const foundation::ClassInfo& info_;
  foundation::ControlPtr control_;
  SiteImpl* containerSite_;
  SiteImpl* owner_;
  win::Hwnd hwnd_ = 0;
  State state_ = State::Creating;
  int depth_ = 0;
  bool detachPending_ = false;

  std::unique_ptr<SurfaceImpl> surface_;
  std::unique_ptr<ExtenderImpl> extender_;
  std::unique_ptr<AmbientImpl> ambient_;
  std::shared_ptr<ExtenderObject> extenderObject_;
  std::vector<std::shared_ptr<SiteImpl>> constituents_;
  IndexedConstituentEventHandler constituentHandler_;
  SiteImpl* parentConstituent_ = nullptr;  // the constituent whose window holds this one's
  std::int16_t index_ = -1;                // element of a control array; -1 none
  bool startHidden_ = false;               // a copy in an array stays hidden until shown

  bool canGetFocus_ = true;
  bool focusToConstituents_ = false;
  gfx::Size lastSize_{};
  bool clickArmed_ = false;  // a left press on this control waits for its release
  bool terminating_ = false;  // destroy() has begun: no more focus notifications
};

template <class F>
void SiteImpl::notify(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    formImpl().warn(name_ + ": " + what + " failed: " + e.what());
  }
}

// The form as an object (Parent, Container).
class FormObject final : public foundation::Object {
 public:
  explicit FormObject(Form* f) : form(f) {}
  const foundation::ClassInfo& classInfo() const override;
  Form* form;  // null once the form is gone
};

// Parent.Controls: Count and Item(index or name).
class ControlsCollection final : public foundation::Object {
 public:
  explicit ControlsCollection(Form* f) : form(f) {}
  const foundation::ClassInfo& classInfo() const override;
  Form* form;
};

// The control as code on the form sees it.
class ExtenderObject final : public foundation::Object {
 public:
  ExtenderObject(std::shared_ptr<const foundation::ClassInfo> info, SiteImpl* site)
      : info_(std::move(info)), site_(site) {}
  const foundation::ClassInfo& classInfo() const override { return *info_; }
  SiteImpl& site() const;
  void detach() { site_ = nullptr; }

 private:
  std::shared_ptr<const foundation::ClassInfo> info_;
  SiteImpl* site_;
};

// The class information of the extender of a control class: the extender's
// members first, then the control's own, delegating to the control.
std::shared_ptr<const foundation::ClassInfo> buildExtenderInfo(const foundation::ClassInfo& info);
const foundation::ClassInfo& formClassInfo();

}  // namespace host
