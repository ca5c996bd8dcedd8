#pragma once

#include "gameplay/mode.hpp"
#include "gameplay/state.hpp"
#include "gameplay/steps/chain.hpp"
#include "modes/sheep_signs.hpp"

namespace qdl {

/// The snake mode: the player's sheep walks on and on, and each sleeping sheep that it reaches falls in behind it.
/// A wall or its own chain ends the run.
class Snake : public Mode {
public:
    static constexpr ModeTuning tuning{
        .opening = {.showsPrompt = true, .aimTime = 1100ms},
        .TabPopCoinRate = 2,
        .TabSheepLayer = 4,
        .TabStartSheep = 3,
        .TabSpeedPlayer = 275ms,
        .readouts = {.score = signs::sheep},
    };

    using Mode::Mode;

    void setUp() override;
    void rule() override;

private:
    void placeHead();
    Actor& placeLooseSheep();
    void placeGuests();
    void steer(Actor& head);
    void catchSheep(const Actor& head);
    void join(const Handle<Actor>& sheep);
    void reward(const Actor& head);
    void replaceCaughtSheep();
    void testChain(Actor& head);
    void pileUp();

    Chain chain_{play};
    Actors allflwr_; ///< Every sheep of this game, loose or following.
};

} // namespace qdl
