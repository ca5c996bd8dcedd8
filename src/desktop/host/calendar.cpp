/*
 * Converts between seconds since 1970 and calendar dates, local or universal, through the C
 * library.
 */
#include "desktop/host/calendar.hpp"

#include <ctime>

namespace qdl {
namespace {

constexpr int firstYear = 1900; ///< Of `std::tm`, whose months count from 0.

Date dateAt(std::time_t time, std::tm* (*split)(const std::time_t*, std::tm*)) {
    std::tm parts{};
    split(&time, &parts);
    return {parts.tm_year + firstYear, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

} // namespace

Date localDateAt(std::int64_t time) {
    return dateAt(time, localtime_r);
}

Date universalDateAt(std::int64_t time) {
    return dateAt(time, gmtime_r);
}

// Undoes the shifts of dateAt: February 2024 goes in as month 1 of year 124. A day past the
// month's end carries over into the next.
std::int64_t timeOfUniversalDate(const Date& date) {
    std::tm parts{date.sec, date.min, date.hour, date.day, date.month - 1, date.year - firstYear};
    return timegm(&parts);
}

} // namespace qdl
