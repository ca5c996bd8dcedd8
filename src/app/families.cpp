#include "app/families.hpp"

#include "app/modules.hpp"
#include "framework/loader_scene.hpp"
#include "gameplay/scene/play_scene.hpp"
#include "modes/sheep_profile.hpp"
#include "monkey/climbing/climb_scene.hpp"
#include "monkey/climbing/climb_screens.hpp"
#include "monkey/climbing/climbing_board.hpp"
#include "monkey/climbing/climbing_data.hpp"
#include "monkey/flying/flight_scene.hpp"
#include "monkey/flying/flying_board.hpp"
#include "monkey/flying/flying_data.hpp"
#include "monkey/flying/flying_screens.hpp"
#include "monkey/flying/wardrobe.hpp"
#include "platform/base/error.hpp"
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
    addScene<GameOverScene>(app, app.GM.scngov, app.services);
    addScene<LeaderboardScene>(app, app.GM.scnldb, app.services);
}

void addClimbingScenes(Modules& app) {
    addScene<LoaderScene>(app, LoaderScene::sceneName);
    addScene<ClimbMenuScene>(app, app.GM.scnmnu, app.services, app.climbRun);
    addScene<ClimbScene>(app, app.GM.scngp, app.services, app.climbRun);
    addScene<ClimbOverScene>(app, app.GM.scngov, app.services, app.climbRun);
    addScene<MonkeyBoardScene>(app, app.GM.scnldb, app.services, climbingBoard());
}

void addFlyingScenes(Modules& app) {
    addScene<LoaderScene>(app, LoaderScene::sceneName);
    addScene<FlyingMenuScene>(app, app.GM.scnmnu, app.services, app.flyingRun);
    addScene<ShopScene>(app, app.GM.scnstt, app.services, app.flyingRun);
    addScene<FlightScene>(app, app.GM.scngp, app.services, app.flyingRun);
    addScene<MonkeyBoardScene>(app, app.GM.scnldb, app.services, flyingBoard());
}

void restoreFlyingWardrobe(Modules& app) {
    restoreWardrobe(app.flyingRun, app.saveBox, app.build.APP_PLUS == 1);
    app.GM.bgwld = app.flyingRun.world();
}

constexpr std::array families{
    FamilyCode{AppCode::YRBlia, data_YRBlia, addSheepScenes},
    FamilyCode{AppCode::Kfar, data_Kfar, addClimbingScenes},
    FamilyCode{AppCode::KY, data_KY, addFlyingScenes, restoreFlyingWardrobe},
};

} // namespace

const FamilyCode& findFamilyCode(const AppIdentity& app) {
    const auto* found = std::ranges::find(families, app.master, &FamilyCode::master);
    if (found == families.end())
        throw Error(fmt::format("the app {} cannot be played yet: its family has no scenes", spelling(app.code)));
    return *found;
}

} // namespace qdl
