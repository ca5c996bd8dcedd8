/*
 * Holds the usual daily chart and chance rewards, and draws a reward in two steps: first the
 * currency by `tokenChance`, then an amount from that currency's list.
 */
#include "core/reward_table.hpp"

#include "platform/base/random.hpp"

namespace qdl {
namespace {

// Repeats are the weights: of the ten entries five are 2, four are 3 and one is 5, so 5 comes in a
// tenth of the token draws.
constexpr std::array cardTokens{2, 2, 2, 2, 2, 3, 3, 3, 3, 5};
constexpr std::array cardCoins{25, 25, 35, 35, 35, 35, 50, 50, 75};
constexpr std::array bonusCoins{8, 8, 8,  8,  8,  8,  8,  8,  9,  9,  9,  9,  9,  9,
                                9, 9, 10, 10, 10, 10, 10, 11, 11, 12, 13, 14, 15, 25};
constexpr std::array bonusTokens{1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3};

} // namespace

// A week a line.
// clang-format off
constexpr RewardTable usualRewards{
    .chart = {coins(25), coins(35), tokens(5),  coins(50),  coins(75),  coins(100), tokens(10),
              coins(35), coins(50), tokens(7),  coins(75),  coins(100), coins(125), tokens(12),
              coins(45), coins(65), tokens(9),  coins(100), coins(125), coins(150), tokens(14),
              coins(55), coins(80), tokens(12), coins(125), coins(150), coins(175), tokens(16)},
    .card = {6.0 / 9, cardCoins, cardTokens},
    .bonus = {0.08, bonusCoins, bonusTokens},
    .tokenColor = {1, 0.45, 0.45}}; // Light enough to be read on the dark cards.
// clang-format on

Reward RewardOdds::draw(Random& random) const {
    // On a usual card this holds in 6 of 9 draws, so 5 tokens come in 6/9 x 1/10, one card in 15.
    if (random.chance(tokenChance))
        return {Currency::token, random.pick(tokens)};
    return {Currency::coin, random.pick(coins)};
}

} // namespace qdl
