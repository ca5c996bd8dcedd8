#pragma once

namespace qdl {

struct Context;
struct Date;

/// By the calendar; the time of day does not count.
bool isLaterDay(const Date& date, const Date& other);

/// Writes the day of the last reward to the console.
void reportLastReward(const Context& context, const Date& last);

/// Whether the daily reward is due: after a fresh install, or on a later calendar day than the last claim.
bool checkLoginReward(const Context& context);

/// Records today as the day of the last claim, and saves the box.
void updateLoginDate(const Context& context);

} // namespace qdl
