#pragma once

#include <compare>

namespace qdl {

/// A local date and time.
struct Date {
    int year = 1970;
    int month = 1; ///< From 1.
    int day = 1;   ///< From 1.
    int hour = 0;
    int min = 0;
    int sec = 0;

    friend auto operator<=>(const Date&, const Date&) = default;
};

} // namespace qdl
