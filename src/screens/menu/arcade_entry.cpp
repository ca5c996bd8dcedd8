/*
 * Chooses, sells and starts the arcade game. The draw is made ahead and kept in GM, so the game
 * that is paid for is the one drawn earlier, and chooseArcadeGame() only reads it back.
 */
#include "screens/menu/arcade_entry.hpp"

#include "core/family.hpp"
#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/maps/level_request.hpp"
#include "screens/shop.hpp"

#include <algorithm>
#include <span>

namespace qdl {
namespace {

constexpr std::array acdSpecialMaps{9, 10, 11, 12, 13, 14, 15, 16}; ///< rooms for special occasions
constexpr double rAcdSpecialMap = 0;                                ///< the chance of one

} // namespace

void drawNextArcadeGame(const Context& context) {
    const std::span<const ArcadeRow> list = context.build.family().arcade;
    // The number of offered rows serves as the length of a prefix, so the offered rows must come
    // first in the table. With 3 of 5 offered, the draw is among the first 3.
    const auto offered = list.first(static_cast<std::size_t>(std::ranges::count_if(list, isOffered)));
    // The earlier choice in GM then stays as it is.
    if (offered.empty())
        return;
    GameModel& GM = context.GM;
    Random& random = context.platform.random;
    const ArcadeRow& game = random.pick(offered);
    GM.ArcadeMode = game.code;
    GM.ArcadeTheme = random.upTo(GM.Theme_Available);
    GM.indexArcadeMap = random.chance(rAcdSpecialMap) ? random.pick(acdSpecialMaps) : random.upTo(game.rooms);
}

void chooseArcadeGame(const Context& context) {
    const GameModel& GM = context.GM;
    handOver(context, arcadeRequest(context, GM.ArcadeMode, GM.indexArcadeMap, GM.ArcadeTheme));
}

bool enterArcade(const Context& context) {
    GameModel& GM = context.GM;
    context.log.logEvent("tap_arcade");
    // Payment comes first: a refusal leaves before any request is made, and the tokens logged
    // below are those left afterwards.
    if (!buyArcadeGame(context)) {
        GM.taud.playAny("impact");
        return false;
    }
    GM.taud.play("acdstart");
    chooseArcadeGame(context);
    context.log.logEvent("enter_arcade", {{"tokenLeft", GM.cur_currency.tokens}});
    crossFadeTo(context, GM.scngp);
    return true;
}

} // namespace qdl
