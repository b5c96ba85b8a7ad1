/*
 * Turns a Program into something that runs. Demo gives handlers a form by control name: dotted
 * property paths, control event subscriptions, and form-level handlers chained into the form's
 * listener. Loaded and runWindow both build a registry and a form, then call populate, which makes
 * the Demo and attaches handlers before the controls are placed and Load is raised. main parses
 * the arguments and either runs a scenario script (optionally checked against a golden log) or
 * shows the window. With --headless, with no display, or when the window cannot open, it writes a
 * PNG snapshot instead. Unload is raised before the Demo is released.
 */
#include "demo/program.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "foundation/font.h"
#include "foundation/type_info.h"
#include "gfx/image_io.h"
#include "headless/headless.h"
#include "host/control_site.h"
#include "host/form_file.h"
#include "host/stock_controls.h"
#include "scenario/runner.h"
#include "sdlfront/run_windows.h"

namespace demo {

namespace {

using foundation::DispatchError;
using foundation::ObjectPtr;

// Every member of a path except the last must yield a Font or an Object; any other value raises
// DispatchError 424.
ObjectPtr objectOf(const Variant& v) {
  if (v.type() == foundation::VarType::Font) return std::static_pointer_cast<foundation::Object>(v.toFont());
  if (v.type() == foundation::VarType::Object) return v.toObject();
  throw DispatchError(424, "Object required");
}

// "Font.Bold" gives {"Font", "Bold"}, and a path with no dot gives one part. Empty segments are
// kept: "a..b" gives three parts and an empty path gives one empty string.
std::vector<std::string> split(std::string_view path) {
  std::vector<std::string> parts;
  std::size_t pos = 0;
  while (true) {
    const std::size_t dot = path.find('.', pos);
    parts.emplace_back(path.substr(pos, dot == std::string_view::npos ? path.npos : dot - pos));
    if (dot == std::string_view::npos) return parts;
    pos = dot + 1;
  }
}

}  // namespace

// --- Demo ----------------------------------------------------------------------

Demo::Demo(host::Form& form, std::filesystem::path folder)
    : form_(form), folder_(std::move(folder)), formHandlers_(std::make_shared<std::vector<FormHandler>>()) {
  // The previous formEvent callback still runs first, then every registered handler whose event
  // name matches exactly, in the order they were added.
  host::FormListener l = form_.listener();
  // The callback lives in the form's listener, which can outlast this Demo. Once formHandlers_ is
  // gone, lock fails and nothing more is called.
  std::weak_ptr<std::vector<FormHandler>> weak = formHandlers_;
  l.formEvent = [weak, next = l.formEvent](host::Form& f, std::string_view event) {
    if (next) next(f, event);
    // A copy: a handler may subscribe more.
    if (auto list = weak.lock()) {
      // Because dispatch works from this copy, a handler added during an event first runs on the
      // next event.
      const std::vector<FormHandler> handlers = *list;
      for (const FormHandler& h : handlers)
        if (h.event == event) h.handler();
    }
  };
  form_.setListener(std::move(l));
}

Demo::~Demo() = default;

// Starts at the control's extender object, so extender properties resolve as well. For
// "Font.Bold", the Font object is read first, then Bold on it.
Variant Demo::get(std::string_view control, std::string_view property) const {
  const std::vector<std::string> members = split(property);
  host::ControlSite* s = form_.find(control);
  if (!s) throw DispatchError(foundation::kErrInvalidArgument, "no control named '" + std::string(control) + "'");
  ObjectPtr obj = s->extenderObject();
  for (std::size_t i = 0; i + 1 < members.size(); ++i) obj = objectOf(foundation::getProperty(*obj, members[i]));
  return foundation::getProperty(*obj, members.back());
}

void Demo::set(std::string_view control, std::string_view property, const Variant& value) const {
  const std::vector<std::string> members = split(property);
  host::ControlSite* s = form_.find(control);
  if (!s) throw DispatchError(foundation::kErrInvalidArgument, "no control named '" + std::string(control) + "'");
  ObjectPtr obj = s->extenderObject();
  for (std::size_t i = 0; i + 1 < members.size(); ++i) obj = objectOf(foundation::getProperty(*obj, members[i]));
  // Only the last member is assigned; the objects along the path are only read.
  foundation::letProperty(*obj, members.back(), value);
}

// The method name is not split on dots; it goes to callMethod whole.
Variant Demo::call(std::string_view control, std::string_view method, std::vector<Variant> args) const {
  host::ControlSite* s = form_.find(control);
  if (!s) throw DispatchError(foundation::kErrInvalidArgument, "no control named '" + std::string(control) + "'");
  return foundation::callMethod(*s->extenderObject(), method, args);
}

bool Demo::exists(std::string_view control) const { return form_.find(control) != nullptr; }

// The subscription is held in subscriptions_ for as long as the Demo lives. The wrapper drops the
// ControlSite argument that the form passes.
void Demo::on(std::string_view control, std::string_view event, Handler handler) {
  subscriptions_.push_back(
      form_.on(control, event, [h = std::move(handler)](host::ControlSite&, std::span<Variant> args) { h(args); }));
}

void Demo::onForm(std::string_view event, std::function<void()> handler) {
  // This only records the handler; the listener set up in the constructor does the dispatching.
  formHandlers_->push_back({std::string(event), std::move(handler)});
}

int Demo::messageBox(std::string_view text, std::uint32_t style) const {
  // The message box takes the form's caption as its title.
  return form_.windows().messageBox(form_.hwnd(), text, form_.options().caption, style);
}

gfx::PicturePtr Demo::picture(std::string_view file) const {
  // The file name is taken relative to the program folder's pictures directory.
  return gfx::loadPicture(folder_ / "pictures" / std::string(file));
}

// --- loading a program's window --------------------------------------------------

std::unique_ptr<host::Registry> makeRegistry(const Program& program) {
  // The stock controls are registered first, then the program's own classes.
  auto r = std::make_unique<host::Registry>();
  host::registerStockControls(*r);
  if (program.registerClasses) program.registerClasses(*r);
  return r;
}

host::FormOptions formOptionsOf(const Program& program) {
  // With build set, the options come from the Program. Otherwise the whole form file is read, and
  // only its form options are kept.
  return program.build ? program.options : host::readFormFile(program.formFile()).form;
}

void showAsOpened(host::Form& form) {
  win::WindowSystem& ws = form.windows();
  const win::Hwnd f = ws.focus();
  // Focus is kept when it is a live window, other than the form itself, whose top-level window is
  // this form. Otherwise the first tab stop, if there is one, gets the focus. processPending then
  // settles what these steps queued.
  if (!(f && f != form.hwnd() && ws.isWindow(f) && ws.topLevel(f) == form.hwnd()))
    if (const win::Hwnd first = ws.nextTabStop(form.hwnd(), false)) ws.setFocus(first);
  ws.processPending();
}

namespace {

host::FormFileContents readContents(const Program& program) {
  // A built program gets contents holding only its options, with no font and no warnings.
  if (!program.build) return host::readFormFile(program.formFile());
  host::FormFileContents c;
  c.form = program.options;
  return c;
}

// Form, handlers, controls, Load: in the order a front-end shows a form.
std::unique_ptr<Demo> populate(const Program& program, host::Form& form,
                               const host::FormFileContents& contents) {
  // The ambient font is set before any control is created; the Demo and its handlers come before
  // the controls.
  if (contents.font) form.setAmbientFont(contents.font);
  auto d = std::make_unique<Demo>(form, program.folder);
  if (program.attach) program.attach(*d);
  if (program.build) program.build(form);
  else host::loadForm(form, program.formFile());
  // Work queued by creating the controls is processed before Load, and Load's own work is
  // processed after it.
  form.windows().processPending();
  form.raiseLoad();
  form.windows().processPending();
  return d;
}

}  // namespace

// windows_ and registry_ come before form_ in the declarations, so they exist when the form is
// made and are destroyed after it.
Loaded::Loaded(const Program& program)
    : windows_(std::make_unique<win::WindowSystem>()), registry_(makeRegistry(program)) {
  const host::FormFileContents contents = readContents(program);
  form_ = std::make_unique<host::Form>(*windows_, *registry_, contents.form);
  // Warnings from reading the file are copied first; the listener then appends any raised later.
  // The lambda shares ownership of the list.
  for (const std::string& w : contents.warnings) warnings_->push_back(w);
  host::FormListener l = form_->listener();
  l.warning = [w = warnings_](const std::string& message) { w->push_back(message); };
  form_->setListener(std::move(l));
  demo_ = populate(program, *form_, contents);
}

Loaded::~Loaded() {
  // An Unload error is printed rather than thrown out of the destructor. The Demo is released
  // before the form, and both go before the registry and window system.
  try {
    form_->unload();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "unload: %s\n", e.what());
  }
  demo_.reset();
  form_.reset();
}

// --- main ------------------------------------------------------------------------

namespace {

// An empty png means the default out/NAME.png, and the optionals stay unset unless their flags are
// given.
struct Args {
  bool log = false;
  bool headless = false;
  std::string png;
  int quitAfterMs = 0;
  std::optional<std::string> dumpOnSignal;
  std::optional<std::string> script;
  std::optional<std::string> golden;
};

int usage(const Program& p) {
  // %*s with the name's length and "" pads the second line with spaces, lining it up under the
  // first.
  std::fprintf(stderr,
               "usage: %s [--headless] [--png PATH] [--log] [--quit-after-ms N]\n"
               "       %*s [--dump-on-signal PATH]\n"
               "       %s --script SCRIPT [--golden EXPECTED.log]\n"
               "  --headless           write the window's picture even with a display\n"
               "  --png PATH           where the picture goes (default out/%s.png)\n"
               "  --log                print where each control is and every raised event\n"
               "  --quit-after-ms N    close the window after N ms\n"
               "  --dump-on-signal P   SIGUSR1 writes what the window shows to P (PNG)\n"
               "  --script S           run a scenario script against this program\n",
               p.name.c_str(), static_cast<int>(p.name.size()), "", p.name.c_str(), p.name.c_str());
  return 2;
}

// A value flag given as the last argument, or any unknown argument, fails the parse. If a flag is
// repeated, the last value wins. The N of --quit-after-ms must be a whole decimal number from 0 to
// 86,400,000, so "12x" fails because end is left on the x.
std::optional<Args> parse(int argc, char** argv) {
  Args a;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--log") a.log = true;
    else if (arg == "--headless") a.headless = true;
    else if (arg == "--png" && hasValue) a.png = argv[++i];
    else if (arg == "--dump-on-signal" && hasValue) a.dumpOnSignal = argv[++i];
    else if (arg == "--script" && hasValue) a.script = argv[++i];
    else if (arg == "--golden" && hasValue) a.golden = argv[++i];
    else if (arg == "--quit-after-ms" && hasValue) {
      char* end = nullptr;
      const long v = std::strtol(argv[++i], &end, 10);
      if (!end || *end || v < 0 || v > 86'400'000) return std::nullopt;
      a.quitAfterMs = static_cast<int>(v);
    } else {
      return std::nullopt;
    }
  }
  return a;
}

// Each form the script makes gets its own Demo with the handlers attached, returned as
// shared_ptr<void> for the runner to hold. Without --golden the log streams straight to stdout.
// With it, the log is captured, echoed, then compared: an unreadable golden file gives
// kScriptError, and a difference turns kRanToEnd into kExpectFailed while keeping any other
// status.
int runScript(const Program& program, const Args& args) {
  const auto registry = makeRegistry(program);
  scenario::ScriptHooks hooks;
  hooks.formMade = [&program](host::Form& form) -> std::shared_ptr<void> {
    auto d = std::make_shared<Demo>(form, program.folder);
    if (program.attach) program.attach(*d);
    return d;
  };
  if (!args.golden) return scenario::runScriptFile(*args.script, *registry, std::cout, std::cerr, hooks);
  std::ostringstream log;
  const int status = scenario::runScriptFile(*args.script, *registry, log, std::cerr, hooks);
  std::cout << log.str();
  std::ifstream in(*args.golden, std::ios::binary);
  if (!in) {
    std::cerr << *args.golden << ": cannot open the expected log\n";
    return scenario::kScriptError;
  }
  std::ostringstream expected;
  expected << in.rdbuf();
  const std::string diff = scenario::compareLogs(expected.str(), log.str());
  if (!diff.empty()) {
    std::cerr << *args.golden << ": the log differs at " << diff << "\n";
    return status == scenario::kRanToEnd ? scenario::kExpectFailed : status;
  }
  return status;
}

// Shows the form as opened, creates any missing parent directories, then writes the snapshot. Any
// exception is printed and gives 1; success prints why the PNG was written and gives 0.
int writePng(host::Form& form, const std::string& path, const char* why) {
  try {
    showAsOpened(form);
    const std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    headless::writeSnapshot(form, p);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), e.what());
    return 1;
  }
  std::printf("%s: wrote %s\n", why, path.c_str());
  return 0;
}

// --headless or a missing display writes the PNG. Otherwise the frontend runs until done, falling
// back to the PNG if the window cannot open. With --log, each control's rectangle in the form is
// printed first and the frontend logs to stdout.
int runWindow(const Program& program, const Args& args) {
  win::WindowSystem ws;
  const auto registry = makeRegistry(program);
  const host::FormFileContents contents = readContents(program);
  host::Form form(ws, *registry, contents.form);
  std::unique_ptr<Demo> d = populate(program, form, contents);
  if (args.log) {
    // Where each control is, for whoever drives the window from outside.
    for (host::ControlSite* s : form.controls()) {
      const gfx::Rect r = headless::controlRectInForm(*s);
      std::printf("# %s at %d %d size %d %d\n", s->name().c_str(), r.left, r.top, r.width(), r.height());
    }
    std::fflush(stdout);
  }
  const std::string png = args.png.empty() ? "out/" + program.name + ".png" : args.png;
  int rc = 0;
  if (args.headless) {
    rc = writePng(form, png, "headless");
  } else if (!sdlfront::displayAvailable()) {
    rc = writePng(form, png, "no display");
  } else {
    sdlfront::Options options;
    if (args.log) options.logTo = "-";
    options.quitAfterMs = args.quitAfterMs;
    options.dumpOnSignal = args.dumpOnSignal;
    sdlfront::WindowFrontend frontend(form, options);
    if (!frontend.ok()) {
      std::fprintf(stderr, "%s\n", frontend.error().c_str());
      rc = writePng(form, png, "no window");
    } else {
      while (!frontend.done()) frontend.step(sdlfront::kWaitForever);
    }
  }
  // Closing the window ends the program: Unload, then the controls go.
  form.unload();
  // The Demo goes after Unload is raised and before the form is destroyed at the end of this
  // scope.
  d.reset();
  return rc;
}

}  // namespace

// Bad arguments print the usage and return 2. --script takes precedence, and the window flags are
// then ignored. Any exception that escapes is printed with the program name and gives 1.
int main(int argc, char** argv, const Program& program) {
  const std::optional<Args> args = parse(argc, argv);
  if (!args) return usage(program);
  try {
    if (args->script) return runScript(program, *args);
    return runWindow(program, *args);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", program.name.c_str(), e.what());
    return 1;
  }
}

}  // namespace demo
