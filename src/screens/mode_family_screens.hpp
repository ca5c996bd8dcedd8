#pragma once

#include "screens/game_over/game_over_scene.hpp"
#include "screens/leaderboard_scene.hpp"
#include "services/family_code.hpp"

namespace qdl {

/// The screens of a family whose modes the shared play scene plays: its own menu, `Menu`, the shared game-over screen
/// with the family's character, and the local boards. `hero` must outlive the scenes.
template <class Menu>
void addModeFamilyScreens(const FamilyScenes& scenes, const HeroPainter& hero) {
    const GameModel& GM = scenes.context.GM;
    scenes.add<Menu>(GM.scnmnu, scenes.services);
    scenes.add<GameOverScene>(GM.scngov, scenes.services, hero);
    scenes.add<LeaderboardScene>(GM.scnldb, scenes.services);
}

} // namespace qdl
