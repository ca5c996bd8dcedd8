#pragma once

#include "services/ads/ad_networks.hpp"
#include "services/stand_ins/ad_screen.hpp"

namespace qdl {

/// Stands in for the video network with the house creatives.
class LocalVideoNetwork : public VideoNetwork {
public:
    LocalVideoNetwork(const Context& context, AdScreen& screen) : context_(context), screen_(screen) {}

    void init(const std::string& appId, Listener listener) override;
    void load(const std::string& zone) override { loadedZone_ = zone; }
    bool hasRewardedContent(const std::string& zone) const override;
    void showZone(const std::string& zone) override;
    void showInterstitial() override;

private:
    /// The listener hears of it in the next frame.
    void tell(Event event);

    const Context& context_;
    AdScreen& screen_;
    Listener listener_ = [](const Event&) {};
    std::optional<std::string> loadedZone_;
    Owner owner_;
};

} // namespace qdl
