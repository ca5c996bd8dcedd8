/*
 * Checks the effects that play on top of a game and what they pay: combos, reward drops, flying
 * icons, the clock text, the hint and the shake after a crash. Payments are often tied to an
 * animation, so the tests stop the time just before and just after an icon is due and compare the
 * amounts. Several of them also end the game halfway, because some payments must still arrive then
 * and others must not.
 */
#include "framework/ui/theme.hpp"
#include "gameplay/effects/caster.hpp"
#include "gameplay/effects/crash.hpp"
#include "gameplay/effects/scoring.hpp"
#include "gameplay/sandbox.hpp"
#include "modes/sheep_objects.hpp"
#include "support/harvest_field.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace qdl {
namespace {

// Makes all steps without a frame between them, so the combo cannot run out on the way.
void runCombo(Play& play, int length) {
    for (int step = 0; step < length; ++step)
        comboStep(play);
}

TEST(Combo, ASecondBonusIsAddedToOneStillInFlight) {
    Sandbox game({.combo = ComboTuning{.comboThreshold = 5, .bonusThreshold = 8}});
    // The bonus is the part of the combo above the threshold of 8: 12 steps give 4 and 11 give 3.
    // The second is done while the first still flies, and a bonus that replaced it would leave 3
    // instead of 7.
    runCombo(game.play, 12);
    comboDone(game.play);
    game.driver.wait(500ms);
    runCombo(game.play, 11);
    comboDone(game.play);
    EXPECT_EQ(game.play.gpState.curScore, 0);

    game.driver.wait(1600ms);
    EXPECT_EQ(game.play.gpState.curScore, 4 + 3);
}

TEST(Combo, EndsWhenIdleAndItsBonusStillLandsAfterTheGame) {
    Sandbox game({.combo = ComboTuning{.cdCombo = 30, .comboThreshold = 2, .bonusThreshold = 2}});
    game.make(kinds::player, game.map.screenToCell(game.play.screen.centre()));
    runCombo(game.play, 5);
    // After 30 idle frames the combo still stands; frame 31 ends it and grants 5 - 2 = 3.
    game.driver.frames(30);
    EXPECT_TRUE(game.driver.shows("Combo 5"));
    EXPECT_FALSE(game.driver.shows("Bonus"));
    game.driver.frames(1);
    EXPECT_TRUE(game.driver.shows("Bonus: 3"));

    game.play.endGame();
    game.driver.wait(1600ms);
    EXPECT_EQ(game.play.globals.score, 3);
    // The late bonus reaches the running score but not the stored score of the level.
    EXPECT_EQ(game.play.context.saveBox.progress().tlvscore.get(ModeCode::Ydov, 1), 0);
}

TEST(Reward, PaysByTheModesChance) {
    const struct {
        double rate;
        double coins;
        double tokens;
    } cases[]{{0, 0, 0}, {2, 980, 40}};
    // A rate of 2 makes about 0.49 coins and 0.02 tokens a check, so 2000 checks give 980 and 40.
    // Tokens are rare and scatter more, hence their wider margin. At rate 0 the margin is 0 as
    // well, so nothing at all may be paid.
    for (const auto [rate, coins, tokens] : cases) {
        Sandbox game({.TabPopCoinRate = rate});
        const Actor& player = game.make(kinds::player, {5, 5});
        for (int check = 0; check < 2000; ++check)
            rewardCheck(game.play, player);
        EXPECT_NEAR(game.play.globals.coinGot, coins, coins * 0.1);
        EXPECT_NEAR(game.play.globals.tokenGot, tokens, tokens * 0.5);
    }
}

TEST(Caster, EachIconPaysAsItLandsButNoneAfterTheGame) {
    Sandbox game;
    // A reference, so it follows the purse as icons land, while `before` keeps the starting
    // amount.
    const int& coins = game.play.GM.cur_currency.coins;
    const int before = coins;
    Cast(game.play, {.oType = CastStyle::growFly,
                     .oPattern = IconPattern::coin,
                     .oNum = 3,
                     .trns = IconTiming{.unit = 400ms, .delay = 200ms},
                     .callback = addcoin(game.play)});
    // With a delay of 200 ms and a flight of 400 ms, no icon can have landed after 550 ms. By 1050
    // ms two have, and the third is still on its way.
    game.driver.wait(550ms);
    EXPECT_EQ(coins, before);
    game.driver.wait(500ms);
    EXPECT_EQ(coins, before + 2);

    game.play.endGame();
    game.driver.wait(500ms);
    EXPECT_EQ(coins, before + 2);
    // The third icon stays where the end of the game caught it, unpaid and not removed.
    EXPECT_EQ(game.play.dispGroups.fx->children().size(), 1U);
}

/// Icon k of a pick-up rises for k time units, rests, and comes back as slowly, fading.
TEST(Caster, PickUpsRiseRestAndReturnEachInItsOwnTime) {
    const struct {
        IconPattern pattern;
        int unit; ///< ms
        int rest; ///< ms
        double scale;
    } cases[]{{IconPattern::coin, 250, 100, 0.6}, {IconPattern::token, 125, 1200, 1}};
    for (const auto [pattern, unit, rest, scale] : cases) {
        Sandbox game;
        const Handle<Group>& fx = game.play.dispGroups.fx;
        const Vec2 cell{100, 100};
        const Vec2 above{100, 58};
        Cast(game.play, {.oType = CastStyle::popGet, .oPattern = pattern, .oNum = 3, .from = cell, .to = above});
        ASSERT_EQ(fx->children().size(), 3U);
        const Handle<Node> first = fx->children().front();
        int frame = 0;
        // Takes the time since the cast, not a further wait, and runs only the frames still
        // missing. At 60 frames a second 270 ms is frame 16, and a later 560 ms is frame 33, so 17
        // more are run. The times must not go down from call to call; rounding does not add up
        // over them.
        const auto runTo = [&](int ms) {
            const int target = ms * 60 / 1000;
            game.driver.frames(target - frame);
            frame = target;
        };

        runTo(unit + 20);
        EXPECT_NEAR(first->y, above.y, 0.5);
        EXPECT_NEAR(first->xScale, scale, 0.01);
        EXPECT_DOUBLE_EQ(first->alpha, 1);
        for (int icon = 1; icon <= 3; ++icon) {
            // Up, rest and down again: the coins are due at 600, 1100 and 1600 ms, the tokens at
            // 1450, 1700 and 1950 ms.
            const int gone = 2 * icon * unit + rest;
            runTo(gone - 40);
            EXPECT_EQ(fx->children().size(), 4U - icon) << "icon " << icon << " is still there";
            // The icons leave in the order they were made, so the front one is the next to go. It
            // must still be visible shortly before.
            EXPECT_GT(fx->children().front()->alpha, 0.35);
            runTo(gone + 40);
            EXPECT_EQ(fx->children().size(), 3U - icon) << "icon " << icon << " is gone";
        }
    }
}

/// The families time their casters apart: the rabbit's pick-ups wait before they rise too, and its own pictures
/// fly at once, where the sheep's rest 480 ms first.
TEST(Caster, EachFamilyTimesItsPickUpsAndItsOwnPictures) {
    const struct {
        HarvestFamily family;
        int risen;  ///< ms, by when a coin that pops up has got to the top
        int landed; ///< ms, by when one of the family's own pictures has flown
    } cases[]{{HarvestFamily::sheep, 250, 480 + 125}, {HarvestFamily::rabbit, 100 + 250, 125}};
    const Vec2 from{100, 100};
    const Vec2 to{100, 60};
    for (const auto [family, risen, landed] : cases) {
        SCOPED_TRACE(family == HarvestFamily::sheep ? "sheep" : "rabbit");
        {
            HarvestField field({"#####", "#R.c#", "#####"}, family);
            Cast(field.play, {.oType = CastStyle::popGet, .oPattern = IconPattern::coin, .from = from, .to = to});
            // The cast adds its icon last, so this finds it whatever else the group holds.
            const Handle<Node> coin = field.play.dispGroups.fx->children().back();
            field.driver.wait(Millis(risen - 20));
            // The two checks lie 20 ms before and after the top, which pins the time of the rise
            // from both sides.
            EXPECT_GT(coin->y, to.y + 0.5);
            field.driver.wait(40ms);
            EXPECT_NEAR(coin->y, to.y, 0.5);
        }
        HarvestField field({"#####", "#R.c#", "#####"}, family);
        const Handle<Group>& fx = field.play.dispGroups.fx;
        // The field may have effects of its own, so the icon is counted against this number and
        // not against 0.
        const std::size_t before = fx->children().size();
        Cast(field.play, {.oType = CastStyle::growFly, .custom = theme::coin, .from = from, .to = to});
        field.driver.wait(Millis(landed - 20));
        EXPECT_EQ(fx->children().size(), before + 1);
        field.driver.wait(40ms);
        EXPECT_EQ(fx->children().size(), before);
    }
}

/// The spread about the ends is drawn per coordinate; a width of 0 keeps that coordinate.
TEST(Caster, TheSpreadMovesOnlyTheCoordinatesThatHaveAWidth) {
    Sandbox game;
    const Handle<Group>& fx = game.play.dispGroups.fx;
    const Vec2 from{100, 200};
    std::set<double> xs;
    for (int cast = 0; cast < 20; ++cast) {
        Cast(game.play, {.oType = CastStyle::growFly,
                         .oPattern = IconPattern::coin,
                         .from = from,
                         .to = {300, 400},
                         .tremble = Tremble{.start = {8, 0}, .end = {0, 0}}});
        const Handle<Node> icon = fx->children().back();
        EXPECT_DOUBLE_EQ(icon->y, from.y);
        EXPECT_GE(icon->x, from.x - 3);
        EXPECT_LE(icon->x, from.x + 4);
        xs.insert(icon->x);
    }
    // More than two different places in 20 casts show that the offset is drawn anew for each cast.
    EXPECT_GT(xs.size(), 2U);
}

TEST(Clock, CutsOffAndNeverShowsLessThanZero) {
    Sandbox game;
    game.play.gpState.FPS = 0;
    const struct {
        double time;
        bool showDecimals;
        // Cutting must allow for binary fractions: 4.35 times 100 comes out just under 435, and a
        // plain cut would show 4.34.
        const char* text;
    } cases[]{{59.999, false, "59"}, {-0.5, false, "0"}, {12.3, true, "12.30"}, {4.35, true, "4.35"}};
    for (const auto [time, showDecimals, text] : cases) {
        game.play.gpState.curTime = time;
        clockUpdate(game.play, {.showDecimals = showDecimals});
        EXPECT_EQ(game.play.hudTexts.textTime->text(), text);
    }
}

TEST(Prompt, TheHintSlidesInWithoutAPictureOfItsOwn) {
    Sandbox game;
    Prompt& hint = *game.play.hudTexts.textHint;
    EXPECT_NO_THROW({
        hint.activate();
        game.driver.wait(1s);
    });
    EXPECT_TRUE(hint.isVisible);
    EXPECT_EQ(hint.x, game.play.screen.DCX);
}

TEST(Crash, FlashesFiveFramesEndsTheGameOnTheThirtyFirstAndThenStopsCounting) {
    Sandbox game;
    game.make(kinds::player, {5, 5});
    GpState& state = game.play.gpState;
    // The shake moves the parent of the scene view, not the view itself, so this is the position
    // to watch.
    Group& scenes = *game.play.sceneView->parent();
    const Vec2 resting = scenes.position();
    // Runs past the end of the shake on purpose: the count must stop at 50 although ten more calls
    // follow.
    for (int call = 1; call <= 60; ++call) {
        crashShake(game.play);
        EXPECT_EQ(static_cast<bool>(game.play.crash.lightning), call <= 5) << call;
        EXPECT_EQ(game.play.isOver(), call >= 31) << call;
        EXPECT_LE(std::abs(scenes.position().x - resting.x), 2) << call;
    }
    EXPECT_EQ(state.shakeTime, 50);
    EXPECT_EQ(scenes.position(), resting); // So that the next crash does not start from this one's last jolt.
}

} // namespace
} // namespace qdl
