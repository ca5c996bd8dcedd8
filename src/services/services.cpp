/*
 * Builds the local ad and game services, hands them to the public service objects, and fills the
 * framework's hooks so that it can reach ads and sharing without knowing these classes.
 */
#include "services/services.hpp"

#include "framework/context.hpp"
#include "services/stand_ins/local_banner_network.hpp"
#include "services/stand_ins/local_game_service.hpp"
#include "services/stand_ins/local_video_network.hpp"

namespace qdl {

// Members are built in this order: banners and videos take a reference to screen, so it must stay
// above them.
struct Services::StandIns {
    const Context& context;
    AdScreen screen{context};
    LocalBannerNetwork banners{context, screen};
    LocalVideoNetwork videos{context, screen};
    LocalGameService gameService{context};
};

Services::Services(const Context& context)
    : standIns_(new StandIns{context}), ads(context, standIns_->banners, standIns_->videos),
      network(context, standIns_->gameService), share(context) {
    QDLmng& framework = context.framework;
    // The hooks capture this object, so it must outlive their last call.
    framework.ads = {.removeHouseBanner = [this] { ads.removeBannerAd(AdProvider::qdlcp); },
                     .showRewardedVideo = [this] { ads.showRandomVideoAd(AdMode::show); },
                     .cacheFullscreenAd = [this] { ads.showRandomFullscreenAd(AdMode::cache); }};
    framework.share.openPanel = [this](const auto& parent, const auto& text) { share.init(parent, text); };
}

Services::~Services() = default;

} // namespace qdl
