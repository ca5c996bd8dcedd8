/*
 * Plays one app twice from its start, once with a bot that taps until the game is over and once
 * with no input at all, and checks the score or the fails. The bot's game also serves as the app's
 * recording.
 */
#include "play/recordings.hpp"
#include "support/playing.hpp"
#include "support/start_game.hpp"

#include <gtest/gtest.h>

namespace qdl::test {
namespace {

/// Six times a second, taps the wolf on the screen that is nearest to home.
void peltWolves(drive::Driver& game) {
    std::optional<Vec2> target;
    for (const drive::SeenSprite& wolf : game.sprites("wlf")) {
        const Vec2 centre = wolf.box.centre();
        // The limit of 475 stands in until a target is found, so wolves from there on are left
        // alone; of two at 300 and 200, the second is taken.
        if (!wolf.sequence.starts_with("ht") && centre.x < target.value_or(Vec2{475, 0}).x)
            target = centre;
    }
    if (target)
        game.tap(*target);
    game.frames(target ? 8 : 10);
}

TEST(SavingPlayTest, ABotThatPeltsTheWolvesEarnsAStar) {
    drive::Driver game({.app = "Yket"});
    openFirstLevel(game);
    game.tap("ok");
    while (game.timesLogged("game_over") == 0)
        peltWolves(game);
    EXPECT_GE(game.context().globals.score, 120);
    EXPECT_TRUE(game.state().missing.empty());
    keepRecording(game, "Yket");
}

TEST(SavingPlayTest, LeftToItselfItEndsWithTheThirdFail) {
    drive::Driver game({.app = "Yket"});
    const Play& play = startGame(game, {.mode = ModeCode::Yket});
    game.until("game_over");
    EXPECT_GE(play.gpState.curFail, 3);
}

} // namespace
} // namespace qdl::test
