#pragma once

#include "core/codes.hpp"
#include "core/purse.hpp"
#include "fakes/printers.hpp"
#include "gameplay/direction.hpp"

// How a failed expectation shows the game's codes and amounts, in place of a dump of their bytes.

namespace qdl {

inline void PrintTo(AppCode code, std::ostream* out) {
    *out << spelling(code);
}

inline void PrintTo(ModeCode code, std::ostream* out) {
    *out << spelling(code);
}

inline void PrintTo(Direction direction, std::ostream* out) {
    *out << letterOf(direction);
}

inline void PrintTo(Currency currency, std::ostream* out) {
    *out << (currency == Currency::coin ? "coins" : "tokens");
}

inline void PrintTo(const Reward& reward, std::ostream* out) {
    *out << reward.amount << ' ';
    PrintTo(reward.currency, out);
}

inline void PrintTo(const Purse& purse, std::ostream* out) {
    *out << purse.coins << " coins and " << purse.tokens << " tokens";
}

} // namespace qdl
