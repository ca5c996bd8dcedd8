#include "sheep/sheep_families.hpp"

#include "gameplay/scene/play_scene.hpp"
#include "modes/sheep_profile.hpp"
#include "screens/game_over/game_over_scene.hpp"
#include "screens/leaderboard_scene.hpp"
#include "screens/menu/menu_scene.hpp"
#include "sheep/sheep_data.hpp"
#include "sheep/sheep_hero.hpp"

#include <array>

namespace qdl {
namespace {

const HeroPainter sheepHero = genHero;

void addSheepScenes(const FamilyScenes& scenes) {
    const GameModel& GM = scenes.context.GM;
    scenes.add<PlayScene>(GM.scngp, sheepProfile, scenes.services.ads);
    scenes.add<MenuScene>(GM.scnmnu, scenes.services);
    scenes.add<GameOverScene>(GM.scngov, scenes.services, sheepHero);
    scenes.add<LeaderboardScene>(GM.scnldb, scenes.services);
}

constexpr std::array families{FamilyCode{AppCode::YRBlia, data_YRBlia, addSheepScenes, &sheepProfile}};

} // namespace

std::span<const FamilyCode> sheepFamilies() {
    return families;
}

} // namespace qdl
