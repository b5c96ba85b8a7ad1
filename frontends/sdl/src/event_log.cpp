/*
 * Builds event log lines by putting "event " and the control's name before the host's formatting
 * of the event and its arguments.
 */
#include "sdlfront/event_log.h"

#include "host/log_format.h"

namespace sdlfront {

std::string logValue(const foundation::Variant& v) { return host::logValue(v); }

std::string eventLine(std::string_view control, std::string_view event,
                      std::span<const foundation::Variant> args) {
  return "event " + std::string(control) + "." + host::logCall(event, args);
}

}  // namespace sdlfront
