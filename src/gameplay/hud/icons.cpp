#include "gameplay/hud/icons.hpp"

#include "framework/number_change.hpp"
#include "framework/ui/purse_views.hpp"
#include "gameplay/play.hpp"

namespace qdl {
namespace {

Handle<Text> genCounter(Play& play, Currency currency, double x) {
    const StatusInfoOptions options{.at = {x, play.screen.DB - 20}, .scale = 0.66, .fontSize = 20};
    return genStatusInfo(play.context, play.dispGroups.HUD, currency, options).amount;
}

} // namespace

HudIcon::HudIcon(Timeline& timeline, Sheet sheet, int frame) : Image(std::move(sheet), frame), timeline_(timeline) {
    isVisible = false;
}

void HudIcon::pulse(double scale) {
    constexpr double swollen = 1.75;
    const auto settle = [this, scale] {
        timeline_.to(handleOf(*this), {.time = 100ms, .alpha = 1, .xScale = scale, .yScale = scale});
    };
    isVisible = true;
    timeline_.to(handleOf(*this),
                 {.time = 100ms, .alpha = 0.75, .xScale = swollen, .yScale = swollen, .onComplete = settle});
}

void ChanceIcon::activate() {
    const auto hide = [this] { isVisible = false; };
    isVisible = true;
    timeline_.to(handleOf(*this), {.time = 350ms, .alpha = 0.05, .xScale = 2, .yScale = 2, .onComplete = hide});
}

std::vector<Handle<ChanceIcon>> genChanceIcons(Play& play, int count, int frame) {
    constexpr double spacing = 32;
    const Vec2 first{play.screen.DL + 24, play.screen.DB - 24};
    std::vector<Handle<ChanceIcon>> icons;
    for (int index = 0; index < count; ++index)
        icons.push_back(play.sceneView->makeAt<ChanceIcon>(first + Vec2{spacing * index, 0}, play.timeline,
                                                           play.sheet("_acd_itm1"), frame));
    return icons;
}

PurseCounters::PurseCounters(Play& play)
    : play_(play), tcoin_(genCounter(play, Currency::coin, play.screen.DR - 96)),
      ttoken_(genCounter(play, Currency::token, play.screen.DCX + 32)) {
    play.dispGroups.HUD->isVisible = false;
}

void PurseCounters::update() const {
    const Purse& purse = play_.GM.cur_currency;
    numberChange(play_.context, tcoin_, purse.coins, {.step = 1, .sound = "coin", .soundCount = 4, .tickInterval = 1});
    numberChange(play_.context, ttoken_, purse.tokens, {.step = 1, .sound = "gem", .soundCount = 2, .tickInterval = 2});
}

} // namespace qdl
