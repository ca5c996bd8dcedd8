#pragma once

#include "platform/base/geometry.hpp"

#include <map>
#include <string_view>

namespace qdl {
class Random;
namespace drive {
class Driver;
} // namespace drive
} // namespace qdl

namespace qdl::soak {

/// Does to a running app whatever a person can do, at any moment and without a plan.
class RandomPlayer {
public:
    RandomPlayer(drive::Driver& driver, Random& whim) : driver_(driver), whim_(whim) {}

    /// Makes one move, lets a little time pass, and returns the move's name.
    std::string_view makeMove();
    /// Swipes once and looks away for a while. Doing nothing at all would leave a racer waiting at a fence for ever.
    void dawdle();

private:
    struct Move;

    const Move& chooseMove();

    void pressOn();
    void tapButton();
    void tapSprite();
    void tapAnywhere();
    void doubleTap();
    void tapTwoAtOnce();
    void holdOrLetGo();
    void drag();
    void swipe();
    void pressKey();
    void turnWheel();
    void type();
    void suspend();
    void changeDate();
    void linger();

    Vec2 anywhere();
    /// These fall back on any place when there is no such thing.
    Vec2 anyButton();
    Vec2 anySprite();
    Vec2 anyTarget();

    drive::Driver& driver_;
    Random& whim_;
    std::map<int, Vec2> heldFingers_; ///< They stay down through other moves and changes of scene.
};

} // namespace qdl::soak
