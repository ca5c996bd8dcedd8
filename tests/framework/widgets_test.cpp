#include "core/family.hpp"
#include "framework/dialogs/clear_menu.hpp"
#include "framework/maps/level_request.hpp"
#include "framework/spare/direction_pad.hpp"
#include "framework/stand_in_app.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/pie_chart.hpp"
#include "framework/ui/theme.hpp"

#include <gtest/gtest.h>

namespace qdl::test {
namespace {

TEST(Button, ActsOnceOnALiftOrASlideOffButNotOnACancel) {
    constexpr Vec2 middle{240, 160};
    // How the touch ends, where, and how often the button acts. The slide goes 60 units down,
    // which is off the button and counts as a press.
    const std::tuple<TouchPhase, Vec2, int> cases[]{
        {TouchPhase::ended, middle, 1}, {TouchPhase::moved, {240, 220}, 1}, {TouchPhase::cancelled, middle, 0}};
    StandInApp app;
    for (const auto& [phase, position, expected] : cases) {
        int actions = 0;
        const auto button = genButtonQDL(app.context(), sceneView(app.context()), theme::retry,
                                         {.at = middle, .scale = 0.5, .touchEnded = [&] { ++actions; }});
        app.down(middle);
        // A second finger that comes and goes must neither act nor let the button spring back; it
        // stays at its pressed scale of 0.3.
        app.down(middle, 1);
        app.up(middle, 1);
        EXPECT_NEAR(button->xScale, 0.3, 1e-9);
        app.platform().input.touch(phase, position);
        EXPECT_EQ(actions, expected);
        // The slide has already acted, so the lift after it must add nothing.
        app.up(position);
        EXPECT_EQ(actions, expected);
        EXPECT_NEAR(button->xScale, 0.5, 1e-9);
        EXPECT_EQ(button->fill, Color::white());
        button->remove();
    }
}

TEST(DirectionPad, EachArrowLiesOnTheSideThatItSteersTo) {
    using enum PadDirection;
    // The top and bottom arrows steer the same way on both sides of the screen; only the middle
    // ones differ.
    const std::pair<Vec2, PadDirection> arrows[]{{{40, 40}, U},  {{40, 160}, L},  {{40, 280}, D},
                                                 {{440, 40}, U}, {{440, 160}, R}, {{440, 280}, D}};
    StandInApp app;
    genController(app.context(), sceneView(app.context()));
    for (const auto& [place, direction] : arrows) {
        app.tap(place);
        EXPECT_EQ(app.GM().ctrl_single, direction);
    }
}

TEST(PieChart, KeepsOneSliceUnderItsCover) {
    StandInApp app;
    const auto view = sceneView(app.context());
    const auto cover = view->make<Group>();
    const auto chart = createPieChart(view, {.values = {{0, {}}, {50, {}}}, .radius = 10, .cover = cover});
    // A share of 50 fills the right half, so nothing lies left of the centre. The entry of 0
    // before it takes no room.
    const Rect rightHalf = chart->pieSlice()->localBounds();
    EXPECT_NEAR(rightHalf.left, 0, 1e-9);
    EXPECT_NEAR(rightHalf.height(), 16, 1e-9);

    chart->updatePieChartSlice(60, {});
    // The slice's shape runs past the radius of 10, yet a point 11 from the centre is not
    // revealed: the circle decides what shows.
    EXPECT_LT(chart->pieSlice()->localBounds().left, -10);
    EXPECT_FALSE(chart->reveals({11, 0}));
    // An update must replace the slice, not add one, and leave the cover last so that it is drawn
    // on top.
    ASSERT_EQ(chart->children().size(), 2U);
    EXPECT_TRUE(chart->children().back() == cover);

    chart->updatePieChartSlice(0, {});
    EXPECT_FALSE(chart->pieSlice());
}

TEST(ClearMenu, NextRaisesBothLevelNumbersUpToTheEndOfTheTheme) {
    StandInApp app({.app = "TVNxor"}); // whose harvest walks through 20 of the 30 maps of a theme
    const Context& context = app.context();
    GameModel& GM = app.GM();
    handOver(context, levelRequest(context, *context.build.family().findMode(ModeCode::Tbak), 49, 19, {2, 2, 2}));
    app.enter(GM.scngp);
    // The first "next" raises map 19 to 20 and level 49 to 50 and plays on. The second finds the
    // theme at its end, so it goes to the menu and leaves both numbers alone.
    for (const std::string& scene : {GM.scngp, GM.scnmnu}) {
        genClearMenu(context, sceneView(context));
        app.tap("next");
        app.wait(1100ms);
        EXPECT_EQ(app.scene(), scene);
        EXPECT_EQ(std::tuple(GM.indexMap, GM.indexLevel, GM.mapNext), std::tuple(20, 50, "mapTbak20.tmx"));
    }
}

TEST(ClearMenu, ALostLevelOffersARetryAndTheMenuButNoWayOn) {
    StandInApp app({.app = "TVNxor"}); // whose clear overlay offers "next" in the middle of a run
    const Context& context = app.context();
    handOver(context, levelRequest(context, *context.build.family().findMode(ModeCode::Tbak), 5, 5, {1, 1, 1}));
    app.enter(app.GM().scngp);
    genClearMenu(context, sceneView(context), 1, LevelEnd::lost);
    app.frames(1);
    EXPECT_FALSE(app.canTap("next"));
    EXPECT_TRUE(app.canTap("menu"));
    app.tap("retry");
    app.wait(1100ms);
    EXPECT_EQ(std::tuple(context.GM.indexMap, context.GM.indexLevel), std::tuple(5, 5)) << "the same level again";
}

TEST(ScreenCapture, TheDebugKeyAddsAPictureEachTime) {
    StandInApp app({.debug = {"ScreenCapture"}});
    // Only 's' takes a picture, and the second must get a name of its own, or there would be one
    // file instead of two.
    for (const char key : {'s', 'x', 's'})
        app.platform().input.keyListeners.dispatch(key);
    // The empty braces stand for a default directory iterator, which marks the end.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(app.dataFolder() / "photos"), {}), 2);
}

} // namespace
} // namespace qdl::test
