#pragma once

#include "platform/base/geometry.hpp"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace qdl {

/// The device's ads service, which serves the provider `admob`.
class BannerNetwork {
public:
    struct Banner {
        std::string unit;
        std::optional<Vec2> corner; ///< Top left. One beyond the bottom edge puts the banner on that edge.
        std::chrono::seconds refresh{};
    };

    virtual ~BannerNetwork() = default;

    virtual void initBanners(const std::string& unit, std::function<void()> onFailure) = 0;
    virtual void initInterstitials(const std::string& unit, std::function<void()> onFailure) = 0;
    virtual void showBanner(const Banner& banner) = 0;
    virtual void hideBanner() = 0;
    virtual void showInterstitial(const std::string& unit) = 0;
};

/// The plug-in of the provider `fuse`.
class VideoNetwork {
public:
    enum class Phase : std::uint8_t { init, shown, completed };

    struct Event {
        Phase phase = Phase::init;
        bool isRewarded = false;          ///< of what has completed
        std::optional<std::string> error; ///< the network's response
    };
    using Listener = std::function<void(const Event&)>;

    virtual ~VideoNetwork() = default;

    /// Replaces the earlier listener.
    virtual void init(const std::string& appId, Listener listener) = 0;
    virtual void load(const std::string& zone) = 0;
    virtual bool hasRewardedContent(const std::string& zone) const = 0;
    virtual void showZone(const std::string& zone) = 0;
    virtual void showInterstitial() = 0;
};

} // namespace qdl
