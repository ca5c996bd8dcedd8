/*
 * Starts the app in several editions, languages and window sizes, fills it with long numbers, and
 * checks that the texts and buttons of its screens fit. expectTidy() does the checking on whatever
 * the game shows at that moment, so a test first brings a screen to rest and then calls it.
 * Numbers are stored before a screen is built, because the screen has to be laid out with them.
 * The second suite reuses the same check on the upright windows of another app.
 */
#include "screens_fixture.hpp"

namespace qdl {
namespace {

struct Setting {
    const char* app;
    int edition;
    const char* language;
    Vec2 window;
};

class Layout : public ScreensTest, public testing::WithParamInterface<Setting> {
protected:
    /// No button or text overlaps another or leaves the screen, and nothing is missing. A caption may lie wholly on
    /// its button, and on a page of `strips` a card may lie partly past the edge, where the strip scrolls to it.
    void expectTidy(bool strips = false) {
        struct Thing {
            std::string name;
            Rect box;
            bool isText = false;
        };
        // One snapshot serves all checks below, so the boxes that are compared belong to the same
        // moment.
        const drive::State state = game->state();
        const Rect screen = game->platform().screen.visible();
        std::vector<Thing> things;
        // The button called "name" is left out, so its box is compared with nothing. The texts are
        // all taken.
        for (const auto& button : state.buttons)
            if (button.name != "name")
                things.push_back({button.name, button.box});
        for (const auto& text : state.texts)
            things.push_back({text.text, text.box, true});
        const auto isCaption = [](const Thing& text, const Thing& button) {
            // Uniting a box with one that lies wholly inside it changes nothing, so equality means
            // that the text is within the button. A text that sticks out by any amount is no
            // caption and must not touch the button.
            return text.isText && !button.isText && button.box.united(text.box) == button.box;
        };

        for (auto one = things.begin(); one != things.end(); ++one) {
            if (!strips) {
                // The same test by union: a box that crosses an edge would make the screen's
                // rectangle grow.
                EXPECT_EQ(screen.united(one->box), screen) << one->name << " in " << state.scene;
            }
            // Stopping at `one` compares each pair once and nothing with itself. As either of the
            // two may be the text, the caption test is made both ways round.
            for (auto other = things.begin(); other != one; ++other) {
                if (!isCaption(*one, *other) && !isCaption(*other, *one)) {
                    EXPECT_FALSE(one->box.overlaps(other->box)) << one->name << " on " << other->name;
                }
            }
        }
        EXPECT_THAT(state.missing, testing::IsEmpty());
    }
};

TEST_P(Layout, TheMenuAndTheResultFitWithLargeNumbers) {
    const auto& [app, edition, language, window] = GetParam();
    start({.app = app, .edition = edition, .size = window, .language = language});
    context().saveFile.setBestScore(ModeCode::Ydov, 1288);
    setPurse({.coins = 12888, .tokens = 1288});
    // The trip to the leaderboard and back builds the menu again, now with the best score and
    // purse set above.
    tapAll({"leaderboard", "back"});
    arriveAt(GM().scnmnu);
    expectTidy();

    game->tap("play");
    // A master app has a page of modes between "play" and the cards, which an app of a single mode
    // does not show.
    if (context().build.isMasterApp())
        game->tap("mode.Ydov");
    game->tap("random");
    finishGame(1188, {.coins = 128, .tokens = 12});
    expectTidy();
}

INSTANTIATE_TEST_SUITE_P(Windows, Layout,
                         testing::Values(Setting{"Ydov", 0, "ja", {960, 640}}, Setting{"Ydov", 0, "en", {1024, 768}},
                                         Setting{"YRBlia", 1, "zh-Hans", {960, 640}},
                                         Setting{"YRBlia", 2, "zh-Hant", {1560, 720}}),
                         [](const auto& row) { return std::to_string(row.index); });

/// Every screen of the rabbit's master app, upright, in each language.
class RabbitLayout : public Layout {};

TEST_P(RabbitLayout, EveryScreenFitsWithLargeNumbers) {
    const auto& [app, edition, language, window] = GetParam();
    // With this debug switch, choosing a level leads straight to the result scene.
    start({.app = app, .edition = edition, .size = window, .language = language, .debug = {"ON", "GameOverScene"}});
    context().saveFile.setBestScore(ModeCode::Tbak, 1288);
    progress().tlvstars.set(ModeCode::Tbak, 1, 2);
    setPurse({.coins = 12888, .tokens = 1288});
    tapAll({"leaderboard"});
    arriveAt(GM().scnldb);
    expectTidy();
    game->tap("back");
    arriveAt(GM().scnmnu);
    expectTidy();

    tapAll({"play", "mode.Tbak"});
    // The page of modes is a strip, so its cards may reach past the screen's edge, but they still
    // may not overlap.
    expectTidy(true);
    game->tap("theme.1");
    expectTidy();
    // No game is played on this path, so what the result is to show must be in the globals before
    // the level is tapped.
    globals().score = 1188;
    globals().coinGot = 128;
    game->tap("level.1");
    arriveAt(GM().scngov);
    expectTidy();
}

INSTANTIATE_TEST_SUITE_P(Windows, RabbitLayout,
                         testing::Values(Setting{"TVNxor", 0, "en", {640, 960}}, Setting{"TVNxor", 1, "ja", {640, 960}},
                                         Setting{"TVNxor", 2, "zh-Hans", {720, 1560}},
                                         Setting{"TVNxor", 0, "zh-Hant", {768, 1024}}),
                         [](const auto& row) { return std::to_string(row.index); });

} // namespace
} // namespace qdl
