#pragma once
// The scenario-script interpreter: runs a script on a desktop with a virtual
// clock and prints its log (the language and the log are described in
// docs/scenario-scripts.md).

#pragma GCC visibility push(default)

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/variant.h"
#include "host/form.h"
#include "host/registry.h"

namespace scenario {

// Exit statuses.
inline constexpr int kRanToEnd = 0;
inline constexpr int kExpectFailed = 1;
inline constexpr int kScriptError = 2;

// Runs `text` as the script `scriptPath` (which names it in messages and is
// where relative file names are looked up). The log goes to `log`; a script
// error ("SCRIPT:LINE: what is wrong") or a failed expect goes to `errors`.
// Controls come from `registry`.
int runScript(std::string_view text, const std::filesystem::path& scriptPath,
              const host::Registry& registry, std::ostream& log, std::ostream& errors);
// The same, reading the script from its file.
int runScriptFile(const std::filesystem::path& scriptPath, const host::Registry& registry,
                  std::ostream& log, std::ostream& errors);

// What a program adds to the form a script makes (a demonstration program's
// event handlers): formMade runs once the form exists, before its first
// control; what it returns lives until just before the form goes.
struct ScriptHooks {
  std::function<std::shared_ptr<void>(host::Form&)> formMade;
};
int runScript(std::string_view text, const std::filesystem::path& scriptPath,
              const host::Registry& registry, std::ostream& log, std::ostream& errors,
              const ScriptHooks& hooks);
int runScriptFile(const std::filesystem::path& scriptPath, const host::Registry& registry,
                  std::ostream& log, std::ostream& errors, const ScriptHooks& hooks);

// A value as the log prints it: numbers and colours as decimal integers, reals
// in their shortest form, strings quoted, True/False, "picture W×H" or
// "nothing", font "Face" SIZE [bold] [italic], date YYYY-MM-DD.
std::string formatValue(const foundation::Variant& v);

// Compares a log with the expected one line by line; "" when they agree,
// otherwise the first difference.
std::string compareLogs(std::string_view expected, std::string_view actual);

}  // namespace scenario

#pragma GCC visibility pop
