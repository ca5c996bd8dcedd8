#pragma once

#include "modes/saving/wave_plan.hpp"
#include "platform/time/millis.hpp"
#include "rules/wolves.hpp"

namespace qdl {

class Actor;
class Play;

struct WaveUnit {
    std::optional<WolfType> wolf; ///< Without it, a sheep.
    int bombSize = 0;             ///< From 1 to 3 for a bomb sheep.
    bool lame = false;            ///< For a sheep with a gait of its own. No kind of wave brings one.
};

/// The odds, one in so many, that a unit is swapped for another; 0 is never. The first that fires counts.
struct SwapOdds {
    int sheep = 0;
    int bomb = 0;
    int disguise = 0;
    int secondDisguise = 0;
    int white = 0;
    int boss = 0;
};

/// Puts the units of one wave on the field.
class WaveSpawner {
public:
    /// Before the first wave, `wave` is 0.
    WaveSpawner(Play& play, int wave);

    WavePlan plan;
    SwapOdds swaps;
    bool SpeedEqual = false; ///< New units all take exactly the sheep's step time, and so keep their places.

    /// The step time of this wave's sheep.
    Millis cspd_shp() const { return cspd_shp_; }

    /// Makes `count` units, unless the game is over.
    void genYketWave(WaveUnit unit, int count, std::optional<Formation> formation = {});

private:
    WaveUnit swapped(WaveUnit unit) const;
    void makeSheep(Cell cell, const WaveUnit& unit) const;
    void makeWolf(Cell cell, WolfType type) const;
    Millis stepTime(double ratio) const;

    Play& play_;
    Millis cspd_shp_;
};

} // namespace qdl
