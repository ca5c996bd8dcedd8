/*
 * Tests three modes that are played along lanes on a map that wraps round: running (Ytiv), racing
 * (Ywob) and charging (Ynuf), plus the pace of rivals on its own. The modes share a fixture whose
 * central tool is step(), which clears the track, feeds in a swipe, lets the player make one step
 * and returns the step's duration. Tests therefore read speed as milliseconds a step, where a
 * smaller number is quicker. Final scores are read after the result appears.
 */
#include "gameplay/actors/factory.hpp"
#include "modes/lanes/course.hpp"
#include "modes/lanes/rival_pace.hpp"
#include "modes/sheep_objects.hpp"
#include "support/open_field.hpp"
#include "support/playing.hpp"
#include "support/start_game.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace qdl {
namespace {

using drive::Swipe;
using testing::ElementsAre;

// Common ground for the three modes, one instantiation for each. The members are initialised in
// the order declared: the driver must exist before the game starts, and the references below it
// point into that game.
template <ModeCode mode>
class LaneGame : public testing::Test {
protected:
    /// Takes the lanes' tiles and wolves away, but spares the start for the first few seconds.
    void clearTrack() {
        const int first = play.gpState.Timer < 5 * framesPerSecond ? startColumns + 1 : 1;
        mow(play, {{first, lanes.first}, {map.width(), lanes.last}});
        dismiss(play.pool[lists::wolf]);
    }

    void putWall(Cell cell) { map.setTile(cell, play.layers.walls, tileWith(map, "solid")); }

    void finishStep() {
        // A failed ASSERT returns from this helper alone, which is why it returns nothing; the
        // calling test carries on.
        ASSERT_TRUE(driver.runUntil([this] { return !player.isMoving(); }, 2s));
    }

    /// Makes a step on a clear track, after a swipe if there is one, and returns its time in milliseconds.
    double step(std::optional<Direction> swipe = {}) {
        finishStep();
        clearTrack();
        if (swipe) {
            play.gpState.dswp = swipe;
            play.gpState.nswp = true;
        }
        EXPECT_TRUE(driver.runUntil([this] { return player.isMoving(); }, 2s));
        finishStep();
        return player.p.mvspd.count();
    }

    // The flick without a direction starts the game but also counts as a tap, and a tap can spur
    // the next step. Clearing ntap keeps the start from changing the first step's time.
    void start() {
        flick(driver);
        play.gpState.ntap = false;
        driver.frames(2);
    }

    /// The first actor made of those named `name`.
    Actor& firstNamed(std::string_view name) const {
        const auto& sprites = map.sprites();
        const auto found = std::ranges::find(sprites, name, &MapSprite::name);
        EXPECT_NE(found, sprites.end()) << name;
        return *found->as<Actor>();
    }

    bool announces(std::string_view text) const {
        return play.hudTexts.textTimeUp->isVisible && play.hudTexts.textTimeUp->text() == text;
    }

    int finalScore() {
        EXPECT_TRUE(reachesResult(driver, 5s));
        return driver.context().globals.score;
    }

    drive::Driver driver;
    Play& play = startGame(driver, {.mode = mode});
    TileMap& map = play.tileEngine;
    Actor& player = play.player();
};

using RunningMode = LaneGame<ModeCode::Ytiv>;

TEST_F(RunningMode, StandsUntilASwipeAndThenKeepsToTheLanes) {
    start();
    driver.wait(2s);
    EXPECT_EQ(player.cell(), (Cell{1, 8}));
    std::vector<int> rows;
    for (const char way : std::string_view("uuuulddddddd")) {
        step(parseDirection({&way, 1}));
        rows.push_back(player.locY);
    }
    // The lanes run from row 5 to row 11. From row 8 the fourth "u" and the seventh "d" are
    // refused, and "l" changes nothing, yet all twelve swipes still cost a step: column 1 + 12 =
    // 13, with a point for each.
    EXPECT_THAT(rows, ElementsAre(7, 6, 5, 5, 5, 6, 7, 8, 9, 10, 11, 11));
    EXPECT_EQ(player.locX, 13);
    EXPECT_EQ(play.gpState.curScore, 12);
}

TEST_F(RunningMode, EachSectionIsQuickerDownToALimit) {
    start();
    std::vector<double> times{step(Direction::r)};
    while (std::ssize(times) < 33 * MapSectionSize)
        times.push_back(step());
    // Looks at the second step of a section, counted from one. Sections are 5 ms quicker one after
    // another: 225 - 8 * 5 = 185 in the ninth and 225 - 30 * 5 = 75 in the 31st. The 32nd would
    // reach 70, but 72 is the limit.
    const auto timeIn = [&times](int section) { return times.at((section - 1) * MapSectionSize + 1); };
    EXPECT_THAT((std::array{timeIn(1), timeIn(2), timeIn(9), timeIn(31), timeIn(32), timeIn(33)}),
                ElementsAre(225, 220, 185, 75, 72, 72));
}

TEST_F(RunningMode, AWallBesideRefusesTheChangeOfLaneAndOneAheadEndsTheRun) {
    putWall({1, 7});
    putWall({6, 8});
    // The wall at (1, 7) blocks the lane change, but the swipe still sets the run going. Four
    // steps lead from column 1 to column 5, in front of the second wall, hence the four points.
    driver.swipe(Swipe::up);
    driver.until("game_over", 3s);
    EXPECT_EQ(player.cell(), (Cell{5, 8}));
    EXPECT_EQ(finalScore(), 4);
}

class RacingMode : public LaneGame<ModeCode::Ywob> {
protected:
    RacingMode() { clearTrack(); }

    /// Holds all rivals but the first on a far part of the track.
    Actor& loneRival() {
        // The loop holds the first rival too. A test that wants it elsewhere moves it afterwards,
        // and clears isHitten if it is to be free again.
        for (const auto& rival : play.pool[lists::sheep])
            hold(*rival, {64, lanes.last});
        return *play.pool[lists::sheep].front();
    }

    static void hold(Actor& racer, Cell cell) {
        racer.placeOn(cell);
        // A racer marked as hit stays put until its countdown ends, and this one is far longer
        // than any test here.
        racer.p.isHitten = true;
        racer.p.cdHit = 100'000;
    }

    /// Takes a short cut from the line that arms the goal to the goal line.
    void lap(Actor& racer) {
        // The goal line counts once the "r" line has been touched, so the order is fixed. One
        // frame after each jump lets the game notice the line; the racer's row is kept.
        for (const char* line : {"r", "goal"}) {
            const TileSearch search{.property = "cmdmv", .value = line, .layer = play.layers.checkpoints};
            racer.placeOn({findTiles(map, search).at(0).x, racer.locY});
            driver.frames(1);
        }
    }

    std::string place() const { return play.hudTexts.textTime->text() + play.hudTexts.textInd1->text(); }
};

TEST_F(RacingMode, SpursAndBrakesChangeTheStepTime) {
    struct Case {
        double before;
        Direction swipe;
        double after;
        const char* sequence;
    };
    const Handle<Actor> rider = handleOf(firstNamed("bunnyrider"));
    loneRival();
    start();
    // In the rows that accept it, a spur takes 30 ms off (150 to 120) and a brake from 240 adds
    // 50. Near the limits the swipe is refused and the step comes out 5 ms longer instead: 60
    // spurred gives 65, and 255 braked gives 260.
    for (const Case& row : std::initializer_list<Case>{{300, Direction::r, 270, "mvr"},
                                                       {150, Direction::r, 120, "mvrfst"},
                                                       {65, Direction::r, 35, "mvrfst"},
                                                       {60, Direction::r, 65, "mvr"},
                                                       {255, Direction::l, 260, "mvr"},
                                                       {240, Direction::l, 290, "mvrslw"},
                                                       {200, Direction::l, 300, "mvr"}}) {
        SCOPED_TRACE(row.before);
        finishStep();
        player.p.mvspd = Millis(row.before);
        EXPECT_EQ(step(row.swipe), row.after);
        EXPECT_EQ(player.sequence(), row.sequence);
        EXPECT_EQ(rider->position(), player.position()) << "the rider lags";
    }
}

TEST_F(RacingMode, ATapSpursTheNextStepButDoesNotUndoASwipe) {
    loneRival();
    start();
    driver.frames(2);
    flick(driver);
    EXPECT_EQ(step(), 270);
    driver.frames(2);
    // A swipe up followed by a tap before the next step: the lane change must survive, so the row
    // is one above the start lane.
    flick(driver, {0, -1});
    driver.frames(1);
    flick(driver);
    step();
    EXPECT_EQ(player.locY, startLane - 1);
}

TEST_F(RacingMode, APlayerKnockedOverTheFenceComesBack) {
    loneRival();
    start();
    for (const int row : {lanes.first - 3, lanes.last + 3}) {
        player.placeOn({20, row});
        const Direction outwards = row < lanes.first ? Direction::u : Direction::d;
        step(outwards);
        step(outwards);
        // Two steps outwards take the player from column 20 to 22, but the row is brought back to
        // the nearest lane.
        EXPECT_EQ(player.cell(), (Cell{22, std::clamp(row, lanes.first, lanes.last)}));
    }
}

TEST_F(RacingMode, PassesCountAcrossTheSeamButLappingDoesNot) {
    Actor& rival = loneRival();
    const auto runPast = [&] {
        // The rival waits in the last column and the player starts one column before it, so two
        // steps carry the player past it and over the seam into column 1.
        hold(rival, {map.width(), lanes.first});
        player.placeOn({map.width() - 1, startLane});
        step();
        step();
        driver.frames(1);
    };
    start();
    runPast();
    EXPECT_EQ(place(), "5 th");

    hold(player, {map.width(), startLane});
    driver.frames(1);
    // With the player held in the last column, column 1 is one cell ahead across the seam, so the
    // rival takes its place back.
    rival.placeOn({1, lanes.first});
    driver.frames(1);
    EXPECT_EQ(place(), "6 th");

    // Frees the player from hold(), as runPast() needs it to step. The rival is now a lap ahead,
    // so running past it again must not improve the place.
    player.p.isHitten = false;
    lap(rival);
    runPast();
    EXPECT_EQ(place(), "6 th");
}

TEST_F(RacingMode, RammingCostsSpeed) {
    Actor& rival = loneRival();
    start();
    driver.frames(1);
    rival.placeOn(player.cell());
    // loneRival() left the rival marked as hit. The mark must go first, or the check below would
    // pass without a collision.
    rival.p.isHitten = false;
    player.p.mvspd = 100ms;
    driver.frames(1);
    EXPECT_TRUE(rival.p.isHitten);
    EXPECT_EQ(player.p.mvspd, 165ms);
}

TEST_F(RacingMode, TheScoreIsTheTimeLeftAndTheBonusOfThePlace) {
    loneRival();
    // Three steps from column 63 to 66 pass the rivals held on 64 but not this one on 100, which
    // gives second place.
    play.pool[lists::sheep].front()->placeOn({100, lanes.last});
    start();
    player.placeOn({63, startLane});
    for (int count = 0; count < 3; ++count)
        step();
    EXPECT_EQ(place(), "2nd");
    lap(player);
    lap(player);
    EXPECT_FALSE(announces("Goal!!"));
    // Set before the last of three laps. The fraction is dropped, so 37.6 pays 37, and second
    // place adds 30.
    play.gpState.curTime = 37.6;
    lap(player);
    EXPECT_EQ(finalScore(), 37 + 30);
}

TEST_F(RacingMode, ARaceThatOutlastsTheClockScoresBelowZero) {
    loneRival();
    start();
    play.gpState.curTime = -12.34;
    for (int count = 0; count < 3; ++count)
        lap(player);
    // Rounded down, not towards zero: -12.34 becomes -13.
    EXPECT_EQ(finalScore(), -13);
}

TEST(RivalPace, KeepsWithinTheLimitsOfItsLevel) {
    Random random(1);
    RivalPace pace(3, random);
    Millis mvspd = 300ms;
    std::set<double> times;
    for (int frame = 0; frame < 6000; ++frame) {
        pace.update(mvspd, random);
        // The starting 300 ms lies above the range allowed, so the first frames are left out while
        // the pace settles.
        if (frame > 300)
            times.insert(mvspd.count());
    }
    EXPECT_THAT(times, testing::Each(testing::AllOf(testing::Ge(51), testing::Le(246))));
    EXPECT_THAT(times, testing::Contains(99));
    EXPECT_GT(*times.rbegin(), 150);
}

class ChargingMode : public LaneGame<ModeCode::Ynuf> {
protected:
    ChargingMode() { start(); }

    /// The start has grass straight ahead, which the sheep bites from the cell before.
    void eat(int tufts) {
        const int firstTuft = 6;
        // Ends on the column of the last wanted tuft. The tile ahead is then removed, or the sheep
        // would bite one tuft too many.
        while (player.locX < firstTuft + tufts - 1)
            step();
        map.setTile(player.cell() + Cell{1, 0}, play.layers.walls, 0);
    }

    Actor& putWolf(Cell cell, int kind) {
        // The new wolf is the last in its list, which is how it is found again. A test that
        // expects the wolf to be removed should keep a handle, not the reference.
        spawnByTag(play, "wolf", cell);
        play.pool[lists::wolf].back()->p.pattern = kind;
        return *play.pool[lists::wolf].back();
    }
};

TEST_F(ChargingMode, TheRocketNeedsAFullMeter) {
    eat(7);
    // Eleven steps from column 1 to 12 give a point each and seven tufts two each, 25 in all.
    // Seven leave the meter short, so a swipe right gives an ordinary step of 200 ms; with eight
    // tufts it launches the rocket.
    EXPECT_EQ(play.gpState.curScore, 11 + 2 * 7);
    EXPECT_EQ(step(Direction::r), 200);
    EXPECT_EQ(step(Direction::l), 475);
    EXPECT_EQ(step(), 450);
}

TEST_F(ChargingMode, TheRocketFliesOverWallsForTenSteps) {
    eat(8);
    const int launch = player.locX;
    putWall({launch + 2, startLane});
    EXPECT_EQ(step(Direction::r), 55);
    EXPECT_EQ(step(Direction::r), 60) << "the meter is empty";
    while (player.locX < launch + 9)
        step();
    // Put down after the last step() call, which would have cleared them away. The tenth flying
    // step still ends on a wall at launch + 10; the next wall then stops the sheep without ending
    // the game.
    putWall({launch + 10, startLane});
    putWall({launch + 11, startLane});
    driver.wait(1s);
    EXPECT_EQ(player.locX, launch + 10);
    EXPECT_FALSE(play.isOver());
}

TEST_F(ChargingMode, WolvesKeepTheirPaceThroughWallsAndGoWhenLeftBehind) {
    // Keeps the sheep at the start while the wolves move.
    putWall({2, startLane});
    putWall({14, 6});
    const Actor& slow = putWolf({16, 6}, 1);
    const Actor& quick = putWolf({16, 7}, 2);
    const Handle<Actor> lurking = handleOf(putWolf({16, 9}, 3));
    // In 187 frames the slow wolf makes 11 steps, from column 16 to 5 and through the wall on 14.
    // The quick one makes 17, which would be column -1, so the map width is added for the seam.
    driver.frames(17 * 11); // Their steps take 17 and 11 frames.
    EXPECT_EQ(slow.locX, 16 - 11);
    EXPECT_EQ(quick.locX, 16 - 17 + map.width());
    EXPECT_EQ(lurking->locX, 16);
    lurking->placeOn({map.width() - 12, 9});
    // The handle turns empty once the wolf is removed, here after it was set down behind the sheep
    // across the seam.
    EXPECT_TRUE(driver.runUntil([&] { return !lurking; }, 3s));
}

TEST_F(ChargingMode, AWolfEatsTheSheepAndItsRocket) {
    const Handle<Actor> rocket = handleOf(firstNamed("rocketpack"));
    const Actor& wolf = putWolf({5, startLane}, 1);
    driver.until("game_over", 2s);
    EXPECT_EQ(wolf.sequence(), "etl");
    EXPECT_FALSE(rocket->isVisible);
}

TEST_F(ChargingMode, TheGoalPaysForTheTimeLeft) {
    player.alpha = 0.99; // Wolves leave it alone.
    // This condition also acts whenever it is checked: it puts the clock back to 10.5 and clears
    // the cells under and ahead of the player. So neither time nor a wall can stop the run, and
    // the payment for the time left is always the same 262.
    const auto reachesGoal = [this] {
        play.gpState.curTime = 10.5;
        mow(play, {player.cell(), player.cell() + Cell{1, 0}});
        return play.isOver();
    };
    ASSERT_TRUE(driver.runUntil(reachesGoal, 2min));
    EXPECT_TRUE(announces("Goal!!"));
    EXPECT_EQ(play.gpState.Timer / 12, 58 * MapSectionSize + 2); // A step takes 12 frames.
    const int points = play.gpState.curScore;
    EXPECT_EQ(finalScore(), points + 262);
}

TEST_F(ChargingMode, TimeRunsOut) {
    // The wall holds the sheep back without ending the game, so the clock alone decides.
    putWall({2, startLane});
    play.gpState.curTime = 1;
    driver.until("game_over", 1100ms);
    EXPECT_TRUE(announces("Time Up!"));
}

} // namespace
} // namespace qdl
