#pragma once

#include <array>

namespace qdl {

enum class PreyKind { ordinary, elite, bomb };

inline constexpr std::array preyKinds{PreyKind::ordinary, PreyKind::elite, PreyKind::bomb};

/// How hard the hunt is. The sheep grow faster and warier with the score.
struct HuntLevel {
    int number = 1;
    std::array<int, preyKinds.size()> limits{}; ///< No more sheep of a kind come while there are this many.
    int sightLength = 0;                        ///< Cells ahead.
    int sightWidth = 0;                         ///< Cells to either side.
    double commandRate = 0;                     ///< The chance that a sheep looks for a turn mark when it may.
    double sleepRate = 0;                       ///< The chance that a new ordinary sheep is soon to fall asleep.

    int limit(PreyKind kind) const { return limits.at(static_cast<std::size_t>(kind)); }
};

const HuntLevel& huntLevel(int score);

} // namespace qdl
