/*
 * Turns calls for videos and interstitials into pages of the ad screen and reports their progress
 * as events. Events pass through a zero-delay timer, so the listener is not called from within the
 * method that caused them. An ad that opens sends a shown event, and a completed one from the
 * screen's callback.
 */
#include "services/stand_ins/local_video_network.hpp"

#include "framework/context.hpp"

namespace qdl {

void LocalVideoNetwork::init(const std::string& /*appId*/, Listener listener) {
    listener_ = std::move(listener);
    tell({.phase = Phase::init});
}

bool LocalVideoNetwork::hasRewardedContent(const std::string& zone) const {
    const Host& host = context_.platform.device.host();
    // Only the zone loaded last counts: after loading "a" and then "b", "a" has no content.
    return loadedZone_ == zone && host.hasVideo() && !host.isOffline();
}

void LocalVideoNetwork::showZone(const std::string& zone) {
    context_.platform.device.callListeners.dispatch("showVideo", {{"zone", zone}});
    // The reward hangs on the screen's callback, so a video that another ad replaces gives none.
    screen_.showVideo([this] { tell({.phase = Phase::completed, .isRewarded = true}); });
    tell({.phase = Phase::shown});
}

void LocalVideoNetwork::showInterstitial() {
    Device& device = context_.platform.device;
    device.callListeners.dispatch("showInterstitial", {});
    if (device.host().isOffline()) {
        tell({.error = "no connection"});
        return;
    }
    screen_.showInterstitial([this] { tell({.phase = Phase::completed}); });
    tell({.phase = Phase::shown});
}

void LocalVideoNetwork::tell(Event event) {
    context_.platform.plain.after(owner_, 0ms, [this, event = std::move(event)] { listener_(event); });
}

} // namespace qdl
