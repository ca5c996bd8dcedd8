#pragma once

#include "services/ads/ad_networks.hpp"
#include "services/stand_ins/ad_screen.hpp"

namespace qdl {

/// Stands in for the ads service with the house creatives. Offline, its ads fail to load.
class LocalBannerNetwork : public BannerNetwork {
public:
    LocalBannerNetwork(const Context& context, AdScreen& screen) : context_(context), screen_(screen) {}

    void initBanners(const std::string& unit, Callback onFailure) override;
    void initInterstitials(const std::string& unit, Callback onFailure) override;
    /// It is centred sideways, and at the top unless it is told otherwise.
    void showBanner(const Banner& banner) override;
    void hideBanner() override;
    void showInterstitial(const std::string& unit) override;

private:
    bool loads(const Callback& onFailure);
    void refreshBanner();

    const Context& context_;
    AdScreen& screen_;
    Callback onBannerFailure_ = [] {};
    Callback onInterstitialFailure_ = [] {};
    Handle<Group> banner_;
    Owner owner_;
};

} // namespace qdl
