/*
 * Prepares the shared state for a run and passes straight on to play. The constructor fills the
 * globals and the GameModel texts that later scenes read; create() then shows the title card and
 * at once asks for the cross-fade to the play scene.
 */
#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "monkey/platformer/platformer_pictures.hpp"
#include "monkey/platformer/platformer_screens.hpp"
#include "services/services.hpp"

#include <string_view>

namespace qdl::platformer {
namespace {

constexpr int board = 1; ///< the game's one local board
/// What the pause menu's help panel says under the game's name.
constexpr std::string_view howToPlay =
    "Hold a side of the pad to run, and press the round button to jump from island to island. A fall through a gap "
    "ends the run.";

} // namespace

PlatformerMenuScene::PlatformerMenuScene(const SceneEntry& entry, const Context& context, Services& services)
    : Scene(entry), context_(context), services_(services) {
    Globals& globals = context.globals;
    // Together with lldbid below, this picks the local board that the game-over screen writes the
    // score to.
    globals.gamemaster = AppCode::YRBlia;
    globals.score = 0;
    globals.hscore = PlatformerOverScene::savedBest(context);
    globals.lldbid = board;
    context.GM.tutmode = std::string(context.build.identity.name); // the game-over screen's title
    context.GM.tutdtl = std::string(howToPlay);
}

// No button is waited for: the title card is seen only while the transition runs.
void PlatformerMenuScene::create() {
    enterScene(context_, SceneKind::menu);
    context_.log.logEvent("enter_menu");
    addTitleCard(context_, view());
    context_.platform.scenes.gotoScene(context_.GM.scngp, {SceneEffect::crossFade, leavingTime});
}

// Acts on the "will" phase alone, so that one showing of the scene asks for the ads once.
void PlatformerMenuScene::show(ScenePhase phase) {
    if (phase != ScenePhase::will)
        return;
    services_.ads.showRandomFullscreenAd(AdMode::show);
    services_.ads.showRandomPopupAd(AdMode::cache);
}

} // namespace qdl::platformer
