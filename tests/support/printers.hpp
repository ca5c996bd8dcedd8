/*
 * Writes the game's value types as short, readable text for GoogleTest, which finds a PrintTo by
 * argument-dependent lookup; the overloads therefore have to stand in the namespace of the types
 * they print. The larger ones build on the smaller: a reward hands its currency on, and a play
 * request its tile set. They are inline because several test sources include them.
 */
#pragma once

#include "core/codes.hpp"
#include "core/gm/run_state.hpp"
#include "core/play_request.hpp"
#include "core/purse.hpp"
#include "fakes/printers.hpp"
#include "framework/local_boards.hpp"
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

// Whatever is not a coin prints as tokens, so a further currency would need a case of its own
// here.
inline void PrintTo(Currency currency, std::ostream* out) {
    *out << (currency == Currency::coin ? "coins" : "tokens");
}

// An amount of 5 in coins reads `5 coins`.
inline void PrintTo(const Reward& reward, std::ostream* out) {
    *out << reward.amount << ' ';
    PrintTo(reward.currency, out);
}

inline void PrintTo(const Purse& purse, std::ostream* out) {
    *out << purse.coins << " coins and " << purse.tokens << " tokens";
}

inline void PrintTo(const TileThemes& themes, std::ostream* out) {
    *out << fmt::format("tiles {}/{}/{}", themes.world, themes.props, themes.items);
}

inline void PrintTo(const BoardRow& row, std::ostream* out) {
    *out << fmt::format("\"{}\" {}", row.name, row.score);
}

// Mode and level are optional independently of each other: level 3 without a mode reads `quick
// start in a random mode at level 3`.
inline void PrintTo(const QuickStart& start, std::ostream* out) {
    *out << "quick start in " << (start.AQStartMode ? spelling(*start.AQStartMode) : "a random mode") << " at "
         << (start.AQStartLevel ? fmt::format("level {}", *start.AQStartLevel) : "a random level");
}

inline void PrintTo(const PlayRequest& request, std::ostream* out) {
    *out << fmt::format("{} level {} (theme {}, level {} in it){} from \"{}\" with ", spelling(request.mode),
                        request.level, request.theme, request.levelInTheme, request.isRoom ? ", a room," : "",
                        request.map);
    PrintTo(request.tileSet, out);
}

} // namespace qdl
