#pragma once

#include "core/gm/run_state.hpp"
#include "platform/display/text.hpp"
#include "platform/tilemap/grid.hpp"

#include <vector>

namespace qdl {

class Play;

/// Winnings that wait on a cell for the pay-out.
struct Prize {
    Purse amount;
    Cell cell;
};

/// The end of an arcade game: the prizes fly into the purse piece by piece, an alert sums them up, and closing it
/// ends the game.
class Payout {
public:
    /// Puts up the purse's counters and a label on each heap of coins.
    Payout(Play& play, std::vector<Prize> prizes);

    /// One frame.
    void arcadePayout();

private:
    Handle<Text> addCounter(Currency currency, Vec2 at) const;
    void addLabel(const Prize& prize) const;
    bool isPending() const;
    void trickle(Prize& prize, Currency currency);
    void sendPiece(Currency currency, Cell from) const;
    void close();
    void celebrate() const;

    Play& play_;
    std::vector<Prize> RwdBunch_; ///< What has not left yet.
    Handle<Text> tcoin_;          ///< The coin counter.
    Handle<Text> ttoken_;         ///< The token counter.
    Purse totalEarn_;             ///< What has left.
    int idleFrames_ = 0;          ///< Since the last piece left.
    MessageTrigger acdTriggerFinish_;
};

} // namespace qdl
