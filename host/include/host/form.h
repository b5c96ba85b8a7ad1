#pragma once
// The container: forms hold controls, each on a control site that gives it
// the host contract (surface, ambient, extender, bag, events, services).

#pragma GCC visibility push(default)

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/control.h"
#include "host/property_store.h"
#include "host/registry.h"
#include "win/window_system.h"

namespace host {

class ControlSite;
class Form;
class SiteImpl;

struct FormOptions {
  std::string name = "Form1";
  gfx::Size clientSize{640, 480};
  gfx::Point position{0, 0};           // screen
  foundation::OleColor backColor = 0x8000000F;
  std::string caption = "Form1";
  // The window's frame as form files keep it: BorderStyle 0 none, 1 fixed
  // single, 2 sizable (the default), 3 fixed dialog, 4 fixed tool window,
  // 5 sizable tool window; and whether its title bar has the maximise and
  // minimise buttons. Front-ends with real windows honour what they can.
  int borderStyle = 2;
  bool maxButton = true;
  bool minButton = true;
  bool resizable() const { return borderStyle == 2 || borderStyle == 5; }
};

// What the form tells the outside: events raised by controls, property
// notifications, focus changes, warnings (for logs and handlers).
struct FormListener {
  // By-reference arguments may be changed by the handler (KeyAscii = 0).
  std::function<void(ControlSite&, const foundation::EventInfo&, std::span<foundation::Variant>)>
      event;
  std::function<void(ControlSite&, std::string_view property)> propertyChanged;
  std::function<void(ControlSite* gained)> focusChanged;
  std::function<void(const std::string& message)> warning;
  // The form's own events, named as its code sees them: Load (Form::raiseLoad),
  // Click (a left press and release on the form's background), Unload
  // (Form::unload).
  std::function<void(Form&, std::string_view event)> formEvent;
};

// One handler of one control's event (Form::on); it stops listening when
// this goes or is reset. Movable, not copyable.
class EventSubscription {
 public:
  struct List;  // the form's handlers
  EventSubscription() = default;
  EventSubscription(std::weak_ptr<List> list, std::uint64_t id) : list_(std::move(list)), id_(id) {}
  EventSubscription(EventSubscription&& o) noexcept = default;
  EventSubscription& operator=(EventSubscription&& o) noexcept {
    if (this != &o) {
      reset();
      list_ = std::move(o.list_);
      id_ = o.id_;
    }
    return *this;
  }
  ~EventSubscription() { reset(); }
  void reset();

 private:
  std::weak_ptr<List> list_;
  std::uint64_t id_ = 0;
};

class Form : public foundation::Object {
 public:
  Form(win::WindowSystem& windows, const Registry& registry, FormOptions options = {});
  ~Form() override;  // every control terminated and destroyed, last placed first
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const foundation::ClassInfo& classInfo() const override;  // Name, Caption, Controls, BackColor...
  win::WindowSystem& windows() const { return windows_; }
  win::Hwnd hwnd() const { return hwnd_; }
  const FormOptions& options() const { return options_; }
  void setListener(FormListener listener);
  const FormListener& listener() const { return listener_; }

  // Handlers of one control's event, by the control's and the event's names
  // (the event's in any case), several for the same event: called after the
  // listener, in the order subscribed; by-reference arguments may be changed.
  // The control need not be placed yet. Keep the result: the handler goes
  // with it.
  using EventHandler = std::function<void(ControlSite&, std::span<foundation::Variant> args)>;
  [[nodiscard]] EventSubscription on(std::string_view control, std::string_view event, EventHandler handler);

  // The control placed as `name`, as its class: DispatchError 5 when no
  // control has that name, 13 when it is of another class.
  template <class T>
  T& control(std::string_view name) const {
    ControlSite* s = find(name);
    if (!s) throw foundation::DispatchError(foundation::kErrInvalidArgument, "no control named '" + std::string(name) + "'");
    T* t = dynamic_cast<T*>(&siteControl(*s));
    if (!t) throw foundation::DispatchError(foundation::kErrTypeMismatch, "Type mismatch: '" + std::string(name) + "' is of another class");
    return *t;
  }

  // The form's background; controls are told AmbientChanged("BackColor").
  void setBackColor(foundation::OleColor color);
  void setCaption(const std::string& caption);
  // Load: the front-end raises it once its design-time controls are placed
  // (the demos fill their lists there). Unload: raised, then every control
  // is terminated and destroyed, last placed first; the window stays.
  void raiseLoad();
  void unload();
  // The object code sees as the form (Parent, a Container): always the same
  // object, so identity comparisons hold. It refers to this form while it lives.
  foundation::ObjectPtr object() const;
  // Its Controls collection (Count, Item(index from 0, or name)).
  foundation::ObjectPtr controlsObject() const;
  const Registry& registry() const { return registry_; }

  // Ambient settings for the controls placed after them.
  void setAmbientFont(foundation::FontPtr font);
  foundation::FontPtr ambientFont() const { return ambientFont_; }
  void setUserMode(bool userMode);
  bool userMode() const { return userMode_; }

  // Places a new control: Initialize, InitProperties, then shown (Resize,
  // Show, Paint). `rect` is in the container's client pixels; `container` is
  // the name of a container control on this form, or empty for the form.
  // Throws foundation::DispatchError for an unknown class or a taken name.
  ControlSite& create(std::string_view name, std::string_view classId, const gfx::Rect& rect,
                      std::string_view container = {});
  // A control from a saved property store: Initialize, ReadProperties, shown.
  ControlSite& load(std::string_view name, std::string_view classId, const gfx::Rect& rect,
                    const PropertyStore& properties, std::string_view container = {});
  void destroy(std::string_view name);  // Terminate, then gone

  ControlSite* find(std::string_view name) const;
  // Every control of the form (constituents excluded) in placing order; a
  // contained control always comes after its container.
  std::vector<ControlSite*> controls() const;

  // WriteProperties of one control into a fresh store.
  PropertyStore save(std::string_view name) const;

  // The form's client area as the user sees it: background, then every
  // visible control in z-order with transparency and shapes.
  gfx::BitmapPtr compose() const;

  // Focus handling as the form does it: Tab and Shift+Tab move through the
  // tab order, Alt+key goes to the control owning the access key, Enter and
  // Esc to the default and cancel controls.
  // An empty name clears it. Also the extender's Default and Cancel.
  void setDefaultControl(std::string_view name);
  void setCancelControl(std::string_view name);
  ControlSite* defaultControl() const;
  ControlSite* cancelControl() const;
  // The control of the form that holds the focus; when a constituent has it,
  // the control that owns the constituent.
  ControlSite* focused() const;

  // Internal: the site that owns a window.
  ControlSite* siteOfWindow(win::Hwnd hwnd) const;
  // Internal: the handlers subscribed with on() for an event the site raised.
  void dispatchToSubscribers(ControlSite& site, const foundation::EventInfo& event,
                             std::span<foundation::Variant> args);

 private:
  void raiseFormEvent(std::string_view event);
  friend class ControlSite;
  friend class SiteImpl;
  struct Impl;
  win::WindowSystem& windows_;
  const Registry& registry_;
  FormOptions options_;
  FormListener listener_;
  foundation::FontPtr ambientFont_;
  bool userMode_ = true;
  win::Hwnd hwnd_ = 0;
  std::unique_ptr<Impl> impl_;
  std::shared_ptr<EventSubscription::List> subscribers_;
  static foundation::Control& siteControl(ControlSite& s);
};

}  // namespace host

#pragma GCC visibility pop
