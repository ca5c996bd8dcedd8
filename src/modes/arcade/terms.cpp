/*
 * Draws what a prize row pays and tells which rows take effect at once.
 */
#include "modes/arcade/terms.hpp"

namespace qdl {

// The test keeps an empty range out of the draw, so a row without extra coins pays exactly bcoins.
Purse PrizeRow::draw(Random& random) const {
    return {.coins = bcoins + (rcoins > 0 ? random.upTo(rcoins) : 0), .tokens = tokens + rtokens.draw(random)};
}

void PrizeRow::setCoins(int always, int upToMore) {
    bcoins = always;
    rcoins = upToMore;
}

bool PrizeRow::actsAtOnce() const {
    return special == Special::chance_get || special == Special::bomb_get || special == Special::nothing;
}

} // namespace qdl
