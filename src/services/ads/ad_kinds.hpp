#pragma once

#include <cstdint>
#include <string_view>

namespace qdl {

enum class AdProvider : std::uint8_t {
    admob,    ///< the banner network: banners and interstitials
    fuse,     ///< the video network: interstitials and rewarded videos
    qdlcp,    ///< our own cross-promotion
    fallback, ///< stands for every network that no list names: its requests are logged and show nothing
};

std::string_view spelling(AdProvider provider);

/// Whether an ad is to be made ready or shown.
enum class AdMode : std::uint8_t { cache, show };

enum class BannerPlace : std::uint8_t {
    top,
    bottom,
    debug_top, ///< above the screen
    anywhere,  ///< where the network likes
};

} // namespace qdl
