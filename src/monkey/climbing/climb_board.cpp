#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/ui/board_view.hpp"
#include "framework/ui/theme.hpp"
#include "monkey/climbing/backdrop.hpp"
#include "monkey/climbing/climb_pictures.hpp"
#include "monkey/climbing/climb_screens.hpp"
#include "services/services.hpp"

namespace qdl {

void ClimbBoardScene::create() {
    const Screen& screen = context_.platform.screen;
    context_.platform.scenes.removePrevious();
    context_.log.logEvent("enter_ldb");
    newKfarBG(context_, view(), 0.1);
    genTitle(context_, view(), climb::leaderboardTitle, {screen.DCX, screen.DT + 70})->setScale(0.62);
    services_.ads.showRandomFullscreenAd(AdMode::cache);
    services_.ads.showRandomBannerAd(BannerPosition::top);
    const double row = screen.DB - 36;
    genButtonQDL(context_, view(), theme::back,
                 {.name = "back", .at = {screen.DL + 54, row}, .touchEnded = [this] { goToMenu(context_); }});
    if (context_.GM.ldb_menutype != BoardKind::local)
        return;
    list_ = view()->make<Group>();
    fillList();
    const Flipbook tabs{.count = climb::skins};
    tab_ = genButtonQDL(context_, view(), climb::boardTab,
                        {.name = "board", .at = {screen.DR - 66, row}, .animation = tabs});
    tab_->setFrame(context_.globals.lldbid);
    tab_->touchEnded = [this] {
        int& board = context_.globals.lldbid;
        board = board % climb::skins + 1;
        tab_->setFrame(board);
        context_.saveFile.setChosenBoard(context_.build.APP_MODE, board);
        fillList();
    };
    genButtonQDL(
        context_, view(), theme::globalBoard,
        {.name = "global", .at = {screen.DCX - 8, row}, .touchEnded = [this] { services_.network.showLeaderboard(); }});
}

void ClimbBoardScene::fillList() {
    list_->removeChildren();
    formLocalLeaderboard(context_, genScrollView(context_, list_), context_.build.APP_MODE, context_.globals.lldbid);
}

} // namespace qdl
