/*
 * Builds the sword game's menu and the form of its board. The scene lays out the backdrop, title,
 * fighter and sword, then the buttons, and last the shared menu interface, which is raised above
 * them. The buttons leave by a cross-fade, ads start when the scene is about to show, and the
 * banner goes when the scene is destroyed.
 */
#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/scene_ui/scene_ui.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/theme.hpp"
#include "monkey/shared/menu_ads.hpp"
#include "monkey/swipe/swipe_backdrop.hpp"
#include "monkey/swipe/swipe_pictures.hpp"
#include "monkey/swipe/swipe_screens.hpp"
#include "monkey/swipe/swipe_tuning.hpp"
#include "services/services.hpp"

namespace qdl {
namespace {

constexpr double logoDrop = 84; ///< of the logo below the visible top
constexpr double logoScale = 0.6;
constexpr Vec2 fighterAt{-70, 10}; ///< from the centre, across from Play
constexpr double fighterScale = 1.3;
constexpr Vec2 swordHeld{58, -39}; ///< from the fighter, its hilt in the raised hand
constexpr double swordTurn = 30;
constexpr double boardButtonScale = 0.8;
/// The board button's centre from the bottom-left corner: half its scaled 112-point width in, so that the edge
/// leaves all of it, and 42 up.
constexpr Vec2 boardButtonInset{112 * boardButtonScale / 2, 42};

} // namespace

void SwipeMenuScene::create() {
    const Screen& screen = context_.platform.screen;
    enterScene(context_, SceneKind::menu);
    context_.log.logEvent("enter_menu");
    newKbisBG(context_, view());
    genTitle(context_, view(), swipe::logo, {screen.DCX, screen.DT + logoDrop})->setScale(logoScale);
    const auto fighter = genImageQDL(view(), std::string(swipe::fighter), int(swipe::tuning.fighterSize.x),
                                     int(swipe::tuning.fighterSize.y));
    fighter->setPosition(screen.centre() + fighterAt);
    fighter->setScale(fighterScale);
    const auto sword = genImageQDL(view(), std::string(swipe::sword), int(swipe::tuning.swordShown.x),
                                   int(swipe::tuning.swordShown.y));
    // The sum is (-12, -29) from the centre. The offset is not multiplied by `fighterScale`, so a
    // new scale needs a new `swordHeld` to keep the hilt in the hand.
    sword->setPosition(screen.centre() + fighterAt + swordHeld);
    sword->rotation = swordTurn;
    // The sword was made after the fighter and would cover the hand; raising the fighter puts the
    // hilt behind it.
    fighter->toFront();

    genButtonQDL(context_, view(), theme::play,
                 {.name = "play", .at = {screen.DCX + 80, screen.DCY}, .touchEnded = [this] {
                      context_.log.logEvent("gameStart_Kbis");
                      crossFadeTo(context_, context_.GM.scngp, leavingTime);
                  }});
    // The inset is 112 * 0.8 / 2 = 44.8, so the button's centre stands 44.8 points from the
    // visible left edge and 42 above the bottom.
    genButtonQDL(context_, view(), theme::leaderboard,
                 {.name = "leaderboard",
                  .at = {screen.DL + boardButtonInset.x, screen.DB - boardButtonInset.y},
                  .scale = boardButtonScale,
                  .touchEnded = [this] {
                      context_.GM.ldb_menutype = BoardKind::local;
                      crossFadeTo(context_, context_.GM.scnldb, leavingTime);
                  }});
    const auto ui = newUI(context_, view(), UiMode::menu);
    ui->toFront();
}

void SwipeMenuScene::show(ScenePhase phase) {
    // Only the phase before the scene appears counts, so that one showing does not ask for its ads
    // twice.
    if (phase != ScenePhase::will)
        return;
    showMenuAds(context_, services_);
}

void SwipeMenuScene::destroy() {
    services_.ads.removeBannerAd();
}

const BoardForm& swipeBoard() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const BoardForm form{.adsOnShow = true, .saves = false};
    return form;
}

} // namespace qdl
