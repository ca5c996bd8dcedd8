/*
 * Ties four game families to their code: each table entry pairs an AppCode with a data loader and
 * a function that adds the family's scenes under the scene names held in the GameModel.
 * monkeyFamilies() hands out the table. What the scenes of a family must share, such as a run, is
 * made in scenes.state and passed to them by reference, so it has to exist before the first scene
 * that takes it is added.
 */
#include "monkey/monkey_families.hpp"

#include "monkey/climbing/climb_modes.hpp"
#include "monkey/climbing/climb_run.hpp"
#include "monkey/climbing/climb_scene.hpp"
#include "monkey/climbing/climb_screens.hpp"
#include "monkey/climbing/climbing_board.hpp"
#include "monkey/climbing/climbing_data.hpp"
#include "monkey/flying/flight_scene.hpp"
#include "monkey/flying/flying_board.hpp"
#include "monkey/flying/flying_data.hpp"
#include "monkey/flying/flying_menu.hpp"
#include "monkey/flying/shop_scene.hpp"
#include "monkey/flying/wardrobe.hpp"
#include "monkey/platformer/platformer_data.hpp"
#include "monkey/platformer/platformer_scene.hpp"
#include "monkey/platformer/platformer_screens.hpp"
#include "monkey/swipe/swipe_data.hpp"
#include "monkey/swipe/swipe_scene.hpp"
#include "monkey/swipe/swipe_screens.hpp"

#include <algorithm>
#include <array>

namespace qdl {
namespace {

// The menu, play and game-over scenes get the same ClimbRun, so what one writes there the next one
// reads. The board scene gets its board description instead.
void addClimbingScenes(const FamilyScenes& scenes) {
    const GameModel& GM = scenes.context.GM;
    auto& run = scenes.state.make<ClimbRun>();
    scenes.add<ClimbMenuScene>(GM.scnmnu, scenes.services, run);
    scenes.add<ClimbScene>(GM.scngp, scenes.services, run);
    scenes.add<ClimbOverScene>(GM.scngov, scenes.services, run);
    scenes.add<MonkeyBoardScene>(GM.scnldb, scenes.services, climbingBoard());
}

void addFlyingScenes(const FamilyScenes& scenes) {
    const Context& context = scenes.context;
    // Made before the scenes because three of them are given a reference to it.
    auto& run = scenes.state.make<FlyingRun>();
    // The wardrobe is kept in the save box, which is read by now.
    restoreWardrobe(run, context.saveBox, context.build.APP_PLUS == 1);
    // Set after the wardrobe is restored, since the world is asked of the restored run.
    context.GM.bgwld = run.world();
    scenes.add<FlyingMenuScene>(context.GM.scnmnu, scenes.services, run);
    scenes.add<ShopScene>(context.GM.scnstt, scenes.services, run);
    scenes.add<FlightScene>(context.GM.scngp, scenes.services, run);
    scenes.add<MonkeyBoardScene>(context.GM.scnldb, scenes.services, flyingBoard());
}

void addPlatformerScenes(const FamilyScenes& scenes) {
    const GameModel& GM = scenes.context.GM;
    scenes.add<platformer::PlatformerMenuScene>(GM.scnmnu, scenes.services);
    scenes.add<platformer::PlatformerScene>(GM.scngp, scenes.services);
    scenes.add<platformer::PlatformerOverScene>(GM.scngov, scenes.services);
}

void addSwipeScenes(const FamilyScenes& scenes) {
    const GameModel& GM = scenes.context.GM;
    scenes.add<SwipeMenuScene>(GM.scnmnu, scenes.services);
    scenes.add<SwipeScene>(GM.scngp);
    scenes.add<SwipeOverScene>(GM.scngov, scenes.services);
    scenes.add<MonkeyBoardScene>(GM.scnldb, scenes.services, swipeBoard());
}

// Built at compile time from the mode table, with one name for each mode in the same order. A mode
// added to climbModes shows up here without a change, as the array takes its size from the table.
constexpr auto climbingGames = [] {
    std::array<std::string_view, climbModes.size()> names;
    std::ranges::transform(climbModes, names.begin(), &ClimbRules::name);
    return names;
}();

// Only the climbing entry names its games; the others leave that member at its default.
constexpr std::array families{
    FamilyCode{.master = AppCode::Kfar, .loadData = data_Kfar, .addScenes = addClimbingScenes, .games = climbingGames},
    FamilyCode{AppCode::KY, data_KY, addFlyingScenes},
    FamilyCode{AppCode::Kmur2, data_Kmur2, addPlatformerScenes},
    FamilyCode{AppCode::Kbis, data_Kbis, addSwipeScenes},
};

} // namespace

// The span points into a constexpr array at namespace scope, so it stays valid for the whole run
// of the program.
std::span<const FamilyCode> monkeyFamilies() {
    return families;
}

} // namespace qdl
