/*
 * Holds two fixed sets of rewards and draws from them at random. Each has a chart of 28 days, read
 * by day number, and odds for the cards and the gifts. A draw first settles the currency by chance
 * and then picks an amount from that currency's list. `rewardTable` chooses the set by the app's
 * family.
 */
#include "framework/rewards/reward_tables.hpp"

#include "core/family.hpp"
#include "framework/ui/theme.hpp"
#include "platform/base/random.hpp"

namespace qdl {
namespace {

constexpr Reward coins(int amount) {
    return {Currency::coin, amount};
}

constexpr Reward tokens(int amount) {
    return {Currency::token, amount};
}

// Repeats serve as weights: of ten entries, five are 2, four are 3 and one is 5. Adding or
// removing an entry shifts the odds of all the others.
constexpr std::array cardTokens{2, 2, 2, 2, 2, 3, 3, 3, 3, 5};

constexpr std::array usualCardCoins{25, 25, 35, 35, 35, 35, 50, 50, 75};
// Of these 28 entries 16 are 8 or 9, while 25 stands there once, as the rare big gift.
constexpr std::array usualBonusCoins{8, 8, 8,  8,  8,  8,  8,  8,  9,  9,  9,  9,  9,  9,
                                     9, 9, 10, 10, 10, 10, 10, 11, 11, 12, 13, 14, 15, 25};
constexpr std::array usualBonusTokens{1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3};

constexpr std::array flyingCardCoins{75, 75, 100, 100, 100, 100, 125, 125, 150, 200};
constexpr std::array flyingBonusCoins{10, 10, 10, 10, 10, 10, 10, 10, 15, 15, 15, 15, 15, 15,
                                      15, 15, 20, 20, 20, 20, 20, 25, 25, 30, 35, 40, 35, 50};
constexpr std::array flyingBonusGems{1, 1, 1, 1, 1, 1, 1, 1, 2, 3};

// A week a line.
// clang-format off
constexpr RewardTable usualRewards{
    .chart = {coins(25), coins(35), tokens(5),  coins(50),  coins(75),  coins(100), tokens(10),
              coins(35), coins(50), tokens(7),  coins(75),  coins(100), coins(125), tokens(12),
              coins(45), coins(65), tokens(9),  coins(100), coins(125), coins(150), tokens(14),
              coins(55), coins(80), tokens(12), coins(125), coins(150), coins(175), tokens(16)},
    .card = {6.0 / 9, usualCardCoins, cardTokens},
    .bonus = {0.08, usualBonusCoins, usualBonusTokens},
    .tokenColor = {1, 0.45, 0.45}}; // Light enough to be read on the dark cards.

// The first number in `card` and `bonus` is the chance of tokens. At 2/9, six cards hold tokens
// 1.3 times on average, against 4 times at the 6/9 of the usual table. This table also sets a
// token colour for the cards, where the usual one keeps the default of `RewardTable`.
constexpr RewardTable flyingRewards{
    .chart = {coins(100), coins(125), tokens(2),  coins(150), coins(200), coins(300),  tokens(5),
              coins(125), coins(175), tokens(5),  coins(250), coins(400), coins(600),  tokens(10),
              coins(150), coins(225), tokens(8),  coins(350), coins(600), coins(900),  tokens(16),
              coins(175), coins(275), tokens(12), coins(450), coins(800), coins(1500), tokens(22)},
    .card = {2.0 / 9, flyingCardCoins, cardTokens},
    .bonus = {0.1, flyingBonusCoins, flyingBonusGems},
    .tokenColor = {0.75, 0.9, 1},
    .cardTokenColor = {0.65, 0.8, 1}};
// clang-format on

} // namespace

// As the currency is settled first, the length of one list has no effect on how often the other is
// used: gifts of the usual table are tokens in 8 of 100 draws, however many coin entries there
// are.
Reward RewardOdds::draw(Random& random) const {
    if (random.chance(tokenChance))
        return {Currency::token, random.pick(tokens)};
    return {Currency::coin, random.pick(coins)};
}

Color RewardTable::colorOf(Reward reward) const {
    return reward.currency == Currency::coin ? theme::yellow : tokenColor;
}

Color RewardTable::cardColorOf(Reward reward) const {
    return reward.currency == Currency::coin ? theme::yellow : cardTokenColor;
}

// A family whose set is not `flying` gets the usual one. Both tables are constants that last as
// long as the program, so the reference may be kept.
const RewardTable& rewardTable(AppCode master) {
    return familyOf(master).rewards == RewardSet::flying ? flyingRewards : usualRewards;
}

} // namespace qdl
