/*
 * Plays two modes by touching actors that the tests put down. The fixture first starts an ordinary
 * game and then restarts it in the wanted mode on the same map; put() places actors and makes
 * sheep answer to touch, and tap() lets the outcome play out before anything is checked.
 * ShearingMode and EscapeMode differ in the mode they pass on and in the player that the latter
 * adds.
 */
#include "framework/game_flow.hpp"
#include "framework/maps/level_request.hpp"
#include "gameplay/actors/factory.hpp"
#include "modes/sheep_objects.hpp"
#include "screens/mode_table.hpp"
#include "support/start_game.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace qdl {
namespace {

/// These modes have no maps and place nobody, so they are played on the snake's map with what the test puts down.
class TapMode : public testing::Test {
protected:
    explicit TapMode(ModeCode mode) : play(start(mode)) {
        play.tileEngine.camera().placeOn({8, 8});
        driver.tap(Vec2{5, 300});
    }

    // The first game has to run before the request is built, because its map is borrowed, and the
    // map has to be copied before handOver() passes the new request on. The restart makes another
    // Play, so the result is looked up afresh and not taken from startGame().
    Play& start(ModeCode mode) {
        const Context& context = driver.context();
        startGame(driver, {.closesTutorial = false});
        PlayRequest request = levelRequest(context, menuMode(context.build.family(), mode), 1, 1, {});
        request.map = context.GM.playRequest.map; // the snake's
        context.globals.gamemode = mode;
        handOver(context, request);
        restartGame(context);
        driver.wait(2s);
        driver.tap("ok");
        return currentPlay(driver);
    }

    Actor& put(ObjectKind kind, Cell cell, const ObjectSpec& spec = {}, std::optional<BombSize> bomb = {}) {
        Actor& actor = kind == kinds::sheep ? *genSheep(play, cell, spec, bomb) : *genMapObject(play, kind, cell, spec);
        // A sheep placed here gets its touch handler from the test, which hands the touch on to
        // the mode. Other kinds get none here, and for them the bomb argument is ignored.
        if (kind == kinds::sheep)
            actor.onTouch([this, &actor](const Touch& touch) { return play.mode().tap(actor, touch); });
        return actor;
    }

    void tap(const Actor& actor) {
        driver.tap(play.onScreen(actor));
        driver.wait(300ms);
    }

    // Must stay declared before play: the constructor fills play through start(), which already
    // uses the driver.
    drive::Driver driver;
    Play& play;
};

struct ShearingMode : TapMode {
    ShearingMode() : TapMode(ModeCode::Yjod) {}
};

TEST_F(ShearingMode, ASlidingFingerShearsEverySheepUnderItOnce) {
    // Two sheep share cell {8, 8}, so one touch has to reach both. The finger also crosses column
    // 6 on the way out and back, yet that sheep ends at 4 like the others.
    const std::array flock{&put(kinds::sheep, {6, 8}), &put(kinds::sheep, {8, 8}), &put(kinds::sheep, {8, 8})};
    driver.down(play.tileEngine.cellToScreen({5, 8}));
    for (const int column : {6, 7, 8, 7, 6})
        driver.move(play.tileEngine.cellToScreen({column, 8}));
    for (const Actor* sheep : flock)
        EXPECT_EQ(sheep->p.hp, 4);
}

TEST_F(ShearingMode, ABombSheepGoesOffButNotDuringAPause) {
    const Actor& bomb = put(kinds::sheep, {8, 8}, {.set = sheep_set::bomb}, BombSize::bombM);
    play.GM.pausing = true;
    tap(bomb);
    EXPECT_FALSE(bomb.p.isHitten);
    play.GM.pausing = false;
    // The same sheep is tapped again, which shows that the earlier tap was dropped and left no
    // trace. The medium bomb's blast then reaches 2 cells each way.
    tap(bomb);
    EXPECT_TRUE(bomb.p.isRemoving);
    ASSERT_EQ(play.pool.expld.size(), 1);
    EXPECT_EQ(play.pool.expld.front().range, (Cell{2, 2}));
}

struct EscapeMode : TapMode {
    EscapeMode() : TapMode(ModeCode::Yuct) {}

    // Initialised after the base class, so the mode is already running when the player is put into
    // it.
    Actor& player = put(kinds::player_punch, {5, 8});
};

TEST_F(EscapeMode, EachBlowAtAWolfScoresUntilItIsKnockedOut) {
    Actor& wolf = put(kinds::wlf, {9, 7});
    const Vec2 place = wolf.position();
    wolf.p.hp = 2;
    tap(wolf);
    EXPECT_EQ(wolf.position(), place);
    // The player comes to the wolf, not the other way round, and stops at most 28 units from where
    // it stands.
    EXPECT_LE(length(player.position() - place), 28);

    tap(wolf);
    tap(wolf);
    driver.wait(500ms);
    EXPECT_EQ(play.gpState.curScore, 2);
    EXPECT_TRUE(wolf.p.ko);
    // The wolf must be thrown away from the player: to the right if the player stands to its left,
    // otherwise to the left.
    EXPECT_EQ(wolf.x > place.x, player.x < place.x);
}

TEST_F(EscapeMode, ASheepIsAFaultAndABombEndsAllTapping) {
    tap(put(kinds::sheep, {7, 7}));
    EXPECT_EQ(play.gpState.curFail, 1);

    Actor& bomb = put(kinds::sheep, {9, 9});
    // Turns an ordinary sheep into a bomb for the tap that follows. After it, the tap on a wolf
    // must bring no score.
    bomb.p.characterType = characters::bomb;
    tap(bomb);
    tap(put(kinds::wlf, {11, 7}));
    EXPECT_TRUE(player.p.isHitten);
    EXPECT_EQ(play.gpState.curScore, 0);
}

} // namespace
} // namespace qdl
