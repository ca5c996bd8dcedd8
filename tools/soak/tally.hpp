#pragma once

#include <map>
#include <string>

namespace qdl::soak {

/// How far the play has reached: a clean round says little about what it never saw.
struct Tally {
    using Counts = std::map<std::string, int>;

    long frames = 0;
    Counts scenes; ///< Visits.
    Counts games;  ///< Those that were started, by mode, or by app in a family without modes.
    Counts events;
};

std::string describe(const Tally& tally);

} // namespace qdl::soak
