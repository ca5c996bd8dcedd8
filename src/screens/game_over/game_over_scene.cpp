/*
 * Runs the screen after a finished game. The game is paid out while the scene is constructed;
 * `create` then records the score, reports it and draws backdrop, result and buttons from back to
 * front. The ways on lead through the menu or straight back to the play scene, and `GM.quickStart`
 * carries the wish for a particular start to the menu. A callback on each frame looks after video
 * sound and particles.
 */
#include "screens/game_over/game_over_scene.hpp"

#include "framework/context.hpp"
#include "framework/dialogs/rate_request.hpp"
#include "framework/game_flow.hpp"
#include "framework/rewards/rewards.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/theme.hpp"
#include "framework/util/text_format.hpp"
#include "screens/backdrop.hpp"
#include "screens/game_over/result_view.hpp"
#include "screens/places.hpp"
#include "services/particles/party.hpp"
#include "services/services.hpp"

#include <algorithm>

namespace qdl {
namespace {

constexpr double shareClearance = 252; ///< from the right edge to the middle of the two retries, at the least

struct ButtonPlaces {
    Vec2 menu;
    Vec2 randomLevel;
    Vec2 retry;
    Vec2 share;
    Vec2 randomMode;
    double randomModeScale = 1;
    Vec2 firstGift;
};

ButtonPlaces wideButtonPlaces(const Screen& screen) {
    const Vec2 menu = place::backButton(screen);
    // In the narrowest windows the two retries make room for the share button.
    const double middle = std::min(screen.DCX, screen.DR - shareClearance);
    return {.menu = menu,
            .randomLevel = {middle - 56, menu.y},
            .retry = {middle + 56, menu.y},
            .share = {screen.DR - 76, menu.y},
            .randomMode = {screen.DL + 64, screen.DCY},
            .firstGift = {screen.DL + 32, screen.DB - 88}};
}

/// Two rows: the retries above, the ways out below; the gifts on the left of the earnings.
ButtonPlaces uprightButtonPlaces(const Screen& screen) {
    const Vec2 menu = place::backButton(screen);
    // This row also holds the button for a random mode, at the left edge and scaled to 0.7; the
    // pair of retries is shifted to the right of the centre to make room for it.
    const double retries = screen.DB - 96;
    return {.menu = menu,
            .randomLevel = {screen.DCX - 30, retries},
            .retry = {screen.DCX + 72, retries},
            .share = {screen.DR - 76, menu.y},
            .randomMode = {screen.DL + 40, retries},
            .randomModeScale = 0.7,
            .firstGift = {screen.DL + 28, screen.DT + 298}};
}

} // namespace

// Paying out here makes it happen once per scene, before anything is drawn, and lets `result_` be
// const. `payOutGame` clears the coins and tokens it pays, so later code has to take them from
// `result_`, not from the globals.
GameOverScene::GameOverScene(const SceneEntry& entry, const Context& context, Services& services, HeroPainter paintHero)
    : FamilyScreen(entry, context, services), paintHero_(paintHero), result_(payOutGame(context)),
      particles_(context.platform.cosmetic) {}

void GameOverScene::create() {
    enterScene(context_, SceneKind::govr);
    // Must precede the report and the result view: it raises the count of plays that is sent, and
    // sets `hscore`, which both of them read.
    const bool isNewBest = recordScore(context_);
    reportToNetwork(isNewBest);

    // Children are stacked in the order they are added. The veil has to follow the map and precede
    // the result, or it would darken the texts as well.
    genLevelBackdrop(context_, view(), context_.globals.gamemode);
    dimBackdrop(context_, view());
    genResultView(context_, view(), result_, paintHero_);
    if (isNewBest)
        celebrate();
    addButtons();
    context_.platform.enterFrame.add(*this, [this] { gameOverLogic(); });
}

// The event is logged as the scene is about to appear; the request to rate waits for the later
// phase, when the result is on show.
void GameOverScene::show(ScenePhase phase) {
    if (phase == ScenePhase::will)
        logResult();
    else
        showRateRequest(context_);
}

void GameOverScene::logResult() const {
    const Globals& globals = context_.globals;
    // `bestScore` already includes this game if it set a new best. `earnCoins` counts what was
    // picked up, without the bonus for the stars.
    context_.log.logEvent("enter_menuGameOver", {{"mode", globals.gamemode},
                                                 {"curScore", globals.score},
                                                 {"bestScore", globals.hscore},
                                                 {"secondUsed", globals.gptimer},
                                                 {"star", result_.stars},
                                                 {"earnCoins", result_.pickedUp.coins},
                                                 {"earnTokens", result_.pickedUp.tokens},
                                                 {"gamePlays", context_.GM.gplays},
                                                 {"allTimePlays", context_.saveBox.r_ttlplay}});
}

// The best score is sent when it has changed, the total number of plays after every game.
void GameOverScene::reportToNetwork(bool isNewBest) const {
    GameNetwork& network = services_.network;
    if (isNewBest)
        network.addScoreToSingleLeaderboard(context_.globals.hscore, context_.globals.lldbid);
    network.addScoreToCustomLeaderboard(context_.saveBox.r_ttlplay, network.allPlaysBoard());
}

void GameOverScene::celebrate() {
    context_.GM.taud.play("applause");
    confetti_ = startParty(particles_, view(), context_.platform.screen);
}

void GameOverScene::addButtons() const {
    const Screen& screen = context_.platform.screen;
    const ButtonPlaces places = context_.build.isLandscape() ? wideButtonPlaces(screen) : uprightButtonPlaces(screen);
    const auto add = [this](const char* name, const SheetCell& cell, Vec2 at, Callback action, double scale = 1) {
        return genButtonQDL(context_, view(), cell,
                            {.name = name, .at = at, .scale = scale, .touchEnded = std::move(action)});
    };
    // The device's back control does the same as this button.
    add("menu", theme::back, places.menu, [this] { goToMenuWith(std::nullopt); })->shortcuts.back = true;
    add("retry.random", theme::randomRetry, places.randomLevel,
        [this] { retryRandom("gameStart_retryRandomTheme", context_.globals.gamemode); });
    add("retry", theme::retry, places.retry, [this] { retry(); });
    add("share", theme::share, places.share, [this] { share(); });
    if (context_.build.isMasterApp())
        add(
            "random", theme::random, places.randomMode,
            [this] { retryRandom("gameStart_retryRandomAll", std::nullopt); }, places.randomModeScale);
    genBottonBonusReward(context_, view(), places.firstGift);
}

void GameOverScene::goToMenuWith(std::optional<QuickStart> wish) const {
    // Written even when there is no wish: an empty one wipes out what an earlier start left
    // behind, so the menu does not start a game by itself.
    context_.GM.quickStart = wish;
    crossFadeTo(context_, context_.GM.scnmnu);
}

/// A combined level has left word that it must be set up by the menu again.
void GameOverScene::retry() const {
    context_.log.logEvent("gameStart_retry");
    // Does not go through `goToMenuWith`, which would overwrite the wish that the menu needs to
    // set up the level again.
    crossFadeTo(context_, context_.GM.quickStart ? context_.GM.scnmnu : context_.GM.scngp);
}

// With a mode, the random start stays within it; without one, the mode is left open too.
void GameOverScene::retryRandom(std::string_view event, std::optional<ModeCode> mode) const {
    context_.log.logEvent(event);
    goToMenuWith(QuickStart{.AQStartMode = mode});
}

void GameOverScene::share() const {
    const Globals& globals = context_.globals;
    context_.log.logEvent("tap_share");
    const std::string text = replaceText(context_.GM.shrmsg[globals.gamemode], "SCORE", std::to_string(globals.score));
    services_.share.init(view(), text);
}

void GameOverScene::gameOverLogic() {
    muteForVideos();
    swayParty(*confetti_, context_.platform.now());
    particles_.update();
}

} // namespace qdl
