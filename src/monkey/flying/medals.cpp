/*
 * Turns a run's score and difficulty into a medal, bonus coins and gems, in whole numbers
 * throughout, so that each division drops its fraction.
 */
#include "monkey/flying/medals.hpp"

#include <array>

namespace qdl {
namespace {

struct MedalRow {
    int threshold; ///< score at least
    int coins;
};

constexpr std::array<MedalRow, 5> medals{{{0, 0}, {15, 10}, {30, 40}, {50, 70}, {75, 125}}};
constexpr int crystal = 5;
constexpr int pointsPerGem = 100;

/// `TabBonusRate` in tenths, by difficulty, so that the products stay whole.
constexpr std::array<int, 4> bonusTenths{1, 2, 3, 4};

} // namespace

RunReward rewardFor(int score, int difficulty) {
    RunReward reward;
    // From the highest threshold down, so the first match is the best medal; this needs the rows
    // in rising order. A negative score matches none and keeps medal 1.
    for (int row = static_cast<int>(medals.size()); row >= 1; --row)
        if (score >= medals[static_cast<std::size_t>(row - 1)].threshold) {
            reward.medal = row;
            break;
        }
    int base = medals[static_cast<std::size_t>(reward.medal - 1)].coins;
    if (reward.medal == crystal) {
        reward.gems = score / pointsPerGem;
        base = medals[crystal - 1].coins + score / 10;
    }
    const int tenths = bonusTenths[static_cast<std::size_t>(difficulty >= 1 && difficulty <= 4 ? difficulty - 1 : 0)];
    // Score 52 at difficulty 3: silver's successor, medal 4, gives 70 + 15 + 21 = 106.
    reward.bonus = base + score * tenths / 10 + base * tenths / 10;
    return reward;
}

} // namespace qdl
