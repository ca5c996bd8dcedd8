/*
 * Credits rewards and builds the layer that the reward screens share. A credit goes to the saved
 * purse first, and the live purse is then copied from it; `payReward` adds the save. Opening a
 * layer hides the name field and closing shows it again, so the two calls belong together.
 */
#include "framework/rewards/claims.hpp"

#include "framework/context.hpp"
#include "framework/rewards/rewards.hpp"
#include "framework/ui/images.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/theme.hpp"
#include "framework/ui/title_ribbon.hpp"
#include "platform/widgets/text_field.hpp"

namespace qdl {
namespace {

constexpr double titleMargin = 12;
constexpr double titleScale = 1.1;
constexpr double veilAlpha = 0.88; ///< darker than usual, as no frame hides the menu behind the rewards

} // namespace

void creditReward(const Context& context, Reward reward) {
    // The saved purse leads: the game-over screen pays a game's earnings into it alone.
    context.saveBox.purse().add(reward);
    // A copy, not a second addition: with 100 saved, 90 live and a reward of 25, both purses end
    // at 125.
    context.GM.cur_currency = context.saveBox.purse();
}

void payReward(const Context& context, Reward reward) {
    creditReward(context, reward);
    context.saveBox.save();
}

void payRateBonus(const Context& context) {
    // The bonus is cleared as it is read, so a second call finds nothing to pay.
    if (const auto bonus = std::exchange(context.GM.rateBonus, std::nullopt))
        payReward(context, *bonus);
}

void logClaim(const Context& context, std::string_view event, Reward reward) {
    context.log.logEvent(event, {{"rwdType", reward.currency == Currency::coin ? 1 : 2}, {"amount", reward.amount}});
}

void playRewardSound(const Context& context, Reward reward) {
    context.GM.taud.playAny(reward.currency == Currency::coin ? "coin" : "gem");
}

Handle<Group> openRewardLayer(const Context& context, std::string_view titleKey, double titleY) {
    const Screen& screen = context.platform.screen;
    context.GM.txtfld->isVisible = false;
    const auto layer = sceneView(context)->make<Group>();
    genLayerBlack(context, layer, veilAlpha);
    // The ribbon may be as wide as `DDW` less one margin of 12 for each side.
    genRibbonTitle(context, layer, context.texts.get("System", titleKey),
                   {.at = {screen.DCX, titleY}, .scale = titleScale, .widest = screen.DDW - 2 * titleMargin});
    return layer;
}

void closeRewardLayer(const Context& context, const Handle<Group>& layer) {
    context.GM.txtfld->isVisible = true;
    layer->remove();
}

Vec2 RewardGrid::place(const Context& context, int index) const {
    const int row = index / columns;
    // Dividing by 2.0 keeps the half column that an even count needs. With 4 columns and a pitch
    // of 80 by 52, index 5 is column 1 of row 1: 1 - 1.5 = -0.5, so it stands 40 left of the
    // middle and 52 below the first row.
    const double columnsFromMiddle = index % columns - (columns - 1) / 2.0;
    return {context.platform.screen.DCX + pitch.x * columnsFromMiddle, firstRowY + pitch.y * row};
}

} // namespace qdl
