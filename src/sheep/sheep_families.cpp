/*
 * Binds the data loader, scenes and profile of the sheep app into one table row.
 */
#include "sheep/sheep_families.hpp"

#include "modes/sheep_profile.hpp"
#include "screens/menu/menu_scene.hpp"
#include "screens/mode_family_screens.hpp"
#include "sheep/sheep_data.hpp"
#include "sheep/sheep_hero.hpp"

#include <array>

namespace qdl {
namespace {

const HeroPainter sheepHero = genHero;

void addSheepScenes(const FamilyScenes& scenes) {
    addModeFamilyScreens<MenuScene>(scenes, sheepHero);
}

constexpr std::array families{FamilyCode{AppCode::YRBlia, data_YRBlia, addSheepScenes, &sheepProfile}};

} // namespace

std::span<const FamilyCode> sheepFamilies() {
    // The array has static storage, so the span stays valid for the whole run.
    return families;
}

} // namespace qdl
