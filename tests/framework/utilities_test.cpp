/*
 * Pins down the exact results of the small helpers for text, random draws, cell ranges, the frame
 * clock and touch gestures. The text, table and angle helpers are called directly, while the clock
 * and the touch tests run on a FakePlatform that steps frames and sends touches by hand. Edge
 * values are chosen on purpose: halves in rounding, range borders, and angles on either side of
 * zero.
 */
#include "core/gm/run_state.hpp"
#include "fakes/fake_platform.hpp"
#include "framework/game_clock.hpp"
#include "framework/maps/cell_range.hpp"
#include "framework/spare/angles.hpp"
#include "framework/spare/gestures.hpp"
#include "framework/spare/lookups.hpp"
#include "framework/util/random_tables.hpp"
#include "framework/util/text_format.hpp"

#include <gmock/gmock.h>

namespace qdl::test {
namespace {

using testing::UnorderedElementsAre;

TEST(TextFormat, OnlyWholeWordsAreReplaced) {
    // A neighbouring Latin letter makes it another word, but a digit or a Chinese character does
    // not: SCORE1 becomes 421, while SCORES stays.
    EXPECT_EQ(replaceText("SCORE, SCORES MYSCORE SCORE1 得SCORE分 SCORE", "SCORE", "42"),
              "42, SCORES MYSCORE 421 得42分 42");
    // The replacement goes in as it is. It is neither read as a format nor searched again for the
    // word.
    EXPECT_EQ(replaceText("SCORE", "SCORE", "{} %1 SCORE"), "{} %1 SCORE");
}

TEST(TextFormat, NumbersAreGroupedAndRounded) {
    EXPECT_EQ(comma_value(1234567), "1,234,567");
    EXPECT_EQ(comma_value(-123456), "-123,456");
    EXPECT_EQ(format_num(1234.05), "1,234.05");
    // Rounding must come before grouping, as 999.999 gains its thousands separator only once it is
    // 1000.00.
    EXPECT_EQ(format_num(999.999), "1,000.00");
    EXPECT_EQ(format_num(-7, {.prefix = "$", .negative = "()"}), "($7.00)");
    // Halves go up, towards plus infinity: 1.25 gives 1.3, and -2.5 gives -2, not -3.
    EXPECT_EQ(roundidp(1.25, 1), 1.3);
    EXPECT_EQ(roundidp(-2.5), -2);
}

TEST(TextFormat, CharactersAreCountedByTheByte) {
    EXPECT_EQ(util::char_count("a,b,c", ','), 2);
    EXPECT_EQ(util::char_count({}, ','), 0);
}

TEST(RandomTables, DrawsDifferAndEndWithTheRange) {
    Random random(1);
    EXPECT_THAT(randomTable(random, 4, 6, 9), UnorderedElementsAre(6, 7, 8, 9));
    // Equal entries count once, so asking for three of {5, 5, 2} yields only two values.
    EXPECT_THAT(randomTablefromTable(random, 3, {5, 5, 2}), UnorderedElementsAre(2, 5));
}

// The borders belong to the range. With the seam, columns 10 and up and 3 and down are inside, so
// column 5 lies out and column 3 in. The rows do not wrap: row 9 is out under either kind.
TEST(CellRanges, AnInnerRangeRunsOverTheSeam) {
    const CellRange plain{3, 10, 2, 8};
    const CellRange overSeam{10, 3, 2, 8, true};
    EXPECT_FALSE(checkIsOutRange({3, 2}, plain));
    EXPECT_TRUE(checkIsOutRange({11, 5}, plain));
    EXPECT_TRUE(checkIsOutRange({5, 5}, overSeam));
    EXPECT_FALSE(checkIsOutRange({3, 5}, overSeam));
    EXPECT_TRUE(checkIsOutRange({2, 9}, overSeam));
}

TEST(GameClock, StartingItTwiceCountsEachFrameOnce) {
    FakePlatform fake;
    GameClock clock(fake.platform);
    // A second start must replace the first. With both counting, 61 frames would give a Tick of
    // 122.
    for (int visit = 0; visit < 2; ++visit) {
        clock.initFPS();
        clock.initTimer();
    }
    fake.frames(1);
    EXPECT_EQ(clock.FPS, 0);
    fake.frames(60);
    // FPS goes up once in about sixty frames here; it is not a frame rate.
    EXPECT_EQ(clock.FPS, 1);
    EXPECT_EQ(clock.Tick, 61);
    EXPECT_NEAR(clock.Timer, 1, 1e-9);
}

TEST(Gestures, AnglesCountFromZeroTo360AndDifferencesFoldOnce) {
    const std::pair<Vec2, double> angleByPoint[] = {{{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, 270}};
    for (const auto& [point, angle] : angleByPoint)
        EXPECT_NEAR(util::angleOfPoint(point), angle, 1e-9) << point.x << ", " << point.y;
    // One turn is added or taken off when the plain difference leaves the half circle: 350 - 10 =
    // 340 becomes -20, while 0 - 180 stays -180.
    const std::array<double, 3> folds[] = {{350, 10, -20}, {10, 350, 20}, {0, 180, -180}, {-170, 170, 20}};
    for (const auto& [angle, other, difference] : folds)
        EXPECT_EQ(util::smallestAngleDiff(angle, other), difference) << angle << " - " << other;
    // Gives the squared distance, 1 + 1 = 2, without the root that lengthOf takes.
    EXPECT_EQ(util::getDistanceBetween({0, 0}, {1, 1}), 2);
    EXPECT_NEAR(util::lengthOf({0, 0}, {1, 1}), std::sqrt(2), 1e-12);
    EXPECT_EQ(util::rotateAboutPoint({2, 1}, {1, 1}, 90, true), (Vec2{1, 2}));
}

TEST(Gestures, FingersTurnAndSpreadAcrossTheZeroAngle) {
    std::vector<util::Tracking> dots{{.position = {1, -1}}, {.position = {-1, 1}}};
    // The first update gives the angles and distances that the second is measured against. Dot 0
    // then goes from 315 to 45 degrees, a plain difference of -270 that must fold to a turn of 90.
    util::updateTracking({}, dots);
    EXPECT_NEAR(dots[0].angle, 315, 1e-9);
    for (auto& dot : dots)
        dot.position = util::rotateAboutPoint(dot.position * 2, {}, 90, true);
    util::updateTracking({}, dots);
    EXPECT_NEAR(util::calcAverageRotation(dots), 90, 1e-9);
    EXPECT_NEAR(util::calcAverageScaling(dots), 2, 1e-9);
}

TEST(Gestures, AnObjectTurnsUnderAFingerUnlessPaused) {
    FakePlatform fake;
    GameFlags game;
    const auto wheel = fake.root->makeAt<Shape>({100, 100}, circleOutline(50));
    util::rotateObj(wheel, game, fake.platform.console);
    fake.platform.input.touch(TouchPhase::began, {140, 100});
    // Seen from the centre, the finger goes from 0 to 90 degrees and turns the wheel by as much.
    // It may leave the circle of radius 50 without losing it. The move made while paused would add
    // another 90.
    fake.platform.input.touch(TouchPhase::moved, {100, 200});
    game.pausing = true;
    fake.platform.input.touch(TouchPhase::moved, {0, 100});
    EXPECT_NEAR(wheel->rotation, 90, 1e-9);
}

TEST(Gestures, ATrackingDotHandsOnItsFingerAndTellsADoubleTap) {
    FakePlatform fake;
    Input& input = fake.platform.input;
    const auto object = fake.root->makeAt<Shape>({100, 100}, circleOutline(20));
    Handle<Shape> dot;
    std::vector<int> taps;
    object->onTouch([&](const Touch& touch) {
        if (touch.phase == TouchPhase::began)
            dot = util::newTrackDot(*fake.root, object, touch);
        else if (touch.phase == TouchPhase::ended)
            taps.push_back(touch.numTaps);
        return true;
    });
    input.touch(TouchPhase::began, {100, 100});
    input.touch(TouchPhase::moved, {140, 100});
    input.touch(TouchPhase::ended, {140, 100});
    // The drag counted as no tap. One frame later comes a first tap, 60 frames later is too long
    // for a double tap and counts 1 again, and 5 frames later counts 2. These touches lie outside
    // the object, so it hears of them through the dot.
    for (const int pause : {1, 60, 5}) {
        fake.frames(pause);
        input.touch(TouchPhase::began, dot->position());
        input.touch(TouchPhase::ended, dot->position());
    }
    EXPECT_EQ(dot->position(), (Vec2{140, 100}));
    EXPECT_THAT(taps, testing::ElementsAre(0, 1, 1, 2));
}

} // namespace
} // namespace qdl::test
