#pragma once

#include "services/ads/ad_networks.hpp"
#include "services/ads/ad_plan.hpp"
#include "services/ads/house_ads.hpp"

namespace qdl {

/// `lib_ads`: the one place where the apps ask for ads. Every request is logged, but a network that has not been
/// started shows nothing. Where no provider is named, the last one drawn for that kind of ad serves.
class AdBroker {
public:
    AdBroker(const Context& context, BannerNetwork& banners, VideoNetwork& videos);

    BannerPlace BannerPosition = BannerPlace::top; ///< of the last `showBannerAd`
    bool awON = false;                             ///< the last `cache` chose an app wall over an interstitial
    const bool videoAdsON;
    // For a network whose videos need the game muted. Scenes poll and reset them; none of our networks sets them.
    bool isVideoAdWillPlay = false;
    bool isVideoAdViewEnd = false;

    void init();
    void initVideoAds();

    /// `cache` chooses between an interstitial and an app wall; `show` shows what was chosen last.
    void showRandomFullscreenAd(AdMode mode);
    void showFullscreenAd(std::optional<AdProvider> provider = {});
    void showAppWall();

    void showRandomBannerAd(std::optional<qdl::BannerPosition> position = {});
    /// Draws a provider even when one is named.
    void showBannerAd(BannerPlace place, std::optional<AdProvider> provider = {});
    /// Only a house banner can stand at a free position.
    void showCustomBannerAd(Vec2 centre, AdProvider provider = AdProvider::qdlcp);
    void removeBannerAd(std::optional<AdProvider> provider = {});

    /// Acts on every third call.
    void showRandomPopupAd(AdMode mode);
    void showPopupAd();

    /// A video that is watched to its end sets `Ads_VideoCompleted`.
    void showRandomVideoAd(AdMode mode);
    void showVideoAd();

    /// Works without `init`.
    void showIconAds(const Handle<Group>& parent, Vec2 at, double scale = 1) const;

    // For networks that keep a cache, which none of ours does.
    void cacheFullscreenAd() const {}
    void cacheAppWall() const {}
    void cachePopupAd() const {}

private:
    void initBannerNetwork();
    void initVideoNetwork();
    void onVideoEvent(const VideoNetwork::Event& event);
    void chooseFullscreenAd();
    void showChosenFullscreenAd();
    void draw(AdRotation& rotation) const;
    std::optional<Vec2> bannerCorner(BannerPlace place) const;
    /// Logs the request, and says who is to serve it: `fallback` in place of a network that has not been started.
    AdProvider request(std::string_view event, AdProvider provider) const;
    bool isStarted(AdProvider provider) const;

    const Context& context_;
    BannerNetwork& banners_;
    VideoNetwork& videos_;
    HouseAds house_;
    AdPlan plan_;
    bool isStarted_ = false;
    bool isVideoStarted_ = false;
};

} // namespace qdl
