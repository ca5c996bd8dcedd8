/*
 * Sets how often a kind of ad gets its turn and fills the pools that providers are drawn from,
 * where the number of entries is a provider's weight.
 */
#include "services/ads/ad_plan.hpp"

#include "core/build_switches.hpp"

namespace qdl {
namespace {

constexpr int bannerWeight = 12;
constexpr int videoNetworkWeight = 32; ///< among interstitials, against the banner network's 1
constexpr double androidAppWallChance = 0.2;

} // namespace

bool CallCounter::takeTurn() {
    // With a threshold of 3, counts of 1 and 2 are refused, and 3 passes and starts again from 0.
    // A threshold of 0 lets each call pass.
    if (calls < threshold)
        return false;
    calls = 0;
    return true;
}

AdPlan::AdPlan(const BuildSwitches& build) {
    if (build.ADS_AdmobON) {
        banner.pool.assign(bannerWeight, AdProvider::admob);
        interstitial.pool.insert(interstitial.pool.end(), videoNetworkWeight, AdProvider::fuse);
    }
    if (build.PLATFORM_CURRENT == androidPlatformName)
        appWallChance = androidAppWallChance;

    // Comes last, so that the debug switches replace the pools filled above; the video rotation is
    // not among these.
    for (AdRotation* rotation : {&banner, &interstitial, &appWall, &popup}) {
        if (build.debug.DEBUG_AdsInernalOnly)
            rotation->pool = {AdProvider::qdlcp};
        if (build.debug.DEBUG_ZeroAdsCount)
            rotation->counter.threshold = 0;
    }
}

} // namespace qdl
