#pragma once

#include "gameplay/mode.hpp"

namespace qdl {

/// The escape mode has only its tap so far: the player leaps at the target and strikes it. A wolf scores, a sheep is
/// a fault, and a bomb puts the player out of the game.
class Escape : public Mode {
public:
    static constexpr ModeTuning tuning{
        .world = {.sortResolution = 10},
        .opening = {.showsPrompt = true, .startsAtOnce = true},
        .TabSpeedPlayer = 250ms,
        .eatsOnce = true,
        .tapsWolves = true,
    };

    using Mode::Mode;

    void onActorMade(Actor& actor, ObjectKind kind) override;
    bool tap(Actor& target, const Touch& touch) override;
};

} // namespace qdl
