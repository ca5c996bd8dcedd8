#include "screens/leaderboard_scene.hpp"

#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/ui/board_view.hpp"
#include "framework/ui/theme.hpp"
#include "screens/backdrop.hpp"
#include "screens/pictures.hpp"
#include "services/services.hpp"

namespace qdl {
namespace {

constexpr double buttonRise = 30; ///< of the row of buttons above the bottom edge

} // namespace

void LeaderboardScene::create() {
    const Screen& screen = context_.platform.screen;
    context_.log.logEvent("enter_leaderboard");
    enter(SceneKind::ldb);

    genBoardBackdrop(context_, view());
    dimBackdrop(context_, view());
    genTitle(context_, view(), title::leaderboard, {screen.DCX, screen.DT + 30});
    if (context_.GM.ldb_menutype == BoardKind::local)
        addLocalBoard();
    else
        genButtonQDL(context_, view(), theme::videoReward,
                     {.name = "online", .at = {screen.DR - 65, screen.DB - buttonRise}});
    genButtonQDL(
        context_, view(), theme::back,
        {.name = "back", .at = {screen.DL + 50, screen.DB - buttonRise}, .touchEnded = [this] { goToMenu(context_); }});
}

void LeaderboardScene::addLocalBoard() {
    const Screen& screen = context_.platform.screen;
    list_ = view()->make<Group>();
    fillList();
    genButtonQDL(context_, view(), theme::globalBoard,
                 {.name = "global", .at = {screen.DL + 148, screen.DB - buttonRise}, .touchEnded = [this] {
                      context_.log.logEvent("tap_global");
                      services_.network.showLeaderboard();
                  }});
    if (context_.build.isMasterApp())
        addBoardSwitch();
}

void LeaderboardScene::addBoardSwitch() {
    const Screen& screen = context_.platform.screen;
    const SheetCell firstTitle = picture::modeTitle(1);
    const Vec2 at{screen.DR - firstTitle.width / 2.0 - 12, screen.DB - buttonRise};
    boardSwitch_ =
        genButtonQDL(context_, view(), firstTitle,
                     {.name = "board", .at = at, .animation = {.count = context_.GM.ldb_lldbs}, .touchEnded = [this] {
                          showNextBoard();
                      }});
    boardSwitch_->setFrame(context_.globals.lldbid);
    genImageQDL(context_, view(), theme::right, {.at = {screen.DR - 22, at.y}, .scale = 0.85});
}

void LeaderboardScene::showNextBoard() {
    int& board = context_.globals.lldbid;
    context_.log.logEvent("tap_changeMode");
    board = board % context_.GM.ldb_lldbs + 1;
    boardSwitch_->setFrame(board);
    context_.saveFile.setChosenBoard(context_.build.APP_MODE, board);
    fillList();
}

void LeaderboardScene::fillList() const {
    list_->removeChildren();
    formLocalLeaderboard(context_, genScrollView(context_, list_), context_.globals.gamemaster,
                         context_.globals.lldbid);
}

} // namespace qdl
