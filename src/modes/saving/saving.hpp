#pragma once

#include "gameplay/mode.hpp"
#include "modes/saving/monkeys.hpp"
#include "modes/saving/waves.hpp"
#include "modes/sheep_signs.hpp"

namespace qdl {

/// The saving mode: waves of sheep and wolves cross the field from the right, and the player taps the wolves.
/// A sheep that gets home scores; a sheep that is eaten and a wolf that gets through are fails.
class Saving : public Mode {
public:
    static constexpr ModeTuning tuning{
        .world = {.sortResolution = 10},
        .opening = {.startsAtOnce = true},
        .TabPopCoinRate = 7.5,
        .TabCDEat = 40,
        .eatsOnce = true,
        .tapsSheep = true,
        .tapsWolves = true,
        .readouts = {.score = signs::melons, .indicator = signs::wolves},
    };

    using Mode::Mode;

    void setUp() override;
    void rule() override;
    bool tap(Actor& target, const Touch& touch) override;

private:
    /// These return whether the actor leaves the game.
    bool updateSheep(Actor& sheep);
    bool updateWolf(Actor& wolf);

    void walk(Actor& actor);
    void meetSheep(Actor& wolf);
    void score(Actor& actor, int points, int rewardChecks);
    void fail(Actor& actor, Vec2 markOffset = {});
    void tapSheep(Actor& sheep);
    void tapWolf(Actor& wolf);

    std::optional<Monkeys> monkeys_;
    Waves waves_{play};
};

} // namespace qdl
