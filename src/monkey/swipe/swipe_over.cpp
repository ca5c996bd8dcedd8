#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/ui/labels.hpp"
#include "framework/util/text_format.hpp"
#include "monkey/shared/result_buttons.hpp"
#include "monkey/swipe/swipe_backdrop.hpp"
#include "monkey/swipe/swipe_screens.hpp"
#include "services/services.hpp"

namespace qdl {
namespace {

constexpr std::string_view heading = "Template";
constexpr std::string_view best = "Best: 999"; ///< the template keeps no best of its own
constexpr double titleDrop = 80;               ///< below half the visible top
constexpr double resultDrop = 40;              ///< of the result below the centre
constexpr double bestGap = 40;                 ///< of the best line below the result
constexpr double backdropDimming = 0.6;
constexpr int board = 1; ///< the one board, and its share text

const TextStyle titleStyle{.size = 64, .color = {1, 1, 0.5}, .emboss = Color::black()};
const TextStyle resultStyle{.size = 48, .color = Color::white(), .emboss = Color::black()};
const TextStyle bestStyle{.size = 32, .color = {1, 1, 0}, .emboss = Color::black()};

} // namespace

void SwipeOverScene::create() {
    const Screen& screen = context_.platform.screen;
    enterScene(context_, SceneKind::govr);
    context_.log.logEvent("enter_govr");
    context_.globals.lldbid = board;
    newKbisBG(context_, view(), backdropDimming);
    genLabel(view(), std::string(heading), {screen.DCX, screen.DT / 2 + titleDrop}, titleStyle);
    const double resultY = screen.DCY + resultDrop;
    genLabel(view(), "Failed!", {screen.DCX, resultY}, resultStyle);
    genLabel(view(), std::string(best), {screen.DCX, resultY + bestGap}, bestStyle);
    addResultButtons(context_, services_, view(), [this] { return shareText(); });
}

std::string SwipeOverScene::shareText() const {
    const auto& texts = context_.GM.monkeyShareTexts;
    const auto index = static_cast<std::size_t>(context_.globals.lldbid - 1);
    // The run hands over no score.
    return replaceText(index < texts.size() ? texts[index] : "", "SCORE", "0");
}

void SwipeOverScene::show(ScenePhase phase) {
    if (phase != ScenePhase::will)
        return;
    services_.ads.showRandomBannerAd(BannerPosition::top);
    services_.ads.showRandomPopupAd(AdMode::show);
}

void SwipeOverScene::destroy() {
    context_.saveBox.save();
    services_.ads.removeBannerAd();
}

} // namespace qdl
