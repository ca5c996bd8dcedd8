#pragma once

#include "core/reward_table.hpp"
#include "framework/context.hpp"

namespace qdl {

/// The running family's, which its data module gives.
[[nodiscard]] const RewardTable& rewardTable(const Context& context);

/// Of a reward's amount.
[[nodiscard]] Color amountColor(const RewardTable& table, Reward reward);
/// The same, on the cards of the video reward.
[[nodiscard]] Color cardAmountColor(const RewardTable& table, Reward reward);

} // namespace qdl
