/*
 * Settles a finished game in two steps that both work on the shared globals and the save box: one
 * pays out stars, coins and tokens, the other counts the play and keeps the best score.
 */
#include "screens/game_over/game_result.hpp"

#include "framework/context.hpp"

#include <utility>

namespace qdl {
namespace {

// Indexed by the number of stars, so it needs one entry more than there are thresholds.
constexpr std::array bonusByStars{0, 15, 30, 50}; ///< coins

// Expects rising thresholds, and reaching one is enough. With 10, 20 and 30, a score of 25 fails
// the third, passes the second and gives 2 stars, hence 30 coins.
int starsFor(int score, const std::array<int, 3>& thresholds) {
    int stars = static_cast<int>(thresholds.size());
    while (stars > 0 && score < thresholds.at(stars - 1))
        --stars;
    return stars;
}

bool beatsBest(const Globals& globals) {
    // Where less is better, 0 stands for no best yet; without that test no score above 0 could
    // ever become the first.
    if (globals.scoreorder == ScoreOrder::small)
        return globals.score < globals.hscore || globals.hscore == 0;
    return globals.score > globals.hscore;
}

} // namespace

// Call it once per game: the pick-ups are zeroed as they are read, but the star bonus is worked
// out from the score afresh.
GameResult payOutGame(const Context& context) {
    Globals& globals = context.globals;
    FamilyProgress& progress = context.saveBox.progress();
    const PlayRequest& played = context.GM.playRequest;
    const int stars = starsFor(globals.score, context.GM.tModeStars.at(played.mode));
    const GameResult result{.stars = stars,
                            .starBonus = bonusByStars.at(stars),
                            .pickedUp = {std::exchange(globals.coinGot, 0), std::exchange(globals.tokenGot, 0)}};

    progress.tlvstars.raise(played.mode, played.level, stars);
    progress.coins += result.pickedUp.coins + result.starBonus;
    progress.tokens += result.pickedUp.tokens;
    // Taken after the additions, so that the purse shown in the game matches the saved one.
    context.GM.cur_currency = context.saveBox.purse();
    context.saveBox.save();
    return result;
}

bool recordScore(const Context& context) {
    Globals& globals = context.globals;
    ++context.saveBox.r_ttlplay;
    ++context.GM.gplays;
    context.boards.updateLocalLeaderboard(globals.gamemaster, globals.lldbid, context.GM.usr_name, globals.score,
                                          ScoreOrder::large);

    // The comparison is with the stored best of this mode, not with whatever `hscore` held before.
    globals.hscore = context.saveFile.bestScore(globals.gamemode);
    if (!beatsBest(globals))
        return false;
    globals.hscore = context.saveBox.hscr[globals.lldbid] = globals.score;
    context.saveFile.setBestScore(globals.gamemode, globals.score);
    context.saveBox.save();
    return true;
}

} // namespace qdl
