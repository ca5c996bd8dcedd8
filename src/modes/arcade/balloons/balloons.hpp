#pragma once

#include "modes/arcade/arcade_game.hpp"
#include "modes/arcade/balloons/balloon_tuning.hpp"
#include "modes/arcade/balloons/carrier.hpp"
#include "modes/arcade/balloons/wind.hpp"

namespace qdl {

/// Balloons that drift round and round a room whose edges wrap. Each tap costs a chance and sends a prize to the
/// carrier, whose load is paid out at the end. A bomb sets off its neighbours.
class Balloons : public ArcadeGame {
public:
    Balloons(Play& game, BalloonTuning tuning);

    void press(const Actor& gadget) override;

private:
    static constexpr int edgePatience = 120; ///< Frames on the first row or column before a balloon jumps the seam.

    struct Balloon {
        Handle<Actor> sprite; ///< Hidden once it is popped or lost.
        int blnPtn = 1;       ///< Its kind.
        int rwdPtn = 1;       ///< Its prize row.
        int tries = 1;        ///< Taps left.
        Drift drift;
        int rotDir = 1;              ///< Its wobble, in degrees a frame.
        int teleport = edgePatience; ///< Frames left on the edge.
        bool isBombed = false;

        bool isFloating() const { return sprite->isVisible; }
        bool isFancy() const { return blnPtn >= fancyKinds.least; }
    };

    void rule() override;
    void animate() override { carrier_.carryCrate(); }
    void releaseWaiting() override { queue(carrier_.unload()); }

    void addBalloon(Cell marked);
    int drawPrize(int kind);
    void shoot(Balloon& balloon);
    void pop(Balloon& balloon, int rwdPtn);
    void setOff(Balloon& balloon, int explosionNumber);
    void release(const Balloon& balloon, int rwdPtn, int lead);
    void bombNeighbours(const Balloon& bomb);

    void blow(Balloon& balloon);
    void crossSeam(Balloon& balloon);
    void fetchStrays();

    BalloonTuning tuning_;
    Wind wind_;
    Carrier carrier_;
    std::vector<Balloon> pBalloon_; ///< The balloons. Never added to after the set-up, so references into it hold.
    int framesOfEmptySky_ = 0;
};

} // namespace qdl
