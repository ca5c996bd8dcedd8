#include "app/families.hpp"

#include "app/modules.hpp"
#include "framework/loader_scene.hpp"
#include "gameplay/scene/play_scene.hpp"
#include "modes/sheep_profile.hpp"
#include "monkey/climbing/climb_run.hpp"
#include "monkey/climbing/climb_scene.hpp"
#include "monkey/climbing/climb_screens.hpp"
#include "monkey/climbing/climbing_board.hpp"
#include "monkey/climbing/climbing_data.hpp"
#include "monkey/flying/flight_scene.hpp"
#include "monkey/flying/flying_board.hpp"
#include "monkey/flying/flying_data.hpp"
#include "monkey/flying/flying_screens.hpp"
#include "monkey/flying/wardrobe.hpp"
#include "monkey/platformer/platformer_data.hpp"
#include "monkey/platformer/platformer_scene.hpp"
#include "monkey/platformer/platformer_screens.hpp"
#include "monkey/swipe/swipe_data.hpp"
#include "monkey/swipe/swipe_scene.hpp"
#include "monkey/swipe/swipe_screens.hpp"
#include "platform/base/error.hpp"
#include "rabbit/rabbit_data.hpp"
#include "rabbit/rabbit_hero.hpp"
#include "rabbit/rabbit_menu.hpp"
#include "rabbit/rabbit_profile.hpp"
#include "screens/game_over/game_over_scene.hpp"
#include "screens/language_scene.hpp"
#include "screens/leaderboard_scene.hpp"
#include "screens/menu/menu_scene.hpp"
#include "screens/sheep_data.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace qdl {
namespace {

const HeroPainter sheepHero = genHero;
const HeroPainter rabbitHero = genRabbitHero;

/// Has every visit to `name` make a `SceneType(entry, context, extras...)`. The extras must outlive the scenes.
template <class SceneType, class... Extras>
void addScene(Modules& app, const std::string& name, Extras&... extras) {
    app.platform.scenes.add(name, [&app, &extras...](const SceneEntry& entry) {
        return std::make_unique<SceneType>(entry, app.context, extras...);
    });
}

void addSheepScenes(Modules& app) {
    addScene<LoaderScene>(app, LoaderScene::sceneName);
    addScene<LanguageScene>(app, app.GM.scnstn);
    addScene<PlayScene>(app, app.GM.scngp, sheepProfile, app.services.ads);
    addScene<MenuScene>(app, app.GM.scnmnu, app.services);
    addScene<GameOverScene>(app, app.GM.scngov, app.services, sheepHero);
    addScene<LeaderboardScene>(app, app.GM.scnldb, app.services);
}

void addRabbitScenes(Modules& app) {
    addScene<LoaderScene>(app, LoaderScene::sceneName);
    addScene<PlayScene>(app, app.GM.scngp, rabbitProfile, app.services.ads);
    addScene<RabbitMenuScene>(app, app.GM.scnmnu, app.services);
    addScene<GameOverScene>(app, app.GM.scngov, app.services, rabbitHero);
    addScene<LeaderboardScene>(app, app.GM.scnldb, app.services);
}

void addClimbingScenes(Modules& app) {
    auto& run = app.familyState.make<ClimbRun>();
    addScene<LoaderScene>(app, LoaderScene::sceneName);
    addScene<ClimbMenuScene>(app, app.GM.scnmnu, app.services, run);
    addScene<ClimbScene>(app, app.GM.scngp, app.services, run);
    addScene<ClimbOverScene>(app, app.GM.scngov, app.services, run);
    addScene<MonkeyBoardScene>(app, app.GM.scnldb, app.services, climbingBoard());
}

void addFlyingScenes(Modules& app) {
    auto& run = app.familyState.make<FlyingRun>();
    // The wardrobe is kept in the save box, which is read by now.
    restoreWardrobe(run, app.saveBox, app.build.APP_PLUS == 1);
    app.GM.bgwld = run.world();
    addScene<LoaderScene>(app, LoaderScene::sceneName);
    addScene<FlyingMenuScene>(app, app.GM.scnmnu, app.services, run);
    addScene<ShopScene>(app, app.GM.scnstt, app.services, run);
    addScene<FlightScene>(app, app.GM.scngp, app.services, run);
    addScene<MonkeyBoardScene>(app, app.GM.scnldb, app.services, flyingBoard());
}

/// The language choice is the sheep's: the settings panel offers it.
void addPlatformerScenes(Modules& app) {
    addScene<LoaderScene>(app, LoaderScene::sceneName);
    addScene<LanguageScene>(app, app.GM.scnstn);
    addScene<platformer::PlatformerMenuScene>(app, app.GM.scnmnu, app.services);
    addScene<platformer::PlatformerScene>(app, app.GM.scngp, app.services);
    addScene<platformer::PlatformerOverScene>(app, app.GM.scngov, app.services);
}

void addSwipeScenes(Modules& app) {
    addScene<LoaderScene>(app, LoaderScene::sceneName);
    addScene<LanguageScene>(app, app.GM.scnstn);
    addScene<SwipeMenuScene>(app, app.GM.scnmnu, app.services);
    addScene<SwipeScene>(app, app.GM.scngp);
    addScene<SwipeOverScene>(app, app.GM.scngov, app.services);
    addScene<MonkeyBoardScene>(app, app.GM.scnldb, app.services, swipeBoard());
}

constexpr std::array families{
    FamilyCode{AppCode::YRBlia, data_YRBlia, addSheepScenes, &sheepProfile},
    FamilyCode{AppCode::TVNxor, data_TVNxor, addRabbitScenes, &rabbitProfile},
    FamilyCode{AppCode::Kfar, data_Kfar, addClimbingScenes},
    FamilyCode{AppCode::KY, data_KY, addFlyingScenes},
    FamilyCode{AppCode::Kmur2, data_Kmur2, addPlatformerScenes},
    FamilyCode{AppCode::Kbis, data_Kbis, addSwipeScenes},
};

} // namespace

const FamilyCode& findFamilyCode(const AppIdentity& app) {
    const auto* found = std::ranges::find(families, app.master, &FamilyCode::master);
    if (found == families.end())
        throw Error(fmt::format("the app {} cannot be played yet: its family has no scenes", spelling(app.code)));
    checkRules(familyOf(app.master), found->playProfile ? found->playProfile->modes : std::span<const ModeRow>{});
    return *found;
}

void checkRules(const Family& family, std::span<const ModeRow> rules) {
    const auto hasRules = [&](ModeCode mode) {
        const auto row = std::ranges::find(rules, mode, &ModeRow::code);
        return row != rules.end() && row->make != &makeMode<Mode>;
    };
    if (const auto lacking = std::ranges::find_if_not(family.modes, hasRules); lacking != family.modes.end())
        throw Error(fmt::format("the family {} offers the mode {}, which has no rules", spelling(family.master),
                                spelling(*lacking)));
}

} // namespace qdl
