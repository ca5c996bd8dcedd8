/*
 * Shows the leaderboard screen: backdrop, ads, a button back to the menu and a title. For the
 * local kind it adds a scaled list, a tab that steps through the boards and a button to the
 * network's leaderboard. The board number is shared through globals.lldbid, which the tab changes
 * and fillList() reads.
 */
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
    services_.ads.showRandomFullscreenAd(AdMode::cache);
    services_.ads.showRandomBannerAd(BannerPosition::top);
    const double row = screen.DB - 36;
    genButtonQDL(context_, view(), theme::back,
                 {.name = "back", .at = {screen.DL + 54, row}, .touchEnded = [this] { goToMenu(context_); }});
    // In front of the list, which reaches up under it on short screens.
    const auto addTitle = [this, &screen] {
        genTitle(context_, view(), climb::leaderboardTitle, {screen.DCX, screen.DT + 62})->setScale(0.5);
    };
    // For another kind the screen ends here, and list_ and tab_ stay unset.
    if (context_.GM.ldb_menutype != BoardKind::local)
        return addTitle();
    // The list is made for the whole visible height: a little smaller, it leaves room for the title.
    constexpr double listScale = 0.9;
    constexpr double listDrop = 10;
    list_ = view()->make<Group>();
    list_->setScale(listScale);
    // Scaling pulls the group towards its origin, so it is moved back by the lost share: with DCX
    // 160 the middle lands at 160 x 0.9 + 16 = 160 again.
    list_->setPosition({screen.DCX * (1 - listScale), screen.DCY * (1 - listScale) + listDrop});
    fillList();
    const Flipbook tabs{.count = climb::skins};
    tab_ = genButtonQDL(context_, view(), climb::boardTab,
                        {.name = "board", .at = {screen.DR - 66, row}, .animation = tabs});
    tab_->setFrame(context_.globals.lldbid);
    tab_->touchEnded = [this] {
        int& board = context_.globals.lldbid;
        // Steps 1, 2, 3, 4 and back to 1, as 4 % 4 + 1 = 1.
        board = board % climb::skins + 1;
        tab_->setFrame(board);
        context_.saveFile.setChosenBoard(context_.build.APP_MODE, board);
        fillList();
    };
    genButtonQDL(
        context_, view(), theme::globalBoard,
        {.name = "global", .at = {screen.DCX - 8, row}, .touchEnded = [this] { services_.network.showLeaderboard(); }});
    addTitle();
}

void ClimbBoardScene::destroy() {
    ClimbScreen::destroy();
    services_.ads.removeBannerAd();
}

void ClimbBoardScene::fillList() {
    // Each call makes a new scroll view, so the old one goes first or both would lie in the group.
    list_->removeChildren();
    formLocalLeaderboard(context_, genScrollView(context_, list_), context_.build.APP_MODE, context_.globals.lldbid);
}

} // namespace qdl
