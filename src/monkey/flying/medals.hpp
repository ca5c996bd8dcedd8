#pragma once

namespace qdl {

/// What a run earns besides its score in coins.
struct RunReward {
    int medal = 1; ///< 1 none, 2 bronze, 3 silver, 4 gold, 5 crystal
    int bonus = 0; ///< coins
    int gems = 0;
};

/// For a run of `score` at difficulty 1 to 4.
RunReward rewardFor(int score, int difficulty);

} // namespace qdl
