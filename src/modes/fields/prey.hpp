#pragma once

#include "gameplay/direction.hpp"
#include "platform/time/millis.hpp"

#include <optional>

namespace qdl {

class Actor;
class Play;
struct HuntLevel;

/// Whether one who faces `facing` sees what lies `offset` cells away from it.
bool sees(Cell offset, Direction facing, const HuntLevel& level);

/// The mind of a hunted sheep: it wanders by the turn marks, runs from the wolf, and may faint or fall asleep.
class Prey {
public:
    /// What a sheep is told at each of its turns.
    struct Turn {
        Play& play;
        Actor& sheep;
        const HuntLevel& level;
        std::optional<Cell> threat; ///< Where the wolf is, unless it is hidden or this sheep does not fear it.
    };

    bool willCharge = false; ///< Its first flight is a very fast one.
    int cntSleep = 0;        ///< Calm turns until it falls asleep; 0 is never.

    void act(const Turn& turn);

private:
    void readTurnMark(const Turn& turn);
    void panic(const Turn& turn, Direction towardsWolf);
    void move(const Turn& turn);
    void faint(const Turn& turn);
    void tire(const Turn& turn);

    int cntCmd_ = 0;   ///< Turns since it last looked for a turn mark.
    int cntPanic_ = 0; ///< Turns of panic left.
    Millis mvspdPanic_ = 0ms;
    bool willFaint_ = false; ///< When its panic is over.
    bool isDown_ = false;    ///< Asleep or fainted, which lasts until it is eaten.
};

} // namespace qdl
