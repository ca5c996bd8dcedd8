#include "framework/dialogs/rate_request.hpp"
#include "framework/stand_in_app.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace qdl::test {
namespace {

// Coins, then tokens, as a new save holds them. The purses expected below start from these
// numbers.
constexpr Purse startPurse{250, 12};

// Suspending with the dialog open must store neither the payment nor the next day. After "ok" the
// counter wraps from 28 to 1 and the tokens go from 12 to 28, a payment of 16.
TEST(DailyReward, PaysAndAdvancesOnlyOnOkAndOnceADay) {
    StandInApp app;
    app.saveBox().drwdgot = 28;
    app.tap("daily");
    app.suspend();
    app.resume();
    EXPECT_EQ(app.storedBox().drwdgot, 28);
    EXPECT_EQ(app.storedBox().purse(), startPurse);

    app.tap("ok");
    EXPECT_EQ(app.storedBox().drwdgot, 1);
    EXPECT_EQ(app.storedBox().purse(), (Purse{250, 28}));

    app.enter(app.GM().scnmnu);
    EXPECT_FALSE(app.canTap("daily"));
    app.setDate({2026, 3, 2});
    app.enter(app.GM().scnmnu);
    EXPECT_TRUE(app.canTap("daily"));
}

TEST(DailyReward, AsksAboutRemindersAlsoWithoutAMessageGroup) {
    // Button, stored consent, and number of notifications scheduled. Only the accepting answer may
    // schedule any.
    const std::tuple<const char*, ReminderConsent, int> cases[]{{"message.1", ReminderConsent::accepted, 3},
                                                                {"message.2", ReminderConsent::undecided, 0},
                                                                {"message.3", ReminderConsent::refused, 0}};
    for (const auto& [button, consent, reminders] : cases) {
        StandInApp app({.app = "YRBlia", .edition = 1});
        for (const char* name : {"daily", "ok", button})
            app.tap(name);
        app.wait(100ms);
        EXPECT_EQ(app.storedBox().notifstatus, consent);
        EXPECT_EQ(std::ranges::count(app.state().device, "scheduleNotification", &drive::DeviceCall::call), reminders);
    }
}

// The 100 coins are added in memory only, so a bonus worked out from an older copy of the purse
// would lose them.
TEST(BonusReward, KeepsWhatTheGameHasJustEarned) {
    StandInApp app;
    app.enter(app.GM().scngov);
    app.saveBox().purse().coins += 100;
    app.tap("bonus.2");
    const Purse stored = app.storedBox().purse();
    EXPECT_GE(stored.coins, 350);
    // Which currency is paid is left open. Adding both gains gives the amount shown, because the
    // other one is 0: a purse of 400 and 12 would need "+50".
    EXPECT_TRUE(app.shows(fmt::format("+{}", stored.coins - 350 + stored.tokens - 12)));
    EXPECT_EQ(app.GM().cur_currency, stored);
    EXPECT_FALSE(app.canTap("bonus.2"));
}

TEST(VideoReward, LeadsFromTheOfferToOneCard) {
    StandInApp app;
    int videos = 0;
    // Counts the video and reports it as completed in one expression. The count of 1 at the end
    // shows that declining with "message.2" played none.
    app.context().framework.ads.showRewardedVideo = [&] { app.context().globals.Ads_VideoCompleted = ++videos > 0; };
    for (const char* name : {"video", "message.2", "video", "message.1", "message.1", "card.4"})
        app.tap(name);
    EXPECT_EQ(videos, 1);
    EXPECT_TRUE(app.buttons().empty());
    // The payment lands between 1900 and 2100 ms after the card is tapped; until then the stored
    // purse must stay as it was.
    app.wait(1900ms);
    EXPECT_EQ(app.storedBox().purse(), startPurse);
    app.wait(200ms);
    EXPECT_NE(app.storedBox().purse(), startPurse);
    EXPECT_TRUE(app.canTap("video"));
}

// The two stays fall before and after the moment of payment. An early exit must still pay, and a
// late one must not claim again.
TEST(VideoReward, AChosenCardIsPaidOnceWheneverThePlayerQuits) {
    for (const Millis stay : {100ms, 2100ms}) {
        StandInApp app;
        showRewardChoice(app.context());
        app.tap("card.1");
        app.wait(stay);
        app.platform().send(SystemEvent::applicationExit);
        EXPECT_NE(app.storedBox().purse(), startPurse);
        EXPECT_EQ(app.timesLogged("claim_vRwd"), 1);
    }
}

TEST(VideoReward, IsNotOfferedOffline) {
    StandInApp app({}, {.isOffline = true});
    app.tap("video");
    EXPECT_TRUE(app.shows("Connection Failed"));
    EXPECT_FALSE(app.canTap("message.1"));
}

/// Makes `count` requests, answering each dialog with `taps`. Returns the numbers of those that showed one.
std::vector<int> requestRatings(StandInApp& app, int count, std::initializer_list<const char*> taps) {
    std::vector<int> shown;
    for (int request = 1; request <= count; ++request) {
        showRateRequest(app.context());
        if (!app.canTap("rate.ok"))
            continue;
        shown.push_back(request);
        // The scene changes while the dialog is open, so the taps must reach a dialog that
        // outlives the scene it was asked in.
        app.enter(app.GM().scngov);
        for (const char* name : taps)
            app.tap(name);
    }
    return shown;
}

TEST(RateRequest, ComesBackUntilThePlayerHasRatedAndBeenThanked) {
    StandInApp app;
    // The first dialog comes with the third request and then one with every fifth. Counting
    // restarts in the next call, where it shows at 5 and, once answered, not in the ten requests
    // after.
    EXPECT_THAT(requestRatings(app, 13, {"rate.later"}), testing::ElementsAre(3, 8, 13));
    EXPECT_FALSE(app.GM().rateBonus);
    EXPECT_THAT(requestRatings(app, 15, {"rate.ok", "rate.ok"}), testing::ElementsAre(5));
    EXPECT_EQ(app.GM().rateBonus, (Reward{Currency::token, 25}));
    app.platform().send(SystemEvent::applicationExit);
    EXPECT_EQ(app.storedBox().purse(), (Purse{250, 37})) << "quitting short of the menu must not cost the bonus";
}

TEST(RateRequest, WithoutTheCheckTakesThePlayersWordAfterAMinute) {
    StandInApp app({}, {.isOffline = true});
    // One short of the threshold, so that the very next request shows the dialog.
    app.GM().rat_req = app.GM().rat_reqshw - 1;
    showRateRequest(app.context(), {.skipsCheck = true});
    app.tap("rate.ok");
    app.tap("rate.later");
    app.enter(app.GM().scngov);
    app.wait(59s);
    EXPECT_EQ(app.saveBox().rate[app.GM().version], RateState::checking);
    app.wait(1s);
    EXPECT_EQ(app.saveBox().rate[app.GM().version], RateState::done);
}

TEST(StreakReward, PaysOnceADayAndTakesItBackWhenTheClockGoesBack) {
    StandInApp app;
    app.GM().rwd_daily = {200, 2};
    // Rows share one app, so their order matters. A new day adds 200 coins and 2 tokens, a
    // repeated day nothing, and the jump from 2 to 5 pays once. Going back to 3 takes both
    // payments away, from 650 to 250 coins.
    const std::pair<int, Purse> days[]{{1, startPurse}, {2, {450, 14}},  {2, {450, 14}},
                                       {5, {650, 16}},  {3, startPurse}, {2, startPurse}};
    for (const auto& [day, purse] : days) {
        app.setDate({2026, 3, day});
        checkDailyReward(app.context());
        EXPECT_EQ(app.saveBox().purse(), purse) << day;
    }
}

} // namespace
} // namespace qdl::test
