/*
 * Asks for two banners on each call, the custom one placed from the visible edges: with `DT` at
 * -20 its y is 12.
 */
#include "monkey/shared/play_ads.hpp"

#include "framework/context.hpp"
#include "services/services.hpp"

namespace qdl {
namespace {

constexpr double promotedBannerDrop = 32; ///< points below the visible top

} // namespace

void showPlayAds(const Context& context, Services& services) {
    const Screen& screen = context.platform.screen;
    services.ads.showRandomBannerAd(BannerPosition::bottom);
    services.ads.showCustomBannerAd({screen.DCX, screen.DT + promotedBannerDrop});
}

} // namespace qdl
