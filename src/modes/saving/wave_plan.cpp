#include "modes/saving/wave_plan.hpp"

#include "platform/base/random.hpp"

#include <algorithm>
#include <array>

namespace qdl {
namespace {

/// A stretch of waves that are equally hard. Odds are one in so many; 0 is never.
struct Tier {
    int WaveThreshold; ///< Its first wave.
    int kinds;         ///< How many of `WaveKind` are open.
    int levels;
    int bombOdds;
    int mostBombs;
    int bombSizeLimit;
    int formationOdds;
    int formations; ///< How many of `Formation` are open.
    int fiveGroupOdds;
    int largeCountOdds;
};

// clang-format off
constexpr std::array<Tier, 7> tiers{{
    // wave  kinds     bombs      formations  five groups, large
    { 1,     2, 1,     0, 0, 1,   0, 0,       0, 0},
    { 7,     3, 2,     5, 1, 1,   0, 0,       0, 0},
    {10,     4, 2,     5, 2, 2,   5, 2,       0, 0},
    {13,     5, 2,     4, 3, 2,   4, 4,       0, 0},
    {17,     6, 3,     3, 4, 3,   3, 6,       4, 5},
    {20,     7, 3,     2, 5, 3,   2, 8,       3, 4},
    {25,     9, 3,     2, 5, 3,   2, 8,       3, 4},
}};
// clang-format on

/// A wave's `countBase` is its number and `more`, up to `most`.
struct Growth {
    int more;
    int most;

    int at(int wave) const { return std::min(wave + more, most); }
};

constexpr Growth usualCount{5, 60};
constexpr Growth largeCount{20, 100};

constexpr int formationsOfFiveGroups = 4;

const Tier& tierOf(int wave) {
    return *std::prev(std::ranges::upper_bound(tiers, std::max(wave, 1), {}, &Tier::WaveThreshold));
}

template <class Enum>
Enum amongFirst(int count, Random& random) {
    return static_cast<Enum>(random.whole(0, count - 1));
}

} // namespace

WavePlan planWave(int wave, Random& random) {
    const Tier& tier = tierOf(wave);
    WavePlan plan{.bombSizeLimit = tier.bombSizeLimit};
    plan.kind = amongFirst<WaveKind>(tier.kinds, random);
    plan.level = random.upTo(tier.levels);
    plan.countBase = (random.oneIn(tier.largeCountOdds) ? largeCount : usualCount).at(wave);
    if (random.oneIn(tier.bombOdds))
        plan.bombBudget = random.upTo(tier.mostBombs);

    plan.isFiveGroups = random.oneIn(tier.fiveGroupOdds);
    if (plan.isFiveGroups)
        plan.formation = amongFirst<Formation>(formationsOfFiveGroups, random);
    else if (random.oneIn(tier.formationOdds))
        plan.formation = amongFirst<Formation>(tier.formations, random);
    return plan;
}

} // namespace qdl
