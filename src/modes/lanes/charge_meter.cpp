/*
 * Keeps a count of charges and redraws it as a pie slice after each change, while followPlayer
 * sets the pie above the player and has to be called again as the player moves.
 */
#include "modes/lanes/charge_meter.hpp"

#include "framework/ui/effects.hpp"
#include "gameplay/play.hpp"

#include <algorithm>

namespace qdl {
namespace {

// Frames of the effect sheet.
constexpr int meterBase = 97;
constexpr int meterCover = 98;

constexpr double pictureScale = 0.7;
constexpr double radius = 14;
constexpr Vec2 abovePlayer{0, -40};
constexpr Color fullColor{1, 0.2, 0.2};

Handle<PieChart> makePie(const Play& play) {
    const auto picture = [&play](int frame) {
        const auto image = play.dispGroups.pc->make<Image>(play.sheet("_eff1"), frame);
        image->setScale(pictureScale);
        return image;
    };
    return createPieChart(play.dispGroups.pc,
                          {.radius = radius, .base = picture(meterBase), .cover = picture(meterCover)});
}

} // namespace

ChargeMeter::ChargeMeter(Play& play) : play_(play), chargePie_(makePie(play)) {
    hide();
}

void ChargeMeter::addCharge() {
    // Charges gained on a full meter are dropped. The count thus stays at 8, and isFull(), which
    // tests for equality, holds until empty().
    Charges_ = std::min(Charges_ + 1, ChargeMax);
    buttonFX(play_.timeline, chargePie_, ButtonEffect::elasticConst);
    show();
}

void ChargeMeter::empty() {
    Charges_ = 0;
    show();
}

void ChargeMeter::followPlayer() const {
    chargePie_->setPosition(play_.inCameraLayer(play_.player()) + abovePlayer);
}

void ChargeMeter::show() const {
    // 100.0 keeps the division fractional: 3 charges of 8 show 37.5 percent.
    chargePie_->updatePieChartSlice(100.0 * Charges_ / ChargeMax, isFull() ? fullColor : play_.tuning.TabPieColor);
}

} // namespace qdl
