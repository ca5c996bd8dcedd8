#pragma once

#include "platform/device/date.hpp"

#include <cstdint>

namespace qdl {

/// Times are seconds since 1970.
Date localDateAt(std::int64_t time);
Date universalDateAt(std::int64_t time);
std::int64_t timeOfUniversalDate(const Date& date);

} // namespace qdl
