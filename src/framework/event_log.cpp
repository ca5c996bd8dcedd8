/*
 * Writes event names and debug texts to the console, each behind its own condition.
 */
#include "framework/event_log.hpp"

#include "core/debug_switches.hpp"
#include "core/gm/configuration.hpp"
#include "platform/base/console.hpp"

namespace qdl {

void EventLog::logEvent(std::string_view name, std::initializer_list<EventParameter> /*parameters*/) const {
    // Both conditions must hold; otherwise the name is dropped and only the failure line appears.
    if (accounts_.ana_enabled && accounts_.ana_curprvd == Accounts::loggingProvider)
        console_.line(std::string(eventLinePrefix).append(name));
    else
        console_.line("fail to logEvent due to unstable connection is unstable");
}

void EventLog::print(std::string_view text) const {
    if (debug_.DEBUG_ON)
        console_.line(text);
}

} // namespace qdl
