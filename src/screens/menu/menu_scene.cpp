/*
 * Runs the main menu from its first frame until a game or the leaderboard takes over. The
 * constructor restores the shared state and draws the arcade game, and create() then builds the
 * page from that state. Play hides the menu and opens the card overlays of selection_, whose
 * callback shows it again; the purse is visible exactly while the menu is not. menuFrame() runs on
 * every frame and brings the displayed counts into line with GM, so code that changes the purse
 * need not touch the labels.
 */
#include "screens/menu/menu_scene.hpp"

#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/maps/map_paths.hpp"
#include "framework/rewards/rewards.hpp"
#include "framework/scene_ui/scene_ui.hpp"
#include "framework/ui/effects.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/number_change.hpp"
#include "framework/ui/plate.hpp"
#include "framework/ui/purse_views.hpp"
#include "framework/ui/theme.hpp"
#include "framework/util/object_helpers.hpp"
#include "screens/backdrop.hpp"
#include "screens/menu/arcade_entry.hpp"
#include "screens/menu/game_start.hpp"
#include "screens/menu_events.hpp"
#include "screens/menu_music.hpp"
#include "screens/mode_table.hpp"
#include "screens/name_plate.hpp"
#include "screens/pictures.hpp"

#include <utility>

namespace qdl {
namespace {

constexpr double menuIconScale = 0.66;
constexpr double videoButtonScale = 0.85;
constexpr double boardButtonScale = 0.8;
constexpr Millis closingUpTime = 400ms;

// Each about its own place in the layout.
constexpr Rect bestPlate = Rect::around({}, {120, 40});
constexpr Rect bestBox = Rect::around({}, {106, 30});
constexpr Rect tokenPlate = Rect::around({4, 0}, {76, 24});
constexpr Rect tokenBox = Rect::around({13, 0}, {50, 24});
constexpr Vec2 tokenIconPlace{-28, 0};
constexpr Rect coinPlate = Rect::around({}, {120, 36});
constexpr Vec2 coinIconPlace{-42, 0};
constexpr Vec2 coinCountGap{30, 9};

// Counted from the centre of the arcade button, as the tag is placed by adding this to the
// button's own place.
constexpr Vec2 arcadePricePlace{46, 14}; ///< in the button's lower right corner
constexpr Rect arcadePricePlate = Rect::around({}, {42, 22});
constexpr Vec2 arcadePriceIconPlace{-10, 0};
constexpr double arcadePriceIconScale = 0.42;
constexpr Rect arcadePriceBox = Rect::around({9, 0}, {18, 20});
constexpr double arcadePriceSize = 16;

constexpr double bestTextSize = 22;
constexpr double tokenTextSize = 20;

constexpr NumberChange coinCounting{.step = 1, .sound = "coin", .soundCount = 4, .tickInterval = 3};
constexpr NumberChange tokenCounting{.step = 1, .sound = "gem", .soundCount = 1, .tickInterval = 20};

} // namespace

// All of this happens before create(), which relies on the mode and the purse that resetHandOver()
// puts in place.
MenuScene::MenuScene(const SceneEntry& entry, const Context& context, Services& services)
    : FamilyScreen(entry, context, services), offersVideo_(!context.build.isPaid()),
      layout_(menuLayout(context.platform.screen, offersVideo_)) {
    context.clock.initTimer();
    resetHandOver(context);
    drawNextArcadeGame(context);
    context.saveBox.save();
}

void MenuScene::create() {
    GameModel& GM = context_.GM;
    // gamemode is never Arcade here, because resetHandOver() has already put the earlier mode
    // back.
    const MenuMode& mode = menuMode(context_.build.family(), context_.globals.gamemode);
    enterScene(context_, SceneKind::menu);
    context_.clock.initFPS();
    setMap(context_, context_.build.APP_MASTER, mode.code, mode.tModeMapType);
    playMenuMusic(context_);

    genLevelBackdrop(context_, backdrop_, mode.code);
    addHeading();
    addGameButtons();
    addArcadeCorner();
    addBottomRow();
    addCoinCount();
    newUI(context_, sharedUi_, UiMode::menu);
    // This comes after all the parts have been built, since it sets the visibility of the random
    // button and the purse as well as of the menu.
    showMainMenu(true);
    context_.platform.enterFrame.add(*this, [this] { menuFrame(); });

    // The wish is taken out of GM as it is read, so it starts one game and not another at the next
    // visit to the menu. It comes last, when the page is complete.
    if (const auto wish = std::exchange(GM.quickStart, std::nullopt))
        randomStart(context_, *wish);
}

void MenuScene::show(ScenePhase phase) {
    // Only the first phase is logged, so that one visit counts once.
    if (phase == ScenePhase::will)
        logMainMenu(context_);
}

void MenuScene::addHeading() const {
    // The master app shows its own title; a single-mode app shows that of its mode.
    const SheetCell title =
        context_.build.isMasterApp()
            ? picture::masterTitle
            : picture::modeTitle(menuMode(context_.build.family(), context_.globals.gamemode).tModeIcon);
    Timeline& timeline = context_.platform.plain;
    breathe(timeline, genImageQDL(context_, main_, picture::logo, {.at = layout_.logo}));
    genImageQDL(context_, main_, picture::editionBadge(context_.build.APP_PLUS), {.at = layout_.editionBadge});
    breathe(timeline, genImageQDL(context_, main_, title, {.at = layout_.title}));
    main_->makeAt<NamePlate>(layout_.namePlate, context_);
}

void MenuScene::addGameButtons() {
    breathe(context_.platform.plain,
            genButtonQDL(context_, main_, theme::play,
                         {.name = "play", .at = layout_.play, .touchEnded = [this] { play(); }}));
    // The button is made in every app, but showMainMenu() hides it outside the master app, where
    // the best score takes the same place.
    bqck_ = genButtonQDL(context_, main_, theme::random,
                         {.name = "random", .at = layout_.random, .touchEnded = [this] { playRandomly(); }});
    if (!context_.build.isMasterApp())
        addBestScore();
}

void MenuScene::addBestScore() const {
    const auto best = main_->makeAt<Group>(layout_.random);
    // hscore was loaded for the current mode by resetHandOver(), so the label needs no update
    // while the menu is open.
    const std::string text = context_.texts.get("System", "best") + std::to_string(context_.globals.hscore);
    genLightPlate(best, bestPlate);
    genRedLabel(best, text, bestBox, bestTextSize);
}

/// From the top: the tokens, the arcade that takes them, and the video that earns more.
void MenuScene::addArcadeCorner() {
    addTokenCount();
    const auto arcade = genButtonQDL(context_, main_, theme::arcade, {.name = "arcade", .at = layout_.arcade});
    // The handler is set after the button is made because it needs the button's own handle, to
    // shake it when there are too few tokens.
    arcade->touchEnded = [this, arcade] {
        if (!enterArcade(context_))
            shakeNo(context_.platform.plain, arcade, layout_.arcade.x);
    };
    addArcadePrice();
    if (offersVideo_)
        genButtonVideoReward(context_, main_, sharedUi_, layout_.video, videoButtonScale);
}

/// A tag on the button's corner: what a visit costs.
void MenuScene::addArcadePrice() const {
    const auto tag = main_->makeAt<Group>(layout_.arcade + arcadePricePlace);
    // The plate goes first, under the icon and the number.
    genPlate(tag, arcadePricePlate);
    genImageQDL(context_, tag, theme::token, {.at = arcadePriceIconPlace, .scale = arcadePriceIconScale});
    genFittedLabel(tag, std::to_string(ArcadeChoice::arcadePrice), arcadePriceBox,
                   {.size = arcadePriceSize, .color = theme::paleYellow});
}

void MenuScene::addTokenCount() {
    const auto tokens = main_->makeAt<Group>(layout_.tokens);
    genLightPlate(tokens, tokenPlate);
    genImageQDL(context_, tokens, theme::token, {.at = tokenIconPlace, .scale = menuIconScale});
    // The label starts at the true amount, so the counting in menuFrame() begins only when the
    // amount changes.
    tokenCount_ = genRedLabel(tokens, std::to_string(context_.GM.cur_currency.tokens), tokenBox, tokenTextSize);
}

/// Without the daily reward the board takes its place in the middle, so that the row has no hole.
void MenuScene::addBottomRow() {
    daily_ = genButtonDailyReward(context_, main_, layout_.dailyReward);
    // Without a daily button the board is placed in the middle straight away, so the row counts as
    // closed from the start and no movement follows.
    isBottomRowClosed_ = !daily_;
    board_ = genButtonQDL(
        context_, main_, theme::leaderboard,
        {.name = "leaderboard", .at = daily_ ? layout_.leaderboard : layout_.dailyReward, .scale = boardButtonScale});
    board_->touchEnded = [this] { showLeaderboard(); };
}

// Moves the board into the middle once the daily button has gone. It is called on every frame, but
// exchange() lets only the first call after that through, so the movement is started once and not
// anew each frame.
void MenuScene::closeUpBottomRow() {
    // The order of the two tests matters: while the daily button is there, the flag must not be
    // set.
    if (daily_ || std::exchange(isBottomRowClosed_, true))
        return;
    // The board takes over the daily button's place, the same one that addBottomRow() gives it
    // when there was no such button.
    const Vec2 middle = layout_.dailyReward;
    context_.platform.plain.to(board_,
                               {.time = closingUpTime, .easing = Easing::outQuad, .x = middle.x, .y = middle.y});
}

void MenuScene::addCoinCount() {
    // The group was made at its origin with the scene, so it gets its place here; plate, icon and
    // count are laid out around that.
    purse_->setPosition(layout_.coins);
    genPlate(purse_, coinPlate);
    const StatusInfoOptions options{.at = coinIconPlace, .scale = menuIconScale, .gap = coinCountGap};
    coinCount_ = genStatusInfo(context_, purse_, Currency::coin, options).amount;
}

void MenuScene::play() {
    // A mode without playable levels would open an empty choice, so the tap is ignored and the
    // menu stays.
    if (tPlayableLevels(menuMode(context_.build.family(), context_.globals.gamemode)).empty())
        return;
    // The menu goes before the overlays come, so that it does not show through their veil.
    showMainMenu(false);
    selection_.open();
}

void MenuScene::playRandomly() const {
    // The empty wish leaves both the mode and the level to the draw.
    context_.log.logEvent("gameStart_randomAll");
    randomStart(context_);
}

void MenuScene::showLeaderboard() const {
    // The board scene reads this to decide between its list and the online button, so it must be
    // set before the change of scene.
    context_.GM.ldb_menutype = BoardKind::local;
    crossFadeTo(context_, context_.GM.scnldb);
}

/// Buttons that showed through an overlay's veil would only clutter its cards.
void MenuScene::showMainMenu(bool isShown) const {
    // The shared text field is not in main_, so it has to be switched along with the groups.
    toggleVisible(isShown, {main_, sharedUi_, context_.GM.txtfld});
    // Prices are on the cards, so the coins are shown there and not on the menu.
    purse_->isVisible = !isShown;
    // A random game needs a mode to draw from: with none unlocked the button would do nothing. The
    // test is made again each time the menu returns, so a mode bought meanwhile brings the button
    // out.
    bqck_->isVisible = context_.build.isMasterApp() && !context_.saveBox.progress().tmdulk.empty();
}

void MenuScene::menuFrame() {
    GameModel& GM = context_.GM;
    // The label is passed with the amount it should reach; coins and tokens differ in sound and
    // pace.
    numberChange(context_, coinCount_, GM.cur_currency.coins, coinCounting);
    numberChange(context_, tokenCount_, GM.cur_currency.tokens, tokenCounting);
    muteForVideos();
    payRateBonus(context_);
    closeUpBottomRow();
}

} // namespace qdl
