#pragma once

#include "modes/arcade/chances.hpp"
#include "modes/arcade/payout.hpp"
#include "modes/arcade/terms.hpp"

namespace qdl {

class Actor;
class Random;
class TileMap;

/// One of the prize games. It has chances to spend, queues the prizes that they win, and is over a little while
/// after the last one. A constructor throws Error when the room is unfit for the game.
class ArcadeGame : public Owner {
public:
    virtual ~ArcadeGame() = default;

    /// One frame, also when the game is over.
    void update();
    /// A finger has come down on one of the game's sprites.
    virtual void press(const Actor& gadget) = 0;
    /// A finger has been lifted over one.
    virtual void lift(const Actor& /*gadget*/) {}

    bool isOver() const { return isOver_; }
    /// In the order won.
    const std::vector<Prize>& prizes() const { return RwdBunch_; }

protected:
    ArcadeGame(Play& game, ArcadeTerms terms);

    /// One frame until the game is over.
    virtual void rule() = 0;
    /// What goes on moving through the pay-out.
    virtual void animate() {}
    /// While it is not, the end count waits.
    virtual bool isAtRest() const { return true; }
    /// Shortly before the end: releases the prizes that still lie about.
    virtual void releaseWaiting() {}

    /// Frames until the end. It runs down only while no chance is left.
    int endCount() const { return cntPhase_; }
    void setEndCount(int frames) { cntPhase_ = frames; }

    const PrizeRow& prizeRow(int rwdPtn) const { return terms_.tReward[rwdPtn]; }
    /// The frame of the item sheet that shows the prize as a tile.
    int prizeFrame(int rwdPtn) const;
    /// Plays the prize's effect on `cell`. A chance flies to the icons from there, or from the screen point `source`.
    /// What a bomb does is the game's own business.
    void showReward(int rwdPtn, Cell cell, std::optional<Vec2> source = {});
    /// Shows the prize, and queues what it pays.
    void releaseReward(int rwdPtn, Cell cell);
    void queue(Prize prize) { RwdBunch_.push_back(prize); }

    /// An unseen sprite that takes the touches on the tile at `cell`. Throws Error when that is out of sight.
    Handle<Actor> addTouchTarget(Cell cell) const;
    /// A sprite that shows `frame` of the item sheet.
    Handle<Actor> addItem(Cell cell, int frame) const;

    Play& play;
    TileMap& map;
    Random& random;
    Chances chances;

private:
    void runEndCount();

    ArcadeTerms terms_;
    std::vector<Prize> RwdBunch_;   ///< The prizes that wait for the pay-out.
    int cntPhase_ = terms_.endWait; ///< The end count.
    bool isOver_ = false;
};

} // namespace qdl
