/*
 * Provides the simulated machine's clock, which is a start time plus the frames passed, and reads
 * dates for it.
 */
#include "drive/simulation.hpp"

#include "desktop/host/calendar.hpp"
#include "desktop/host/locale.hpp"
#include "platform/base/error.hpp"
#include "platform/base/quote_input.hpp"

#include <cstdio>

namespace qdl::drive {

SimulatedHost::SimulatedHost(const Simulation& simulation, std::string_view language)
    : info_{.platformName = simulation.platformName, .model = "Scripted player", .language = languageOf(language)},
      isOffline_(simulation.isOffline), hasVideo_(simulation.hasVideo) {
    setDate(simulation.date);
}

void SimulatedHost::setDate(const Date& date) {
    startTime_ = timeOfUniversalDate(date);
    // Frames already passed would otherwise be added to the new date.
    frames_ = 0;
}

// Local time is universal time here, so the real machine's time zone has no influence.
Date SimulatedHost::localDate() const {
    return universalDateAt(unixTime());
}

Date parseDate(const std::string& text) {
    Date date;
    int length = 0;
    // `%n` is reached only if all the fields matched, so `length` stays 0 otherwise. Comparing it
    // with the size refuses trailing text.
    std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &date.year, &date.month, &date.day, &date.hour, &date.min,
                &date.sec, &length);
    // A day such as 30 February does not survive the conversion to a time and back.
    const bool exists = universalDateAt(timeOfUniversalDate(date)) == date;
    if (length == 0 || length != std::ssize(text) || !exists)
        throw Error(fmt::format("{} is not a date and time like 2026-03-01T10:00:00", quoteInput(text)));
    return date;
}

} // namespace qdl::drive
