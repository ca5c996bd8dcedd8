#include "screens/menu/arcade_entry.hpp"

#include "core/sheep_arcade.hpp"
#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/maps/level_request.hpp"
#include "screens/shop.hpp"

namespace qdl {
namespace {

constexpr std::array acdSpecialMaps{9, 10, 11, 12, 13, 14, 15, 16}; ///< rooms for special occasions
constexpr double rAcdSpecialMap = 0;                                ///< the chance of one

} // namespace

void drawNextArcadeGame(const Context& context) {
    GameModel& GM = context.GM;
    Random& random = context.platform.random;
    GM.ArcadeMode = random.pick(arcadeGames);
    GM.ArcadeTheme = random.upTo(GM.Theme_Available);
    const int acdMaps = arcadeRow(GM.ArcadeMode).rooms;
    GM.indexArcadeMap = random.chance(rAcdSpecialMap) ? random.pick(acdSpecialMaps) : random.upTo(acdMaps);
}

void chooseArcadeGame(const Context& context) {
    const GameModel& GM = context.GM;
    handOver(context, arcadeRequest(context, GM.ArcadeMode, GM.indexArcadeMap, GM.ArcadeTheme));
}

bool enterArcade(const Context& context) {
    GameModel& GM = context.GM;
    context.log.logEvent("tap_arcade");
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
