#pragma once

#include "modes/saving/wave_spawner.hpp"
#include "platform/base/owner.hpp"

namespace qdl {

/// The clock of the waves, and what each kind of wave brings.
class Waves : public Owner {
public:
    explicit Waves(Play& play) : play_(play) {}

    /// One frame of the clock. Returns whether a wave has started.
    bool update();
    /// The step time of the current wave's sheep.
    Millis cspd_shp() const { return wave_->cspd_shp(); }

private:
    void startWave();
    void sendFiveGroups();
    void sendLater(WaveKind kind, Millis delay);
    void send(WaveKind kind);
    void sendWolves();
    void sendMix();
    void sendDisguised();
    void sendSheep();

    /// A number of units: `base` and a roll of a die with `sides`.
    struct Count {
        int base = 0;
        int sides = 0;
    };
    /// Rolls the one of `counts` that goes with the wave's level.
    int byLevel(std::initializer_list<Count> counts) const;

    Play& play_;
    int cntWave_ = 90;                                         ///< Frames until the next wave.
    std::optional<WaveSpawner> wave_{std::in_place, play_, 0}; ///< Never empty: made anew for each wave.
};

} // namespace qdl
