/*
 * Turns a seed into the setting of an outing. The seed alone picks the app and edition, while the
 * generator decides the rest, draw by draw. A draw added or moved therefore changes what the later
 * ones give for the same seed.
 */
#include "soak/outing.hpp"

#include "app/app_table.hpp"
#include "platform/base/random.hpp"

#include <fmt/format.h>

namespace qdl::soak {
namespace {

constexpr auto windows = std::to_array<Vec2>({{960, 640}, {1024, 768}, {1280, 720}, {2340, 1080}, {300, 900}});
constexpr std::array languages{"en", "ja", "zh-Hans", "zh-Hant", "fr"};
constexpr auto platformNames = std::to_array<std::string_view>({"Linux", iosPlatformName, androidPlatformName});
constexpr Purse largestGift{600, 30};

// Runs edition by edition: two playable apps A and B give A0, B0, A1, B1 and so on, so seeds in a
// row change the app first.
std::vector<LaunchOptions> playableEditions() {
    std::vector<LaunchOptions> editions;
    for (int edition = 0; edition <= lastEdition; ++edition)
        for (const AppRow& app : appTable())
            if (app.isPlayable)
                editions.push_back({.app = std::string(spelling(app.code)), .edition = edition});
    return editions;
}

} // namespace

Outing planOuting(std::uint64_t seed, Random& whim) {
    const auto editions = playableEditions();
    Outing outing{.launch = editions.at(seed % editions.size()),
                  .simulation = {.seed = seed,
                                 .platformName = std::string(whim.oneIn(4) ? whim.pick(platformNames) : "Linux"),
                                 .isOffline = whim.oneIn(6),
                                 .hasVideo = !whim.oneIn(6)}};
    outing.launch.size = whim.pick(windows);
    outing.launch.language = whim.pick(languages);
    // A third of the outings get the full purse, half of the others a gift, and the last third
    // neither.
    if (whim.oneIn(3))
        outing.launch.debug = {"FullPurse"};
    else if (whim.oneIn(2))
        outing.gift = {whim.whole(0, largestGift.coins), whim.whole(0, largestGift.tokens)};
    return outing;
}

std::string describe(const Outing& outing) {
    const LaunchOptions& launch = outing.launch;
    // Needs the size and the language to be set, as `planOuting` does.
    return fmt::format("{} edition {}, {}x{}, {}, {}{}{}", launch.app, launch.edition, launch.size->x, launch.size->y,
                       *launch.language, outing.simulation.platformName, launch.debug.empty() ? "" : ", full purse",
                       outing.gift ? ", a gift" : "");
}

} // namespace qdl::soak
