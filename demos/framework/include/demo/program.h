#pragma once
// A demonstration program: one form file with the controls and their
// design-time values, a few event handlers in C++, and the pictures it
// carries (alternative skins, backgrounds) drawn by a writer kept beside it.
//
// A program folder holds
//   CMakeLists.txt      sk_demo(NAME PROGRAM program.cpp PICTURES pictures.cpp LIBS ...)
//   NAME.skform         the window: caption, border, controls, values
//   program.cpp         defines demo::Program NAME_program() (classes, handlers)
//   pictures.cpp        defines the pictures (demo/pictures.h); their PNGs sit
//                       in pictures/, written by NAME_write_pictures
//   scenarios/*.skr     scripts with their golden logs, run by NAME --script
// and nothing else needs an edit: the build finds the folder, the gallery
// lists the program.

#pragma GCC visibility push(default)

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/variant.h"
#include "host/form.h"
#include "host/registry.h"

namespace demo {

using foundation::Variant;

// What handlers see: the form, its controls by name and the program's folder.
class Demo {
 public:
  Demo(host::Form& form, std::filesystem::path folder);
  ~Demo();
  Demo(const Demo&) = delete;
  Demo& operator=(const Demo&) = delete;

  host::Form& form() const { return form_; }
  win::WindowSystem& windows() const { return form_.windows(); }
  const std::filesystem::path& folder() const { return folder_; }

  // Properties and methods as code on the form reaches them (extender
  // properties too); "Font.Bold" walks through the font. Errors are the
  // controls' own (foundation::DispatchError).
  Variant get(std::string_view control, std::string_view property) const;
  void set(std::string_view control, std::string_view property, const Variant& value) const;
  Variant call(std::string_view control, std::string_view method, std::vector<Variant> args = {}) const;
  bool exists(std::string_view control) const;

  // A handler of one control's event (arguments by reference, as raised).
  using Handler = std::function<void(std::span<Variant> args)>;
  void on(std::string_view control, std::string_view event, Handler handler);
  // A handler of the form's own events: "Load", "Click", "Unload".
  void onForm(std::string_view event, std::function<void()> handler);

  // A message box owned by the form; returns the button chosen.
  int messageBox(std::string_view text, std::uint32_t style = 0) const;
  // A picture of the program's folder (pictures/FILE); throws gfx::ImageError.
  gfx::PicturePtr picture(std::string_view file) const;

 private:
  host::Form& form_;
  std::filesystem::path folder_;
  std::vector<host::EventSubscription> subscriptions_;
  struct FormHandler {
    std::string event;
    std::function<void()> handler;
  };
  std::shared_ptr<std::vector<FormHandler>> formHandlers_;
};

struct Program {
  std::string name;                                 // the executable: "skPushPadDemo"
  std::string title;                                // for the gallery: "Push button"
  std::function<void(host::Registry&)> registerClasses;  // stock controls come anyway
  std::function<void(Demo&)> attach;                // subscribes the handlers
  std::filesystem::path folder;                     // form file and pictures
  std::filesystem::path formFile() const { return folder / (name + ".skform"); }
  // A window made in code instead of a form file (the gallery): its options,
  // and what places its controls.
  std::function<void(host::Form&)> build = {};
  host::FormOptions options = {};
};

// A registry with the container's stock controls and the program's classes.
std::unique_ptr<host::Registry> makeRegistry(const Program& program);

// A program's window, made from its form file, with the handlers attached and
// Load raised, on a window system of its own: what a headless run, a test,
// a benchmark and the gallery use. Throws host::FormFileError.
class Loaded {
 public:
  explicit Loaded(const Program& program);
  ~Loaded();  // Unload, then the form goes
  Loaded(const Loaded&) = delete;
  Loaded& operator=(const Loaded&) = delete;
  host::Form& form() const { return *form_; }
  Demo& demo() const { return *demo_; }
  win::WindowSystem& windows() const { return *windows_; }
  // What loading the form file warned of (a property a control refused...).
  const std::vector<std::string>& warnings() const { return *warnings_; }

 private:
  std::shared_ptr<std::vector<std::string>> warnings_ = std::make_shared<std::vector<std::string>>();
  std::unique_ptr<win::WindowSystem> windows_;
  std::unique_ptr<host::Registry> registry_;
  std::unique_ptr<host::Form> form_;
  std::unique_ptr<Demo> demo_;
};

// As a window shows when it opens: the first control in the tab order has
// the focus unless one has it already (so a PNG shows what the user sees).
void showAsOpened(host::Form& form);

// The form options a form file gives, with a default place on the screen.
host::FormOptions formOptionsOf(const Program& program);

// The whole of a program's main:
//   NAME                       opens the window (closing it ends the program);
//                              without a display, writes out/NAME.png
//   NAME --headless [--png P]  writes the window's PNG
//   NAME --script S [--golden L]  runs a scenario script against the program
//                              (its handlers attached to the form the script makes)
//   NAME --log, --quit-after-ms N, --dump-on-signal P  (for tests)
int main(int argc, char** argv, const Program& program);

}  // namespace demo

#pragma GCC visibility pop
