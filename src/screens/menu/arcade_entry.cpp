#include "screens/menu/arcade_entry.hpp"

#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/maps/level_request.hpp"
#include "screens/shop.hpp"

#include <span>

namespace qdl {
namespace {

using enum ModeCode;

constexpr std::array tArcadeCodes{ASlt, AGsp, ABln, APaw, ACnn, ARlt, ADic, AGsr, AMch, ACch};
constexpr std::size_t acdModes = 4; ///< how many of those have rules

constexpr int acdMaps = 8;                                          ///< ordinary rooms of each game
constexpr std::array acdSpecialMaps{9, 10, 11, 12, 13, 14, 15, 16}; ///< rooms for special occasions
constexpr double rAcdSpecialMap = 0;                                ///< the chance of one

} // namespace

void drawNextArcadeGame(const Context& context) {
    GameModel& GM = context.GM;
    Random& random = context.platform.random;
    GM.ArcadeMode = random.pick(std::span(tArcadeCodes).first(acdModes));
    GM.ArcadeTheme = random.upTo(GM.Theme_Available);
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
