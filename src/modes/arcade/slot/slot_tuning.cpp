/*
 * Builds the numbers that a room of slot machines runs on, for one incident. Every call starts
 * from a fresh plain game, and a case overwrites just the values that differ, so whatever it
 * leaves out keeps its plain value. Prizes and weights are tied by position, because a drawn
 * symbol serves as a row number.
 */
#include "modes/arcade/slot/slot_tuning.hpp"

namespace qdl {
namespace {

// Starts at 1 because the first weight of a plain PickList stands for 1. The order must match both
// the rows of tReward and the weights of symbols.
enum Row { coin = 1, pile, bag, token, chance, gem, bomb, miss };

enum class Incident { goodLuck = 1, freeMoreTries, lotsOfTokens, feelingLucky, bombTime, giveMeGems };

SlotTuning plainGame() {
    using enum Special;
    // In the bag's row, 10 and 40 pay 11 to 50 coins, and the weights 9 and 1 add a token in one
    // draw out of ten.
    return {
        .terms = {.startChances = PickList::from(3, {10, 4, 1}),
                  .trChance = {10, 4, 1},
                  .tReward = {{coin_get, 15, 5},
                              {coinpile_get, 20, 10},
                              {bag_get, 10, 40, 0, PickList::from(0, {9, 1})},
                              {token_get, 0, 0, 1, PickList::from(0, {7, 2, 1})},
                              {chance_get},
                              {gem_get, 20, 40},
                              {bomb_get},
                              {nothing}},
                  .tabChanceIcon = 133},
        .symbols = {9, 12, 5, 8, 7, 2, 4, 3},
    };
}

} // namespace

SlotTuning slotTuning(int incident) {
    SlotTuning game = plainGame();
    auto& rows = game.terms.tReward;
    switch (static_cast<Incident>(incident)) {
    case Incident::goodLuck: break;
    case Incident::freeMoreTries:
        game.terms.chanceChange = 3;
        game.symbols = {20, 6, 5, 6, 2, 1, 2, 8};
        game.nMaxExport = {3, 5};
        rows[coin].setCoins(8, 5);
        rows[pile].setCoins(13, 8);
        rows[bag].setCoins(5, 30);
        rows[gem].setCoins(25, 10);
        rows[token].rtokens = PickList::from(0, {14, 5, 1});
        break;
    case Incident::lotsOfTokens:
        game.symbols = {5, 3, 3, 26, 4, 2, 3, 4};
        rows[bag].tokens = 1;
        rows[token].rtokens = PickList::from(0, {6, 11, 2, 1});
        break;
    case Incident::feelingLucky:
        game.terms.trChance = {20, 5, 1};
        game.symbols = {4, 5, 6, 5, 26, 1, 1, 2};
        game.brokenRate = 0.05;
        game.nMaxExport = {4, 8};
        rows[chance].setCoins(1, 3);
        break;
    case Incident::bombTime:
        game.terms.chanceChange = 1;
        // A bomb has 13 of the 20 shares. The zeros keep coins, tokens and chances off the strip.
        game.symbols = {0, 2, 2, 0, 0, 1, 13, 2};
        game.brokenRate = 0.35;
        game.cdRoll = {5, 6};
        game.nMaxExport = {2, 2};
        break;
    case Incident::giveMeGems:
        game.terms.chanceChange = -1;
        // Counting from gem leaves just gems, bombs and misses, at 6, 1 and 3 in 10.
        game.symbols = PickList::from(gem, {6, 1, 3});
        game.stripLength = {3, 6};
        game.brokenRate = 0.1;
        game.cdRoll = {5, 8};
        game.nMaxExport = {1, 1};
        rows[gem].setCoins(50, 30);
        break;
    }
    return game;
}

} // namespace qdl
