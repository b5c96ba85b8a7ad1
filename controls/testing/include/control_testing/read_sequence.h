#pragma once
// Checks a control's written-out ReadProperties against its class table:
// the same keys, in the table's read order, with the same bag defaults.

#pragma GCC visibility push(default)

#include <string>
#include <utility>
#include <vector>

#include "foundation/control.h"

namespace control_testing {

// What ReadProperties asks an empty bag for: keys with their defaults, in order.
std::vector<std::pair<std::string, foundation::Variant>> readSequence(foundation::Control& control);

// Empty when the read sequence agrees with the table; otherwise the first
// difference.
std::string readSequenceMismatch(foundation::Control& control);

}  // namespace control_testing

#pragma GCC visibility pop
