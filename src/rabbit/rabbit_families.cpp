#include "rabbit/rabbit_families.hpp"

#include "gameplay/scene/play_scene.hpp"
#include "rabbit/rabbit_data.hpp"
#include "rabbit/rabbit_hero.hpp"
#include "rabbit/rabbit_menu.hpp"
#include "rabbit/rabbit_profile.hpp"
#include "screens/game_over/game_over_scene.hpp"
#include "screens/leaderboard_scene.hpp"

#include <array>

namespace qdl {
namespace {

const HeroPainter rabbitHero = genRabbitHero;

void addRabbitScenes(const FamilyScenes& scenes) {
    const GameModel& GM = scenes.context.GM;
    scenes.add<PlayScene>(GM.scngp, rabbitProfile, scenes.services.ads);
    scenes.add<RabbitMenuScene>(GM.scnmnu, scenes.services);
    scenes.add<GameOverScene>(GM.scngov, scenes.services, rabbitHero);
    scenes.add<LeaderboardScene>(GM.scnldb, scenes.services);
}

constexpr std::array families{FamilyCode{AppCode::TVNxor, data_TVNxor, addRabbitScenes, &rabbitProfile}};

} // namespace

std::span<const FamilyCode> rabbitFamilies() {
    return families;
}

} // namespace qdl
