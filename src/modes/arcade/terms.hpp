#pragma once

#include "core/purse.hpp"
#include "modes/arcade/numbered.hpp"
#include "modes/common/pick_list.hpp"

namespace qdl {

/// What a prize looks and sounds like, and what it does besides paying.
enum class Special { coin_get, coinpile_get, bag_get, token_get, chance_get, gem_get, bomb_get, nothing };

struct PrizeRow {
    Special special = Special::nothing;
    int bcoins = 0;                         ///< Coins that are always paid.
    int rcoins = 0;                         ///< When above 0, from 1 to this many coins more.
    int tokens = 0;                         ///< Tokens that are always paid.
    PickList rtokens = PickList::always(0); ///< Tokens more.

    Purse draw(Random& random) const;
    void setCoins(int always, int upToMore);
    /// Whether it takes effect when it is won. The others can wait on show for the end of play.
    bool actsAtOnce() const;
};

/// What every arcade game lays down, after its incident has had its say.
struct ArcadeTerms {
    PickList startChances;
    int chanceChange = 0;       ///< The incident's gift or toll.
    PickList trChance;          ///< The size of a chance prize.
    Numbered<PrizeRow> tReward; ///< A row's number also picks its picture.
    int tabChanceIcon = 0;      ///< The frame of the item sheet that stands for one try.
    int endWait = 150;          ///< Frames from the last chance to the pay-out.
};

} // namespace qdl
