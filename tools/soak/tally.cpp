/*
 * Turns a tally into four labelled lines of text, the names within a line in the map's sorted
 * order.
 */
#include "soak/tally.hpp"

#include <fmt/core.h>

namespace qdl::soak {
namespace {

// Counts of 1 for a and 2 for b give "a 1, b 2"; an empty map gives an empty string.
std::string listed(const Tally::Counts& counts) {
    std::string list;
    for (const auto& [name, count] : counts)
        list += fmt::format("{}{} {}", list.empty() ? "" : ", ", name, count);
    return list;
}

} // namespace

std::string describe(const Tally& tally) {
    return fmt::format("frames: {}\nscenes: {}\ngames: {}\nevents: {}", tally.frames, listed(tally.scenes),
                       listed(tally.games), listed(tally.events));
}

} // namespace qdl::soak
