#pragma once

#include "drive/driver.hpp"
#include "platform/display/draw_list.hpp"
#include "soak/random_player.hpp"

namespace qdl::soak {

struct Outing;
struct Tally;

/// One run of an app, from its start to its exit or kill, watched for faults. Each is thrown as an Error.
class Sitting {
public:
    /// `trace` gets the moves and the console lines, and may be empty.
    Sitting(const Outing& outing, Random& whim, Tally& tally, Console::Sink trace);

    void play(long frames);
    /// Plays on until the scene is left, which shows that it is no dead end.
    void findWayOn();
    /// If a game is running, dawdles until it ends, which shows that it has not stalled.
    void loseInterest();

    drive::Driver& driver() { return driver_; }

private:
    drive::Simulation overheard(drive::Simulation simulation);
    void onConsoleLine(std::string_view line);
    void keepOn(const std::function<void()>& act, const std::function<bool()>& isDone, std::string_view fault);
    void move();
    void inspect();
    [[noreturn]] void fail(std::string_view fault) const;

    Tally& tally_;
    Console::Sink trace_;
    std::string complaint_; ///< A console line that tells of a fault which the game has survived.
    std::string scene_;
    int sceneChanges_ = 0;
    long sceneVisits_ = 0;
    long framesCounted_ = 0;
    long nextCloseLook_ = 0; ///< A frame number.
    DrawList picture_;
    drive::Driver driver_;
    RandomPlayer player_;
};

} // namespace qdl::soak
