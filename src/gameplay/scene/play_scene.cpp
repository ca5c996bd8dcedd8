/*
 * Carries one game from the chosen mode to the return to the menu. `create` finds the mode's row,
 * loads the map, builds the `Play` on it, and only then listens for frames and touches and lays
 * the interface on top. From then on each frame goes through `gameLoop`, and touches go to the
 * swipe reader, which works on the game's state. An Error from building or from a frame ends in
 * `abandon`, which refunds the game and leaves. `hide` stops the listeners, and `destroy` saves.
 */
#include "gameplay/scene/play_scene.hpp"

#include "framework/dialogs/tutorial_layer.hpp"
#include "framework/game_flow.hpp"
#include "framework/scene_ui/scene_ui.hpp"
#include "gameplay/effects/particles.hpp"
#include "gameplay/hud/readouts.hpp"
#include "gameplay/play.hpp"
#include "gameplay/scene/game_loop.hpp"
#include "gameplay/scene/level_loading.hpp"
#include "platform/base/error.hpp"
#include "services/ads/ad_broker.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace qdl {
namespace {

// These objects are shared between scenes, so what the last game left in them would count towards
// this one.
void forgetLastGame(Globals& globals, GameModel& GM) {
    globals.score = 0;
    globals.scoreorder = ScoreOrder::large;
    globals.coinGot = 0;
    globals.tokenGot = 0;
    GM.resuming = false;
    GM.doShowPause = false;
    GM.uipasoy = 0;
    GM.curIncident = 1;
    GM.ctrl_single.reset();
}

} // namespace

PlayScene::PlayScene(const SceneEntry& entry, const Context& context, const PlayProfile& profile, AdBroker& ads)
    : Scene(entry), context_(context), profile_(profile), ads_(ads) {
    forgetLastGame(context.globals, context.GM);
}

// Defined here because `Play` is incomplete in the header, and `unique_ptr` needs the whole type
// to delete it.
PlayScene::~PlayScene() = default;

void PlayScene::create() {
    enterScene(context_, SceneKind::menu); // So that the scene UI polls as it does in a menu.
    try {
        buildLevel(chosenMode());
    } catch (const Error& error) {
        return abandon(error);
    }
    listen();
    addInterface();
    // `gameLoop` freezes the game while this is set, unless `isNoPauseModeON`; the opening shows
    // when it thaws.
    context_.GM.pausing = true;
}

void PlayScene::hide() {
    // Empty if the level failed to load. The request made here is not handed over, since no frame
    // follows once listening stops.
    if (play_)
        play_->endGame();
    stopListening();
}

void PlayScene::destroy() {
    context_.GM.playing = false;
    context_.saveBox.save();
    ads_.removeBannerAd(AdProvider::admob);
    ads_.removeBannerAd(AdProvider::qdlcp);
    ads_.removeBannerAd();
}

const ModeRow& PlayScene::chosenMode() const {
    const ModeCode code = context_.GM.playRequest.mode;
    const auto row = std::ranges::find(profile_.modes, code, &ModeRow::code);
    // Thrown inside the `try` of `create`, so an unknown mode leads back to the menu.
    if (row == profile_.modes.end())
        throw Error(fmt::format("{} is not in the table of modes", spelling(code)));
    return *row;
}

void PlayScene::readTutorialTexts(const ModeRow& row) const {
    GameModel& GM = context_.GM;
    GM.tutmode = context_.texts.ofMode(row.code, "mode");
    GM.tuttext = context_.texts.ofMode(row.code, "hint");
    // Without a pause menu, `tutdtl` keeps its former value.
    if (row.tuning.hasPauseMenu)
        GM.tutdtl = context_.texts.ofMode(row.code, "detail");
}

void PlayScene::buildLevel(const ModeRow& row) {
    GameModel& GM = context_.GM;
    // Must come before `Play` is made: the load may change `playRequest` to level one, and `Play`
    // keeps its own copy.
    const auto map = loadLevel(context_, view(), profile_, row.tuning.world, GM.playRequest);
    play_ = std::make_unique<Play>(context_, profile_, row, view(), *map);
    changeMusic(*play_, Music::trans, "trans");
    readTutorialTexts(row);
    GM.isNoPauseModeON = !row.tuning.hasPauseMenu;
    if (!play_->request.isRoom)
        GM.indexBaseMap = 1;
    play_->mode().setUp();
    plateReadouts(*play_, row.tuning.readouts);
    // Moves the groups to where `setUp` has put the camera and the player, before the emitters are
    // made.
    updateWorld(*play_);
    createParticles(*play_);
}

void PlayScene::addInterface() const {
    const GameModel& GM = context_.GM;
    DisplayGroups& groups = play_->dispGroups;
    // Each group lands above those before it; from back to front the order becomes `pc`, `pcf`,
    // `HUD`, `ui`, `fx`, `tut`.
    for (const auto& group : {groups.pc, groups.pcf, groups.HUD})
        group->toFront();
    groups.ui = newUI(context_, view());
    groups.ui->isVisible = false;
    groups.fx->toFront();
    groups.tut = newLayer(context_, view(),
                          {.title = GM.tutmode, .text = GM.tuttext, .isHideReturn = !play_->tuning.hasPauseMenu});
}

// The callbacks use `play_` without a test, so this may run only after `buildLevel` has succeeded.
void PlayScene::listen() {
    Platform& platform = context_.platform;
    frameListener_ = platform.enterFrame.add(*this, [this] { runFrame(); });
    touchListener_ = platform.input.touchListeners.add(
        *this, [this](const Touch& touch) { swipes_.onTouch(touch, play_->gpState); });
    if (context_.build.debug.DEBUG_KeyControl)
        keyListener_ =
            platform.input.arrowListeners.add(*this, [this](std::string_view key) { onDebugKey(key, play_->gpState); });
}

void PlayScene::stopListening() {
    frameListener_.cancel();
    touchListener_.cancel();
    keyListener_.cancel();
}

void PlayScene::runFrame() {
    try {
        gameLoop(*play_);
    } catch (const Error& error) { // An area that is streamed in may be unreadable.
        abandon(error);
    }
}

void PlayScene::abandon(const Error& error) {
    context_.platform.console.print("the level cannot be played: {}", error.what());
    // Comes first, so that no further frame can hand over a game that is being refunded.
    stopListening();
    profile_.refund(context_);
    // Otherwise a quick start set when play began would outlast the abandoned level.
    context_.GM.quickStart.reset();
    goToMenu(context_, briskLeavingTime);
}

} // namespace qdl
