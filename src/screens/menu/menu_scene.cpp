#include "screens/menu/menu_scene.hpp"

#include "framework/context.hpp"
#include "framework/map_paths.hpp"
#include "framework/number_change.hpp"
#include "framework/object_helpers.hpp"
#include "framework/rewards/rewards.hpp"
#include "framework/scene_ui/scene_ui.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/plate.hpp"
#include "framework/ui/purse_views.hpp"
#include "framework/ui/theme.hpp"
#include "screens/backdrop.hpp"
#include "screens/menu/arcade_entry.hpp"
#include "screens/menu/game_start.hpp"
#include "screens/menu/name_plate.hpp"
#include "screens/mode_table.hpp"
#include "screens/pictures.hpp"

#include <utility>

namespace qdl {
namespace {

constexpr double columnStep = 128; ///< from the middle of the screen to the columns on either side
constexpr double menuIconScale = 0.66;
constexpr NumberChange coinCounting{.step = 1, .sound = "coin", .soundCount = 4, .tickInterval = 3};
constexpr NumberChange tokenCounting{.step = 1, .sound = "gem", .soundCount = 1, .tickInterval = 20};

} // namespace

MenuScene::MenuScene(const SceneEntry& entry, const Context& context, Services& services)
    : SheepScreen(entry, context, services) {
    context.clock.initTimer();
    resetHandOver(context);
    drawNextArcadeGame(context);
    context.saveBox.save();
}

void MenuScene::create() {
    GameModel& GM = context_.GM;
    const MenuMode& mode = menuMode(context_.globals.gamemode);
    enter(SceneKind::menu);
    context_.clock.initFPS();
    setMap(context_, context_.build.APP_MASTER, mode.code, mode.tModeMapType);
    playMusic();

    genLevelBackdrop(context_, backdrop_, mode.code);
    addHeading();
    addGameButtons();
    addBottomRow();
    addCoinCount();
    newUI(context_, sharedUi_, UiMode::menu);
    showMainMenu(true);
    context_.platform.enterFrame.add(*this, [this] { menuFrame(); });

    if (const auto wish = std::exchange(GM.quickStart, std::nullopt))
        randomStart(context_, *wish);
}

void MenuScene::show(ScenePhase phase) {
    if (phase == ScenePhase::will)
        logMainMenu(context_);
}

void MenuScene::playMusic() const {
    if (std::exchange(context_.GM.bgmplaying, Music::menu) != Music::menu)
        context_.platform.audio.stop(musicChannel);
    context_.GM.taud.playMusic("menu");
}

void MenuScene::addHeading() const {
    const Screen& screen = context_.platform.screen;
    const double y = screen.DT / 2 + 40;
    const SheetCell title = context_.build.isMasterApp()
                                ? picture::masterTitle
                                : picture::modeTitle(menuMode(context_.globals.gamemode).tModeIcon);
    genImageQDL(context_, main_, picture::logo, {.at = {screen.DCX - columnStep, y}});
    genImageQDL(context_, main_, picture::editionBadge(context_.build.APP_PLUS), {.at = {screen.DCX, y}});
    genImageQDL(context_, main_, title, {.at = {screen.DCX + columnStep, y}});
    main_->makeAt<NamePlate>({screen.DCX, y + 54}, context_);
}

void MenuScene::addGameButtons() {
    const Vec2 middle = context_.platform.screen.centre() + Vec2{0, 16};
    const Vec2 left = middle - Vec2{columnStep, 0};
    genButtonQDL(context_, main_, theme::play, {.name = "play", .at = middle, .touchEnded = [this] { play(); }});
    bqck_ = genButtonQDL(context_, main_, theme::random, {.name = "random", .at = left, .touchEnded = [this] {
                                                              context_.log.logEvent("gameStart_randomAll");
                                                              randomStart(context_);
                                                          }});
    if (!context_.build.isMasterApp())
        addBestScore(left);
    addArcadeCorner(middle + Vec2{columnStep, 0});
}

void MenuScene::addBestScore(Vec2 at) const {
    genLightPlate(main_, Rect::around(at, {120, 40}));
    genRedLabel(main_, context_.texts.get("System", "best") + std::to_string(context_.globals.hscore),
                Rect::around(at, {106, 30}), 22);
}

/// From the top: the tokens, the arcade that takes them, and the video that earns more.
void MenuScene::addArcadeCorner(Vec2 at) {
    const bool offersVideo = !context_.build.isPaid();
    const Vec2 arcade = at + Vec2{0, offersVideo ? -2.0 : 10.0};
    const Vec2 tokens = arcade - Vec2{0, 37};
    genLightPlate(main_, Rect::around(tokens + Vec2{4, 0}, {76, 24}));
    genImageQDL(context_, main_, theme::token, {.at = tokens - Vec2{28, 0}, .scale = menuIconScale});
    tokenCount_ = genRedLabel(main_, std::to_string(context_.GM.cur_currency.tokens),
                              Rect::around(tokens + Vec2{13, 0}, {50, 24}), 20);
    genButtonQDL(context_, main_, theme::arcade,
                 {.name = "arcade", .at = arcade, .touchEnded = [this] { enterArcade(context_); }});
    if (offersVideo)
        genButtonVideoReward(context_, main_, sharedUi_, arcade + Vec2{0, 46}, 0.85);
}

void MenuScene::addBottomRow() const {
    const Screen& screen = context_.platform.screen;
    genButtonDailyReward(context_, main_, {screen.DCX, screen.DB - 42});
    genButtonQDL(context_, main_, theme::leaderboard,
                 {.name = "leaderboard", .at = {screen.DL + 52, screen.DB - 46}, .scale = 0.8, .touchEnded = [this] {
                      context_.GM.ldb_menutype = BoardKind::local;
                      crossFadeTo(context_, context_.GM.scnldb);
                  }});
}

void MenuScene::addCoinCount() {
    const Screen& screen = context_.platform.screen;
    const Vec2 middle{screen.DR - 72, screen.DB - 34};
    genPlate(purse_, Rect::around(middle, {120, 36}));
    const StatusInfoOptions options{.at = middle - Vec2{42, 0}, .scale = menuIconScale, .gap = {30, 9}};
    coinCount_ = genStatusInfo(context_, purse_, Currency::coin, options).amount;
}

void MenuScene::play() {
    if (tPlayableLevels(menuMode(context_.globals.gamemode)).empty())
        return;
    showMainMenu(false);
    selection_.open();
}

/// Buttons that showed through an overlay's veil would only clutter its cards.
void MenuScene::showMainMenu(bool isShown) const {
    toggleVisible(isShown, {main_, sharedUi_, context_.GM.txtfld});
    purse_->isVisible = !isShown;
    bqck_->isVisible = context_.build.isMasterApp() && !context_.saveBox.ybd.tmdulk.empty();
}

void MenuScene::menuFrame() {
    GameModel& GM = context_.GM;
    numberChange(context_, coinCount_, GM.cur_currency.coins, coinCounting);
    numberChange(context_, tokenCount_, GM.cur_currency.tokens, tokenCounting);
    muteForVideos();
    if (const auto bonus = std::exchange(GM.rateBonus, std::nullopt))
        payReward(context_, *bonus);
}

} // namespace qdl
