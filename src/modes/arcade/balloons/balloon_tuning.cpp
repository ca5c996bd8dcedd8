/*
 * Builds the numbers for a balloon game: a plain set first, then the changes that the drawn
 * incident makes to it. What an incident leaves alone keeps its plain value.
 */
#include "modes/arcade/balloons/balloon_tuning.hpp"

namespace qdl {
namespace {

// One-based, in the order of `tReward`. The entries of a prize list follow the same order, so a
// new row must be added to all of them.
enum Row { coin = 1, token, chance, gem, bomb, miss };
// One-based indices into `prizesOfKind`. The plain game has a seventh list, which serves the fancy
// kinds 7 to 10.
enum Kind { coinBalloon = 1, tokenBalloon, chanceBalloon, gemBalloon, mysteryBalloon, bombBalloon };

enum class Incident { goodLuck = 1, strongWind, wavyTokens, noReturn, floatingBombs, fancyBalloons };

BalloonTuning plainGame() {
    using enum Special;
    return {
        .terms = {.startChances = PickList::from(10, {1, 1, 7, 3, 2, 1}),
                  .trChance = {25, 4, 1},
                  .tReward = {{coin_get, 0, 7},
                              {token_get, 0, 0, 1, PickList::from(0, {9, 1})},
                              {chance_get},
                              {gem_get, 35, 20},
                              {bomb_get},
                              {nothing}},
                  .tabChanceIcon = 135},
        .kinds = {30, 4, 6, 2, 5, 3},
        .prizesOfKind = {{9, 0, 0, 0, 0, 1},
                         {0, 6, 0, 0, 0, 4},
                         {0, 0, 7, 0, 0, 3},
                         {0, 0, 0, 6, 0, 4},
                         {36, 4, 3, 2, 3, 2},
                         {0, 0, 0, 0, 7, 3},
                         {0, 0, 0, 3, 0, 7}},
    };
}

} // namespace

// An incident number without a case falls through the switch and gets the plain game.
BalloonTuning balloonTuning(int incident) {
    BalloonTuning game = plainGame();
    auto& rows = game.terms.tReward;
    switch (static_cast<Incident>(incident)) {
    case Incident::goodLuck: break;
    case Incident::strongWind:
        game.terms.trChance = {27, 2, 1};
        game.kinds = {15, 3, 25, 2, 2, 3};
        game.windStrength = 1.75;
        break;
    case Incident::wavyTokens:
        game.kinds = {10, 25, 5, 2, 5, 3};
        game.prizesOfKind[tokenBalloon] = {0, 4, 0, 0, 0, 6};
        game.prizesOfKind[mysteryBalloon] = {30, 10, 3, 2, 3, 2};
        game.isBlnSwayON = true;
        game.mixedSwayRate = 0.5;
        rows[token].rtokens = PickList::always(0);
        break;
    case Incident::noReturn:
        game.terms.chanceChange = 5;
        game.stocking = {.keepRate = 0.75, .hasPlusAlways = true, .hasPlusRandom = true};
        // The wind reads this too: it then refuses to be still and starts the balloons upwind,
        // since they are hidden on reaching the first row or column.
        game.isBlnAutoDestroyON = true;
        game.evenSpeedRate = 0.5;
        break;
    case Incident::floatingBombs:
        game.stocking = {.keepRate = 0.5, .hasPlusRandom = true};
        game.kinds = {10, 4, 6, 2, 5, 25};
        game.prizesOfKind[mysteryBalloon] = {30, 3, 3, 2, 10, 2};
        break;
    case Incident::fancyBalloons:
        game.terms.chanceChange = -3;
        game.stocking = {.hasPlusAlways = true, .hasPlusRandom = true};
        game.fillRate = game.fancyRate = 0.33;
        // Ten entries instead of six let the kind draw itself yield the fancy kinds, on top of
        // those from `fancyRate`.
        game.kinds = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        game.prizesOfKind[gemBalloon] = {0, 0, 0, 3, 0, 7};
        rows[gem].bcoins = 27;
        break;
    }
    return game;
}

} // namespace qdl
