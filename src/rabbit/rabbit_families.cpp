/*
 * Ties the rabbit's data module, scenes and play profile into one compile-time row, which callers
 * reach through a span over static storage.
 */
#include "rabbit/rabbit_families.hpp"

#include "rabbit/rabbit_data.hpp"
#include "rabbit/rabbit_hero.hpp"
#include "rabbit/rabbit_menu.hpp"
#include "rabbit/rabbit_profile.hpp"
#include "screens/mode_family_screens.hpp"

#include <array>

namespace qdl {
namespace {

const HeroPainter rabbitHero = genRabbitHero;

// The menu scene is the template argument, the hero painter an ordinary one.
void addRabbitScenes(const FamilyScenes& scenes) {
    addModeFamilyScreens<RabbitMenuScene>(scenes, rabbitHero);
}

constexpr std::array families{FamilyCode{AppCode::TVNxor, data_TVNxor, addRabbitScenes, &rabbitProfile}};

} // namespace

std::span<const FamilyCode> rabbitFamilies() {
    return families;
}

} // namespace qdl
