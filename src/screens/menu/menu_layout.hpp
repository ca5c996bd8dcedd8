#pragma once

#include "platform/base/geometry.hpp"

namespace qdl {

struct Screen;

/// The centres of the things on the main menu.
struct MenuLayout {
    // The heading.
    Vec2 logo;
    Vec2 editionBadge;
    Vec2 title;
    Vec2 namePlate;

    // The middle row.
    Vec2 random; ///< A single-mode app has its best score there.
    Vec2 play;
    Vec2 tokens;
    Vec2 arcade;
    Vec2 video;

    // The bottom row.
    Vec2 leaderboard;
    Vec2 dailyReward;
    Vec2 coins; ///< Shown over the cards only.
};

MenuLayout menuLayout(const Screen& screen, bool offersVideo);

} // namespace qdl
