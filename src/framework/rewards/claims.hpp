#pragma once

#include "core/purse.hpp"
#include "platform/display/group.hpp"

#include <string_view>

// What the daily, video and bonus rewards have in common.
namespace qdl {

struct Context;

/// As `payReward`, but leaves the saving to the caller.
void creditReward(const Context& context, Reward reward);
void logClaim(const Context& context, std::string_view event, Reward reward);
void playRewardSound(const Context& context, Reward reward);

/// A modal layer over the scene with a title from the System texts. The name field is hidden until it is closed.
Handle<Group> openRewardLayer(const Context& context, std::string_view titleKey, double titleY);
void closeRewardLayer(const Context& context, const Handle<Group>& layer);

/// The centre of item `index`, from 0, of a grid that is filled row by row and centred on the screen's middle line.
struct RewardGrid {
    int columns = 1;
    Vec2 pitch;
    double firstRowY = 0;

    [[nodiscard]] Vec2 place(const Context& context, int index) const;
};

} // namespace qdl
