/*
 * Supplies the test control and the test desk that the surrounding tests share. Probe is a
 * scriptable class whose properties, methods and events are declared in build(); every callback
 * appends a line to its log, and some also raise events to the host. Desk owns a window system, a
 * registry holding both the skProbe and skBox classes, and a form whose listener turns each event,
 * property change, focus move and warning into a string. Probe::nextDefaults() is shared state:
 * each Probe copies it when constructed, and each Desk resets it. join, only and errorOf turn
 * those logs and dispatch errors into values that tests compare.
 */
#include "test_control.h"

#include <sstream>

#include "gfx/draw.h"

namespace probe {


namespace {

// Uses default stream formatting, so 75.0f prints as "75" and 7.5f as "7.5"; logs such as "HitTest
// 3,3" depend on this.
std::string num(float v) {
  std::ostringstream o;
  o << v;
  return o.str();
}

// skProbe and skBox get identical members; the container flag only marks the class as a container
// and makes its instances Box objects.
foundation::ClassInfo build(const char* name, bool container) {
  using B = foundation::ClassBuilder<Probe>;
  using foundation::VarType;
  B b("skProbeLib", name);
  b.prop("Caption", 1, &Probe::caption, &Probe::setCaption)
      .prop("Value", 2, &Probe::value, &Probe::setValue)
      .getOnly("Serial", 3, &Probe::serial)
      .prop("DesignOnly", 4, &Probe::designOnly, &Probe::setDesignOnly)
      .prop("Font", foundation::kDispIdFont, &Probe::font, &Probe::setFont)
      .prop("Picture", 5, &Probe::picture, &Probe::setPicture)
      .prop("BackStyle", 6, &Probe::backStyle, &Probe::setBackStyle)
      .prop("Enabled", foundation::kDispIdEnabled, &Probe::enabled, &Probe::setEnabled)
      .indexed("Item", 7, &Probe::item, &Probe::setItem)
      .method("Add", 20, {foundation::byVal("A", VarType::I4), foundation::byVal("B", VarType::I4)},
              VarType::I4, [](Probe& p, std::vector<Variant>& a) { return p.add(a); })
      .method("Double", 21, {foundation::byRef("X", VarType::I4)}, VarType::Empty,
              [](Probe&, std::vector<Variant>& a) {
                // X is declared by reference, so writing the doubled value back into a[0] is how
                // it reaches the caller's variable: 21 becomes 42.
                a[0] = Variant(a[0].toInt32() * 2);
                return Variant();
              })
      .method("StartTimer", 22, {foundation::byVal("Ms", VarType::I4)}, VarType::Empty,
              [](Probe& p, std::vector<Variant>& a) {
                p.startTimer(static_cast<std::uint32_t>(a[0].toInt32()));
                return Variant();
              })
      // Raises Said(Text by value, Answer by reference) and returns what the
      // control holds afterwards: "Text|Answer".
      .method("Say", 24, {foundation::byVal("Text", VarType::String)}, VarType::String,
              [](Probe& p, std::vector<Variant>& a) {
                // Both locals go to raiseSaid, and whatever they hold once it returns is joined
                // with a bar; answer starts as "none".
                std::string text = a[0].toString(), answer = "none";
                p.raiseSaid(text, answer);
                return Variant(text + "|" + answer);
              })
      .method("Embed", 23, {}, VarType::Empty, [](Probe& p, std::vector<Variant>&) {
        p.embed();
        return Variant();
      })
      .event("Click", kEvClick)
      .event("DblClick", kEvDblClick)
      .event("KeyPress", kEvKeyPress, foundation::keyPressParams())
      .event("MouseDown", kEvMouseDown, foundation::mouseEventParams())
      .event("MouseUp", kEvMouseUp, foundation::mouseEventParams())
      .event("MouseMove", kEvMouseMove, foundation::mouseEventParams())
      .event("Tick", kEvTick)
      .event("Said", kEvSaid, {foundation::byVal("Text", VarType::String), foundation::byRef("Answer", VarType::String)})
      .enumeration("skPBAlign", {{"左对齐", 0}, {"居中", 1}});
  // container() has to be called before build(), but create can only be replaced on the finished
  // ClassInfo.
  if (container) b.container();
  foundation::ClassInfo info = b.build();
  if (container) info.create = [] { return std::make_shared<Box>(); };
  return info;
}

}  // namespace

// The copy is taken at construction, so a test sets a field such as backStyle before placing the
// control. That value then applies to every later Probe until the next Desk resets it.
Probe::Probe() : defaults_(nextDefaults()) {}

// A function-local static, shared by every Probe and every test in the process.
Probe::SurfaceDefaults& Probe::nextDefaults() {
  static SurfaceDefaults d;
  return d;
}

const foundation::ClassInfo& Probe::info() {
  static const foundation::ClassInfo i = build("skProbe", false);
  return i;
}

const foundation::ClassInfo& Probe::boxInfo() {
  static const foundation::ClassInfo i = build("skBox", true);
  return i;
}

// Caption is notified first. AccessKey is notified only when the caption yields an access key, and
// that key is also installed on the surface.
void Probe::setCaption(std::string c) {
  caption_ = std::move(c);
  notify("Caption");
  if (auto k = foundation::accessKeyFromCaption(caption_)) {
    site().surface().setAccessKeys(*k);
    notify("AccessKey");
  }
}

void Probe::setValue(std::int16_t v) {
  value_ = v;
  notify("Value");
}

// Throws kErrNotSettableAtRunTime whenever the ambient reports user mode; only at design time is
// the value stored.
void Probe::setDesignOnly(std::string v) {
  if (site().ambient().userMode())
    throw foundation::DispatchError(foundation::kErrNotSettableAtRunTime,
                                    "Property cannot be set at run time");
  designOnly_ = std::move(v);
}

void Probe::setFont(foundation::FontPtr f) {
  site().surface().setFont(std::move(f));
  notify("Font");
}

void Probe::setPicture(foundation::PicturePtr p) {
  picture_ = std::move(p);
  notify("Picture");
}

void Probe::setEnabled(bool e) {
  site().surface().setEnabled(e);
  notify("Enabled");
}

// A negative index or one at or past the end throws kErrInvalidArgument. For example, with two
// items, 2 throws.
std::string Probe::item(std::int32_t i) const {
  if (i < 0 || static_cast<std::size_t>(i) >= items_.size())
    throw foundation::DispatchError(foundation::kErrInvalidArgument, "Invalid procedure call or argument");
  return items_[static_cast<std::size_t>(i)];
}

// item(i) is called only for its bounds check, so setItem can replace an element but never grows
// items_.
void Probe::setItem(std::int32_t i, std::string v) {
  (void)item(i);
  items_[static_cast<std::size_t>(i)] = std::move(v);
}

// A new control takes the ambient font and uses the site's display name as its caption.
void Probe::onInitProperties() {
  log.push_back("InitProperties");
  site().surface().setFont(site().ambient().font());
  caption_ = site().ambient().displayName();
}

// Any key missing from the bag falls back to the same default that onWriteProperties passes,
// keeping a save and load round trip symmetric.
void Probe::onReadProperties(foundation::PropertyBag& bag) {
  log.push_back("ReadProperties");
  caption_ = bag.readString("Caption", "");
  value_ = bag.readInt16("Value", 0);
  auto f = bag.readFont("Font", site().ambient().font());
  // A font read from the bag is listened to; its changes come back as a set.
  fontListener_ = f->listen([this, f](const std::string& what) {
    log.push_back("FontChanged " + what);
    setFont(f);
  });
  site().surface().setFont(f);
  picture_ = bag.readPicture("Picture");
  site().surface().setAccessKeys(bag.readString("AccessKey", ""));
}

// Each write passes the current value together with the default used in onReadProperties.
void Probe::onWriteProperties(foundation::PropertyBag& bag) {
  log.push_back("WriteProperties");
  bag.write("Caption", Variant(caption_), Variant(""));
  bag.write("Value", Variant(value_), Variant(std::int16_t{0}));
  bag.write("Font", Variant(site().surface().font()), Variant(site().ambient().font()));
  bag.write("Picture", Variant(picture_), Variant(foundation::PicturePtr{}));
  bag.write("AccessKey", Variant(site().surface().accessKeys()), Variant(""));
}

// Fills the 4 by 4 square from (2,2) to (5,5). onHitTest tests the same rectangle, so what is
// drawn and what is hit coincide.
void Probe::onPaint() {
  log.push_back("Paint");
  gfx::Brush brush(kSquare);
  gfx::fillRect(site().surface().dc(), gfx::Rect::xywh(2, 2, 4, 4), brush);
}

void Probe::onClick() {
  log.push_back("Click");
  raise(kEvClick);
}

void Probe::onDblClick() {
  log.push_back("DblClick");
  raise(kEvDblClick);
}

void Probe::onKeyDown(std::int16_t& keyCode, std::int16_t shift) {
  log.push_back("KeyDown " + std::to_string(keyCode) + " " + std::to_string(shift));
}

// The event is raised before logging, so the log shows keyAscii after any handler has changed it
// by reference.
void Probe::onKeyPress(std::int16_t& keyAscii) {
  raise(kEvKeyPress, keyAscii);
  log.push_back("KeyPress " + std::to_string(keyAscii));
}

void Probe::onKeyUp(std::int16_t& keyCode, std::int16_t shift) {
  log.push_back("KeyUp " + std::to_string(keyCode) + " " + std::to_string(shift));
}

// Only MouseDown raises an event, in container units; move and up are only logged.
void Probe::onMouseDown(std::int16_t button, std::int16_t shift, float x, float y) {
  log.push_back("MouseDown " + std::to_string(button) + " " + num(x) + "," + num(y));
  raiseMouseInContainerUnits(kEvMouseDown, button, shift, x, y);
}

void Probe::onMouseMove(std::int16_t button, std::int16_t shift, float x, float y) {
  log.push_back("MouseMove " + std::to_string(button) + " " + num(x) + "," + num(y));
  (void)shift;
}

void Probe::onMouseUp(std::int16_t button, std::int16_t shift, float x, float y) {
  log.push_back("MouseUp " + std::to_string(button) + " " + num(x) + "," + num(y));
  (void)shift;
}

void Probe::onAccessKeyPress(std::int16_t keyAscii) {
  log.push_back("AccessKeyPress " + std::to_string(keyAscii));
}

// Reports hit 3 inside the drawn square, or anywhere while hitEverything is set. Otherwise hit
// keeps the caller's value, so (20,20) misses and (3,3) hits.
void Probe::onHitTest(float x, float y, std::int32_t& hit) {
  log.push_back("HitTest " + num(x) + "," + num(y));
  if (hitEverything || gfx::Rect::xywh(2, 2, 4, 4).contains({static_cast<int>(x), static_cast<int>(y)}))
    hit = 3;
}

std::vector<std::string>& Probe::terminated() {
  static std::vector<std::string> t;
  return t;
}

std::vector<std::string>& Probe::focusTrail() {
  static std::vector<std::string> t;
  return t;
}

// The caption goes into the static terminated() list, so it outlives the control. Resetting the
// timer stops any further ticks.
void Probe::onTerminate() {
  log.push_back("Terminate");
  terminated().push_back(caption_);
  timer.reset();
}

Variant Probe::add(std::vector<Variant>& args) {
  return Variant(args[0].toInt32() + args[1].toInt32());
}

// Assigning a new timer replaces any earlier one. Each tick records cursor-over-window,
// cursor-in-extender-rectangle and left-button state, then raises Tick.
void Probe::startTimer(std::uint32_t ms) {
  timer = std::make_unique<foundation::Timer>(*this, ms, [this] {
    hovers.push_back({foundation::cursorOverWindow(site()), foundation::cursorInExtenderRect(site()),
                      foundation::leftButtonDown(site())});
    raise(kEvTick);
  });
  timer->setEnabled(true);
}

// The inner probe sits at (10,0) with size 10 by 10. Its events are recorded by name only, with
// their arguments dropped.
void Probe::embed() {
  child = site().createConstituent("skProbe", "pbxInner", gfx::Rect::xywh(10, 0, 10, 10));
  site().setConstituentEventHandler(child, [this](const foundation::EventInfo& e, std::span<Variant>) {
    childEvents.push_back(e.name);
  });
}

// Joins the items with " | "; an empty vector gives an empty string.
std::string join(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += (s.empty() ? "" : " | ") + x;
  return s;
}

// rfind at position 0 tests for a prefix, and order follows the log. {"T."} keeps "T.Click" but
// drops "changed T.Text"; an entry matching two prefixes appears twice.
std::string only(const std::vector<std::string>& log, std::initializer_list<const char*> kinds) {
  std::vector<std::string> out;
  for (const auto& l : log)
    for (const char* k : kinds)
      if (l.rfind(k, 0) == 0) out.push_back(l);
  return join(out);
}

// Returns the DispatchError number, or 0 when f returns normally; other exception types propagate.
int errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const foundation::DispatchError& e) {
    return e.number;
  }
  return 0;
}

Desk::Desk() {
  registry.add(Probe::info());
  registry.add(Probe::boxInfo());
  host::FormOptions o;
  o.clientSize = {200, 100};
  o.position = {50, 40};
  o.backColor = 0x00336699;  // pixel 0x996633
  o.caption = "Probe form";
  form = std::make_unique<host::Form>(windows, registry, o);
  host::FormListener l;
  // The line is recorded before onEvent runs, so it shows the arguments as raised, not as the hook
  // leaves them.
  l.event = [this](host::ControlSite& s, const foundation::EventInfo& e, std::span<Variant> args) {
    std::string line = s.name() + "." + e.name;
    if (!args.empty()) {
      line += "(";
      for (std::size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + args[i].toString();
      line += ")";
    }
    events.push_back(line);
    if (onEvent) onEvent(s, e, args);
  };
  l.propertyChanged = [this](host::ControlSite& s, std::string_view p) {
    events.push_back("changed " + s.name() + "." + std::string(p));
  };
  l.focusChanged = [this](host::ControlSite* s) { events.push_back("focus " + (s ? s->name() : "-")); };
  l.warning = [this](const std::string& m) { warnings.push_back(m); };
  form->setListener(l);
  // Clears any defaults an earlier test left behind, so they do not leak into Probes placed on
  // this form.
  Probe::nextDefaults() = {};
}

host::ControlSite& Desk::place(const std::string& name, const gfx::Rect& r,
                               const std::string& container, const char* cls) {
  return form->create(name, cls, r, container);
}

// Takes form client coordinates and converts them to screen coordinates for the mouse input.
void Desk::moveTo(int x, int y) {
  windows.inputMouseMove(windows.clientToScreen(form->hwnd(), {x, y}));
}

}  // namespace probe
