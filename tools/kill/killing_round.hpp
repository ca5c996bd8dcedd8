#pragma once

#include <cstdint>
#include <map>
#include <string_view>

namespace qdl::kill {

/// Plays the outing of `seed` in `sittings` runs of the app on the same saves. Each is killed at a random frame or
/// inside a step of one of its saves, or exits; after each, every file holds what its last save put there, and the
/// progress has not gone back. Adds to `endings` the sittings by the way they ended. Returns the number of faults
/// found, which it prints.
int playKillingOuting(std::uint64_t seed, int sittings, std::map<std::string_view, int>& endings);

} // namespace qdl::kill
