#pragma once
// What the controls' tests share: a form on a headless desktop with their
// classes registered, input given to the window system as a front-end gives
// it, and logs of what the form tells. Each control's harness adds its own
// placing, its test skin and its own steps.

#pragma GCC visibility push(default)

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/font.h"
#include "gfx/objects.h"
#include "host/control_site.h"
#include "host/form.h"
#include "host/property_store.h"
#include "host/registry.h"
#include "text/font.h"
#include "win/window_system.h"

namespace control_testing {

// The fixed-metric test font ("SkTest").
foundation::FontPtr testFont(double points = 9.0);

// An event argument as the scenario log prints it (host::logValue).
std::string formatArg(const foundation::Variant& v);

// Log lines joined by single spaces.
std::string joinLog(const std::vector<std::string>& lines);

// The keys of a property store, in their order.
std::vector<std::string> keys(const host::PropertyStore& store);

// Form options with the given background colour.
host::FormOptions withBackColor(foundation::OleColor back, host::FormOptions options = {});

using EventHandler = std::function<void(host::ControlSite&, const foundation::EventInfo&,
                                        std::span<foundation::Variant>)>;

// A form on its own desktop with `classes` registered and, unless null,
// `ambientFont` as its ambient font.
struct FormHarness {
  win::WindowSystem windows;
  host::Registry registry;
  std::vector<std::string> log;      // one line an event, as the harness's listener writes it
  std::vector<std::string> changes;  // "Name.Property" from PropertyChanged
  std::unique_ptr<host::Form> form;  // after the logs: gone before them
  // Each input followed by what the host has pending (posted messages,
  // repaints), as the script driver runs; off, the input alone.
  bool settleInput = true;

  explicit FormHarness(const std::vector<const foundation::ClassInfo*>& classes,
                       host::FormOptions options = {},
                       foundation::FontPtr ambientFont = testFont());
  FormHarness(const FormHarness&) = delete;  // the form keeps the desktop's address
  FormHarness& operator=(const FormHarness&) = delete;

  // Events go to `event`; property notifications into `changes`.
  void listen(EventHandler event);

  void settle() { windows.processPending(); }

  // Pointer in form client pixels, buttons, time.
  void move(int x, int y);
  void down(int vk = win::VK_LBUTTON);
  void up(int vk = win::VK_LBUTTON);
  void click(int vk = win::VK_LBUTTON);
  void dblclick();  // a click, the platform's second press, the release
  void wait(std::uint64_t ms);

  std::string joinedLog() const { return joinLog(log); }
  void clear() { log.clear(), changes.clear(); }

 protected:
  void settled() {
    if (settleInput) settle();
  }
};

// The harness of the state-machine tables: raised events logged as
// "Name.Event", or "Name.Event(a, b)" with their arguments, keys, and a
// little language of steps.
class ScriptHarness : public FormHarness {
 public:
  bool withArgs = false;
  bool withMoves = false;  // MouseMove is noisy; left out unless asked

  explicit ScriptHarness(const foundation::ClassInfo& info,
                         foundation::OleColor formBack = 0x00C08040);
  virtual ~ScriptHarness();

  void key(int vk, bool down);
  void accessKey(char c);  // Alt, the key and its character, released

  // Runs steps separated by ';': "move X Y", "down", "up", "click", "rdown",
  // "rup", "dblclick", "accesskey C", "wait MS", and the control's own.
  void run(const std::string& steps);

  // The composed form pixel at (x, y) of the form's client area.
  gfx::Rgb pixel(int x, int y);

 protected:
  // Whether an event's line shows its arguments.
  virtual bool showArgs(const foundation::EventInfo& event) const;
  // A step of the control's own; false when `op` is not one.
  virtual bool runStep(const std::string& op, std::istream& words);
};

}  // namespace control_testing

#pragma GCC visibility pop
