/*
 * Turns the game's calls for ads into calls on a banner network, a video network and the house
 * ads. The methods for random ads decide whether to act and draw a provider into the plan's
 * rotations, where the pick stays for later calls. Before an ad other than the icons is shown,
 * `request` logs the wish and answers with who may serve it, so a network that has not been
 * started ends as `fallback`. Two flags hold what has been started, one for the video network and
 * one for the rest.
 */
#include "services/ads/ad_broker.hpp"

#include "framework/context.hpp"

namespace qdl {
namespace {

constexpr std::chrono::seconds bannerRefresh{30};
constexpr double beyondBottom = 99999; ///< points; the ads service pulls such a banner onto the bottom edge
constexpr double aboveTop = 777;       ///< points

} // namespace

AdBroker::AdBroker(const Context& context, BannerNetwork& banners, VideoNetwork& videos)
    : videoAdsON(context.build.ADS_VideoON), context_(context), banners_(banners), videos_(videos), house_(context),
      plan_(context.build) {
    if (!context.GM.Ads_Fuse_ZoneID.empty())
        context.platform.console.line(context.GM.Ads_Fuse_ZoneID);
}

// Starts the video network without asking `videoAdsON`, as that network serves interstitials too;
// the switch governs `initVideoAds` and the random videos.
void AdBroker::init() {
    isStarted_ = true;
    initBannerNetwork();
    initVideoNetwork();
}

void AdBroker::initVideoAds() {
    if (videoAdsON)
        initVideoNetwork();
}

void AdBroker::initBannerNetwork() {
    // Makes the handler for a failed load, which only logs a request under `fallback` and shows
    // nothing. It keeps views of the two strings, so these must be literals or live as long, and
    // it keeps `this`, so the broker must outlive any call from the network.
    const auto fallBack = [this](std::string_view kind, std::string_view event) {
        return [this, kind, event] {
            context_.platform.console.print("adMob {} loading failed", kind);
            request(event, AdProvider::fallback);
        };
    };
    banners_.initBanners(context_.GM.Ads_adMob_ID_Banner, fallBack("Banner", "adReq_bn"));
    banners_.initInterstitials(context_.GM.Ads_adMob_ID_Interstitial, fallBack("Interstitial", "adReq_fs"));
}

void AdBroker::initVideoNetwork() {
    // Set when the start is asked for, not when the network answers, so requests already reach it
    // before its `init` event.
    isVideoStarted_ = true;
    videos_.init(context_.GM.Ads_Fuse_APPID, [this](const VideoNetwork::Event& event) { onVideoEvent(event); });
}

void AdBroker::onVideoEvent(const VideoNetwork::Event& event) {
    // Tested before the phase, because an event that carries an error still has one: the default
    // is `init`, which would otherwise start a load.
    if (event.error) {
        context_.platform.console.line("Fuse error: " + *event.error);
    } else if (event.phase == VideoNetwork::Phase::init) {
        videos_.load(context_.GM.Ads_Fuse_ZoneID);
    } else if (event.phase == VideoNetwork::Phase::shown) {
        context_.platform.console.line("Video network: ad shown");
    } else {
        context_.log.logEvent(event.isRewarded ? "adDone_vdRwd" : "adDone_vdNonRwd",
                              {{"provider", spelling(AdProvider::fuse)}});
        // Adds to the flag and never clears it, so a video without a reward does not undo one that
        // was earned earlier.
        context_.globals.Ads_VideoCompleted |= event.isRewarded;
    }
}

void AdBroker::showRandomFullscreenAd(AdMode mode) {
    // Counted before the mode is looked at, so a `cache` call brings the next `show` nearer to its
    // turn, but only a `show` can use the turn up.
    plan_.interstitial.counter.count();
    if (mode == AdMode::cache)
        chooseFullscreenAd();
    else if (plan_.interstitial.counter.takeTurn())
        showChosenFullscreenAd();
}

void AdBroker::showChosenFullscreenAd() {
    if (awON)
        showAppWall();
    else
        showFullscreenAd();
}

void AdBroker::chooseFullscreenAd() {
    // With a chance of 0.2, a draw of 0.15 chooses the app wall and one of 0.6 the interstitial.
    // Both rotations are drawn whichever wins, so a direct `showAppWall` or `showFullscreenAd`
    // finds a new pick as well.
    awON = context_.platform.random.real() <= plan_.appWallChance;
    draw(plan_.interstitial);
    draw(plan_.appWall);
    if (awON)
        cacheAppWall();
    else
        cacheFullscreenAd();
}

void AdBroker::showFullscreenAd(std::optional<AdProvider> provider) {
    switch (request("adReq_fs", provider.value_or(plan_.interstitial.pick))) {
    case AdProvider::admob: banners_.showInterstitial(context_.GM.Ads_adMob_ID_Interstitial); break;
    case AdProvider::fuse: videos_.showInterstitial(); break;
    case AdProvider::qdlcp: house_.showFullscreen(); break;
    case AdProvider::fallback: break;
    }
}

void AdBroker::showAppWall() {
    if (request("adReq_aw", plan_.appWall.pick) == AdProvider::qdlcp)
        house_.showAppWall();
}

void AdBroker::showRandomBannerAd(std::optional<qdl::BannerPosition> position) {
    plan_.banner.counter.count();
    // Out of turn, nothing is drawn and `BannerPosition` keeps its value.
    if (!plan_.banner.counter.takeTurn())
        return;
    const bool isBottom =
        position ? position == qdl::BannerPosition::bottom : context_.platform.random.real() <= plan_.bottomChance;
    showBannerAd(isBottom ? BannerPlace::bottom : BannerPlace::top);
}

void AdBroker::showBannerAd(BannerPlace place, std::optional<AdProvider> provider) {
    BannerPosition = place;
    draw(plan_.banner);
    const AdProvider server = request("adReq_bn", provider.value_or(plan_.banner.pick));
    // The house ads take only the two edges here, so a house pick for `debug_top` or `anywhere` is
    // logged but shows nothing.
    const bool isOnAnEdge = place == BannerPlace::top || place == BannerPlace::bottom;
    if (server == AdProvider::admob)
        banners_.showBanner({context_.GM.Ads_adMob_ID_Banner, bannerCorner(place), bannerRefresh});
    else if (server == AdProvider::qdlcp && isOnAnEdge)
        house_.showBanner(place == BannerPlace::top ? qdl::BannerPosition::top : qdl::BannerPosition::bottom);
}

std::optional<Vec2> AdBroker::bannerCorner(BannerPlace place) const {
    const Screen& screen = context_.platform.screen;
    // The screen's top edge, in either orientation: on a tall screen the content's own top lies below a strip.
    const double top = screen.OY;
    // If `OY` is -40, `top` gives a corner at -40 and `debug_top` one at -817, out of sight.
    switch (place) {
    case BannerPlace::top: return Vec2{0, top};
    case BannerPlace::bottom: return Vec2{0, screen.DB + beyondBottom};
    case BannerPlace::debug_top: return Vec2{0, top - aboveTop};
    case BannerPlace::anywhere: break;
    }
    return std::nullopt;
}

void AdBroker::showCustomBannerAd(Vec2 centre, AdProvider provider) {
    if (request("adReq_bn", provider) == AdProvider::qdlcp)
        house_.showCustomBanner(centre);
}

void AdBroker::removeBannerAd(std::optional<AdProvider> provider) {
    // Without a name this goes by the last draw, which need not be the provider that
    // `showBannerAd` was told to use. A banner shown by name should therefore be removed by name.
    const AdProvider server = provider.value_or(plan_.banner.pick);
    // Removing is not logged, so it does not pass through `request`, and the check for a started
    // network has to be made here.
    if (server == AdProvider::admob && isStarted(server))
        banners_.hideBanner();
    else if (server == AdProvider::qdlcp)
        house_.removeBanner();
}

void AdBroker::showRandomPopupAd(AdMode mode) {
    // Calls of both modes share one count, and either can use up the turn: a `show` after two
    // `cache` calls is the third and acts.
    plan_.popup.counter.count();
    if (!plan_.popup.counter.takeTurn())
        return;
    draw(plan_.popup);
    if (mode == AdMode::cache)
        cachePopupAd();
    else
        showPopupAd();
}

void AdBroker::showPopupAd() {
    if (request("adReq_pp", plan_.popup.pick) == AdProvider::qdlcp)
        house_.showPopup();
}

void AdBroker::showRandomVideoAd(AdMode mode) {
    context_.platform.console.line("showRandomVideoAd Called");
    if (!videoAdsON) {
        context_.platform.console.line("Call showRandomVideoAd canceled,reason: ADS_VideoON = 0");
        return;
    }
    // Drawn before the mode is looked at, so that a `cache` call settles the provider for a later
    // `showVideoAd`.
    draw(plan_.video);
    if (mode == AdMode::show)
        showVideoAd();
}

void AdBroker::showVideoAd() {
    if (request("adReq_vd", plan_.video.pick) != AdProvider::fuse)
        return;
    if (context_.GM.devenv == "simulator")
        context_.platform.console.line("The simulator shows no videos");
    else if (videos_.hasRewardedContent(context_.GM.Ads_Fuse_ZoneID))
        videos_.showZone(context_.GM.Ads_Fuse_ZoneID);
    else
        context_.platform.device.showAlert(
            {.title = "No conetent available now", .message = "Please try again later :)"});
}

void AdBroker::showIconAds(const Handle<Group>& parent, Vec2 at, double scale) const {
    house_.showIconAds(parent, at, scale);
}

void AdBroker::draw(AdRotation& rotation) const {
    // An empty pool has nothing to pick from; `fallback` lets the request still be logged.
    rotation.pick = rotation.pool.empty() ? AdProvider::fallback : context_.platform.random.pick(rotation.pool);
}

AdProvider AdBroker::request(std::string_view event, AdProvider provider) const {
    // Logs the provider that was asked for, even when the answer below is `fallback`.
    context_.log.logEvent(event, {{"provider", spelling(provider)}});
    return isStarted(provider) ? provider : AdProvider::fallback;
}

bool AdBroker::isStarted(AdProvider provider) const {
    // The video network has a flag of its own because `initVideoAds` can start it alone.
    return provider == AdProvider::fuse ? isVideoStarted_ : isStarted_;
}

} // namespace qdl
