/*
 * Requests advertisements of different kinds from the ad services and checks what is shown,
 * logged, opened and paid. AdRig gives each promotion row a link of its own, starts the services
 * and runs one frame, so a test can tell from the opened link which row was tapped. Time and
 * frames are advanced by the test, because pages end, icons change and banners renew themselves
 * with them.
 */
#include "services/service_fixture.hpp"
#include "services/services.hpp"

namespace qdl::test {
namespace {

using namespace testing;

struct AdRig : ServiceRig {
    explicit AdRig(const drive::Simulation& simulation = {}) : ServiceRig(simulation) {
        // The link ends in the row's creative, which lets a test see which promotion was opened.
        for (PromotionRow& row : context.GM.lnk_adV2)
            row.link = fmt::format("https://store.example/{}", row.creative);
        ads.init();
        game.frames(1);
    }

    std::vector<drive::SeenButton> buttons(std::string_view prefix) const {
        auto all = game.buttons();
        // An empty prefix keeps every button.
        std::erase_if(all, [&](const auto& button) { return !button.name.starts_with(prefix); });
        return all;
    }

    // Built from the context of the base class, which exists by then. `ads` refers into this
    // member, so it has to stay below it.
    Services services{context};
    AdBroker& ads = services.ads;
};

TEST(Ads, AVideoCoversTheGameAndPaysOnlyAtItsEnd) {
    AdRig rig;
    rig.ads.showRandomVideoAd(AdMode::show);
    // The video is still running after 4.9 seconds and ends within the next half second; the
    // reward flag may change only then.
    rig.game.wait(4900ms);
    EXPECT_FALSE(rig.game.canTap("language.en"));
    EXPECT_FALSE(rig.context.globals.Ads_VideoCompleted);
    rig.game.until("adDone_vdRwd", 500ms);
    EXPECT_TRUE(rig.context.globals.Ads_VideoCompleted);
    EXPECT_TRUE(rig.game.canTap("language.en"));
    EXPECT_THAT(rig.game.state().missing, IsEmpty());
}

TEST(Ads, AnInterstitialOrAMissingVideoPaysNothing) {
    AdRig rig({.hasVideo = false});
    rig.ads.showFullscreenAd(AdProvider::fuse);
    rig.game.tap("ad.close");
    // Closing the page ends in the log entry without a reward, and the flag checked at the end
    // stays false.
    rig.game.until("adDone_vdNonRwd", 1s);
    rig.ads.showRandomVideoAd(AdMode::show);
    EXPECT_TRUE(rig.game.shows("No conetent available now"));
    EXPECT_FALSE(rig.context.globals.Ads_VideoCompleted);
}

TEST(Ads, ARequestThatNobodyServesIsLoggedAndShowsNothing) {
    AdRig rig({.isOffline = true});
    // These services are never initialised, so their requests are logged but find no one to serve
    // them.
    Services unstarted(rig.context);
    unstarted.ads.showFullscreenAd(AdProvider::qdlcp);
    unstarted.ads.showVideoAd();
    rig.ads.showCustomBannerAd({100, 100}, AdProvider::admob);
    rig.ads.showFullscreenAd(AdProvider::admob); // Fails to load, and is passed on.
    rig.game.frames(2);
    // One request from the services that were not started, one for admob, and one more when that
    // fails and is passed on.
    EXPECT_EQ(rig.game.timesLogged("adReq_fs"), 3);
    EXPECT_EQ(rig.game.timesLogged("adReq_vd"), 1);
    EXPECT_EQ(rig.game.timesLogged("adReq_bn"), 1);
    // The language buttons are the only ones on the screen, so no advertisement added one.
    EXPECT_EQ(rig.buttons("").size(), rig.buttons("language.").size());
    EXPECT_TRUE(rig.game.canTap("language.en"));
}

TEST(Ads, EveryThirdPopupCallActs) {
    AdRig rig;
    for (int call = 1; call <= 6; ++call) {
        // Calls 3 and 6 act. The third is odd and only caches; the sixth is even and shows, so the
        // popup appears there alone.
        rig.ads.showRandomPopupAd(call % 2 == 1 ? AdMode::cache : AdMode::show);
        EXPECT_EQ(rig.game.shows("Want some more"), call == 6) << call;
    }
    rig.game.tap("alert.2");
    EXPECT_THAT(rig.calls("openURL", "link"), ElementsAre(StartsWith("https://store.example/")));
}

TEST(Ads, ARolledAppWallHoldsUntilTheNextCache) {
    AdRig rig;
    // The roll is random, so caching is repeated until it falls on the app wall. Showing twice
    // afterwards must bring the wall both times, since showing does not roll again.
    while (!rig.ads.awON)
        rig.ads.showRandomFullscreenAd(AdMode::cache);
    rig.ads.showRandomFullscreenAd(AdMode::show);
    rig.ads.showRandomFullscreenAd(AdMode::show);
    EXPECT_EQ(rig.game.timesLogged("adReq_awQDL"), 2);
    for (const auto& button : rig.buttons("house.wall."))
        rig.game.tap(button.name);
    const auto links = rig.calls("openURL", "link");
    // The set drops repeated links, so the wall's buttons lead to four different ones.
    EXPECT_THAT(std::set(links.begin(), links.end()), SizeIs(4));
}

TEST(HouseAds, ASecondPageReplacesTheFirstAndStaysItsOwnTime) {
    AdRig rig;
    rig.ads.showFullscreenAd(AdProvider::qdlcp);
    rig.game.tap("house.fullscreen");
    EXPECT_THAT(rig.calls("openURL", "link"), ElementsAre("https://store.example/5"));
    EXPECT_EQ(rig.context.GM.ads_pmtapp, std::nullopt);
    rig.game.wait(3s);
    rig.ads.showAppWall();
    // The second page came 3 seconds after the first and is still up 5.2 seconds later, 8.2 after
    // the first. It runs on its own time, not on what was left of the first.
    rig.game.wait(5200ms);
    EXPECT_FALSE(rig.game.canTap("language.en"));
    rig.game.wait(100ms);
    EXPECT_TRUE(rig.game.canTap("language.en"));
}

TEST(HouseAds, EachNetworkKeepsAndRemovesItsOwnBanner) {
    AdRig rig;
    rig.ads.showRandomBannerAd(BannerPosition::bottom);
    EXPECT_EQ(rig.buttons("ad.banner").at(0).box.bottom, rig.context.platform.screen.DB);
    rig.ads.showBannerAd(BannerPlace::top, AdProvider::qdlcp);
    rig.ads.showCustomBannerAd({240, 160});
    EXPECT_FALSE(rig.context.GM.ads_rldbn);
    // Without a provider this takes away the network's banners and leaves the house banner, which
    // goes only when its own provider is named.
    rig.ads.removeBannerAd();
    EXPECT_THAT(rig.buttons("ad.banner"), IsEmpty());
    EXPECT_THAT(rig.buttons("house.banner"), SizeIs(1));
    rig.ads.removeBannerAd(AdProvider::qdlcp);
    EXPECT_THAT(rig.buttons("house.banner"), IsEmpty());
}

TEST(Ads, ABannerOnTopOfATallPortraitScreenStandsOnItsTopEdge) {
    drive::Driver game({.app = "Kbis", .size = Vec2{390, 844}});
    game.wait(6000ms); // the menu's welcome advertisement
    Services services{game.context()};
    services.ads.init();
    const Screen& screen = game.context().platform.screen;
    ASSERT_LT(screen.DT, 0) << "a strip above the content";
    services.ads.showBannerAd(BannerPlace::top, AdProvider::admob);
    game.frames(1);
    // Kept in a variable because the iterator found below points into it.
    const auto buttons = game.buttons();
    const auto banner = std::ranges::find(buttons, "ad.banner", &drive::SeenButton::name);
    ASSERT_NE(banner, buttons.end());
    EXPECT_EQ(banner->box.top, screen.DT);
}

TEST(HouseAds, TheAppAsksForANewBannerOnThe361stFrame) {
    AdRig rig;
    rig.ads.showBannerAd(BannerPlace::bottom, AdProvider::qdlcp);
    rig.game.frames(360);
    EXPECT_FALSE(rig.game.canTap("ad.banner"));
    rig.game.frames(1);
    EXPECT_EQ(rig.buttons("ad.banner").at(0).box.bottom, rig.context.platform.screen.DB);
}

TEST(HouseAds, TheIconOpensTheAppThatItShowsNow) {
    AdRig rig;
    // Each frame gets its own number as link, so the opened link tells which icon was showing.
    for (int frame = 0; frame < Links::ads_nIcons; ++frame)
        rig.context.GM.lnk_adIC.at(frame) = std::to_string(frame);
    rig.ads.showIconAds(rig.context.platform.stage.root(), {64, 64});
    rig.game.tap("house.icon");
    rig.game.wait(2500ms);
    rig.game.tap("house.icon");
    const auto links = rig.calls("openURL", "link");
    // The wait of 2.5 seconds moves the icon on by one frame; the remainder covers the step from
    // the last back to 0.
    EXPECT_EQ(std::stoi(links.at(1)), (std::stoi(links.at(0)) + 1) % Links::ads_nIcons);
}

} // namespace
} // namespace qdl::test
