/*
 * Works out the places of the menu from three anchors: the heading, the centre of the screen and
 * its bottom edge.
 */
#include "screens/menu/menu_layout.hpp"

#include "screens/places.hpp"

namespace qdl {

MenuLayout menuLayout(const Screen& screen, bool offersVideo) {
    constexpr Vec2 columnStep{128, 0};
    const Vec2 heading = place::heading(screen);
    const Vec2 play = screen.centre() + Vec2{0, 16};
    // The video button needs room below, so the arcade moves up for it: 2 above the play button
    // with a video, 10 below it without. The video then lies 44 below play, and the tokens stay 37
    // above the arcade in either case.
    const Vec2 arcade = play + columnStep + Vec2{0, offersVideo ? -2.0 : 10.0};
    return {
        .logo = heading - columnStep,
        .editionBadge = heading,
        .title = heading + columnStep,
        .namePlate = heading + Vec2{0, 54},
        .random = play - columnStep,
        .play = play,
        .tokens = arcade - Vec2{0, 37},
        .arcade = arcade,
        .video = arcade + Vec2{0, 46},
        .leaderboard = {screen.DL + 52, screen.DB - 46},
        .dailyReward = {screen.DCX, screen.DB - 42},
        .coins = {screen.DR - 72, screen.DB - 34},
    };
}

} // namespace qdl
