// The objects code on a form sees: the form, its Controls collection and
// each control's extender.

#include <cmath>

#include "site_impl.h"

namespace host {

using foundation::ClassInfo;
using foundation::DispatchError;
using foundation::Object;
using foundation::PropertyInfo;
using foundation::Variant;
using foundation::VarType;

namespace {

// The error number the Controls collection's Item raises for a name it does not find or an index
// outside the collection.
constexpr int kErrSubscriptOutOfRange = 9;

// The extender's members have ids in the container's own range.
constexpr foundation::DispId extId(std::uint32_t n) { return static_cast<foundation::DispId>(n); }

// Raised whenever an object that code still holds has lost what stands behind it: a form object
// without its form, a collection without its form, or an extender whose site has detached.
[[noreturn]] void objectGone() {
  throw DispatchError(foundation::kErrObjectNotSet,
                      "Object variable or With block variable not set");
}

// Accepts the Form itself or a FormObject that still points at a form. Anything else, including a
// FormObject whose form pointer is null, raises objectGone instead of returning.
Form& formOf(Object& o) {
  if (auto* f = dynamic_cast<Form*>(&o)) return *f;
  if (auto* p = dynamic_cast<FormObject*>(&o); p && p->form) return *p->form;
  objectGone();
}

using Getter = std::function<Variant(Object&, const std::vector<Variant>&)>;
using Putter = std::function<void(Object&, const std::vector<Variant>&, const Variant&)>;

// Every property built here is readable. A putter adds write access: Set for the object-like types
// Object, Font and Picture, and Let for all others. For example, BackColor (Color, with a putter)
// gets kGet|kLet, while Controls (Object, no putter) gets kGet only.
PropertyInfo property(std::string name, foundation::DispId id, VarType type, Getter get,
                      Putter put = {}) {
  PropertyInfo p;
  p.name = std::move(name);
  p.id = id;
  p.type = type;
  p.access = foundation::kGet;
  if (put)
    p.access |= (type == VarType::Object || type == VarType::Font || type == VarType::Picture)
                    ? foundation::kSet
                    : foundation::kLet;
  p.get = std::move(get);
  p.put = std::move(put);
  return p;
}

int toPixels(const Variant& twips) {
  return gfx::roundHalfEven(static_cast<double>(twips.toFloat()) / static_cast<double>(kTwipsPerPixel));
}

}  // namespace

// The lambda builds the form's class info once, on the first call, and every later call returns
// the same static object. Name and Controls take ids from the container's range; the other
// properties use their fixed ids.
const ClassInfo& formClassInfo() {
  static const ClassInfo info = [] {
    ClassInfo c;
    c.library = "Project1";
    c.name = "Form";
    c.defaultInterface = "_Form";
    c.eventInterface = "__Form";
    // Name has no putter, so code on the form can read it but not assign it.
    c.properties.push_back(property("Name", extId(0x80010000u), VarType::String,
                                    [](Object& o, const auto&) { return Variant(formOf(o).options().name); }));
    c.properties.push_back(property(
        "Caption", -518, VarType::String,
        [](Object& o, const auto&) { return Variant(formOf(o).options().caption); },
        [](Object& o, const auto&, const Variant& v) { formOf(o).setCaption(v.toString()); }));
    // The getter wraps the value with Variant::color so that it reads back as a Color, not as a
    // plain integer.
    c.properties.push_back(property(
        "BackColor", foundation::kDispIdBackColor, VarType::Color,
        [](Object& o, const auto&) { return Variant::color(formOf(o).options().backColor); },
        [](Object& o, const auto&, const Variant& v) { formOf(o).setBackColor(v.toColor()); }));
    c.properties.push_back(property("Controls", extId(0x80010001u), VarType::Object,
                                    [](Object& o, const auto&) {
                                      return Variant(formOf(o).controlsObject());
                                    }));
    // The window handle is narrowed to a 32-bit integer for code on the form.
    c.properties.push_back(property("hWnd", -515, VarType::I4, [](Object& o, const auto&) {
      return Variant(static_cast<std::int32_t>(formOf(o).hwnd()));
    }));
    return c;
  }();
  return info;
}

// A FormObject exposes exactly the members of the form's class info.
const ClassInfo& FormObject::classInfo() const { return formClassInfo(); }

// Item has id 0, which makes it the collection's default member, and it is marked indexed so that
// it takes its key as an argument. Count has id 1.
const ClassInfo& ControlsCollection::classInfo() const {
  static const ClassInfo info = [] {
    ClassInfo c;
    c.library = "Project1";
    c.name = "Controls";
    // Every member of the collection goes through this helper, so any use of a collection that has
    // lost its form raises objectGone.
    auto formOfCollection = [](Object& o) -> Form& {
      auto& cc = static_cast<ControlsCollection&>(o);
      if (!cc.form) objectGone();
      return *cc.form;
    };
    PropertyInfo item = property(
        "Item", 0, VarType::Object, [formOfCollection](Object& o, const std::vector<Variant>& ix) {
          auto all = formOfCollection(o).controls();
          const Variant& key = ix.at(0);
          // A string key selects the first control whose name matches exactly. Any other key is
          // converted to a zero-based position in controls(). With three controls, for example, 0
          // to 2 are valid, while 3 or -1 raise error 9.
          if (key.type() == VarType::String) {
            for (auto* s : all)
              if (s->name() == key.toString()) return Variant(s->extenderObject());
            throw DispatchError(kErrSubscriptOutOfRange, "Subscript out of range");
          }
          std::int32_t i = key.toInt32();
          if (i < 0 || static_cast<std::size_t>(i) >= all.size())
            throw DispatchError(kErrSubscriptOutOfRange, "Subscript out of range");
          return Variant(all[static_cast<std::size_t>(i)]->extenderObject());
        });
    item.indexed = true;
    c.properties.push_back(std::move(item));
    // The count is taken from controls() at the moment it is read, so it follows controls as they
    // are added and removed.
    c.properties.push_back(property("Count", 1, VarType::I4, [formOfCollection](Object& o, const auto&) {
      return Variant(static_cast<std::int32_t>(formOfCollection(o).controls().size()));
    }));
    return c;
  }();
  return info;
}

// Once the site detaches, any use of the extender raises objectGone instead of reaching a site
// that is gone.
SiteImpl& ExtenderObject::site() const {
  if (!site_) objectGone();
  return *site_;
}

// The extender's class takes the control's identity, events, enums and create function. The
// extender's own properties are pushed first. Then each of the control's properties and methods is
// copied and rebound, so that a call on the extender object reaches the control through the site.
std::shared_ptr<const ClassInfo> buildExtenderInfo(const ClassInfo& control) {
  auto c = std::make_shared<ClassInfo>();
  c->library = control.library;
  c->name = control.name;
  c->defaultInterface = control.defaultInterface;
  c->eventInterface = control.eventInterface;
  c->isContainer = control.isContainer;
  c->create = control.create;
  c->events = control.events;
  c->enums = control.enums;

  auto ext = [](Object& o) -> SiteImpl& { return static_cast<ExtenderObject&>(o).site(); };
  auto& props = c->properties;
  props.push_back(property("Name", extId(0x80010000u), VarType::String,
                           [ext](Object& o, const auto&) { return Variant(ext(o).name()); }));
  props.push_back(property(
      "Visible", extId(0x80010007u), VarType::Bool,
      [ext](Object& o, const auto&) { return Variant(ext(o).extender().visible()); },
      [ext](Object& o, const auto&, const Variant& v) { ext(o).extender().setVisible(v.toBool()); }));
  // Parent is always the form object. Container is the extender of the containing control, or the
  // form when the control sits directly on it.
  props.push_back(property("Parent", extId(0x80010008u), VarType::Object, [ext](Object& o, const auto&) {
    return Variant(ext(o).extender().parent());
  }));
  props.push_back(property("Container", extId(0x80010009u), VarType::Object, [ext](Object& o, const auto&) {
    return Variant(ext(o).extender().container());
  }));
  // Returns the control object itself, not its extender.
  props.push_back(property("Object", extId(0x8001000Au), VarType::Object, [ext](Object& o, const auto&) {
    return Variant(foundation::ObjectPtr(ext(o).controlPtr()));
  }));
  // TabIndex is not stored on the site: it is read from and written to the window system's tab
  // order for the site's window, narrowed to a 16-bit integer.
  props.push_back(property(
      "TabIndex", extId(0x8001000Fu), VarType::I2,
      [ext](Object& o, const auto&) {
        auto& s = ext(o);
        return Variant(static_cast<std::int16_t>(s.form().windows().tabIndex(s.hwnd())));
      },
      [ext](Object& o, const auto&, const Variant& v) {
        auto& s = ext(o);
        s.form().windows().setTabIndex(s.hwnd(), v.toInt16());
      }));
  // Default and Cancel: the form's Enter and Esc control (one each; a True
  // takes it from another control, a False clears it only from this one).
  auto flag = [ext](bool isDefault) {
    return property(
        isDefault ? "Default" : "Cancel", extId(isDefault ? 0x80010037u : 0x80010038u), VarType::Bool,
        [ext, isDefault](Object& o, const auto&) {
          auto& s = ext(o);
          const ControlSite* held = isDefault ? s.form().defaultControl() : s.form().cancelControl();
          return Variant(held == &s);
        },
        [ext, isDefault](Object& o, const auto&, const Variant& v) {
          auto& s = ext(o);
          Form& f = s.form();
          const ControlSite* held = isDefault ? f.defaultControl() : f.cancelControl();
          const bool on = v.toBool();
          // A False on a control that does not hold the flag changes nothing. Otherwise a True
          // passes this control's name to the form, and a False passes an empty name. For example,
          // if cmdOK is the Default, setting cmdX.Default = False leaves it unchanged, while
          // setting cmdOK.Default = False clears it.
          if (!on && held != &s) return;
          const std::string name = on ? s.name() : std::string();
          if (isDefault) f.setDefaultControl(name);
          else f.setCancelControl(name);
        });
  };
  props.push_back(flag(true));
  props.push_back(flag(false));
  props.push_back(property(
      "ToolTipText", extId(0x80010045u), VarType::String,
      [ext](Object& o, const auto&) { return Variant(ext(o).extender().toolTipText()); },
      [ext](Object& o, const auto&, const Variant& v) {
        ext(o).extender().setToolTipText(v.toString());
      }));
  // Left, Top, Width, Height in twips; a let moves the control (Resize when
  // the size changes).
  const char* geometry[] = {"Left", "Top", "Width", "Height"};
  // The four members get consecutive ids. A let converts the new value to pixels, replaces one
  // coordinate and keeps the other three from the current rectangle. A negative Width or Height is
  // clamped to 0.
  for (int i = 0; i < 4; ++i) {
    props.push_back(property(
        geometry[i], extId(0x80010100u + static_cast<unsigned>(i)), VarType::R4,
        [ext, i](Object& o, const auto&) {
          auto& e = ext(o).extender();
          float v[] = {e.left(), e.top(), e.width(), e.height()};
          return Variant(v[i]);
        },
        [ext, i](Object& o, const auto&, const Variant& v) {
          auto& s = ext(o);
          gfx::Rect r = s.rect();
          int px = toPixels(v);
          int x = r.left, y = r.top, w = r.width(), h = r.height();
          if (i == 0) x = px;
          if (i == 1) y = px;
          if (i == 2) w = std::max(0, px);
          if (i == 3) h = std::max(0, px);
          s.setRect(gfx::Rect::xywh(x, y, w, h));
        }));
  }
  // Each of the control's properties keeps its name, id and type. Only its getter and putter are
  // rewrapped to call the control through controlRef(); a property without a getter or putter
  // keeps it empty.
  for (const auto& p : control.properties) {
    PropertyInfo d = p;
    if (p.get)
      d.get = [g = p.get, ext](Object& o, const std::vector<Variant>& ix) {
        return g(ext(o).controlRef(), ix);
      };
    if (p.put)
      d.put = [f = p.put, ext](Object& o, const std::vector<Variant>& ix, const Variant& v) {
        f(ext(o).controlRef(), ix, v);
      };
    props.push_back(std::move(d));
  }
  // The control's methods are rebound the same way, so that invoking one on the extender invokes
  // it on the control.
  for (const auto& m : control.methods) {
    foundation::MethodInfo d = m;
    if (m.invoke)
      d.invoke = [f = m.invoke, ext](Object& o, std::vector<Variant>& args) {
        return f(ext(o).controlRef(), args);
      };
    c->methods.push_back(std::move(d));
  }
  return c;
}

}  // namespace host
