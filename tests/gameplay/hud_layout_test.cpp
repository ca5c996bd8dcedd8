/*
 * Starts games through the driver in several windows and languages and compares the boxes of
 * texts, plates and the swipe gesture with the visible screen. The two tests of the start prompt
 * first run until the camera rests and then for one second more, so that they measure the settled
 * layout. They test that a box lies inside the screen by uniting the two: a box that sticks out on
 * any side makes the union larger than the screen. The plate test instead changes the score's text
 * by hand and reads the plate again each time.
 */
#include "support/start_game.hpp"

#include <gmock/gmock.h>

namespace qdl {
namespace {

struct Setting {
    const char* language;
    Vec2 window;
};

class PlayLayout : public testing::TestWithParam<Setting> {};

// The start prompt is the widest text of a play screen, and lies as high as the readouts. The punching mode is left
// out: its score and wave number are stacked closer than their line boxes, though their figures stay apart.
TEST_P(PlayLayout, NoTextOfTheOpeningOverlapsAnotherOrLeavesTheScreen) {
    const auto& [language, window] = GetParam();
    for (const ModeCode mode :
         {ModeCode::Ydov, ModeCode::Ypol, ModeCode::Yzam, ModeCode::Ytiv, ModeCode::Ywob, ModeCode::Ynuf}) {
        drive::Driver driver({.size = window, .language = language});
        const Play& play = startGame(driver, {.mode = mode});
        // A failed ASSERT leaves the whole test body, so if the camera still moves after 20 s, the
        // modes after this one are not tried for this setting.
        ASSERT_TRUE(driver.runUntil([&] { return !play.gpState.cameraMoving; }, 20s));
        driver.wait(1s);
        const std::vector<drive::SeenText> texts = driver.texts();
        const Rect screen = play.screen.visible();
        // Makes sure that the prompt is among the collected texts. Without it the loop below could
        // pass without having compared the widest text.
        ASSERT_TRUE(
            std::ranges::any_of(texts, [&](const auto& text) { return text.text == play.hudTexts.textStart->text(); }));
        for (auto one = texts.begin(); one != texts.end(); ++one) {
            EXPECT_EQ(screen.united(one->box), screen) << one->text << " in " << spelling(mode);
            // Stops before `one`, so each pair is compared once and no text is compared with
            // itself.
            for (auto other = texts.begin(); other != one; ++other)
                EXPECT_FALSE(one->box.overlaps(other->box))
                    << one->text << " on " << other->text << " in " << spelling(mode);
        }
        const Rect prompt = play.hudTexts.textStart->contentBounds();
        // Plates are compared with the prompt and with each other but not with the readouts, since
        // a plate lies behind its own number.
        for (auto one = play.hudTexts.plates.begin(); one != play.hudTexts.plates.end(); ++one) {
            const Rect box = (*one)->plateBox();
            EXPECT_EQ(screen.united(box), screen) << "a plate in " << spelling(mode);
            EXPECT_FALSE(box.overlaps(prompt)) << "a plate under the prompt in " << spelling(mode);
            for (auto other = play.hudTexts.plates.begin(); other != one; ++other)
                EXPECT_FALSE(box.overlaps((*other)->plateBox())) << "two plates in " << spelling(mode);
        }
    }
}

// The swipe gesture stands beside the player on a wide screen and below it on an upright one, and an upright
// screen, with no readouts beside the start prompt, gives the prompt room to be read.
TEST(StartPrompt, ItAndItsGestureFitScreensOfEveryShape) {
    struct Shape {
        const char* app;
        ModeCode mode;
        Vec2 window;
    };
    // One wide shape, 3 to 2, and two upright ones, 2 to 3 and about 1 to 2.2.
    for (const auto& [app, mode, window] :
         {Shape{"Ydov", ModeCode::Ydov, {960, 640}}, Shape{"Tbak", ModeCode::Tbak, {480, 720}},
          Shape{"Tbak", ModeCode::Tbak, {390, 844}}}) {
        drive::Driver driver({.app = app, .size = window, .language = "en"});
        const Play& play = startGame(driver, {.mode = mode});
        ASSERT_TRUE(driver.runUntil([&] { return !play.gpState.cameraMoving; }, 20s));
        driver.wait(1s);
        const Rect screen = play.screen.visible();
        const Rect gesture = play.hudTexts.imgStart->contentBounds();
        EXPECT_EQ(screen.united(gesture), screen) << app << " at " << window.x << " wide";
        // The bound is a share of the visible width, so it means the same in each window.
        EXPECT_GT(play.hudTexts.textStart->contentBounds().width(), screen.width() / 2)
            << app << " at " << window.x << " wide";
    }
}

TEST(ReadoutPlates, HoldTheirNumberWhateverItsLengthAndGoWithIt) {
    drive::Driver driver({.size = Vec2{960, 640}});
    const Play& play = startGame(driver, {.mode = ModeCode::Ypol});
    // The last plate is taken as the score's below, so the number of plates is settled first.
    ASSERT_EQ(play.hudTexts.plates.size(), 2U);
    const auto& score = play.hudTexts.textScore;
    const auto& plate = play.hudTexts.plates.back();
    const Rect screen = play.screen.visible();
    for (const char* number : {"0", "88", "1288"}) {
        score->setText(number);
        // Carries the ink bounds out of the text's own coordinates, to be comparable with the
        // plate's box.
        const Rect figures = score->localTransform()(score->inkBounds());
        const Rect box = plate->plateBox();
        EXPECT_LT(box.right, screen.right) << number;
        EXPECT_LT(box.left, figures.left - box.height()) << number << ": no room for the sign";
        // The plate has to pass the figures, unless they come near the screen's edge. With a
        // screen ending at 960 and a plate 40 high, a right side beyond 940 is enough for figures
        // that end at 950.
        EXPECT_GT(box.right, std::min(figures.right, screen.right - box.height() / 2)) << number;
    }
    score->isVisible = false;
    EXPECT_EQ(plate->plateBox().width(), 0);
}

// Rows are named by their index because GoogleTest does not accept the dash of a name such as
// zh-Hans.
INSTANTIATE_TEST_SUITE_P(Windows, PlayLayout,
                         testing::Values(Setting{"ja", {1024, 768}}, Setting{"ja", {960, 640}},
                                         Setting{"ja", {1560, 720}}, Setting{"en", {1024, 768}},
                                         Setting{"zh-Hans", {1024, 768}}, Setting{"zh-Hant", {1024, 768}}),
                         [](const auto& row) { return std::to_string(row.index); });

} // namespace
} // namespace qdl
