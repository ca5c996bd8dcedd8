#pragma once

#include "modes/saving/formations.hpp"

namespace qdl {

/// In the order in which the tiers open them.
enum class WaveKind { wolves, chasing, mix, disguise, redwolves, whitewolves, bomb, bosswolves, sheep };

/// What chance has decided for one wave.
struct WavePlan {
    WaveKind kind = WaveKind::wolves;
    int level = 1;     ///< The strength of the kind, from 1 to 3.
    int countBase = 0; ///< What the larger kinds' numbers of units start from.
    std::optional<Formation> formation;
    bool isFiveGroups = false; ///< Five small groups of wolves come in place of the kind.
    int bombBudget = 0;        ///< Small bomb sheep that may still be slipped in.
    int bombSizeLimit = 1;
};

/// Waves count from 1.
WavePlan planWave(int wave, Random& random);

} // namespace qdl
