/*
 * Shows the local score list of one mode at a time. create() builds the page once from a fixed
 * layout. The list sits in a group of its own, so that it can be emptied and filled again while
 * the buttons stay. The chosen board is shared state: context_.globals.lldbid is read by
 * fillList() and placeOfBoard(), and written by showNextBoard(), which also saves it.
 */
#include "screens/leaderboard_scene.hpp"

#include "core/family.hpp"
#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/ui/board_view.hpp"
#include "framework/ui/effects.hpp"
#include "framework/ui/theme.hpp"
#include "screens/backdrop.hpp"
#include "screens/pictures.hpp"
#include "services/services.hpp"

#include <algorithm>

namespace qdl {
namespace {

constexpr double buttonRise = 30; ///< of the row of buttons above the bottom edge
constexpr double arrowScale = 0.85;

// The rows hang on the screen's edges, not on fixed coordinates, so they follow screens of
// different sizes. y grows downwards: DT + 30 lies below the top edge and DB - 30 above the bottom
// one.
BoardLayout boardLayout(const Screen& screen) {
    const double row = screen.DB - buttonRise;
    return {.title = {screen.DCX, screen.DT + 30},
            .back = {screen.DL + 50, row},
            .global = {screen.DL + 148, row},
            .online = {screen.DR - 65, row},
            .boardSwitch = {screen.DR - picture::modeTitle(1).width / 2.0 - 12, row},
            .arrow = {screen.DR - 22, row}};
}

} // namespace

void LeaderboardScene::create() {
    const BoardLayout layout = boardLayout(context_.platform.screen);
    context_.log.logEvent("enter_leaderboard");
    enterScene(context_, SceneKind::ldb);
    // This must be filled before addLocalBoard(), which counts the boards to decide on the switch
    // and hands them to it as frames.
    boards_ = context_.build.family().boardNumbers();

    genBoardBackdrop(context_, view());
    dimBackdrop(context_, view());
    const auto banner = genTitle(context_, view(), title::leaderboard, layout.title);
    // The banner only ever shrinks: one of 600 on a screen 480 wide gets the scale 0.8, while on a
    // wider screen min() keeps it at 1.
    banner->setScale(std::min(1.0, context_.platform.screen.DDW / title::leaderboard.width));
    breathe(context_.platform.plain, banner);
    if (context_.GM.ldb_menutype == BoardKind::local)
        addLocalBoard(layout);
    else // There is no online list; its button does nothing.
        genButtonQDL(context_, view(), theme::onlineBoard, {.name = "online", .at = layout.online});
    genButtonQDL(
        context_, view(), theme::back,
        {.name = "back", .at = layout.back, .shortcuts = {.back = true}, .touchEnded = [this] { goToMenu(context_); }});
}

void LeaderboardScene::destroy() {
    FamilyScreen::destroy();
    // The banner is given back only in the families whose board takes one.
    if (context_.build.family().boardTakesBanner)
        services_.ads.removeBannerAd();
}

void LeaderboardScene::addLocalBoard(const BoardLayout& layout) {
    // This group outlives each refill; the scroll view inside it does not.
    list_ = view()->make<Group>();
    fillList();
    genButtonQDL(context_, view(), theme::globalBoard,
                 {.name = "global", .at = layout.global, .touchEnded = [this] { showGlobalBoard(); }});
    // With a single board there is nothing to step to, so the switch and its arrow are left out.
    if (context_.build.isMasterApp() && boards_.size() > 1)
        addBoardSwitch(layout);
}

void LeaderboardScene::addBoardSwitch(const BoardLayout& layout) {
    boardSwitch_ = genButtonQDL(context_, view(), picture::modeTitle(1),
                                {.name = "board", .at = layout.boardSwitch, .animation = {.frames = boards_}});
    boardSwitch_->touchEnded = [this] { showNextBoard(); };
    // Frames count from 1, as the places do, so the button opens on the picture of the board
    // already listed.
    boardSwitch_->setFrame(placeOfBoard());
    genImageQDL(context_, view(), theme::right, {.at = layout.arrow, .scale = arrowScale});
}

/// From 1; the first board's when the chosen one is none of the switch's.
int LeaderboardScene::placeOfBoard() const {
    const auto found = std::ranges::find(boards_, context_.globals.lldbid);
    return found == boards_.end() ? 1 : static_cast<int>(found - boards_.begin()) + 1;
}

void LeaderboardScene::showGlobalBoard() const {
    context_.log.logEvent("tap_global");
    services_.network.showLeaderboard();
}

// Steps to the next board and wraps round after the last. With the boards 3, 5 and 8 and board 5
// chosen, the place is 2, next is 2 % 3 + 1 = 3 and the board is 8; from there 3 % 3 + 1 leads
// back to 1. Only the switch calls this, and it exists only for two boards or more, so the divisor
// is not zero.
void LeaderboardScene::showNextBoard() {
    int& board = context_.globals.lldbid;
    context_.log.logEvent("tap_changeMode");
    const int next = placeOfBoard() % static_cast<int>(boards_.size()) + 1;
    // board refers to the shared number itself, so this must precede fillList(), which reads the
    // number from there.
    board = boards_[static_cast<std::size_t>(next - 1)];
    boardSwitch_->setFrame(next);
    context_.saveFile.setChosenBoard(context_.build.APP_MODE, board);
    fillList();
}

void LeaderboardScene::fillList() const {
    // Without this the new list would be laid over the old one.
    list_->removeChildren();
    formLocalLeaderboard(context_, genScrollView(context_, list_), context_.globals.gamemaster,
                         context_.globals.lldbid);
}

} // namespace qdl
