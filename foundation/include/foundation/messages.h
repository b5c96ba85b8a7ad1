#pragma once
// The messages a control sends to the windows it owns (its editors, a list it
// floats, a tip window it restyles) and receives in their replaced
// procedures, numbered as the host's window system numbers them.

#pragma GCC visibility push(default)

#include <cstdint>

#include "base/window_messages.h"

namespace foundation {

using Msg = std::uint32_t;
using WParam = std::uint64_t;
using LParam = std::int64_t;
using LResult = std::int64_t;

using namespace winmsg;

}  // namespace foundation

#pragma GCC visibility pop
