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
    /// No button or text overlaps another or leaves the screen, and nothing is missing.
    void expectTidy() {
        const drive::State state = game->state();
        const Rect screen = game->platform().screen.visible();
        std::vector<drive::SeenButton> things = state.buttons;
        std::erase_if(things, [](const auto& button) { return button.name == "name"; });
        for (const auto& text : state.texts)
            things.push_back({text.text, text.box});

        for (auto one = things.begin(); one != things.end(); ++one) {
            EXPECT_EQ(screen.united(one->box), screen) << one->name << " in " << state.scene;
            for (auto other = things.begin(); other != one; ++other)
                EXPECT_FALSE(one->box.overlaps(other->box)) << one->name << " on " << other->name;
        }
        EXPECT_THAT(state.missing, testing::IsEmpty());
    }
};

TEST_P(Layout, TheMenuAndTheResultFitWithLargeNumbers) {
    const auto& [app, edition, language, window] = GetParam();
    start({.app = app, .edition = edition, .size = window, .language = language});
    context().saveFile.setBestScore(ModeCode::Ydov, 1288);
    setPurse({.coins = 12888, .tokens = 1288});
    tapAll({"leaderboard", "back"});
    arriveAt(GM().scnmnu);
    expectTidy();

    game->tap("play");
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

} // namespace
} // namespace qdl
