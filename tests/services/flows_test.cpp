#include "framework/context.hpp"
#include "support/start_game.hpp"

#include <gmock/gmock.h>

namespace qdl::test {
namespace {

struct ServiceFlow : testing::Test {
    ServiceFlow() {
        game.tap("language.en");
        game.until("enter_menuMain");
    }

    drive::Driver game;
};

TEST_F(ServiceFlow, AWatchedVideoEndsInAPaidCard) {
    const Purse before = game.context().saveBox.purse();
    game.tap("video");
    game.tap("message.1");
    game.until("adDone_vdRwd");
    game.tap("message.1");
    game.tap("card.1");
    EXPECT_TRUE(game.runUntil([&] { return game.context().saveBox.purse() != before; }, 10s));
}

TEST_F(ServiceFlow, ANewBestCanBeSharedAndIsOnTheGlobalBoard) {
    startGame(game);
    game.context().globals.score = 4321;
    game.platform().scenes.gotoScene(game.context().GM.scngov, {});
    game.tap("share");
    game.tap("share.twitter");
    EXPECT_THAT(game.clipboard(), testing::HasSubstr("4321"));
    for (const char* button : {"alert.1", "share.close", "menu", "leaderboard", "global"})
        game.tap(button);
    EXPECT_TRUE(game.shows("4,321"));
}

} // namespace
} // namespace qdl::test
