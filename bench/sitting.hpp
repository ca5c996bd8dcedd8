#pragma once

#include "platform/base/random.hpp"
#include "support/start_game.hpp"

namespace qdl::bench {

/// Those in the table of modes that have rules and levels.
std::vector<ModeCode> playedModes();
/// The rooms of an arcade game, or a dozen levels of a mode, spread from its first to its last.
std::vector<GameChoice> gamesOf(ModeCode mode);

/// One run of the master app, in which a restless player without a plan plays whatever it is given.
class Sitting {
public:
    Sitting();

    drive::Driver& driver() { return driver_; }
    /// Whether a game has begun and is not over.
    bool isPlaying();

    /// At most `limit` of play, the screen that follows it, and the menu. That passes straight on to a retry of a
    /// level made of areas, which is the longest change of scene that there is.
    void play(const GameChoice& choice, Millis limit);

private:
    bool isGameOn();
    void fidget();
    void tapSomeSprite();
    void leaveGame();

    drive::Driver driver_;
    Random whim_{1};
    int earlierArcadeGames_ = 0;
};

} // namespace qdl::bench
