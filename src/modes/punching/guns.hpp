#pragma once

#include "modes/punching/tiers.hpp"

#include <array>

namespace qdl {
class Random;
}

namespace qdl::punch {

/// How fast a wave goes, or by how much a gun changes that.
struct Pace {
    int SpawnGap = 0;       ///< Frames between two bursts.
    Millis MoleSpeed = 0ms; ///< The time of a rise, and of a sinking.
    int MoleStay = 0;       ///< Frames that a target stays up.
};

/// The pace before the first change of guns.
inline constexpr Pace TimeBase{100, 150ms, 180};
/// Nothing goes faster than this.
inline constexpr Pace TimeCap{20, 45ms, 60};

/// The rhythm of the spawns. A gun fires its targets singly or in bursts, and gives way to another when it is empty.
class Guns {
public:
    explicit Guns(Random& random);

    const Pace& pace() const { return pace_; }

    /// One frame of the spawn clock. Returns whether a shot is due; a burst is a shot in each of several frames.
    bool tick();
    void restartClock() { spawnClock_ = 0; }
    void spendBullet() { --Bullets_.at(FormatGun_); }
    bool isEmpty() const { return Bullets_.at(FormatGun_) <= 0; }

    /// Draws a gun by the weights of `wave`, loads it, and sets its pace for `tier`.
    void switchGun(int wave, int tier);

private:
    Random& random_;
    std::size_t FormatGun_ = 0;           ///< The gun in use.
    std::array<int, gunCount> Bullets_{}; ///< Of each gun, which keeps them until its next turn.
    Pace pace_ = TimeBase;
    int spawnClock_ = 0; ///< Frames.
};

} // namespace qdl::punch
