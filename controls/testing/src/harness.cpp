/*
 * Provides the shared test form: FormHarness registers the given classes, owns the window system,
 * the registry and the form, and turns each mouse, key or time step into window-system input, then
 * processes what is pending when settleInput is set. ScriptHarness adds a listener that logs each
 * raised event as "Name.Event", with its arguments if asked, and leaves out MouseMove unless
 * asked. It also runs a small step language from a ';'-separated string, passing words it does not
 * know to runStep. Pixels are read from the composed form after settling.
 */
#include "control_testing/harness.h"

#include <sstream>
#include <stdexcept>

#include "host/log_format.h"
#include "text/font.h"

namespace control_testing {

foundation::FontPtr testFont(double points) {
  text::FontSpec spec;
  spec.face = text::kTestFace;
  spec.sizePoints = points;
  return foundation::Font::create(spec);
}

std::string formatArg(const foundation::Variant& v) { return host::logValue(v); }

std::string joinLog(const std::vector<std::string>& lines) {
  std::string s;
  // A space goes before every line but the first, so {"a", "b"} gives "a b".
  for (const auto& l : lines) s += (s.empty() ? "" : " ") + l;
  return s;
}

std::vector<std::string> keys(const host::PropertyStore& store) {
  std::vector<std::string> k;
  for (const auto& [key, value] : store.entries()) k.push_back(key);
  return k;
}

host::FormOptions withBackColor(foundation::OleColor back, host::FormOptions options) {
  options.backColor = back;
  return options;
}

// --- FormHarness ---------------------------------------------------------------

FormHarness::FormHarness(const std::vector<const foundation::ClassInfo*>& classes,
                         host::FormOptions options, foundation::FontPtr ambientFont) {
  for (const auto* info : classes) registry.add(*info);
  form = std::make_unique<host::Form>(windows, registry, std::move(options));
  // A null ambient font leaves the form's own font in place.
  if (ambientFont) form->setAmbientFont(std::move(ambientFont));
}

void FormHarness::listen(EventHandler event) {
  host::FormListener listener;
  listener.event = std::move(event);
  // Every property notification lands in changes as "Name.Property", whatever handler was passed
  // for events.
  listener.propertyChanged = [this](host::ControlSite& site, std::string_view property) {
    changes.push_back(site.name() + "." + std::string(property));
  };
  // setListener replaces whatever listener was there before, so a second listen call drops the
  // first handler.
  form->setListener(std::move(listener));
}

void FormHarness::move(int x, int y) {
  // Form client coordinates are turned into screen coordinates before they are given as input.
  windows.inputMouseMove(windows.clientToScreen(form->hwnd(), {x, y}));
  settled();
}

void FormHarness::down(int vk) {
  windows.inputMouseButton(vk, true);
  settled();
}

void FormHarness::up(int vk) {
  windows.inputMouseButton(vk, false);
  settled();
}

// Press, then release, each settled on its own.
void FormHarness::click(int vk) { down(vk), up(vk); }

// Makes four inputs: down, up, the platform's double-click press and a final release; each is
// settled after it.
void FormHarness::dblclick() {
  click();
  windows.inputDoubleClick(win::VK_LBUTTON);
  settled();
  up();
}

void FormHarness::wait(std::uint64_t ms) {
  // Moves the window system's time forward by ms, then settles what has come due.
  windows.advance(ms);
  settled();
}

// --- ScriptHarness -------------------------------------------------------------

ScriptHarness::ScriptHarness(const foundation::ClassInfo& info, foundation::OleColor formBack)
    : FormHarness({&info}, withBackColor(formBack)) {
  listen([this](host::ControlSite& site, const foundation::EventInfo& event,
                std::span<foundation::Variant> args) {
    // MouseMove events are dropped before logging unless withMoves is set.
    if (event.name == "MouseMove" && !withMoves) return;
    log.push_back(site.name() + "." +
                  host::logCall(event.name, showArgs(event) ? args : std::span<foundation::Variant>{}));
  });
}

// The controls go while this harness still answers their events.
ScriptHarness::~ScriptHarness() { form.reset(); }

// By default every event follows withArgs; a control's harness can decide this event by event.
bool ScriptHarness::showArgs(const foundation::EventInfo&) const { return withArgs; }

// The base class has no steps of its own, so any word that is not built in throws in run.
bool ScriptHarness::runStep(const std::string&, std::istream&) { return false; }

void ScriptHarness::key(int vk, bool down) {
  windows.inputKey(vk, down);
  settled();
}

void ScriptHarness::accessKey(char c) {
  // Alt down, the key down, its character, the key up, Alt up; it settles once, after the release.
  windows.inputKey(win::VK_MENU, true);
  windows.inputKey(c, true);
  windows.inputChar(static_cast<char32_t>(c));
  windows.inputKey(c, false);
  windows.inputKey(win::VK_MENU, false);
  settled();
}

void ScriptHarness::run(const std::string& steps) {
  std::istringstream in(steps);
  std::string line;
  // Each ';'-separated segment is one step, and its first word is the operation; an empty segment,
  // such as after a trailing ';', gives an empty op and is skipped.
  while (std::getline(in, line, ';')) {
    std::istringstream words(line);
    std::string op;
    words >> op;
    if (op == "move") {
      int x = 0, y = 0;
      // Missing or unreadable numbers leave the defaults at 0, so "move" alone moves to (0, 0).
      words >> x >> y;
      move(x, y);
    } else if (op == "down") down();
    else if (op == "up") up();
    else if (op == "click") click();
    else if (op == "rdown") down(win::VK_RBUTTON);
    else if (op == "rup") up(win::VK_RBUTTON);
    else if (op == "dblclick") dblclick();
    else if (op == "accesskey") {
      char c = 0;
      words >> c;
      accessKey(c);
    } else if (op == "wait") {
      std::uint64_t ms = 0;
      words >> ms;
      wait(ms);
    } else if (!op.empty() && !runStep(op, words)) {
      throw std::invalid_argument("unknown step: " + op);
    }
  }
}

gfx::Rgb ScriptHarness::pixel(int x, int y) {
  // Settling first brings pending repaints into the composed picture.
  settle();
  return form->compose()->pixel(x, y);
}

}  // namespace control_testing
