/*
 * Chooses a menu's full-screen advertisement by `GM.ads_pmtapp`; the popup is cached only along
 * with the random one.
 */
#include "monkey/shared/menu_ads.hpp"

#include "framework/context.hpp"
#include "services/services.hpp"

namespace qdl {

void showMenuAds(const Context& context, Services& services) {
    if (context.GM.ads_pmtapp) {
        services.ads.showFullscreenAd(AdProvider::qdlcp);
    } else {
        services.ads.showRandomFullscreenAd(AdMode::show);
        services.ads.showRandomPopupAd(AdMode::cache);
    }
}

} // namespace qdl
