#pragma once
// The event log line of the scenario format, for front-ends that report the
// events a form's controls raise.

#pragma GCC visibility push(default)

#include <span>
#include <string>
#include <string_view>

#include "foundation/type_info.h"
#include "foundation/variant.h"

namespace sdlfront {

// "event NAME.EVENT" or "event NAME.EVENT(ARG, ARG, ...)": integers plain,
// reals in their shortest form, strings quoted, Booleans True/False.
std::string eventLine(std::string_view control, std::string_view event,
                      std::span<const foundation::Variant> args);

// One value as the log writes it.
std::string logValue(const foundation::Variant& v);

}  // namespace sdlfront

#pragma GCC visibility pop
