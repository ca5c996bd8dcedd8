/*
 * Pays a daily reward when the date has moved on, and takes the rewards back when the clock was
 * set back. `settleDays` does both, as the sign of its count gives the direction; it also brings
 * the running totals and the date up to date and shows the alert.
 */
#include "framework/context.hpp"
#include "framework/dialogs/message.hpp"
#include "framework/rewards/claims.hpp"
#include "framework/rewards/reward_dates.hpp"
#include "framework/rewards/rewards.hpp"

namespace qdl {
namespace {

/// Shows `alert` with so many days' rewards and pays them; a negative count takes back what is left of them.
void settleDays(const Context& context, int days, AlertOptions alert) {
    SaveBox& box = context.saveBox;
    for (const Currency currency : {Currency::coin, Currency::token}) {
        const int amount = context.GM.rwd_daily[currency] * days;
        int& earned = currency == Currency::coin ? box.r_ttlearncoins : box.r_ttlearngems;
        // The total stops at 0 when more is taken back than it holds.
        earned = std::max(0, earned + amount);
        // A purse cannot be pushed below zero: with 30 in it and -50 to settle, 30 are taken.
        creditReward(context, {currency, std::max(amount, -box.purse()[currency])});
        alert.rewards.push_back({currency, std::abs(amount)});
    }
    box.r_ttldrwd += days;
    // Set in both directions, so after a clock set back the next reward is counted from the new
    // date.
    box.d_lastdrwd = context.platform.device.localDate();
    alert.group = context.platform.stage.root();
    showQDLAlert(context, alert);
}

} // namespace

void checkDailyReward(const Context& context) {
    const SaveBox& box = context.saveBox;
    const Date today = context.platform.device.localDate();
    const Date last = box.d_lastdrwd;
    reportLastReward(context, last);
    if (isLaterDay(today, last)) {
        // On the day of the install nothing is paid and the last date stays as it was.
        if (isLaterDay(today, box.d_install))
            settleDays(context, 1, {.ttl = "Daily Reward!", .msg = "Here are your daily rewards: "});
    } else if (today.day != last.day && box.r_ttldrwd > 0) {
        // With 4 days paid the count is -4, which brings `r_ttldrwd` to 0; the condition above
        // then fails until a reward has been paid again.
        settleDays(context, -box.r_ttldrwd,
                   {.ttl = "Time Machine Error!",
                    .msg = "To prevent this occurs, please set correct date before launch ;) "
                           "Following daily rewards has been pulled into time vortex :",
                    .tsize = 14});
    }
}

} // namespace qdl
