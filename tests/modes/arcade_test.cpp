/*
 * Plays the arcade games in small sketched rooms, with tunings that leave little or nothing to
 * chance. A test first enters a room, which writes the map and starts a scene, then builds the
 * game on that scene's play, and from there presses gadgets and runs frames. The fixtures derived
 * from `ArcadeRules` wrap these steps and fix the tuning of one kind of machine. Results are read
 * from the game's prizes, from the cells of the visible gadgets and from the number of frames
 * until the game is over. A game with nothing left to do ends after 151 frames, a number that
 * several tests count on.
 */
#include "fakes/fake_platform.hpp"
#include "framework/maps/level_request.hpp"
#include "modes/arcade/balloons/balloons.hpp"
#include "modes/arcade/boards/paw_board.hpp"
#include "modes/arcade/capsules/capsule_machine.hpp"
#include "modes/arcade/room/look.hpp"
#include "modes/arcade/slot/slot_machine.hpp"
#include "screens/mode_table.hpp"
#include "support/sketched_room.hpp"
#include "support/start_game.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace qdl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using namespace arcade;

constexpr int plainGame = 1;
constexpr int tenCoins = 1; ///< The prize rows of `rigged`.
constexpr int oneChance = 2;
constexpr int bomb = 3;
constexpr int miss = 4;

/// `tuning` with a known number of chances and prizes of known sizes.
template <class Tuning>
Tuning rigged(Tuning tuning, int chances) {
    tuning.terms.startChances = PickList::always(chances);
    tuning.terms.trChance = PickList::always(1);
    // `tenCoins`, `oneChance`, `bomb` and `miss` are places in this list, counted from 1, so its
    // order must not change without them.
    tuning.terms.tReward = {{Special::coin_get, 10}, {Special::chance_get}, {Special::bomb_get}, {Special::nothing}};
    return tuning;
}

/// Runs one game with a tuning of the test's own, in the scene of a mode that has no rules.
class ArcadeRules : public testing::Test {
protected:
    TileMap& enter(const SketchedRoom& room, bool wraps = false) {
        // Written for both modes, since `wraps` decides only afterwards which of the two is
        // played.
        folder.write("_imgYRBlia/mapYrin1.tmx", room.tmx());
        folder.write("_imgYRBlia/mapYgeb1.tmx", room.tmx());
        const ModeCode mode = wraps ? ModeCode::Ygeb : ModeCode::Yrin;
        const Context& context = app.context();
        context.globals.gamemode = mode;
        handOver(context, levelRequest(context, menuMode(context.build.family(), mode), 1, 1, {}));
        app.platform().scenes.gotoScene(app.context().GM.scngp);
        app.tap("ok");
        play = &currentPlay(app);
        // Fixes the view around (14, 10), where the rooms have their gadgets, so that what is in
        // sight does not depend on the mode.
        play->tileEngine.camera().setBlockSize(28);
        play->tileEngine.camera().placeOn({14, 10});
        return play->tileEngine;
    }

    // Needs `enter` first, since the game is built on `*play`.
    template <class Game, class Tuning>
    void start(Tuning tuning) {
        game = std::make_unique<Game>(*play, std::move(tuning));
    }

    void run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // The scene's mode does not know this game, so it has to be updated by hand once for
            // each frame of the app.
            game->update();
            app.frames(1);
        }
    }

    /// Returns how many frames it took, or `limit`.
    int runToEnd(int limit = 1000) {
        int frames = 0;
        // Asks before each frame: a game that is already over takes 0 frames, and one that never
        // ends returns the limit. Tests that only want an end therefore expect less than 1000.
        for (; !game->isOver() && frames < limit; ++frames)
            run(1);
        return frames;
    }

    void press(Cell cell) {
        // Goes through a copy of the list, so a press may add or remove sprites. A cell without a
        // visible gadget is passed over in silence.
        for (const auto& sprite : gadgets())
            if (sprite->cell() == cell)
                game->press(*sprite);
    }

    Actors gadgets() const {
        Actors shown;
        for (const auto& sprite : play->tileEngine.sprites())
            if (sprite->name == "gadget" && sprite->isVisible)
                shown.push_back(sprite.as<Actor>());
        return shown;
    }

    // Keeps the order of the game's prizes, which several tests compare, and leaves out prizes
    // without coins.
    std::vector<Cell> cellsOfCoins() const {
        std::vector<Cell> cells;
        for (const Prize& prize : game->prizes())
            if (prize.amount.coins > 0)
                cells.push_back(prize.cell);
        return cells;
    }

    // The order of these members matters: the folder must exist before the app that reads from it,
    // and the game, declared last, goes before the app whose play it was built on.
    test::TemporaryFolder folder;
    drive::Driver app{{.app = "Ydov", .assetFolder = folder.path()}};
    Play* play = nullptr;
    std::unique_ptr<ArcadeGame> game;
};

class Slots : public ArcadeRules {
protected:
    static constexpr Cell coinIn{13, 10};
    static constexpr Cell button{15, 10};

    void begin(int symbol, int chances) {
        SlotTuning tuning = rigged(slotTuning(plainGame), chances);
        tuning.symbols = PickList::always(symbol);
        tuning.brokenRate = 0;
        // Both ends are 3, so the machine wears out after exactly three prizes.
        tuning.nMaxExport = {3, 3};
        tuning.consolation = PickList::always(2);
        enter(slotRoom());
        start<SlotMachine>(tuning);
    }

    void spin(int times) {
        for (int count = 0; count < times; ++count) {
            // The coin has to go in before the button does anything; 40 frames then leave the
            // machine ready for the next coin.
            press(coinIn);
            press(button);
            run(40);
        }
    }
};

TEST_F(Slots, PrizesQueueAtTheOutletUntilTheMachineWearsOutAndPaysItsConsolation) {
    begin(tenCoins, 5);
    spin(4);
    runToEnd();
    // The fourth spin adds no coins although a chance is left for it: the machine has worn out
    // with the third prize.
    EXPECT_THAT(cellsOfCoins(), ElementsAre(Cell{12, 11}, Cell{13, 11}, Cell{14, 11}));
    EXPECT_EQ(game->prizes().front().amount.tokens, 2);
}

TEST_F(Slots, QuickWinsDoNotShareACell) {
    begin(tenCoins, 3);
    for (int win = 0; win < 3; ++win) {
        press(coinIn);
        press(button);
        // Far less than the 40 frames of a full spin, so each win comes while the earlier ones are
        // still on their way. Each must have its own cell all the same.
        run(2);
    }
    runToEnd();
    EXPECT_THAT(cellsOfCoins(), ElementsAre(Cell{12, 11}, Cell{13, 11}, Cell{14, 11}));
}

TEST_F(Slots, MissesDoNotWearAMachineAndTheLastReelHoldsTheEnd) {
    begin(miss, 5);
    spin(4);
    press(coinIn);
    // The last chance is spent but the button not yet pressed. Had the game ended in these 500
    // frames, the count below would be 0 instead of 151.
    run(500);
    press(button);
    EXPECT_EQ(runToEnd(), 151);
    EXPECT_THAT(game->prizes(), IsEmpty());
}

TEST_F(Slots, AChanceWonWithTheLastOneKeepsTheGameGoing) {
    begin(oneChance, 1);
    spin(1);
    // Much longer than the 151 frames after which a game without chances ends.
    run(500);
    EXPECT_FALSE(game->isOver());
}

TEST_F(Slots, ABombWrecksTheMachineAndForfeitsTheChancesLeft) {
    begin(bomb, 5);
    spin(1);
    // The spin has already used 40 of the 151 frames. Four chances were left, so the game could
    // not end here unless the bomb took them.
    EXPECT_EQ(runToEnd(), 151 - 40);
}

class Capsules : public ArcadeRules {
protected:
    static constexpr Cell knob{10, 10};

    /// One capsule on the line and two off it.
    static SketchedRoom withTwoSpares() {
        const SketchedRoom::Properties spare{{"gadget", "gashapon"}, {"gsptype", "always"}};
        return capsuleRoom(1).with({{8, 6}, spare}).with({{8, 7}, spare});
    }

    void begin(const SketchedRoom& room, int prize, int chances, double dropRate = 1) {
        CapsuleTuning tuning = rigged(capsuleTuning(plainGame), chances);
        tuning.types = PickList::always(1);
        tuning.prizesOfType = {PickList::always(prize)};
        // At 1 each turn drops a capsule that is within reach; at 0 none does.
        tuning.rGashaponGet = dropRate;
        tuning.tBurstedGashp = PickList::always(100);
        enter(room);
        start<CapsuleMachine>(tuning);
    }

    void turn(Cell cell, int times = 1) {
        for (int count = 0; count < times; ++count) {
            press(cell);
            // The knob takes its next turn after 31 frames; after 30 it is still deaf.
            run(31);
        }
    }

    /// Of the capsules, in the order made, and of their prizes once those show.
    std::vector<Cell> places() const {
        std::vector<Cell> cells;
        for (const auto& sprite : gadgets())
            if (sprite->cell() != knob)
                cells.push_back(sprite->cell());
        return cells;
    }
};

TEST_F(Capsules, ATurnThatDropsNothingIsFreeAndMovesTheLineRoundOnce) {
    begin(capsuleRoom(3), tenCoins, 1, 0);
    press(knob);
    run(30);
    turn(knob); // A frame too soon.
    // The first capsule has gone to the far end and the other two have moved up by one. A second
    // turn, had it counted, would have moved them again.
    EXPECT_THAT(places(), ElementsAre(Cell{13, 10}, Cell{11, 10}, Cell{12, 10}));
    run(500);
    // The only chance is still there, because nothing was dropped.
    EXPECT_FALSE(game->isOver());
}

TEST_F(Capsules, AnEmptyLineDropsNothingAndAnEmptyMachineEndsTheGame) {
    const Cell otherKnob{18, 7};
    // Adds a second machine to the room: a knob whose line runs upwards, one capsule above it and
    // an outlet below.
    begin(capsuleRoom(2)
              .with({otherKnob, {{"gadget", "knob"}}})
              .with({otherKnob, {{"cmdmv", "u"}}, markerLayer})
              .with({{18, 6}, {{"gadget", "gashapon"}}})
              .with({{18, 8}, {{"gadget", "reward-out"}}}),
          tenCoins, 9);
    turn(otherKnob, 4);
    turn(knob, 4);
    // Only three of the nine chances could be used, so the end comes from the lack of capsules.
    EXPECT_LT(runToEnd(), 1000);
    // The second prize of the first machine goes one row further down, as the outlet's own cell is
    // taken.
    EXPECT_THAT(cellsOfCoins(), UnorderedElementsAre(Cell{10, 11}, Cell{10, 12}, Cell{18, 8}));
}

TEST_F(Capsules, OneLeftBetweenTheKnobAndTheExitGoesRoundAndDrops) {
    begin(capsuleRoom(0).with({{13, 10}, {{"gadget", "gashapon"}}}), tenCoins, 1);
    gadgets().back()->placeOn({11, 10}); // As a crossing line would.
    // The first turn takes the capsule round and the second drops it. One chance is enough, as a
    // turn without a drop costs nothing.
    turn(knob, 2);
    runToEnd();
    EXPECT_THAT(cellsOfCoins(), ElementsAre(Cell{10, 11}));
}

TEST_F(Capsules, ALineThatStartedEmptyDropsWhatComesIntoIt) {
    begin(capsuleRoom(0).with({{8, 6}, {{"gadget", "gashapon"}, {"gsptype", "always"}}}), tenCoins, 1);
    // Moved in only after the machine was built, so the line was empty when the machine first
    // looked at it.
    gadgets().back()->placeOn({12, 10});
    turn(knob);
    runToEnd();
    EXPECT_THAT(cellsOfCoins(), ElementsAre(Cell{10, 11}));
}

TEST_F(Capsules, ABombFillsTheBurstCellsAndThenTheFreeCells) {
    const Cell outlet{10, 11};
    const Cell burstCell{20, 6};
    const Cell freedCell{11, 10};
    begin(withTwoSpares().with({burstCell, {{"respawn", "bomb"}}, markerLayer}), bomb, 1);
    turn(knob);
    run(60);
    // Two spares burst but just one cell is marked for them: one takes it, and the other goes
    // where the dropped capsule used to be.
    EXPECT_THAT(places(), ElementsAre(outlet, outlet, burstCell, freedCell));
}

TEST_F(Capsules, ABurstCapsuleWithNowhereToGoStaysWhereItIs) {
    begin(withTwoSpares(), bomb, 1);
    turn(knob);
    gadgets().back()->placeOn({11, 10}); // Takes the one cell that the drop has freed.
    run(60);
    // No burst cell is marked and the freed cell is taken, so the spare at (8, 6) has nowhere to
    // go. The game must still come to its end.
    EXPECT_THAT(places(), testing::Contains(Cell{8, 6}));
    EXPECT_LT(runToEnd(), 1000);
}

class Boards : public ArcadeRules {
protected:
    static BoardTuning tuningOf(int prize, int chances) {
        BoardTuning tuning = rigged(boardTuning(plainGame), chances);
        tuning.types = PickList::always(1);
        tuning.prizesOfType = {PickList::always(prize)};
        tuning.startCrack = PickList::always(0);
        tuning.rBombTargets = PickList::always(100);
        tuning.hidingRate = 0;
        // With no crack at the start and one for each tap, a board shows its third crack after
        // three taps and breaks on the fourth.
        tuning.rBoardCrack = 1;
        return tuning;
    }

    void strike(Cell cell, int times) {
        for (int count = 0; count < times; ++count)
            press(cell);
    }
};

TEST_F(Boards, OnlyTheTapThatBreaksABoardCostsAChance) {
    const TileMap& map = enter(boardRoom(3));
    start<PawBoard>(tuningOf(tenCoins, 2));
    strike({10, 10}, 3);
    // Four taps break this board and use the first chance; the other two must cost nothing.
    strike({11, 10}, 6);
    strike({12, 10}, 4);
    // This would be the fourth tap on this board, but (12, 10) has used the last chance, so it
    // stays at its third crack.
    strike({10, 10}, 1);
    EXPECT_THAT(cellsOfCoins(), ElementsAre(Cell{11, 10}, Cell{12, 10}));
    EXPECT_EQ(map.tileAt({10, 10}, overlayLayer), tIDCrack + 2) << "the third crack";
    EXPECT_EQ(map.tileAt({11, 10}, prizeLayer), itemTile(tenCoins));
}

TEST_F(Boards, ABombBreaksBoardsThatNoChanceIsLeftFor) {
    enter(boardRoom(4));
    start<PawBoard>(tuningOf(bomb, 1));
    strike({12, 10}, 4);
    // One board was struck and one chance was there, yet all four boards have given their prize.
    EXPECT_EQ(game->prizes().size(), 4);
}

TEST_F(Boards, HiddenBoardsAloneKeepOnlyTheTreasureHuntGoing) {
    for (const bool isTreasureHunt : {false, true}) {
        BoardTuning tuning = tuningOf(tenCoins, 2);
        tuning.hidingRate = 1;
        tuning.isAllHidingGameover = !isTreasureHunt;
        enter(boardRoom(2));
        start<PawBoard>(tuning);
        run(200);
        // 200 frames are more than the 151 that an ending takes, so the ordinary game is over by
        // now and the treasure hunt is not.
        EXPECT_NE(game->isOver(), isTreasureHunt);
    }
}

TEST_F(Boards, ARoomThinnedToNothingStillEnds) {
    BoardTuning tuning = tuningOf(tenCoins, 2);
    // Takes every board out of the room before play, so there is nothing to press.
    tuning.stocking = {.keepRate = 0, .thinsAlways = true};
    enter(boardRoom(2));
    start<PawBoard>(tuning);
    EXPECT_EQ(runToEnd(), 151);
}

class Sky : public ArcadeRules {
protected:
    void begin(int balloons, int prize, int chances) {
        BalloonTuning tuning = rigged(balloonTuning(plainGame), chances);
        tuning.kinds = PickList::always(1);
        tuning.prizesOfKind = {PickList::always(prize)};
        tuning.rBombTargets = PickList::always(100);
        // Without wind the balloons stay where the tests put them.
        tuning.windStrength = 0;
        enter(balloonRoom(balloons), true);
        start<Balloons>(tuning);
    }
};

TEST_F(Sky, EachBalloonPaysOnceAndTheLoadIsOnePrizeBelowTheCarrier) {
    begin(4, tenCoins, 3);
    for (const auto& balloon : gadgets()) {
        game->press(*balloon);
        // The second press falls on a balloon that has already been used and must neither pay nor
        // cost a chance.
        game->press(*balloon);
    }
    runToEnd();
    // Stops here if there is no prize, since `front` needs one.
    ASSERT_THAT(cellsOfCoins(), ElementsAre(Cell{14, 11}));
    // Four balloons were pressed but there were three chances: three times ten coins, gathered in
    // one prize.
    EXPECT_EQ(game->prizes().front().amount.coins, 30);
}

TEST_F(Sky, ABombSetsOffItsNeighboursAndTheirsButNoOthers) {
    begin(4, bomb, 1);
    const Actors balloons = gadgets();
    // Two columns apart is near enough to be set off, three is not. The first balloon sets off the
    // one at 10, that one the one at 12, and the one at 15 stays.
    const std::array columns{8, 10, 12, 15};
    for (std::size_t index = 0; index < columns.size(); ++index)
        balloons[index]->placeOn({columns[index], 10});
    game->press(*balloons[0]);
    run(30);
    EXPECT_THAT(gadgets(), ElementsAre(balloons[3]));
}

TEST_F(Sky, ABalloonBecalmedOutOfSightIsFetchedBack) {
    begin(1, tenCoins, 1);
    const auto balloon = gadgets().front();
    // Nine rows below the middle of the view, and with no wind to bring it back.
    balloon->placeOn({14, 19});
    run(1000);
    EXPECT_TRUE(play->screen.visible().contains(play->onScreen(*balloon)));
}

TEST_F(ArcadeRules, LampsOfOneGroupChangeColourTogetherEveryThirtyOneFrames) {
    constexpr int firstBulb = 553; // The four patterns of a neon bulb.
    constexpr int lastBulb = 556;
    const SketchedRoom::Properties bulb{{"rndprop", "neonbulb"}, {"neonbulb_group", "2"}};
    TileMap& map =
        enter({.tiles = {{{3, 3}, bulb, decorationLayer}, {{4, 3}, bulb, propLayer}, {{5, 3}, bulb, backdropLayer}}});
    // The second random draw belongs to the lamps' colours, so the first picture and the first
    // colour are both left to chance.
    Neon neon(randomizeArcadeProp(map, play->random), play->random);
    const auto runNeon = [&](int frames) {
        // The lamps count their updates, not the time, so the wait after the loop does not bring
        // the next change nearer. It lets a change that has begun finish before the colour is
        // read.
        for (int frame = 0; frame < frames; ++frame)
            neon.neonUpdate(map);
        app.wait(400ms);
        return map.tintAt({3, 3}, decorationLayer);
    };
    const Color drawn = runNeon(0);
    EXPECT_EQ(runNeon(30), drawn);
    // The 31st update since the start; the new colour must differ from the old one.
    EXPECT_NE(runNeon(1), drawn);
    // The group is what ties the lamps together, even across layers.
    EXPECT_EQ(map.tintAt({4, 3}, propLayer), map.tintAt({3, 3}, decorationLayer));
    EXPECT_THAT(map.tileAt({3, 3}, decorationLayer), testing::AllOf(testing::Ge(firstBulb), testing::Le(lastBulb)));
    EXPECT_EQ(map.tintAt({5, 3}, backdropLayer), Color::white()) << "the backdrop has no lamps";
}

} // namespace
} // namespace qdl
