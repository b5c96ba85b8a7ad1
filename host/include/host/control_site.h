#pragma once
// One control instance on a form: its window, surface, extender and the
// notifications it gets.

#pragma GCC visibility push(default)

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "foundation/control.h"
#include "host/property_store.h"
#include "win/messages.h"

namespace host {

class Form;

class ControlSite {
 public:
  virtual ~ControlSite() = default;
  virtual Form& form() const = 0;
  virtual const std::string& name() const = 0;
  virtual foundation::Control& control() const = 0;
  virtual const foundation::ClassInfo& classInfo() const = 0;
  virtual win::Hwnd hwnd() const = 0;
  // The container control, or null on the form itself.
  virtual ControlSite* containerSite() const = 0;
  // Rectangle in the container's client pixels.
  virtual gfx::Rect rect() const = 0;
  virtual void setRect(const gfx::Rect& r) = 0;  // the container moves/sizes it (Resize)
  // The control as code on the form sees it: extender properties (Left, Top,
  // Width, Height in twips, Visible, ToolTipText, Name, Container, Parent)
  // first, then the control's own.
  virtual foundation::ObjectPtr extenderObject() const = 0;
  virtual foundation::Surface& surface() = 0;
  virtual foundation::Extender& extender() = 0;
  virtual void setFocus() = 0;

  // The container's other notifications, delivered as the host gets them:
  // the OLE drag-and-drop ones ("OLEDragOver", "OLEDragDrop", ...) with their
  // arguments, by reference.
  void deliverNotification(std::string_view notification, std::span<foundation::Variant> args) {
    control().onNotification(notification, args);
  }
};

}  // namespace host

#pragma GCC visibility pop
