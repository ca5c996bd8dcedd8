/*
 * Lays out a row of gift buttons and pays for each one that is tapped. The rewards are drawn when
 * the row is built, not on the tap, because the button's picture already shows the currency. A tap
 * then pays that same reward and puts its amount in the gift's place.
 */
#include "framework/context.hpp"
#include "framework/rewards/claims.hpp"
#include "framework/rewards/reward_colors.hpp"
#include "framework/rewards/rewards.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/theme.hpp"

namespace qdl {
namespace {

constexpr int giftCount = 3;
constexpr double giftPitch = 48;
constexpr double amountSize = 24;

void openGift(const Context& context, const Handle<Button>& gift, Reward reward) {
    context.log.logEvent("tap_bRwd");
    context.log.logEvent("claim_bRwd",
                         {{reward.currency == Currency::coin ? "earnCoins" : "earnTokens", reward.amount}});
    playRewardSound(context, reward);
    payReward(context, reward);
    // The line takes its parent and position from the gift, so it has to be made before the gift
    // is removed.
    genLine(gift->parent(), fmt::format("+{}", reward.amount), gift->position(), giftPitch,
            {.size = amountSize, .color = amountColor(rewardTable(context), reward)});
    gift->remove();
}

} // namespace

void genBottonBonusReward(const Context& context, const Handle<Group>& parent, Vec2 at) {
    for (int index = 0; index < giftCount; ++index) {
        const Reward reward = rewardTable(context).bonus.draw(context.platform.random);
        const auto gift =
            genButtonQDL(context, parent, reward.currency == Currency::coin ? theme::coinBonus : theme::tokenBonus,
                         {.name = fmt::format("bonus.{}", index + 1), .at = at + Vec2{giftPitch * index, 0}});
        // Handle and reward are copied, as the loop's variables are gone by the time of a tap; the
        // context is only referred to and must outlive the button.
        gift->touchEnded = [&context, gift, reward] { openGift(context, gift, reward); };
    }
}

} // namespace qdl
