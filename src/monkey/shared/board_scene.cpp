#include "monkey/shared/board_scene.hpp"

#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/ui/board_view.hpp"
#include "framework/ui/theme.hpp"
#include "services/services.hpp"

#include <algorithm>
#include <array>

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

/// Where the three buttons of a row stand across the visible width, the same gaps between them and at the edges,
/// and the scale that leaves at least `leastGap` each where they would not fit whole.
struct ButtonRow {
    std::array<double, 3> centres;
    double scale;
};
constexpr double leastGap = 6;

ButtonRow spread(const Screen& screen, const std::array<double, 3>& widths) {
    const double total = widths[0] + widths[1] + widths[2];
    const double gaps = double(widths.size() + 1);
    const double scale = std::min(1.0, (screen.DDW - gaps * leastGap) / total);
    const double gap = (screen.DDW - scale * total) / gaps;
    ButtonRow row{{}, scale};
    double left = screen.DL + gap;
    for (std::size_t index = 0; index < widths.size(); ++index) {
        row.centres[index] = left + scale * widths[index] / 2;
        left += scale * widths[index] + gap;
    }
    return row;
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
    const bool hasList = form_.listsAlways || context_.GM.ldb_menutype == BoardKind::local;
    const bool hasTab = hasList && form_.boards > 1;
    // Back, the game network and the tab fill a narrow screen's row: spread out, they keep clear of one another.
    const ButtonRow spreadRow =
        spread(screen, {double(theme::back.width), double(theme::globalBoard.width), double(form_.boardTab.width)});
    const ButtonRow buttons = hasTab ? spreadRow : ButtonRow{{screen.DL + 54, screen.DCX - 8, 0}, 1};
    genButtonQDL(context_, view(), theme::back,
                 {.name = "back", .at = {buttons.centres[0], row}, .scale = buttons.scale, .touchEnded = [this] {
                      goToMenu(context_);
                  }});
    if (hasList) {
        list_ = view()->make<Group>();
        fillList();
        fitBetween(list_, screen, std::max(screen.DT, 0.0) + listTopDrop, screen.DB - listBottomRise);
        if (hasTab)
            addBoardTab({buttons.centres[2], row}, buttons.scale);
        genButtonQDL(context_, view(), theme::globalBoard,
                     {.name = "global", .at = {buttons.centres[1], row}, .scale = buttons.scale, .touchEnded = [this] {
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

void MonkeyBoardScene::addBoardTab(Vec2 at, double scale) {
    int& board = context_.globals.lldbid;
    board = board >= 1 && board <= form_.boards ? board : 1;
    tab_ = genButtonQDL(context_, view(), form_.boardTab,
                        {.name = "board", .at = at, .scale = scale, .animation = {.count = form_.boards}});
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
