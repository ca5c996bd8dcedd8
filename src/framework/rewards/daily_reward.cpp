/*
 * Runs the daily reward from its button through the chart to the payment. The button is made only
 * when the reward is due or a debug flag forces it; its tap opens the chart, and the chart's "ok"
 * pays and closes. `drwdgot` is the day on offer, counted from 1. It moves on with a claim and not
 * with the calendar, so days without a visit do not cost the player their place in the chart.
 */
#include "framework/context.hpp"
#include "framework/reminders.hpp"
#include "framework/rewards/claims.hpp"
#include "framework/rewards/reward_colors.hpp"
#include "framework/rewards/reward_dates.hpp"
#include "framework/rewards/rewards.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/theme.hpp"

namespace qdl {
namespace {

constexpr double chartTitleY = 27;
// Seven columns put a week in each row, four rows in all; the portrait chart needs seven rows of
// four, the last at 76 + 6 * 52 = 388.
constexpr RewardGrid landscapeChart{.columns = 7, .pitch = {64, 52}, .firstRowY = 76};
constexpr RewardGrid portraitChart{.columns = 4, .pitch = {80, 52}, .firstRowY = 76};
constexpr Vec2 okInset{60, 36}; ///< from the bottom right corner

// One day, about its centre.
constexpr double dayScale = 0.8;
constexpr Vec2 dayIconPlace{0, -8};
constexpr double iconScale = 0.55;
constexpr Vec2 markPlace{20, -17};
constexpr double markScale = 0.6;
constexpr Vec2 dayAmountPlace{0, 13};
constexpr double dayAmountSize = 16;
constexpr double fadedAlpha = 0.5;

/// An object's entrance: it grows from small to large, and then settles at its own scale.
struct Pop {
    double from;
    // A scale in itself, not a factor on the object's own.
    double peak;
    Millis delay;
    Millis growTime;
    // The pause between growing and settling.
    Millis rest;
    Millis settleTime;
    double fromAlpha = 1; ///< it turns opaque as it grows
};

constexpr Pop buttonPop{.from = 0.25, .peak = 1.5, .delay = 0ms, .growTime = 500ms, .rest = 100ms, .settleTime = 150ms};
constexpr Pop iconPop{.from = 0.1,
                      .peak = 1.2,
                      .delay = 250ms,
                      .growTime = 750ms,
                      .rest = 0ms,
                      .settleTime = 750ms,
                      .fromAlpha = fadedAlpha};
// The peak is already the mark's own scale, so there is nothing left to settle and that step takes
// no time.
constexpr Pop markPop{.from = 0.1,
                      .peak = markScale,
                      .delay = 150ms,
                      .growTime = 500ms,
                      .rest = 0ms,
                      .settleTime = 0ms,
                      .fromAlpha = fadedAlpha};

// Both steps are queued at once, so the delay of the second has to span the first. For the icon
// that is 250 + 750 + 0 = 1000 ms, after which it takes 750 ms to settle.
void popUp(Timeline& timeline, const Handle<Node>& node, const Pop& pop) {
    // The object's own scale is where it settles, so it must be set before this call and read
    // before the next line overwrites it.
    const double scale = node->xScale;
    node->setScale(pop.from);
    node->alpha = pop.fromAlpha;
    timeline.to(node, {.time = pop.growTime, .delay = pop.delay, .alpha = 1, .xScale = pop.peak, .yScale = pop.peak});
    timeline.to(
        node, {.time = pop.settleTime, .delay = pop.delay + pop.growTime + pop.rest, .xScale = scale, .yScale = scale});
}

// Days up to today get the reached frame and a check mark, and today's icon and mark also pop up;
// later days are faded. Today counts as reached although it is paid only on "ok", so the chart has
// to be built before the claim moves `drwdgot` on.
void addDay(const Context& context, const Handle<Group>& layer, int day) {
    const RewardTable& table = rewardTable(context);
    // Days count from 1 and the chart from 0; `at` throws if a day falls outside the table.
    const Reward reward = table.chart.at(day - 1);
    const int today = context.saveBox.drwdgot;
    const RewardGrid& grid = context.build.isLandscape() ? landscapeChart : portraitChart;

    const auto cell = layer->makeAt<Group>(grid.place(context, day - 1));
    genImageQDL(context, cell, day <= today ? theme::chartDayReached : theme::chartDay, {.scale = dayScale});
    const auto icon =
        genImageQDL(context, cell, theme::iconOf(reward.currency), {.at = dayIconPlace, .scale = iconScale});
    const auto amount = genLabel(cell, std::to_string(reward.amount), dayAmountPlace,
                                 {.size = dayAmountSize, .color = amountColor(table, reward)});
    if (day > today) {
        icon->alpha = amount->alpha = fadedAlpha;
        return;
    }
    const auto mark = genImageQDL(context, cell, theme::checkMark, {.at = markPlace, .scale = markScale});
    if (day == today) {
        // The icon grows from 0.1 to 1.2 and settles at the 0.55 it was made with.
        popUp(context.platform.plain, icon, iconPop);
        popUp(context.platform.plain, mark, markPop);
    }
}

void claimToday(const Context& context) {
    SaveBox& box = context.saveBox;
    // Taken before `drwdgot` moves on, or the next day's reward would be paid.
    const Reward reward = rewardTable(context).chart.at(box.drwdgot - 1);
    // If the consent is still open, this only puts up the question; a later `pollReminderAnswer`
    // deals with the reply.
    offerReminders(context);
    context.GM.taud.play("cash");
    // The payment, the next day and the date reach the disk in one save, so none can be lost without the others.
    creditReward(context, reward);
    // Keeps the day between 1 and the chart's length: 27 leads to 28, and 28 % 28 + 1 leads back
    // to 1.
    box.drwdgot = box.drwdgot % SaveBox::rewardChartDays + 1;
    // This saves the box itself, so the payment and the next day have to be in it by now.
    updateLoginDate(context);
    // Replaces the -1 that `updateLoginDate` has just set, hence the further save. Neither value
    // is the 1 that makes a reward due whatever the date, so from here on the date decides.
    box.installrwd = 0;
    box.save();
    logClaim(context, "claim_dRwd", reward);
}

} // namespace

Handle<Button> genButtonDailyReward(const Context& context, const Handle<Group>& parent, Vec2 at) {
    if (!checkLoginReward(context) && !context.build.debug.DEBUG_DailyRewardTest)
        return {};
    context.framework.ads.removeHouseBanner();
    const auto button = genButtonQDL(context, parent, theme::dailyReward, {.name = "daily", .at = at});
    // Opening the chart pays nothing; the reward stays due in the save box until "ok" is tapped.
    button->touchEnded = [&context, button] {
        context.log.logEvent("tap_dRwd");
        showRewardChart(context);
        button->remove();
    };
    // Comes after the button is made, since `popUp` takes the scale it finds as the one to return
    // to.
    popUp(context.platform.plain, button, buttonPop);
    context.GM.taud.play("rising2");
    return button;
}

void showRewardChart(const Context& context) {
    const Screen& screen = context.platform.screen;
    // Drops an answer left from an earlier question, which the poll could otherwise take for the
    // reply to the one this claim may ask.
    context.GM.trgMSG_NotifON.reset();
    const auto layer = openRewardLayer(context, "rwdchart", chartTitleY);
    for (int day = 1; day <= SaveBox::rewardChartDays; ++day)
        addDay(context, layer, day);
    context.GM.taud.play("get_token");
    const auto ok = genButtonQDL(context, layer, theme::back,
                                 {.name = "ok", .at = Vec2{screen.DR, screen.DB} - okInset, .shortcuts = {true, true}});
    ok->touchEnded = [&context, layer] {
        claimToday(context);
        closeRewardLayer(context, layer);
    };
}

} // namespace qdl
