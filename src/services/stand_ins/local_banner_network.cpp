/*
 * Draws banners on the stage root and hands interstitials to the ad screen. A show call is first
 * reported to the call listeners and then passes one connection check; offline, nothing is drawn
 * and the callback stored at init is scheduled instead. A banner that loads is redrawn by a
 * repeating timer, with a newly shuffled creative each time.
 */
#include "services/stand_ins/local_banner_network.hpp"

#include "framework/context.hpp"
#include "framework/ui/theme.hpp"
#include "services/ads/promotion_button.hpp"
#include "services/stand_ins/house_creatives.hpp"

namespace qdl {

void LocalBannerNetwork::initBanners(const std::string& /*unit*/, Callback onFailure) {
    onBannerFailure_ = std::move(onFailure);
}

void LocalBannerNetwork::initInterstitials(const std::string& /*unit*/, Callback onFailure) {
    onInterstitialFailure_ = std::move(onFailure);
}

void LocalBannerNetwork::showBanner(const Banner& banner) {
    Platform& platform = context_.platform;
    platform.device.callListeners.dispatch("showBanner", {{"unit", banner.unit}});
    // Runs before the connection check, so a failed load also takes the old banner away.
    hideBanner();
    if (!loads(onBannerFailure_))
        return;
    const double height = creative::banner.height;
    // The top is capped at DB less the height, so a corner placed too low still leaves the whole
    // banner above that edge.
    const double top = std::min(banner.corner ? banner.corner->y : platform.screen.DT, platform.screen.DB - height);
    banner_ = platform.stage.root()->makeAt<Group>({platform.screen.DCX, top + height / 2});
    refreshBanner();
    platform.plain.every(banner_, banner.refresh, [this] { refreshBanner(); });
}

void LocalBannerNetwork::refreshBanner() {
    banner_->removeChildren();
    genPromotionButton(context_, banner_, creative::banner, shuffledCreatives(context_).front(), {},
                       {.name = "ad.banner"});
}

void LocalBannerNetwork::hideBanner() {
    banner_->remove();
}

void LocalBannerNetwork::showInterstitial(const std::string& unit) {
    context_.platform.device.callListeners.dispatch("showInterstitial", {{"unit", unit}});
    if (loads(onInterstitialFailure_))
        screen_.showInterstitial([] {});
}

bool LocalBannerNetwork::loads(const Callback& onFailure) {
    const bool isOffline = context_.platform.device.host().isOffline();
    // The zero delay lets the show call return before its failure callback runs.
    if (isOffline)
        context_.platform.plain.after(owner_, 0ms, onFailure);
    return !isOffline;
}

} // namespace qdl
