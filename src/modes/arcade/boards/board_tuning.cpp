/*
 * Builds the rules of one game of boards from an incident number. plainGame supplies the common
 * tables, and boardTuning changes just what the incident alters, so a value left alone keeps its
 * plain setting or the default in the struct. Rows, types and prize lists are tied together by
 * position: a drawn type selects a prize list, and a draw from that list selects a reward row.
 */
#include "modes/arcade/boards/board_tuning.hpp"

namespace qdl {
namespace {

// The numbers follow the order of tReward and of the columns in each prize list, so a new row has
// to go in at the same place in all of them.
enum Row { coin = 1, pile, bag, token, chance, gem, bomb, miss };
enum Type { plainBoard = 1, richBoard, tokenBoard, gemBoard, mysteryBoard, bombBoard };

enum class Incident { goodLuck = 1, fragileRuins, redPower, hardTime, bomboards, hidingTreasure };

BoardTuning plainGame() {
    using enum Special;
    return {
        .terms = {.startChances = PickList::from(4, {4, 7, 2, 1, 1}),
                  .trChance = {11, 3, 1},
                  .tReward = {{coin_get, 4, 4},
                              {coinpile_get, 8, 8},
                              {bag_get, 2, 30, 0, PickList::from(0, {8, 2})},
                              {token_get, 0, 0, 1, PickList::from(0, {17, 2, 1})},
                              {chance_get},
                              {gem_get, 40, 10},
                              {bomb_get},
                              {nothing}},
                  .tabChanceIcon = 136},
        .types = {16, 12, 7, 2, 8, 5},
        .prizesOfType = {{11, 4, 2, 0, 5, 1, 0, 2},
                         {3, 11, 8, 0, 0, 0, 0, 3},
                         {0, 0, 0, 21, 0, 0, 0, 4},
                         {0, 0, 0, 0, 0, 10, 0, 15},
                         {5, 5, 3, 3, 2, 1, 2, 4},
                         {0, 0, 0, 0, 0, 0, 13, 12}},
    };
}

} // namespace

// A number outside the enum matches no case and yields the plain game, just as goodLuck does.
BoardTuning boardTuning(int incident) {
    BoardTuning game = plainGame();
    auto& rows = game.terms.tReward;
    switch (static_cast<Incident>(incident)) {
    case Incident::goodLuck: break;
    case Incident::fragileRuins:
        game.terms.chanceChange = -1;
        game.stocking.hasPlusRandom = true;
        game.hidingRate = 0.05;
        // Level 4 and above is already broken, so 15 boards in 50 start broken here, against 3 in
        // 50 by default.
        game.startCrack = PickList::from(0, {10, 12, 7, 6, 5, 5, 5});
        game.rBoardCrack = 0.9;
        game.prizesOfType[plainBoard] = {11, 5, 3, 0, 5, 1, 0, 0};
        game.prizesOfType[mysteryBoard] = {7, 6, 3, 3, 2, 1, 2, 1};
        rows[coin].bcoins = 10;
        rows[pile].bcoins = 14;
        rows[bag].bcoins = 11;
        break;
    case Incident::redPower:
        game.types = {4, 4, 35, 2, 3, 2};
        game.prizesOfType[tokenBoard] = {0, 0, 0, 15, 0, 0, 0, 10};
        rows[bag].rtokens = PickList::from(0, {7, 8});
        rows[token].rtokens = PickList::from(0, {7, 10, 3});
        break;
    case Incident::hardTime:
        game.terms.chanceChange = 3;
        game.stocking.hasPlusAlways = true;
        game.hidingRate = 0.3;
        // A fresh board needs four cracks, so breaking it takes 16 taps on average instead of 8.
        game.rBoardCrack = 0.25;
        game.types = {17, 12, 3, 1, 14, 3};
        rows[pile].bcoins = 6;
        rows[bag].bcoins = 1;
        break;
    case Incident::bomboards:
        game.terms.chanceChange = -2;
        game.stocking.hasPlusAlways = game.stocking.hasPlusRandom = true;
        game.hidingRate = 0.35;
        game.rBombTargets = {3, 9, 10, 5, 2, 1};
        game.types = {2, 3, 2, 1, 5, 37};
        game.prizesOfType[mysteryBoard] = {4, 5, 3, 3, 2, 1, 2, 5};
        game.prizesOfType[bombBoard] = {0, 0, 0, 0, 0, 0, 24, 1};
        break;
    case Incident::hidingTreasure:
        game.stocking.thinsAlways = true;
        // With nine boards in ten hidden, the game would otherwise be forfeited as soon as the few
        // visible ones were broken.
        game.isAllHidingGameover = false;
        game.hidingRate = 0.9;
        game.types = {4, 4, 3, 33, 3, 3};
        game.prizesOfType[gemBoard] = {0, 0, 0, 0, 0, 20, 0, 5};
        rows[gem].setCoins(20, 18);
        break;
    }
    return game;
}

} // namespace qdl
