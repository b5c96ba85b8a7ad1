#pragma once
// The host contract: what a control is (its notifications) and what the
// container gives it (its site: surface, ambient and extender properties,
// events, property notifications and desktop services). Every control is
// written against the foundation's headers, plus the drawing and text layers.

#pragma GCC visibility push(default)

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/desktop.h"
#include "foundation/font.h"
#include "foundation/property_bag.h"
#include "foundation/type_info.h"
#include "gfx/dc.h"

namespace foundation {

class Control;
using ControlPtr = std::shared_ptr<Control>;

enum class ScaleUnit { Twips = 1, Points = 2, Pixels = 3, Characters = 4, Inches = 5,
                       Millimeters = 6, Centimeters = 7, HiMetric = 8, ContainerPosition = 9,
                       ContainerSize = 10 };

// The window surface the container gives a control. Pass-through properties
// read and write these attributes; the control keeps no copy.
class Surface {
 public:
  virtual ~Surface() = default;
  virtual Hwnd hWnd() const = 0;
  // The context to draw into: the persistent back buffer with AutoRedraw, the
  // window's surface otherwise. Valid while the control lives.
  virtual gfx::Dc& dc() = 0;
  virtual gfx::Handle hDC() const = 0;
  virtual float scaleWidth() const = 0;   // pixels
  virtual float scaleHeight() const = 0;  // pixels
  virtual float width() const = 0;        // twips
  virtual float height() const = 0;       // twips

  virtual FontPtr font() const = 0;
  virtual void setFont(FontPtr font) = 0;
  virtual OleColor foreColor() const = 0;
  virtual void setForeColor(OleColor c) = 0;  // also the dc's text colour
  virtual OleColor backColor() const = 0;
  virtual void setBackColor(OleColor c) = 0;
  virtual std::int16_t backStyle() const = 0;  // 0 transparent, 1 opaque
  virtual void setBackStyle(std::int16_t s) = 0;
  virtual bool enabled() const = 0;
  virtual void setEnabled(bool e) = 0;
  virtual std::int16_t mousePointer() const = 0;
  virtual void setMousePointer(std::int16_t p) = 0;
  virtual PicturePtr mouseIcon() const = 0;
  virtual void setMouseIcon(PicturePtr p) = 0;
  virtual std::string accessKeys() const = 0;
  virtual void setAccessKeys(std::string keys) = 0;
  // Background picture drawn by the host under everything the control draws.
  virtual PicturePtr picture() const = 0;
  virtual void setPicture(PicturePtr p) = 0;
  // Shape: with BackStyle 0, pixels of the mask picture equal to MaskColor
  // are outside the control.
  virtual PicturePtr maskPicture() const = 0;
  virtual void setMaskPicture(PicturePtr p) = 0;
  virtual OleColor maskColor() const = 0;
  virtual void setMaskColor(OleColor c) = 0;
  virtual bool autoRedraw() const = 0;
  // Turning it on starts a fresh back buffer (BackColor and Picture); turning
  // it off drops the buffer and the host asks for Paint again.
  virtual void setAutoRedraw(bool on) = 0;
  // With the key preview on, the control's KeyDown, KeyPress and KeyUp see
  // every key of its focused constituents first (wherever their windows are)
  // and may change it; a key they set to 0 goes no further.
  virtual bool keyPreview() const { return false; }
  virtual void setKeyPreview(bool on) { (void)on; }

  // Repaint now: the host sends Paint.
  virtual void refresh() = 0;
  // Size of a string in the surface font, pixels (lines × font height).
  virtual float textWidth(std::string_view s) const = 0;
  virtual float textHeight(std::string_view s) const = 0;
  virtual double scaleX(double v, ScaleUnit from, ScaleUnit to) const = 0;
  virtual double scaleY(double v, ScaleUnit from, ScaleUnit to) const = 0;
};

// The container's view of the instance.
class Extender {
 public:
  virtual ~Extender() = default;
  virtual std::string name() const = 0;
  virtual float left() const = 0;  // container units (twips)
  virtual float top() const = 0;
  virtual float width() const = 0;
  virtual float height() const = 0;
  virtual void move(float left, float top, float width, float height) = 0;
  virtual bool visible() const = 0;
  virtual void setVisible(bool v) = 0;
  virtual std::string toolTipText() const = 0;
  virtual void setToolTipText(std::string t) = 0;
  // The object that contains the control (a form or a container control),
  // compared by identity.
  virtual ObjectPtr container() const = 0;
  // The form; getProperty(*parent, "Controls") lists every control on it.
  virtual ObjectPtr parent() const = 0;
  // The extender object itself, as code on the form sees the control.
  virtual ObjectPtr object() const = 0;
};

// Ambient properties of the container.
class Ambient {
 public:
  virtual ~Ambient() = default;
  virtual FontPtr font() const = 0;
  virtual std::string displayName() const = 0;
  virtual bool userMode() const = 0;
  virtual OleColor backColor() const = 0;
  virtual OleColor foreColor() const = 0;
};

// What a control gets from its container.
class Site {
 public:
  virtual ~Site() = default;
  virtual Surface& surface() = 0;
  virtual Extender& extender() = 0;
  virtual Ambient& ambient() = 0;
  // Raises an event by its id; by-reference arguments come back changed.
  virtual void raiseEvent(DispId id, std::span<Variant> args) = 0;
  virtual void propertyChanged(std::string_view name) = 0;
  // Lets the host process pending events (posted messages and repaints).
  virtual void processPendingEvents() = 0;
  virtual int messageBox(std::string_view text, std::uint32_t style, std::string_view title = {}) = 0;
  // The desktop: pointer, windows, keys, capture, focus, timers, clipboard,
  // keystroke synthesis, message boxes, today, the screen.
  virtual Desktop& desktop() = 0;
  // The container's window, for coordinate conversion.
  virtual Hwnd containerHwnd() const = 0;
  // The controls placed on this control, when it is a container, in the
  // host's order.
  virtual std::vector<ObjectPtr> containedControls() const = 0;
  // A control of the suite embedded as a constituent (by prog id or class
  // name), owned by this control and destroyed with it; its window is a child
  // of this control's window, rectangle in this control's pixels.
  virtual ControlPtr createConstituent(std::string_view classId, std::string_view name,
                                       const gfx::Rect& rect) = 0;
  virtual void destroyConstituent(const ControlPtr& control) = 0;
  // Events a constituent raises go to the embedding control through this
  // handler, not to the form; by-reference arguments the handler changes go
  // back to the constituent. Without a handler they are dropped.
  using ConstituentEventHandler = std::function<void(const EventInfo&, std::span<Variant>)>;
  virtual void setConstituentEventHandler(const ControlPtr& constituent,
                                          ConstituentEventHandler handler) {
    (void)constituent, (void)handler;
  }

  // Where a constituent goes and what it is called: inside another
  // constituent (`parent`, e.g. a clipping panel; the rectangle is then in
  // the parent's pixels) and as element `index` of a control array (-1: no
  // array).
  struct ConstituentPlace {
    ControlPtr parent;
    std::int16_t index = -1;
    // Its design settings: when given, the constituent is loaded from them
    // (ReadProperties) instead of being made new, as a control's design
    // would load it (a multi-line text box, a disabled bar).
    std::vector<std::pair<std::string, Variant>> design = {};
  };
  virtual ControlPtr createConstituent(std::string_view classId, std::string_view name,
                                       const gfx::Rect& rect, const ConstituentPlace& place) {
    (void)place;
    return createConstituent(classId, name, rect);
  }
  // A new element `index` of the control array `name`, made as a copy of its
  // lowest element: the same class, parent, rectangle, saved properties and
  // event handler; hidden until shown. Null when the array has no element or
  // the index is taken or negative.
  virtual ControlPtr loadConstituentCopy(std::string_view name, std::int16_t index) {
    (void)name, (void)index;
    return nullptr;
  }
  // The element index of a constituent in its array; -1 when it is none.
  virtual std::int16_t constituentIndex(const ControlPtr& constituent) const {
    (void)constituent;
    return -1;
  }
  // The container's view of a constituent (its name, position in twips of
  // its parent, visibility); null for a control that is no constituent of
  // this one.
  virtual Extender* constituentExtender(const ControlPtr& constituent) {
    (void)constituent;
    return nullptr;
  }
  // The same handler told the element index of the constituent (-1 outside
  // arrays), for controls whose arrays share one handler.
  using IndexedConstituentEventHandler =
      std::function<void(const EventInfo&, std::int16_t index, std::span<Variant>)>;
  virtual void setConstituentEventHandler(const ControlPtr& constituent,
                                          IndexedConstituentEventHandler handler) {
    (void)constituent, (void)handler;
  }
  // Something the developer should know that is no error (a skin that does
  // not fit the control's cells); the host passes it on as a warning.
  virtual void warn(std::string_view message) { (void)message; }
};

// The base of every control: notification handlers with empty defaults.
class Control : public Object {
 public:
  ~Control() override = default;

  // The container attaches the site before Initialize and detaches it after
  // Terminate.
  void attach(Site* site) { site_ = site; }
  bool attached() const { return site_ != nullptr; }
  Site& site() const { return *site_; }

  virtual void onInitialize() {}
  virtual void onInitProperties() {}
  virtual void onReadProperties(PropertyBag&) {}
  virtual void onWriteProperties(PropertyBag&) {}
  virtual void onResize() {}
  virtual void onShow() {}
  virtual void onPaint() {}
  virtual void onClick() {}
  virtual void onDblClick() {}
  virtual void onKeyDown(std::int16_t& keyCode, std::int16_t shift) { (void)keyCode, (void)shift; }
  virtual void onKeyPress(std::int16_t& keyAscii) { (void)keyAscii; }
  virtual void onKeyUp(std::int16_t& keyCode, std::int16_t shift) { (void)keyCode, (void)shift; }
  virtual void onMouseDown(std::int16_t button, std::int16_t shift, float x, float y) {
    (void)button, (void)shift, (void)x, (void)y;
  }
  virtual void onMouseMove(std::int16_t button, std::int16_t shift, float x, float y) {
    (void)button, (void)shift, (void)x, (void)y;
  }
  virtual void onMouseUp(std::int16_t button, std::int16_t shift, float x, float y) {
    (void)button, (void)shift, (void)x, (void)y;
  }
  virtual void onEnterFocus() {}
  virtual void onExitFocus() {}
  virtual void onAccessKeyPress(std::int16_t keyAscii) { (void)keyAscii; }
  // Only asked for transparent controls. 0 outside, 3 hit.
  virtual void onHitTest(float x, float y, std::int32_t& hitResult) { (void)x, (void)y, (void)hitResult; }
  virtual void onAmbientChanged(std::string_view name) { (void)name; }
  // Any other notification of the container by name (OLE drag and drop, ...),
  // with its arguments.
  virtual void onNotification(std::string_view name, std::span<Variant> args) { (void)name, (void)args; }
  virtual void onTerminate() {}

  // Design-time surface settings the container reads when it makes the site.
  struct SurfaceDefaults {
    bool autoRedraw = false;
    std::int16_t backStyle = 1;
    OleColor backColor = 0x8000000F;
    OleColor foreColor = 0x80000012;
    OleColor maskColor = 0x00FF00FF;
    bool canGetFocus = true;
    // The focus the control gets goes on to its first constituent that can
    // take it (a control made of editors); the control is then no tab stop.
    bool focusToConstituents = false;
    bool keyPreview = false;
  };
  virtual SurfaceDefaults surfaceDefaults() const { return {}; }

 protected:
  // Raises an event, passing every argument by reference.
  template <class... A>
  void raise(DispId id, A&... args) {
    std::array<Variant, sizeof...(A)> v{toArg(args)...};
    site().raiseEvent(id, v);
    std::size_t i = 0;
    (fromArg(v[i++], args), ...);
  }
  void raise(DispId id) { site().raiseEvent(id, {}); }
  // Raises a mouse event (Button, Shift, X, Y) with the position, given in
  // the control's pixels, in the container's position units.
  void raiseMouseInContainerUnits(DispId id, std::int16_t button, std::int16_t shift, float x, float y);
  void notify(std::string_view property) { site().propertyChanged(property); }

 private:
  template <class T>
  static Variant toArg(const T& v) {
    if constexpr (std::is_same_v<T, std::uint32_t>) return Variant::color(v);
    else return Variant(v);
  }
  template <class T>
  static void fromArg(const Variant& v, T& out) {
    if constexpr (std::is_same_v<T, bool>) out = v.toBool();
    else if constexpr (std::is_same_v<T, std::int16_t>) out = v.toInt16();
    else if constexpr (std::is_same_v<T, std::int32_t>) out = v.toInt32();
    else if constexpr (std::is_same_v<T, float>) out = v.toFloat();
    else if constexpr (std::is_same_v<T, double>) out = v.toDouble();
    else if constexpr (std::is_same_v<T, std::string>) out = v.toString();
    else if constexpr (std::is_same_v<T, std::uint32_t>) out = v.toColor();
    else out = v;  // Variant
  }

  Site* site_ = nullptr;
};

}  // namespace foundation

#pragma GCC visibility pop
