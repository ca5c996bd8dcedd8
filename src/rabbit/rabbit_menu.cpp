/*
 * Builds the rabbit's upright main screen and keeps it current frame by frame. create() sets up
 * the map and backdrop, then the buttons and the hidden purse labels, and only then hooks up
 * menuFrame(), which uses the handles made before it. Positions come from one layout function, so
 * the separate builders agree without storing coordinates. Play hides the menu and opens the card
 * selection, whose callback shows it again; a pending quick start or the random button goes past
 * the cards.
 */
#include "rabbit/rabbit_menu.hpp"

#include "core/family.hpp"
#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/maps/map_paths.hpp"
#include "framework/rewards/rewards.hpp"
#include "framework/scene_ui/scene_ui.hpp"
#include "framework/ui/effects.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/number_change.hpp"
#include "framework/ui/plate.hpp"
#include "framework/ui/theme.hpp"
#include "framework/util/object_helpers.hpp"
#include "rabbit/level_start.hpp"
#include "screens/backdrop.hpp"
#include "screens/menu_events.hpp"
#include "screens/menu_music.hpp"
#include "screens/mode_table.hpp"
#include "screens/name_plate.hpp"
#include "screens/pictures.hpp"
#include "services/services.hpp"

#include <utility>

namespace qdl {
namespace {

constexpr int bannerFrames = 420; ///< the in-house banner goes after this many frames of a visit

constexpr double randomScale = 0.8;
constexpr double videoScale = 0.7;
constexpr double boardScale = 0.8;
constexpr double badgeScale = 0.8;

constexpr Rect bestPlate = Rect::around({}, {120, 40});
constexpr Rect bestBox = Rect::around({}, {106, 30});
constexpr double bestTextSize = 22;

constexpr NumberChange coinCounting{.step = 1, .sound = "coin", .soundCount = 4, .tickInterval = 3};
constexpr NumberChange tokenCounting{.step = 1, .sound = "gem", .soundCount = 1, .tickInterval = 20};

/// The centres of the things on the rabbit's main screen, which stands upright.
struct RabbitMenuLayout {
    Vec2 logo;
    Vec2 editionBadge; ///< on the logo's right end
    Vec2 title;
    Vec2 namePlate;
    Vec2 random;
    Vec2 play;
    Vec2 video;
    Vec2 dailyReward;
    Vec2 leaderboard;
    Vec2 best; ///< between the board and the corner buttons
};

// Depends on the screen alone, so each builder can call it anew and get the same points. With DCX
// at 160 the row around the play button comes out at x 54 for random, 160 for play and 268 for
// video, all at DCY + 44.
RabbitMenuLayout menuLayout(const Screen& screen) {
    const Vec2 play{screen.DCX, screen.DCY + 44};
    const double bottomRow = screen.DB - 44;
    return {.logo = {screen.DCX, screen.DT + 40},
            .editionBadge = {screen.DCX + 120, screen.DT + 40},
            .title = {screen.DCX, screen.DT + 104},
            .namePlate = {screen.DCX, screen.DCY - 40},
            .random = play - Vec2{106, 0},
            .play = play,
            .video = play + Vec2{108, 0},
            .dailyReward = {screen.DCX, screen.DCY + 136},
            .leaderboard = {screen.DL + 50, bottomRow},
            .best = {screen.DCX, bottomRow}};
}

} // namespace

RabbitMenuScene::RabbitMenuScene(const SceneEntry& entry, const Context& context, Services& services)
    : FamilyScreen(entry, context, services) {
    prepareMenuVisit(context);
}

void RabbitMenuScene::create() {
    const ModeCode mode = context_.globals.gamemode;
    enterScene(context_, SceneKind::menu);
    context_.clock.initFPS();
    setMap(context_, context_.build.APP_MASTER, mode, menuMode(context_.build.family(), mode).tModeMapType);
    genLevelBackdrop(context_, backdrop_, mode);
    playMenuMusic(context_);

    addHeading();
    addButtons();
    addPurseCounters();
    newUI(context_, sharedUi_, UiMode::menu);
    showMainMenu(true);
    // Needs the button that addButtons() made. It is called here so that the button is right
    // before the first menuFrame().
    showRandomButton();
    context_.platform.enterFrame.add(*this, [this] { menuFrame(); });

    // std::exchange empties the wish while reading it, so it is granted once and does not start a
    // level again on the next visit. This comes last, when the scene is complete.
    if (const auto wish = std::exchange(context_.GM.quickStart, std::nullopt))
        quickStart(context_, *wish);
}

void RabbitMenuScene::show(ScenePhase phase) {
    if (phase == ScenePhase::will && !context_.GM.quickStart)
        logMainMenu(context_);
}

// The banners of both named providers go, then one removal runs without a provider, all before the
// base class ends the scene.
void RabbitMenuScene::destroy() {
    AdBroker& ads = services_.ads;
    ads.removeBannerAd(AdProvider::qdlcp);
    ads.removeBannerAd(AdProvider::admob);
    ads.removeBannerAd();
    FamilyScreen::destroy();
}

// A master app shows a title of its own; an app of one mode takes the picture that its mode's
// tModeIcon selects.
void RabbitMenuScene::addHeading() const {
    const RabbitMenuLayout layout = menuLayout(context_.platform.screen);
    const SheetCell title =
        context_.build.isMasterApp()
            ? picture::masterTitle
            : picture::modeTitle(menuMode(context_.build.family(), context_.globals.gamemode).tModeIcon);
    Timeline& timeline = context_.platform.plain;
    breathe(timeline, genImageQDL(context_, main_, picture::logo, {.at = layout.logo}));
    genImageQDL(context_, main_, picture::editionBadge(context_.build.APP_PLUS),
                {.at = layout.editionBadge, .scale = badgeScale});
    breathe(timeline, genImageQDL(context_, main_, title, {.at = layout.title}));
    main_->makeAt<NamePlate>(layout.namePlate, context_);
}

void RabbitMenuScene::addButtons() {
    const RabbitMenuLayout layout = menuLayout(context_.platform.screen);
    breathe(context_.platform.plain,
            genButtonQDL(context_, main_, theme::play,
                         {.name = "play", .at = layout.play, .touchEnded = [this] { play(); }}));
    // The only button whose handle is kept, because its visibility can change during a visit.
    bqck_ = genButtonQDL(
        context_, main_, theme::random,
        {.name = "random", .at = layout.random, .scale = randomScale, .touchEnded = [this] { playRandomly(); }});
    genButtonQDL(context_, main_, theme::leaderboard,
                 {.name = "leaderboard", .at = layout.leaderboard, .scale = boardScale, .touchEnded = [this] {
                      showLeaderboard();
                  }});
    if (!context_.build.isPaid())
        genButtonVideoReward(context_, main_, sharedUi_, layout.video, videoScale);
    genButtonDailyReward(context_, main_, layout.dailyReward);
    if (!context_.build.isMasterApp())
        addBestScore();
}

void RabbitMenuScene::addBestScore() const {
    const auto best = main_->makeAt<Group>(menuLayout(context_.platform.screen).best);
    genLightPlate(best, bestPlate);
    genRedLabel(best, context_.texts.get("System", "best") + std::to_string(context_.globals.hscore), bestBox,
                bestTextSize);
}

// The labels start at the purse's present amounts, so menuFrame() has a difference to count only
// after a later change. Though hidden, they must exist, since numberChange() works on them.
void RabbitMenuScene::addPurseCounters() {
    purse_->isVisible = false;
    const Purse& purse = context_.GM.cur_currency;
    coinCount_ = genLabel(purse_, std::to_string(purse.coins), {});
    tokenCount_ = genLabel(purse_, std::to_string(purse.tokens), {});
}

// Takes the banner away early if the player is quicker than bannerFrames. menuFrame() and
// destroy() ask for the same removal again, so this relies on a repeated removal doing no harm.
void RabbitMenuScene::play() {
    services_.ads.removeBannerAd(AdProvider::qdlcp);
    showMainMenu(false);
    selection_.open();
}

// Unlike create() it passes no wish, which leaves the choice of level to quickStart().
void RabbitMenuScene::playRandomly() const {
    context_.log.logEvent("gameStart_randomAll");
    quickStart(context_);
}

// The kind of board is stored first, because it is handed over through GM and not as an argument
// of the scene change.
void RabbitMenuScene::showLeaderboard() const {
    context_.GM.ldb_menutype = BoardKind::local;
    crossFadeTo(context_, context_.GM.scnldb);
}

/// Buttons that showed through an overlay's veil would only clutter its cards.
void RabbitMenuScene::showMainMenu(bool isShown) const {
    // backdrop_ and overlays_ are left out, so the cards keep their view behind them. The random
    // button lies in main_ and so stays hidden with it, even while showRandomButton() goes on
    // setting its own flag.
    toggleVisible(isShown, {main_, sharedUi_, context_.GM.txtfld});
}

void RabbitMenuScene::menuFrame() {
    const GameModel& GM = context_.GM;
    // The test for equality makes this happen once a visit, on frame 420: after 7 seconds at 60
    // frames a second. The count goes on while the cards are open.
    if (++frames_ == bannerFrames)
        services_.ads.removeBannerAd(AdProvider::qdlcp);
    numberChange(context_, coinCount_, GM.cur_currency.coins, coinCounting);
    numberChange(context_, tokenCount_, GM.cur_currency.tokens, tokenCounting);
    muteForVideos();
    showRandomButton();
}

/// As soon as a mode is unlocked there is something to draw from.
void RabbitMenuScene::showRandomButton() const {
    // An app of one mode never shows the button. In a master app a paid edition always does, while
    // a free one waits until tmdulk has an entry; menuFrame() asks every frame, so an unlock
    // during the visit takes effect at once.
    bqck_->isVisible =
        context_.build.isMasterApp() && (context_.build.isPaid() || !context_.saveBox.progress().tmdulk.empty());
}

} // namespace qdl
