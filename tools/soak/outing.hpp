#pragma once

#include "app/launch_options.hpp"
#include "core/purse.hpp"
#include "drive/simulation.hpp"

namespace qdl {
class Random;
} // namespace qdl

namespace qdl::soak {

/// One player on one machine with one edition of one app, which is started many times on the same saves.
struct Outing {
    LaunchOptions launch;
    drive::Simulation simulation;
    std::optional<Purse> gift; ///< Put in the purse at the first start: enough to go shopping, and to run out.
};

/// Seeds that follow each other take the editions of the playable apps in turn. The rest is left to `whim`.
Outing planOuting(std::uint64_t seed, Random& whim);

std::string describe(const Outing& outing);

} // namespace qdl::soak
