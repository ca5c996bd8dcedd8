/*
 * Reaches the running family's reward table and picks the colour of an amount: yellow for coins,
 * the table's own colours for tokens.
 */
#include "framework/rewards/reward_colors.hpp"

#include "framework/ui/theme.hpp"

namespace qdl {

const RewardTable& rewardTable(const Context& context) {
    // `GM.rewards` must point to a table before any reward is shown or drawn.
    return *context.GM.rewards;
}

Color amountColor(const RewardTable& table, Reward reward) {
    return reward.currency == Currency::coin ? theme::yellow : table.tokenColor;
}

Color cardAmountColor(const RewardTable& table, Reward reward) {
    return reward.currency == Currency::coin ? theme::yellow : table.cardTokenColor;
}

} // namespace qdl
