#pragma once

#include "core/purse.hpp"
#include "framework/ui/button.hpp"
#include "platform/display/group.hpp"

namespace qdl {

struct Context;

/// Adds to the saved purse, brings the live one in step with it, and saves the box.
void payReward(const Context& context, Reward reward);

/// Pays `GM.rateBonus` if it is owed.
void payRateBonus(const Context& context);

/// The button "daily", which shows while the day's reward is due and opens the chart; a false handle when it is not
/// due. It goes once it is tapped.
Handle<Button> genButtonDailyReward(const Context& context, const Handle<Group>& parent, Vec2 at);
/// The 28 days of rewards; its "ok" pays today's.
void showRewardChart(const Context& context);

/// The button "video". The scene UI's poll leads from its offer to the video, the thanks and the card pick, with the
/// messages in `msgGroup`.
void genButtonVideoReward(const Context& context, const Handle<Group>& parent, const Handle<Group>& msgGroup, Vec2 at,
                          double scale = 1);
void pollVideoReward(const Context& context);
/// Six cards face down, "card.1" to "card.6", of which the player keeps one.
void showRewardChoice(const Context& context);

/// Three gifts in a row from `at` on, "bonus.1" to "bonus.3", each of which pays once.
void genBottonBonusReward(const Context& context, const Handle<Group>& parent, Vec2 at);

/// The flying game's older daily reward, which takes its gifts back when the clock is set back.
void checkDailyReward(const Context& context);

} // namespace qdl
