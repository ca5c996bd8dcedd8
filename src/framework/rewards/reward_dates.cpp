/*
 * Decides by the device's local date whether the daily reward is due, and records the claim.
 */
#include "framework/rewards/reward_dates.hpp"

#include "framework/context.hpp"

#include <tuple>

namespace qdl {

bool isLaterDay(const Date& date, const Date& other) {
    // The year decides first, then the month, then the day, so January 1 is later than December 31
    // of the year before.
    return std::tie(date.year, date.month, date.day) > std::tie(other.year, other.month, other.day);
}

void reportLastReward(const Context& context, const Date& last) {
    context.platform.console.print("Last Reward date:{}/{}/{}", last.year, last.month, last.day);
}

bool checkLoginReward(const Context& context) {
    const Date& last = context.saveBox.d_lastlogin;
    reportLastReward(context, last);
    // The same day or a clock set back gives false, unless `installrwd` is 1, which overrides the
    // date.
    return context.saveBox.installrwd == 1 || isLaterDay(context.platform.device.localDate(), last);
}

void updateLoginDate(const Context& context) {
    context.saveBox.d_lastlogin = context.platform.device.localDate();
    context.saveBox.installrwd = -1;
    context.saveBox.save();
}

} // namespace qdl
