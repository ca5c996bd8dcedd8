#include "drive/driver.hpp"
#include "drive/protocol.hpp"
#include "fakes/fake_platform.hpp"
#include "platform/display/group.hpp"
#include "platform/display/shape.hpp"
#include "play/recordings.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace qdl::sword {
namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr std::string_view playScene = "_cls.Kbis_gp";
constexpr std::string_view overScene = "_cls.Kbis_govr";
constexpr Vec2 swipeStart{160, 420}; ///< on the ground below the fighter, where a thumb rests
constexpr int finger = 1;

/// The shapes below `node` that are drawn only by their rims, as the outlines of bodies are.
int rimsBelow(const Node& node) {
    int rims = 0;
    if (const Group* group = node.asGroup())
        for (const auto& child : group->children()) {
            const auto shape = child.as<Shape>();
            rims += (shape && shape->fill.a == 0 && shape->strokeWidth > 0) + rimsBelow(*child);
        }
    return rims;
}

/// The shown object called `name` below `node`.
Handle<Node> findNamed(const Node& node, std::string_view name) {
    if (const Group* group = node.asGroup())
        for (const auto& child : group->children()) {
            if (child->name == name && child->isShown())
                return child;
            if (auto found = findNamed(*child, name))
                return found;
        }
    return {};
}

/// The sword-swipe game from its menu. It watches the sword and the enemy as a player's eyes would, and swings the
/// sword at the enemy with one finger.
class SwipeGame {
public:
    explicit SwipeGame(int seed = 1, std::vector<std::string> debug = {})
        : app({.app = "Kbis", .debug = std::move(debug)}, {.seed = static_cast<std::uint64_t>(seed)}) {
        app.wait(6000ms); // the menu's welcome advertisement
    }

    void play() {
        app.tap("play");
        app.until("enter_gp", 5000ms);
        app.wait(1200ms); // the cross-fade
    }

    Handle<Node> find(std::string_view name) { return findNamed(*app.platform().stage.root(), name); }

    std::string score() { return app.texts().empty() ? "" : app.texts().front().text; }

    /// Drags towards the enemy until it is cut or the run ends; returns whether it was cut.
    bool cutEnemy(Millis limit = 8000ms) {
        Vec2 at = swipeStart;
        app.down(at, finger);
        for (Millis spent = 0ms; spent < limit && app.scene() == playScene; spent += 33ms) {
            const auto enemy = find("enemy");
            const auto sword = find("sword");
            if (!enemy || !sword)
                break;
            // A stroke of at most 6 points a move, towards the enemy once it is near.
            const Vec2 towards = enemy->position() - sword->position();
            const double distance = std::hypot(towards.x, towards.y);
            if (distance < 200)
                at = at + towards * (std::min(6.0, distance / 10) / distance);
            app.move(at, finger);
            app.frames(2);
        }
        app.up(at, finger);
        app.frames(2);
        return score() == "1";
    }

    drive::Driver app;
};

TEST(SwipeGameTest, FromTheMenuACutScoresOnceAndAStrikeEndsTheRunOnItsBoard) {
    SwipeGame game;
    EXPECT_FALSE(game.find("sword")) << "the menu shows a sword that is only a picture";
    game.play();
    EXPECT_TRUE(game.app.hasPrinted("tether length 35"));
    ASSERT_TRUE(game.cutEnemy());
    EXPECT_TRUE(game.find("cut")) << "a cut shows: the enemy's remains are flung aside";
    // A cut enemy is gone for good: its move and its life's timer went with it, and none comes after it.
    game.app.wait(21s);
    EXPECT_EQ(game.score(), "1");
    EXPECT_FALSE(game.find("enemy"));
    EXPECT_FALSE(game.find("cut"));
    EXPECT_EQ(game.app.scene(), playScene);
    const auto sword = game.find("sword");
    const auto fighter = game.find("fighter");
    ASSERT_TRUE(sword && fighter);
    EXPECT_NEAR(sword->rotation - fighter->rotation, 0, 1) << "the spring has brought the sword back to rest";
    keepRecording(game.app, "Kbis");

    // The run replays from its script to the same cut and the same swing.
    std::istringstream played(game.app.script());
    played.ignore(std::numeric_limits<std::streamsize>::max(), '\n'); // the options, which the driver has
    drive::Driver replay({.app = "Kbis"}, {.seed = 1});
    ASSERT_TRUE(drive::runCommands(
        replay, played, [](std::string_view) {}, drive::OnFailure::stop));
    EXPECT_EQ(replay.timesLogged("game_cut"), 1);
    const auto replayed = findNamed(*replay.platform().stage.root(), "sword");
    ASSERT_TRUE(replayed);
    EXPECT_EQ(replayed->position(), sword->position());
    EXPECT_EQ(replayed->rotation, sword->rotation);

    // Without a swipe the enemy reaches the fighter in its first leg, with the last of the grunts.
    SwipeGame struck;
    struck.play();
    struck.app.state();
    ASSERT_TRUE(struck.app.runUntil([&] { return struck.app.scene() == overScene; }, 6000ms));
    EXPECT_THAT(struck.app.state().sounds, testing::Contains("ugh5"));
    struck.app.wait(1500ms);
    for (const std::string_view text : {"Template", "Failed!", "Best: 999"})
        EXPECT_TRUE(struck.app.shows(text)) << text;
    struck.app.tap("share");
    struck.app.tap("share.email");
    const auto calls = struck.app.state().device;
    ASSERT_FALSE(calls.empty());
    EXPECT_THAT(calls.back().arguments.at("body"), AllOf(HasSubstr("Kadrip Vemmo"), HasSubstr("0 points")));
    EXPECT_EQ(struck.app.context().globals.lldbid, 1);
    struck.app.tap("share.close");
    const bool offersRate = !struck.app.canTap("menu");
    struck.app.tap(offersRate ? "retry" : "menu");
    struck.app.until(offersRate ? "enter_gp" : "enter_menu", 5000ms);
}

/// The bodies' outlines are a view for finding faults, which only its debug switch shows.
TEST(SwipeGameTest, TheOutlinesOfTheBodiesShowOnlyWhenAskedFor) {
    for (const bool isAsked : {false, true}) {
        SwipeGame game(1, isAsked ? std::vector<std::string>{"PhysicsOutlines"} : std::vector<std::string>{});
        game.play();
        const int rims = rimsBelow(*game.app.platform().stage.root());
        EXPECT_EQ(rims > 0, isAsked) << rims;
    }
}

TEST(SwipeGameTest, TheBoardListsNoOneAndLeadsBackToTheMenu) {
    SwipeGame game;
    game.app.tap("leaderboard");
    game.app.until("enter_ldb", 5000ms);
    game.app.wait(1500ms);
    EXPECT_TRUE(game.app.shows("There are no saved highscores yet!"));
    EXPECT_TRUE(game.app.canTap("global"));
    game.app.tap("back");
    game.app.until("enter_menu", 5000ms);
}

TEST(SwipeGameTest, TheSettingsOfferTheLanguageChoiceWhichLeadsBackToTheMenuInQuiet) {
    SwipeGame game;
    game.app.tap("stn");
    game.app.tap("language");
    ASSERT_TRUE(game.app.runUntil([&] { return game.app.scene() == "_cls.SysStn_scn"; }, 5000ms));
    game.app.wait(1500ms);
    game.app.tap("language.ja");
    game.app.until("enter_menu", 5000ms);
    EXPECT_EQ(game.app.context().globals.lng, Language::ja);
    EXPECT_THAT(game.app.state().missing, testing::Not(testing::Contains("sound menu"))) << "it has no menu music";
}

TEST(SwipeGameTest, AStrikeWhileTheSwordIsHeldEndsTheRunAndTheLiftIsHarmless) {
    SwipeGame game;
    game.play();
    game.app.down(swipeStart, finger);
    ASSERT_TRUE(game.app.runUntil(
        [&] {
            game.app.move(swipeStart, finger);
            return game.app.scene() == overScene;
        },
        6000ms));
    game.app.wait(1500ms);
    game.app.up(swipeStart, finger);
    game.app.frames(2);
    EXPECT_TRUE(game.app.shows("Failed!"));
}

/// Moves that have no drag joint to pull: a press that slid off Play, which starts the game on the slide and so
/// began in the menu, and the finger left after the other of two has lifted. They leave the sword at rest.
TEST(SwipeGameTest, AMoveWithoutAJointPullsNothing) {
    struct Case {
        std::string_view name;
        bool beganInTheMenu;
    };
    for (const Case& each : {Case{"press from the menu", true}, Case{"two fingers, one lifts", false}}) {
        SwipeGame game;
        if (each.beganInTheMenu) {
            const auto buttons = game.app.buttons();
            const auto play = std::ranges::find(buttons, "play", &drive::SeenButton::name);
            ASSERT_NE(play, buttons.end());
            game.app.down(play->box.centre(), finger);
            game.app.move(swipeStart, finger);
            game.app.until("enter_gp", 5000ms);
            game.app.wait(1200ms);
        } else {
            game.play();
            game.app.down(swipeStart, finger);
            game.app.down(swipeStart + Vec2{40, 0}, finger + 1);
            game.app.up(swipeStart + Vec2{40, 0}, finger + 1);
        }
        const auto sword = game.find("sword");
        ASSERT_TRUE(sword) << each.name;
        const Vec2 rest = sword->position();
        for (int move = 1; move <= 20; ++move) {
            game.app.move(swipeStart + Vec2{6.0 * move, 0}, finger);
            game.app.frames(1);
        }
        EXPECT_NEAR(sword->x, rest.x, 0.5) << each.name;
        EXPECT_NEAR(sword->rotation, 0, 0.5) << each.name;
    }
}

/// Sword and fighter touched by the enemy in one step: the first contact decides, and the rest do nothing.
TEST(SwipeGameTest, AnEnemyThatMeetsSwordAndFighterAtOnceIsSpentOnce) {
    SwipeGame game;
    game.play();
    const auto enemy = game.find("enemy");
    const auto sword = game.find("sword");
    const auto fighter = game.find("fighter");
    ASSERT_TRUE(enemy && sword && fighter);
    game.app.platform().managed.cancelTransitions(enemy);
    // Between the hilt and the fighter's right side: its box reaches both.
    enemy->setPosition({sword->x - 10, sword->y + 48});
    game.app.frames(3);
    EXPECT_EQ(game.app.timesLogged("game_cut") + game.app.timesLogged("game_over"), 1);
}

} // namespace
} // namespace qdl::sword
