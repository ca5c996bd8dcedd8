#include "monkey/shared/board_scene.hpp"

#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/ui/board_view.hpp"
#include "framework/ui/theme.hpp"
#include "services/services.hpp"

#include <algorithm>

namespace qdl {
namespace {

constexpr double buttonRise = 36; ///< of the row of buttons above the bottom edge
constexpr double titleScale = 0.5;
/// Of the title below the top of the content, which a top banner covers, or below the top edge when it is lower.
constexpr double titleDrop = 62;
constexpr double listTopDrop = 84;    ///< the same, of the top of the list
constexpr double listBottomRise = 66; ///< of the bottom of the list above the bottom edge

/// The list is made for the whole visible height; it is fitted between the title and the buttons.
void fitBetween(const Handle<Group>& list, const Screen& screen, double top, double bottom) {
    const Rect made = list->localBounds();
    const double scale = (bottom - top) / made.height();
    list->setScale(scale);
    list->setPosition({screen.DCX * (1 - scale), top - scale * made.top});
}

} // namespace

void MonkeyBoardScene::create() {
    const Screen& screen = context_.platform.screen;
    context_.platform.scenes.removePrevious();
    if (form_.kind)
        context_.GM.cur_scn = *form_.kind;
    context_.log.logEvent("enter_ldb");
    if (form_.addBackdrop)
        form_.addBackdrop(context_, view());
    if (!form_.adsOnShow)
        askForAds();
    const double row = screen.DB - buttonRise;
    genButtonQDL(context_, view(), theme::back,
                 {.name = "back", .at = {screen.DL + 54, row}, .touchEnded = [this] { goToMenu(context_); }});
    if (form_.listsAlways || context_.GM.ldb_menutype == BoardKind::local) {
        list_ = view()->make<Group>();
        fillList();
        fitBetween(list_, screen, std::max(screen.DT, 0.0) + listTopDrop, screen.DB - listBottomRise);
        if (form_.boards > 1)
            addBoardTab({screen.DR - 66, row});
        genButtonQDL(context_, view(), theme::globalBoard,
                     {.name = "global", .at = {screen.DCX - 8, row}, .touchEnded = [this] {
                          services_.network.showLeaderboard();
                      }});
    }
    // In front of the list, which reaches up under it on short screens.
    if (form_.title)
        genTitle(context_, view(), *form_.title, {screen.DCX, std::max(screen.DT, 0.0) + titleDrop})
            ->setScale(titleScale);
}

void MonkeyBoardScene::askForAds() const {
    services_.ads.showRandomFullscreenAd(AdMode::cache);
    services_.ads.showRandomBannerAd(BannerPosition::top);
}

void MonkeyBoardScene::addBoardTab(Vec2 at) {
    int& board = context_.globals.lldbid;
    board = board >= 1 && board <= form_.boards ? board : 1;
    tab_ = genButtonQDL(context_, view(), form_.boardTab,
                        {.name = "board", .at = at, .animation = {.count = form_.boards}});
    tab_->setFrame(board);
    tab_->touchEnded = [this, &board] {
        board = board % form_.boards + 1;
        tab_->setFrame(board);
        context_.saveFile.setChosenBoard(context_.build.APP_MODE, board);
        fillList();
    };
}

void MonkeyBoardScene::fillList() {
    list_->removeChildren();
    for (int area = 1; area < form_.listAreas; ++area)
        genScrollView(context_, list_);
    const int board = form_.boards > 1 ? context_.globals.lldbid : 1;
    formLocalLeaderboard(context_, genScrollView(context_, list_), context_.build.APP_MODE, board);
}

void MonkeyBoardScene::show(ScenePhase phase) {
    if (form_.adsOnShow && phase == ScenePhase::will)
        askForAds();
}

void MonkeyBoardScene::destroy() {
    if (form_.saves)
        context_.saveBox.save();
    services_.ads.removeBannerAd();
}

} // namespace qdl
