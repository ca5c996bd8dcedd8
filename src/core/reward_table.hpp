#pragma once

#include "core/purse.hpp"
#include "core/save_data.hpp"
#include "platform/base/color.hpp"

#include <array>
#include <span>

namespace qdl {

class Random;

constexpr Reward coins(int amount) {
    return {Currency::coin, amount};
}

/// The flying game calls them gems.
constexpr Reward tokens(int amount) {
    return {Currency::token, amount};
}

/// A reward of chance. Each entry of a list is as likely as any other.
struct RewardOdds {
    double tokenChance = 0;
    std::span<const int> coins;
    std::span<const int> tokens;

    [[nodiscard]] Reward draw(Random& random) const;
};

/// What the apps of one family give away: the daily chart, the cards of the video reward and the bonus gifts.
struct RewardTable {
    std::array<Reward, SharedKeys::rewardChartDays> chart;
    RewardOdds card;
    RewardOdds bonus;
    Color tokenColor;
    Color cardTokenColor = tokenColor; ///< On the cards of the video reward.
};

/// The coins and tokens of every family that brings no table of its own.
extern const RewardTable usualRewards;

} // namespace qdl
