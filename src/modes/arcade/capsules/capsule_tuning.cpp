/*
 * Builds the rules of one game of capsules from an incident number: a common base from plainGame,
 * then the changes of that incident. A drawn type selects a list in prizesOfType, and a draw from
 * that list selects a row of tReward, so the enums, the lists and the rows have to keep the same
 * order.
 */
#include "modes/arcade/capsules/capsule_tuning.hpp"

namespace qdl {
namespace {

// These numbers belong to this game alone: bag is 1 here but 3 among the boards, so prize lists
// cannot be carried over between the two.
enum Row { bag = 1, token, chance, gem, bomb, miss };
enum Type { bagCapsule = 1, tokenCapsule, chanceCapsule, gemCapsule, mysteryCapsule, bombCapsule };

enum class Incident { goodLuck = 1, giveMeMore, twistAndOut, fullHouse, chainBombard, preciousLeft };

CapsuleTuning plainGame() {
    using enum Special;
    return {
        .terms = {.startChances = PickList::from(3, {10, 4, 1}),
                  .trChance = {11, 3, 1},
                  .tReward = {{bag_get, 15, 10, 0, PickList::from(0, {9, 1})},
                              {token_get, 0, 0, 1, PickList::from(0, {7, 2, 1})},
                              {chance_get},
                              {gem_get, 30, 10},
                              {bomb_get},
                              {nothing}},
                  .tabChanceIcon = 134,
                  .endWait = 210},
        .types = {29, 17, 13, 6, 21, 9},
        .prizesOfType = {{7, 1, 0, 0, 0, 2},
                         {0, 8, 0, 0, 0, 2},
                         {0, 0, 8, 0, 0, 2},
                         {0, 0, 0, 8, 0, 2},
                         {27, 6, 5, 3, 4, 5},
                         {0, 0, 0, 0, 8, 2}},
    };
}

} // namespace

// A number without a case leaves the plain game as it is.
CapsuleTuning capsuleTuning(int incident) {
    CapsuleTuning game = plainGame();
    auto& rows = game.terms.tReward;
    switch (static_cast<Incident>(incident)) {
    case Incident::goodLuck: break;
    case Incident::giveMeMore:
        game.terms.chanceChange = 2;
        game.terms.trChance = {14, 1};
        // Assigning the whole struct puts the members not named here back to their defaults,
        // whereas preciousLeft sets one member and keeps the rest.
        game.stocking = {.keepRate = 0.8, .hasPlusAlways = true};
        game.rGashaponGet = 0.7;
        game.types = {35, 18, 8, 3, 28, 3};
        game.prizesOfType[bombCapsule] = {0, 0, 0, 0, 7, 3};
        rows[bag].setCoins(10, 10);
        rows[token].rtokens = PickList::always(0);
        rows[gem].setCoins(20, 10);
        break;
    case Incident::twistAndOut:
        game.terms.trChance = {12, 3};
        // Each turn that finds a capsule at the exit now drops it.
        game.rGashaponGet = 1;
        game.types = {32, 18, 8, 3, 26, 8};
        break;
    case Incident::fullHouse:
        game.terms.trChance = {14, 1};
        game.stocking = {.keepRate = 0.9, .hasPlusAlways = true, .hasPlusRandom = true};
        game.types = {20, 13, 38, 2, 16, 4};
        game.prizesOfType[bagCapsule] = {7, 1, 2, 0, 0, 0};
        game.prizesOfType[tokenCapsule] = {0, 8, 2, 0, 0, 0};
        // The argument is a row number, not an amount: a chance capsule can no longer be a miss.
        game.prizesOfType[chanceCapsule] = PickList::always(chance);
        game.prizesOfType[mysteryCapsule] = {27, 6, 10, 3, 4, 0};
        break;
    case Incident::chainBombard:
        game.stocking = {.keepRate = 0.65, .hasPlusRandom = true};
        game.rGashaponGet = 0.5;
        game.types = {2, 2, 2, 1, 3, 15};
        game.isChainBombardON = true;
        // Draws 3, 4 or 5 picks with weights of 3, 1 and 1, which is 3.6 on average.
        game.tBurstedGashp = PickList::from(3, {3, 1, 1});
        rows[bag].setCoins(12, 16);
        rows[token].rtokens = PickList::from(0, {7, 3});
        rows[gem].setCoins(20, 20);
        break;
    case Incident::preciousLeft:
        game.terms.chanceChange = -1;
        game.stocking.thinsAlways = true;
        game.rGashaponGet = 0.2;
        // Gem capsules take 49 parts of 83, about 59 percent, against 6 of 95 in the plain game.
        game.types = {10, 8, 8, 49, 5, 3};
        game.prizesOfType[gemCapsule] = PickList::always(gem);
        rows[gem].setCoins(30, 40);
        break;
    }
    return game;
}

} // namespace qdl
