#pragma once
// Values and events as the scenario log writes them. The script driver, the
// real-window front-end's event log and the controls' test harness all print
// through these, so a log line reads the same wherever it comes from.

#pragma GCC visibility push(default)

#include <span>
#include <string>
#include <string_view>

#include "foundation/variant.h"

namespace host {

// A string quoted with the escapes \" \\ \n \r \t.
std::string logQuote(std::string_view s);

// Integers and colours in decimal, reals in their shortest form, strings
// quoted, True/False, "date YYYY-MM-DD[ HH:MM:SS]", "picture W×H",
// "font "Face" SIZE [bold] [italic]", "object NAME", "nothing", "empty".
std::string logValue(const foundation::Variant& v);

// "NAME" or "NAME(ARG, ARG, ...)".
std::string logCall(std::string_view name, std::span<const foundation::Variant> args);

}  // namespace host

#pragma GCC visibility pop
