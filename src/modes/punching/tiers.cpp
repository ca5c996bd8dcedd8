/*
 * A fixed table, ordered by first wave, turns a wave into a tier number, and that number into gun
 * weights and newcomers.
 */
#include "modes/punching/tiers.hpp"

#include <algorithm>

namespace qdl::punch {
namespace {

using enum Kind;

// clang-format off
constexpr std::array<Tier, tierCount> tiers{{
    { 1, {4, 3, 0, 0, 0}, {{{plain, 25}, {shy, 2}}}},
    { 4, {4, 2, 1, 0, 0}, {{{shy, 6}, {bunny, 2}}}},
    { 7, {3, 2, 2, 0, 0}, {{{bunny, 8}, {quick, 4}, {bomb, 3}, {ninja, 3}}}},
    {10, {4, 2, 1, 1, 0}, {{{shy, 2}, {quick, 2}, {sleepy, 3}}}},
    {13, {3, 2, 2, 2, 0}, {{{ninja, 4}, {bomb, 1}, {quick, 2}}}},
    {17, {3, 2, 2, 1, 1}, {{{ninja, 2}, {quick, 4}, {miner, 3}, {sleepy, 2}}}},
    {21, {3, 3, 2, 1, 1}, {{{miner, 4}, {bomb, 2}, {viking, 1}}}},
    {25, {3, 3, 2, 2, 1}, {{{viking, 2}, {bunny, 5}}}},
    {30, {3, 2, 2, 2, 2}, {{{shy, 2}, {bomb, 2}}}},
    {35, {3, 3, 3, 3, 2}, {{{viking, 2}, {bomb, 2}}}},
}};
// clang-format on

} // namespace

// The 0 that tierOfWave gives before wave 1 is out of range here, and `at` throws.
const Tier& tierNumber(int number) {
    return tiers.at(number - 1);
}

// Counts the tiers that have begun: for wave 5 the first larger threshold is 7, at index 2, so the
// tier is 2.
int tierOfWave(int wave) {
    return static_cast<int>(std::ranges::upper_bound(tiers, wave, {}, &Tier::WaveThreshold) - tiers.begin());
}

} // namespace qdl::punch
