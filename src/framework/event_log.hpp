#pragma once

#include "core/codes.hpp"

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace qdl {

class Console;
struct Accounts;
struct DebugSwitches;

struct EventParameter {
    std::string_view name;
    std::variant<int, double, std::string_view, ModeCode, AppCode> value;
};

/// Begins the console line of each logged event, which the scripted player waits for.
constexpr std::string_view eventLinePrefix = "logEventID; ";

class EventLog {
public:
    EventLog(const Console& console, const Accounts& accounts, const DebugSwitches& debug)
        : console_(console), accounts_(accounts), debug_(debug) {}

    /// Writes the event's name to the console: `logEvent("unlock_level", {{"mode", mode}, {"iLevel", level}})`.
    /// The parameters are for an analytics provider; none is connected, so they go nowhere.
    void logEvent(std::string_view name, std::initializer_list<EventParameter> parameters = {}) const;

    /// A console line that shows only under `DEBUG_ON`.
    void print(std::string_view text) const;

private:
    const Console& console_;
    const Accounts& accounts_;
    const DebugSwitches& debug_;
};

} // namespace qdl
